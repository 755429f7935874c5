// Clothes: an age band, a season and wear conditions on top of the goods record; the girl's
// owned clothes, the clothes shop's offer and look-ups by id.
#pragma once

#include "model/goods/goods.h"

namespace game {

class Clothing;
using ClothingPtr = std::shared_ptr<Clothing>;
using ClothingArray = std::vector<ClothingPtr>;

class Clothing : public Goods {
public:
    static ClothingPtr create(const GoodsRow& row);

    // The girl's owned clothes: the slot save's "clothing" list resolved.
    static ClothingArray getDefaultGirlClothing();
    // The clothes shop's offer for her current age (12 to 17; nothing at 18), with the owned
    // diamond-shop packs and the claimed achievement garments after the age list.
    static ClothingArray getDefaultClothing();
    // The clothes ids unlocked by packs and claimed achievements, in offer order.
    static std::vector<int> addExtentPackage();
    // One item per matching row for each id, in the ids' order; ids without a row are skipped.
    static ClothingArray getDefaultClothingList(const std::vector<int>& ids);
    static ClothingPtr getClothesByID(int id);

    std::vector<std::string> getAllInfo() override;
    const GoodsAddArray& getGoodsAddArray() const override { return m_AddArray; }
    const GoodsConditionArray& getConditionArray() const { return m_ConditionArray; }
    std::vector<std::string> getConditionStringArray() const;

    const std::string& getAge() const { return m_Age; }
    void setAge(const std::string& band) { m_Age = band; }
    const std::string& getSeason() const { return m_Season; }
    void setSeason(const std::string& season) { m_Season = season; }

private:
    std::string m_Age;
    std::string m_Season;
    GoodsAddArray m_AddArray;
    GoodsConditionArray m_ConditionArray;
};

}  // namespace game
