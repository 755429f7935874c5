// A branching scene's dialogue: intro lines, question lines over which the scene lays its
// choice buttons, and one list of answer lines per choice. BranchDialog reads one branching
// entry of a dialogue table ({dialog1, dialog2, choose, branch}, rows whose inset is a list of
// alternative pictures) and holds its parts ready; the scene plays them in the dialogue box.
#pragma once

#include <string>
#include <vector>

#include "story/dialog.h"

namespace game {

class BranchDialog {
public:
    using Ptr = engine::Ptr<BranchDialog>;
    using Json = nlohmann::json;

    // The record for entry key of the table that fileName selects: its labels, and its intro
    // and question lines built with Dialog::getRandomInsetDialogs_B. When the intro ends on a
    // picture that is one of the first question row's alternatives, that row's alternatives
    // become that picture alone (as many copies), so the question opens on it; like the
    // carry-over, this lasts for the rest of the run. A missing entry (logged), or one without
    // some part, gives empty lists for that part.
    static Ptr create(const std::string& fileName, const std::string& key);

    // The intro and question lines built by create; a list given to the dialogue box is
    // consumed by it.
    DialogList getDialogArray1() const { return m_dialogArray1; }
    DialogList getDialogArray2() const { return m_dialogArray2; }
    // The choice labels, in order: choice k (counted from 1) is entry k of the answers.
    const std::vector<std::string>& getChooseArray() const { return m_chooseArray; }
    // A new list of the answer lines of choice k (1-based), built at each call; empty (logged)
    // for a choice the entry does not have.
    DialogList getBranchDialog(int k) const;

    void setChooseArray(std::vector<std::string> labels) { m_chooseArray = std::move(labels); }
    void setDialogArray1(DialogList lines) { m_dialogArray1 = std::move(lines); }
    void setDialogArray2(DialogList lines) { m_dialogArray2 = std::move(lines); }
    // A file name and key of the scene's own; create does not fill them.
    const std::string& getFileName() const { return m_fileName; }
    void setFileName(const std::string& f) { m_fileName = f; }
    const std::string& getKey() const { return m_key; }
    void setKey(const std::string& k) { m_key = k; }

private:
    std::string m_fileName, m_key;
    std::vector<std::string> m_chooseArray;
    DialogList m_dialogArray1 = makeDialogList();
    DialogList m_dialogArray2 = makeDialogList();
    // The entry the record was made from; the answers are built from its working copy
    // (DialogTables::workingEntry) when they are asked for.
    std::string m_entryFile, m_entryKey;
};

}  // namespace game
