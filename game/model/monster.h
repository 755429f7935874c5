// The creatures and people the girl can meet in a fight on an adventure: the rows of the monster
// table (`MonsterTxt.monster`, at most 300, one bestiary flag each), read once with the table.
// A look-up hands out a copy of its row; a fight changes only its own record.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/types.h"

namespace game {

class RowRead;

class Monster {
public:
    // Labels of a monster's nature and attack kind ("good", "middling", "bad"; "physical",
    // "fagong") that the fight's name plate appends to the name, from the monster table.
    static std::string getTypeLabel(const std::string& key);

    // A new record from the row of that id, with its loot: the row's goods, or the table's
    // randomProp list when the row names none. Nothing for an id the table lacks.
    static std::optional<Monster> getMonsterById(int id);
    // The monster book: one entry per row, locked (name "--", skin 1000, nothing else) until
    // the cross-play flag "firstMonster<id>" records the monster as met.
    static std::vector<Monster> getMonsterArray();
    // How many rows the monster table has (0 when it cannot be had).
    static int getMonsterCount();
    // The same, or nothing when there is no table or it holds no list of monsters.
    static std::optional<int> tableRowCount();

    static constexpr int LockedSkin = 1000;
    static constexpr const char* LockedName = "--";

    // Where the fight draws the figure: ((640 + x) * 853 / 960 + OFFSET - 100,
    // (140 + y) * 640 / 540), not rounded.
    engine::Vec2 getPoint() const;
    const std::vector<int>& getGoodsIdArray() const { return m_goodsArray; }
    void setGoodsIdArray(std::vector<int> ids) { m_goodsArray = std::move(ids); }

    int getId() const { return m_id; }
    void setId(int v) { m_id = v; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& v) { m_name = v; }
    const std::string& getMonsterType() const { return m_type; }
    void setMonsterType(const std::string& v) { m_type = v; }
    int getX() const { return m_x; }
    void setX(int v) { m_x = v; }
    int getY() const { return m_y; }
    void setY(int v) { m_y = v; }
    int getProbability() const { return probability; }
    void setProbability(int v) { probability = v; }
    const std::string& getAttackType() const { return m_attackType; }
    void setAttackType(const std::string& v) { m_attackType = v; }
    // The fight overwrites health and the four fighting values with scaled ones, fractions
    // included.
    double getBlood() const { return m_blood; }
    void setBlood(double v) { m_blood = v; }
    double getPAtk() const { return m_pAtk; }
    void setPAtk(double v) { m_pAtk = v; }
    double getDEF() const { return m_DEF; }
    void setDEF(double v) { m_DEF = v; }
    double getFagong() const { return m_fagong; }
    void setFagong(double v) { m_fagong = v; }
    double getFafang() const { return m_fafang; }
    void setFafang(double v) { m_fafang = v; }
    const std::string& getProfit() const { return m_profit; }
    void setProfit(const std::string& v) { m_profit = v; }
    int getMonsterSkin() const { return m_skin; }
    void setMonsterSkin(int v) { m_skin = v; }
    const std::string& getSpecialEffects() const { return m_specialEffects; }
    void setSpecialEffects(const std::string& v) { m_specialEffects = v; }
    const std::string& getSoundEffect() const { return m_soundEffect; }
    void setSoundEffect(const std::string& v) { m_soundEffect = v; }

    // The reader of one row (its form); the row's position stands in for a missing id.
    static Monster fromRow(const RowRead& row, int position);

private:
    int m_id = 0;
    std::string m_name;
    std::string m_type;
    int m_x = 0;
    int m_y = 0;
    int probability = 0;
    std::string m_attackType;
    double m_blood = 0;
    double m_pAtk = 0;
    double m_DEF = 0;
    double m_fagong = 0;
    double m_fafang = 0;
    std::string m_profit;
    int m_skin = 0;
    std::string m_specialEffects;
    std::string m_soundEffect;
    std::vector<int> m_goodsArray;
};

}  // namespace game
