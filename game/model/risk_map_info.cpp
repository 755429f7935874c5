#include "model/risk_map_info.h"

#include <nlohmann/json.hpp>

#include "foundation/data_registry.h"
#include "model/game_data_handle.h"
#include "model/goods/goods_tables.h"
#include "model/model_support.h"
#include "model/story_flag_link.h"

namespace game {

namespace ms = modelsupport;

namespace {

const Json* mapRows() {
    const Json* rows = ms::find(tableOrLoad(DataRegistry::RiskTxt, "risk"), "mapData");
    return rows && rows->is_array() ? rows : nullptr;
}

}  // namespace

const std::vector<RiskMapInfo::OpenedPlace>& RiskMapInfo::eventOpenedPlaces() {
    static const std::vector<OpenedPlace> places = {
        {"First_MapOpen_Jiangjun", 8}, {"First_MapOpen_XianNv", 17}, {"First_MapOpen_LianHua", 23},
        {"First_MapOpen_BaiHu", 14},   {"First_MapOpen_HuXiao", 25}, {"First_MapOpen_YueYa", 10},
        {"First_MapOpen_Taohua", 9},   {"First_MapOpen_GuiJiao", 7},
    };
    return places;
}

RiskMapInfo RiskMapInfo::fromRow(const Json& row) {
    RiskMapInfo p;
    auto whole = [&](const char* key) { return ms::asInt(ms::find(&row, key)).value_or(0); };
    auto text = [&](const char* key) { return ms::asText(ms::find(&row, key)).value_or(""); };
    p.m_id = whole("id");
    p.m_normal = text("normal");
    p.m_selected = text("selected");
    p.m_x = whole("x");
    p.m_y = whole("y");
    p.m_name = text("name");
    p.m_contextBg = whole("contextBg");
    p.m_noRiskMap = whole("noRiskMap");
    p.m_combatBg = whole("combatBg");
    p.m_combatMonsterArray = goodstables::idList(ms::find(&row, "combatMonster"));
    p.m_enterCount = whole("enterCount");
    p.m_goodsArray = goodstables::idList(ms::find(&row, "goods"));
    p.m_mashu = whole("mashu");
    p.m_switch = whole("switch");
    p.m_label = text("label");
    p.m_special = whole("special");
    p.m_wuli = whole("wuli");
    p.m_wufang = whole("wufang");
    p.m_mogong = whole("mogong");
    p.m_mofang = whole("mofang");
    p.m_shengming = whole("shengming");
    return p;
}

std::optional<RiskMapInfo> RiskMapInfo::getRiskMapInfoById(int id) {
    if (const Json* rows = mapRows())
        for (const auto& row : *rows)
            if (row.is_object() && ms::asInt(ms::find(&row, "id")) == id) return fromRow(row);
    return std::nullopt;
}

std::vector<RiskMapInfo> RiskMapInfo::getRiskMapInfoArrayByEvent() {
    std::vector<RiskMapInfo> list;
    int riding = GameDataHandle::getTempValueByKey("mashu");
    if (const Json* rows = mapRows())
        for (const auto& row : *rows) {
            if (!row.is_object()) continue;
            RiskMapInfo p = fromRow(row);
            if ((p.m_mashu <= riding || p.m_label == "town") && p.m_noRiskMap == 0) list.push_back(std::move(p));
        }
    for (const auto& opened : eventOpenedPlaces())
        if (StoryFlagLink::storyFlag(opened.flag) == 1)
            if (auto p = getRiskMapInfoById(opened.id)) list.push_back(std::move(*p));
    return list;
}

}  // namespace game
