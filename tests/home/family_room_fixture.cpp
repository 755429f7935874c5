/*
 * Traces a shown line back to its month-event entry by searching the table's text, and counts an
 * entry's lines, so tests can tell which dialogue ran and whether all of it was shown.
 */
#include "home/family_room_fixture.h"

#include <nlohmann/json.hpp>

namespace roomtest {

std::string FamilyRoomTest::keyOf(const std::string& talk) {
    const nlohmann::json* table = game::DialogTables::table("json/data/monthEvent.data");
    std::string begun;
    auto look = [&](const std::string& key, const nlohmann::json& rows) {
        for (const auto& r : rows) {
            const std::string t = r.value("talk", "");
            if (t == talk) return true;
            // Only the first row that begins the talk is remembered, and the search goes on, since
            // an exact match found later wins.
            if (begun.empty() && !t.empty() && talk.rfind(t, 0) == 0) begun = key;
        }
        return false;
    };
    for (const auto& [key, entry] : table->items()) {
        if (entry.is_object() && look(key, nlohmann::json::array({entry}))) return key;
        if (!entry.is_array()) continue;
        for (const auto& part : entry)
            if (part.is_array() ? look(key, part) : look(key, nlohmann::json::array({part}))) return key;
    }
    return begun;
}

std::size_t FamilyRoomTest::entryLines(const char* key) {
    const auto* e = game::DialogTables::entry("json/data/monthEvent.data", key);
    return e ? e->size() : 0;
}

}  // namespace roomtest
