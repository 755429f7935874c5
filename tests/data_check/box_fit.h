// What the dialogue box needs of the lines a module plays: a girl's face that her figure has a
// picture of at every age, and a text that fits three rows of the box at 853 points wide
// (about 24 characters each), with room for a name of up to four characters.
#pragma once

#include <algorithm>
#include <nlohmann/json_fwd.hpp>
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
std::vector<const nlohmann::json*> rowsOf(const game::DialogueKey& k);

// What does not fit, one text per row at fault ("key: talk").
std::vector<std::string> problems(const game::DialogueKey& k);

}  // namespace boxfit
