// The new-game prompt and the opening story: OK resets the record and the story flags, deletes
// the save, keeps the global record and fades into the opening; cancel brings a fresh menu. The
// pages type one whole character a step, a touch completes the text and the next turns the
// page when the finger lifts; the voice-overs stop and start in turn; the last page leaves only
// the setup in the scene.
#include <gtest/gtest.h>

#include "foundation/init_animate_scene.h"
#include "foundation/music.h"
#include "foundation/registry_fixture.h"
#include "frontend/init_anime_layer.h"
#include "frontend/restart_layer.h"
#include "frontend_fixture.h"
#include "story/game_event.h"
#include "story/overall_situation_event.h"

namespace {

using namespace engine;
using game::InitAnimeLayer;

class NewGameTest : public fetest::FrontEndTest {
protected:
    // The opening scene as the prompt's fade leaves it.
    Ptr<game::InitAnimateScene> openingScene() {
        auto opening = game::InitAnimateScene::create();
        Director::shared().replaceScene(opening);
        frame();
        return opening;
    }
    static Ptr<InitAnimeLayer> page() {
        for (const auto& c : running()->getChildren())
            if (auto p = std::dynamic_pointer_cast<InitAnimeLayer>(c)) return p;
        return nullptr;
    }
    static std::vector<std::string> audio(const std::string& op) {
        std::vector<std::string> out;
        for (const auto& c : AudioEngine::shared().calls())
            if (c.op == op) out.push_back(c.path);
        return out;
    }
};

TEST_F(NewGameTest, OkResetsTheRecordDeletesTheSaveKeepsTheGlobalRecordAndFadesIntoTheOpening) {
    writeSlotSave([](jhtest::Spot r) { r["mainData"]["girl"]["name"] = "旧存档"; });
    game::LoadingLayer::readSlotSave();
    game::GameEvent::getEventByEventName(game::First_Start_Explain)->setEventStatus(1);
    jhtest::currentRecord()["shopMall"][5] = 1;
    jhtest::currentRecord()["overallSituationEvent"].setJson("[1, 0, 1]");
    const std::string record = jhtest::currentRecord().dump();
    game::common::SaveUserRecordData();
    const auto recordFile = FileUtils::shared().readFile(game::common::globalRecordPath());
    ASSERT_TRUE(recordFile);
    bool menuDropped = false;
    game::setDropFunctionMenuHook([&] { menuDropped = true; });

    showMainMenu();
    tap("newGame");
    tap("ok");
    EXPECT_TRUE(menuDropped);
    // The template's copy, but for the opening scene's volume, stored as it was made.
    jhtest::Doc fresh = jhtest::slotTemplate();
    fresh["musicVolume"] = game::InitAnimateScene::kOpeningVolume;
    EXPECT_TRUE(jhtest::currentSlot().dump() == fresh.dump());
    EXPECT_EQ(game::GameEvent::getEventByEventName(game::First_Start_Explain)->getEventStatus(), 0);
    EXPECT_EQ(game::OverallSituationEvent::m_OverallSituationEventArray().at(2)->getEventStatus(), 1);
    EXPECT_FALSE(slotFileExists());
    EXPECT_EQ(jhtest::currentRecord().dump(), record);
    EXPECT_TRUE(FileUtils::shared().readFile(game::common::globalRecordPath()) == recordFile);
    // The opening's first voice-over starts as the 0.3 s fade begins; its scene comes halfway.
    EXPECT_EQ(audio("playEffect").back(), *game::common::getMusicPath("dub", 0));
    EXPECT_TRUE(Director::shared().isInTransition());
    wait(0.35);
    EXPECT_EQ(running()->getName(), "InitAnimateScene");
    EXPECT_TRUE(findByName("InitAnimeFirstLayer"));
    game::registerHomeServices();

    // Without a save the same road runs.
    showMainMenu();
    tap("newGame");
    tap("ok");
    wait(0.35);
    EXPECT_EQ(running()->getName(), "InitAnimateScene");
}

TEST_F(NewGameTest, CancelBringsAFreshMainMenuInTheSameScene) {
    showMainMenu();
    auto scene = running();
    tap("newGame");
    auto prompt = findByName("RestartLayer");
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(findLabel(prompt, "重新开始游戏后，之前的存档记录将\n被覆盖，确定重新开始吗？"));
    jhtest::currentRecord()["UID"] = "10086";  // the id label is worked out anew
    tap("cancel");
    EXPECT_FALSE(prompt->getParent());
    auto menu = findByName("MainMenuLayer");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getParent(), scene.get());
    EXPECT_EQ(labelText("playerId"), "10086");
}

TEST_F(NewGameTest, APageTypesOneWholeCharacterEveryStepWithItsLineBreaks) {
    const game::DataTable shipped = game::DataRegistry::StoryTxt;
    jhtest::editTable(game::DataRegistry::StoryTxt, [](jhtest::Spot story) { story["p1"] = "雍正 八年.\\北风"; });
    openingScene();
    auto p = page();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getName(), "InitAnimeFirstLayer");
    EXPECT_EQ(p->getText(), "雍正 八年.\n北风");
    // One step every 0.05 s: a three-byte character, a blank, a full stop and a line feed alike.
    const std::vector<std::string> shown{"雍", "雍正", "雍正 ", "雍正 八", "雍正 八年", "雍正 八年.", "雍正 八年.\n",
                                         "雍正 八年.\n北", "雍正 八年.\n北风"};
    for (const auto& s : shown) {
        wait(InitAnimeLayer::TypingInterval);
        EXPECT_EQ(p->getShownText(), s);
        EXPECT_EQ(p->getTextLabel()->getString(), s);
    }
    EXPECT_TRUE(p->isTypingFinished());
    EXPECT_EQ(p->getTextLabel()->getString().find('\\'), std::string::npos);
    game::DataRegistry::StoryTxt = shipped;
}

TEST_F(NewGameTest, ATouchCompletesTheTextAndTheNextTurnsThePageWhenTheFingerLifts) {
    openingScene();
    auto first = page();
    wait(0.2);
    ASSERT_FALSE(first->isTypingFinished());
    tapNode(first);
    EXPECT_TRUE(first->isTypingFinished());
    EXPECT_EQ(first->getShownText(), first->getText());
    EXPECT_EQ(page(), first);  // not turned

    AudioEngine::shared().clearCalls();
    touchDown(first);
    EXPECT_EQ(page(), first);  // lands: nothing yet
    touchUp(first);
    auto second = page();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getName(), "InitAnimeSecondLayer");
    EXPECT_EQ(second->getZOrder(), 0);  // below the skip button's layer
    EXPECT_FALSE(first->getParent());
    // The old voice-over stops before the new one starts.
    const auto& calls = AudioEngine::shared().calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "stopAllEffects");
    EXPECT_EQ(calls[1].op, "playEffect");
    EXPECT_EQ(calls[1].path, *game::common::getMusicPath("dub", 1));

    // A page whose text has typed itself out turns on one touch.
    wait(10);
    ASSERT_TRUE(second->isTypingFinished());
    tapNode(second);
    EXPECT_EQ(page()->getName(), "InitAnimeThirdLayer");
}

TEST_F(NewGameTest, TheEighthPageShowsTheSeventhPictureAndLeavesOnlyTheSetup) {
    auto opening = openingScene();
    for (int n = 1; n <= 7; ++n) {
        auto p = page();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->getPageNumber(), n);
        tapNode(p);
        tapNode(p);
    }
    auto last = page();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->getName(), "InitAnimeEighthLayer");
    auto picture = std::dynamic_pointer_cast<Sprite>(findByName(last, "picture"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getTexture()->path(), "images/init/init7.png");
    tapNode(last);
    tapNode(last);
    ASSERT_EQ(opening->getChildrenCount(), 1u);
    EXPECT_EQ(opening->getChildren()[0]->getName(), "MainSetLayer");
    EXPECT_FALSE(findByName("skip"));
    EXPECT_FALSE(findByName("QuitLayer"));
    EXPECT_EQ(lastMusic().first, *game::common::getMusicPath("music", 17));
}

}  // namespace
