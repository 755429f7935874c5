#include "model/imperial_house_npc.h"

#include <nlohmann/json.hpp>

#include "foundation/data_registry.h"
#include "model/main_person_info.h"
#include "model/model_support.h"
#include "model/story_flag_link.h"

namespace game {

namespace ms = modelsupport;

namespace {

const Json* staffRows() {
    const Json* rows = ms::find(tableOrLoad(DataRegistry::ImperialHouseTxt, "imperialHouse"), "imperialHouseNPC");
    return rows && rows->is_array() ? rows : nullptr;
}

}  // namespace

std::vector<ImperialHouseNPC> ImperialHouseNPC::getImperialHouseNPCArray(int year, int assassinationStatus) {
    std::vector<ImperialHouseNPC> list;
    if (const Json* rows = staffRows())
        for (const Json& row : *rows) {
            ImperialHouseNPC n;
            n.m_id = ms::asInt(ms::find(&row, "id")).value_or(0);
            n.m_name = ms::asText(ms::find(&row, "name")).value_or("");
            n.m_reputation = ms::asInt(ms::find(&row, "reputation")).value_or(0);
            n.m_add = ms::asInt(ms::find(&row, "add")).value_or(0);
            n.m_NPCId = ms::asInt(ms::find(&row, "NPCId")).value_or(0);
            n.m_isStrike = ms::asInt(ms::find(&row, "isStrike")).value_or(0);
            list.push_back(std::move(n));
        }
    if (list.empty()) return list;
    // The stand-in is the last row; "李姑姑" (id 5) is at position 6.
    bool standIn = year >= 10 && assassinationStatus != 1;
    bool hasId5 = false;
    for (const auto& n : list) hasId5 = hasId5 || n.m_id == 5;
    if (standIn && hasId5 && list.size() >= 7) {
        list[5] = list.back();
    }
    list.pop_back();
    return list;
}

std::vector<ImperialHouseNPC> ImperialHouseNPC::getImperialHouseNPCArray() {
    int year = MainPersonInfo::sharedMainPersonInfo()->getNumberYear();
    int status = StoryFlagLink::storyFlag("First_Assassination_Emperor");
    return getImperialHouseNPCArray(year, status);
}

}  // namespace game
