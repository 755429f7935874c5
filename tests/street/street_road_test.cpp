// The street reached the way the player reaches it: from the home screen's street button of a
// continued play, with the streets registered; home again from the street and from the garden,
// through the home menu's own hand-back; and the hubs as the home screen sees them.
#include "home/home_fixture.h"

#include "foundation/music.h"
#include "home/street_hubs.h"
#include "street/garden_layer.h"
#include "street/go_street_layer.h"
#include "street/street_services.h"

namespace {

using namespace game;
using engine::Ptr;

class StreetRoadTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        registerStreetServices();
        StreetHubs::isGarden = false;
        homeScreen();
        // The first street visit of the play has been made.
        GameEvent::getEventByEventName(First_Meet_Barber)->setEventStatus(1);
        GameEvent::getEventByEventName(First_Enter_Garden)->setEventStatus(1);
    }
    void TearDown() override {
        StreetHubs::isGarden = false;
        HomeTest::TearDown();
    }
    // Null when no child has the street's tag, or when the child with that tag is of another type.
    Ptr<GoStreetLayer> street() const {
        return std::dynamic_pointer_cast<GoStreetLayer>(scene->getChildByTag(GoStreetLayerTag));
    }
    // How often the home music was asked for since the calls were last cleared.
    static int homeMusicPlays() {
        const std::string home = common::getMusicPath("music", 8).value_or("?");
        int n = 0;
        // Each matching call adds 1, so a home track started twice shows up as 2 and not merely as
        // playing.
        for (const auto& c : engine::AudioEngine::shared().calls()) n += c.op == "playBackgroundMusic" && c.path == home;
        return n;
    }
    // The caller clears the audio calls before tapping the home button. Otherwise earlier music
    // would be counted and the exact 1 below would not hold.
    void expectHome() {
        EXPECT_FALSE(scene->getChildByTag(GoStreetLayerTag));
        EXPECT_FALSE(scene->getChildByTag(GardenLayerTag));
        EXPECT_FALSE(menu()->m_isGoStreet);
        EXPECT_TRUE(menu()->isVisible());
        EXPECT_EQ(status()->getPosition(), (engine::Vec2{0, 0}));
        EXPECT_TRUE(status()->getMoneyLabel()->isVisible());
        EXPECT_FALSE(status()->getReputationLabel()->isVisible());
        EXPECT_EQ(homeMusicPlays(), 1);
        EXPECT_TRUE(lastMusic().second);
        EXPECT_FALSE(logged("a stand-in opens in its place"));
    }
};

TEST_F(StreetRoadTest, TheStreetButtonOpensTheHubAndItsHomeButtonBringsTheHomeScreenBackOnce) {
    tap("street");
    auto hub = street();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->getZOrder(), 2);
    // The cast to the delegate base makes both sides the same pointer type, so this compares the
    // objects themselves.
    EXPECT_EQ(GoStreetLayer::getDelegate().get(), static_cast<BackActionDelegate*>(menu().get()));
    EXPECT_EQ(lastMusic().first, common::getMusicPath("music", GoStreetLayer::StreetMusicId).value_or("?"));
    EXPECT_TRUE(menu()->m_isGoStreet);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(status()->getPosition(), (engine::Vec2{0, 33}));
    EXPECT_TRUE(status()->getReputationLabel()->isVisible());

    // From here on only the way home is counted.
    engine::AudioEngine::shared().clearCalls();
    tap("goHome");
    // Stops partway through the departure: the hub is still there to be tapped, but neither the
    // music nor the menu has changed yet. The 0.25 seconds further down bring the total to 0.35.
    wait(0.1);
    // Meanwhile nothing opens on the hub that is going.
    engine::tapNode(engine::findByName(hub, "evaluate"));
    engine::tapNode(engine::findByName(hub, "toGarden"));
    frame();
    EXPECT_FALSE(scene->getChildByTag(GardenLayerTag));
    EXPECT_EQ(GameEvent::getEventByEventName(Every_Month_Evaluate)->getEventStatus(), 0);
    EXPECT_EQ(homeMusicPlays(), 0);
    EXPECT_TRUE(menu()->m_isGoStreet);
    wait(0.25);
    expectHome();
    // A further second shows that no late second hand-back starts the home music again.
    wait(1);
    EXPECT_EQ(homeMusicPlays(), 1);
}

TEST_F(StreetRoadTest, TheGardensHomeButtonRemovesBothHubsAndBringsTheHomeScreenBackOnce) {
    tap("street");
    tap("toGarden");
    ASSERT_TRUE(scene->getChildByTag(GardenLayerTag));
    EXPECT_TRUE(GardenLayer::isGarden);
    EXPECT_TRUE(menu()->m_isGoStreet);
    engine::AudioEngine::shared().clearCalls();
    tap("goHome");
    // The garden mark and the street hub underneath are gone right after the tap, before any
    // waiting. The home screen itself is checked only after 0.35 seconds.
    EXPECT_FALSE(GardenLayer::isGarden);
    EXPECT_FALSE(scene->getChildByTag(GoStreetLayerTag));
    wait(0.35);
    expectHome();
}

TEST_F(StreetRoadTest, TheHomeScreenReachesAnOpenHubByItsTagToHideAndShowIt) {
    tap("street");
    // The street comes first because the garden is opened from it, by the tap in the second round.
    for (int tag : {int(GoStreetLayerTag), int(GardenLayerTag)}) {
        SCOPED_TRACE(tag);
        if (tag == GardenLayerTag) tap("toGarden");
        auto hub = StreetHubs::hubOnScene(tag);
        ASSERT_TRUE(hub);
        auto node = scene->getChildByTag(tag);
        hub->hideChildren();
        // The child with tag 11 is the one exception that stays visible while the rest is hidden.
        for (const auto& c : node->getChildren()) EXPECT_EQ(c->isVisible(), c->getTag() == 11) << c->getName();
        EXPECT_FALSE(engine::findTouchable("placeList"));
        hub->showChildren();
        for (const auto& c : node->getChildren()) EXPECT_TRUE(c->isVisible()) << c->getName();
        EXPECT_TRUE(engine::findTouchable("placeList"));
    }
    EXPECT_TRUE(StreetHubs::isGarden);
    // A tag that belongs to no hub gives null, even with the garden open.
    EXPECT_FALSE(StreetHubs::hubOnScene(BagsLayerTag));
}

}  // namespace
