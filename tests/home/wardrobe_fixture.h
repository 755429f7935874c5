// The wardrobe's tests: the main menu on a scene of its own, as the loader leaves it, with no
// play loaded and the wardrobe behind its button as the program registers it; photos go to a
// folder of the test's own. Helpers record ids in the global record, open the wardrobe, tap
// its cells, read its pages and its figure, and drag its pages with a finger held down.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/touch.h"
#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "frontend/main_menu_layer.h"
#include "frontend/main_menu_links.h"
#include "frontend/start_up_screens.h"
#include "home/camera_layer.h"
#include "home/dressing_room_collection.h"
#include "home/dressing_room_goods_explain_layer.h"
#include "home/dressing_room_goods_layer.h"
#include "home/dressing_room_layer.h"
#include "home/home_fixture.h"
#include "story/photo_links.h"

namespace wardrobetest {

using engine::Ptr;
using engine::Vec2;

class WardrobeTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        game::registerStartUpScreens();  // the main menu's wardrobe button among the rest
        photos = jhtest::makeTempDir("jhwardrobe");
        game::PhotoLinks::pathOfSD = [this] { return photos; };
        game::PhotoLinks::rewardedShare = [this](const std::string& path) { shared.push_back(path); };
    }
    void TearDown() override {
        game::PhotoLinks::pathOfSD = nullptr;
        game::PhotoLinks::rewardedShare = nullptr;
        game::MainMenuLinks::createDressingRoomLayer = nullptr;
        HomeTest::TearDown();
        std::filesystem::remove_all(photos);
    }

    // A scene holding a new main menu.
    Ptr<game::MainMenuLayer> showMainMenu() {
        stage = engine::Scene::create();
        stage->setName("MainMenuScene");
        mainMenu = game::MainMenuLayer::create();
        stage->addChild(mainMenu);
        engine::Director::shared().replaceScene(stage);
        frame();
        return mainMenu;
    }
    // The main menu's wardrobe button.
    Ptr<game::DressingRoomLayer> openWardrobe() {
        if (!mainMenu) showMainMenu();
        tap("wardrobe");
        return wardrobe();
    }
    // Thirty garments recorded, the wardrobe open on the clothes' second page.
    Ptr<game::DressingRoomLayer> openOnSecondPageOfClothes() {
        std::vector<int> ids;
        for (int id = 100; id < 130; ++id) ids.push_back(id);
        record(game::DressingRoomCollection::ClothesID, ids);
        auto room = openWardrobe();
        if (!room) return nullptr;
        tap("clothingTab");
        dragPagesBy(-300);
        return room;
    }
    Ptr<game::DressingRoomLayer> wardrobe() const {
        return std::dynamic_pointer_cast<game::DressingRoomLayer>(stage->getChildByTag(game::DressingRoomLayerTag));
    }
    static Ptr<game::DressingRoomGoodsLayer> grid() {
        return game::DressingRoomGoodsLayer::getSharedDressingRoomGoodsLayer();
    }
    Ptr<game::DressingRoomGoodsExplainLayer> card() const {
        for (const auto& n : stage->getChildren())
            if (auto c = std::dynamic_pointer_cast<game::DressingRoomGoodsExplainLayer>(n)) return c;
        return nullptr;
    }
    Ptr<game::CameraLayer> camera() const {
        for (const auto& n : stage->getChildren())
            if (auto c = std::dynamic_pointer_cast<game::CameraLayer>(n)) return c;
        return nullptr;
    }
    static std::shared_ptr<game::Girl> girl() { return game::DressingRoomLayer::getGirl(); }
    static Ptr<game::GirlLayer> figure() { return game::DressingRoomLayer::getGirlLayer(); }

    // A record list as the file would hold it.
    static void record(const char* listKey, const char* json) { jhtest::currentRecord()[listKey].setJson(json); }
    // A record list of the basic item and the given ids.
    static void record(const char* listKey, const std::vector<int>& ids) {
        const jhtest::Spot list = jhtest::currentRecord()[listKey];
        list.setJson("[0]");
        for (int id : ids) list.push(id);
    }

    // The ids of the goods shown, in order.
    static std::vector<int> shownIds() {
        std::vector<int> ids;
        const auto& list = grid()->getGoodsArray();
        for (size_t i = 0; i < list.size(); ++i) ids.push_back(list.at(i)->getID());
        return ids;
    }
    static void tapCell(int target) {
        engine::tapNode(engine::findByName(grid(), "goodsCell" + std::to_string(target)));
    }
    // The frame s of a page's cell: its icon ("" for a bare frame) and whether it is marked.
    static Ptr<engine::Node> frameAt(int page, int target) {
        auto cell = grid()->getTableView()->cellAtIndex(size_t(page));
        if (!cell) return nullptr;
        auto frames = engine::findAllByName(cell, "goodsFrame");
        return size_t(target) < frames.size() ? frames[size_t(target)] : nullptr;
    }
    static std::string iconAt(int page, int target) {
        auto frame = frameAt(page, target);
        return frame ? picture(frame->getChildByName("goodsIcon")) : "?";
    }
    static bool markedAt(int page, int target) {
        auto frame = frameAt(page, target);
        return frame && frame->getChildByName("goodsIcon") && engine::findByName(frame, "disabledMark");
    }
    static std::string picture(const Ptr<engine::Node>& n) {
        auto sp = std::dynamic_pointer_cast<engine::Sprite>(n);
        return sp && sp->getTexture() ? sp->getTexture()->path() : "";
    }
    // The label picture on a card button's face.
    static std::string buttonLabel(const Ptr<engine::Node>& button) {
        auto item = std::dynamic_pointer_cast<engine::MenuItemSprite>(button);
        return item ? picture(item->getNormalImage()->getChildren().front()) : "";
    }
    // The pictures of the seven parts of a figure, in the girl's order.
    static std::vector<std::string> partsOf(const Ptr<game::GirlLayer>& f) {
        return {picture(f->getExpressionSp()), picture(f->getEarringsSp()), picture(f->getBodySp()),
                picture(f->getHeadSp()),       picture(f->getHairSp()),     picture(f->getNecklaceSp()),
                picture(f->getClothesSp())};
    }
    // The pictures a girl hands her figure.
    static std::vector<std::string> partsOf(const game::Girl& g) {
        return {g.getExpressImageStr(), g.getEarringsImageStr(), g.getBodyImageStr(), g.getHeadImageStr(),
                g.getHairImageStr(),    g.getNecklaceImageStr(), g.getClothesImageStr()};
    }

    // A finger held on the pages: down, moved by dx, and lifted where it is.
    static constexpr int kFinger = 78;
    static Vec2 pagesCentre() {
        auto r = grid()->getTableView()->worldBoundingBox();
        return {r.minX() + r.size.width / 2, r.minY() + 240};
    }
    static void dragPagesBy(float dx) {
        auto& touches = engine::TouchDispatcher::shared();
        touches.touchBegan(kFinger, pagesCentre());
        touches.touchMoved(kFinger, pagesCentre() + Vec2{dx / 2, 0});
        touches.touchMoved(kFinger, pagesCentre() + Vec2{dx, 0});
        touches.touchEnded(kFinger, pagesCentre() + Vec2{dx, 0});
        wait(0.2);
    }

    // Every file of the writable folder and the photo folder with its contents.
    std::map<std::string, std::string> filesOnDisk() const {
        std::map<std::string, std::string> files;
        for (const std::string& dir : {engine::FileUtils::shared().getWritablePath(), photos}) {
            if (!std::filesystem::exists(dir)) continue;
            for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
                if (e.is_regular_file())
                    files[e.path().string()] = engine::FileUtils::shared().readFile(e.path().string()).value_or("");
        }
        return files;
    }

    std::string photos;
    std::vector<std::string> shared;
    Ptr<engine::Scene> stage;
    Ptr<game::MainMenuLayer> mainMenu;
};

}  // namespace wardrobetest
