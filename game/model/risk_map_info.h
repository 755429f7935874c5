// The places of the adventure's travel map (encounter places, the four towns, the way back to
// the capital): the rows of `RiskTxt.mapData`, read once with the table; a look-up hands out a
// copy of its row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/types.h"

namespace game {

class RowRead;

class RiskMapInfo {
public:
    // The places the map shows now: every row, in table order, that the riding grade reaches
    // (its `mashu` at most the effective "mashu" grade) or that is a town, and whose
    // `noRiskMap` is 0; then the eight hidden places whose opening flags are 1, in a fixed
    // order.
    static std::vector<RiskMapInfo> getRiskMapInfoArrayByEvent();
    // The first row with that id, or nothing.
    static std::optional<RiskMapInfo> getRiskMapInfoById(int id);

    // The hidden places with the story flags that open them, in the order the map lists them.
    struct OpenedPlace {
        const char* flag;
        int id;
    };
    static const std::vector<OpenedPlace>& eventOpenedPlaces();

    // The button's lower-left corner on the map picture, unchanged.
    engine::Vec2 getPoint() const { return {float(m_x), float(m_y)}; }
    const std::vector<int>& getGoodsArray() const { return m_goodsArray; }
    const std::vector<int>& getCombatMonsterArray() const { return m_combatMonsterArray; }

    int getId() const { return m_id; }
    const std::string& getNormal() const { return m_normal; }
    const std::string& getSelected() const { return m_selected; }
    int getX() const { return m_x; }
    int getY() const { return m_y; }
    const std::string& getName() const { return m_name; }
    int getContextBg() const { return m_contextBg; }
    int getNoRiskMap() const { return m_noRiskMap; }
    int getCombatBg() const { return m_combatBg; }
    int getEnterCount() const { return m_enterCount; }
    int getMaShu() const { return m_mashu; }
    int getSwitch() const { return m_switch; }
    const std::string& getLabel() const { return m_label; }
    int getSpecial() const { return m_special; }
    int getWuli() const { return m_wuli; }
    int getWufang() const { return m_wufang; }
    int getMogong() const { return m_mogong; }
    int getMofang() const { return m_mofang; }
    int getShengming() const { return m_shengming; }

    void setId(int v) { m_id = v; }
    void setNormal(const std::string& v) { m_normal = v; }
    void setSelected(const std::string& v) { m_selected = v; }
    void setX(int v) { m_x = v; }
    void setY(int v) { m_y = v; }
    void setName(const std::string& v) { m_name = v; }
    void setContextBg(int v) { m_contextBg = v; }
    void setNoRiskMap(int v) { m_noRiskMap = v; }
    void setCombatBg(int v) { m_combatBg = v; }
    void setEnterCount(int v) { m_enterCount = v; }
    void setMaShu(int v) { m_mashu = v; }
    void setSwitch(int v) { m_switch = v; }
    void setLabel(const std::string& v) { m_label = v; }
    void setSpecial(int v) { m_special = v; }
    void setWuli(int v) { m_wuli = v; }
    void setWufang(int v) { m_wufang = v; }
    void setMogong(int v) { m_mogong = v; }
    void setMofang(int v) { m_mofang = v; }
    void setShengming(int v) { m_shengming = v; }

private:
    int m_id = 0;
    std::string m_normal;
    std::string m_selected;
    int m_x = 0;
    int m_y = 0;
    std::string m_name;
    int m_contextBg = 0;
    int m_noRiskMap = 0;
    int m_combatBg = 0;
    std::vector<int> m_combatMonsterArray;
    int m_enterCount = 0;
    std::vector<int> m_goodsArray;
    int m_mashu = 0;
    int m_switch = 0;
    std::string m_label;
    int m_special = 0;
    int m_wuli = 0;
    int m_wufang = 0;
    int m_mogong = 0;
    int m_mofang = 0;
    int m_shengming = 0;

public:
    // The map's rows, and the reader of one row, which is also its form.
    static const std::vector<RiskMapInfo>& places();
    static RiskMapInfo fromRow(const RowRead& row);
};

}  // namespace game
