// The bag's model side: building from the slot save (worn items taken out, duplicates and a
// worn id it does not own), wearing, the owned and age tests, removals and the save of the
// owned-goods lists.
#include "model/bags_goods_layer.h"

#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "play_fixture.h"

namespace {

using namespace game;
using playtest::PlayTest;
using jhtest::Doc;
using jhtest::Spot;

class BagTest : public PlayTest {
protected:
    // Rebuilds the play from the current record with these owned lists (a JSON object of
    // them) and worn ids (hair, clothes, necklace, earrings, weapon, armour).
    void reload(const char* lists, std::array<int, 6> worn) {
        playtest::dropPlay();
        const Spot r = jhtest::currentSlot();
        const Doc given = Doc::parse(lists);
        for (const auto& key : given.root().keys()) r[key].set(given[key]);
        // girlBodyData: hair picture, hair id, clothes picture, clothes id, necklace picture,
        // necklace id, earrings picture, earrings id, weapon id, armour id, face.
        const Spot body = r["mainData"]["girl"]["girlBodyData"];
        body.setJson("[]");
        for (int v : {1, worn[0], 1, worn[1], 2, worn[2], 1, worn[3], worn[4], worn[5], 0}) body.push(v);
        playtest::startPlay();
    }
    static std::vector<std::pair<std::string, int>> decorations() {
        std::vector<std::pair<std::string, int>> v;
        for (const auto& d : BagsGoodsLayer::m_DecorationsArray) v.emplace_back(d->getGoodsType(), d->getID());
        return v;
    }
    static std::vector<int> savedList(const char* key) {
        std::vector<int> v;
        for (const auto& e : jhtest::currentSlot()[key].elements()) v.push_back(int(e.asInt()));
        return v;
    }
};

TEST_F(BagTest, ANewGameWearsTheBasicItemsAndItsFirstSaveWritesTheTemplateLists) {
    ASSERT_TRUE(BagsGoodsLayer::getSharedBagsGoodsLayer());
    EXPECT_EQ(BagsGoodsLayer::getSharedBagsGoodsLayer()->getGoodsType(), "prop");
    EXPECT_EQ(BagsGoodsLayer::m_Hair->getID(), 0);
    EXPECT_EQ(BagsGoodsLayer::m_Clothes->getID(), 0);
    EXPECT_EQ(BagsGoodsLayer::m_Clothes->getSeason(), "summer");
    EXPECT_EQ(BagsGoodsLayer::m_NeckLace->getID(), 0);
    EXPECT_EQ(BagsGoodsLayer::m_Earrings->getID(), 0);
    EXPECT_EQ(BagsGoodsLayer::m_Weapon->getID(), 0);
    EXPECT_EQ(BagsGoodsLayer::m_Equip->getID(), 100);
    EXPECT_TRUE(BagsGoodsLayer::m_HairArray.empty());
    EXPECT_TRUE(BagsGoodsLayer::m_EquipArray.empty());
    EXPECT_EQ(ids(BagsGoodsLayer::m_ClothingArray), (std::vector<int>{1}));
    EXPECT_EQ(decorations(), (std::vector<std::pair<std::string, int>>{{"earrings", 1}, {"necklace", 1}}));
    EXPECT_EQ(ids(BagsGoodsLayer::m_PropArray), (std::vector<int>{402, 422}));

    BagsGoodsLayer::saveBagsData();
    EXPECT_EQ(savedList("hair"), (std::vector<int>{0}));
    EXPECT_EQ(savedList("clothing"), (std::vector<int>{0, 1}));
    EXPECT_EQ(savedList("necklace"), (std::vector<int>{0, 1}));
    EXPECT_EQ(savedList("earrings"), (std::vector<int>{0, 1}));
    EXPECT_EQ(savedList("equip"), (std::vector<int>{0, 100}));
    EXPECT_EQ(savedList("prop"), (std::vector<int>{402, 422}));
    // The same items stay in the lists, and the worn ones stay worn.
    EXPECT_EQ(ids(BagsGoodsLayer::m_ClothingArray), (std::vector<int>{1}));
    EXPECT_TRUE(BagsGoodsLayer::m_HairArray.empty());
    EXPECT_EQ(BagsGoodsLayer::m_Clothes->getID(), 0);
    EXPECT_EQ(Girl::sharedGirl()->getEquipID(), 100);
}

TEST_F(BagTest, TheSaveSortsTheListsAndSplitsTheJewelleryByKind) {
    // Earrings 1 and necklace 0 worn; earrings 0 and necklace 1 listed.
    reload(R"({"necklace": [0, 1], "earrings": [1, 0], "prop": [422, 139, 201, 402]})", {0, 0, 0, 1, 0, 100});
    BagsGoodsLayer::saveBagsData();
    EXPECT_EQ(savedList("necklace"), (std::vector<int>{0, 1}));
    EXPECT_EQ(savedList("earrings"), (std::vector<int>{0, 1}));
    EXPECT_EQ(decorations(), (std::vector<std::pair<std::string, int>>{{"earrings", 0}, {"necklace", 1}}));
    // The props come grouped at building (treasures, groceries, props) and in plain id order
    // after a save.
    EXPECT_EQ(savedList("prop"), (std::vector<int>{139, 201, 402, 422}));
    EXPECT_EQ(ids(BagsGoodsLayer::m_PropArray), (std::vector<int>{139, 201, 402, 422}));
    // Two saves in a row write the same lists.
    const std::string first = jhtest::currentSlot().dump();
    BagsGoodsLayer::saveBagsData();
    EXPECT_EQ(jhtest::currentSlot().dump(), first);
}

TEST_F(BagTest, SeveralCopiesOfAWornIdAreKeptAndOneIsWorn) {
    struct Case {
        const char* what;
        const char* lists;  // the owned lists, as a JSON object
        std::array<int, 6> worn;
        const char* key;        // the owned-goods list the copies are saved in
        std::vector<int> listed; // the copies that stay listed after building
        std::vector<int> saved;
    } cases[] = {
        {"two clothes 5", R"({"clothing": [5, 1, 5]})", {0, 5, 0, 0, 0, 100}, "clothing", {1, 5}, {1, 5, 5}},
        {"three hairstyles 3", R"({"hair": [3, 3, 0, 3]})", {3, 0, 0, 0, 0, 100}, "hair", {3, 0, 3}, {0, 3, 3, 3}},
        {"two necklaces 2", R"({"necklace": [2, 0, 2]})", {0, 0, 2, 0, 0, 100}, "necklace", {}, {0, 2, 2}},
        {"two weapons 1", R"({"equip": [1, 100, 1]})", {0, 0, 0, 0, 1, 100}, "equip", {1}, {1, 1, 100}},
        {"two armours 101", R"({"equip": [0, 101, 101]})", {0, 0, 0, 0, 0, 101}, "equip", {101}, {0, 101, 101}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        jhtest::setCurrentSlot(jhtest::slotTemplate());
        reload(c.lists, c.worn);
        std::string key = c.key;
        if (key == "clothing") {
            EXPECT_EQ(BagsGoodsLayer::m_Clothes->getID(), 5);
            EXPECT_EQ(ids(BagsGoodsLayer::m_ClothingArray), c.listed);
        } else if (key == "hair") {
            EXPECT_EQ(BagsGoodsLayer::m_Hair->getID(), 3);
            EXPECT_EQ(ids(BagsGoodsLayer::m_HairArray), c.listed);
        } else if (key == "necklace") {
            EXPECT_EQ(BagsGoodsLayer::m_NeckLace->getID(), 2);
            EXPECT_EQ(decorations(), (std::vector<std::pair<std::string, int>>{
                                         {"earrings", 1}, {"necklace", 0}, {"necklace", 2}}));
        } else {
            EXPECT_EQ(ids(BagsGoodsLayer::m_EquipArray), c.listed);
        }
        BagsGoodsLayer::saveBagsData();
        EXPECT_EQ(savedList(c.key), c.saved);
        // Saved and loaded again, nothing is lost.
        reload("{}", c.worn);
        BagsGoodsLayer::saveBagsData();
        EXPECT_EQ(savedList(c.key), c.saved);
    }
}

TEST_F(BagTest, AWornIdTheBagDoesNotOwnFallsBackToTheBasicItem) {
    // Clothes 55, hair 40, necklace 20, earrings 15, weapon 9 and armour 109 are recorded as
    // worn but not owned; clothes 0 is listed, the rest are not.
    reload(R"({"clothing": [1, 0], "hair": [], "necklace": [1], "earrings": [], "equip": []})",
           {40, 55, 20, 15, 9, 109});
    ASSERT_TRUE(BagsGoodsLayer::m_Clothes && BagsGoodsLayer::m_Hair && BagsGoodsLayer::m_NeckLace &&
                BagsGoodsLayer::m_Earrings && BagsGoodsLayer::m_Weapon && BagsGoodsLayer::m_Equip);
    EXPECT_EQ(BagsGoodsLayer::m_Clothes->getID(), 0);
    EXPECT_EQ(ids(BagsGoodsLayer::m_ClothingArray), (std::vector<int>{1}));  // the listed basic dress is the one worn
    EXPECT_EQ(BagsGoodsLayer::m_Hair->getID(), 0);
    EXPECT_EQ(BagsGoodsLayer::m_NeckLace->getID(), 0);
    EXPECT_EQ(BagsGoodsLayer::m_NeckLace->getGoodsType(), "necklace");
    EXPECT_EQ(BagsGoodsLayer::m_Earrings->getGoodsType(), "earrings");
    EXPECT_EQ(BagsGoodsLayer::m_Weapon->getID(), 0);
    EXPECT_EQ(BagsGoodsLayer::m_Equip->getID(), 100);
    // The girl now records what she wears, so the next load finds it.
    Girl* girl = Girl::sharedGirl();
    EXPECT_EQ(girl->getClothesID(), 0);
    EXPECT_EQ(girl->getHairID(), 0);
    EXPECT_EQ(girl->getNecklaceID(), 0);
    EXPECT_EQ(girl->getEarringID(), 0);
    EXPECT_EQ(girl->getWeaponID(), 0);
    EXPECT_EQ(girl->getEquipID(), 100);
    // A save and a reload keep the same bag: no copy is made at each load.
    BagsGoodsLayer::saveBagsData();
    girl->saveGirlData();
    const Doc saved(DataRegistry::DefaultTxt);
    playtest::dropPlay();
    jhtest::setCurrentSlot(saved);
    playtest::startPlay();
    BagsGoodsLayer::saveBagsData();
    EXPECT_EQ(savedList("clothing"), (std::vector<int>{0, 1}));
    EXPECT_EQ(savedList("hair"), (std::vector<int>{0}));
    EXPECT_EQ(savedList("equip"), (std::vector<int>{0, 100}));
}

TEST_F(BagTest, WearingPutsTheOldItemAtTheEndOfItsList) {
    // Clothes: A (0) worn, B (1) listed first; wearing B then A again leaves B last.
    BagsGoodsLayer::m_ClothingArray.push_back(Clothing::getClothesByID(2));
    auto b = BagsGoodsLayer::m_ClothingArray.front();
    auto a = BagsGoodsLayer::m_Clothes;
    std::vector<std::pair<BagSlot, std::string>> redraws;
    BagsGoodsLayer::setSlotRedraw([&](BagSlot s, const std::string& icon) { redraws.emplace_back(s, icon); });
    BagsGoodsLayer::changeBagClothes(b);
    EXPECT_EQ(BagsGoodsLayer::m_Clothes, b);
    EXPECT_EQ(ids(BagsGoodsLayer::m_ClothingArray), (std::vector<int>{2, 0}));
    BagsGoodsLayer::changeBagClothes(a);
    EXPECT_EQ(ids(BagsGoodsLayer::m_ClothingArray), (std::vector<int>{2, 1}));
    ASSERT_EQ(redraws.size(), 2u);
    EXPECT_EQ(redraws[1], std::make_pair(ClothesSlot, BagsGoodsLayer::iconPath(*a)));
    BagsGoodsLayer::setSlotRedraw({});

    // Hair: the basic style goes back to the list, any other worn style leaves the bag.
    auto style = Hair::getHairByID(3);
    ASSERT_TRUE(style);
    BagsGoodsLayer::changeBagHair(style);
    EXPECT_EQ(ids(BagsGoodsLayer::m_HairArray), (std::vector<int>{0}));
    BagsGoodsLayer::changeBagHair(Hair::getHairByID(5));
    EXPECT_EQ(ids(BagsGoodsLayer::m_HairArray), (std::vector<int>{0}));
    EXPECT_EQ(BagsGoodsLayer::m_Hair->getID(), 5);

    // Jewellery and the smithy goods share their lists; an item not in the list is simply worn.
    BagsGoodsLayer::changeBagNecklace(Decorations::getDecorationsByTypeAndId("necklace", 3));
    BagsGoodsLayer::changeBagWeapon(Smithy::getSmityGoodsById(2));
    BagsGoodsLayer::changeBagEquip(Smithy::getSmityGoodsById(101));
    EXPECT_EQ(decorations().back(), std::make_pair(std::string("necklace"), 0));
    EXPECT_EQ(ids(BagsGoodsLayer::m_EquipArray), (std::vector<int>{0, 100}));
    // Wearing the worn item again changes nothing.
    BagsGoodsLayer::changeBagEquip(BagsGoodsLayer::m_Equip);
    EXPECT_EQ(ids(BagsGoodsLayer::m_EquipArray), (std::vector<int>{0, 100}));
    // The girl is the caller's to dress.
    EXPECT_EQ(Girl::sharedGirl()->getClothesID(), 0);
    EXPECT_EQ(Girl::sharedGirl()->getHairID(), 0);
}

TEST_F(BagTest, OwnershipAgeAndRemoval) {
    // Owned: clothes and jewellery by kind and id, worn ones included; never hair or props.
    EXPECT_TRUE(BagsGoodsLayer::isHadGoods(*Clothing::getClothesByID(0)));
    EXPECT_TRUE(BagsGoodsLayer::isHadGoods(*Clothing::getClothesByID(1)));
    EXPECT_FALSE(BagsGoodsLayer::isHadGoods(*Clothing::getClothesByID(2)));
    EXPECT_TRUE(BagsGoodsLayer::isHadGoods(*Decorations::getDecorationsByTypeAndId("earrings", 0)));
    EXPECT_FALSE(BagsGoodsLayer::isHadGoods(*Decorations::getDecorationsByTypeAndId("necklace", 2)));
    EXPECT_FALSE(BagsGoodsLayer::isHadGoods(*BagsGoodsLayer::m_Hair));
    EXPECT_FALSE(BagsGoodsLayer::isHadGoods(*BagsGoodsLayer::m_PropArray.front()));
    // A list holds an item of the same kind and id: earrings 1 is no necklace 1.
    GoodsRow row;
    row.id = 1;
    row.type = "necklace";
    auto necklace1 = Decorations::create(row);
    EXPECT_TRUE(BagsGoodsLayer::judgeHadGoods(&BagsGoodsLayer::m_DecorationsArray, *necklace1));
    BagsGoodsLayer::removeBagGoods(&BagsGoodsLayer::m_DecorationsArray, *necklace1);
    EXPECT_EQ(decorations(), (std::vector<std::pair<std::string, int>>{{"earrings", 1}}));
    EXPECT_FALSE(BagsGoodsLayer::judgeHadGoods(&BagsGoodsLayer::m_DecorationsArray, *necklace1));
    BagsGoodsLayer::removeBagGoods<Decorations>(nullptr, *necklace1);  // no list: nothing
    // The props: the first of two with the same id goes.
    BagsGoodsLayer::m_PropArray.push_back(Prop::getPropOrGroceriesOrTreasuresById("prop", 402));
    BagsGoodsLayer::removePropBagsGoods(402);
    EXPECT_EQ(ids(BagsGoodsLayer::m_PropArray), (std::vector<int>{422, 402}));
    BagsGoodsLayer::removePropBagsGoods(12345);
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), 2u);

    struct Age {
        const char* band;
        int age;
        bool fits;
    } ages[] = {{"14", 13, false}, {"14", 14, true}, {"14", 15, true}, {"14", 16, false}, {"16", 18, true},
                {"16", 15, false}, {"12", 12, true}, {"12", 14, false}, {"", 17, true},   {"13", 13, false}};
    for (const auto& a : ages) {
        Girl::sharedGirl()->setAge(a.age);
        EXPECT_EQ(BagsGoodsLayer::judgeGoodsIsUseByAge(a.band), a.fits) << a.band << " at " << a.age;
    }
    Girl::sharedGirl()->setAge(13);
    EXPECT_TRUE(BagsGoodsLayer::judgeGoodsAge(*Smithy::getSmityGoodsById(2)));  // no age band for weapons
}

TEST_F(BagTest, ASecondBuildReturnsTheFirstBagAndTheGirlWearsItsClothes) {
    auto* first = BagsGoodsLayer::getSharedBagsGoodsLayer();
    auto listed = ids(BagsGoodsLayer::m_ClothingArray);
    EXPECT_EQ(BagsGoodsLayer::shareBagsGoodsLayer({}, {}, {}, {}, {}), first);
    EXPECT_EQ(ids(BagsGoodsLayer::m_ClothingArray), listed);
    // Her worn clothes are the bag's.
    BagsGoodsLayer::changeBagClothes(BagsGoodsLayer::m_ClothingArray.front());
    EXPECT_EQ(Girl::sharedGirl()->getWornClothes().id, 1);
    // No bag: the save leaves the lists of the record alone.
    BagsGoodsLayer::purge();
    jhtest::currentSlot()["clothing"].setJson("[7, 8]");
    BagsGoodsLayer::saveBagsData();
    EXPECT_EQ(savedList("clothing"), (std::vector<int>{7, 8}));
}

}  // namespace
