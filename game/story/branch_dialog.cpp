#include "story/branch_dialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "story/dialog_tables.h"

namespace game {

namespace {

// The part of a branching entry, or nothing.
Json* part(Json* entry, const char* name) {
    if (!entry || !entry->is_object()) return nullptr;
    auto it = entry->find(name);
    return it == entry->end() ? nullptr : &*it;
}

}  // namespace

BranchDialog::Ptr BranchDialog::create(const std::string& fileName, const std::string& key) {
    auto b = std::make_shared<BranchDialog>();
    b->m_entryFile = fileName;
    b->m_entryKey = key;
    Json* entry = DialogTables::workingEntry(fileName, key);
    if (Json* labels = part(entry, "choose"); labels && labels->is_array())
        for (const auto& l : *labels) b->m_chooseArray.push_back(l.is_string() ? l.get<std::string>() : "");

    Json* intro = part(entry, "dialog1");
    Json* question = part(entry, "dialog2");
    if (intro) b->m_dialogArray1 = Dialog::getRandomInsetDialogs_B(*intro);

    // The question opens on the picture the intro ended on, when the question may show it.
    std::string last = b->m_dialogArray1->empty() ? "" : b->m_dialogArray1->back()->getInset();
    if (!last.empty() && question && question->is_array() && !question->empty() && (*question)[0].is_object()) {
        Json& first = (*question)[0];
        auto alts = first.find("inset");
        if (alts != first.end() && alts->is_array() && std::find(alts->begin(), alts->end(), Json(last)) != alts->end())
            *alts = Json(std::vector<std::string>(alts->size(), last));
    }
    if (question) b->m_dialogArray2 = Dialog::getRandomInsetDialogs_B(*question);
    return b;
}

DialogList BranchDialog::getBranchDialog(int k) const {
    Json* entry = DialogTables::workingEntry(m_entryFile, m_entryKey);
    Json* answers = part(entry, "branch");
    if (!answers || !answers->is_array() || k < 1 || size_t(k) > answers->size()) {
        if (entry) engine::logf("dialogue: entry \"%s\" in %s has no answer %d", m_entryKey.c_str(), m_entryFile.c_str(), k);
        return makeDialogList();
    }
    return Dialog::getRandomInsetDialogs_B((*answers)[size_t(k - 1)]);
}

}  // namespace game
