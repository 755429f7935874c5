// The six shop fronts of the street, opened by a stand-in for the street hub: each front's
// title, kind, build and first-visit dialogue, the canteen's meeting with Qin Jianquan, the
// clothing loft at 18, and a close button that closes once however often it is tapped.
#include "street/street_fixture.h"

#include <functional>

namespace {

using namespace game;
using engine::Ptr;
using streettest::StreetTest;

class ShopFrontTest : public StreetTest {
protected:
    static std::string shownTitle(const Ptr<ShopLayer>& shop) {
        auto l = std::dynamic_pointer_cast<engine::Label>(engine::findByName(shop, "shopTitleText"));
        // Gives an empty string when the title label is missing, so the title check fails without
        // a null pointer being used.
        return l ? l->getString() : "";
    }
    static bool hasPicture(const Ptr<engine::Node>& root, const std::string& path) {
        for (const auto& n : engine::findAllByClass(root, "Sprite"))
            if (std::static_pointer_cast<engine::Sprite>(n)->getSource() == path) return true;
        return false;
    }
};

TEST_F(ShopFrontTest, EachFrontHasItsTitleKindBuildAndFirstVisitDialogue) {
    struct Case {
        std::function<Ptr<ShopFrontLayer>()> open;
        // Refers to the front class's own row, so names and portrait points are checked against
        // the data the class itself declares.
        const ShopFrontRow& row;
        const char* title;
        const char* kind;
        const char* scene;
        const char* keeper;
        // The figure's left edge before the screen's shift: half of OFFSET is added when the
        // position is checked. At an OFFSET of 100, -40 would give 10.
        float keeperLeft;
        // Tells the two builds apart: true where shop, keeper and close button appear only once
        // the first dialogue has ended, false where the shop already stands behind it.
        bool afterDialogue;
        const char* flag;
        const char* key;
    };
    const Case cases[] = {
        {[&] { return openFront<CanteenLayer>(); }, CanteenLayer::Row, "一品楼", "food",
         "images/gameScene/ChangJing_3.png", "images/npc/LiHui_6.png", 0, false, First_Enter_Canteen, "canteen"},
        {[&] { return openFront<EarringLoftLayer>(); }, EarringLoftLayer::Row, "耳饰店", "earrings",
         "images/gameScene/ChangJing_16.png", "images/npc/LiHui_15.png", 10, false, First_Enter_EarringLoft,
         "earringLoft"},
        {[&] { return openFront<GoldLoftLayer>(); }, GoldLoftLayer::Row, "金玉轩", "necklace",
         "images/gameScene/ChangJing_14.png", "images/npc/LiHui_10.png", 0, true, First_Enter_GoldLoft, "goldLoft"},
        {[&] { return openFront<GreateLoftLayer>(); }, GreateLoftLayer::Row, "锦绣阁", "clothing",
         "images/gameScene/ChangJing_8.png", "images/npc/LiHui_4.png", -40, true, First_Enter_GreatLoft, "greatloft"},
        {[&] { return openFront<NorthSouthGoodsLayer>(); }, NorthSouthGoodsLayer::Row, "南北货", "groceries",
         "images/gameScene/ChangJing_6.png", "images/npc/LiHui_11.png", 10, false, First_Enter_NorthSouthGoods,
         "northSouthGoods"},
        {[&] { return openFront<SmithyLayer>(); }, SmithyLayer::Row, "铁匠铺", "smithy",
         "images/gameScene/ChangJing_4.png", "images/npc/LiHui_24.png", -40, true, First_Enter_Smithy, "smithy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.className);
        // A flag already set would mean no first-visit dialogue, and the rest of the round would
        // make no sense, so the test stops here.
        ASSERT_EQ(flag(c.flag), 0);
        // The opener is shared by all rounds, and each expects exactly one handing back.
        opener->backs = 0;
        auto front = c.open();
        EXPECT_EQ(front->getName(), c.row.className);
        EXPECT_EQ(ShopFrontLayer::titleOf(c.row), c.title);
        auto scenePicture = engine::findByName(front, "scenePicture");
        ASSERT_TRUE(scenePicture);
        EXPECT_EQ(std::static_pointer_cast<engine::Sprite>(scenePicture)->getSource(), c.scene);
        EXPECT_FLOAT_EQ(scenePicture->getScale(), 2);
        EXPECT_EQ(scenePicture->getPosition(), (engine::Vec2{WIDTH / 2, HEIGHT / 2}));

        // The first visit: the shopkeeper's dialogue, at the shopkeeper's left edge.
        ASSERT_TRUE(box());
        // The position is checked only if the box has a portrait; a dialogue without one is
        // accepted.
        if (auto portrait = box()->getNPCSp()) {
            EXPECT_EQ(portrait->getPosition(), ShopFrontLayer::portraitPoint(c.row));
        }
        if (c.afterDialogue) {
            // Only the scene picture while the dialogue plays; the flag waits for its end.
            EXPECT_FALSE(front->getShop());
            EXPECT_FALSE(front->getCloseMenu());
            EXPECT_FALSE(front->getKeeper());
            EXPECT_EQ(flag(c.flag), 0);
        } else {
            EXPECT_TRUE(front->getShop());
            EXPECT_EQ(flag(c.flag), 1);  // set as the dialogue starts
        }
        auto shown = playDialogue();
        auto want = talks(c.key);
        // Equal length and the same last line are taken as proof that the right dialogue ran to
        // its end.
        ASSERT_EQ(shown.size(), want.size());
        EXPECT_EQ(shown.back(), want.back());
        EXPECT_EQ(flag(c.flag), 1);

        // Fetched only now, because in the fronts that build after the dialogue there was no shop
        // to fetch earlier.
        auto shop = front->getShop();
        ASSERT_TRUE(shop);
        EXPECT_EQ(shownTitle(shop), c.title);
        EXPECT_EQ(shop->getGoodsType(), c.kind);
        EXPECT_EQ(shop->getMode(), ShopMode::Buy);  // every street front sells
        EXPECT_GT(shop->getGoodsArray()->size(), 0u);
        ASSERT_TRUE(front->getKeeper());
        EXPECT_EQ(front->getKeeper()->getSource(), c.keeper);
        EXPECT_EQ(front->getKeeper()->getPosition(), (engine::Vec2{c.keeperLeft + 0.5f * OFFSET, 0}));
        // Only the smithy's keeper carries a tag; the others must keep the engine's invalid one.
        EXPECT_EQ(front->getKeeper()->getTag(), c.row.className == std::string("SmithyLayer") ? 55 : engine::kInvalidTag);
        EXPECT_TRUE(front->getCloseMenu());
        EXPECT_EQ(GirlLayer::getSharedGirlLayer()->getZOrder(), 1);

        // Closing hands back to the opener at once; the front goes after its animation.
        tap("close");
        // Checked before any time passes: the opener gets control back at the tap, not when the
        // animation ends.
        EXPECT_EQ(opener->backs, 1);
        wait(0.35);
        EXPECT_FALSE(front->getParent());

        // The second visit: everything at once, no dialogue.
        front = c.open();
        EXPECT_FALSE(box());
        EXPECT_TRUE(front->getShop());
        EXPECT_TRUE(front->getKeeper());
        EXPECT_TRUE(front->getCloseMenu());
        // Taken away directly, without the close button, so there is no animation to wait for
        // before the next front.
        front->removeFromParent();
    }
}

TEST_F(ShopFrontTest, TheCanteenMeetingPlaysOnceAfterTheExamInPlaceOfTheUsualFirstVisit) {
    const auto canteen = talks("canteen");
    const auto meeting = talks("meetQinJianquan");
    struct Visit {
        // Also serves as the expected First_Meet_Qin_Jianquan after the visit, since in these
        // sequences every visit after the exam leaves the meeting played and none before it does.
        int exam;                // First_QinJianQuan_Exam before the visit
        const char* plays;       // "canteen", "meetQinJianquan" or nothing
        const char* keeper;      // the counter's figure during and after
    };
    struct Play {
        const char* why;
        std::vector<Visit> visits;
    };
    // The first sequence shows that an earlier ordinary visit does not use up the meeting: its
    // third visit plays it as soon as the exam flag is 1. The second shows the meeting taking the
    // place of the ordinary dialogue.
    const Play plays[] = {
        {"the first visit before the exam",
         {{0, "canteen", "images/npc/LiHui_6.png"},
          {0, nullptr, "images/npc/LiHui_6.png"},
          {1, "meetQinJianquan", "images/npc/LiHui_79.png"},
          {1, nullptr, "images/npc/LiHui_79.png"}}},
        {"the first visit after the exam",
         {{1, "meetQinJianquan", "images/npc/LiHui_79.png"}, {1, nullptr, "images/npc/LiHui_79.png"}}},
    };
    for (const auto& p : plays) {
        SCOPED_TRACE(p.why);
        // Cleared once per sequence and not per visit, as the visits within a sequence build on
        // the flags left by those before.
        for (const char* f : {First_Enter_Canteen, First_Meet_Qin_Jianquan}) PlayTest::setFlag(f, 0);
        for (size_t v = 0; v < p.visits.size(); ++v) {
            SCOPED_TRACE(testing::Message() << "visit " << v + 1);
            const Visit& visit = p.visits[v];
            PlayTest::setFlag(First_QinJianQuan_Exam, visit.exam);
            auto front = openFront<CanteenLayer>();
            EXPECT_EQ(front->getKeeper()->getSource(), visit.keeper);  // already during the meeting
            if (visit.plays) {
                ASSERT_TRUE(box());
                auto shown = playDialogue();
                const auto& want = std::string(visit.plays) == "canteen" ? canteen : meeting;
                ASSERT_EQ(shown.size(), want.size());
                // The first line is enough to tell the two dialogues apart once the lengths agree.
                EXPECT_EQ(shown.front(), want.front());
            } else {
                EXPECT_FALSE(box());
            }
            // Holds for the second sequence too, where the ordinary dialogue never plays: the
            // meeting also marks the canteen as visited, so that dialogue does not follow later.
            EXPECT_EQ(flag(First_Enter_Canteen), 1);
            EXPECT_EQ(flag(First_Meet_Qin_Jianquan), visit.exam);
            front->removeFromParent();
        }
    }
}

TEST_F(ShopFrontTest, TheClothingLoftAt18IsAnEmptyShop) {
    // This loft builds its shop after the first dialogue, so the visit is marked as made to have
    // the shop there at once.
    PlayTest::setFlag(First_Enter_GreatLoft, 1);
    for (int age : {17, 18}) {
        SCOPED_TRACE(age);
        Girl::sharedGirl()->setAge(age);
        auto front = openFront<GreateLoftLayer>();
        auto shop = front->getShop();
        ASSERT_TRUE(shop);
        // At 18 there is no goods list at all, a null pointer and not an empty list.
        EXPECT_EQ(static_cast<bool>(shop->getGoodsArray()), age == 17);
        // One page shows at most 30 icons, so 45 goods would give 30. At 18 the conditional leaves
        // the null list untouched.
        EXPECT_EQ(iconsShown(shop), age == 17 ? std::min<int>(30, int(shop->getGoodsArray()->size())) : 0);
        EXPECT_TRUE(shop->getPageDots().empty() || age == 17);
        tapCell(shop, 0);
        EXPECT_EQ(static_cast<bool>(popUp()), age == 17);
        // The pop-up opened at 17 is closed first, so that the swipe goes to the grid.
        if (popUp()) tap("closeGoods");
        swipe(-300);
        // The swipe turns a page only at 17 and only if there is a second one; at 18 the shop must
        // stay on page 0.
        EXPECT_EQ(shop->getCurrentPage(), age == 17 && shop->pageCount() > 1 ? 1 : 0);
        front->removeFromParent();
    }
}

TEST_F(ShopFrontTest, TwoQuickTapsOnCloseCloseOnceAndNothingElseTakesATapMeanwhile) {
    // Without this the smithy would open with its dialogue and have no close button yet.
    PlayTest::setFlag(First_Enter_Smithy, 1);
    auto front = openFront<SmithyLayer>();
    auto close = engine::findByName(front, "close");
    ASSERT_TRUE(close);
    // The node is looked up once and tapped through the kept pointer, so the later taps reach the
    // same button even while the front is closing.
    engine::tapNode(close);
    engine::tapNode(close);
    EXPECT_EQ(opener->backs, 1);
    // While it closes, the goods take no tap either.
    tapCell(front->getShop(), 0);
    EXPECT_FALSE(popUp());
    wait(0.25);
    // After 0.25 seconds the front is still attached, which makes the next tap a real attempt
    // during the animation. The further 0.1 brings the total to 0.35, by which time it is gone.
    EXPECT_TRUE(front->getParent());
    engine::tapNode(close);
    EXPECT_EQ(opener->backs, 1);
    wait(0.1);
    EXPECT_FALSE(front->getParent());
    // The test's own pointer keeps the front alive, so it can still be asked, and it must have let
    // go of its children.
    EXPECT_EQ(front->getChildrenCount(), 0u);
    // Counted again at the end, since the finished animation must not hand back a second time.
    EXPECT_EQ(opener->backs, 1);
}

}  // namespace
