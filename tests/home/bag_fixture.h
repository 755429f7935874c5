// The bag's tests: a continued play on the home screen with the bag screen registered as the
// program registers it, and helpers that open the bag, fill its lists, tap its cells and slots,
// drag its pages with a finger held down, and play the card's dialogues to their end.
#pragma once

#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/touch.h"
#include "home/bags_goods_explain_layer.h"
#include "home/bags_goods_grid_layer.h"
#include "home/bags_layer.h"
#include "home/home_fixture.h"
#include "model/game_data_handle.h"
#include "story/dialog_box_layer.h"

namespace bagtest {

using engine::Ptr;
using engine::Vec2;

class BagTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        game::registerHomeServices();  // the bag screen behind the menu's bag button
        homeScreen();
    }

    Ptr<game::BagsLayer> openBag() {
        tap("bag");
        return std::dynamic_pointer_cast<game::BagsLayer>(scene->getChildByTag(game::BagsLayerTag));
    }
    static Ptr<game::BagsGoodsGridLayer> grid() { return game::BagsGoodsGridLayer::getSharedBagsGoodsGrid(); }
    Ptr<game::BagsGoodsExplainLayer> card() const {
        for (const auto& n : scene->getChildren())
            if (auto c = std::dynamic_pointer_cast<game::BagsGoodsExplainLayer>(n)) return c;
        return nullptr;
    }
    Ptr<game::DialogBoxLayer> box() const {
        for (const auto& n : scene->getChildren())
            if (auto b = std::dynamic_pointer_cast<game::DialogBoxLayer>(n)) return b;
        return nullptr;
    }

    // The props list made of n props (ids 400 on, so that neighbours differ).
    static void setProps(int n) {
        auto& props = game::BagsGoodsLayer::m_PropArray;
        props.clear();
        for (int i = 0; i < n; ++i) props.push_back(game::Prop::getPropOrGroceriesOrTreasuresById("prop", 400 + i % 90));
    }

    static void tapCell(int target) {
        engine::tapNode(engine::findByName(grid(), "goodsCell" + std::to_string(target)));
    }
    static void tapSlot(const char* name) { engine::tapNode(engine::findByName(grid(), name)); }
    static void tapCard(const char* button) { tap(button); }

    // A finger held on the pages: down, moved by dx, and lifted where it is.
    static constexpr int kFinger = 77;
    static Vec2 pagesCentre() {
        auto r = grid()->getTableView()->worldBoundingBox();
        return {r.minX() + r.size.width / 2, r.minY() + 240};
    }
    static void press() { engine::TouchDispatcher::shared().touchBegan(kFinger, pagesCentre()); }
    static void moveBy(float dx) {
        engine::TouchDispatcher::shared().touchMoved(kFinger, pagesCentre() + Vec2{dx / 2, 0});
        engine::TouchDispatcher::shared().touchMoved(kFinger, pagesCentre() + Vec2{dx, 0});
    }
    static void release(float dx) { engine::TouchDispatcher::shared().touchEnded(kFinger, pagesCentre() + Vec2{dx, 0}); }
    static float offsetX() { return grid()->getTableView()->getContentOffset().x; }

    // Plays the dialogue on show to its end; the texts of its lines, in order.
    std::vector<std::string> playDialogue() {
        std::vector<std::string> talks;
        for (int guard = 0; guard < 20; ++guard) {
            auto b = box();
            if (!b) break;
            for (int i = 0; i < 2000 && !b->isTextComplete(); ++i) frame();
            talks.push_back(b->getDialog()->getTalk());
            engine::tapNode(engine::findByName(b, "tapStrip"));
            frame();
        }
        return talks;
    }

    // The icon drawn in a page's frame s, "" for a bare frame.
    static std::string iconAt(int page, int target) {
        auto cell = grid()->getTableView()->cellAtIndex(size_t(page));
        if (!cell) return "?";
        auto frames = engine::findAllByName(cell, "goodsFrame");
        if (size_t(target) >= frames.size()) return "?";
        auto icon = std::dynamic_pointer_cast<engine::Sprite>(frames[size_t(target)]->getChildByName("goodsIcon"));
        return icon ? icon->getTexture()->path() : "";
    }
    static std::string picture(const Ptr<engine::Node>& n) {
        auto sp = std::dynamic_pointer_cast<engine::Sprite>(n);
        return sp && sp->getTexture() ? sp->getTexture()->path() : "";
    }
    static std::string slotIcon(int slot) {
        return picture(grid()->getSixGoodsGridArray()[size_t(slot)]->getChildByName("wornIcon"));
    }
    // Sets a value by key to exactly `target` (its effective value, worn bonuses included).
    static void setEffective(const std::string& key, int target) {
        game::GameDataHandle::setValueByKey(key, target - game::GameDataHandle::getTempValueByKey(key));
    }
};

}  // namespace bagtest
