// Shared set-up of the adventure's tests: a play as the game scene builds it (the shipped
// tables once, fresh models, story flags and bag for every test, a seeded generator), a running
// scene holding the girl's home figure, and helpers that read dialogues, tap places and
// choices by name, and stand in for the month run's day ticker.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "adventure/adventure_links.h"
#include "adventure/camp_night.h"
#include "adventure/risk_map_layer.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/notifications.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "home/girl_layer.h"
#include "home/home_services.h"
#include "home/main_person_info_layer.h"
#include "model/main_person_info.h"
#include "model/risk_map_info.h"
#include "model/play_fixture.h"
#include "foundation/text_tables.h"
#include "story/dialog_box_layer.h"
#include "support/game_screen.h"
#include "support/json_spot.h"

namespace advtest {

using engine::Director;
using engine::Ptr;

// Counts the month run's two notifications as its day ticker would hear them.
struct TickerStandIn {
    int pauses = 0, executes = 0;
    bool running = true;
    void observe() {
        engine::NotificationCenter::shared().addObserver(this, game::PAUSE_EVENT, [this] {
            ++pauses;
            running = false;
        });
        engine::NotificationCenter::shared().addObserver(this, game::EXECUTE_EVENT, [this] {
            ++executes;
            running = true;
        });
    }
    ~TickerStandIn() { engine::NotificationCenter::shared().removeAllObservers(this); }
};

// An opener that counts its call-backs.
class Opener : public game::BackActionDelegate {
public:
    int backs = 0;
    void getBackAction() override { ++backs; }
};

class AdventureTest : public playtest::PlayTest {
protected:
    static void SetUpTestSuite() {
        PlayTest::SetUpTestSuite();
        game::loadScreenSize();
        game::registerHomeServices();
    }
    void SetUp() override {
        PlayTest::SetUp();
        jhtest::resetStage();
        game::GirlLayer::purge();
        game::MainPersonInfoLayer::purge();
        game::TownHubs::clear();
        game::RiskMapLayer::day = 0;
        game::RiskMapLayer::townId = 0;
        game::EncounterPlotScenes::createFindZhanInCaveLayer = {};
        game::EncounterPlotScenes::createGoldSilverAxeLayer = {};
        game::EncounterPlotScenes::createMeetNoblewomenInRisk = {};
        scene = engine::Scene::create();
        Director::shared().replaceScene(scene);
        scene->addChild(game::GirlLayer::sharedGirlLayer(game::Girl::sharedGirl()), 1);
        engine::AudioEngine::shared().clearCalls();
        engine::logrec::clear();
        ticker.observe();
    }
    void TearDown() override {
        jhtest::resetStage();
        game::GirlLayer::purge();
        game::MainPersonInfoLayer::purge();
        game::TownHubs::clear();
        PlayTest::TearDown();
    }

    // A new play from the templates in the middle of a test, the girl's figure made anew.
    void dropPlayAndStartAgain() {
        if (auto old = game::GirlLayer::getSharedGirlLayer()) old->removeFromParent();
        game::GirlLayer::purge();
        playtest::dropPlay();
        playtest::useNewGameRecords();
        playtest::startPlay();
        scene->addChild(game::GirlLayer::sharedGirlLayer(game::Girl::sharedGirl()), 1);
    }

    // A record of map place `id` with its row changed by `patch` (the table itself stays).
    static game::RiskMapInfo placeWith(int id, const std::function<void(jhtest::Spot row)>& patch);
    // A registry table as it stands, for reading; good until the table is replaced.
    static jhtest::Spot table(const game::DataTable& t) { return jhtest::Spot(*t); }

    // An empty running scene with the girl's figure, at another screen size when one is given.
    void freshStage(int width = 0, int height = 0) {
        if (width) jhtest::useScreen(width, height);
        jhtest::resetStage();
        scene = engine::Scene::create();
        Director::shared().replaceScene(scene);
        if (auto old = game::GirlLayer::getSharedGirlLayer()) old->removeFromParent();
        game::GirlLayer::purge();
        scene->addChild(game::GirlLayer::sharedGirlLayer(game::Girl::sharedGirl()), 1);
        ticker.observe();
    }

    // --- the clock ---
    static void frame() { Director::shared().step(1.0 / 60); }
    static void wait(double seconds) { Director::shared().step(seconds); }

    // --- dialogues ---
    // The boxes on the running scene, in drawing order.
    std::vector<Ptr<game::DialogBoxLayer>> boxes() const {
        std::vector<Ptr<game::DialogBoxLayer>> v;
        for (const auto& n : scene->getChildren())
            if (auto b = std::dynamic_pointer_cast<game::DialogBoxLayer>(n)) v.push_back(b);
        return v;
    }
    Ptr<game::DialogBoxLayer> topBox() const {
        auto v = boxes();
        return v.empty() ? nullptr : v.back();
    }
    // The text of the box on top once typed out ("" when no box is up).
    std::string shownText() {
        auto b = topBox();
        if (!b) return "";
        for (int i = 0; i < 2000 && !b->isTextComplete(); ++i) frame();
        return b->getShownText();
    }
    // Types the top box out and taps it, as a player would; returns the text it showed.
    std::string read() {
        auto b = topBox();
        if (!b) return "";
        std::string text = shownText();
        engine::tapNode(engine::findByName(b, "tapStrip"));
        frame();
        return text;
    }
    // Reads lines until the box on top shows a line of that text (its text is typed out, not
    // tapped) or no box is up; the lines read.
    std::vector<std::string> readUntil(const std::string& text) {
        std::vector<std::string> seen;
        for (int i = 0; i < 60 && topBox() && shownText() != text; ++i) seen.push_back(read());
        return seen;
    }
    // Reads every box until none is up and no timer brings one (at most n lines).
    std::vector<std::string> readAll(int n = 60) {
        std::vector<std::string> seen;
        for (int i = 0; i < n; ++i) {
            if (choiceUp()) break;  // a question waits for its answer
            if (!topBox()) {
                wait(0.5);
                if (!topBox()) break;
            }
            seen.push_back(read());
        }
        return seen;
    }
    bool choiceUp() const { return engine::findByName(scene, "ChoiceOverlay") != nullptr; }
    static std::string riskLine(const std::string& key, size_t n);
    // The first line of a key as the box shows it, with the girl's name in place.
    static std::string shown(const std::string& key, size_t n = 1) {
        std::string t = riskLine(key, n);
        const std::string mark = "girlName", name = game::Girl::sharedGirl()->getName();
        for (size_t at = t.find(mark); at != std::string::npos; at = t.find(mark, at + name.size()))
            t.replace(at, mark.size(), name);
        return t;
    }

    // --- the map ---
    Ptr<game::RiskMapLayer> map() const {
        return std::dynamic_pointer_cast<game::RiskMapLayer>(scene->getChildByTag(game::RiskMapLayerTag));
    }
    // Opens the adventure as the daily runner does on day 1 of the calendar's month, and reads
    // its first dialogue.
    Ptr<game::RiskMapLayer> openAdventure(int dayOfMonth = 1) {
        game::RiskMapLayer::openAdventure(game::MainPersonInfo::sharedMainPersonInfo()->getRealMonth(), dayOfMonth);
        readAll();
        return map();
    }
    // Taps the place button of a map id.
    void tapPlace(int id) {
        auto m = map();
        ASSERT_TRUE(m);
        auto button = engine::findByName(m->getPlaceMenu(), "place" + std::to_string(id));
        ASSERT_TRUE(button) << "place " << id << " is not listed";
        engine::tapNode(button);
        frame();
    }
    // Taps a choice button (or any node) by name on the running scene.
    void tapNamed(const std::string& name) {
        auto n = engine::findTouchable(name);
        ASSERT_TRUE(n) << name << " takes no touch";
        engine::tapNode(n);
        frame();
    }
    // Seeds the generator with the first seed from which the draws of `draws` come out true,
    // so that the next random steps of the game go that way.
    static void seedWhere(const std::function<bool()>& draws) {
        for (uint32_t s = 1; s < 100000; ++s) {
            engine::Random::seed(s);
            if (draws()) {
                engine::Random::seed(s);
                return;
            }
        }
        FAIL() << "no seed gives those draws";
    }
    static void setRiding(int grade) { game::SchedulePlan::m_StudyGradeArray[6] = grade; }
    static void setCalendar(int year, int month) {
        auto* info = game::MainPersonInfo::sharedMainPersonInfo();
        info->setYear(year);
        info->setMonth(month);
    }
    static int flag(const char* name) { return game::GameEvent::getEventByEventName(name)->getEventStatus(); }
    static double money() { return game::MainPersonInfo::sharedMainPersonInfo()->getNumberMoney(); }
    static void setMoneyTo(double m) {
        auto* info = game::MainPersonInfo::sharedMainPersonInfo();
        info->setMoney(m - info->getNumberMoney());
    }
    // The last music asked for, with its loop flag.
    static engine::AudioEngine::Call lastMusic() {
        const auto& calls = engine::AudioEngine::shared().calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->op == "playBackgroundMusic") return *it;
        return {};
    }
    static std::string shot(const std::string& name) {
        const char* dir = std::getenv("JH_SHOT_DIR");
        std::string path = std::string(dir ? dir : std::filesystem::temp_directory_path().string()) + "/" + name + "_" +
                           std::to_string(int(game::WIDTH)) + "x" + std::to_string(int(game::HEIGHT)) + ".png";
        EXPECT_TRUE(Director::shared().screenshot(path));
        jhtest::expectReadableScreen(path);
        return path;
    }

    Ptr<engine::Scene> scene;
    TickerStandIn ticker;
};

}  // namespace advtest
