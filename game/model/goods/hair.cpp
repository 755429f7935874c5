/*
 * Builds hairstyle items from lists of ids. The ids come from the slot save or from the shop
 * lists, the latter extended by owned packs, and `getDefaultHairList` turns either into fresh
 * items.
 */
#include "model/goods/hair.h"

#include "model/girl.h"
#include "model/goods/goods_tables.h"

namespace game {

namespace {
// Each pair holds a diamond-shop good number and the shop list it unlocks. The order here is the
// order in which packs join the offer.
constexpr std::pair<int, const char*> kHairPacks[] = {{9, "hairFaXing"}, {26, "hairZhiYe"}, {25, "ClothingHunshatousha"}};
// Row 0 of the hair table is the placeholder.
constexpr size_t kFirstHairRow = 1;
}  // namespace

HairPtr Hair::create(const GoodsRow& row) {
    auto h = std::make_shared<Hair>();
    h->m_ID = row.id;
    h->m_Age = row.age;
    h->m_Frame = row.frame;
    h->m_Ico = row.ico;
    h->m_Price = row.price;
    h->m_Type = row.type;
    h->m_Name = row.name;
    h->m_AddArray = makeGoodsAddArray(row);
    return h;
}

HairArray Hair::getDefaultGirlHair() { return getDefaultHairList(goodstables::ownedList("hair")); }

std::vector<int> Hair::addHairExtentPackage() {
    std::vector<int> ids;
    for (const auto& [good, list] : kHairPacks) {
        if (!goodstables::shopMallOwned(good)) continue;
        auto l = goodstables::shopList(list);
        ids.insert(ids.end(), l.begin(), l.end());
    }
    return ids;
}

// An age of 13 or less takes the first list, so 13 gives "hair12", 15 gives "hair14" and 16 gives
// "hair16".
HairArray Hair::getDefaultHair() {
    int age = Girl::sharedGirl()->getAge();
    const char* key = age <= 13 ? "hair12" : age <= 15 ? "hair14" : "hair16";
    auto ids = goodstables::shopList(key);
    auto extra = addHairExtentPackage();
    ids.insert(ids.end(), extra.begin(), extra.end());
    return getDefaultHairList(ids);
}

// Follows the order of the ids. A repeated id gives a separate item each time, and an id without a
// row gives none.
HairArray Hair::getDefaultHairList(const std::vector<int>& ids) {
    HairArray out;
    for (int id : ids)
        for (const GoodsRow* row : goodstables::rowsWithId("hair", id, kFirstHairRow)) out.push_back(create(*row));
    return out;
}

// When several rows share the id, the first in table order wins.
HairPtr Hair::getHairByID(int id) {
    auto found = goodstables::rowsWithId("hair", id, kFirstHairRow);
    return found.empty() ? nullptr : create(*found.front());
}

std::vector<std::string> Hair::getAllInfo() {
    m_InfoArray = wearableInfo(*this, m_Age, m_AddArray);
    return m_InfoArray;
}

}  // namespace game
