#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/notifications.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "engine/testing.h"
#include "support/test_env.h"

using namespace engine;

namespace {

class SceneGraph : public ::testing::Test {
protected:
    void SetUp() override {
        jhtest::initHeadless();
        jhtest::resetStage();
        scene = Scene::create();
        Director::shared().replaceScene(scene);
    }
    void TearDown() override { jhtest::resetStage(); }
    Ptr<Scene> scene;
};

// A layer at a priority that records who received a touch and claims it when asked to.
Ptr<Layer> recorder(int priority, bool claims, std::vector<std::string>& log, std::string name) {
    auto l = Layer::create();
    TouchListener t;
    t.priority = priority;
    t.onTouchBegan = [&log, name, claims](const Touch&) {
        log.push_back(name);
        return claims;
    };
    l->addTouchListener(t);
    return l;
}

}  // namespace

TEST_F(SceneGraph, TouchOrderFollowsPriorityThenNewestRegistration) {
    struct Case {
        std::vector<std::tuple<std::string, int, bool>> handlers;  // in registration order
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // Lower number first; a claim stops the touch.
        {{{"a", 0, true}, {"b", -500, true}}, {"b"}},
        {{{"a", 0, false}, {"b", -500, false}}, {"b", "a"}},
        // Equal numbers: the one registered last receives first.
        {{{"first", -300, false}, {"second", -300, false}, {"third", -300, true}}, {"third"}},
        {{{"first", -300, true}, {"second", -300, false}}, {"second", "first"}},
        // A blocker at -1000 sits above the busy overlay at -500, which sits above menus.
        {{{"menu", -350, true}, {"wait", -500, true}, {"blocker", -1000, false}}, {"blocker", "wait"}},
    };
    for (const auto& c : cases) {
        jhtest::resetStage();
        scene = Scene::create();
        Director::shared().replaceScene(scene);
        std::vector<std::string> got;
        for (const auto& [name, prio, claims] : c.handlers) scene->addChild(recorder(prio, claims, got, name));
        tapAt({100, 100});
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(SceneGraph, ClaimedTouchKeepsItsMovesAndEndFromLaterHandlers) {
    std::vector<std::string> got;
    auto low = Layer::create();
    TouchListener t;
    t.priority = 10;
    t.onTouchBegan = [&](const Touch&) { return true; };
    t.onTouchEnded = [&](const Touch&) { got.push_back("low-end"); };
    low->addTouchListener(t);
    auto high = Layer::create();
    TouchListener h;
    h.priority = -10;
    h.onTouchBegan = [&](const Touch&) { return true; };
    h.onTouchEnded = [&](const Touch&) { got.push_back("high-end"); };
    high->addTouchListener(h);
    scene->addChild(low);
    scene->addChild(high);
    tapAt({5, 5});
    EXPECT_EQ(got, std::vector<std::string>{"high-end"});
}

TEST_F(SceneGraph, HandlersAddedDuringDispatchWaitForTheNextTouch) {
    std::vector<std::string> got;
    auto late = recorder(-900, true, got, "late");
    auto l = Layer::create();
    TouchListener t;
    t.priority = 0;
    t.onTouchBegan = [&](const Touch&) {
        got.push_back("early");
        scene->addChild(late);
        return false;
    };
    l->addTouchListener(t);
    scene->addChild(l);
    tapAt({1, 1});
    EXPECT_EQ(got, std::vector<std::string>{"early"});
    got.clear();
    tapAt({1, 1});
    EXPECT_EQ(got, std::vector<std::string>{"late"});
}

TEST_F(SceneGraph, NodeMayReplaceItsOwnSceneFromItsTouchHandler) {
    auto layer = Layer::create();
    bool ran = false;
    TouchListener t;
    t.onTouchBegan = [&, raw = layer.get()](const Touch&) {
        Director::shared().replaceScene(Scene::create());
        scene.reset();  // the last outside reference goes too
        raw->setOpacity(10);  // still alive until the frame ends
        ran = true;
        return true;
    };
    t.onTouchEnded = [](const Touch&) {};
    layer->addTouchListener(t);
    scene->addChild(layer);
    Weak<Layer> weak = layer;
    layer.reset();
    tapAt({50, 50});
    EXPECT_TRUE(ran);
    Director::shared().step(Director::kFrame);
    EXPECT_TRUE(weak.expired());
}

TEST_F(SceneGraph, NodeMayRemoveItselfFromItsActionAndTimer) {
    auto a = Node::create();
    auto b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    Weak<Node> wa = a, wb = b;
    a->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([raw = a.get()] { raw->removeFromParent(); }),
                                   CallFunc::create([] { FAIL() << "a removed node's action goes on"; })}));
    b->schedule([raw = b.get()](float) { raw->removeFromParent(); }, 0.05f, "bye");
    a.reset();
    b.reset();
    Director::shared().step(0.5);
    EXPECT_TRUE(wa.expired());
    EXPECT_TRUE(wb.expired());
}

TEST_F(SceneGraph, NotificationsAreDeliveredAtOnceEvenWhenPostedInsideAPost) {
    auto& nc = NotificationCenter::shared();
    std::vector<std::string> got;
    int a, b, c;
    nc.addObserver(&a, "pauseEvent", [&] {
        got.push_back("a-pause");
        nc.post("executeEvent");
        got.push_back("a-after");
    });
    nc.addObserver(&b, "executeEvent", [&] {
        got.push_back("b-execute");
        nc.removeAllObservers(&c);
    });
    nc.addObserver(&c, "pauseEvent", [&] { got.push_back("c-pause"); });
    nc.post("pauseEvent");
    EXPECT_EQ(got, (std::vector<std::string>{"a-pause", "b-execute", "a-after"}));
    nc.clear();
}

TEST_F(SceneGraph, DelayThenFadeFinishesExactlyOnItsFrame) {
    auto logo = Sprite::create("images/test/logo.png");
    scene->addChild(logo);
    int calledAtFrame = -1;
    uint64_t start = Director::shared().getFrameCount();
    logo->runAction(Sequence::create({DelayTime::create(3.4f), FadeTo::create(0.4f, 120), CallFunc::create([&] {
                                          calledAtFrame = int(Director::shared().getFrameCount() - start);
                                      })}));
    Director::shared().step(3.4);
    EXPECT_EQ(logo->getOpacity(), 255);
    Director::shared().step(0.2);
    EXPECT_NEAR(logo->getOpacity(), 188, 1);
    EXPECT_EQ(calledAtFrame, -1);
    Director::shared().step(0.2);
    EXPECT_EQ(logo->getOpacity(), 120);
    EXPECT_EQ(calledAtFrame, 228);  // 3.8 s at 60 frames a second
}

TEST_F(SceneGraph, TimersPauseWithTheirNodeAndRunOnTheirInterval) {
    auto n = Node::create();
    scene->addChild(n);
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    Director::shared().step(1.0);
    EXPECT_EQ(ticks, 10);
    n->pauseSchedulerAndActions();
    Director::shared().step(1.0);
    EXPECT_EQ(ticks, 10);
    n->resumeSchedulerAndActions();
    n->removeFromParent(false);  // out of the scene: stopped
    Director::shared().step(1.0);
    EXPECT_EQ(ticks, 10);
    scene->addChild(n);
    Director::shared().step(0.5);
    EXPECT_EQ(ticks, 15);
}

TEST_F(SceneGraph, ChildrenDrawInZThenInsertionOrder) {
    auto p = Node::create();
    auto a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
    p->addChild(a, 1);
    p->addChild(b, 0);
    p->addChild(c, 1);
    p->addChild(d, -1);
    const auto& kids = p->getChildren();
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_EQ(kids[0], d);
    EXPECT_EQ(kids[1], b);
    EXPECT_EQ(kids[2], a);
    EXPECT_EQ(kids[3], c);
}

TEST_F(SceneGraph, WorldTransformAndHitRectsFollowAnchorScaleAndParents) {
    auto parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto s = Sprite::create("images/test/box.png");  // placeholder 100 x 100
    s->setPosition(10, 10);
    parent->addChild(s);
    Rect r = s->worldBoundingBox();
    EXPECT_FLOAT_EQ(r.origin.x, 100 + 2 * (10 - 50));
    EXPECT_FLOAT_EQ(r.size.width, 200);
    Vec2 local = s->convertToNodeSpace({120, 70});
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 50, 1e-3);
}

TEST_F(SceneGraph, MenuFiresOnReleaseInsideItsItemOnly) {
    int fired = 0;
    auto item = MenuItemImage::create("images/test/ok.png", "images/test/ok_down.png", [&](MenuItem*) { ++fired; });
    auto menu = Menu::create({item});
    menu->setPosition(200, 200);
    scene->addChild(menu);
    tapAt({200, 200});
    EXPECT_EQ(fired, 1);
    tapAt({400, 400});
    EXPECT_EQ(fired, 1);
    // Dragged off the item before release: nothing fires.
    dragFromTo({200, 200}, {600, 50});
    EXPECT_EQ(fired, 1);
    item->setEnabled(false);
    tapAt({200, 200});
    EXPECT_EQ(fired, 1);
}

TEST_F(SceneGraph, MissingPictureGetsAPlaceholderSizedFromTheSizeFile) {
    // res/placeholder_sizes.json of the source tree names this path.
    auto known = Sprite::create("images/engine_test/sized_box.png");
    EXPECT_TRUE(known->getTexture()->isPlaceholder());
    EXPECT_EQ(known->getContentSize(), Size(123, 45));
    auto unknown = Sprite::create("images/engine_test/nowhere.png");
    EXPECT_EQ(unknown->getContentSize(), Size(100, 100));
    auto frame = Sprite::createWithSpriteFrameName("engine_test_frame.png");
    EXPECT_EQ(frame->getContentSize(), Size(64, 32));
}

TEST_F(SceneGraph, ChineseLabelDrawsPixels) {
    auto bg = LayerColor::create({0, 0, 0, 255});
    scene->addChild(bg);
    auto label = Label::create("确定退出？", "FZCuYuan-M03S.ttf", 40);
    label->setPosition(200, 200);
    scene->addChild(label);
    ASSERT_GT(label->getContentSize().width, 100);
    std::string path = jhtest::makeTempDir() + "/label.png";
    ASSERT_TRUE(Director::shared().screenshot(path));
    SDL_Surface* s = SDL_LoadBMP_RW(nullptr, 0);  // keeps SDL's error state clean
    (void)s;
    // Count bright pixels in the label's rectangle of the frame.
    Director::shared().drawFrame();
    Rect r = label->worldBoundingBox();
    SDL_Renderer* ren = Director::shared().renderer().sdl();
    SDL_Rect area{int(r.minX()), int(480 - r.maxY()), int(r.size.width), int(r.size.height)};
    std::vector<uint32_t> px(size_t(area.w * area.h));
    ASSERT_EQ(SDL_RenderReadPixels(ren, &area, SDL_PIXELFORMAT_RGBA32, px.data(), area.w * 4), 0);
    int bright = 0;
    for (uint32_t p : px)
        if ((p & 0xff) > 128) ++bright;
    EXPECT_GT(bright, 200);
    EXPECT_TRUE(std::filesystem::file_size(path) > 0);
}

TEST_F(SceneGraph, ScriptTapsAndWritesTreeAndShot) {
    int fired = 0;
    auto item = MenuItemImage::create("images/test/b.png", "", [&](MenuItem*) { ++fired; });
    auto menu = Menu::create({item});
    menu->setPosition(300, 100);
    scene->addChild(menu);
    std::string dir = jhtest::makeTempDir();
    ScriptRunner runner;
    std::string err;
    ASSERT_TRUE(runner.loadText("0.5 tap 300 100\n1.0 tree " + dir + "/t.json\n1.0 shot " + dir + "/s.png\n", &err)) << err;
    Director::shared().setFrameHook([&] { runner.tick(); });
    Director::shared().step(0.4);
    EXPECT_EQ(fired, 0);
    Director::shared().step(0.2);
    EXPECT_EQ(fired, 1);
    Director::shared().step(0.5);
    Director::shared().setFrameHook({});
    EXPECT_TRUE(runner.finished());
    std::ifstream in(dir + "/t.json");
    auto tree = nlohmann::json::parse(in);
    EXPECT_EQ(tree["class"], "Scene");
    EXPECT_TRUE(std::filesystem::exists(dir + "/s.png"));
    ScriptRunner bad;
    EXPECT_FALSE(bad.loadText("1 jump\n", &err));
    EXPECT_NE(err.find("unknown command"), std::string::npos);
}

TEST_F(SceneGraph, ErrorInATouchHandlerIsFramedInTheLogAndTheGameGoesOn) {
    logrec::clear();
    auto l = Layer::create();
    TouchListener t;
    t.onTouchBegan = [](const Touch&) -> bool { throw GameError("坏了"); };
    l->addTouchListener(t);
    scene->addChild(l);
    tapAt({1, 1});
    const auto& lines = logrec::lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(40, '-'));
    EXPECT_NE(lines[1].find("坏了"), std::string::npos);
    EXPECT_EQ(lines.back(), std::string(40, '-'));
    int ticks = 0;
    l->schedule([&](float) { ++ticks; }, 0, "after");
    Director::shared().step(0.1);
    EXPECT_GT(ticks, 0);
}
