// Hairstyles: the girl's owned hairstyles, the salon's offer and look-ups by id. The hair
// table's first row is a placeholder that no look-up matches.
#pragma once

#include "model/goods/goods.h"

namespace game {

class Hair;
using HairPtr = std::shared_ptr<Hair>;
using HairArray = std::vector<HairPtr>;

class Hair : public Goods {
public:
    static HairPtr create(const GoodsRow& row);

    static HairArray getDefaultGirlHair();
    // The salon's offer: hair12 for ages 12 and 13, hair14 for 14 and 15, hair16 from 16, then
    // the owned hairstyle packs 9, 26 and 25.
    static HairArray getDefaultHair();
    static std::vector<int> addHairExtentPackage();
    static HairArray getDefaultHairList(const std::vector<int>& ids);
    static HairPtr getHairByID(int id);

    std::vector<std::string> getAllInfo() override;
    const GoodsAddArray& getGoodsAddArray() const override { return m_AddArray; }

    const std::string& getAge() const { return m_Age; }
    void setAge(const std::string& band) { m_Age = band; }

private:
    std::string m_Age;
    GoodsAddArray m_AddArray;
};

}  // namespace game
