// Automation scripts: one step a line, "<seconds> <command> [arguments]", run against the
// running scene at the end of the frame of their time (after its timers and actions, so a
// `tree` or `shot` shows what a player sees at that moment). Steps:
//   tap X Y | tap @NAME        a touch down and up at a design point, or at the centre of the
//                              topmost visible node of that name that takes touches
//   drag X1 Y1 X2 Y2           a touch dragged from one point to another
//   type TEXT                  text into the focused edit box
//   key back | key menu        the device keys
//   until @NAME [LIMIT]        holds the script (not the game) until a node of that name shows,
//                              at most LIMIT seconds (default 30); later times count on from then
//   shot FILE.png | tree FILE.json   a screenshot, a dump of the node tree
//   quit                       ends the run
// Lines starting with '#' and blank lines are skipped. A step that fails (a name not there,
// a file that cannot be written) ends the run with a non-zero status and a message naming
// its line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class ScriptRunner {
public:
    // How the run ends when a step fails: a line that is not a step, or a step that could
    // not be done.
    static constexpr int kBadLine = 2;
    static constexpr int kFailedStep = 1;

    ScriptRunner() = default;
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Reads a whole script file. False, with the reason, when the path is a directory or
    // cannot be read, or when a line is not a step.
    bool load(const std::string& path, std::string* error);
    bool loadText(const std::string& text, std::string* error);
    // Takes the steps from a file descriptor as they come (standard input for "--script -").
    // In headless mode the clock waits for each next step to be read; the end of the input
    // ends the run once every step read has run.
    void streamFrom(int fd);
    // Headless runs always end: this long after the last step of a script that did not quit
    // (< 0: never).
    void setEndAfterLastStep(double seconds) { m_endAfterLast = seconds; }

    // Runs the steps that are due. The director calls it at the end of every frame.
    void tick();
    // Every step read has run (and, when streaming, the input has ended).
    bool finished() const { return m_next >= m_steps.size() && (m_fd < 0 || m_eof); }
    // "script line N: …" for the step that failed, "" while none has; and the run's status.
    const std::string& failure() const { return m_failure; }
    int failureStatus() const { return m_failureStatus; }

private:
    struct Step {
        double time = 0;
        int line = 0;
        std::string cmd;
        std::vector<std::string> args;
    };
    std::vector<Step> m_steps;
    size_t m_next = 0;
    double m_origin = 0;  // the clock when the script began; step times count from it
    double m_shift = 0;   // how long `until` steps held the script so far
    int m_lineNo = 0;
    double m_lastTime = 0;
    // Streaming.
    int m_fd = -1;
    bool m_eof = false;
    std::string m_pending;  // text read after the last complete line
    // Ending.
    double m_endAfterLast = -1;
    double m_lastStepAt = 0;
    bool m_waiting = false;  // an `until` is holding the script
    std::string m_failure;
    int m_failureStatus = 0;

    bool addLine(const std::string& line, std::string* error);
    // Reads what the input holds; when block is set, waits until a line or the end comes.
    void readInput(bool block);
    // Runs one step; "" when it was done, otherwise why not.
    std::string run(const Step& s);
    void fail(int status, const std::string& message);
    double now() const;
};

}  // namespace engine
