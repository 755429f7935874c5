// The garden hub opened from the street hub: its rows by the three story flags, each row bound
// to the place its label names, its first visit, the stroll, back to the street without a
// second entry event, and going home, which removes both hubs.
#include "street/hub_fixture.h"

#include "street/place_screen.h"

namespace {

using namespace game;
using engine::Ptr;
using streettest::HubTest;

class GardenTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        quietMonth();
        setFlag(First_Enter_Garden, 1);
    }
    // The street hub with the garden opened from it.
    Ptr<GardenLayer> openGarden() {
        openHub();
        tap("toGarden");
        auto g = garden();
        EXPECT_TRUE(g);
        return g;
    }
    static std::vector<std::string> labels(const Ptr<GardenLayer>& g) {
        std::vector<std::string> l;
        for (const auto& r : g->getGardenArray()) l.push_back(r.label);
        return l;
    }
};

TEST_F(GardenTest, TheStreetOpensTheGardenAboveItselfAndStaysHiddenBeneath) {
    auto hub = openHub();
    tap("toGarden");
    auto g = garden();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->getZOrder(), 2);
    EXPECT_EQ(g->getName(), "GardenLayer");
    EXPECT_TRUE(GardenLayer::isGarden);
    EXPECT_TRUE(StreetHubs::isGarden);
    EXPECT_FALSE(hub->isVisible());
    EXPECT_FALSE(hub->getTableView()->isTouchEnabled());
    EXPECT_EQ(StreetHubs::hubOnScene(GardenLayerTag).get(), static_cast<StreetHub*>(g.get()));
    EXPECT_EQ(StreetHubs::hubOnScene(GoStreetLayerTag).get(), static_cast<StreetHub*>(hub.get()));
    EXPECT_LE(g->getGardenArray().size(), size_t(SHOWCOUNT));
}

TEST_F(GardenTest, TheRowsFollowTheThreeFlagsEachGroupInItsPlace) {
    const std::vector<std::string> fixed = {"典当行", "珍宝坊", "梨春园", "赛狗场", "观音庙"};
    struct Case {
        int friends, qinFu, nanSanSuo;
        std::vector<std::string> more;
    };
    const Case cases[] = {
        {0, 0, 0, {}},
        {1, 0, 0, {"元伯府", "云骑尉府"}},
        {0, 1, 0, {"秦府"}},
        {0, 0, 1, {"南三所"}},
        {1, 1, 0, {"元伯府", "云骑尉府", "秦府"}},
        {1, 1, 1, {"元伯府", "云骑尉府", "秦府", "南三所"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.friends << c.qinFu << c.nanSanSuo);
        setFlag(First_Meet_Friend, c.friends);
        setFlag(First_Open_QinFu, c.qinFu);
        setFlag(First_Open_NanSanSuo, c.nanSanSuo);
        auto g = GardenLayer::create();
        auto want = fixed;
        want.insert(want.end(), c.more.begin(), c.more.end());
        EXPECT_EQ(labels(g), want);
        EXPECT_EQ(g->getTableView()->numberOfCells(), want.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(g->getGardenArray()[i].fixedPlace, i < 5);
    }
}

TEST_F(GardenTest, EachRowOpensThePlaceItsLabelNames) {
    setFlag(First_Meet_Friend, 1);
    setFlag(First_Open_QinFu, 1);
    setFlag(First_Open_NanSanSuo, 1);
    struct Case {
        const char* label;
        const char* screen;
    };
    const Case rows[] = {
        {"典当行", "PawnshopLayer"},    {"珍宝坊", "GemLaneLayer"},      {"梨春园", "LiChunParkLayer"},
        {"赛狗场", "DogRaceParkOuterLayer"}, {"观音庙", "KwunYamTempleLayer"}, {"元伯府", "YuanBoFuLayer"},
        {"云骑尉府", "YunQiWeiFuLayer"}, {"秦府", "QinFuLayer"},          {"南三所", "NanSanSuoLayer"},
    };
    auto status = MainPersonInfoLayer::sharedMainPersonInfoLayer();
    scene->addChild(status, 3, 99);
    auto g = openGarden();
    ASSERT_EQ(g->getGardenArray().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].label);
        engine::logrec::clear();
        tapRow(g->getTableView(), i);
        auto place = placeOnStage();
        ASSERT_TRUE(place);
        EXPECT_EQ(place->getName(), rows[i].screen);
        // A fixed place hides the whole garden, a mansion the garden's children (its picture
        // covers the rest), and both the status display.
        EXPECT_EQ(g->isVisible(), !g->getGardenArray()[i].fixedPlace);
        EXPECT_FALSE(status->isVisible());
        EXPECT_FALSE(g->getTableView()->isTouchEnabled());
        playLines();
        closePlace();
        EXPECT_TRUE(g->isVisible());
        EXPECT_TRUE(status->isVisible());
        EXPECT_TRUE(touchable(g->getTableView()));
        EXPECT_FALSE(street()->isVisible());
    }
}

TEST_F(GardenTest, TheFirstVisitPlaysOverTheBackgroundAloneOnce) {
    setFlag(First_Enter_Garden, 0);
    auto g = openGarden();
    ASSERT_TRUE(box());
    for (const auto& c : g->getChildren())
        EXPECT_EQ(c->isVisible(), c->getTag() == GardenLayer::BackgroundTag) << c->getName();
    EXPECT_EQ(talksOf(playLines()), talks("garden"));
    EXPECT_EQ(flag(First_Enter_Garden), 1);
    for (const auto& c : g->getChildren()) EXPECT_TRUE(c->isVisible()) << c->getName();
    EXPECT_TRUE(touchable(g->getTableView()));

    // The next visit plays nothing.
    tap("toStreet");
    wait(0.35);
    tap("toGarden");
    EXPECT_FALSE(box());
}

TEST_F(GardenTest, TheStrollHidesTheWholeGardenItsPictureToo) {
    auto g = openGarden();
    tap("stroll");
    EXPECT_FALSE(g->isVisible());
    EXPECT_FALSE(g->getTableView()->isTouchEnabled());
    auto lines = playLines();
    EXPECT_EQ(talksOf(lines), talks("garden1"));
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(touchable(g->getTableView()));
}

TEST_F(GardenTest, BackToTheStreetShowsItUsableWithoutASecondEntryEvent) {
    openGarden();
    auto streetHub = street();
    // A leaflet would be due now, but the street does not enter again.
    setReputation(150);
    tap("toStreet");
    EXPECT_TRUE(PlaceScreen::isClosing(garden()));
    EXPECT_TRUE(streetHub->isVisible());  // handed back at once
    EXPECT_TRUE(GardenLayer::isGarden);   // until the garden is gone
    tap("toStreet");                      // a second tap does nothing more
    wait(0.35);
    EXPECT_FALSE(garden());
    EXPECT_FALSE(GardenLayer::isGarden);
    EXPECT_FALSE(box());
    EXPECT_EQ(flag(GemLane_Leaflet_1), 0);
    EXPECT_TRUE(touchable(streetHub->getTableView()));
    EXPECT_EQ(GirlLayer::getSharedGirlLayer()->getZOrder(), 1);
    EXPECT_EQ(opener->backs, 0);
    tapRow(streetHub->getTableView(), 2);
    EXPECT_EQ(placeOnStage()->getName(), "GreateLoftLayer");
}

TEST_F(GardenTest, GoingHomeRemovesBothHubsAndHandsBackToTheHomeMenuOnce) {
    auto g = openGarden();
    tap("goHome");
    // At once: the flag down, the home menu told, the street gone.
    EXPECT_FALSE(GardenLayer::isGarden);
    EXPECT_EQ(opener->backs, 1);
    EXPECT_FALSE(street());
    EXPECT_EQ(g->getParent(), scene.get());
    // Nothing opens on the garden while it goes.
    tap("goHome");
    tap("stroll");
    tap("evaluate");
    tapRow(g->getTableView(), 0);
    EXPECT_FALSE(box());
    EXPECT_FALSE(placeOnStage());
    wait(0.35);
    EXPECT_FALSE(garden());
    EXPECT_EQ(opener->backs, 1);
    EXPECT_FALSE(GardenLayer::isGarden);
}

}  // namespace
