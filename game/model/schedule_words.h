// The words of the plan screen and the month run (`SchedulestringsTxt`), read once with the
// table: the prompts, the date names, the status words and the day-report sentences, a pool
// of them per kind of day and, for works and lessons, one per performance tier. A text or an
// entry that a lenient read finds missing or of another kind is empty.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

struct ScheduleWords {
    // The prompts by key ("confirmprompt" … "leaveHome", and "upgrade").
    std::map<std::string, std::string> texts;
    // The lists by key: months (12), days (30), status (7), other (3), weekendRest (6), and
    // the sentence pools temple, weekend, fallIll and studyBad.
    std::map<std::string, std::vector<std::string>> lists;
    // The sentences of works and of lessons (`work`, `study`) by performance tier, 0 to 4.
    std::map<std::string, std::vector<std::vector<std::string>>> tiers;

    // The table's words as the registry holds them.
    static const ScheduleWords& table();

    std::string text(const std::string& key) const;
    // Entry index (from 0) of a list; "" when there is none.
    std::string listText(const std::string& key, size_t index) const;
    // A list, or an empty one.
    const std::vector<std::string>& list(const std::string& key) const;
    // Tier index of work or study, or an empty list.
    const std::vector<std::string>& tier(const std::string& key, size_t index) const;
};

}  // namespace game
