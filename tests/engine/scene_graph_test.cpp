/*
 * Drives the engine through a headless stage: tests build nodes, send touches or step the Director
 * by set times, then check calls, node state or pixels read back. A StageTest supplies the scene,
 * while the Director, the touch dispatcher, the notification centre and the log are shared, so
 * some tests reset them or take their own hooks out. Time moves in frames of a sixtieth of a
 * second, which lets timers and actions be checked to the exact frame. Pixel checks need a frame
 * drawn first, and design coordinates have y growing upwards while pixel rows grow downwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include <SDL.h>
#include <SDL_image.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/notifications.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "engine/testing.h"
#include "support/json_spot.h"
#include "support/test_env.h"

using namespace engine;
using jhtest::pixelAt;

namespace {

using SceneGraph = jhtest::StageTest;

// A layer at a priority that records who received a touch and claims it when asked to.
Ptr<Layer> recorder(int priority, bool claims, std::vector<std::string>& log, std::string name) {
    auto l = Layer::create();
    TouchListener t;
    t.priority = priority;
    // The name is copied because the handler outlives this call. The log is held by reference, so
    // the caller's vector has to be there whenever a touch comes.
    t.onTouchBegan = [&log, name, claims](const Touch&) {
        log.push_back(name);
        return claims;
    };
    l->addTouchListener(t);
    return l;
}

// How many bright pixels the label's rectangle holds in a frame drawn now.
int brightPixelsOf(const Ptr<Label>& label) {
    Director::shared().drawFrame();
    Rect r = label->worldBoundingBox();
    SDL_Renderer* ren = Director::shared().renderer().sdl();
    // The upper left pixel comes from the smallest x and the largest y, since toPixels turns the
    // vertical axis over.
    Vec2 topLeft = Director::shared().renderer().toPixels({r.minX(), r.maxY()});
    SDL_Rect area{int(topLeft.x), int(topLeft.y), int(r.size.width), int(r.size.height)};
    std::vector<uint32_t> px(size_t(area.w * area.h));
    // A failed read gives -1, which fails the callers' greater-than checks instead of looking like
    // an empty label.
    if (SDL_RenderReadPixels(ren, &area, SDL_PIXELFORMAT_RGBA32, px.data(), area.w * 4) != 0) return -1;
    int bright = 0;
    // The lowest byte is the red channel on a little-endian machine; it is enough for white text
    // on black.
    for (uint32_t p : px)
        if ((p & 0xff) > 128) ++bright;
    return bright;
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
        // Each case gets a fresh stage, as handlers left from the case before would receive this
        // tap too.
        jhtest::resetStage();
        scene = Scene::create();
        Director::shared().replaceScene(scene);
        std::vector<std::string> got;
        // Adding in table order makes the table's order the order of registration.
        for (const auto& [name, prio, claims] : c.handlers) scene->addChild(recorder(prio, claims, got, name));
        tapAt({100, 100});
        EXPECT_EQ(got, c.expected);
    }
}

// Handlers are kept in order as they come rather than sorted on every change: the order must
// be the same whether they arrive one by one, in a crowd during a dispatch, or change priority.
TEST_F(SceneGraph, TouchOrderHoldsForManyHandlersAddedAtOnceLaterAndReprioritised) {
    std::vector<std::string> got;
    struct Reg {
        std::string name;
        int priority;
        Ptr<Layer> layer;
    };
    std::vector<Reg> regs;  // registration order
    auto addOne = [&](int priority) {
        std::string name = "h" + std::to_string(regs.size());
        auto layer = recorder(priority, false, got, name);
        regs.push_back({name, priority, layer});
        scene->addChild(layer);
    };
    // Works out the right order in a second, simpler way to compare with the dispatcher's. With h0
    // at 0, h1 at -300 and h2 at 0, sorting gives h1, h0, h2, and reversing the run of equals
    // gives h1, h2, h0.
    auto expected = [&] {
        std::vector<const Reg*> order;
        for (const auto& r : regs) order.push_back(&r);
        // The sort must be stable: the reversal below turns registration order into newest first,
        // and so needs equal priorities still in registration order.
        std::stable_sort(order.begin(), order.end(), [](const Reg* a, const Reg* b) { return a->priority < b->priority; });
        std::vector<std::string> names;
        // Among equal priorities the newest first: walk each run of equals backwards.
        for (size_t i = 0; i < order.size();) {
            size_t j = i;
            while (j < order.size() && order[j]->priority == order[i]->priority) ++j;
            // The index is unsigned; testing before the decrement lets the walk reach i, even 0,
            // and stop there.
            for (size_t k = j; k-- > i;) names.push_back(order[k]->name);
            i = j;
        }
        return names;
    };
    uint32_t x = 12345;
    auto nextPriority = [&] {
        // A fixed sequence that wraps at 32 bits, so each run gets the same priorities. There are
        // only seven, from -300 to 300, so forty handlers must share some. The first draw leaves
        // 54236 in the upper half, which divides by 7 without remainder and gives -300.
        x = x * 1103515245u + 12345u;
        return int((x >> 16) % 7) * 100 - 300;
    };
    for (int i = 0; i < 40; ++i) addOne(nextPriority());
    tapAt({1, 1});
    EXPECT_EQ(got, expected());

    // Forty more from inside a touch handler: they wait for the next touch, then fall in place.
    auto spawner = Layer::create();
    TouchListener t;
    // Lower than the drawn priorities, so the spawner runs first and the new handlers arrive while
    // the rest of the dispatch is still to come.
    t.priority = -2000;
    t.onTouchBegan = [&](const Touch&) {
        for (int i = 0; i < 40; ++i) addOne(nextPriority());
        return false;
    };
    int spawnerId = spawner->addTouchListener(t);
    scene->addChild(spawner);
    got.clear();
    tapAt({1, 1});
    // Taken out before the next tap, which would otherwise add another forty. What the spawning
    // tap recorded is thrown away; only the order afterwards is compared.
    spawner->removeTouchListener(spawnerId);
    got.clear();
    tapAt({1, 1});
    EXPECT_EQ(got, expected());

    // A change of priority moves a handler to its new place.
    for (size_t k : {size_t(3), size_t(50), size_t(77)}) {
        auto& layer = regs[k].layer;
        layer->removeAllTouchListeners();
        regs[k].priority = nextPriority();
        TouchListener moved;
        // Registered behind all the others on purpose, so the right order can only come from the
        // change of priority that follows.
        moved.priority = 9999;
        std::string name = regs[k].name;
        moved.onTouchBegan = [&got, name](const Touch&) {
            got.push_back(name);
            return false;
        };
        int id = layer->addTouchListener(moved);
        layer->setTouchListenerPriority(id, regs[k].priority);
        // Re-added handlers count as registered now.
        Reg again = regs[k];
        // The entry was copied first because erasing shifts the later ones down. Putting it at the
        // end makes it the newest among its equals in expected(), and the next index then names
        // whichever handler stands there after the shift.
        regs.erase(regs.begin() + long(k));
        regs.push_back(again);
    }
    got.clear();
    tapAt({1, 1});
    EXPECT_EQ(got, expected());
}

// Both handlers would claim the touch, but the one at -10 is asked first, so the end goes to it
// alone.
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
    // At -900 this handler would come before the one that adds it, and it claims the touch, so
    // joining the running dispatch or jumping the queue would show in the record.
    auto late = recorder(-900, true, got, "late");
    auto l = Layer::create();
    TouchListener t;
    t.priority = 0;
    t.onTouchBegan = [&](const Touch&) {
        got.push_back("early");
        // Runs once only: on the second tap the late handler claims the touch before this one is
        // asked, so the layer is not added twice.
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
    // A bare pointer is captured, as a counted one held by the layer's own listener would keep the
    // layer alive forever and the last check could not hold.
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
    // Drops the test's own reference, leaving the scene as the layer's owner; the weak one only
    // watches.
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
    // The second call sits directly behind the first with no delay between them, so it would run
    // in the same frame if the sequence did not stop at once on removal.
    a->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([raw = a.get()] { raw->removeFromParent(); }),
                                   CallFunc::create([] { FAIL() << "a removed node's action goes on"; })}));
    b->schedule([raw = b.get()](float) { raw->removeFromParent(); }, 0.05f, "bye");
    a.reset();
    b.reset();
    // Long enough for both the timer at 0.05 s and the action at 0.1 s, with frames left over for
    // the nodes to be let go.
    Director::shared().step(0.5);
    EXPECT_TRUE(wa.expired());
    EXPECT_TRUE(wb.expired());
}

TEST_F(SceneGraph, NotificationsAreDeliveredAtOnceEvenWhenPostedInsideAPost) {
    auto& nc = NotificationCenter::shared();
    std::vector<std::string> got;
    // Only the addresses of these are used, to tell the observers apart; their values are never
    // read.
    int a, b, c;
    // The inner post runs to its end before this observer goes on, which puts b-execute between
    // the two records of a. Since b removes c meanwhile, the outer post must not reach c any more,
    // though c was registered when it began.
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
    // The centre is shared and the observers hold references to locals of this test, so they have
    // to go before it returns.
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
    // Halfway from 255 to 120 is 187.5; the tolerance of 1 leaves the rounding open.
    EXPECT_NEAR(logo->getOpacity(), 188, 1);
    EXPECT_EQ(calledAtFrame, -1);
    Director::shared().step(0.2);
    EXPECT_EQ(logo->getOpacity(), 120);
    // The call runs in the very frame in which the fade ends: 204 frames of delay and 24 of
    // fading, with no frame lost between the parts of the sequence.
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
    // The node was resumed just before, so it is leaving the scene, and not the pause, that stops
    // the timer here. The timer itself is kept: once the node is back, half a second adds five
    // ticks without a new schedule.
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
    // By z the order is -1, 0, 1, 1; a and c share z 1, and a was added first.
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
    // The anchor is the middle of the 100 x 100 picture, so its left edge is at 10 - 50 = -40 in
    // the parent, and 100 + 2 x -40 = 20 in the world.
    EXPECT_FLOAT_EQ(r.origin.x, 100 + 2 * (10 - 50));
    EXPECT_FLOAT_EQ(r.size.width, 200);
    // Undoing the parent gives (120 - 100) / 2 = 10 and (70 - 50) / 2 = 10, the sprite's own
    // position, which is its middle and so 50, 50 counted from its corner.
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
    // The picture is missing and so stands at 100 x 100 around this point, reaching from 150 to
    // 250 both ways. The tap at 400, 400 is well outside it.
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
    // Frame names missing from the cache are looked up in the size file too, here giving 64 x 32
    // instead of the general 100 x 100.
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
    EXPECT_GT(brightPixelsOf(label), 200);
    EXPECT_TRUE(std::filesystem::file_size(path) > 0);
}

// A label kept from one window to the next (the game's shared money label goes from screen to
// screen) draws its text for the renderer of now: one made under a renderer that has gone, and
// one made while no window was open at all.
TEST_F(SceneGraph, ALabelOutlivingItsWindowDrawsInTheNextOne) {
    for (bool madeWithoutWindow : {false, true}) {
        SCOPED_TRACE(madeWithoutWindow ? "made with no window" : "made under the old window");
        // The window has to close before the label is created, so that the label starts with no
        // renderer at all.
        if (madeWithoutWindow) Director::shared().shutdown();
        auto label = Label::create("1500", "FZCuYuan-M03S.ttf", 40);
        // Opens another window of another size, so a picture tied to the earlier renderer would be
        // of no use to the label.
        jhtest::reopenHeadless(853, 640);
        auto stage = Scene::create();
        Director::shared().replaceScene(stage);
        stage->addChild(LayerColor::create({0, 0, 0, 255}));
        label->setPosition(200, 200);
        stage->addChild(label);
        EXPECT_GT(brightPixelsOf(label), 100);
        EXPECT_GT(label->getContentSize().width, 40);
        // Brings the usual window back for the next pass and the tests after this one.
        jhtest::reopenHeadless();
    }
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
    // Asserted first because the lines below index into the list. The frame is a row of forty
    // dashes before the report and another after it.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(40, '-'));
    EXPECT_NE(lines[1].find("坏了"), std::string::npos);
    EXPECT_EQ(lines.back(), std::string(40, '-'));
    int ticks = 0;
    // An interval of 0 runs the timer each frame, so a tick shows that frames still go on after
    // the error, on the very layer that threw.
    l->schedule([&](float) { ++ticks; }, 0, "after");
    Director::shared().step(0.1);
    EXPECT_GT(ticks, 0);
}

namespace {


// Bright pixels inside a design rectangle of the frame drawn last.
int brightPixelsIn(Rect area) {
    // Draws nothing itself, unlike brightPixelsOf, so a caller draws the frame first.
    auto& r = Director::shared().renderer();
    Vec2 a = r.toPixels({area.minX(), area.maxY()}), b = r.toPixels({area.maxX(), area.minY()});
    SDL_Rect rc{int(a.x), int(a.y), int(b.x - a.x), int(b.y - a.y)};
    std::vector<uint8_t> px(size_t(rc.w * rc.h * 4));
    SDL_RenderReadPixels(r.sdl(), &rc, SDL_PIXELFORMAT_RGBA32, px.data(), rc.w * 4);
    int n = 0;
    // Four bytes make one pixel and the first of them is red, which stands for brightness here.
    for (size_t i = 0; i < px.size(); i += 4)
        if (px[i] > 128) ++n;
    return n;
}

// A free port on the loopback interface that nobody listens on.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, and getsockname then tells which. The socket is
    // closed without ever listening, so a connection to that port is refused. Any failure on the
    // way leaves the result at -1.
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = -1;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    if (fd >= 0) ::close(fd);
    return port;
}

}  // namespace

TEST_F(SceneGraph, OpacityCascadesToChildrenOnlyWhereTheParentAsksForIt) {
    auto fading = Layer::create();
    fading->setCascadeOpacityEnabled(true);
    auto inFading = Sprite::create("images/test/a.png");
    fading->addChild(inFading);
    auto plain = Layer::create();
    auto inPlain = Sprite::create("images/test/b.png");
    plain->addChild(inPlain);
    auto item = MenuItemImage::create("images/test/c.png", "");
    auto menu = Menu::create({item});
    scene->addChild(fading);
    scene->addChild(plain);
    scene->addChild(menu);
    inFading->setOpacity(200);
    for (auto& n : std::vector<Ptr<Node>>{fading, plain, menu}) n->runAction(FadeTo::create(0.5f, 51));
    Director::shared().step(0.5);
    EXPECT_EQ(inFading->getOpacity(), 200);
    // The displayed opacity is the child's own times the parent's: 200 x 51 / 255 = 40. The
    // child's own 200 is untouched, so it would show again if the parent came back to full.
    EXPECT_EQ(inFading->getDisplayedOpacity(), 200 * 51 / 255);
    // Its layer was faded to 51 just the same, but did not ask for the cascade.
    EXPECT_EQ(inPlain->getDisplayedOpacity(), 255);
    // A menu fades its items, and the items their pictures.
    EXPECT_EQ(item->getNormalImage()->getDisplayedOpacity(), 51);
}

TEST_F(SceneGraph, MenuFiresOnlyWhenTheFingerComesUpOnTheItemItWentDownOn) {
    int fired = 0;
    auto item = MenuItemImage::create("images/test/ok.png", "", [&](MenuItem*) { ++fired; });
    auto menu = Menu::create({item});
    menu->setPosition(200, 200);
    scene->addChild(menu);
    auto& td = TouchDispatcher::shared();
    td.touchBegan(1, {200, 200});
    EXPECT_TRUE(item->isSelected());
    // The place where the finger comes up has to be tested by itself, as no move told the menu
    // that the finger had left the item.
    td.touchEnded(1, {600, 50});  // no move reported in between
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(item->isSelected());
    td.touchBegan(2, {200, 200});
    td.touchEnded(2, {205, 195});
    EXPECT_EQ(fired, 1);
}

TEST_F(SceneGraph, MenuItemToggleCyclesItsItemsOnEachTap) {
    std::vector<size_t> seen;
    auto on = MenuItemImage::create("images/test/on.png", "");
    auto off = MenuItemImage::create("images/test/off.png", "");
    auto toggle = MenuItemToggle::create({on, off}, [&](MenuItem* m) {
        // The index is read inside the call-back and is already the new one: the toggle starts at
        // 0, so three taps record 1, 0, 1.
        seen.push_back(static_cast<MenuItemToggle*>(m)->getSelectedIndex());
    });
    EXPECT_EQ(toggle->selectedItem(), on);
    auto menu = Menu::create({toggle});
    menu->setPosition(300, 300);
    scene->addChild(menu);
    for (int i = 0; i < 3; ++i) tapAt({300, 300});
    EXPECT_EQ(seen, (std::vector<size_t>{1, 0, 1}));
    EXPECT_EQ(toggle->selectedItem(), off);
    // Only the item now showing is a child of the toggle; the other one is detached.
    EXPECT_EQ(off->getParent(), toggle.get());
    EXPECT_EQ(on->getParent(), nullptr);
    // The record still has three entries at the end, so neither setting the index in code nor a
    // tap while disabled runs the call-back.
    toggle->setSelectedIndex(0);
    EXPECT_EQ(toggle->selectedItem(), on);
    toggle->setEnabled(false);
    tapAt({300, 300});
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SceneGraph, SpriteFlipsTextureRectsAndAtlasFramesShowTheRightPixels) {
    // A 20 x 20 picture of four quadrants (top-left red, top-right blue, bottom-left green,
    // bottom-right white) and an atlas that cuts it in quarters.
    std::string dir = jhtest::makeTempDir("sprites");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    struct Quad {
        SDL_Rect r;
        Color4B c;
    };
    const Quad quads[] = {{{0, 0, 10, 10}, {255, 0, 0, 255}},
                          {{10, 0, 10, 10}, {0, 0, 255, 255}},
                          {{0, 10, 10, 10}, {0, 255, 0, 255}},
                          {{10, 10, 10, 10}, {255, 255, 255, 255}}};
    for (const auto& q : quads) SDL_FillRect(s, &q.r, SDL_MapRGBA(s->format, q.c.r, q.c.g, q.c.b, q.c.a));
    ASSERT_EQ(IMG_SavePNG(s, (dir + "/quads.png").c_str()), 0);
    SDL_FreeSurface(s);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the cache reads it. Frame rectangles count from the picture's upper left
    // corner, so 10,0 is the blue quadrant and 0,10 the green.
    std::ofstream(dir + "/quads.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>tr.png</key><dict><key>frame</key><string>{{10,0},{10,10}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>
    <key>bl.png</key><dict><key>frame</key><string>{{0,10},{10,10}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>quads.png</string></dict>
</dict></plist>)";
    // Must come before the frames are loaded, because both the plist and its picture are named
    // without their directory.
    FileUtils::shared().addSearchPath(dir);
    SpriteFrameCache::shared().addSpriteFramesWithFile("quads.plist");
    ASSERT_TRUE(SpriteFrameCache::shared().hasFrame("tr.png"));

    const Color4B red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255}, white{255, 255, 255, 255};
    struct Case {
        std::string what;
        std::function<Ptr<Sprite>()> make;
        Size size;
        Color4B topLeft, bottomRight;
    };
    // The expected colours follow from moving the quadrants: mirrored left to right, the blue from
    // the upper right comes to the upper left and the green to the lower right. Each cut piece is
    // of one colour, so both its corners agree.
    const std::vector<Case> cases = {
        {"plain", [] { return Sprite::create("quads.png"); }, {20, 20}, red, white},
        {"flip x", [] { auto p = Sprite::create("quads.png"); p->setFlipX(true); return p; }, {20, 20}, blue, green},
        {"flip y", [] { auto p = Sprite::create("quads.png"); p->setFlipY(true); return p; }, {20, 20}, green, blue},
        {"flip both", [] { auto p = Sprite::create("quads.png"); p->setFlipX(true); p->setFlipY(true); return p; },
         {20, 20}, white, red},
        {"texture rect", [] { return Sprite::create("quads.png", Rect{10, 0, 10, 10}); }, {10, 10}, blue, blue},
        {"atlas frame", [] { return Sprite::createWithSpriteFrameName("tr.png"); }, {10, 10}, blue, blue},
        {"atlas frame set later", [] { auto p = Sprite::createWithSpriteFrameName("tr.png"); p->setSpriteFrame("bl.png"); return p; },
         {10, 10}, green, green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        auto sp = c.make();
        ASSERT_NE(sp, nullptr);
        sp->setPosition(100, 100);
        sp->setScale(4);  // 4 design points to a texture pixel: the samples sit well inside
        scene->addChild(sp);
        EXPECT_EQ(sp->getContentSize(), c.size);
        EXPECT_FALSE(sp->getTexture()->isPlaceholder());
        Director::shared().drawFrame();
        // Half the drawn width: 40 for the whole picture and 20 for a quarter. The samples lie 10
        // points in from the corners, 2.5 texture pixels at this scale, so edges cannot blur into
        // them.
        float h = c.size.width * 4 / 2;
        EXPECT_EQ(pixelAt({100 - h + 10, 100 + h - 10}), c.topLeft);
        EXPECT_EQ(pixelAt({100 + h - 10, 100 - h + 10}), c.bottomRight);
    }
}

TEST_F(SceneGraph, LabelWrapsInsideItsBoxAndAlignsItsLines) {
    auto one = Label::create("京华", "", 20);
    auto two = Label::create("京华\n京华", "", 20);
    EXPECT_EQ(one->getLineCount(), 1);
    EXPECT_EQ(two->getLineCount(), 2);
    // A small tolerance, as the height of two lines may differ a little from twice one line
    // through rounding.
    EXPECT_NEAR(two->getContentSize().height, 2 * one->getContentSize().height, 2);
    // A box as wide as about three characters wraps a long Chinese line into several.
    auto wrapped = Label::create("京华城里的小女儿一天天长大了", "", 20, Size{64, 0});
    EXPECT_GE(wrapped->getLineCount(), 4);
    EXPECT_EQ(wrapped->getContentSize().width, 64);
    EXPECT_NEAR(wrapped->getContentSize().height, wrapped->getLineCount() * one->getContentSize().height, 4);

    // Closing punctuation never opens a line and an opening mark never ends one: the break
    // takes the character before it down instead, and no character is lost or doubled.
    float three = Label::create("京华城", "", 20)->getContentSize().width + 1;
    for (const char* text : {"京华城，里的", "京华城。", "京华“城里”的", "京华（城）里", "京华城！？里的女儿"}) {
        SCOPED_TRACE(text);
        auto l = Label::create(text, "", 20, Size{three, 0});
        std::string all;
        for (const auto& line : l->getLines()) {
            SCOPED_TRACE(line);
            ASSERT_FALSE(line.empty());
            // A result of 0 means that the line starts with the mark.
            for (const char* closing : {"，", "。", "！", "？", "”", "）"}) EXPECT_NE(line.rfind(closing, 0), 0u);
            for (const char* opening : {"“", "（"})
                EXPECT_FALSE(line.size() >= 3 && line.compare(line.size() - 3, 3, opening) == 0);
            all += line;
        }
        // Joining the lines gives back the text, so the rules on punctuation have neither dropped
        // nor repeated a character.
        EXPECT_EQ(all, text);
        EXPECT_GE(l->getLineCount(), 2);
    }
    // A Latin run breaks at its last space, which goes with the break.
    float twoWords = Label::create("aaa bbb", "", 20)->getContentSize().width + 1;
    // The space between bbb and ccc is in neither line: it is used up by the break, unlike the one
    // inside the first line.
    EXPECT_EQ(Label::create("aaa bbb ccc", "", 20, Size{twoWords, 0})->getLines(),
              (std::vector<std::string>{"aaa bbb", "ccc"}));

    struct Case {
        TextHAlignment h;
        int brightThird;  // 0 left, 1 middle, 2 right
    };
    for (const auto& c : {Case{TextHAlignment::Left, 0}, Case{TextHAlignment::Center, 1}, Case{TextHAlignment::Right, 2}}) {
        SCOPED_TRACE(int(c.brightThird));
        scene->removeAllChildren();
        scene->addChild(LayerColor::create({0, 0, 0, 255}));
        auto l = Label::create("京华", "", 30, Size{300, 60}, c.h, TextVAlignment::Center);
        l->setPosition(400, 240);
        scene->addChild(l);
        EXPECT_EQ(l->getContentSize(), Size(300, 60));
        Director::shared().drawFrame();
        for (int third = 0; third < 3; ++third) {
            // The box is 300 x 60 around 400, 240, so it starts at 250, 210 and each third is 100
            // wide. Two characters of size 30 fit into one third, which is why the other two must
            // stay quite dark.
            int n = brightPixelsIn({250 + 100.f * float(third), 210, 100, 60});
            if (third == c.brightThird) {
                EXPECT_GT(n, 50);
            } else {
                EXPECT_EQ(n, 0);
            }
        }
    }
}

// A label sets its text into a picture only when what it shows changes: the same text, font,
// size, box or alignment again sets nothing; any of them changed sets it once.
TEST_F(SceneGraph, ALabelSetsItsTextAgainOnlyWhenWhatItShowsChanges) {
    auto l = Label::create("京华", "", 20, Size{200, 0});
    // Creating the label has already set its text once; the changes below are counted from there.
    ASSERT_EQ(l->getRenderCount(), 1u);
    struct Case {
        const char* what;
        std::function<void()> set;
        bool changes;
    };
    // The cases run in order on one label, so each starts from what the ones before have left. The
    // unchanged ones come first and repeat the values given or defaulted at creation.
    const Case cases[] = {
        {"the same text", [&] { l->setString("京华"); }, false},
        {"the same size", [&] { l->setFontSize(20); }, false},
        {"the same font", [&] { l->setFontName(""); }, false},
        {"the same box", [&] { l->setDimensions({200, 0}); }, false},
        {"the same alignment", [&] { l->setHorizontalAlignment(TextHAlignment::Left); }, false},
        {"the same vertical alignment", [&] { l->setVerticalAlignment(TextVAlignment::Top); }, false},
        {"a shown length", [&] { l->setShownLength(3); }, false},
        {"another text", [&] { l->setString("京华城"); }, true},
        {"another size", [&] { l->setFontSize(24); }, true},
        {"another box", [&] { l->setDimensions({120, 0}); }, true},
        {"another alignment", [&] { l->setHorizontalAlignment(TextHAlignment::Right); }, true},
    };
    for (const auto& c : cases) {
        // Read anew for each case, so one that counts amiss does not upset the checks after it.
        uint64_t before = l->getRenderCount();
        c.set();
        EXPECT_EQ(l->getRenderCount(), before + (c.changes ? 1 : 0)) << c.what;
    }
}

// A shown length reveals a text set whole: the lines are those of the whole text from the
// first character on, and only the characters shown so far draw, a line at a time.
TEST_F(SceneGraph, AShownLengthRevealsTheWholeTextsLinesCharacterByCharacter) {
    const std::string text = "京华城里的小女儿一天天长大了";  // 14 characters of 3 bytes
    float three = Label::create("京华城", "", 30)->getContentSize().width + 1;
    auto l = Label::create(text, "", 30, Size{three, 0});
    // Kept as a copy to compare with after each change of the shown length.
    const auto lines = l->getLines();
    ASSERT_GE(lines.size(), 4u);
    const Size whole = l->getContentSize();
    scene->addChild(LayerColor::create({0, 0, 0, 255}));
    l->setAnchorPoint({0, 0});
    l->setPosition(100, 100);
    scene->addChild(l);
    const float lineH = whole.height / float(lines.size());
    // The bright pixels of each line's band, and of the first line's three thirds.
    auto bands = [&] {
        Director::shared().drawFrame();
        std::vector<int> n;
        // Line i lies between i and i + 1 line heights below the top of the label. Two points are
        // taken off above and below, so that a stroke from a neighbouring line is not counted.
        for (size_t i = 0; i < lines.size(); ++i)
            n.push_back(brightPixelsIn({100, 100 + whole.height - float(i + 1) * lineH + 2, whole.width, lineH - 4}));
        return n;
    };
    const auto full = bands();
    // Each line needs enough bright pixels when whole, or a part of it could not be told from none
    // or all of it.
    for (int n : full) ASSERT_GT(n, 20);
    // None, part of the first line, a line's end and the next one's start, all.
    for (size_t characters : {0, 1, 3, 4, 7, 14}) {
        SCOPED_TRACE(testing::Message() << characters << " characters");
        // The length is in bytes, and each of these characters takes 3; 4 characters are 12 bytes.
        l->setShownLength(characters * 3);
        EXPECT_EQ(l->getLines(), lines);  // nothing reflows
        EXPECT_EQ(l->getContentSize(), whole);
        auto now = bands();
        size_t seen = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            size_t chars = lines[i].size() / 3;
            // Hands the shown characters out line by line. With lines of three and 4 characters
            // shown, the first line gets all three, the second min(3, 4 - 3) = 1, and the rest
            // none. Testing against seen first keeps the unsigned subtraction from wrapping.
            size_t shown = characters > seen ? std::min(chars, characters - seen) : 0;
            seen += chars;
            if (shown == chars) EXPECT_EQ(now[i], full[i]) << "line " << i;
            else if (shown == 0) EXPECT_EQ(now[i], 0) << "line " << i;
            else EXPECT_TRUE(now[i] > 0 && now[i] < full[i]) << "line " << i << ": " << now[i] << " of " << full[i];
        }
    }
    // The largest length means no limit, and the picture has to be the same as before any limit
    // was set.
    l->setShownLength(std::string::npos);
    EXPECT_EQ(bands(), full);
}

TEST_F(SceneGraph, ReplaceSceneThroughAFadeSwapsHalfwayAndDropsTouchesMeanwhile) {
    int touches = 0;
    auto catcher = [&touches] {
        auto l = Layer::create();
        TouchListener t;
        // Counts the touch and always claims it, since the count is above 0 once raised.
        t.onTouchBegan = [&touches](const Touch&) { return ++touches > 0; };
        l->addTouchListener(t);
        return l;
    };
    scene->addChild(catcher());
    auto next = Scene::create();
    next->addChild(catcher());
    auto& d = Director::shared();
    // The swap falls at 0.5 s: after 0.45 s the old scene is still running, after 0.55 s the new
    // one, and after 1.05 s the fade is over. One tap falls in each half and neither may reach a
    // catcher.
    d.replaceScene(next, 1.0f);
    EXPECT_TRUE(d.isInTransition());
    EXPECT_EQ(d.getRunningScene(), scene);
    d.step(0.45);
    EXPECT_EQ(d.getRunningScene(), scene);
    tapAt({10, 10});
    d.step(0.1);
    EXPECT_EQ(d.getRunningScene(), next);
    EXPECT_FALSE(scene->isRunning());
    tapAt({10, 10});
    EXPECT_EQ(touches, 0);
    d.step(0.5);
    EXPECT_FALSE(d.isInTransition());
    tapAt({10, 10});
    EXPECT_EQ(touches, 1);
    // A scene change at once in the middle of a fade ends the fade.
    d.replaceScene(Scene::create(), 2.0f);
    auto last = Scene::create();
    // No fade time is given, so this scene must run at once, and the one still waiting behind the
    // two-second fade must not come up later.
    d.replaceScene(last);
    EXPECT_FALSE(d.isInTransition());
    EXPECT_EQ(d.getRunningScene(), last);
}

TEST_F(SceneGraph, OneFrameRunsInputTimersActionsNetworkRepliesInTurn) {
    // A refused connection fails quickly and needs no server, yet its reply takes the same way
    // back as any other.
    int port = closedPort();
    ASSERT_GT(port, 0);
    auto& d = Director::shared();
    std::vector<std::pair<uint64_t, std::string>> got;
    // Each note carries its frame number, so the notes of the one frame that brought the reply can
    // be picked out later.
    auto note = [&](const char* what) { got.emplace_back(d.getFrameCount(), what); };
    d.setFrameHook([&] { note("input"); });
    auto n = Node::create();
    scene->addChild(n);
    n->schedule([&](float) { note("timer"); }, 0, "every frame");
    n->runAction(RepeatForever::create(CallFunc::create([&] { note("action"); })));
    bool replied = false;
    std::thread::id thread;
    uint64_t replyFrame = 0;
    Http::shared().get("http://127.0.0.1:" + std::to_string(port) + "/", 5, [&](const HttpResponse& r) {
        EXPECT_FALSE(r.ok);
        note("network");
        replied = true;
        thread = std::this_thread::get_id();
        replyFrame = d.getFrameCount();
    });
    // The request runs in real time while the frames are stepped by hand, so each round also
    // sleeps a little. The limit of 400 rounds ends the wait if no reply comes.
    for (int i = 0; i < 400 && !replied; ++i) {
        d.step(Director::kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The hook refers to locals of this test, so it is taken out before the ASSERT, which may
    // return early.
    d.setFrameHook({});
    ASSERT_TRUE(replied);
    // The call-back must run on the thread that steps the frames, as it touches the same state as
    // the timers and actions.
    EXPECT_EQ(thread, std::this_thread::get_id());
    std::vector<std::string> inThatFrame;
    for (auto& [frame, what] : got)
        if (frame == replyFrame) inThatFrame.push_back(what);
    EXPECT_EQ(inThatFrame, (std::vector<std::string>{"input", "timer", "action", "network"}));
}

TEST_F(SceneGraph, TimerMayRescheduleItsOwnKeyFromItsCall) {
    auto n = Node::create();
    scene->addChild(n);
    int first = 0, second = 0;
    Node* raw = n.get();
    // The long text lives in the call's own closure, which re-scheduling replaces.
    n->schedule(
        [raw, &first, &second, text = std::string(200, 'x')](float) {
            // From here on the closure being run is no longer the scheduled one, yet the next line
            // still reads its text; it has to stay alive until the call returns.
            raw->schedule([&second](float) { ++second; }, 0.1f, "k");
            first += int(text.size());
        },
        0.1f, "k");
    // The first timer fires at 0.1 s and is replaced, and the new one counts from there and fires
    // at 0.2 s and 0.3 s. The 200 is the length of the text, so it also shows that the first ran
    // just once.
    Director::shared().step(0.35);
    EXPECT_EQ(first, 200);
    EXPECT_EQ(second, 2);
}

TEST_F(SceneGraph, HeadlessRunsRepeatExactlyFrameForFrame) {
    // Builds the same stage from nothing and returns its whole node tree as text, so a difference
    // in any value the tree records shows up in one comparison.
    auto run = [this] {
        jhtest::resetStage();
        scene = Scene::create();
        Director::shared().replaceScene(scene);
        auto s = Sprite::create("images/test/walker.png");
        s->setName("walker");
        scene->addChild(s);
        s->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.3f, {7, 3}), RotateBy::create(0.2f, 33), FadeTo::create(0.25f, 90)})));
        int ticks = 0;
        s->schedule([&ticks, raw = s.get()](float) { raw->setScale(1 + float(++ticks) / 10); }, 0.15f, "grow");
        uint64_t before = Director::shared().getFrameCount();
        Director::shared().step(2.0);
        Director::shared().step(1.0 / 60 * 7);
        // Two seconds are 120 frames and the second step adds 7.
        EXPECT_EQ(Director::shared().getFrameCount() - before, 127u);
        return jhtest::nodeTree().dump();
    };
    std::string a = run();
    EXPECT_EQ(a, run());
}

TEST_F(SceneGraph, AnItemScaledToNothingTakesNoTapUntilItHasGrown) {
    int fired = 0;
    auto item = MenuItemImage::create("images/test/pop.png", "", [&](MenuItem*) { ++fired; });  // 100 x 100
    item->setPosition(50, 50);
    item->setScale(0);
    auto menu = Menu::create({item});
    menu->setPosition(0, 0);
    scene->addChild(menu);
    // At full size the item would cover 0 to 100 both ways, so both taps would hit it; at scale 0
    // neither may.
    tapAt({50, 50});
    tapAt({10, 10});
    EXPECT_EQ(fired, 0);
    // A scale of 0 cannot be undone to find a point in the item's own space. The answer is a place
    // so far off that no item's box holds it.
    EXPECT_EQ(item->convertToNodeSpace({50, 50}), Vec2(-1e9f, -1e9f));
    item->runAction(ScaleTo::create(0.2f, 1));
    Director::shared().step(0.2);
    tapAt({50, 50});
    EXPECT_EQ(fired, 1);
}

TEST_F(SceneGraph, ATimerOrAnActionMayRemoveItsNodeItsParentOrTheWholeScene) {
    enum class Entry { Timer, Action };
    enum class Target { Self, Parent, Scene };
    for (Entry entry : {Entry::Timer, Entry::Action}) {
        for (Target target : {Target::Self, Target::Parent, Target::Scene}) {
            // The trace joins both choices into one number: 12 is an action that replaces the
            // whole scene.
            SCOPED_TRACE(int(entry) * 10 + int(target));
            jhtest::resetStage();
            scene = Scene::create();
            Director::shared().replaceScene(scene);
            auto parent = Layer::create();
            auto child = Sprite::create("images/test/actor.png");
            parent->addChild(child);
            scene->addChild(parent);
            int after = 0;
            // Holds the child by a bare pointer, so that the timer or action does not itself keep
            // the node alive. The opacity is read back after the removal to show that the node can
            // still be used during its own call.
            auto remove = [raw = child.get(), target, &after] {
                if (target == Target::Self) raw->removeFromParent();
                if (target == Target::Parent) raw->getParent()->removeFromParent();
                if (target == Target::Scene) Director::shared().replaceScene(Scene::create());
                raw->setOpacity(7);  // still alive until the frame ends
                after = raw->getOpacity();
            };
            if (entry == Entry::Timer) child->schedule([remove](float) { remove(); }, 0.1f, "bye");
            else child->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create(remove),
                                                    MoveBy::create(1, {10, 0})}));
            // A sibling's timer keeps running through the same frames, unless its scene went.
            auto sibling = Node::create();
            int siblingTicks = 0;
            sibling->schedule([&siblingTicks](float) { ++siblingTicks; }, 0, "tick");
            scene->addChild(sibling);
            // Weak references watch the three nodes while the test lets go of its own, leaving the
            // scene graph to decide what lives.
            Weak<Node> weakChild = child, weakParent = parent, weakScene = scene;
            child.reset();
            parent.reset();
            // The fixture's member is one more owner of the scene, so it is dropped where the
            // scene is meant to go. In the other cases the scene has to stay.
            if (target == Target::Scene) scene.reset();
            Director::shared().step(0.5);
            EXPECT_EQ(after, 7);
            EXPECT_TRUE(weakChild.expired());
            // The parent outlives only the case in which the child removes itself; otherwise it is
            // taken out directly or goes with its scene.
            EXPECT_EQ(weakParent.expired(), target != Target::Self);
            EXPECT_EQ(weakScene.expired(), target == Target::Scene);
            // Half a second is 30 frames, so a sibling that keeps running has at least 30 ticks,
            // while one whose scene is replaced after 0.1 s stops far short of that.
            EXPECT_EQ(siblingTicks >= 30, target != Target::Scene);
        }
    }
}

TEST_F(SceneGraph, ReschedulingAKeyUpdatesATimerOfTheSameKindAndReplacesAnother) {
    auto n = Node::create();
    scene->addChild(n);
    std::vector<std::string> got;
    auto note = [&got](std::string what) { return [&got, what](float) { got.push_back(what); }; };
    n->schedule(note("fast"), 0.1f, "k");
    // Runs at 0.1 s and 0.2 s and leaves 0.05 s on the timer, which is why the slower one below
    // needs only 0.15 s more.
    Director::shared().step(0.25);  // fast, fast
    n->schedule(note("slow"), 0.2f, "k");  // same kind: the 0.05 s already run counts on
    Director::shared().step(0.2);          // slow at 0.15 s after its first run
    // A timer that runs once is another kind, so it takes the place of the repeating one. Had the
    // slow one stayed, it would have run about five more times in the next second.
    n->scheduleOnce(note("once"), 0.3f, "k");
    Director::shared().step(1.0);
    EXPECT_EQ(got, (std::vector<std::string>{"fast", "fast", "slow", "once"}));
    EXPECT_FALSE(n->isScheduled("k"));
    n->scheduleOnce(note("first"), 0.5f, "later");
    n->scheduleOnce(note("second"), 0.2f, "later");  // a new delay starts again
    Director::shared().step(0.25);
    EXPECT_EQ(got.back(), "second");
    Director::shared().step(1.0);
    // Four records from the first key and one from the second: the 0.5 s timer was replaced and
    // never ran, and the one at 0.2 s ran only once.
    EXPECT_EQ(got.size(), 5u);
}

TEST_F(SceneGraph, AFingerDownAgainWithoutComingUpCancelsItsOldTouch) {
    std::vector<std::string> got;
    auto l = Layer::create();
    TouchListener t;
    t.onTouchBegan = [&](const Touch&) {
        got.push_back("began");
        return true;
    };
    t.onTouchCancelled = [&](const Touch&) { got.push_back("cancelled"); };
    t.onTouchEnded = [&](const Touch&) { got.push_back("ended"); };
    l->addTouchListener(t);
    scene->addChild(l);
    auto& td = TouchDispatcher::shared();
    td.touchBegan(0, {10, 10});
    // The same finger number begins again while its first touch is still claimed. The listener has
    // to hear the cancel of the old touch before the new one begins, so that each touch it claimed
    // is closed exactly once.
    td.touchBegan(0, {20, 20});  // the first one's end was lost
    td.touchEnded(0, {20, 20});
    EXPECT_EQ(got, (std::vector<std::string>{"began", "cancelled", "began", "ended"}));
}
