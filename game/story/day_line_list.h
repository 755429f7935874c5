// The day's line list: every line that one daily pass of the month run gathers for the one
// dialogue box it shows at the end of the pass (the status remarks first, then the dated story
// chain, then the independent beats), and the mark that some line test held that day.
//
// The list belongs to one pass: it starts empty with the mark clear, every line test that holds
// appends the lines of one entry to its end and sets the mark, and the box consumes it.
#pragma once

#include "story/dialog.h"

namespace game {

struct DayLineList {
    DialogList lines = makeDialogList();
    // Some line test held this pass (even one whose entry turned out to have no lines).
    bool linesAdded = false;

    // Appends the lines, in order, and sets the mark.
    void add(const DialogList& more) {
        if (more) lines->insert(lines->end(), more->begin(), more->end());
        linesAdded = true;
    }
};

}  // namespace game
