// Feeds arbitrary bytes to the data-table reader: the registry's parse and form check, as
// start-up runs them on every table. The first line of an input names the module whose form
// the rest is checked against ("clothing\n{...}"), so the seeds are the shipped tables.
//
// Build and run: tests/fuzz/CMakeLists.txt and .ci/run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "foundation/data_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::logrec::setQuiet(true);
        return true;
    }();
    (void)quiet;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t lineEnd = input.find('\n');
    std::string module(lineEnd == std::string_view::npos ? std::string_view() : input.substr(0, lineEnd));
    std::string_view text = lineEnd == std::string_view::npos ? input : input.substr(lineEnd + 1);
    const std::string path = "jsondata/" + module + ".json";
    try {
        game::readDataTable(module, text, path);
    } catch (const game::DataTableError& e) {
        // A refused table is named, and the JSON library's own wording never stands alone. (The
        // message is a C string: a module name with a zero byte ends there.)
        std::string what = e.what();
        std::string named = path.substr(0, path.find('\0'));
        if (what.rfind("data table ", 0) != 0 || what.find(named) == std::string::npos) __builtin_trap();
    }
    return 0;
}
