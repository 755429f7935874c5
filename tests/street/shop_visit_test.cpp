// The bakery and the salon: the bakery's ten pastries eaten once a month, its chat button once
// Yu LianCheng has been met, its dialogues of year 13 bound to their months; the salon closed in
// the first two months of year 8 (its dialogue, the street back, no screen left), its old and
// new interiors and the reopening once, the mirror, the chat after the tea, and the hairstyles
// by the girl's age; both shops closing once.
#include "street/visit_fixture.h"

#include "support/json_spot.h"

namespace {

using namespace game;
using engine::Ptr;
using streettest::VisitTest;

// Walks through the two shops the way a player would and compares what they show with the play's
// own state. Each test sets the date, the story flags, the money or the girl's age first and opens
// the shop afterwards, then taps or plays the dialogue and reads the flags, the purse and the
// opener's count of hand-backs. That state is shared by all visits of one test and is not rolled
// back between them, so the order of visits is part of what is tested. A shop that stays open is
// removed by hand before the next one is opened.
class ShopVisitTest : public VisitTest {
protected:
    // A missing node passes through the cast as null, as does a node that is not a sprite, so
    // getSource is not reached and the caller's comparison fails instead of crashing.
    static std::string scenePicture(const Ptr<engine::Node>& place) {
        auto p = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(place, "scenePicture"));
        return p ? p->getSource() : "";
    }
    // Keeps the order of the shelf, so callers compare the order of the goods as well as which
    // ones there are. The shop must not be null.
    static std::vector<int> goodsIds(const Ptr<ShopLayer>& shop) {
        std::vector<int> ids;
        for (const auto& g : *shop->getGoodsArray()) ids.push_back(g->getID());
        return ids;
    }
    // Must return void because of ASSERT_TRUE. A missing node ends only this helper, and the
    // calling test runs on.
    static void expectCorner(const Ptr<engine::Node>& n, float x, float y) {
        ASSERT_TRUE(n);
        // With the anchor at 0,0 the position is the node's lower left corner, so x and y hold
        // whatever the size of its picture.
        EXPECT_EQ(n->getAnchorPoint(), (engine::Vec2{0, 0}));
        EXPECT_EQ(n->getPosition(), (engine::Vec2{x, y}));
    }
    // The first list is taken by value, so the caller's copy stays as it was and can be compared
    // again later.
    std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(ShopVisitTest, TheBakerysTenPastriesAreEatenOnceAMonthAndItsChatComesOnceYuLianChengIsMet) {
    quietMonth();
    setMoney(1000);
    auto bakery = enterVisit<BakeryHouseLayer>();
    EXPECT_EQ(bakery->getName(), "BakeryHouseLayer");
    EXPECT_EQ(scenePicture(bakery), "images/gameScene/ChangJing_61.png");
    EXPECT_EQ(engine::findByName(bakery, "scenePicture")->getZOrder(), -1);
    expectCorner(bakery->getPerson(), 10 + OFFSET * 0.5f, 0);
    EXPECT_EQ(bakery->getPerson()->getSource(), "images/npc/LiHui_138.png");
    auto shop = bakery->getShopLayer();
    ASSERT_TRUE(shop);
    EXPECT_EQ(goodsIds(shop), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(engine::findLabel(shop, "西点屋"));
    // Not met yet: a shop only.
    EXPECT_FALSE(engine::findByName(bakery, "chat"));

    tapCell(shop, 0);
    tap("eat");
    // The eating is acted out in dialogue. It is played to its end so that no box is left over the
    // shop for the next tap.
    playLines();
    EXPECT_EQ(flag(First_Nosh_PM), 1);
    EXPECT_EQ(money(), 1000 - 120);
    // Another pastry in the same month: the limit counts for the whole bakery, not for each
    // pastry. The refusal costs nothing, so the purse stays at 1000 - 120 = 880.
    tapCell(shop, 6);
    tap("eat");
    EXPECT_EQ(playTalks(), talks("ateBakery"));
    EXPECT_EQ(money(), 1000 - 120);
    // Taps find controls by name over the whole scene, so the old bakery has to go before a second
    // one brings the same names.
    bakery->removeFromParent();

    // Set before the bakery is opened again, because the check is on a freshly made shop.
    PlayTest::setFlag(First_Meet_YLC_Risk, 1);
    bakery = enterVisit<BakeryHouseLayer>();
    auto chat = engine::findByName(bakery, "chat");
    // The chat button sits 80 above the height of 35 that the salon gives its mirror, so at 115,
    // and the salon's own chat button has the same place.
    expectCorner(chat, 65 + OFFSET * 0.5f, 35 + 80);
    EXPECT_EQ(chat->getTag(), ShopVisitLayer::ChatTag);
}

TEST_F(ShopVisitTest, TheBakerysDialoguesOfYear13PlayOnceEachInTheirOwnMonth) {
    const auto one = talks("First_Meng_Shopping1"), two = talks("First_Meng_Shopping2"),
               three = talks("First_Meng_Shopping3");
    struct Visit {
        int year, month;
        std::vector<std::string> lines;  // the entry dialogue played, in order
    };
    // The rows build on each other, as the flags set by one visit last into the next. The visit in
    // month 3 must leave all three dialogues unplayed, or the following row would come up short.
    const Visit visits[] = {
        {12, 2, {}},                   // the year before: nothing
        {13, 3, {}},                   // a month after its own, the first is not played
        {13, 7, concat(two, three)},   // the two of month 7, one after the other
        {13, 7, {}},                   // and once only
        {13, 2, one},                  // its own month, even after the others
        {13, 2, {}},
    };
    for (const auto& v : visits) {
        SCOPED_TRACE(std::to_string(v.year) + "/" + std::to_string(v.month));
        setDate(v.year, v.month);
        auto bakery = openVisit<BakeryHouseLayer>();
        // Rows that expect no lines have no box to look at, so the figure's place is checked only
        // where a dialogue is due.
        if (!v.lines.empty()) {
            ASSERT_TRUE(box() && box()->getNPCSp());
            EXPECT_EQ(box()->getNPCSp()->getPosition(), (engine::Vec2{WIDTH * 0.5f, 0}));
        }
        EXPECT_EQ(playTalks(), v.lines);
        // Nothing hangs on its end: the bakery is still open for business.
        EXPECT_TRUE(bakery->getParent());
        bakery->removeFromParent();
    }
    EXPECT_EQ(flag(First_Meng_Shopping1), 1);
    EXPECT_EQ(flag(First_Meng_Shopping2), 1);
    EXPECT_EQ(flag(First_Meng_Shopping3), 1);
}

TEST_F(ShopVisitTest, TheClosedSalonPlaysItsLinesOverNothingAndTheStreetComesBack) {
    struct Visit {
        int month;
        const char* key;
    };
    // Two visits in month 1 show that the first closed visit has its own lines and the second
    // already has the repeated ones. Month 2 goes on with those.
    const Visit visits[] = {{1, "FirstEnterSalon83Ago"}, {1, "salonDecorate"}, {2, "salonDecorate"}};
    for (const auto& v : visits) {
        SCOPED_TRACE(v.key);
        setDate(8, v.month);
        // Set back for each row, so that the 1 expected below is this visit's own hand-back.
        opener->backs = 0;
        auto salon = openVisit<SalonLayer>();
        EXPECT_TRUE(salon->isClosedVisit());
        EXPECT_TRUE(salon->getChildren().empty());
        // Checked before any line is played: the visit is marked on opening, not at the end of its
        // dialogue.
        EXPECT_EQ(flag(First_Enter_Salon_8_3_Ago), 1);
        ASSERT_TRUE(box() && box()->getNPCSp());
        EXPECT_EQ(box()->getNPCSp()->getPosition(), (engine::Vec2{10 + OFFSET * 0.5f, 0}));
        EXPECT_EQ(playTalks(), talks(v.key));
        // The end of the dialogue is what hands back and removes the salon. No close button is
        // tapped here.
        EXPECT_EQ(opener->backs, 1);
        EXPECT_FALSE(salon->getParent());
        EXPECT_FALSE(engine::findByName(scene, "SalonLayer"));
    }
    // The closed visits must not use up the reopening, which has a flag of its own.
    EXPECT_EQ(flag(First_Enter_Salon_9_2_after), 0);
}

TEST_F(ShopVisitTest, TheSalonReopensOnceWithItsNewInteriorWhenEverTheFirstVisitFromMonth2OfYear9Falls) {
    struct Visit {
        int year, month;
        const char* dialogue;  // the entry dialogue, or none
        const char* interior;
    };
    // Month 1 of year 9 is the last with the old interior. The visit in 10/5 is the first since
    // 9/2, so it plays the reopening late, and the same month again plays nothing.
    const Visit visits[] = {
        {8, 3, nullptr, "images/gameScene/ChangJing_11.png"},
        {9, 1, nullptr, "images/gameScene/ChangJing_11.png"},
        {10, 5, "FirstEnterSalon92after", "images/gameScene/ChangJing_38.png"},  // already behind the lines
        {10, 5, nullptr, "images/gameScene/ChangJing_38.png"},
        {11, 1, nullptr, "images/gameScene/ChangJing_38.png"},
    };
    for (const auto& v : visits) {
        SCOPED_TRACE(std::to_string(v.year) + "/" + std::to_string(v.month));
        setDate(v.year, v.month);
        opener->backs = 0;
        auto salon = openVisit<SalonLayer>();
        EXPECT_FALSE(salon->isClosedVisit());
        EXPECT_EQ(scenePicture(salon), v.interior);
        // A row without a dialogue is turned into an empty list here, since talks needs a real
        // key.
        EXPECT_EQ(playTalks(), v.dialogue ? talks(v.dialogue) : std::vector<std::string>{});
        EXPECT_TRUE(salon->getParent());
        // Unlike the closed visit, the end of this dialogue leaves the salon open and hands
        // nothing back.
        EXPECT_EQ(opener->backs, 0);
        salon->removeFromParent();
    }
    // A player who never found it closed has the closed visit marked as well.
    EXPECT_EQ(flag(First_Enter_Salon_9_2_after), 1);
    EXPECT_EQ(flag(First_Enter_Salon_8_3_Ago), 1);
}

TEST_F(ShopVisitTest, TheSalonsMirrorItsChatAfterTheTeaAndItsHairstylesByAge) {
    // A month in which the salon is open and has no entry dialogue, so the controls can be tapped
    // at once.
    setDate(9, 1);
    auto salon = enterVisit<SalonLayer>();
    EXPECT_EQ(salon->getPerson()->getSource(), "images/npc/LiHui_12.png");
    expectCorner(salon->getPerson(), 10 + OFFSET * 0.5f, 0);
    EXPECT_TRUE(engine::findLabel(salon->getShopLayer(), "美发屋"));
    auto mirror = engine::findByName(salon, "mirror");
    expectCorner(mirror, 65 + OFFSET * 0.5f, 35);
    EXPECT_FALSE(engine::findByName(salon, "chat"));
    // Twice, because the mirror is not a one-time event: the second tap gives the same lines
    // again.
    for (int k = 0; k < 2; ++k) {
        tap("mirror");
        EXPECT_EQ(playTalks(), talks("salonMirror"));
    }
    salon->removeFromParent();

    PlayTest::setFlag(First_MSJ_Salon_DrinkTea, 1);
    salon = enterVisit<SalonLayer>();
    expectCorner(engine::findByName(salon, "chat"), 65 + OFFSET * 0.5f, 35 + 80);
    salon->removeFromParent();

    // The ages lie on both sides of each step: 13 still gets the list of 12, 14 moves to hair14,
    // 15 stays there and 16 moves to hair16.
    const struct {
        int age;
        const char* list;
    } ages[] = {{12, "hair12"}, {13, "hair12"}, {14, "hair14"}, {15, "hair14"}, {16, "hair16"}, {18, "hair16"}};
    for (const auto& a : ages) {
        SCOPED_TRACE(a.age);
        Girl::sharedGirl()->setAge(a.age);
        salon = enterVisit<SalonLayer>();
        // The expected ids come from the game's own shop table, so a change of the goods there
        // needs no change here.
        const auto row = jhtest::Spot(*DataRegistry::ShopDefaultTxt)[a.list];
        ASSERT_TRUE(row.isArray());
        std::vector<int> listed;
        for (const auto& id : row.elements()) listed.push_back(int(id.asInt()));
        EXPECT_EQ(goodsIds(salon->getShopLayer()), listed);
        salon->removeFromParent();
    }
}

TEST_F(ShopVisitTest, BothShopsCloseOnceHandingBackAtOnce) {
    setDate(10, 3);
    // The date is past the reopening, so without this mark the salon would start with its dialogue
    // instead of waiting for the close button.
    PlayTest::setFlag(First_Enter_Salon_9_2_after, 1);
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        opener->backs = 0;
        // Both branches are turned into the same base pointer, as the conditional needs one common
        // type.
        Ptr<engine::Node> place = which == 0 ? Ptr<engine::Node>(enterVisit<BakeryHouseLayer>())
                                             : Ptr<engine::Node>(enterVisit<SalonLayer>());
        tap("close");
        EXPECT_EQ(opener->backs, 1);
        // The second tap lands while the shop is still on its way out and must not count again.
        // The 0.35 seconds after it are 21 frames of 1/60, enough for the shop to be gone.
        tap("close");
        wait(0.35);
        EXPECT_EQ(opener->backs, 1);
        EXPECT_FALSE(place->getParent());
    }
}

}  // namespace

namespace {

TEST_F(ShopVisitTest, FromTheStreetTheClosedSalonsVisitEndsBackOnTheStreetWithNoScreenLeft) {
    setDate(8, 2);
    PlayTest::setFlag(First_Meet_Barber, 1);
    PlayTest::setFlag(First_Father_Barber_Dispute, 1);
    auto hub = openHub();
    // Also clears the stage of boxes, so the box found after the tap on the row can only be the
    // salon's.
    playLines();  // whatever the street has to say first
    ASSERT_TRUE(touchable(hub->getTableView()));
    tapRow(hub->getTableView(), 7);
    // The hub is hidden for as long as the closed salon's lines run, and their end shows it again
    // without a further tap.
    EXPECT_FALSE(hub->isVisible());
    ASSERT_TRUE(box());
    EXPECT_EQ(playTalks(), talks("FirstEnterSalon83Ago"));
    EXPECT_TRUE(hub->isVisible());
    EXPECT_TRUE(touchable(hub->getTableView()));
    EXPECT_FALSE(placeOnStage());
    EXPECT_FALSE(engine::findByName(scene, "SalonLayer"));
}

}  // namespace
