// The loading screen under the manual clock: stage timings, the bar and its cursor, the strip,
// the hand-over to the main menu, a second run after an account switch, the slot-save read
// with its 58 zeros, and the clear stop on a table that does not parse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "foundation/data_registry.h"
#include "foundation/loading_layer.h"
#include "foundation/main_menu_stub.h"
#include "foundation/registry_fixture.h"
#include "foundation/save_data.h"
#include "story/event.h"
#include "story/game_event.h"
#include "support/game_screen.h"

namespace {

using engine::Director;
using game::DataRegistry;
using game::LoadingLayer;
namespace common = game::common;

constexpr double kFrame = Director::kFrame;

// What runLoader measured in one run, in seconds since the layer was created; the tests compare it
// with the timetable.
struct LoaderRun {
    std::vector<double> stageAt;  // seconds after create, stage 1 to 10
    // The bar's percentage, read 0.1 s after each stage change, when its move has ended.
    std::vector<float> barAfterMove;
    // Stays -1 until the menu is found, which is also what keeps the loop in runLoader going.
    double menuAt = -1;
    // Turns false if at some stage change the cursor is more than 0.01 away from the place that
    // the previous percentage gives.
    bool cursorStartedAtPrevious = true;
};

// Creates a loading layer in a fresh scene and steps frame by frame until the main menu shows.
LoaderRun runLoader() {
    auto& d = Director::shared();
    auto scene = engine::Scene::create();
    d.replaceScene(scene);
    auto layer = LoadingLayer::create();
    scene->addChild(layer);
    // The director's clock runs on from one run to the next, so times are taken relative to this
    // start.
    const double start = d.getTotalTime();
    LoaderRun run;
    // Relies on a new layer putting the static m_stage back to 1. The change from 1 to 2 then
    // marks that stage 1 has run, and the change to 11 marks stage 10.
    int seen = 1;
    double pendingBarCheck = -1;
    // The frame limit ends the loop if the menu never comes; menuAt is then still -1 and the
    // caller's check on it fails.
    for (int frame = 0; frame < 400 && run.menuAt < 0; ++frame) {
        d.step(kFrame);
        double now = d.getTotalTime() - start;
        if (LoadingLayer::m_stage != seen) {
            seen = LoadingLayer::m_stage;
            run.stageAt.push_back(now);
            float width = layer->getBar()->getContentSize().width;
            // The cursor's x is a share of the bar's width: with a width of 500 and a previous
            // value of 20 it should stand at 100.
            float expectX = width * LoadingLayer::m_previousValue / 100;
            if (std::fabs(layer->getCursor()->getPositionX() - expectX) > 0.01f) run.cursorStartedAtPrevious = false;
            pendingBarCheck = now + 0.1;
        }
        // The small allowance absorbs rounding in the summed frame times; without it the reading
        // could slip by one frame.
        if (pendingBarCheck >= 0 && now + 1e-6 >= pendingBarCheck) {
            run.barAfterMove.push_back(layer->getBar()->getPercentage());
            pendingBarCheck = -1;
        }
        // Looked for after the bar is read: the menu comes 0.1 s after stage 10, in the same frame
        // as the tenth reading, so ending the loop earlier would lose that reading.
        if (engine::findByName(scene, game::MainMenuStubLayer::kName)) run.menuAt = now;
    }
    return run;
}

// Every test starts with an empty writable directory, template records, no story events and a
// cleared error flag, since all of these are static and would carry over from the test before.
class LoadingLayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { jhtest::initGameHeadless(); }
    void SetUp() override {
        jhtest::freshWritableDir();
        jhtest::resetStage();
        engine::Random::seed(5);
        common::NATIVE_DATA_ERROR = false;
        jhtest::setCurrentRecord(jhtest::recordTemplate());
        common::useSlotSaveTemplate();
        game::Event::releaseEventData();
    }
    // Leaves a slot save on disk whose flags run 1, 2, 3, 1 and so on, never 0, so that zeros
    // added on loading can be told apart from stored ones. The template is put back in memory
    // afterwards, so the flags can only come back from the file.
    void writeSlotSaveWithFlags(size_t entries) {
        jhtest::Doc r = jhtest::slotTemplate();
        // The template's list already has one entry, so it is emptied first to make the count
        // exact.
        r["gameEvent"].setJson("[]");
        for (size_t i = 0; i < entries; ++i) r["gameEvent"].push(int(i % 3) + 1);
        jhtest::setCurrentSlot(r);
        common::SaveUserData();
        common::useSlotSaveTemplate();
    }
};

TEST_F(LoadingLayerTest, StagesRunOnTheirTimesAndASecondRunParsesNothing) {
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass == 1 ? "first run" : "second run after an account switch");
        // A running count for the whole process, so the second pass compares it with its value
        // just before the run.
        int parsedBefore = game::dataTablesParsed();
        LoaderRun run = runLoader();
        if (pass == 2) {
            EXPECT_EQ(game::dataTablesParsed(), parsedBefore);
        }

        ASSERT_EQ(run.stageAt.size(), 10u);
        for (int n = 1; n <= 10; ++n) {
            // Stage 1 is due at 1.0 s, stage 2 at 1.12 s and stage 10 at 2.08 s.
            double due = 1.0 + 0.12 * (n - 1);
            // A stage runs on the first frame at or after its time.
            EXPECT_GE(run.stageAt[n - 1], due - 1e-6) << "stage " << n;
            EXPECT_LT(run.stageAt[n - 1], due + kFrame - 1e-6) << "stage " << n;
        }
        ASSERT_EQ(run.barAfterMove.size(), 10u);
        for (int n = 1; n <= 10; ++n) EXPECT_FLOAT_EQ(run.barAfterMove[n - 1], 10.0f * n) << "stage " << n;
        EXPECT_TRUE(run.cursorStartedAtPrevious);
        EXPECT_NEAR(run.menuAt, run.stageAt[9] + 0.1, 1e-6);
        EXPECT_EQ(LoadingLayer::m_stage, 11);

        auto scene = Director::shared().getRunningScene();
        EXPECT_EQ(engine::findByName(scene, "LoadingLayer"), nullptr);
        EXPECT_NE(engine::findLabel(scene, "版本号:1.2.5"), nullptr);
        // Every table that is written is in its field (the logo scene sets the music table).
        for (const auto& f : DataRegistry::fields()) {
            // Fields that belong to no loader stage, and modules without a table file, may stay
            // null.
            if (f.stage > 0 && !game::dataTablePath(f.module).empty()) {
                EXPECT_NE(*f.slot, nullptr) << f.field;
            }
        }
        EXPECT_EQ(game::GameEvent::m_GameEventArray().size(), 499u);
    }
}

TEST_F(LoadingLayerTest, PanelAndBarStandOnScreenAtBothSizes) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        auto scene = engine::Scene::create();
        Director::shared().replaceScene(scene);
        auto layer = LoadingLayer::create();
        scene->addChild(layer);
        Director::shared().step(kFrame);
        auto panel = engine::findByName(layer, "panel");
        ASSERT_NE(panel, nullptr);
        engine::Rect p = panel->worldBoundingBox(), bar = layer->getBar()->worldBoundingBox();
        // Hung 84 points below the top edge, centred, clear of the bar at height 140.
        EXPECT_FLOAT_EQ(p.maxY(), game::HEIGHT - 84);
        EXPECT_NEAR(p.minX() + p.size.width / 2, game::WIDTH / 2, 0.5);
        // The panel must fit the design width that starts at OFFSET, which is stricter than being
        // on the screen.
        EXPECT_GE(p.minX(), game::OFFSET);
        EXPECT_LE(p.maxX(), game::OFFSET + game::DESIGN_WIDTH);
        EXPECT_FLOAT_EQ(bar.minY() + bar.size.height / 2, 140);
        EXPECT_GT(p.minY(), bar.maxY());
        EXPECT_GE(bar.minX(), game::OFFSET);
        EXPECT_LE(bar.maxX(), game::OFFSET + game::DESIGN_WIDTH);
        if (const char* keep = std::getenv("JH_KEEP_SHOTS"))
            Director::shared().screenshot(std::string(keep) + "/loading_" + std::to_string(w) + ".png");
        jhtest::expectReadableScreen("loading_" + std::to_string(w));
        jhtest::resetStage();
    }
    jhtest::useScreen(1136, 640);
}

TEST_F(LoadingLayerTest, NoSlotSaveKeepsTheTemplateAndBuildsANewGame) {
    // The 9 is a marker: if the loader went on with the record in memory, the dump below would
    // differ from the template's.
    jhtest::currentSlot()["gameSpeed"] = 9;  // the loader makes a fresh copy
    runLoader();
    EXPECT_EQ(jhtest::currentSlot().dump(), jhtest::slotTemplate().dump());
    // Without a save file nothing is appended: the list keeps the template's single entry.
    EXPECT_EQ(jhtest::currentSlot()["gameEvent"].size(), 1u);
    ASSERT_NE(game::GameEvent::getEventByEventName(game::First_Dau_Mood), nullptr);
    EXPECT_EQ(game::GameEvent::getEventByEventName(game::First_Dau_Mood)->getEventStatus(), 5);
}

TEST_F(LoadingLayerTest, SavedFlagListsGrowByFiftyEightZerosWhenShort) {
    struct Case {
        size_t stored, loaded;
    };
    // The limit lies between 441 and 442 entries: 441 grows to 499 and 100 to 158, while 442 stays
    // as it is although it is shorter than 499. An empty list becomes 58 zeros.
    const Case cases[] = {{441, 499}, {499, 499}, {442, 442}, {520, 520}, {100, 158}, {0, 58}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        writeSlotSaveWithFlags(c.stored);
        ASSERT_TRUE(LoadingLayer::readSlotSave());
        const jhtest::Spot list = jhtest::currentSlot()["gameEvent"];
        ASSERT_EQ(list.size(), c.loaded);
        for (size_t i = 0; i < c.loaded; ++i)
            ASSERT_EQ(list[i].asInt(), i < c.stored ? int(i % 3) + 1 : 0) << i;
        const auto& flags = game::GameEvent::m_GameEventArray();
        // The event array has 499 events however long the loaded list is, so neither 58 entries
        // nor 520 change its size.
        ASSERT_EQ(flags.size(), 499u);
        if (c.stored >= 441) {
            // Index 440 is the last entry of a 441-entry save: 440 % 3 is 2, so its flag is 3.
            EXPECT_EQ(flags[440]->getEventStatus(), int(440 % 3) + 1);
        }
        if (c.stored == 441) {
            EXPECT_EQ(flags[441]->getEventStatus(), 0);
        }
    }
}

TEST_F(LoadingLayerTest, LoaderReadsTheSlotSaveAndADamagedOneAsANewGame) {
    writeSlotSaveWithFlags(441);
    runLoader();
    EXPECT_EQ(jhtest::currentSlot()["gameEvent"].size(), 499u);
    EXPECT_FALSE(common::NATIVE_DATA_ERROR);

    std::ofstream(common::slotSavePath(), std::ios::trunc) << "";
    // The events built by the first run are released, so the statuses checked below come from the
    // second one.
    game::Event::releaseEventData();
    runLoader();
    EXPECT_TRUE(common::NATIVE_DATA_ERROR);
    // The template's one entry plus 58 zeros. A damaged save still goes through the step that
    // lengthens the list, unlike a start with no save, where the size stays 1.
    EXPECT_EQ(jhtest::currentSlot()["gameEvent"].size(), 59u);
    EXPECT_FALSE(common::hasSlotSave());
    const auto& flags = game::GameEvent::m_GameEventArray();
    ASSERT_EQ(flags.size(), 499u);
    // Indexes 153 and 363 lie beyond the 59 entries of the list, so these statuses come from the
    // new game's set-up and not from the record.
    EXPECT_EQ(flags[153]->getEventStatus(), 5);
    EXPECT_EQ(flags[363]->getEventStatus(), -1);
}

TEST_F(LoadingLayerTest, StripMovesRightAndWrapsWhileOnScreen) {
    auto scene = engine::Scene::create();
    Director::shared().replaceScene(scene);
    auto layer = LoadingLayer::create();
    scene->addChild(layer);
    auto strip = layer->getStrip();
    float x0 = strip->getPositionX();
    Director::shared().step(0.3 + 0.3);  // first tick at 0.3 s, its move takes 0.3 s
    EXPECT_NEAR(strip->getPositionX(), x0 + 20, 0.01);

    // The move begun by the second tick is stopped, or it would go on changing the position set on
    // the next line.
    strip->stopAllActions();
    strip->setPositionX(LoadingLayer::kStripWrap);
    Director::shared().step(0.3 + 0.3);
    // From the wrap point the strip jumps to -1 and then makes its usual move of 20, which ends at
    // 19.
    EXPECT_NEAR(strip->getPositionX(), -1 + 20, 0.01);

    EXPECT_TRUE(layer->isScheduled(LoadingLayer::kStripTimer));
    // The local pointer keeps the layer alive after its removal, so its timer can still be asked
    // about.
    layer->removeFromParent();
    EXPECT_FALSE(layer->isScheduled(LoadingLayer::kStripTimer));
}

TEST_F(LoadingLayerTest, InstalledMainMenuAndFunctionMenuHooksAreUsed) {
    int dropped = 0;
    game::setDropFunctionMenuHook([&] { ++dropped; });
    game::setMainMenuFactory([] {
        auto l = engine::Layer::create();
        l->setName("FrontEndMainMenu");
        return std::static_pointer_cast<engine::Node>(l);
    });
    auto& d = Director::shared();
    auto scene = engine::Scene::create();
    d.replaceScene(scene);
    scene->addChild(LoadingLayer::create());
    // One long step covers the whole load: stage 10 is due at 2.08 s and the menu 0.1 s later.
    d.step(3.0);
    game::setMainMenuFactory(nullptr);
    // The hook holds a reference to the local counter, so it has to be taken out before the test
    // returns.
    game::setDropFunctionMenuHook(nullptr);
    EXPECT_EQ(dropped, 1);
    EXPECT_NE(engine::findByName(scene, "FrontEndMainMenu"), nullptr);
    EXPECT_EQ(engine::findByName(scene, game::MainMenuStubLayer::kName), nullptr);
}

// A broken table stops start-up with a message naming the file and the parse error. Run in a
// fresh process, where no table has been parsed yet.
TEST(LoadingLayerDeathTest, BrokenTableStopsTheLoaderWithAClearMessage) {
    // In this style the child process runs the test binary anew instead of going on from a fork,
    // which gives the unparsed state the test needs. The child tells its result by its exit code
    // and one line on stderr, and the pattern wants the file name followed by a line and a column.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            jhtest::initGameHeadless();
            std::string dir = jhtest::makeTempDir("jhbroken");
            std::filesystem::create_directories(dir + "/jsondata");
            std::ofstream(dir + "/jsondata/gostreetstrings.json") << "{\n  \"go\": [1, 2,\n}\n";
            engine::FileUtils::shared().addSearchPath(dir, true);
            auto scene = engine::Scene::create();
            Director::shared().replaceScene(scene);
            auto layer = LoadingLayer::create();
            scene->addChild(layer);
            Director::shared().step(3.0);
            bool stopped = LoadingLayer::m_stage == 1 && engine::findByName(scene, "MainMenuLayer") == nullptr &&
                           engine::findByName(scene, "loadError") != nullptr;
            std::fprintf(stderr, "%s|%s\n", stopped ? "stopped" : "ran on", LoadingLayer::m_loadError.c_str());
            std::fflush(stderr);
            std::_Exit(stopped ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "stopped\\|.*jsondata/gostreetstrings\\.json:[0-9]+:[0-9]+");
}

}  // namespace
