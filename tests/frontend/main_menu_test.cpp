// The main menu: its controls and player-id label, the continue road with its tips (no save, a
// save lost at loading, a file damaged after loading) and the rebuild from the file, the music
// toggle, the later screens' buttons, the account binding, and the ways out.
#include <gtest/gtest.h>

#include "engine/menu.h"
#include "foundation/registry_fixture.h"
#include "foundation/sound_helper.h"
#include "frontend/ending_list_layer.h"
#include "frontend/restart_layer.h"
#include "frontend/titles_play_layer.h"
#include "frontend_fixture.h"

namespace {

using namespace engine;
using game::MainMenuLayer;

class MainMenuTest : public fetest::FrontEndTest {};

// Guest or account is decided by the record's UID: "0", an empty string and a missing key all
// count as a guest, any other text here is shown as the id.
TEST_F(MainMenuTest, ShowsItsControlsTheVersionAndThePlayerIdOfAGuestOrAnAccount) {
    struct Case {
        const char* what;
        const char* uid;  // null: no UID at all
        bool guest;
        std::string shown;
    };
    const Case cases[] = {
        {"the template's guest id", "0", true, "游客"},
        {"an empty id", "", true, "游客"},
        {"no id at all", nullptr, true, "游客"},
        {"an account", "10086", false, "10086"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Erasing the key differs from storing an empty id, which has its own case above. The next
        // case's assignment creates the key again.
        if (!c.uid) jhtest::currentRecord().erase("UID");
        else jhtest::currentRecord()["UID"] = c.uid;
        // A version no real save would carry, so the label can match only by reading the slot.
        jhtest::currentSlot()["versions"] = "版本号:9.9.9";
        auto menu = showMainMenu();
        EXPECT_EQ(menu->getName(), "MainMenuLayer");
        for (const char* name : {"newGame", "continueGame", "gallery", "endingList", "wardrobe", "achievements", "signIn",
                                 "music", "switchAccount"})
            EXPECT_TRUE(findByName(menu, name)) << name;
        EXPECT_EQ(labelText("versionLabel"), "版本号:9.9.9");
        EXPECT_EQ(MainMenuLayer::isGuest(), c.guest);
        EXPECT_EQ(bool(findByName(menu, "bindAccount")), c.guest);
        if (c.guest) EXPECT_TRUE(findLabel(menu, "游客"));
        else EXPECT_EQ(labelText("playerId"), c.shown);
        // The id bar's right end follows the text: 20 x its bytes - 390 ("游客": -270).
        auto bar = findByName(menu, "idBar");
        // The length is in UTF-8 bytes, not characters: "游客" is two characters but 6 bytes, giving
        // 120 - 390 = -270, while "10086" is 5 bytes, giving -290.
        EXPECT_FLOAT_EQ(bar->getPositionX(), 20.0f * float(c.shown.size()) - 390);
        EXPECT_FLOAT_EQ(bar->getPositionY(), game::HEIGHT);
    }
    EXPECT_FLOAT_EQ(MainMenuLayer::idBarX("游客"), -270);
}

TEST_F(MainMenuTest, ContinueWithoutASaveShowsTheEmptySaveNoticeForASecond) {
    auto menu = showMainMenu();
    tap("continueGame");
    auto tip = findByName(menu, "noSaveTip");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getParent(), menu.get());  // on the menu itself
    EXPECT_TRUE(findLabel(tip, "没有游戏存档，请选择重新开始进行游戏"));
    // The two waits bracket the one-second life: still there at 0.95 s, gone by 1.05 s.
    wait(0.95);
    EXPECT_TRUE(findByName(menu, "noSaveTip"));
    wait(0.1);
    EXPECT_FALSE(findByName(menu, "noSaveTip"));
    EXPECT_EQ(running(), menu->getParentPtr());
    EXPECT_TRUE(menu->isRunning());
}

TEST_F(MainMenuTest, ASaveLostAtLoadingIsReportedOnceThenTheEmptySaveNotice) {
    // Stands for a load that failed before the menu came up. The tap reports it and clears the
    // flag, so the second tap falls through to the ordinary empty-save notice.
    game::common::NATIVE_DATA_ERROR = true;
    auto menu = showMainMenu();
    tap("continueGame");
    auto tip = findByName("mainMenuTip");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getParent(), running().get());
    EXPECT_EQ(tip->getZOrder(), game::TooltipZ);
    EXPECT_TRUE(findLabel(tip, "由于存档时出现错误，读档失败！"));
    EXPECT_FALSE(game::common::NATIVE_DATA_ERROR);
    // Two seconds for this tip, against one for the empty-save notice: present at 1.95, gone by
    // 2.05.
    wait(1.95);
    EXPECT_TRUE(findByName("mainMenuTip"));
    wait(0.1);
    EXPECT_FALSE(findByName("mainMenuTip"));
    tap("continueGame");
    EXPECT_TRUE(findByName(menu, "noSaveTip"));
    EXPECT_FALSE(findByName("mainMenuTip"));
}

TEST_F(MainMenuTest, AFileDamagedAfterLoadingIsReportedAndNeverPlayedAsTheTemplate) {
    auto menu = showMainMenu();
    // Written after the menu is up, so the damage can be found only when the continue button reads
    // the file again. The slot in memory is still usable at that point, and must not be played in
    // its place.
    engine::FileUtils::shared().writeFile(game::common::slotSavePath(), "not a save at all");
    tap("continueGame");
    // The lost-save tip, the flag cleared, the menu still up and no play begun.
    EXPECT_TRUE(findLabel("由于存档时出现错误，读档失败！"));
    EXPECT_FALSE(game::common::NATIVE_DATA_ERROR);
    EXPECT_TRUE(menu->isRunning());
    EXPECT_FALSE(findByName("GameMainScene"));
    // None of the play's shared objects may exist: a failed read has to stop before any of them is
    // built, or a later start would find them half made.
    EXPECT_FALSE(game::GirlLayer::getSharedGirlLayer());
    EXPECT_FALSE(game::BagsGoodsLayer::getSharedBagsGoodsLayer());
    EXPECT_FALSE(game::MainPersonInfo::exists());
    // The file was moved aside, so the next tap finds no save.
    EXPECT_FALSE(slotFileExists());
    EXPECT_TRUE(engine::FileUtils::shared().exists(game::common::slotSavePath() + ".damaged"));
    // Outlasts the two-second tip, so the next tap is made on a clear menu.
    wait(2.1);
    tap("continueGame");
    EXPECT_TRUE(findByName(menu, "noSaveTip"));
}

TEST_F(MainMenuTest, ContinueRebuildsThePlayFromTheFileAndOpensTheGameScene) {
    // A save as an earlier version wrote it: 441 story flags.
    jhtest::Doc record = jhtest::slotTemplate();
    record["gameEvent"].setJson("[]");
    // Index 181 counts from 0, so it is the 182nd flag. It decides the last check of this test,
    // that the home menu is visible.
    for (int i = 0; i < 441; ++i) record["gameEvent"].push(i == 181 ? 1 : 0);  // the first month played
    record["mainData"]["father"].setJson(R"({"name": "存档里的父亲", "day": 5, "month": 6})");
    record["mainData"]["girl"]["name"] = "存档里的女儿";
    record["mainData"]["year"] = 10;
    jhtest::setCurrentSlot(record);
    game::common::SaveUserData();
    // With the file written, the slot in memory goes back to the template. The names, month and
    // year checked below can then come only from the file.
    jhtest::setCurrentSlot(jhtest::slotTemplate());

    showMainMenu();
    tap("continueGame");
    frame();
    auto scene = std::dynamic_pointer_cast<game::GameMainScene>(running());
    ASSERT_TRUE(scene);
    // The 441 saved flags have been filled up to 499, so an older save gains entries for the later
    // events.
    EXPECT_EQ(jhtest::currentSlot()["gameEvent"].size(), 499u);
    EXPECT_EQ(game::Father::sharedFather()->getName(), "存档里的父亲");
    EXPECT_EQ(game::Father::sharedFather()->getMonth(), 6);
    EXPECT_EQ(game::Girl::sharedGirl()->getName(), "存档里的女儿");
    EXPECT_EQ(game::MainPersonInfo::sharedMainPersonInfo()->getNumberYear(), 10);
    EXPECT_TRUE(game::BagsGoodsLayer::getSharedBagsGoodsLayer());
    EXPECT_EQ(game::GirlLayer::getSharedGirlLayer()->getParent(), scene.get());
    EXPECT_TRUE(menu()->isVisible());  // past its first month, the home menu shows
}

// Switching the music back on gives 0.6 whatever the volume was before: it starts at 0.4 here,
// goes to 0, and returns as 0.6. Index 0 of the toggle means sounding, 1 silent.
TEST_F(MainMenuTest, TheMusicToggleSilencesAndBringsBackSixTenths) {
    game::SoundHelper::setMusicVolume(0.4);
    showMainMenu();
    auto toggle = std::dynamic_pointer_cast<MenuItemToggle>(control("music"));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    tap("music");
    EXPECT_EQ(game::SoundHelper::getMusicVolume(), 0);
    EXPECT_EQ(jhtest::currentSlot()["musicVolume"].asNumber(), 0);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    tap("music");
    EXPECT_DOUBLE_EQ(game::SoundHelper::getMusicVolume(), 0.6);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    // After the opening story left it at 0.2, the first tap silences it.
    game::SoundHelper::setMusicVolume(0.2);
    tap("music");
    EXPECT_EQ(game::SoundHelper::getMusicVolume(), 0);
}

TEST_F(MainMenuTest, TheLaterScreensLogUntilTheyAreBuiltThenOpenAsTheirOpenerWants) {
    auto menu = showMainMenu();
    for (const char* name : {"gallery", "endingList", "wardrobe", "achievements", "signIn"}) {
        SCOPED_TRACE(name);
        // Cleared for each button, so the message found belongs to this tap and not to the one
        // before.
        logrec::clear();
        size_t children = running()->getChildrenCount();
        tap(name);
        EXPECT_TRUE(logged("is not built yet"));
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(running()->getChildrenCount(), children);
        EXPECT_EQ(findByName("WaitLayer"), nullptr);  // nothing was sent
    }

    // Filled: the gallery hides the menu and hands back to it; the ending list lies over it.
    Weak<MainMenuLayer> opener;
    // The lambda writes to the local opener by reference, so it may be called only while this test
    // is running.
    game::MainMenuLinks::createIllustratedLayer = [&](const game::MainMenuLinks::Opener& o) {
        opener = o;
        auto l = Layer::create();
        l->setName("IllustratedLayer");
        return Ptr<Node>(l);
    };
    game::MainMenuLinks::createEndingListLayer = [](const game::MainMenuLinks::Opener&) {
        auto l = Layer::create();
        l->setName("EndingListLayer");
        return Ptr<Node>(l);
    };
    game::MainMenuLinks::createDressingRoomLayer = [](const game::MainMenuLinks::Opener&) {
        auto l = Layer::create();
        l->setName("DressingRoomLayer");
        return Ptr<Node>(l);
    };
    tap("gallery");
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(findByName("IllustratedLayer")->getParent(), running().get());
    ASSERT_EQ(opener.lock(), menu);
    // The plain layer has no close button, so the hand-back a real gallery would make is called
    // directly. It makes the menu visible again.
    opener.lock()->getBackAction();
    EXPECT_TRUE(menu->isVisible());
    tap("endingList");
    EXPECT_EQ(findByName("EndingListLayer")->getParent(), menu.get());
    EXPECT_TRUE(menu->isVisible());
    // The ending list hid nothing, so removing it is enough; no hand-back is needed before the
    // wardrobe is tapped.
    findByName("EndingListLayer")->removeFromParent();
    tap("wardrobe");
    auto wardrobe = findByName("DressingRoomLayer");
    EXPECT_EQ(wardrobe->getTag(), game::DressingRoomLayerTag);
    EXPECT_EQ(wardrobe->getZOrder(), 3);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(MainMenuTest, TheRankingButtonOpensTheEndingListOverTheMenu) {
    // Installs the real screen's creator, where the test above used a plain layer. The parent has
    // to be the menu itself, which stays visible underneath.
    game::registerEndingListLayer();
    auto menu = showMainMenu();
    tap("endingList");
    auto list = findByName("EndingListLayer");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getParent(), menu.get());
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(MainMenuTest, AGuestBindsAnAccountThroughTheIdLabel) {
    std::string sentUid;
    // Like a real login, the id is in the record before the callback runs, since the menu rebuilds
    // its label from there once the server step has answered.
    game::LoginService::loginPlatform = [](std::function<void(const std::string&)> onUser) {
        jhtest::currentRecord()["UID"] = "9527";
        onUser("9527");
    };
    game::LoginService::loginServer = [&](const std::string& uid, std::function<void()> onLoggedIn) {
        sentUid = uid;
        onLoggedIn();
    };
    auto menu = showMainMenu();
    tap("bindAccount");
    EXPECT_EQ(sentUid, "9527");
    EXPECT_TRUE(findLabel("绑定成功！"));
    EXPECT_FALSE(findByName(menu, "bindAccount"));
    EXPECT_EQ(labelText("playerId"), "9527");
    // Four bytes: 80 - 390 = -310, so the bar has moved from the guest's -270.
    EXPECT_FLOAT_EQ(findByName(menu, "idBar")->getPositionX(), 20.0f * 4 - 390);

    // A login that never reports leaves the label as it was.
    jhtest::currentRecord()["UID"] = "0";
    // Drops the callback, as when the player abandons the login. Neither the server step nor the
    // label change may follow.
    game::LoginService::loginPlatform = [](std::function<void(const std::string&)>) {};
    auto again = showMainMenu();
    tap("bindAccount");
    EXPECT_TRUE(findByName(again, "bindAccount"));
}

// The scene stays and its layer is exchanged. The test's own pointer keeps the old menu alive, so
// it can be seen to have lost both its parent and its children.
TEST_F(MainMenuTest, NewGameAndSwitchAccountTakeTheMenusPlaceInItsScene) {
    auto menu = showMainMenu();
    auto scene = running();
    tap("newGame");
    EXPECT_FALSE(menu->getParent());
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    ASSERT_TRUE(findByName("RestartLayer"));
    EXPECT_EQ(findByName("RestartLayer")->getParent(), scene.get());

    // The first menu is gone from its scene, so the second button needs a fresh menu and a fresh
    // look at the running scene.
    menu = showMainMenu();
    scene = running();
    tap("switchAccount");
    EXPECT_FALSE(menu->getParent());
    ASSERT_TRUE(findByName("TitlesPlayLayer"));
    EXPECT_EQ(findByName("TitlesPlayLayer")->getParent(), scene.get());
}

}  // namespace
