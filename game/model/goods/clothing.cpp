/*
 * Turns lists of ids into new Clothing items through the clothing table. The ids come from the
 * owned list, from the shop list for the girl's age, or from the extras that packs and
 * achievements unlock. Items are built on each call, so two look-ups of one id give separate
 * objects.
 */
#include "model/goods/clothing.h"

#include "model/girl.h"
#include "model/goods/goods_tables.h"

namespace game {

namespace {

// Diamond-shop clothes packs, in the order their lists join the offer.
struct Pack {
    // The shop item that must be owned before the ids of the named list join the offer.
    int good;
    const char* list;
};
constexpr Pack kClothesPacks[] = {
    {3, "clothingHanFu"},     {5, "clothingReWuFu"}, {6, "clothingYongZhuang"}, {7, "clothingXianDaiZhuang"},
    {8, "clothingWanLiFu"},   {11, "clothingXiaoFu"}, {15, "clothingHanFu2"},   {16, "clothingDongMan"},
    {17, "clothingGuZhuang"}, {23, "clothingOMeiDongMan"},
};
// Achievement rewards: achievement id and the garment it gives.
constexpr std::pair<int, int> kRewardClothes[] = {{12, 187}, {13, 186}, {14, 185}, {15, 206}};

}  // namespace

ClothingPtr Clothing::create(const GoodsRow& row) {
    auto c = std::make_shared<Clothing>();
    c->m_ID = row.id;
    c->m_Age = row.age;
    c->m_Frame = row.frame;
    c->m_Ico = row.ico;
    c->m_Price = row.price;
    c->m_Type = row.type;
    c->m_Name = row.name;
    c->m_Season = row.season;
    c->m_AddArray = makeGoodsAddArray(row);
    // Conditions for which create returns null are dropped, so getConditionStringArray can
    // dereference each entry without a check.
    for (const auto& cond : row.condition)
        if (auto gc = GoodsCondition::create(cond.key, cond.cond, cond.value)) c->m_ConditionArray.push_back(gc);
    return c;
}

ClothingArray Clothing::getDefaultGirlClothing() { return getDefaultClothingList(goodstables::ownedList("clothing")); }

// Ids are appended without a check for duplicates. Owning goods 3 and 8 with achievement 12
// claimed gives the clothingHanFu ids, then the clothingWanLiFu ids, then 187.
std::vector<int> Clothing::addExtentPackage() {
    std::vector<int> ids;
    for (const auto& pack : kClothesPacks) {
        if (!goodstables::shopMallOwned(pack.good)) continue;
        auto list = goodstables::shopList(pack.list);
        ids.insert(ids.end(), list.begin(), list.end());
    }
    for (const auto& [achieve, clothes] : kRewardClothes)
        if (goodstables::achievementClaimed(achieve)) ids.push_back(clothes);
    return ids;
}

ClothingArray Clothing::getDefaultClothing() {
    int age = Girl::sharedGirl()->getAge();
    // Limits the list names to "clothing12" through "clothing17". Outside that range the unlocked
    // extras are not offered either, as they are gathered only afterwards.
    if (age < 12 || age > 17) return {};
    auto ids = goodstables::shopList("clothing" + std::to_string(age));
    auto extra = addExtentPackage();
    ids.insert(ids.end(), extra.begin(), extra.end());
    return getDefaultClothingList(ids);
}

ClothingArray Clothing::getDefaultClothingList(const std::vector<int>& ids) {
    ClothingArray out;
    for (int id : ids)
        for (const GoodsRow* row : goodstables::rowsWithId("clothing", id)) out.push_back(create(*row));
    return out;
}

// Takes the first row when several share the id, unlike getDefaultClothingList, and gives nullptr
// when there is none.
ClothingPtr Clothing::getClothesByID(int id) {
    auto found = goodstables::rowsWithId("clothing", id);
    return found.empty() ? nullptr : create(*found.front());
}

std::vector<std::string> Clothing::getAllInfo() {
    m_InfoArray = wearableInfo(*this, m_Age, m_AddArray);
    return m_InfoArray;
}

std::vector<std::string> Clothing::getConditionStringArray() const {
    std::vector<std::string> out;
    for (const auto& c : m_ConditionArray) out.push_back(c->getGoodsCondition());
    return out;
}

}  // namespace game
