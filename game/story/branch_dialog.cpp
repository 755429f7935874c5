/*
 * Turns one branching entry into playable line lists: the intro and question are built at
 * creation, the answers only when a choice is made. All of them come from the table's working
 * entry, which is shared, so a change made to it here is seen by later readers.
 */
#include "story/branch_dialog.h"

#include <algorithm>

#include "engine/log.h"
#include "story/dialog_tables.h"

namespace game {

BranchDialog::Ptr BranchDialog::create(const std::string& fileName, const std::string& key) {
    auto b = std::make_shared<BranchDialog>();
    // Kept even when the entry is missing, since getBranchDialog() looks it up again by these
    // names.
    b->m_entryFile = fileName;
    b->m_entryKey = key;
    DialogEntry* entry = DialogTables::workingEntry(fileName, key);
    if (!entry) return b;
    b->m_chooseArray = entry->labels;
    b->m_dialogArray1 = Dialog::getRandomInsetDialogs_B(entry->intro);

    // The question opens on the picture the intro ended on, when the question may show it.
    std::string last = b->m_dialogArray1->empty() ? "" : b->m_dialogArray1->back()->getInset();
    // A reference, so the change below reaches the working entry itself. With alternatives a, b, c
    // and an intro ending on b, the row becomes b, b, b, and whichever is picked shows b. The
    // intro must therefore be built before the question.
    DialogRows& question = entry->question;
    if (!last.empty() && !question.empty() && question[0].record && question[0].insetList) {
        std::vector<std::string>& alts = question[0].insets;
        if (std::find(alts.begin(), alts.end(), last) != alts.end()) alts.assign(alts.size(), last);
    }
    b->m_dialogArray2 = Dialog::getRandomInsetDialogs_B(question);
    return b;
}

DialogList BranchDialog::getBranchDialog(int k) const {
    DialogEntry* entry = DialogTables::workingEntry(m_entryFile, m_entryKey);
    // Choices count from 1, so with two answers 1 and 2 are valid, while 0 and 3 give an empty
    // list.
    if (!entry || k < 1 || size_t(k) > entry->answers.size()) {
        if (entry) engine::logf("dialogue: entry \"%s\" in %s has no answer %d", m_entryKey.c_str(), m_entryFile.c_str(), k);
        return makeDialogList();
    }
    return Dialog::getRandomInsetDialogs_B(entry->answers[size_t(k - 1)]);
}

}  // namespace game
