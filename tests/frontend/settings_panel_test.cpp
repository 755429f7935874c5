// The settings panel over the home screen: its pages, the sliders driven by a finger (setting a
// slider's value from code calls nothing), the help page coming to rest on a page, the close
// that saves nothing; and the return to the main menu, which drops every singleton of the play
// and saves nothing, after which continue rebuilds the play from the file.
#include <gtest/gtest.h>

#include "engine/scroll_view.h"
#include "engine/slider.h"
#include "foundation/option_services.h"
#include "foundation/registry_fixture.h"
#include "foundation/sound_helper.h"
#include "frontend/help_layer.h"
#include "frontend/option_layer.h"
#include "frontend/return_menu_layer.h"
#include "frontend/setup_layer.h"
#include "frontend_fixture.h"
#include "home/bags_goods_grid_layer.h"
#include "story/ending_links.h"
#include "story/overall_situation_event.h"

namespace {

using namespace engine;
using game::SetupLayer;

class SettingsPanelTest : public fetest::FrontEndTest {
protected:
    // The home screen of a continued play, with the panel opened from its other-functions menu.
    Ptr<SetupLayer> openPanel() {
        homeScreen();
        tap("other");
        wait(game::GameMainFunctionMenuLayer::SlideTime + 0.05);
        tap("settings");
        auto panel = std::dynamic_pointer_cast<SetupLayer>(findByName("SetupLayer"));
        EXPECT_TRUE(panel);
        return panel;
    }
    static Ptr<Slider> slider(const std::string& name) { return std::dynamic_pointer_cast<Slider>(findByName(name)); }
    // The world x of a slider value's place on the track.
    static float trackX(const Ptr<Slider>& s, float value) {
        Rect box = s->getTrack()->worldBoundingBox();
        float t = (value - s->getMinimumValue()) / (s->getMaximumValue() - s->getMinimumValue());
        return box.origin.x + t * box.size.width;
    }
    static void dragTo(const Ptr<Slider>& s, float worldX) {
        Rect thumb = s->getThumb()->worldBoundingBox();
        Vec2 from{thumb.origin.x + thumb.size.width / 2, thumb.origin.y + thumb.size.height / 2};
        dragFromTo(from, {worldX, from.y});
    }
    static Ptr<game::HelpLayer> help() { return std::dynamic_pointer_cast<game::HelpLayer>(findByName("HelpLayer")); }
};

TEST_F(SettingsPanelTest, OpensOverTheHomeScreenWithTheOptionsPageAndSwitchesPages) {
    auto panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getParent(), running().get());
    EXPECT_EQ(panel->getZOrder(), 3);
    EXPECT_FALSE(status()->isVisible());
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(panel->getRightLayer()->getName(), "OptionLayer");
    EXPECT_EQ(panel->getRightLayer()->getParent(), panel->getRightBoard().get());
    // The highlight stands behind the chosen item.
    auto centreY = [](const Ptr<Node>& n) {
        Rect r = n->worldBoundingBox();
        return r.origin.y + r.size.height / 2;
    };
    EXPECT_FLOAT_EQ(centreY(panel->getSelection()), centreY(findByName(panel, "options")));

    struct Case {
        const char* item;
        const char* page;
        const char* text;  // a text the page shows, or nothing
    };
    const Case cases[] = {
        {"version", "VersionLayer", "《京华》"},
        {"credits", "ProducerLayer", "出品："},
        {"help", "HelpLayer", nullptr},
        {"options", "OptionLayer", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto before = panel->getRightLayer();
        tap(c.item);
        EXPECT_EQ(panel->getRightLayer()->getName(), c.page);
        EXPECT_NE(panel->getRightLayer(), before);
        EXPECT_FALSE(before->getParent());
        if (c.text) {
            EXPECT_TRUE(findLabelContaining(panel, c.text));
        }
        EXPECT_FLOAT_EQ(centreY(panel->getSelection()), centreY(findByName(panel, c.item)));
    }
}

TEST_F(SettingsPanelTest, TheSpeedSliderIsInvertedAndStoresWhatTheFingerChooses) {
    jhtest::currentSlot()["gameSpeed"] = 3;
    openPanel();
    auto speed = slider("speedSlider");
    ASSERT_TRUE(speed);
    // A stored speed of 3 puts the thumb at the right end.
    EXPECT_FLOAT_EQ(speed->getValue(), 12);
    speed->setValue(5);  // from code: nothing is called
    EXPECT_EQ(jhtest::currentSlot()["gameSpeed"].asNumber(), 3);

    struct Case {
        const char* what;
        float value;  // where the finger stops, as a slider value
        double stored;
    };
    const Case cases[] = {{"fully right", 13, 3}, {"fully left", 2, 12}, {"the middle", 7.5f, 7.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dragTo(speed, trackX(speed, c.value));
        EXPECT_NEAR(jhtest::currentSlot()["gameSpeed"].asNumber(), c.stored, 1e-3);
        EXPECT_NEAR(game::OptionLayer::gameSpeed, c.stored, 1e-3);
        EXPECT_NEAR(game::OptionLayer::getGameSpeed(), c.stored, 1e-3);
    }
}

TEST_F(SettingsPanelTest, TheMusicSliderSetsMusicAndEffectsTogether) {
    game::SoundHelper::setMusicVolume(0.4);
    openPanel();
    auto music = slider("musicSlider");
    ASSERT_TRUE(music);
    EXPECT_FLOAT_EQ(music->getValue(), 0.4f);
    dragTo(music, trackX(music, -0.2f));
    EXPECT_EQ(game::SoundHelper::getMusicVolume(), 0);
    EXPECT_EQ(jhtest::currentSlot()["musicVolume"].asNumber(), 0);
    EXPECT_EQ(AudioEngine::shared().getBackgroundMusicVolume(), 0);
    EXPECT_EQ(AudioEngine::shared().getEffectsVolume(), 0);
    dragTo(music, trackX(music, 0.5f));
    EXPECT_NEAR(game::SoundHelper::getMusicVolume(), 0.5, 1e-3);
}

TEST_F(SettingsPanelTest, TheHelpPageComesToRestOnAPageWithItsDot) {
    openPanel();
    tap("help");
    auto page = help();
    ASSERT_TRUE(page);
    auto view = page->getScrollView();
    EXPECT_FLOAT_EQ(view->getViewSize().width, game::Page_Width);
    EXPECT_FLOAT_EQ(view->getContainerSize().width, game::Page_Width * game::Page_Count);
    EXPECT_EQ(page->getMarkedPage(), 0);
    struct Case {
        float releasedAt;
        int page;
    };
    // Nearer the second page from half the width on.
    for (const Case& c : {Case{-294.5f, 1}, Case{-294.f, 0}, Case{-589.f, 1}, Case{-10.f, 0}}) {
        SCOPED_TRACE(c.releasedAt);
        view->setContentOffset({c.releasedAt, 0});
        tapNode(view);  // a touch that reaches the pages ends: the view comes to rest
        wait(game::HelpLayer::SnapSeconds + 0.05);
        EXPECT_FLOAT_EQ(view->getContentOffset().x, -game::Page_Width * float(c.page));
        EXPECT_EQ(page->getMarkedPage(), c.page);
    }
    // A swipe to the second page marks the second dot.
    Rect box = view->worldBoundingBox();
    dragFromTo({box.origin.x + box.size.width - 10, box.origin.y + 100}, {box.origin.x - 200, box.origin.y + 100}, 10);
    wait(0.2);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -game::Page_Width);
    EXPECT_EQ(page->getMarkedPage(), 1);
    auto dot = findByName(page, "currentDot");
    const float secondDotX = dot->getPositionX();
    // Choosing Help again brings back the first page and its dot.
    tap("help");
    ASSERT_NE(help(), page);
    EXPECT_FLOAT_EQ(help()->getScrollView()->getContentOffset().x, 0);
    EXPECT_EQ(help()->getMarkedPage(), 0);
    EXPECT_FLOAT_EQ(findByName(help(), "currentDot")->getPositionX(), secondDotX - game::HelpLayer::DotSpacing);
}

TEST_F(SettingsPanelTest, CloseShowsTheHomeScreenAgainAndSavesNothing) {
    auto panel = openPanel();
    const auto slotBefore = FileUtils::shared().readFile(game::common::slotSavePath());
    auto speed = slider("speedSlider");
    dragTo(speed, trackX(speed, 7.5f));
    dragTo(slider("musicSlider"), trackX(slider("musicSlider"), 0.1f));
    tap("close");
    EXPECT_FALSE(panel->getParent());
    EXPECT_TRUE(status()->isVisible());
    EXPECT_TRUE(menu()->isVisible());
    // The choices stand in the record in memory only.
    EXPECT_NEAR(jhtest::currentSlot()["gameSpeed"].asNumber(), 7.5, 1e-3);
    EXPECT_TRUE(FileUtils::shared().readFile(game::common::slotSavePath()) == slotBefore);
}

TEST_F(SettingsPanelTest, TheAccountButtonRunsThePlatformLoginThenTheServerLogin) {
    std::string sent;
    game::LoginService::loginPlatform = [](std::function<void(const std::string&)> onUser) { onUser("4242"); };
    game::LoginService::loginServer = [&](const std::string& uid, std::function<void()> done) {
        sent = uid;
        done();
    };
    auto panel = openPanel();
    size_t children = panel->getRightLayer()->getChildrenCount();
    tap("switchAccount");
    EXPECT_EQ(sent, "4242");
    EXPECT_EQ(panel->getRightLayer()->getChildrenCount(), children);  // nothing shown
}

TEST_F(SettingsPanelTest, TheReturnDropsEveryPartOfThePlaySavesNothingAndContinueRebuildsFromTheFile) {
    auto panel = openPanel();
    // Play since the last save: changes that the return must lose.
    game::Father::sharedFather()->setName("改过的父亲");
    game::Girl::sharedGirl()->setName("改过的女儿");
    game::MainPersonInfo::sharedMainPersonInfo()->setMoney(12345);
    game::GameEvent::getEventByEventName(game::First_Start_Explain)->setEventStatus(7);
    const auto slotBefore = FileUtils::shared().readFile(game::common::slotSavePath());
    ASSERT_TRUE(slotBefore);
    const int moneySaved = game::MainPersonInfo::sharedMainPersonInfo()->getNumberMoney() - 12345;
    ASSERT_TRUE(game::BagsGoodsGridLayer::sharedBagsGoodsGrid());  // the bag screen's grid, once opened
    int gemLaneReleased = 0;
    game::GemLaneLink::releaseData = [&] { ++gemLaneReleased; };

    tap("returnToMenu");
    auto confirm = findByName("ReturnMenuLayer");
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(findLabel(confirm, "请确认游戏已经存档，否则将丢失未保\n存的数据，确定返回主菜单吗？"));
    // It takes every touch: the options page's buttons beneath it do nothing.
    tap("close");
    EXPECT_TRUE(panel->getParent());
    tap("cancel");
    EXPECT_FALSE(confirm->getParent());

    tap("returnToMenu");
    auto oldScene = running();
    tap("ok");
    EXPECT_NE(running(), oldScene);
    EXPECT_EQ(running()->getChildrenCount(), 1u);  // the main menu alone, no quit layer
    EXPECT_TRUE(findByName("MainMenuLayer"));
    // Every singleton of the play is gone.
    EXPECT_FALSE(game::GameMainBackgroundLayer::getSharedGameMainBackgroundLayer());
    EXPECT_FALSE(game::GirlLayer::getSharedGirlLayer());
    EXPECT_FALSE(game::MainPersonInfo::exists());
    EXPECT_FALSE(game::MainPersonInfoLayer::getSharedMainPersonInfoLayer());
    EXPECT_FALSE(game::GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer());
    EXPECT_FALSE(game::BagsGoodsLayer::getSharedBagsGoodsLayer());
    EXPECT_FALSE(game::BagsGoodsGridLayer::getSharedBagsGoodsGrid());
    EXPECT_TRUE(game::SchedulePlan::m_WorkArray.empty());
    EXPECT_FALSE(game::GameEvent::getEventByEventName(game::First_Start_Explain));
    EXPECT_TRUE(game::OverallSituationEvent::m_OverallSituationEventArray().empty());
    EXPECT_FALSE(game::Property::exists());
    EXPECT_EQ(gemLaneReleased, 1);
    EXPECT_EQ(game::FriendlyNPC::getFriendlyNPCAttr(game::Fang_ShiYu), -1);
    // The girl and the father come anew (the ones made now read as fresh).
    EXPECT_EQ(game::Girl::sharedGirl()->getName(), "");
    game::Girl::purge();
    game::Father::purge();
    // Nothing was written.
    EXPECT_TRUE(FileUtils::shared().readFile(game::common::slotSavePath()) == slotBefore);

    tap("continueGame");
    frame();
    ASSERT_EQ(running()->getName(), "GameMainScene");
    EXPECT_EQ(game::Father::sharedFather()->getName(), "zuz");
    EXPECT_NE(game::Girl::sharedGirl()->getName(), "改过的女儿");
    EXPECT_EQ(game::MainPersonInfo::sharedMainPersonInfo()->getNumberMoney(), moneySaved);
    EXPECT_EQ(game::GameEvent::getEventByEventName(game::First_Start_Explain)->getEventStatus(), 1);
}

TEST_F(SettingsPanelTest, TheEndingsReturnWorksWithoutAConfirmation) {
    homeScreen();
    ASSERT_TRUE(game::EndingLinks::releasAllResource);  // the ending's way back, filled at start-up
    game::EndingLinks::releasAllResource();
    EXPECT_TRUE(findByName("MainMenuLayer"));
    EXPECT_FALSE(game::GirlLayer::getSharedGirlLayer());
}

TEST_F(SettingsPanelTest, TheOptionServicesAreTheGamesOwn) {
    jhtest::currentSlot()["gameSpeed"] = 7.35;
    EXPECT_DOUBLE_EQ(game::OptionLayer::getGameSpeed(), 7.35);
    EXPECT_EQ(&game::OptionLayer::gameSpeed, &game::OptionServices::gameSpeed);
    homeScreen();
    EXPECT_EQ(&game::OptionLayer::saveData(), &game::DataRegistry::DefaultTxt);
    EXPECT_TRUE(slotFileExists());
    game::OptionLayer::createTooltip("saveSuccess");
    EXPECT_TRUE(findLabel("存档成功"));
}

}  // namespace
