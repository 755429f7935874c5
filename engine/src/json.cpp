#include "engine/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// nlohmann's message without its "[json.exception...] parse error at line L, column C: " head.
std::string reasonOf(const std::string& what) {
    size_t col = what.find("column ");
    if (col != std::string::npos) {
        size_t sep = what.find(": ", col);
        if (sep != std::string::npos) return what.substr(sep + 2);
    }
    size_t bracket = what.find("] ");
    if (bracket != std::string::npos) return what.substr(bracket + 2);
    return what;
}

}  // namespace

Json parseJson(std::string_view text, const std::string& origin) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // e.byte is the 1-based position of the last byte read; count lines up to it.
        size_t upTo = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        size_t line = 1, lineStart = 0;
        for (size_t i = 0; i < upTo; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        size_t column = upTo - lineStart + 1;
        throw JsonError(origin + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                        reasonOf(e.what()));
    }
}

std::optional<Json> tryParseJson(std::string_view text) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

}  // namespace engine
