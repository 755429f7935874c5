// The theatre: its picture, figure and two buttons; the ticket that Jing Xian gave lets the girl
// in once and is torn (the first of two in list order), a ticket held before her gift counts as
// none, and no ticket turns her away; the closing in month 12 of year 10 on entering, from
// which on every press finds the door sealed and a ticket still held stays in the bag; the back
// button, the theatre starting no music.
#include "street/garden_places_fixture.h"

#include <algorithm>

#include "street/li_chun_park_layer.h"

namespace {

using namespace game;
using engine::Ptr;
using streettest::GardenPlacesTest;

class TheatreTest : public GardenPlacesTest {
protected:
    void SetUp() override {
        GardenPlacesTest::SetUp();
        setDate(9, 6);
    }
    static int tickets() {
        int n = 0;
        for (const auto& p : BagsGoodsLayer::m_PropArray) n += p->getID() == LiChunParkLayer::TicketId;
        return n;
    }
    // The lines of a show: the way in, then one opera.
    static bool isAShow(const std::vector<std::string>& lines) {
        auto in = talks("First_Enter_Acotr");
        if (lines.size() < in.size() || !std::equal(in.begin(), in.end(), lines.begin())) return false;
        return isOneAlternative(std::vector<std::string>(lines.begin() + long(in.size()), lines.end()), "traditionakOpera");
    }
};

TEST_F(TheatreTest, ItsPictureFigureAndButtonsAndNoMusicOfItsOwn) {
    auto theatre = openPlace<LiChunParkLayer>();
    EXPECT_FALSE(box());
    EXPECT_EQ(musicStarts(), 0);
    auto picture = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(theatre, "scenePicture"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getSource(), "images/gameScene/ChangJing_17.png");
    auto figure = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(theatre, "figure"));
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->getSource(), "images/npc/LiHui_14.png");
    EXPECT_EQ(figure->getPosition(), (engine::Vec2{WIDTH / 2, 0}));
    auto enter = engine::findByName(theatre, "enter");
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->getAnchorPoint(), (engine::Vec2{1, 1}));
    EXPECT_EQ(enter->getPosition(), (engine::Vec2{WIDTH - 30, HEIGHT - 50}));
    EXPECT_EQ(engine::findByName(theatre, "back")->getPosition(), (engine::Vec2{WIDTH - 30, 30}));
}

TEST_F(TheatreTest, TheTicketOfJingXianLetsHerInOnceAndATicketBeforeHerGiftIsNone) {
    struct Case {
        const char* why;
        int tickets;
        int givenTicket;  // First_JingXian_GiveTicket
        bool shows;
        int ticketsAfter;
    };
    const Case cases[] = {
        {"before Jing Xian's ticket scene", 0, 0, false, 0},
        {"no ticket after it (already used)", 0, 1, false, 0},
        {"a ticket held before she gave it counts as none, and stays", 1, 0, false, 1},
        {"her ticket: one show, the ticket torn", 1, 1, true, 0},
        {"two tickets: one show takes one", 2, 1, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        give({{"groceries", 100}});
        for (int i = 0; i < c.tickets; ++i) give({{"groceries", LiChunParkLayer::TicketId}});
        give({{"groceries", 101}});
        PlayTest::setFlag(First_JingXian_GiveTicket, c.givenTicket);
        openPlace<LiChunParkLayer>();
        tap("enter");
        auto lines = played();
        if (c.shows)
            EXPECT_TRUE(isAShow(lines));
        else
            EXPECT_EQ(lines, talks("liChunYuanNoTicket"));
        EXPECT_EQ(tickets(), c.ticketsAfter);
        EXPECT_EQ(flag(First_Playgoing), c.shows ? 1 : 0);
        // The other goods are left as they were.
        EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), size_t(2 + c.ticketsAfter));
    }
}

TEST_F(TheatreTest, OfTwoTicketsTheFirstIsTornAndTheSecondGivesAnotherShow) {
    auto first = give({{"groceries", LiChunParkLayer::TicketId}}).front();
    auto second = give({{"groceries", LiChunParkLayer::TicketId}}).front();
    PlayTest::setFlag(First_JingXian_GiveTicket, 1);
    auto theatre = openPlace<LiChunParkLayer>();
    tap("enter");
    EXPECT_TRUE(isAShow(played()));
    ASSERT_EQ(BagsGoodsLayer::m_PropArray.size(), 1u);
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.front(), second);
    tap("enter");
    EXPECT_TRUE(isAShow(played()));
    EXPECT_EQ(tickets(), 0);
    tap("enter");
    EXPECT_EQ(played(), talks("liChunYuanNoTicket"));
    EXPECT_TRUE(first);
}

TEST_F(TheatreTest, InMonth12OfYear10TheTheatreClosesOnEnteringAndTheTicketIsKept) {
    setDate(10, 12);
    give({{"groceries", LiChunParkLayer::TicketId}});
    PlayTest::setFlag(First_JingXian_GiveTicket, 1);
    auto theatre = openPlace<LiChunParkLayer>();
    ASSERT_TRUE(box());
    // The troupe's master speaks from the left of the door.
    if (auto portrait = box()->getNPCSp()) {
        EXPECT_EQ(portrait->getAnchorPoint(), (engine::Vec2{0, 0}));
        EXPECT_EQ(portrait->getPosition(), (engine::Vec2{OFFSET * 0.5f, 0}));
    }
    EXPECT_EQ(flag(First_Theatre_Shutdown), 1);
    EXPECT_EQ(played(), talks("First_Theatre_Shutdown"));
    tap("enter");
    EXPECT_EQ(played(), talks("liChunYuanNoOpen"));
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(flag(First_Playgoing), 0);

    // Once closed, it says so no more on entering; the door stays sealed in every later month.
    theatre->removeFromParent();
    theatre = openPlace<LiChunParkLayer>();
    EXPECT_FALSE(box());
    setDate(11, 3);
    tap("enter");
    EXPECT_EQ(played(), talks("liChunYuanNoOpen"));
    EXPECT_EQ(tickets(), 1);
}

TEST_F(TheatreTest, ClosedByTheDayRunnerItPlaysNoNoticeAndStaysShut) {
    struct Case {
        int year, month;
    };
    for (auto [year, month] : {Case{10, 11}, Case{10, 12}, Case{11, 1}}) {
        SCOPED_TRACE(testing::Message() << year << "/" << month);
        TearDown();
        SetUp();
        setDate(year, month);
        PlayTest::setFlag(First_Theatre_Shutdown, 1);
        give({{"groceries", LiChunParkLayer::TicketId}});
        PlayTest::setFlag(First_JingXian_GiveTicket, 1);
        openPlace<LiChunParkLayer>();
        EXPECT_FALSE(box());
        tap("enter");
        EXPECT_EQ(played(), talks("liChunYuanNoOpen"));
        EXPECT_EQ(tickets(), 1);
    }
    // Before the month of the closing, no notice plays.
    setDate(10, 11);
    PlayTest::setFlag(First_Theatre_Shutdown, 0);
    openPlace<LiChunParkLayer>();
    EXPECT_FALSE(box());
    EXPECT_EQ(flag(First_Theatre_Shutdown), 0);
}

TEST_F(TheatreTest, TheBackButtonHandsBackOnceAndNoShowStartsWhileTheTheatreGoes) {
    give({{"groceries", LiChunParkLayer::TicketId}});
    PlayTest::setFlag(First_JingXian_GiveTicket, 1);
    auto theatre = openPlace<LiChunParkLayer>();
    tap("back");
    EXPECT_EQ(opener->backs, 1);
    tap("enter");
    EXPECT_FALSE(box());
    wait(0.35);
    EXPECT_FALSE(theatre->getParent());
    EXPECT_EQ(opener->backs, 1);
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(musicStarts(), 0);
}

}  // namespace
