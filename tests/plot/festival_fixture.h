// Shared set-up of the festival tests: a play as the game scene builds it (the shipped tables,
// fresh models, the story flags, nothing worn), the girl's home figure on an otherwise empty
// running scene, and a stand-in for the daily runner's festival step, which opens a festival
// as the runner does (the year's flag set to its index, the scene made while the flag was 0
// and added at the runner's drawing order). The month-run notifications and the dialogue
// played are recorded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/notifications.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "home/girl_layer.h"
#include "home/home_services.h"
#include "model/play_fixture.h"
#include "plot/competition_layer.h"
#include "plot/new_year_layer.h"
#include "plot/plot_services.h"
#include "plot/question_layer.h"
#include "story/dialog_box_layer.h"
#include "story/dialog_tables.h"
#include "support/game_screen.h"
#include "support/json_spot.h"

namespace festtest {

using engine::Ptr;

class FestivalTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        jhtest::initGameHeadless();
        jhtest::resetStage();
        jhtest::freshWritableDir();
        newScene();
        game::registerHomeServices();
        game::registerPlotServices();
        takeOffEverything();
        game::Girl::sharedGirl()->setName("小桃");
        engine::AudioEngine::shared().clearCalls();
    }
    void TearDown() override {
        engine::NotificationCenter::shared().removeAllObservers(this);
        jhtest::resetStage();
        game::GirlLayer::purge();
        PlayTest::TearDown();
    }

    // A fresh running scene with the girl's home figure at order 1 and the notifications counted.
    void newScene() {
        scene = engine::Scene::create();
        engine::Director::shared().replaceScene(scene);
        engine::Director::shared().step(1.0 / 60);
        game::GirlLayer::purge();
        scene->addChild(game::GirlLayer::sharedGirlLayer(game::Girl::sharedGirl()), 1);
        auto& centre = engine::NotificationCenter::shared();
        centre.removeAllObservers(this);
        pauses = executes = 0;
        centre.addObserver(this, game::PAUSE_EVENT, [this] { ++pauses; });
        centre.addObserver(this, game::EXECUTE_EVENT, [this] {
            ++executes;
            if (onExecute) onExecute();
        });
        shown.clear();
    }

    static void setCalendar(int year, int month) {
        auto* info = game::MainPersonInfo::sharedMainPersonInfo();
        info->setYear(year);
        info->setMonth(month);
    }
    static void setMoney(double money) {
        auto* info = game::MainPersonInfo::sharedMainPersonInfo();
        info->setMoney(money - info->getNumberMoney());
    }
    static void setFatigue(double fatigue) { game::MainPersonInfo::sharedMainPersonInfo()->setInitFatigue(fatigue); }
    static double money() { return game::MainPersonInfo::sharedMainPersonInfo()->getNumberMoney(); }
    static int reputation() { return game::MainPersonInfo::sharedMainPersonInfo()->getNumberReputation(); }
    static double fatigue() { return game::MainPersonInfo::sharedMainPersonInfo()->getNumberFatigue(); }
    static int flag(const char* name) { return game::GameEvent::getEventByEventName(name)->getEventStatus(); }

    // What the runner's festival step does on a festival day of the current year: the year's
    // flag k becomes k, and the scene is opened and added only while the flag was 0.
    enum class Festival { MidAutumn, DoubleNinth, NewYear };
    Ptr<engine::Node> runFestivalStep(Festival f) {
        static const char* const flags[3][6] = {
            {game::First_Mid_Autumn_1, game::First_Mid_Autumn_2, game::First_Mid_Autumn_3, game::First_Mid_Autumn_4,
             game::First_Mid_Autumn_5, game::First_Mid_Autumn_6},
            {game::First_Chong_Yang_1, game::First_Chong_Yang_2, game::First_Chong_Yang_3, game::First_Chong_Yang_4,
             game::First_Chong_Yang_5, game::First_Chong_Yang_6},
            {game::First_NewYear_1, game::First_NewYear_2, game::First_NewYear_3, game::First_NewYear_4,
             game::First_NewYear_5, game::First_NewYear_6}};
        const int k = game::MainPersonInfo::sharedMainPersonInfo()->getNumberYear() - 7;
        auto e = game::GameEvent::getEventByEventName(flags[int(f)][k - 1]);
        const int was = e->getEventStatus();
        e->setEventStatus(k);
        if (was != 0) return nullptr;
        Ptr<engine::Node> node = f == Festival::MidAutumn     ? game::openQuestionLayer()
                                 : f == Festival::DoubleNinth ? game::openCompetitionLayer()
                                                              : game::openNewYearLayer();
        scene->addChild(node, f == Festival::DoubleNinth ? game::DialogBoxZ : 3);
        return node;
    }

    // The festival in its month of the year, through the step; the opened screen.
    template <class Layer>
    Ptr<Layer> openFestival(Festival f, int year) {
        static constexpr int months[] = {8, 9, 12};
        setCalendar(year, months[int(f)]);
        auto layer = std::dynamic_pointer_cast<Layer>(runFestivalStep(f));
        EXPECT_TRUE(layer);
        return layer;
    }

    // The dialogue box on top of the running scene, or nothing.
    Ptr<game::DialogBoxLayer> box() const {
        Ptr<game::DialogBoxLayer> top;
        for (const auto& n : scene->getChildren())
            if (auto b = std::dynamic_pointer_cast<game::DialogBoxLayer>(n)) top = b;
        return top;
    }
    template <class T>
    Ptr<T> onScene() const {
        for (const auto& n : scene->getChildren())
            if (auto c = std::dynamic_pointer_cast<T>(n)) return c;
        return nullptr;
    }
    Ptr<engine::Node> chooseLayer() const { return engine::findByName(scene, "ChoiceOverlay"); }

    // Types the line on show out and taps it away; the line's raw text is recorded in `shown`.
    void advance() {
        auto b = box();
        ASSERT_TRUE(b) << "no dialogue on show";
        for (int i = 0; i < 900 && !b->isTextComplete(); ++i) engine::Director::shared().step(1.0 / 60);
        if (b->getDialog()) shown.push_back(b->getDialog()->getTalk());
        engine::tapNode(engine::findByName(b, "tapStrip"));
        engine::Director::shared().step(1.0 / 60);
    }
    // Taps through dialogue until `done` holds (at most `most` lines).
    void advanceUntil(const std::function<bool()>& done, int most = 40) {
        for (int i = 0; i < most && !done(); ++i) {
            advance();
            if (::testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(done()) << "the dialogue did not get there";
    }

    // Plays the lines up to the festival's choice overlay.
    void toChoice() {
        advanceUntil([&] { return chooseLayer() != nullptr; });
    }
    // The texts of an entry's lines, as stored.
    static std::vector<std::string> talks(const char* key) {
        std::vector<std::string> out;
        if (const auto* e = game::DialogTables::entry("json/data/daily.data", key))
            for (const auto& row : jhtest::Spot(*e).elements()) out.push_back(row["talk"].asText());
        return out;
    }

    int countMusic(int id) const {
        auto path = game::common::getMusicPath("music", id);
        int n = 0;
        for (const auto& c : engine::AudioEngine::shared().calls())
            if (c.op == "playBackgroundMusic" && path && c.path == *path && c.loop) ++n;
        return n;
    }

    Ptr<engine::Scene> scene;
    int pauses = 0, executes = 0;
    std::function<void()> onExecute;
    std::vector<std::string> shown;
};

}  // namespace festtest
