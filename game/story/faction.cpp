#include "story/faction.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "model/model_support.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

namespace {

namespace ms = modelsupport;

const Json* factionRows() {
    const Json* risk = tableOrLoad(DataRegistry::RiskTxt, "risk");
    if (!risk || !risk->is_object()) return nullptr;
    auto it = risk->find("faction");
    if (it == risk->end() || !it->is_array()) {
        static bool told = false;
        if (!std::exchange(told, true)) engine::log("faction: the adventure table has no faction rows");
        return nullptr;
    }
    return &*it;
}

int strengthOf(int slot) {
    auto flag = GameEvent::getEventByEventName(Faction::strengthFlagName(slot));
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
    const Json* rows = factionRows();
    if (!rows) return list;
    for (size_t slot = 0; slot < rows->size(); ++slot) {
        const Json& row = (*rows)[slot];
        if (!row.is_object()) continue;
        auto f = std::make_shared<Faction>();
        f->m_ID = ms::asInt(ms::find(&row, "id")).value_or(0);
        f->m_Name = ms::asText(ms::find(&row, "name")).value_or("");
        f->m_NPCID = ms::asInt(ms::find(&row, "NPCId")).value_or(0);
        f->m_Talk = ms::asText(ms::find(&row, "talk")).value_or("");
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

void Faction::addStrengthEveryYear(std::vector<int>& increments) {
    if (increments.empty()) return;
    const int draws = int(increments.size());
    for (int slot = 0; slot < Faction_Count; ++slot) {
        for (int tries = 0; tries < draws; ++tries) {
            size_t p = size_t(engine::Random::upTo(draws) - 1);
            if (increments[p] == 0) continue;
            if (auto flag = GameEvent::getEventByEventName(strengthFlagName(slot)))
                flag->setEventStatus(flag->getEventStatus() + increments[p]);
            increments[p] = 0;
            break;
        }
    }
}

}  // namespace game
