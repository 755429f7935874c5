// The desktop window's side of the engine, driven through the same event handling the window's
// events go through: a resized window shows the whole design scaled to fit and centred, and a
// click lands where the picture shows the button; a frame that would draw what the window shows
// already is not drawn; the wheel scrolls the list under the pointer as a drag would; the
// window's close and Escape ask the game, and end the run when it does not answer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/render_texture.h"
#include "engine/scheduler.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/table_view.h"
#include "engine/testing.h"
#include "engine/touch.h"
#include "support/test_env.h"

using namespace engine;

namespace {

class Window : public jhtest::StageTest {
protected:
    void TearDown() override {
        auto& d = Director::shared();
        d.setCloseRequestHandler({});
        Device::setPlatform("");
        // An ended run is only undone by starting the stage again.
        if (d.isQuitting() || d.getPixelWidth() != 1136 || d.getPixelHeight() != 640) jhtest::reopenHeadless(1136, 640);
        jhtest::StageTest::TearDown();
    }

    static void send(const SDL_Event& e) { Director::shared().handleEvent(e); }
    static void click(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        send(e);
        e.type = SDL_MOUSEBUTTONUP;
        send(e);
    }
    // Wheel movement at a window pixel: SDL's sign (positive y: away from the player).
    static void wheel(int x, int y, float preciseY, bool flipped = false) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = preciseY;
        e.wheel.y = int(preciseY);
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        send(e);
    }
    static void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        send(e);
    }
    static void key(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        send(e);
    }
    // A pixel of the frame drawn last, in window pixels from the top-left corner.
    static Color4B windowPixel(int x, int y) {
        SDL_Rect rc{x, y, 1, 1};
        uint8_t px[4] = {0, 0, 0, 0};
        SDL_RenderReadPixels(Director::shared().renderer().sdl(), &rc, SDL_PIXELFORMAT_RGBA32, px, 4);
        return {px[0], px[1], px[2], px[3]};
    }
    static bool isBlack(Color4B c) { return c.r < 8 && c.g < 8 && c.b < 8; }
};

constexpr Color4B kRed{220, 30, 30, 255}, kGreen{30, 200, 30, 255};

TEST_F(Window, AResizedWindowShowsTheWholeDesignFittedAndCentredAndClicksLandOnWhatItShows) {
    auto& d = Director::shared();
    const Size design = d.getVisibleSize();
    ASSERT_EQ(design, Size(1136, 640));
    // The design filled with red, a green square in each corner, and each square a button.
    scene->addChild(LayerColor::create(kRed, design.width, design.height));
    const Vec2 corners[4] = {{0, 0}, {design.width - 40, 0}, {0, design.height - 40}, {design.width - 40, design.height - 40}};
    int taps[4] = {0, 0, 0, 0};
    std::vector<Ptr<MenuItem>> items;
    for (int i = 0; i < 4; ++i) {
        auto item = MenuItemSprite::create(LayerColor::create(kGreen, 40, 40), nullptr, [&taps, i](MenuItem*) { ++taps[i]; });
        item->setAnchorPoint({0, 0});
        item->setPosition(corners[i]);
        items.push_back(item);
    }
    auto menu = Menu::create(items);
    menu->setPosition(0, 0);
    scene->addChild(menu);

    struct Case {
        int w, h;
        const char* what;
    };
    const Case cases[] = {
        {900, 700, "narrower than the design: bands above and below"},
        {1200, 600, "wider than the design: bands left and right"},
        {1920, 1080, "the design's shape, larger: no bands to speak of"},
        {640, 480, "4:3 and smaller: bands above and below"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.resizeWindow(c.w, c.h);
        // The design stays the one chosen at the start.
        EXPECT_EQ(d.getVisibleSize(), design);
        ASSERT_EQ(d.getPixelWidth(), c.w);
        d.drawFrame();
        const float scale = std::min(float(c.w) / design.width, float(c.h) / design.height);
        const float pw = design.width * scale, ph = design.height * scale;
        const float left = (float(c.w) - pw) / 2, top = (float(c.h) - ph) / 2;
        // The picture spans exactly the fitted box on the middle row and column: nothing cut,
        // nothing drawn on the bands.
        auto firstLit = [&](int from, int to, int step, const std::function<Color4B(int)>& at) {
            for (int i = from; i != to; i += step)
                if (!isBlack(at(i))) return i;
            return -1;
        };
        auto row = [&](int x) { return windowPixel(x, c.h / 2); };
        auto column = [&](int y) { return windowPixel(c.w / 2, y); };
        EXPECT_NEAR(firstLit(0, c.w, 1, row), left, 1.0);
        EXPECT_NEAR(firstLit(c.w - 1, -1, -1, row), left + pw - 1, 1.0);
        EXPECT_NEAR(firstLit(0, c.h, 1, column), top, 1.0);
        EXPECT_NEAR(firstLit(c.h - 1, -1, -1, column), top + ph - 1, 1.0);
        EXPECT_EQ(windowPixel(c.w / 2, c.h / 2), kRed);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("corner " + std::to_string(i));
            // The corner square's middle, in window pixels, as the picture shows it.
            const float x = left + (corners[i].x + 20) * scale, y = top + (design.height - corners[i].y - 20) * scale;
            EXPECT_EQ(windowPixel(int(x), int(y)), kGreen);
            // A click there taps that square and no other.
            int before[4] = {taps[0], taps[1], taps[2], taps[3]};
            click(int(x), int(y));
            for (int k = 0; k < 4; ++k) EXPECT_EQ(taps[k], before[k] + (k == i ? 1 : 0));
        }
        // The bands map outside the design: a click there reaches nothing.
        if (left >= 2) {
            Vec2 p = d.windowToDesign({left / 2, float(c.h) / 2});
            EXPECT_LT(p.x, 0);
            EXPECT_TRUE(isBlack(windowPixel(int(left / 2), c.h / 2)));
        }
        if (top >= 2) {
            Vec2 p = d.windowToDesign({float(c.w) / 2, top / 2});
            EXPECT_GT(p.y, design.height);
            EXPECT_TRUE(isBlack(windowPixel(c.w / 2, int(top / 2))));
        }
    }
}

TEST_F(Window, AFrameThatWouldDrawWhatTheWindowShowsIsNotDrawn) {
    auto& d = Director::shared();
    auto sprite = LayerColor::create(kRed, 100, 100);
    sprite->setPosition(200, 200);
    scene->addChild(sprite);
    auto label = Label::create("静", "", 30);
    label->setPosition(500, 300);
    scene->addChild(label);
    auto rt = RenderTexture::create(40, 40);
    ASSERT_TRUE(rt);
    rt->setPosition(700, 300);
    scene->addChild(rt);
    auto view = ScrollView::create({100, 100});
    view->setContainerSize({100, 300});
    view->getContainer()->addChild(LayerColor::create(kGreen, 100, 300));
    view->setPosition(900, 100);
    scene->addChild(view);

    ASSERT_TRUE(d.showFrame());  // a new scene: drawn
    EXPECT_FALSE(d.showFrame());
    // Time passing, with a timer that changes nothing on screen, draws nothing.
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, 0, "count");
    const uint64_t shown = d.getShownFrames();
    d.step(1.0);
    EXPECT_GT(ticks, 50);
    EXPECT_FALSE(d.showFrame());
    EXPECT_EQ(d.getShownFrames(), shown);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"moved by one point", [&] { sprite->setPosition(201, 200); }},
        {"faded", [&] { sprite->setOpacity(200); }},
        {"tinted", [&] { sprite->setColor({10, 20, 30}); }},
        {"scaled", [&] { sprite->setScale(1.5f); }},
        {"hidden", [&] { sprite->setVisible(false); }},
        {"shown again", [&] { sprite->setVisible(true); }},
        {"a label's new text", [&] { label->setString("动"); }},
        {"a node added", [&] { scene->addChild(LayerColor::create(kGreen, 10, 10)); }},
        {"drawn over another", [&] { sprite->setLocalZOrder(5); }},
        {"a render texture drawn into", [&] { rt->clear({0, 0, 255, 255}); }},
        {"a list scrolled", [&] { view->setContentOffset({0, -100}); }},
        {"the window uncovered", [&] { windowEvent(SDL_WINDOWEVENT_EXPOSED); }},
        {"the window resized", [&] { d.resizeWindow(1000, 600); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        EXPECT_TRUE(d.showFrame());
        EXPECT_FALSE(d.showFrame());
    }
    // A running animation draws every frame it moves.
    sprite->runAction(RepeatForever::create(MoveBy::create(1, {60, 0})));
    int drawn = 0;
    for (int i = 0; i < 10; ++i) {
        d.step(Director::kFrame);
        drawn += d.showFrame() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 10);
}

// A list of ten rows of 50 in a view of 120 at (100, 100), and what it reports.
struct List : TableViewDataSource, TableViewDelegate {
    std::vector<size_t> touched;
    Size cellSize(TableView*) override { return {200, 50}; }
    size_t numberOfCells(TableView*) override { return 10; }
    Ptr<TableViewCell> cellAtIndex(TableView* t, size_t) override {
        auto c = t->dequeueCell();
        return c ? c : TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell* c) override { touched.push_back(c->getIdx()); }
};

TEST_F(Window, TheWheelScrollsTheListUnderThePointerAsADragWould) {
    List rows;
    auto table = TableView::create(&rows, {200, 120});
    table->setDelegate(&rows);
    table->setPosition(100, 100);
    scene->addChild(table);
    table->reloadData();
    // A button inside the list's box that a wheel must never press.
    int pressed = 0;
    auto button = MenuItemSprite::create(LayerColor::create(kRed, 60, 40), nullptr, [&](MenuItem*) { ++pressed; });
    button->setPosition(200, 160);
    auto buttons = Menu::create({button});
    buttons->setPosition(0, 0);
    buttons->setTouchPriority(10);  // after the list, as a list's own buttons are
    scene->addChild(buttons);

    auto& d = Director::shared();
    const Vec2 top = table->getContentOffset();
    // At the default window a window pixel is a design point, y downwards.
    auto toWindow = [](Vec2 p) { return std::pair<int, int>{int(p.x), int(640 - p.y)}; };
    auto [x, y] = toWindow({200, 150});

    // One notch towards the player: the list goes up by a step, as a drag up by as much does.
    wheel(x, y, -1);
    EXPECT_TRUE(rows.touched.empty()) << "a wheel notch is no tap on the row under the pointer";
    const Vec2 wheeled = table->getContentOffset();
    EXPECT_FLOAT_EQ(wheeled.y, top.y + ScrollView::kWheelStep);
    EXPECT_FLOAT_EQ(wheeled.x, top.x);
    table->setContentOffset(top);
    dragFromTo({200, 150}, {200, 150 + ScrollView::kWheelStep}, 3);
    EXPECT_EQ(table->getContentOffset(), wheeled);
    table->setContentOffset(top);
    EXPECT_TRUE(rows.touched.empty());
    rows.touched.clear();

    struct Case {
        const char* what;
        std::function<void()> act;
        float expectedY;  // the offset after it, from the top
    };
    const Case cases[] = {
        {"a notch away from the player at the top: held there", [&] { wheel(x, y, 1); }, 0},
        {"three notches down", [&] { wheel(x, y, -3); }, 3 * ScrollView::kWheelStep},
        {"half a notch twice: one notch", [&] { wheel(x, y, -0.5f), wheel(x, y, -0.5f); }, ScrollView::kWheelStep},
        {"a flipped wheel: the other way", [&] { wheel(x, y, 1, true); }, ScrollView::kWheelStep},
        {"far past the end: held at the last row", [&] { wheel(x, y, -40); }, 380},
        {"beside the list: nothing", [&] { wheel(toWindow({50, 150}).first, y, -1); }, 0},
        {"with the mouse button down: nothing",
         [&] {
             TouchDispatcher::shared().touchBegan(0, {600, 500});
             wheel(x, y, -1);
             TouchDispatcher::shared().touchEnded(0, {600, 500});
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table->setContentOffset(top);
        c.act();
        EXPECT_FLOAT_EQ(table->getContentOffset().y, top.y + c.expectedY);
    }
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(rows.touched.empty());
    d.step(Director::kFrame);

    // What lies over the list decides as it would for a finger: a prompt that swallows every
    // touch stops the wheel, one that only watches does not, nor a menu whose buttons are
    // elsewhere.
    struct Cover {
        const char* what;
        bool swallows, isMenuFarAway;
        bool scrolls;
    };
    const Cover covers[] = {
        {"a swallowing prompt over the list", true, false, false},
        {"a watcher that swallows nothing", false, false, true},
        {"a menu whose button is elsewhere", true, true, true},
    };
    for (const Cover& c : covers) {
        SCOPED_TRACE(c.what);
        table->setContentOffset(top);
        Ptr<Node> over;
        if (c.isMenuFarAway) {
            auto far = MenuItemSprite::create(LayerColor::create(kRed, 40, 40), nullptr, [](MenuItem*) {});
            far->setPosition(900, 500);
            auto m = Menu::create({far});
            m->setPosition(0, 0);
            m->setTouchPriority(-50);
            over = m;
        } else {
            over = LayerColor::create({0, 0, 0, 100});
            TouchListener l;
            l.priority = -50;
            l.swallowTouches = c.swallows;
            l.onTouchBegan = [](const Touch&) { return true; };
            over->addTouchListener(l);
        }
        scene->addChild(over, 10);
        wheel(x, y, -1);
        EXPECT_FLOAT_EQ(table->getContentOffset().y, top.y + (c.scrolls ? ScrollView::kWheelStep : 0));
        over->removeFromParent();
        d.step(Director::kFrame);
    }

    // A horizontal list goes leftwards, so what lies to its right comes into sight.
    auto strip = ScrollView::create({200, 100});
    strip->setDirection(ScrollDirection::Horizontal);
    strip->setContainerSize({800, 100});
    strip->setPosition(500, 300);
    scene->addChild(strip);
    auto [sx, sy] = toWindow({600, 350});
    wheel(sx, sy, -2);
    EXPECT_FLOAT_EQ(strip->getContentOffset().x, -2 * ScrollView::kWheelStep);
    EXPECT_FLOAT_EQ(strip->getContentOffset().y, 0);
    // A paged view asks for a page's swipe.
    strip->setWheelDrag({-200, 0});
    wheel(sx, sy, -1);
    EXPECT_FLOAT_EQ(strip->getContentOffset().x, -2 * ScrollView::kWheelStep - 200);
}

TEST_F(Window, TheWindowsCloseAndEscapeAskTheGameFirst) {
    auto& d = Director::shared();
    std::vector<CloseRequest> asked;
    bool take = true;
    d.setCloseRequestHandler([&](CloseRequest r) {
        asked.push_back(r);
        return take;
    });
    int backs = 0;
    auto layer = Layer::create();
    KeyListener keys;
    keys.onBack = [&] { ++backs; };
    layer->addKeyListener(keys);
    scene->addChild(layer);

    windowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(d.isQuitting());  // taken: the game asks
    key(SDLK_ESCAPE);
    EXPECT_EQ(asked, (std::vector<CloseRequest>{CloseRequest::Window, CloseRequest::Escape}));
    EXPECT_EQ(backs, 0);
    take = false;
    key(SDLK_ESCAPE);
    EXPECT_FALSE(d.isQuitting());  // an Escape not taken does nothing
    // Android's back key is Escape there; the window is not asked.
    Device::setPlatform("android");
    key(SDLK_ESCAPE);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(asked.size(), 3u);
    // Fullscreen keys have no window to act on headless.
    key(SDLK_F11);
    key(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(d.isFullscreen());
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(d.isQuitting());  // not taken: the window closes at once
}

TEST_F(Window, AWindowCloseWithNoAnswerAndAnInterruptEndTheRunAtOnce) {
    auto& d = Director::shared();
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(d.isQuitting());
    EXPECT_EQ(d.exitStatus(), 0);
    jhtest::reopenHeadless(1136, 640);
    // An interrupt (Ctrl+C, a termination) is no question for the game.
    int asked = 0;
    d.setCloseRequestHandler([&](CloseRequest) { return ++asked, true; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    d.handleEvent(quit);
    EXPECT_TRUE(d.isQuitting());
    EXPECT_EQ(asked, 0);
}

}  // namespace
