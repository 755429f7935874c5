// The home function menu on a continued play's game scene: the five buttons and the
// sub-menu's slide on the desktop and on Android, the save, every place opened through its link
// or its stand-in and closed again, the hand-back, and the room switcher with its flags, tags
// and the family rooms' singletons.
#include <filesystem>

#include "engine/files.h"
#include "foundation/option_services.h"
#include "home/brother_room_layer.h"
#include "home/father_room_layer.h"
#include "home/home_fixture.h"
#include "home/place_stand_in_layer.h"
#include "story/home_view_links.h"

namespace {

using namespace game;
using engine::Ptr;
using engine::Vec2;
using Menu = GameMainFunctionMenuLayer;

// Builds a fresh home screen before the test body runs. The helpers go through menu() on each call
// rather than keeping a pointer, so they still find the right buttons after a test calls
// homeScreen() again or the menu swaps its room menu for a new one.
class FunctionMenuTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        homeScreen();
        // A fatal failure in SetUp makes gtest skip the test body, so the bodies can use menu()
        // without a null check of their own.
        ASSERT_TRUE(menu());
    }
    static Ptr<engine::Node> otherButton(int tag) { return menu()->m_OtherMenu->getChildByTag(tag); }
    static Ptr<engine::Node> roomButton(int tag) { return menu()->m_InterActionMenu->getChildByTag(tag); }
    static std::vector<Ptr<engine::Node>> standIns() {
        return engine::findAllByClass(engine::Director::shared().getRunningScene(), "PlaceStandInLayer");
    }
    static Ptr<PlaceStandInLayer> standIn() {
        auto all = standIns();
        return all.size() == 1 ? std::static_pointer_cast<PlaceStandInLayer>(all[0]) : nullptr;
    }
    // Taps the sub-menu's button `name` after sliding the sub-menu out.
    void tapOther(const std::string& name) {
        // "other" is a toggle, so this works from a tucked sub-menu; with the sub-menu already out
        // it would slide it back in. The wait outlasts the slide because the sub-menu's buttons
        // ignore taps until the moves end.
        tap("other");
        wait(Menu::SlideTime + 0.05);
        tap(name);
    }
    void openRoomMenu() {
        // The room switcher is a toggle too and keeps its buttons dead while they move, so the
        // room menu has to be closed on entry, and the wait is needed before a room can be tapped.
        tap("rooms");
        wait(Menu::SlideTime + 0.05);
    }
    static Vec2 pos(const Ptr<engine::Node>& n) { return n->getPosition(); }
};

TEST_F(FunctionMenuTest, FiveButtonsDownTheRightEdgeAndTheSubMenuTucked) {
    const char* column[] = {"bag", "schedule", "street", "save", "other"};
    // The buttons are anchored at their bottom-right corner and step down by 100, giving bottoms
    // of 420, 320, 220, 120 and 20.
    float bottom = 420;
    for (const char* name : column) {
        SCOPED_TRACE(name);
        auto b = control(name);
        EXPECT_EQ(b->getParent(), menu()->m_MainMenu.get());
        EXPECT_EQ(b->getAnchorPoint(), Vec2(1, 0));
        EXPECT_EQ(pos(b), Vec2(WIDTH, bottom));
        bottom -= 100;
    }
    // The sub-menu's buttons rest at height 20, the same spot as "other", the last of the column.
    // The lower order draws them beneath it, so they slide out from behind that button.
    EXPECT_EQ(menu()->m_MainMenu->getZOrder(), 1);
    EXPECT_EQ(menu()->m_OtherMenu->getZOrder(), 0);
    EXPECT_FALSE(menu()->m_OtherMenu->isVisible());
    EXPECT_FALSE(menu()->m_InterActionMenu->isVisible());
    EXPECT_FALSE(menu()->m_isGoStreet);
    // On the desktop: handbook, endings, settings, no diamond shop.
    EXPECT_EQ(menu()->m_OtherMenu->getChildrenCount(), 3u);
    const char* subMenu[] = {"handbook", "endings", "settings"};
    for (int tag = 1; tag <= 3; ++tag) {
        EXPECT_EQ(otherButton(tag)->getName(), subMenu[tag - 1]);
        EXPECT_EQ(pos(otherButton(tag)), Vec2(WIDTH, 20));
    }
    EXPECT_FALSE(engine::findByName("diamondShop"));
    auto rooms = control("rooms");
    EXPECT_EQ(rooms->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(pos(rooms), Vec2(25, 30));
}

TEST_F(FunctionMenuTest, TheSubMenuSlidesWithItsTouchesOffAndTheToggleAlwaysWorks) {
    struct Case {
        const char* platform;
        int buttons;
    };
    const Case cases[] = {{"", 3}, {"ios", 3}, {"android", 4}, {"windows", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        // The platform has to be set before homeScreen(), since the number of sub-menu buttons is
        // checked on the menu that call builds.
        engine::Device::setPlatform(c.platform);
        homeScreen();
        auto sub = menu()->m_OtherMenu;
        ASSERT_EQ(int(sub->getChildrenCount()), c.buttons);

        // Opening: shown at once, its own buttons dead until the moves end.
        tap("other");
        EXPECT_TRUE(sub->isVisible());
        EXPECT_FALSE(sub->isEnabled());
        wait(0.15);
        // Partway through the slide, button 1 has left the edge but not yet reached its end at
        // WIDTH - 100. This shows a real movement and not a jump, and makes the tap that follows
        // land on a moving button.
        EXPECT_GT(pos(otherButton(1)).x, WIDTH - 100);
        EXPECT_LT(pos(otherButton(1)).x, WIDTH);
        engine::tapNode(otherButton(1));
        EXPECT_TRUE(standIns().empty());
        wait(0.2);
        // Tag i ends i steps of 100 from the edge, so with four buttons the last one stops at
        // WIDTH - 400.
        for (int i = 1; i <= c.buttons; ++i) EXPECT_EQ(pos(otherButton(i)), Vec2(WIDTH - 100.f * i, 20)) << i;
        EXPECT_TRUE(sub->isEnabled());

        // Closing: visible until the moves end, then hidden and its touches on again.
        tap("other");
        EXPECT_FALSE(sub->isEnabled());
        wait(0.15);
        EXPECT_TRUE(sub->isVisible());
        // A tap during the closing changes nothing: it hides when that slide ends.
        tap("other");
        // This ends 0.15 + 0.2 = 0.35 s after the closing tap. Had the second tap reversed or
        // restarted the slide, the sub-menu would still be showing here.
        wait(0.2);
        EXPECT_FALSE(sub->isVisible());
        EXPECT_TRUE(sub->isEnabled());
        for (int i = 1; i <= c.buttons; ++i) EXPECT_EQ(pos(otherButton(i)), Vec2(WIDTH, 20)) << i;

        // A second tap during the opening turns the buttons back, and the sub-menu hides when
        // those moves end.
        tap("other");
        // Short enough that the opening is still under way when the next tap comes, which is the
        // case where the toggle does turn back, unlike a tap during the closing.
        wait(0.1);
        tap("other");
        EXPECT_TRUE(sub->isVisible());
        EXPECT_FALSE(sub->isEnabled());
        // Now 0.1 + 0.2 = 0.3 s since the opening began but only 0.2 s since the turn back, so the
        // buttons are still on their way in. The sub-menu is hidden by the check 0.35 s after the
        // second tap.
        wait(0.2);
        EXPECT_TRUE(sub->isVisible());
        EXPECT_FALSE(sub->isEnabled());  // the opening's end no longer turns the touches on
        wait(0.15);
        EXPECT_FALSE(sub->isVisible());
        EXPECT_TRUE(sub->isEnabled());
        for (int i = 1; i <= c.buttons; ++i) EXPECT_EQ(pos(otherButton(i)), Vec2(WIDTH, 20)) << i;
    }
}

TEST_F(FunctionMenuTest, EverySaveWritesBothFilesAndSaysSo) {
    Girl::sharedGirl()->setName("林小婉");
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Both files go before each tap, so finding them afterwards proves that this tap wrote
        // them and not the round before.
        std::filesystem::remove(common::slotSavePath());
        std::filesystem::remove(common::globalRecordPath());
        tap("save");
        ASSERT_TRUE(std::filesystem::exists(common::slotSavePath()));
        ASSERT_TRUE(std::filesystem::exists(common::globalRecordPath()));
        // Read back from the disk, so the name set on the girl at the start must have gone through
        // the whole save and not just be held in memory.
        const jhtest::Doc saved = jhtest::slotSaveOnDisk();
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved["mainData"]["girl"]["name"].asText(), "林小婉");
        auto tip = engine::findLabel("存档成功");
        ASSERT_TRUE(tip);
        // The tip has to be gone before the next round, or that round's search could find the old
        // label and pass without a new one.
        wait(1.1);
        EXPECT_FALSE(engine::findLabel("存档成功"));
    }
}

TEST_F(FunctionMenuTest, EveryPlaceOpensItsStandInWithItsTagAndClosesAgain) {
    struct Case {
        const char* platform;
        const char* button;  // the control that opens it
        bool inSubMenu;
        const char* logged;  // the place the log names
        const char* title;
        int z;
        int tag;
        bool hidesMenu, hidesStatus;
        bool handsBack;  // its close runs the menu's hand-back (home music again)
    };
    // A tag of -1 stands for a place opened without one. The endings row is the one that leaves
    // both the menu and the status display showing, so it alone reaches the check that the covered
    // save button is dead.
    const Case cases[] = {
        {"", "bag", false, "no bag screen has been registered", "背包", 3, BagsLayerTag, true, true, false},
        {"", "schedule", false, "no month plan screen has been registered", "日程安排", 3, -1, true, true, false},
        {"", "street", false, "no street hub has been registered", "街市", 2, GoStreetLayerTag, true, false, true},
        {"", "handbook", true, "no gallery has been registered", "图鉴", 3, -1, true, true, true},
        {"", "endings", true, "no ending list has been registered", "结局一览", 10, -1, false, false, true},
        {"", "settings", true, "no settings panel has been registered", "设置", 3, -1, true, true, false},
        {"android", "diamondShop", true, "no diamond shop has been registered", "钻石商城", 3, -1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::Device::setPlatform(c.platform);
        homeScreen();
        // Cleared after homeScreen() and before the tap, so what building the screen logs or plays
        // cannot satisfy the checks on this place's log line and music.
        engine::logrec::clear();
        engine::AudioEngine::shared().clearCalls();
        if (c.inSubMenu)
            tapOther(c.button);
        else
            tap(c.button);

        auto place = standIn();
        ASSERT_TRUE(place);
        EXPECT_TRUE(logged(c.logged));
        EXPECT_EQ(place->getTitle(), c.title);
        EXPECT_EQ(place->getParent(), scene.get());
        EXPECT_EQ(place->getZOrder(), c.z);
        EXPECT_EQ(place->getTag(), c.tag);
        // Looking up -1 would not single out the place, so the search by tag is made for the
        // tagged ones, the bag and the street.
        if (c.tag != -1) {
            EXPECT_EQ(scene->getChildByTag(c.tag), place);
        }
        EXPECT_EQ(menu()->isVisible(), !c.hidesMenu);
        EXPECT_EQ(status()->isVisible(), !c.hidesStatus);
        // Nothing of the home screen beneath answers while it is up.
        if (!c.hidesMenu) {
            std::filesystem::remove(common::slotSavePath());
            tap("save");
            EXPECT_FALSE(std::filesystem::exists(common::slotSavePath()));
        }

        tap("close");
        EXPECT_TRUE(standIns().empty());
        frame();
        EXPECT_TRUE(menu()->isVisible());
        EXPECT_TRUE(status()->isVisible());
        // Compared in both directions: street, handbook and endings must start the home music
        // again on closing, while the other places must not. The menu and the status display come
        // back in either case.
        EXPECT_EQ(lastMusic().first == "musics/music/YinYue_8.mp3", c.handsBack);
    }
}

TEST_F(FunctionMenuTest, TheStreetMovesTheStatusDisplayAndTheHandBackPutsItBack) {
    auto money = status()->getMoneyLabel();
    auto reputation = status()->getReputationLabel();
    tap("street");
    EXPECT_TRUE(menu()->m_isGoStreet);
    // The street keeps the status display but raises it by 33 and shows the reputation in place of
    // the money. All three changes must be undone on the way back, or the home screen would keep
    // the street's layout.
    EXPECT_EQ(status()->getPosition(), Vec2(0, 33));
    EXPECT_FALSE(money->isVisible());
    EXPECT_TRUE(reputation->isVisible());
    EXPECT_TRUE(status()->isVisible());

    tap("close");
    EXPECT_FALSE(menu()->m_isGoStreet);
    EXPECT_EQ(status()->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(money->isVisible());
    EXPECT_FALSE(reputation->isVisible());
    EXPECT_EQ(lastMusic(), std::make_pair(std::string("musics/music/YinYue_8.mp3"), true));
}

// An opener seen by a registered screen.
struct RegisteredScreen {
    // Stays null until the link is called, so asserting it also proves that the button went
    // through the link.
    Ptr<engine::Layer> layer;
    FunctionMenuLinks::Delegate opener;
};

TEST_F(FunctionMenuTest, FilledLinksOpenTheirScreensWithTheMenuAsOpener) {
    RegisteredScreen street, gallery, endings, plan;
    // Makes a factory that records its layer and opener in s. It holds s by reference, so the
    // struct must still be alive when the button is tapped.
    auto with = [](RegisteredScreen& s) {
        return [&s](const FunctionMenuLinks::Delegate& opener) {
            s.layer = engine::Layer::create();
            s.opener = opener;
            return Ptr<engine::Node>(s.layer);
        };
    };
    FunctionMenuLinks::createGoStreetLayer = with(street);
    FunctionMenuLinks::createIllustratedLayer = with(gallery);
    FunctionMenuLinks::createEndingListLayer = with(endings);
    FunctionMenuLinks::createScheduleLayer = with(plan);
    Ptr<engine::Layer> settings, bag;
    // The settings and bag links take no opener, so they just keep the layer they hand out.
    FunctionMenuLinks::createSetupLayer = [&] { return Ptr<engine::Node>(settings = engine::Layer::create()); };
    FunctionMenuLinks::createBagsLayer = [&] { return Ptr<engine::Node>(bag = engine::Layer::create()); };

    tap("street");
    ASSERT_TRUE(street.layer);
    // The cast compares the address of the menu's delegate base, which is the type the opener is
    // held as and need not be the address of the whole menu.
    EXPECT_EQ(street.opener.get(), static_cast<BackActionDelegate*>(menu().get()));
    EXPECT_EQ(scene->getChildByTag(GoStreetLayerTag), street.layer);
    EXPECT_EQ(street.layer->getZOrder(), 2);
    // A bare layer has no close button, so the test plays the closing screen's part: it removes
    // the layer and then calls back through the opener, which shows the menu again.
    street.layer->removeFromParent();
    street.opener->getBackAction();
    EXPECT_TRUE(menu()->isVisible());

    tap("schedule");
    ASSERT_TRUE(plan.layer);
    EXPECT_EQ(plan.opener.get(), static_cast<BackActionDelegate*>(menu().get()));
    EXPECT_EQ(plan.layer->getZOrder(), 3);
    EXPECT_FALSE(menu()->isVisible());
    // Nothing hands back from this bare layer, so the test shows the menu and the status display
    // itself; the next button could not be used on a hidden menu.
    menu()->setVisible(true);
    status()->setVisible(true);

    tap("bag");
    ASSERT_TRUE(bag);
    EXPECT_EQ(scene->getChildByTag(BagsLayerTag), bag);
    menu()->setVisible(true);
    status()->setVisible(true);

    tapOther("endings");
    ASSERT_TRUE(endings.layer);
    EXPECT_EQ(endings.layer->getZOrder(), 10);
    EXPECT_TRUE(menu()->isVisible());
    // A plain tap, because the sub-menu is still out from tapOther above; calling tapOther again
    // would slide it in. The bare endings layer has no touch handler, so it does not block the
    // buttons although it lies at order 10.
    tap("handbook");
    ASSERT_TRUE(gallery.layer);
    EXPECT_EQ(gallery.opener.get(), static_cast<BackActionDelegate*>(menu().get()));
    menu()->setVisible(true);
    status()->setVisible(true);
    tap("settings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->getZOrder(), 3);
    EXPECT_TRUE(standIns().empty());
}

TEST_F(FunctionMenuTest, TheDiamondShopOpensOnTheUserInfoReplyOnly) {
    engine::Device::setPlatform("android");
    homeScreen();
    std::function<void(const nlohmann::json&)> pending;
    // Keeps the callback instead of answering, so the test can look at the home screen during the
    // wait and choose when the reply arrives.
    FunctionMenuLinks::diamondShop.updateUserInfo = [&](std::function<void(const nlohmann::json&)> cb) {
        pending = cb;
    };
    Ptr<engine::Layer> shop;
    FunctionMenuLinks::diamondShop.createShopMallLayer = [&] {
        return Ptr<engine::Node>(shop = engine::Layer::create());
    };
    EXPECT_FALSE(menu()->getDiamondNum());

    tapOther("diamondShop");
    ASSERT_TRUE(pending);
    // While the request waits (a failed one never answers), the home screen stays as it is.
    EXPECT_FALSE(shop);
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(status()->isVisible());

    const jhtest::Doc reply = jhtest::Doc::parse(R"({"Coin": 120, "Shoping": {"27": 1, "31": 0}})");
    // The shop is built inside the callback, so it can be checked straight away with no frame in
    // between. Coin becomes the diamond count, 120, and the Shoping object becomes the mall table,
    // where "27" gives 1.
    pending(reply.raw());
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->getParent(), scene.get());
    EXPECT_EQ(shop->getZOrder(), 3);
    EXPECT_EQ(menu()->getDiamondNum(), 120);
    EXPECT_EQ(jhtest::Spot(menu()->getShopingMallTable())["27"].asInt(), 1);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_FALSE(status()->isVisible());
}

TEST_F(FunctionMenuTest, TheRoomSwitcherSlidesTheRoomMenu) {
    auto rooms = menu()->m_InterActionMenu;
    EXPECT_EQ(roomButton(1)->getName(), "fatherRoom");
    EXPECT_EQ(roomButton(2)->getName(), "brotherRoom");
    EXPECT_EQ(roomButton(1), menu()->m_FatherItme);
    EXPECT_EQ(roomButton(2), menu()->m_BrotherItem);
    for (int tag : {1, 2}) {
        // Both buttons start stacked on one spot. Opening leaves button 1 at 104 and raises button
        // 2 by 74 to 178, and closing brings it back to 104.
        EXPECT_EQ(pos(roomButton(tag)), Vec2(25, 104));
        EXPECT_EQ(roomButton(tag)->getAnchorPoint(), Vec2(0, 0));
        EXPECT_FALSE(roomButton(tag)->isVisible());
    }

    tap("rooms");
    EXPECT_TRUE(rooms->isVisible());
    EXPECT_TRUE(roomButton(1)->isVisible());
    EXPECT_TRUE(roomButton(2)->isVisible());
    EXPECT_FALSE(rooms->isEnabled());
    wait(0.35);
    EXPECT_EQ(pos(roomButton(1)), Vec2(25, 104));
    EXPECT_EQ(pos(roomButton(2)), Vec2(25, 178));
    EXPECT_TRUE(rooms->isEnabled());

    tap("rooms");
    EXPECT_FALSE(rooms->isEnabled());
    wait(0.15);
    EXPECT_TRUE(rooms->isVisible());
    wait(0.2);
    EXPECT_FALSE(rooms->isVisible());
    EXPECT_TRUE(rooms->isEnabled());
    EXPECT_EQ(pos(roomButton(2)), Vec2(25, 104));
}

TEST_F(FunctionMenuTest, FamilyRoomsSetTheFlagsSwapTheTaggedRoomsAndForgetTheirSingletons) {
    auto girl = GirlLayer::getSharedGirlLayer();
    tapOther("handbook");  // leaves the sub-menu open... after closing the stand-in
    tap("close");
    ASSERT_TRUE(menu()->m_OtherMenu->isVisible());

    openRoomMenu();
    tap("fatherRoom");
    EXPECT_TRUE(Menu::isInFatherRoom);
    EXPECT_FALSE(Menu::isInBrotherRoom);
    // This shared pointer keeps the first father's room alive after it leaves the scene. The later
    // comparison with the second one therefore means something: a new layer cannot be given the
    // old one's address.
    auto father = scene->getChildByTag(FatherRoomLayerTag);
    ASSERT_TRUE(father);
    EXPECT_EQ(father->getZOrder(), 1);
    EXPECT_EQ(father, FatherRoomLayer::getSharedFatherRoomLayer());
    // The girl's room is hidden and not removed, unlike the family rooms, so the same layer can be
    // shown again when she returns.
    EXPECT_FALSE(girl->isVisible());
    EXPECT_FALSE(menu()->m_MainMenu->isVisible());
    EXPECT_FALSE(menu()->m_OtherMenu->isVisible());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(status()->isVisible());  // its portrait still opens the attribute sheet here
    // The room menu offers the girl's and the brother's rooms, closed, button 2 at its start.
    EXPECT_EQ(engine::findAllByClass(menu(), "Menu").size(), 4u);
    EXPECT_EQ(roomButton(1)->getName(), "girlRoom");
    EXPECT_EQ(roomButton(2)->getName(), "brotherRoom");
    EXPECT_FALSE(menu()->m_InterActionMenu->isVisible());
    // In a family room button 2 starts at 110, not at 104 as in the room menu of the girl's own
    // room.
    EXPECT_EQ(pos(roomButton(2)), Vec2(25, 110));

    // Entering a room puts a new, closed room menu in place, so it has to be opened again before
    // each further move.
    openRoomMenu();
    tap("brotherRoom");
    EXPECT_FALSE(Menu::isInFatherRoom);
    EXPECT_TRUE(Menu::isInBrotherRoom);
    // Going straight from one family room to the other must clear the scene, the flag and the
    // singleton together; a singleton left behind would hand out a room that is no longer on
    // screen.
    EXPECT_FALSE(scene->getChildByTag(FatherRoomLayerTag));
    EXPECT_FALSE(FatherRoomLayer::getSharedFatherRoomLayer());
    auto brother = scene->getChildByTag(BrotherRoomLayerTag);
    ASSERT_TRUE(brother);
    EXPECT_EQ(brother->getZOrder(), 1);
    EXPECT_EQ(brother, BrotherRoomLayer::getSharedBrotherRoomLayer());
    EXPECT_EQ(roomButton(1)->getName(), "girlRoom");
    EXPECT_EQ(roomButton(2)->getName(), "fatherRoom");

    // The father's room was forgotten: the next visit builds it afresh.
    openRoomMenu();
    tap("fatherRoom");
    auto fatherAgain = scene->getChildByTag(FatherRoomLayerTag);
    ASSERT_TRUE(fatherAgain);
    EXPECT_NE(fatherAgain, father);
    EXPECT_FALSE(scene->getChildByTag(BrotherRoomLayerTag));

    openRoomMenu();
    tap("girlRoom");
    EXPECT_FALSE(Menu::isInFatherRoom);
    EXPECT_FALSE(Menu::isInBrotherRoom);
    EXPECT_FALSE(scene->getChildByTag(FatherRoomLayerTag));
    EXPECT_FALSE(scene->getChildByTag(BrotherRoomLayerTag));
    EXPECT_FALSE(FatherRoomLayer::getSharedFatherRoomLayer());
    EXPECT_FALSE(BrotherRoomLayer::getSharedBrotherRoomLayer());
    EXPECT_TRUE(girl->isVisible());
    EXPECT_TRUE(menu()->m_MainMenu->isVisible());
    EXPECT_FALSE(menu()->m_OtherMenu->isVisible());  // closed, though it was open before
    EXPECT_EQ(roomButton(1)->getName(), "fatherRoom");
    EXPECT_EQ(roomButton(2)->getName(), "brotherRoom");
}

TEST_F(FunctionMenuTest, TheKitchensReloadLeavesOneClosedRoomMenu) {
    openRoomMenu();
    tap("brotherRoom");
    // The kitchen ends the visit: it removes the room and reloads the first room menu.
    scene->removeChildByTag(BrotherRoomLayerTag);
    // Called with the brother's room menu still attached to the function menu, so the reload has
    // to replace that one and not add a second beside it.
    menu()->loadInteractionBtn();
    int roomMenus = 0;
    // Each comparison adds 0 or 1. A reload that left the old room menu in place would bring the
    // count to 2.
    for (const auto& c : menu()->getChildren()) roomMenus += c->getName() == "roomMenu";
    EXPECT_EQ(roomMenus, 1);
    EXPECT_FALSE(menu()->m_InterActionMenu->isVisible());
    EXPECT_EQ(roomButton(1)->getName(), "fatherRoom");
    EXPECT_EQ(roomButton(2)->getName(), "brotherRoom");
}

TEST_F(FunctionMenuTest, TheLayersBelowReachTheMenuThroughTheirLinks) {
    EXPECT_EQ(HomeViewLinks::get(HomeViewLinks::getSharedGameMainFunctionMenuLayer, "function menu"), menu());
    HomeScreenLinks::setFunctionMenuVisible(false);
    EXPECT_FALSE(menu()->isVisible());
    HomeScreenLinks::setFunctionMenuVisible(true);
    EXPECT_TRUE(menu()->isVisible());
    // From here menu() is null, so the fixture's button helpers, which go through it, can no
    // longer be used. The link must follow the singleton and give null as well, not the menu it
    // returned before.
    dropFunctionMenuSingleton();
    EXPECT_FALSE(menu());
    EXPECT_FALSE(HomeViewLinks::get(HomeViewLinks::getSharedGameMainFunctionMenuLayer, "function menu"));
    HomeScreenLinks::setFunctionMenuVisible(false);  // no menu: nothing to do
}

}  // namespace
