/*
 * Joins the adventure table's faction rows to the story flags to give ranked snapshots, and writes
 * the yearly growth back into those flags. The rows come through one cached read, and a row's
 * place in the list picks its flag, so that place must survive reading and filtering. Growth
 * touches only the flags, so a ranking taken earlier keeps its old numbers and has to be requested
 * again.
 */
#include "story/faction.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "foundation/table_rows.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

namespace {

// The faction rows of the adventure table, by their place in the list (a row that is no
// record, in a lenient read, stands empty).
struct FactionRow {
    int id = 0;
    std::string name;
    int NPCId = 0;
    std::string talk;
};
struct FactionRows {
    bool table = false;   // there is an adventure table
    bool listed = false;  // and it has a faction list
    std::vector<std::optional<FactionRow>> rows;
};

FactionRows readFactions(const RowRead& table) {
    FactionRows f;
    f.table = table.isRecord();
    // Only a lenient read can stop here, with table set and listed still false; factionRows uses
    // that pair to tell a missing list from a missing table.
    if (!table.strict() && !table.field("faction").isList()) return f;
    f.listed = true;
    table.field("faction").each([&](const RowRead& row) {
        if (!row.strict() && !row.isRecord()) {
            // The empty entry holds the place: if row 2 is no record, the row after it still sits
            // at 3 and reads the flag of slot 3.
            f.rows.push_back(std::nullopt);
            return;
        }
        f.rows.push_back(FactionRow{row.whole("id"), row.text("name"), row.whole("NPCId"), row.text("talk")});
    });
    return f;
}

const TableRows<FactionRows> kFactions(DataRegistry::RiskTxt, "risk", readFactions);

const std::vector<std::optional<FactionRow>>* factionRows() {
    const FactionRows& f = kFactions.rows();
    if (!f.table) return nullptr;
    if (!f.listed) {
        static bool told = false;
        // exchange returns the old value, so only the first call logs.
        if (!std::exchange(told, true)) engine::log("faction: the adventure table has no faction rows");
        return nullptr;
    }
    return &f.rows;
}

int strengthOf(int slot) {
    auto flag = GameEvent::getEventByEventName(Faction::strengthFlagName(slot));
    // A flag that isn't registered counts as strength 0, so before the flags are built the ranking
    // is plain table order.
    return flag ? flag->getEventStatus() : 0;
}

}  // namespace

std::string Faction::strengthFlagName(int slot) {
    static constexpr const char* flags[Faction_Count] = {Faction_Strength0, Faction_Strength1, Faction_Strength2,
                                                         Faction_Strength3, Faction_Strength4, Faction_Strength5};
    return slot >= 0 && slot < Faction_Count ? flags[slot] : "";
}

std::vector<Faction::Ptr> Faction::getFactionSortByStrenght() {
    std::vector<Ptr> list;
    const auto* rows = factionRows();
    if (!rows) return list;
    for (size_t slot = 0; slot < rows->size(); ++slot) {
        const auto& row = (*rows)[slot];
        if (!row) continue;
        auto f = std::make_shared<Faction>();
        f->m_ID = row->id;
        f->m_Name = row->name;
        f->m_NPCID = row->NPCId;
        f->m_Talk = row->talk;
        // The flag belongs to the row's place in the list, not to its id.
        f->m_Strength = strengthOf(int(slot));
        list.push_back(f);
    }
    std::stable_sort(list.begin(), list.end(), [](const Ptr& a, const Ptr& b) { return a->m_Strength > b->m_Strength; });
    return list;
}

Faction::Ptr Faction::getFirstFactionSortByTempStrength() {
    auto list = getFactionSortByStrenght();
    return list.empty() ? nullptr : list.front();
}

DialogPtr Faction::getDialogByFaction(const Faction& faction) {
    auto line = Dialog::createNPCDialog(faction.getNPCID(), 0, faction.getTalk());
    line->setInset(Faction_Win_Inset);
    return line;
}

std::vector<int> Faction::getDefasultTempStrength() { return {30, 10, 5, 5, 5, 5}; }

// Earlier slots draw from a fuller list. With 30, 10, 5, 5, 5, 5, slot 0 gains on its first draw;
// if slots 0 to 4 all gained, slot 5 has one entry in six left and finds it within six even draws
// about 67 times in 100.
void Faction::addStrengthEveryYear(std::vector<int>& increments) {
    if (increments.empty()) return;
    const int draws = int(increments.size());
    for (int slot = 0; slot < Faction_Count; ++slot) {
        for (int tries = 0; tries < draws; ++tries) {
            size_t p = size_t(engine::Random::upTo(draws) - 1);
            if (increments[p] == 0) continue;
            if (auto flag = GameEvent::getEventByEventName(strengthFlagName(slot)))
                flag->setEventStatus(flag->getEventStatus() + increments[p]);
            // Zero marks the entry as used, and a later draw that lands on it costs a try.
            increments[p] = 0;
            break;
        }
    }
}

}  // namespace game
