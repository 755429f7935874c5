/*
 * Keeps log lines in memory for later lookup, echoes them to stderr unless quiet, and turns
 * failures into logged reports with a stack trace. Both logf and reportError pass through log, so
 * whatever they write also lands in the record list that logrec reads. guard runs an entry point
 * and sends what it throws to reportError, which calls the installed hook last.
 */
#include "engine/log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

namespace {
// Built on first call, so a log call made while other files' statics are being initialised still
// finds a live vector.
std::vector<std::string>& records() {
    static std::vector<std::string> r;
    return r;
}
bool g_quiet = false;
std::function<void()>& errorReportHook() {
    static std::function<void()> hook;
    return hook;
}
constexpr size_t kMaxRecords = 20000;
}  // namespace

void log(const std::string& line) {
    auto& r = records();
    // At 20000 records the oldest 10000 go in one erase, so the shift of the rest is paid once per
    // 10000 lines.
    if (r.size() >= kMaxRecords) r.erase(r.begin(), r.begin() + kMaxRecords / 2);
    r.push_back(line);
    if (!g_quiet) {
        std::fputs(line.c_str(), stderr);
        std::fputc('\n', stderr);
    }
}

void logf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // The measuring pass uses up its argument list, so it gets a copy and ap stays fresh for the
    // real formatting.
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string s(n > 0 ? size_t(n) : 0, '\0');
    if (n > 0) std::vsnprintf(s.data(), s.size() + 1, fmt, ap);
    va_end(ap);
    log(s);
}

namespace logrec {
// This is the live list: a later log call may move or drop its elements, so don't hold references
// into it across one.
const std::vector<std::string>& lines() { return records(); }
void clear() { records().clear(); }
bool contains(const std::string& text) {
    for (const auto& l : records())
        if (l.find(text) != std::string::npos) return true;
    return false;
}
void setQuiet(bool quiet) { g_quiet = quiet; }
}  // namespace logrec

namespace {
std::string backtraceText() {
    void* frames[48];
    int n = ::backtrace(frames, 48);
    char** syms = ::backtrace_symbols(frames, n);
    std::string out;
    for (int i = 2; i < n && syms; ++i) {
        std::string s = syms[i];
        // Demangle "binary(mangled+0x..)".
        auto open = s.find('('), plus = s.find('+', open == std::string::npos ? 0 : open);
        // Needs a name between the marks: "app(_Z3foov+0x1f)" yields "_Z3foov", while "app(+0x1f)"
        // is left as it is.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = s.substr(open + 1, plus - open - 1);
            int status = 0;
            char* dem = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
            if (status == 0 && dem) s = s.substr(0, open + 1) + dem + s.substr(plus);
            std::free(dem);
        }
        out += "\t" + s;
        if (i + 1 < n) out += "\n";
    }
    std::free(syms);
    return out;
}
}  // namespace

void reportError(const std::string& text) {
    const std::string dashes(40, '-');
    log(dashes);
    log("ERROR: " + text);
    log(backtraceText());
    log(dashes);
    // The hook is copied before the call, so it may install another hook while it runs.
    if (auto hook = errorReportHook()) hook();
}

void setErrorReportHook(std::function<void()> hook) { errorReportHook() = std::move(hook); }

bool guard(const std::function<void()>& entry) {
    try {
        entry();
        return true;
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("unknown error");
    }
    return false;
}

}  // namespace engine
