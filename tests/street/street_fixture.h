// Shared set-up of the street tests: a new game's play (tables once, the template save, models,
// story flags, the bag, a seeded generator) on a headless stage holding the girl's figure, the
// streets' links filled, and a stand-in opener in place of the street hub. Helpers tap through
// the shop, its pop-up and the dialogue boxes by node name.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "home/girl_layer.h"
#include "home/home_services.h"
#include "home/main_person_info_layer.h"
#include "model/goods/food.h"
#include "model/play_fixture.h"
#include "story/dialog_box_layer.h"
#include "story/dialog_tables.h"
#include "engine/audio.h"
#include "home/street_hubs.h"
#include "street/gem_lane_layer.h"
#include "street/go_street_layer.h"
#include "street/goods_explain_layer.h"
#include "street/pawnshop_layer.h"
#include "street/shop_layer.h"
#include "street/street_plot_scenes.h"
#include "street/street_services.h"
#include "support/game_screen.h"

namespace streettest {

// The street hub's part: it opens a front and counts the front's hand-backs.
class StandInOpener : public game::BackActionDelegate {
public:
    int backs = 0;
    void getBackAction() override { ++backs; }
};

class StreetTest : public playtest::PlayTest {
protected:
    static void SetUpTestSuite() {
        PlayTest::SetUpTestSuite();
        game::loadScreenSize();
        game::registerHomeServices();
        game::registerStreetServices();
    }
    void SetUp() override {
        PlayTest::SetUp();
        clearStage();
        game::Food::foodIsChange = true;
        game::Prop::m_GroceriesIsChange = true;
        game::DialogTables::reset();
        scene = engine::Scene::create();
        engine::Director::shared().replaceScene(scene);
        scene->addChild(game::GirlLayer::sharedGirlLayer(game::Girl::sharedGirl()), 1);
        opener = std::make_shared<StandInOpener>();
        engine::logrec::clear();
    }
    void TearDown() override {
        clearStage();
        PlayTest::TearDown();
    }
    // An empty stage, no home screen singletons, no gem-lane stock, no garden, no scroll
    // reference and no plot scenes for the street.
    static void clearStage() {
        jhtest::resetStage();
        game::GirlLayer::purge();
        game::MainPersonInfoLayer::purge();
        game::GemLaneLayer::releaseData();
        game::StreetHubs::isGarden = false;
        game::GoStreetLayer::isFirst = 1;
        game::GoStreetLayer::offsetY = 0;
        game::GoStreetLayer::ratio = 0;
        game::StreetPlotScenes::createDunErHairCutLayer = nullptr;
        game::StreetPlotScenes::createMeetWuMianOnStreetLayer = nullptr;
        engine::AudioEngine::shared().clearCalls();
    }

    static void frame() { engine::Director::shared().step(1.0 / 60); }
    static void wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) frame();
    }

    // A front made as the hub makes one: created, told its opener, added at order 3.
    template <class Front>
    engine::Ptr<Front> openFront() {
        auto front = Front::create();
        EXPECT_TRUE(front);
        Front::setDelegate(opener);
        scene->addChild(front, game::ShopFrontLayer::ScreenZ);
        return front;
    }

    // A shop of the kind over the list, held by a plain screen on the stage.
    engine::Ptr<game::ShopLayer> openShop(const std::string& kind, game::GoodsList goods, const char* title = "测试",
                                          game::ShopMode mode = game::ShopMode::Buy) {
        auto holder = engine::Layer::create();
        scene->addChild(holder, 3);
        auto shop = game::ShopLayer::create(title, kind, std::move(goods), mode);
        holder->addChild(shop);
        return shop;
    }

    // The dialogue box on show, if any.
    engine::Ptr<game::DialogBoxLayer> box() const {
        for (const auto& n : scene->getChildren())
            if (auto b = std::dynamic_pointer_cast<game::DialogBoxLayer>(n)) return b;
        return nullptr;
    }
    // Plays the dialogue on show to its end, telling onLine each box once its text is complete.
    template <class OnLine>
    void playEachLine(OnLine onLine) {
        for (int guard = 0; guard < 100; ++guard) {
            auto b = box();
            if (!b) break;
            for (int i = 0; i < 2000 && !b->isTextComplete(); ++i) frame();
            onLine(b);
            engine::tapNode(engine::findByName(b, "tapStrip"));
            frame();
        }
    }
    // Plays the dialogue on show to its end; the lines shown, in order.
    std::vector<std::string> playDialogue() {
        std::vector<std::string> shown;
        playEachLine([&](const engine::Ptr<game::DialogBoxLayer>& b) { shown.push_back(b->getShownText()); });
        return shown;
    }
    // The talks of a key of the street's table, as stored.
    static std::vector<std::string> talks(const char* key) {
        std::vector<std::string> t;
        auto lines = game::Dialog::create(game::StreetDialogFile, key)->getDialogs_A();
        for (const auto& d : *lines) t.push_back(d->getTalk());
        return t;
    }
    // Plays the dialogue on show to its end; each line as it was built (its talk before the
    // display marks are replaced, its background), in order.
    std::vector<game::DialogPtr> playLines() {
        std::vector<game::DialogPtr> played;
        playEachLine([&](const engine::Ptr<game::DialogBoxLayer>& b) { played.push_back(b->getDialog()); });
        return played;
    }
    static std::vector<std::string> talksOf(const std::vector<game::DialogPtr>& lines) {
        std::vector<std::string> t;
        for (const auto& d : lines) t.push_back(d ? d->getTalk() : "");
        return t;
    }

    engine::Ptr<game::GoodsExplainLayer> popUp() const {
        for (const auto& n : scene->getChildren())
            if (auto p = std::dynamic_pointer_cast<game::GoodsExplainLayer>(n)) return p;
        return nullptr;
    }
    // Taps a cell of the shop's grid (0 to 29).
    static void tapCell(const engine::Ptr<game::ShopLayer>& shop, int cell) {
        engine::tapNode(engine::findByName(shop, "goodsCell" + std::to_string(cell)));
    }
    // Taps a control by name anywhere on the stage.
    void tap(const std::string& name) {
        auto n = engine::findByName(scene, name);
        ASSERT_TRUE(n) << name;
        engine::tapNode(n);
    }
    // A sideways drag over the grid by dx design points (negative: leftwards).
    static void swipe(float dx) {
        engine::Vec2 from{game::WIDTH / 2 + (dx < 0 ? 250.0f : -250.0f), 300};
        engine::dragFromTo(from, {from.x + dx, from.y});
    }
    // The icons the grid shows.
    static int iconsShown(const engine::Ptr<game::ShopLayer>& shop) {
        int n = 0;
        for (const auto& c : shop->getGridLayer()->getChildren()) n += c->getName() == "goodsIcon";
        return n;
    }
    // The texts of the tips on show.
    std::vector<std::string> tips() const {
        std::vector<std::string> t;
        for (const auto& n : scene->getChildren())
            if (n->getName() == "shopTip")
                for (const auto& c : n->getChildren())
                    if (auto l = std::dynamic_pointer_cast<engine::Label>(c)) t.push_back(l->getString());
        return t;
    }
    static double money() { return game::MainPersonInfo::sharedMainPersonInfo()->getNumberMoney(); }
    static void setMoney(double value) {
        auto* info = game::MainPersonInfo::sharedMainPersonInfo();
        info->setMoney(value - info->getNumberMoney());
    }
    static int flag(const char* name) { return game::GameEvent::getEventByEventName(name)->getEventStatus(); }
    // A fresh item of a goods kind by id.
    static game::GoodsPtr item(const std::string& kind, int id) {
        auto g = game::getGoodsByTypeAndId(kind, id);
        EXPECT_TRUE(g) << kind << " " << id;
        return g;
    }
    static game::GoodsList groceries(int n) {
        auto list = std::make_shared<std::vector<game::GoodsPtr>>();
        for (int i = 0; i < n; ++i) list->push_back(item("groceries", 100 + i % 60));
        return list;
    }

    engine::Ptr<engine::Scene> scene;
    std::shared_ptr<StandInOpener> opener;
};

}  // namespace streettest
