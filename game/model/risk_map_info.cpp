/*
 * Reads the travel map's places from the table and works out which of them the map shows. Ordinary
 * places depend on the riding grade and hidden ones on story flags, and both are answered as
 * copies, so changing a returned place leaves the table's rows alone.
 */
#include "model/risk_map_info.h"

#include "foundation/data_registry.h"
#include "foundation/table_rows.h"
#include "model/game_data_handle.h"
#include "model/story_flag_link.h"

namespace game {

namespace {

std::vector<RiskMapInfo> readPlaces(const RowRead& table) {
    std::vector<RiskMapInfo> places;
    table.field("mapData").each([&](const RowRead& row) {
        // Leniently a row that is no record is no place.
        if (row.strict() || row.isRecord()) places.push_back(RiskMapInfo::fromRow(row));
    });
    return places;
}

const TableRows<std::vector<RiskMapInfo>> kPlaces(DataRegistry::RiskTxt, "risk", readPlaces);

}  // namespace

const std::vector<RiskMapInfo>& RiskMapInfo::places() { return kPlaces.rows(); }

// Each id must match a row's id field and not its place in the table, because getRiskMapInfoById
// compares ids.
const std::vector<RiskMapInfo::OpenedPlace>& RiskMapInfo::eventOpenedPlaces() {
    static const std::vector<OpenedPlace> places = {
        {"First_MapOpen_Jiangjun", 8}, {"First_MapOpen_XianNv", 17}, {"First_MapOpen_LianHua", 23},
        {"First_MapOpen_BaiHu", 14},   {"First_MapOpen_HuXiao", 25}, {"First_MapOpen_YueYa", 10},
        {"First_MapOpen_Taohua", 9},   {"First_MapOpen_GuiJiao", 7},
    };
    return places;
}

RiskMapInfo RiskMapInfo::fromRow(const RowRead& row) {
    RiskMapInfo p;
    p.m_id = row.whole("id");
    p.m_normal = row.text("normal");
    p.m_selected = row.text("selected");
    p.m_x = row.whole("x");
    p.m_y = row.whole("y");
    p.m_name = row.text("name");
    p.m_contextBg = row.whole("contextBg");
    p.m_noRiskMap = row.whole("noRiskMap");
    p.m_combatBg = row.whole("combatBg");
    p.m_combatMonsterArray = row.wholes("combatMonster");
    p.m_enterCount = row.whole("enterCount");
    p.m_goodsArray = row.wholes("goods");
    p.m_mashu = row.whole("mashu");
    p.m_switch = row.whole("switch");
    p.m_label = row.text("label");
    p.m_special = row.whole("special");
    p.m_wuli = row.whole("wuli");
    p.m_wufang = row.whole("wufang");
    p.m_mogong = row.whole("mogong");
    p.m_mofang = row.whole("mofang");
    p.m_shengming = row.whole("shengming");
    return p;
}

std::optional<RiskMapInfo> RiskMapInfo::getRiskMapInfoById(int id) {
    for (const RiskMapInfo& p : places())
        if (p.m_id == id) return p;
    return std::nullopt;
}

std::vector<RiskMapInfo> RiskMapInfo::getRiskMapInfoArrayByEvent() {
    std::vector<RiskMapInfo> list;
    int riding = GameDataHandle::getTempValueByKey("mashu");
    // With riding grade 2 a place with mashu 2 is listed and one with mashu 3 is not, unless its
    // label is "town". A town is freed from the riding test only; a noRiskMap other than 0 still
    // keeps it out.
    for (const RiskMapInfo& p : places())
        if ((p.m_mashu <= riding || p.m_label == "town") && p.m_noRiskMap == 0) list.push_back(p);
    for (const auto& opened : eventOpenedPlaces())
        if (StoryFlagLink::storyFlag(opened.flag) == 1)
            if (auto p = getRiskMapInfoById(opened.id)) list.push_back(std::move(*p));
    return list;
}

}  // namespace game
