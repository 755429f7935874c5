// What the dialogue box needs of the lines a module plays: a girl's face that her figure has a
// picture of at every age, and a text that fits three rows of the box at 853 points wide
// (about 24 characters each), with room for a name of up to four characters.
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "story/dialog_tables.h"
#include "story/dialogue_keys.h"

namespace boxfit {

inline constexpr int kGirlFaces = 12;
inline constexpr size_t kMostCharacters = 72;

// The characters a text takes in the box, "girlName" counted as a four-character name.
inline size_t characters(std::string text) {
    for (size_t at = text.find("girlName"); at != std::string::npos; at = text.find("girlName"))
        text.replace(at, 8, "四个字名");
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The rows of the entry a key plays (every alternative's rows for a list of alternatives; the
// intro, the question and every answer of a branching entry).
inline std::vector<const nlohmann::json*> rowsOf(const game::DialogueKey& k) {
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

// What does not fit, one text per row at fault ("key: talk").
inline std::vector<std::string> problems(const game::DialogueKey& k) {
    std::vector<std::string> found;
    for (const nlohmann::json* r : rowsOf(k)) {
        const std::string talk = r->value("talk", "");
        if (r->value("id", -1) == 0 && r->value("expression", -1) >= kGirlFaces)
            found.push_back(std::string(k.key) + ": a face the girl has no picture of: " + talk);
        if (characters(talk) > kMostCharacters) found.push_back(std::string(k.key) + ": too long for the box: " + talk);
    }
    return found;
}

}  // namespace boxfit
