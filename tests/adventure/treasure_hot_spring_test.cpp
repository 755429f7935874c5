// The treasure and the hot spring: the find drawn evenly over what the place's loot names (an
// id no table holds never given, nothing found from a list that names nothing), the find line,
// the chest and the place picture; the bath by the girl's age; a story rule in place of either,
// still spending the day; one hand-back after the camp, the night and the morning.
#include <map>

#include "adventure/find_treasure_layer.h"
#include "adventure/hot_spring_layer.h"
#include "adventure_fixture.h"
#include "model/bags_goods_layer.h"
#include "model/game_data_handle.h"
#include "model/property.h"
#include "story/event.h"

namespace {

using namespace game;
using advtest::AdventureTest;
using advtest::Opener;
using engine::Ptr;

// Opens an encounter with an Opener as its delegate, whose count of hand-backs tells the tests
// whether the encounter returned control exactly once.
class TreasureHotSpringTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        opener = std::make_shared<Opener>();
    }
    // The delegate is set on the class, not on the layer, and before the layer joins the scene, so
    // it is in place when the encounter runs. The returned pointer lets a test look at the layer
    // after it has left the scene.
    template <class L>
    Ptr<L> open(const RiskMapInfo& place) {
        auto layer = L::create(place);
        L::setDelegate(opener);
        scene->addChild(layer, 4);
        return layer;
    }
    std::shared_ptr<Opener> opener;
};

TEST_F(TreasureHotSpringTest, TheFindIsDrawnEvenlyFromWhatTheLootNamesAndNeverAnUnknownId) {
    // One treasure, two groceries and an id that no table holds.
    const std::vector<int> loot = {101, 99999, 205, 102};
    std::map<int, int> given;
    // Large enough for the tolerance below: a share of 1/3 over 3000 draws has a standard
    // deviation of about 0.009, so 0.04 is more than four of them. Were the unknown id's quarter
    // to fall to one neighbour, that one would reach 1/2 and fail.
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        auto item = EncounterLayer::gainItem(loot);
        // No draw may come up empty, so the unknown id has to be left out before drawing; a draw
        // that landed on it would end the test here.
        ASSERT_TRUE(item);
        ++given[item->getID()];
    }
    // Counted before the loop below, whose given[id] would insert a missing id with 0 and hide it
    // from the size.
    EXPECT_EQ(given.size(), 3u);
    EXPECT_EQ(given.count(99999), 0u);
    for (int id : {205, 101, 102}) EXPECT_NEAR(given[id] / double(n), 1.0 / 3, 0.04) << id;
    // Each gain also goes into the bag. At least n, not exactly, since the bag may have held goods
    // before.
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.size() >= size_t(n), true);
    // Nothing to draw from: no item and nothing in the bag.
    const size_t bag = BagsGoodsLayer::m_PropArray.size();
    // A list of unknown ids alone behaves like an empty one: with nothing left to draw from, the
    // result is null.
    EXPECT_FALSE(EncounterLayer::gainItem({99999, 99998}));
    EXPECT_FALSE(EncounterLayer::gainItem({}));
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), bag);
}

TEST_F(TreasureHotSpringTest, TheTreasureShowsThePlaceTheChestAndTheFindLineThenHandsBackOnce) {
    const size_t bag = BagsGoodsLayer::m_PropArray.size();
    // A list with one known id makes the draw certain, so the item can be checked by its number.
    auto layer = open<FindTreasureLayer>(placeWith(1, [](jhtest::Spot row) { row["goods"].setJson("[205]"); }));
    EXPECT_EQ(layer->getRiskMapStr(), "images/event/Tu_1.png");
    ASSERT_TRUE(layer->getFoundItem());
    EXPECT_EQ(layer->getFoundItem()->getID(), 205);
    // The item is in the bag as soon as the layer is open, before the first line is read; the
    // lines merely tell of it.
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), bag + 1);
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.back()->getID(), 205);
    std::string chest;
    for (size_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        auto box = topBox();
        ASSERT_TRUE(box);
        auto line = box->getDialog();
        if (n <= 2) {
            EXPECT_EQ(line->getBackground(), "images/event/Tu_1.png");
        } else {
            // Which chest is shown is not fixed, so the third line's picture is remembered and the
            // fourth must show the same one.
            if (chest.empty()) chest = line->getInset();
            EXPECT_EQ(line->getInset(), chest);
            EXPECT_EQ(chest.rfind("images/event/BaoXiang_", 0), 0u);
        }
        if (n == 4) {
            // The stored fourth line holds just what follows the name; the opening words and the
            // item's name are put in front of it.
            EXPECT_EQ(shownText(), "太棒了，【" + layer->getFoundItem()->getGoodsName() + shown("findTreasure", 4));
        }
        read();
    }
    readUntil(shown(CampNight::CampKey));
    readAll();
    // Checked after the camp, the night and the morning have been read through: one hand-back and
    // one day spent for the whole encounter.
    EXPECT_EQ(opener->backs, 1);
    EXPECT_EQ(RiskMapLayer::day, 1);
    EXPECT_FALSE(layer->getParent());
}

TEST_F(TreasureHotSpringTest, ALootListThatNamesNothingGivesNoItemAndItsLineAsStored) {
    const size_t bag = BagsGoodsLayer::m_PropArray.size();
    auto layer = open<FindTreasureLayer>(placeWith(1, [](jhtest::Spot row) { row["goods"].setJson("[99999]"); }));
    EXPECT_FALSE(layer->getFoundItem());
    readUntil(shown("findTreasure", 4));
    // With no item there is no name to put in, so the stored text appears without the opening
    // words.
    EXPECT_EQ(shownText(), shown("findTreasure", 4));
    readAll();
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), bag);
    EXPECT_EQ(opener->backs, 1);
}

TEST_F(TreasureHotSpringTest, TheBathFollowsTheGirlsAgeAndChangesNothing) {
    const std::pair<int, const char*> ages[] = {
        {12, "images/event/WenQuan_0.png"}, {13, "images/event/WenQuan_0.png"}, {14, "images/event/WenQuan_1.png"},
        {15, "images/event/WenQuan_1.png"}, {16, "images/event/WenQuan_2.png"}, {18, "images/event/WenQuan_2.png"},
    };
    // The picture changes at 14 and at 16, so the ages on both sides of each step are tried: 13
    // and 14, 15 and 16.
    for (auto [age, picture] : ages) EXPECT_EQ(HotSpringLayer::bathPicture(age), picture) << age;

    Girl::sharedGirl()->setAge(15);
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    const double money = info->getNumberMoney(), fatigue = info->getNumberFatigue();
    const auto attributes = GameDataHandle::getPropertyTempArray();
    open<HotSpringLayer>(*RiskMapInfo::getRiskMapInfoById(13));
    for (size_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // Place 13 gives the picture for the first two lines; from the third on, the bath for age
        // 15 takes over.
        EXPECT_EQ(topBox()->getDialog()->getBackground(), n <= 2 ? "images/event/Tu_13.png" : "images/event/WenQuan_1.png");
        EXPECT_EQ(shownText(), shown("hotSpring", n));
        read();
    }
    readAll();
    EXPECT_EQ(opener->backs, 1);
    EXPECT_EQ(info->getNumberMoney(), money);
    EXPECT_EQ(info->getNumberFatigue(), fatigue);
    auto after = GameDataHandle::getPropertyTempArray();
    // Spending the day changes the last element, so it is dropped from both copies before they are
    // compared; the rest must match exactly.
    after.pop_back();  // the day count
    auto before = attributes;
    before.pop_back();
    EXPECT_EQ(after, before);
}

TEST_F(TreasureHotSpringTest, AStoryRuleReplacesTheTreasureOrTheBathAndStillSpendsTheDay) {
    for (bool treasure : {true, false}) {
        SCOPED_TRACE(treasure ? "treasure" : "hot spring");
        dropPlayAndStartAgain();
        // The day is a static that the layers add to, and the opener serves both rounds. Without
        // these resets the second round would count 2 where 1 is expected.
        RiskMapLayer::day = 0;
        opener->backs = 0;
        setCalendar(9, 4);  // the uncle on the road
        const size_t bag = BagsGoodsLayer::m_PropArray.size();
        // Held by the common base so that the checks below serve both kinds of encounter.
        Ptr<EncounterLayer> layer;
        if (treasure) layer = open<FindTreasureLayer>(*RiskMapInfo::getRiskMapInfoById(3));
        else layer = open<HotSpringLayer>(*RiskMapInfo::getRiskMapInfoById(3));
        EXPECT_TRUE(layer->isEvent());
        EXPECT_EQ(flag(First_MeetUncle), 1);
        EXPECT_EQ(shownText(), shown("First_MeetUncle"));
        EXPECT_EQ(topBox()->getDialog()->getBackground(), "images/event/Tu_3.png");
        auto seen = readAll();
        // The encounter's own opening line must not appear at all, while the camp and the new
        // morning still follow the rule's scene.
        EXPECT_EQ(std::find(seen.begin(), seen.end(), shown("findTreasure")), seen.end());
        EXPECT_EQ(std::find(seen.begin(), seen.end(), shown("hotSpring")), seen.end());
        EXPECT_NE(std::find(seen.begin(), seen.end(), shown(CampNight::CampKey)), seen.end());
        EXPECT_NE(std::find(seen.begin(), seen.end(), shown("newDay")), seen.end());
        // The rule comes in place of the find, so even the treasure's round adds nothing to the
        // bag.
        EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), bag);
        EXPECT_EQ(RiskMapLayer::day, 1);
        EXPECT_EQ(opener->backs, 1);
    }
}

TEST_F(TreasureHotSpringTest, TheEncountersNightGrowsToTwoPointTwoAndTakesEveryTouch) {
    auto layer = open<HotSpringLayer>(*RiskMapInfo::getRiskMapInfoById(13));
    readUntil(shown(CampNight::CampKey));
    readAll(3);
    auto night = engine::findByName(scene, CampNight::NightName);
    ASSERT_TRUE(night);
    EXPECT_NEAR(night->getScale(), 2, 0.02);  // one frame into its growth
    EXPECT_FALSE(topBox());
    // Tapped while the night is up and no box is: the growth must carry on and finish on time as
    // if nothing had been touched.
    engine::tapAt({WIDTH / 2, 60});
    wait(0.25);
    EXPECT_GT(night->getScale(), 2.15f);  // growing towards 2.2
    EXPECT_EQ(RiskMapLayer::day, 0);  // spent at the end of the night
    // The last step of roughly 0.3 seconds in all. The day is 0 just before it and 1 after, so it
    // is spent when the night goes away, not when it begins.
    wait(0.05);
    EXPECT_FALSE(night->getParent());
    // The handle keeps the removed node readable, so its final scale can still be checked.
    EXPECT_FLOAT_EQ(night->getScale(), 2.2f);
    EXPECT_EQ(RiskMapLayer::day, 1);
    EXPECT_EQ(shownText(), shown("newDay"));
    EXPECT_EQ(topBox()->getDialog()->getBackground(), table(DataRegistry::RiskTxt)["newDay"][0]["bg"].asText());
    readAll();
    EXPECT_EQ(opener->backs, 1);
}

}  // namespace
