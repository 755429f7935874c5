/*
 * Reads the schedule texts into one ScheduleWords value, sorted into single texts, flat lists and
 * lists by tier, and serves lookups from it. Lookups do not fail: an unknown key or an index past
 * the end gives an empty text or list, so callers must check for emptiness before picking a
 * sentence.
 */
#include "model/schedule_words.h"

#include "foundation/data_registry.h"
#include "foundation/table_rows.h"

namespace game {

namespace {

// Keeps every entry in its place: strictly each must be a text, leniently another kind is "".
std::vector<std::string> textsOf(const RowRead& list) {
    std::vector<std::string> out;
    list.each([&](const RowRead& e) { out.push_back(e.asText()); });
    return out;
}

ScheduleWords readWords(const RowRead& table) {
    ScheduleWords w;
    for (const char* key : {"confirmprompt", "emptyprompt", "lastmonthprompt", "illNotTravel", "upgrade", "illprompt",
                            "journey", "leaveHome"})
        w.texts[key] = table.text(key);
    const std::pair<const char*, size_t> sized[] = {{"months", 12}, {"days", 30},       {"status", 7},
                                                    {"other", 3},   {"weekendRest", 6}};
    // These lists are read with a fixed length because their entries are found by position, as a
    // month's name is by its number.
    for (const auto& [key, n] : sized) w.lists[key] = textsOf(table.field(key).sized(n));
    // The pools have no set length, so a caller has to go by the list's size.
    for (const char* pool : {"temple", "weekend", "fallIll", "studyBad"}) w.lists[pool] = textsOf(table.field(pool));
    for (const char* key : {"work", "study"}) {
        auto& tiers = w.tiers[key];
        table.field(key).sized(5).each([&](const RowRead& tier) { tiers.push_back(textsOf(tier)); });
    }
    return w;
}

const TableRows<ScheduleWords> kWords(DataRegistry::SchedulestringsTxt, "schedulestrings", readWords);

// Gives the lookups something lasting to refer to when a key is missing; a reference to a
// temporary list would dangle.
const std::vector<std::string>& none() {
    static const std::vector<std::string> empty;
    return empty;
}

}  // namespace

const ScheduleWords& ScheduleWords::table() { return kWords.rows(); }

std::string ScheduleWords::text(const std::string& key) const {
    auto it = texts.find(key);
    return it == texts.end() ? std::string() : it->second;
}

std::string ScheduleWords::listText(const std::string& key, size_t index) const {
    const auto& l = list(key);
    return index < l.size() ? l[index] : std::string();
}

const std::vector<std::string>& ScheduleWords::list(const std::string& key) const {
    auto it = lists.find(key);
    return it == lists.end() ? none() : it->second;
}

const std::vector<std::string>& ScheduleWords::tier(const std::string& key, size_t index) const {
    auto it = tiers.find(key);
    // The key is tested first, since the index check reads through the iterator.
    return it == tiers.end() || index >= it->second.size() ? none() : it->second[index];
}

}  // namespace game
