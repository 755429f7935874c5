// The achievements screen over the main menu: the three states of a card, a claim (the open
// box at once, the record written, the notice on a second tap), the cards after the gap in the
// ids, closing and reopening, the reward garment in the clothing shop, and screenshots. What
// reaches the game server is tested against the stand-in server in tests/online.
#include <gtest/gtest.h>

#include "engine/http.h"
#include "engine/table_view.h"
#include "foundation/option_services.h"
#include "foundation/registry_fixture.h"
#include "frontend/achieve_layer.h"
#include "frontend_fixture.h"
#include "model/girl.h"
#include "model/goods/clothing.h"

namespace {

using namespace engine;
using game::AchieveLayer;
using State = AchieveLayer::State;

class AchieveLayerTest : public fetest::FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        game::registerAchieveLayer();
    }
    void TearDown() override {
        Http::shared().cancelAll();
        FrontEndTest::TearDown();
        jhtest::useScreen(1136, 640);
    }
    // Progress entry `id` (entry id of the record's list) set to the two flags.
    static void progress(int id, int isAchieve, int isGet) {
        auto entry = jhtest::currentRecord()["Achieve"][size_t(id - 1)];
        entry["isAchieve"] = isAchieve;
        entry["isGet"] = isGet;
    }
    static long long isGetOf(const jhtest::Spot& record, int id) {
        return record["Achieve"][size_t(id - 1)]["isGet"].asInt();
    }
    Ptr<AchieveLayer> open() {
        mainMenu = showMainMenu();
        tap("achievements");
        return std::dynamic_pointer_cast<AchieveLayer>(findByName("AchieveLayer"));
    }
    // Scrolls the list so that the card of the row at that position (from 0) is in view.
    static void bringIntoView(const Ptr<AchieveLayer>& screen, size_t row) {
        auto list = screen->getTableView();
        float x = -float(row) * AchieveLayer::CellWidth;
        list->setContentOffset({std::max(x, list->minContainerOffset().x), 0});
    }
    static std::string boxOf(const std::string& card) {
        auto box = std::dynamic_pointer_cast<Sprite>(findByName(findByName(card), "box"));
        return box ? box->getSource() : "(no box)";
    }
    static std::string badgeOf(const std::string& card) {
        auto badge = std::dynamic_pointer_cast<Sprite>(findByName(findByName(card), "badge"));
        return badge ? badge->getSource() : "";
    }
    static bool messageInFlight() { return Http::shared().pending() > 0 || findByName("WaitLayer"); }

    Ptr<game::MainMenuLayer> mainMenu;
};

TEST_F(AchieveLayerTest, EachCardShowsItsStateAndOnlyAReachedOneCanBeClaimed) {
    progress(1, 0, 0);
    progress(2, 1, 0);
    progress(3, 1, 1);
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getParent(), running().get());
    EXPECT_EQ(screen->getZOrder(), 10);
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(screen->getTableView()->numberOfCells(), 14u);

    struct Case {
        const char* card;
        State state;
        const char* box;
        const char* badge;
        bool claimTakesTouch;
    };
    const Case cases[] = {
        {"achieve1", State::NotAchieved, AchieveLayer::ClosedBox, AchieveLayer::NotAchievedBadge, false},
        {"achieve2", State::Achieved, AchieveLayer::ClosedBox, AchieveLayer::AchievedBadge, true},
        {"achieve3", State::Claimed, AchieveLayer::OpenBox, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        ASSERT_TRUE(findByName(c.card));
        EXPECT_EQ(AchieveLayer::stateOf(c.card[7] - '0'), c.state);
        EXPECT_EQ(boxOf(c.card), c.box);
        EXPECT_EQ(badgeOf(c.card), c.badge);
        ASSERT_TRUE(findByName(findByName(c.card), std::string("claim") + (c.card + 7)));
        auto claimMenu = std::dynamic_pointer_cast<Menu>(findByName(findByName(c.card), "claimMenu"));
        ASSERT_TRUE(claimMenu);
        EXPECT_EQ(claimMenu->isEnabled(), c.claimTakesTouch);
    }
    EXPECT_TRUE(findLabel(findByName("achieve1"), "朝廷风云"));

    // Not reached: the button does nothing, and nothing is written or sent.
    tapNode(findByName("claim1"));
    EXPECT_EQ(isGetOf(jhtest::currentRecord(), 1), 0);
    EXPECT_FALSE(messageInFlight());
    EXPECT_FALSE(findByName(game::OptionServices::TooltipName));
    EXPECT_FALSE(FileUtils::shared().exists(game::common::globalRecordPath()));
}

TEST_F(AchieveLayerTest, AClaimShowsTheOpenBoxWritesTheRecordAndASecondTapOnlyShowsTheNotice) {
    progress(2, 1, 0);
    auto screen = open();
    tapNode(findByName("claim2"));
    // At once: the open box, no badge, the record in memory and on disk.
    EXPECT_EQ(boxOf("achieve2"), AchieveLayer::OpenBox);
    EXPECT_EQ(badgeOf("achieve2"), "");
    EXPECT_EQ(isGetOf(jhtest::currentRecord(), 2), 1);
    const jhtest::Doc onDisk = jhtest::globalRecordOnDisk();
    EXPECT_EQ(isGetOf(onDisk.root(), 2), 1);
    EXPECT_TRUE(messageInFlight());  // message 12 on its way (nothing listens here)
    ASSERT_TRUE(jhtest::stepUntil([] { return Http::shared().pending() == 0; }, 10));
    frame();
    EXPECT_FALSE(findByName("WaitLayer"));

    // The second tap: the notice, nothing sent.
    tapNode(findByName("claim2"));
    auto tip = findByName(game::OptionServices::TooltipName);
    ASSERT_TRUE(tip);
    EXPECT_TRUE(findLabel(tip, "该成就已领取！"));
    EXPECT_EQ(tip->getParent(), running().get());
    EXPECT_EQ(tip->getZOrder(), game::TooltipZ);
    EXPECT_FALSE(messageInFlight());
    wait(1.05);
    EXPECT_FALSE(findByName(game::OptionServices::TooltipName));

    // Closed and opened again, the card is claimed.
    tap("close");
    EXPECT_FALSE(findByName("AchieveLayer"));
    EXPECT_TRUE(mainMenu->isVisible());
    tap("achievements");
    EXPECT_EQ(boxOf("achieve2"), AchieveLayer::OpenBox);
    EXPECT_EQ(AchieveLayer::stateOf(2), State::Claimed);
}

TEST_F(AchieveLayerTest, ACardAfterTheGapInTheIdsShowsAndClaimsItsOwnEntry) {
    // Entry 6 stands for no row; the sixth card is achievement 7.
    progress(7, 1, 0);
    auto screen = open();
    EXPECT_EQ(AchieveLayer::idOfRow(5), 7);
    bringIntoView(screen, 4);
    auto card = findByName("achieve7");
    ASSERT_TRUE(card);
    EXPECT_TRUE(findLabel(card, "沙场兵将"));
    EXPECT_EQ(badgeOf("achieve7"), AchieveLayer::AchievedBadge);
    EXPECT_EQ(badgeOf("achieve8"), AchieveLayer::NotAchievedBadge);
    tapNode(findByName("claim7"));
    const auto list = jhtest::currentRecord()["Achieve"];
    EXPECT_EQ(list[6]["isGet"].asInt(), 1);
    EXPECT_EQ(list[5]["isGet"].asInt(), 0);
    EXPECT_EQ(list[7]["isGet"].asInt(), 0);
    EXPECT_EQ(boxOf("achieve7"), AchieveLayer::OpenBox);
}

TEST_F(AchieveLayerTest, ACardScrolledOutOfTheListClaimsNothing) {
    progress(1, 1, 0);
    auto screen = open();
    // Drawn nowhere once the list has moved it past the view's left edge.
    screen->getTableView()->setContentOffset({-150, 0});
    ASSERT_TRUE(findByName("claim1"));
    tapNode(findByName("claim1"));
    EXPECT_EQ(isGetOf(jhtest::currentRecord(), 1), 0);
    screen->getTableView()->setContentOffset({0, 0});
    tapNode(findByName("claim1"));
    EXPECT_EQ(isGetOf(jhtest::currentRecord(), 1), 1);
}

TEST_F(AchieveLayerTest, TheRewardGarmentJoinsTheClothingShopOnceItsAchievementIsClaimed) {
    progress(12, 1, 0);
    auto has187 = [] {
        for (const auto& c : game::Clothing::getDefaultClothing())
            if (c->getID() == 187) return true;
        return false;
    };
    EXPECT_FALSE(has187());
    auto screen = open();
    bringIntoView(screen, 10);
    tapNode(findByName("claim12"));
    EXPECT_TRUE(has187());
}

TEST_F(AchieveLayerTest, ScreenshotsOfTheScreen) {
    progress(1, 1, 1);
    progress(2, 1, 0);
    for (auto [w, h] : hometest::kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        open();
        shootWithControls("achieve_" + std::to_string(w) + "x" + std::to_string(h) + ".png",
                          {"close", "leftArrow", "rightArrow", "achieveList", "claim1", "claim2", "claim3"});
        tap("close");
    }
}

}  // namespace
