/*
 * Reads the palace staff from its table and hands out lists fitted to the state of the play. The
 * form without arguments fetches the year and the flag's status, and the other form does the
 * choosing.
 */
#include "model/imperial_house_npc.h"

#include "foundation/data_registry.h"
#include "foundation/table_rows.h"
#include "model/main_person_info.h"
#include "model/story_flag_link.h"

namespace game {

namespace {

std::vector<ImperialHouseNPC> readStaff(const RowRead& table) {
    std::vector<ImperialHouseNPC> staff;
    table.field("imperialHouseNPC").each([&](const RowRead& row) { staff.push_back(ImperialHouseNPC::fromRow(row)); });
    return staff;
}

const TableRows<std::vector<ImperialHouseNPC>> kStaff(DataRegistry::ImperialHouseTxt, "imperialHouse", readStaff);

}  // namespace

ImperialHouseNPC ImperialHouseNPC::fromRow(const RowRead& row) {
    ImperialHouseNPC n;
    n.m_id = row.whole("id");
    n.m_name = row.text("name");
    n.m_reputation = row.whole("reputation");
    n.m_add = row.whole("add");
    n.m_NPCId = row.whole("NPCId");
    n.m_isStrike = row.whole("isStrike");
    return n;
}

std::vector<ImperialHouseNPC> ImperialHouseNPC::getImperialHouseNPCArray(int year, int assassinationStatus) {
    // This is a copy, so the replacement and the removal below leave the table's own rows as they
    // were read.
    std::vector<ImperialHouseNPC> list = kStaff.rows();
    if (list.empty()) return list;
    // The stand-in is the last row; "李姑姑" (id 5) is at position 6.
    bool standIn = year >= 10 && assassinationStatus != 1;
    bool hasId5 = false;
    for (const auto& n : list) hasId5 = hasId5 || n.m_id == 5;
    // With 12 rows, year 10 and status 0, row 12 is copied over row 6 and then dropped from the
    // end, leaving 11. The size test keeps the last row beyond index 5.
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
