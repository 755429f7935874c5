// Shared set-up of the plot scenes' tests: a new game's play (the shipped tables, the template
// save, fresh models and story flags, the bag, a seeded generator) on a headless stage that
// holds the girl's figure, with the home, street and plot links filled, and a stand-in opener
// that counts its hand-backs and notes whether the scene it opened was still on the stage then.
// Helpers play dialogue boxes to their end and tap the choice overlay's buttons by name.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "home/girl_layer.h"
#include "home/home_services.h"
#include "home/main_person_info_layer.h"
#include "model/play_fixture.h"
#include "plot/plot_links.h"
#include "plot/plot_services.h"
#include "story/choice_overlay.h"
#include "story/dialog_box_layer.h"
#include "story/dialog_tables.h"
#include "street/street_services.h"
#include "support/game_screen.h"

namespace plottest {

using engine::Ptr;

// The opener's part: counts its hand-backs and checks the scene is still attached at each.
class StandInOpener : public game::BackActionDelegate {
public:
    int backs = 0;
    bool sceneWasAttached = false;
    std::weak_ptr<engine::Node> scene;
    std::function<void()> onBack;
    void getBackAction() override {
        ++backs;
        auto s = scene.lock();
        sceneWasAttached = s && s->getParent();
        if (onBack) onBack();
    }
};

class PlotSceneTest : public playtest::PlayTest {
public:
    static double money() { return game::MainPersonInfo::sharedMainPersonInfo()->getNumberMoney(); }
    static double fatigue() { return game::MainPersonInfo::sharedMainPersonInfo()->getNumberFatigue(); }

protected:
    static void SetUpTestSuite() {
        PlayTest::SetUpTestSuite();
        game::loadScreenSize();
        game::registerHomeServices();
        game::registerStreetServices();
        game::registerPlotServices();
    }
    void SetUp() override {
        PlayTest::SetUp();
        clearStage();
        game::DialogTables::reset();
        takeOffEverything();
        scene = engine::Scene::create();
        engine::Director::shared().replaceScene(scene);
        scene->addChild(game::GirlLayer::sharedGirlLayer(game::Girl::sharedGirl()), 1);
        game::Girl::sharedGirl()->setName("小桃");
        opener = std::make_shared<StandInOpener>();
        engine::AudioEngine::shared().clearCalls();
        engine::logrec::clear();
    }
    void TearDown() override {
        clearStage();
        PlayTest::TearDown();
    }
    static void clearStage() {
        jhtest::resetStage();
        game::GirlLayer::purge();
        game::MainPersonInfoLayer::purge();
    }

    static void frame() { engine::Director::shared().step(1.0 / 60); }

    // The scene as its opener adds it: on the running scene at the order, the opener told.
    void attach(const Ptr<engine::Node>& node, int order = 3) {
        ASSERT_TRUE(node);
        opener->scene = node;
        scene->addChild(node, order);
    }

    // The dialogue box on show, if any (the last one added).
    Ptr<game::DialogBoxLayer> box() const {
        Ptr<game::DialogBoxLayer> found;
        for (const auto& n : scene->getChildren())
            if (auto b = std::dynamic_pointer_cast<game::DialogBoxLayer>(n)) found = b;
        return found;
    }
    Ptr<game::ChoiceOverlay> overlay() const {
        for (const auto& n : scene->getChildren())
            if (auto o = std::dynamic_pointer_cast<game::ChoiceOverlay>(n)) return o;
        return nullptr;
    }
    // Types out the box's line; its text.
    std::string finishLine() {
        auto b = box();
        if (!b) return "";
        // The box types up to four characters a frame when the frame is long enough.
        for (int i = 0; i < 3000 && !b->isTextComplete(); ++i) engine::Director::shared().step(0.04);
        return b->getShownText();
    }
    // Plays the dialogue on show until no box is left or a choice is asked (a box under an
    // overlay cannot be advanced); the lines shown, in order.
    std::vector<std::string> playDialogue() {
        std::vector<std::string> shown;
        for (int guard = 0; guard < 200; ++guard) {
            auto b = box();
            if (!b || overlay()) break;
            shown.push_back(finishLine());
            engine::tapNode(engine::findByName(b, "tapStrip"));
            frame();
        }
        return shown;
    }
    // Taps a button of the overlay by name.
    void choose(const std::string& name) {
        auto o = overlay();
        ASSERT_TRUE(o) << "no choice is asked";
        auto button = engine::findByName(o, name);
        ASSERT_TRUE(button) << name;
        engine::tapNode(button);
    }

    static void setMoney(double value) {
        auto* info = game::MainPersonInfo::sharedMainPersonInfo();
        info->setMoney(value - info->getNumberMoney());
    }
    static void setFatigue(double value) { game::MainPersonInfo::sharedMainPersonInfo()->setInitFatigue(value); }
    static int flag(const char* name) { return game::GameEvent::getEventByEventName(name)->getEventStatus(); }
    static int value(const std::string& key) { return game::GameDataHandle::getValueByKey(key); }
    static int countProps(int id) {
        int n = 0;
        for (const auto& p : game::BagsGoodsLayer::m_PropArray) n += p->getID() == id;
        return n;
    }
    static int countClothes(int id) {
        int n = 0;
        for (const auto& c : game::BagsGoodsLayer::m_ClothingArray) n += c->getID() == id;
        return n;
    }
    static int countEquip(int id) {
        int n = 0;
        for (const auto& c : game::BagsGoodsLayer::m_EquipArray) n += c->getID() == id;
        return n;
    }
    // Whether music was started with the path of that id, looping.
    static bool playedLooping(int musicId) {
        auto path = game::common::getMusicPath("music", musicId);
        for (const auto& c : engine::AudioEngine::shared().calls())
            if (c.op == "playBackgroundMusic" && path && c.path == *path && c.loop) return true;
        return false;
    }
    static bool logHas(const std::string& part) { return engine::logrec::contains(part); }

    Ptr<engine::Scene> scene;
    std::shared_ptr<StandInOpener> opener;
};

}  // namespace plottest
