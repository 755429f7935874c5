/*
 * Gathers the rows that a dialogue key plays and reports those the dialogue box cannot show.
 * rowsOf() flattens the entry according to the key's form, and problems() tests the face and the
 * text length of each row it returns.
 */
#include "data_check/box_fit.h"

#include <nlohmann/json.hpp>

namespace boxfit {

// The pointers lead into the dialogue table itself, so it must stay unchanged while they are used.
// A missing entry gives an empty list.
std::vector<const nlohmann::json*> rowsOf(const game::DialogueKey& k) {
    std::vector<const nlohmann::json*> rows;
    const nlohmann::json* entry = game::DialogTables::entry(k.fileName, k.key);
    if (!entry) return rows;
    if (k.form == game::DialogForm::Alternatives) {
        for (const auto& alt : *entry)
            for (const auto& r : alt) rows.push_back(&r);
    } else if (k.form == game::DialogForm::SingleLine) {
        rows.push_back(entry);
    } else if (k.form == game::DialogForm::Branching) {
        for (const char* part : {"dialog1", "dialog2"})
            if (entry->contains(part))
                for (const auto& r : entry->at(part)) rows.push_back(&r);
        if (entry->contains("branch"))
            for (const auto& answer : entry->at("branch"))
                for (const auto& r : answer) rows.push_back(&r);
    } else {
        for (const auto& r : *entry) rows.push_back(&r);
    }
    return rows;
}

std::vector<std::string> problems(const game::DialogueKey& k) {
    std::vector<std::string> found;
    for (const nlohmann::json* r : rowsOf(k)) {
        const std::string talk = r->value("talk", "");
        // A missing id or expression reads as -1 and passes; for id 0, expression 11 passes and 12
        // fails.
        if (r->value("id", -1) == 0 && r->value("expression", -1) >= kGirlFaces)
            found.push_back(std::string(k.key) + ": a face the girl has no picture of: " + talk);
        if (characters(talk) > kMostCharacters) found.push_back(std::string(k.key) + ": too long for the box: " + talk);
    }
    return found;
}

}  // namespace boxfit
