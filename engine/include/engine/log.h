// Plain-text log lines and the top-level error handler.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Writes one line to standard error and to the in-memory record that tests read.
void log(const std::string& line);
// printf-style convenience.
void logf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

namespace logrec {
// Every line logged since the last clear (tests read it).
const std::vector<std::string>& lines();
void clear();
// True when some logged line contains the text.
bool contains(const std::string& text);
// Silences standard error (the record still keeps every line).
void setQuiet(bool quiet);
}  // namespace logrec

// An error raised by game code into the top-level handler.
struct GameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs one entry from the engine into game code (a touch, a timer, an action call-back,
// a network reply). An error is logged between two lines of 40 dashes with its text and a
// backtrace, and ends that entry only. Returns false when the entry failed.
bool guard(const std::function<void()>& entry);

// Logs an error the way the top-level handler does (used by guard and by the program's main).
void reportError(const std::string& text);
// Called after every error report has been logged (a strict run ends on it); empty: none.
void setErrorReportHook(std::function<void()> hook);

}  // namespace engine
