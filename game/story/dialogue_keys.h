// The dialogue a module plays, named by data file and key with the form of entry its builder
// expects. Every module that plays dialogue keeps its keys in one constant table of these,
// which the data check walks to prove that each key is in its table with that form.
#pragma once

namespace game {

// The forms of entry of the dialogue tables (story/dialog.h).
enum class DialogForm {
    LineList,             // the rows of one scene (also the lists from which one line is drawn)
    SingleLine,           // one row
    Alternatives,         // line lists, one of which is drawn
    FactionAlternatives,  // line lists whose rows hold a list of speaker ids
    Branching,            // {dialog1, dialog2, choose, branch}
};

struct DialogueKey {
    const char* fileName;
    const char* key;
    DialogForm form;
};

}  // namespace game
