/*
 * Exercises the engine's table, scroll, slider, edit box, progress, clipping and render texture
 * widgets on a live stage supplied by the shared test fixture. Most tests build a widget, put it
 * on the scene, feed it taps, drags or text, and then compare its state with values worked out by
 * hand. Time moves only where a test steps the Director or drives frames through its input
 * helpers, so animations are checked at chosen moments. Rendering is checked by reading back
 * pixels or saved pictures. Coordinates run upward from the lower-left corner, so a vertical list
 * at its top has a negative offset whenever its content is taller than the view.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/script_runner.h"
#include "engine/scroll_view.h"
#include "engine/slider.h"
#include "engine/sprite.h"
#include "engine/table_view.h"
#include "engine/testing.h"
#include "support/test_env.h"

using namespace engine;
using jhtest::pixelAt;
namespace fs = std::filesystem;

namespace {

using Widgets = jhtest::StageTest;


// A one-colour picture of the given size.
Ptr<Sprite> solidSprite(int w, int h, Color4B c, const std::string& key) {
    // RGBA32 names the byte order red, green, blue, alpha on any machine, and MapRGBA packs the
    // fill colour to match it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    auto t = TextureCache::shared().fromSurface(s, key);
    // The surface belongs to this function and is released only after the texture has been made
    // from it. The sprite is then built from the texture alone.
    SDL_FreeSurface(s);
    return Sprite::createWithTexture(t);
}

// A table's data source and delegate that counts what the table asks and reports.
struct Rows : TableViewDataSource, TableViewDelegate {
    Size cell{200, 50};
    size_t count = 10;
    int made = 0;  // cells made new (not taken back from the table)
    std::vector<size_t> touched;
    int highlights = 0, unhighlights = 0, reports = 0;
    // Empty until the first scroll report, which lets a test tell "no report came" from "a report
    // of offset zero".
    std::optional<Vec2> firstReport;

    Size cellSize(TableView*) override { return cell; }
    size_t numberOfCells(TableView*) override { return count; }
    Ptr<TableViewCell> cellAtIndex(TableView* t, size_t idx) override {
        // A cell the table has given up is preferred, and a null result means there is none to
        // reuse. Only then does made go up, so it measures how well the table recycles.
        auto c = t->dequeueCell();
        if (!c) {
            c = TableViewCell::create();
            ++made;
        }
        // A reused cell still bears the name of its former row, so the name is set on both paths.
        // Tests look rows up by it, as with "row2".
        c->setName("row" + std::to_string(idx));
        return c;
    }
    void tableCellTouched(TableView*, TableViewCell* c) override { touched.push_back(c->getIdx()); }
    void tableCellHighlight(TableView*, TableViewCell*) override { ++highlights; }
    void tableCellUnhighlight(TableView*, TableViewCell*) override { ++unhighlights; }
    void scrollViewDidScroll(ScrollView* v) override {
        if (!firstReport) firstReport = v->getContentOffset();
        ++reports;
    }
};

// Gives the row indices the table holds at this moment, read from the container's children rather
// than from the data source. Children that are not cells are skipped. As a set, the result does
// not depend on the order in which cells were added or reused.
std::set<size_t> liveCells(const Ptr<TableView>& t) {
    std::set<size_t> out;
    for (auto& n : t->getContainer()->getChildren())
        if (auto c = std::dynamic_pointer_cast<TableViewCell>(n)) out.insert(c->getIdx());
    return out;
}

}  // namespace

// --- table view ---

TEST_F(Widgets, TableViewMakesOnlyTheCellsInSight) {
    // Each case gives the geometry, an optional offset and the rows that must exist. For the
    // vertical list of ten 50-high rows in a 120-high view, the content is 500 high and the top
    // lies at offset 120 - 500 = -380. Offset -220 is thus 160 further down: content 160 to 280 is
    // in sight, which touches rows 3 (150..200), 4 and 5 (250..300).
    struct Case {
        const char* what;
        ScrollDirection dir;
        Size view, cell;
        size_t count;
        std::optional<Vec2> offset;  // set after the load
        std::set<size_t> expected;
    };
    // The exact fit case guards the edge: row 2 would start just where the 100-high view ends, so
    // it must not be made. In the last horizontal case the asked -300 is held to 250 - 500 = -250,
    // leaving columns 2 to 4 in sight.
    const std::vector<Case> cases = {
        {"vertical, at the top", ScrollDirection::Vertical, {200, 120}, {200, 50}, 10, {}, {0, 1, 2}},
        {"vertical, exact fit hides the next", ScrollDirection::Vertical, {200, 100}, {200, 50}, 10, {}, {0, 1}},
        {"vertical, scrolled 160 down", ScrollDirection::Vertical, {200, 120}, {200, 50}, 10, Vec2{0, -220}, {3, 4, 5}},
        {"vertical, at the end", ScrollDirection::Vertical, {200, 120}, {200, 50}, 10, Vec2{0, 0}, {7, 8, 9}},
        {"vertical, fewer than fit", ScrollDirection::Vertical, {200, 300}, {200, 50}, 2, {}, {0, 1}},
        {"horizontal, at the left", ScrollDirection::Horizontal, {250, 80}, {100, 80}, 5, {}, {0, 1, 2}},
        {"horizontal, scrolled past the end", ScrollDirection::Horizontal, {250, 80}, {100, 80}, 5, Vec2{-300, 0}, {2, 3, 4}},
        {"empty", ScrollDirection::Vertical, {200, 120}, {200, 50}, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rows rows;
        rows.cell = c.cell;
        rows.count = c.count;
        auto t = TableView::create(&rows, c.view);
        t->setDirection(c.dir);
        t->setDelegate(&rows);
        t->setPosition(100, 100);
        scene->addChild(t);
        t->reloadData();
        // Loading puts the first cell at the start, so an offset for the case has to come
        // afterwards to have effect.
        if (c.offset) t->setContentOffset(*c.offset);
        EXPECT_EQ(liveCells(t), c.expected);
        // Never more cells made than were in sight at once.
        EXPECT_LE(size_t(rows.made), std::max<size_t>(c.expected.size(), 3));
        // The table was given the address of rows, which ends with this pass of the loop, so it
        // leaves the stage before that. It also keeps the next case's table alone on the scene.
        t->removeFromParent();
    }
}

TEST_F(Widgets, ACellCutAwayByItsViewTakesNoTap) {
    Rows rows;
    auto t = TableView::create(&rows, {200, 120});
    t->setPosition(100, 100);
    scene->addChild(t);
    t->reloadData();
    // Rows 0 and 1 stand in the view; row 2 is made (its top shows) but its centre is cut away.
    ASSERT_EQ(liveCells(t), (std::set<size_t>{0, 1, 2}));
    // The view covers y 100 to 220 on screen. Row 0 spans 170..220 and row 1 spans 120..170, while
    // row 2 spans 70..120 with its centre at 95, below the view's lower edge.
    EXPECT_TRUE(isTouchable(t->cellAtIndex(0)));
    EXPECT_TRUE(isTouchable(t->cellAtIndex(1)));
    EXPECT_FALSE(isTouchable(t->cellAtIndex(2)));
    // The search by name has to apply the same rule: a row that exists but cannot be tapped is not
    // found.
    EXPECT_EQ(findTouchable("row2"), nullptr);
}

TEST_F(Widgets, TableViewFirstCellAtTopAndScrollingReusesCells) {
    Rows rows;
    auto t = TableView::create(&rows, {200, 120});
    t->setDelegate(&rows);
    t->setPosition(100, 100);
    scene->addChild(t);
    t->reloadData();
    // The load reports the placement: the first cell's top at the view's top.
    ASSERT_TRUE(rows.firstReport);
    // Ten rows of 50 make 500 of content in a 120-high view, so the first report must already
    // carry -380 and not a passing value from before the placement.
    EXPECT_FLOAT_EQ(rows.firstReport->y, 120 - 500);
    EXPECT_FLOAT_EQ(t->cellAtIndex(0)->worldBoundingBox().maxY(), 220);

    // Finger up by 60: the list moves up and row 0 leaves. No more cells are made than are in
    // sight at once (four while rows are cut at both edges); the rest are reused.
    dragFromTo({200, 150}, {200, 210}, 6);
    EXPECT_FLOAT_EQ(t->getContentOffset().y, -320);
    EXPECT_EQ(liveCells(t), (std::set<size_t>{1, 2, 3}));
    EXPECT_EQ(rows.made, 4);
    // The finger travels 330 but only 320 is left, so the offset stops at 0. The long way also
    // passes many rows, yet made must stay at 4.
    dragFromTo({200, 130}, {200, 460}, 10);  // to the end
    EXPECT_FLOAT_EQ(t->getContentOffset().y, 0);
    EXPECT_EQ(liveCells(t), (std::set<size_t>{7, 8, 9}));
    EXPECT_EQ(rows.made, 4);
    t->setContentOffset({0, -320});
    // The cell now at row 3 has served other rows since, so its name shows that the data source
    // was asked again when it was reused.
    EXPECT_EQ(t->cellAtIndex(3)->getName(), "row3");

    // Reloading keeps the rows in view where they still exist...
    rows.count = 4;
    // What is kept is the distance from the top, not the raw offset. The list stood 60 below its
    // top; four rows are 200 high, whose top is 120 - 200 = -80, and -80 + 60 gives -20.
    t->reloadData();
    EXPECT_FLOAT_EQ(t->getContentOffset().y, -20);
    EXPECT_EQ(liveCells(t), (std::set<size_t>{1, 2, 3}));
    EXPECT_EQ(rows.made, 4);
    // ...and a list shorter than the view stands at its top.
    rows.count = 2;
    t->reloadData();
    // Two rows are 100 high in a view of 120, so the offset turns positive: 120 - 100 = 20 lifts
    // the content until row 0 touches the view's upper edge.
    EXPECT_FLOAT_EQ(t->getContentOffset().y, 20);
    EXPECT_EQ(liveCells(t), (std::set<size_t>{0, 1}));
    EXPECT_FLOAT_EQ(t->cellAtIndex(0)->worldBoundingBox().maxY(), 220);
}

TEST_F(Widgets, TableViewTapsACellButADragIsNoTap) {
    Rows rows;
    auto t = TableView::create(&rows, {200, 120});
    t->setDelegate(&rows);
    t->setPosition(100, 100);
    scene->addChild(t);
    t->reloadData();
    // Row 1 spans y 120..170 on screen.
    tapAt({200, 145});
    EXPECT_EQ(rows.touched, (std::vector<size_t>{1}));
    // The drag starts on a row, so it is highlighted at first, and the highlight must be taken
    // back once the touch turns into a scroll. Tap and drag together therefore give two highlights
    // and two unhighlights, but only one touched row.
    dragFromTo({200, 145}, {200, 185}, 4);
    EXPECT_EQ(rows.touched, (std::vector<size_t>{1}));
    EXPECT_EQ(rows.highlights, 2);
    EXPECT_EQ(rows.unhighlights, 2);
    // The drag moved the list up by 40, so row 2 is under the finger now; a small wobble
    // under the drag threshold still counts as a tap.
    dragFromTo({200, 145}, {203, 147}, 2);
    EXPECT_EQ(rows.touched, (std::vector<size_t>{1, 2}));
    // Touches outside the view reach no cell.
    tapAt({50, 145});
    EXPECT_EQ(rows.touched.size(), 2u);
}

// --- scroll view ---

TEST_F(Widgets, ScrollViewOffsetStaysWithinTheContainer) {
    // An offset is the container's place relative to the view, so it lies between view size minus
    // container size and 0. For 500 x 400 in 200 x 100, that is -300 to 0 on both axes. A
    // container smaller than the view has no room to move: a height of 60 is pinned at 100 - 60 =
    // 40, which is the top, and a narrow width at 0, which is the left.
    struct Case {
        const char* what;
        ScrollDirection dir;
        Size container;
        Vec2 asked, expected;
    };
    // The view is 200 x 100.
    const std::vector<Case> cases = {
        {"inside", ScrollDirection::Both, {500, 400}, {-120, -50}, {-120, -50}},
        {"past the start", ScrollDirection::Both, {500, 400}, {40, 30}, {0, 0}},
        {"past the end", ScrollDirection::Both, {500, 400}, {-900, -900}, {-300, -300}},
        {"short container held at the top", ScrollDirection::Vertical, {200, 60}, {0, -30}, {0, 40}},
        {"narrow container held at the left", ScrollDirection::Horizontal, {150, 100}, {-30, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto v = ScrollView::create({200, 100});
        v->setDirection(c.dir);
        v->setContainerSize(c.container);
        scene->addChild(v);
        v->setContentOffset(c.asked);
        EXPECT_EQ(v->getContentOffset(), c.expected);
        v->removeFromParent();
    }
}

TEST_F(Widgets, ScrollViewDragsWithinBoundsAndAnimatesOffsets) {
    // Notes the offset at the time of each report, so the test can check that the last report
    // matches where the view came to rest.
    struct Watch : ScrollViewDelegate {
        std::vector<Vec2> seen;
        void scrollViewDidScroll(ScrollView* v) override { seen.push_back(v->getContentOffset()); }
    } watch;
    auto v = ScrollView::create({200, 100});
    v->setDirection(ScrollDirection::Horizontal);
    v->setContainerSize({600, 100});
    v->setDelegate(&watch);
    v->setPosition(100, 100);
    scene->addChild(v);

    // The content is 600 wide in a view of 200, so x may run from -400 to 0. The finger's 100 to
    // the left becomes -100; the next drag of 500 would reach -600 and is held at -400.
    dragFromTo({250, 150}, {150, 150}, 5);
    EXPECT_EQ(v->getContentOffset(), Vec2(-100, 0));
    dragFromTo({250, 150}, {-250, 150}, 10);  // far past the end
    EXPECT_EQ(v->getContentOffset(), Vec2(-400, 0));
    // The move goes to the right, where there is room. At the far end a move to the left would be
    // held by the bound and prove nothing about the threshold.
    dragFromTo({250, 150}, {254, 150}, 2);  // under the threshold: no drag
    EXPECT_EQ(v->getContentOffset(), Vec2(-400, 0));
    dragFromTo({50, 150}, {250, 150}, 5);  // begins outside the view
    EXPECT_EQ(v->getContentOffset(), Vec2(-400, 0));

    // Reports from the drags are dropped, so the count below covers the animation alone.
    watch.seen.clear();
    v->setContentOffsetInDuration({-200, 0}, 0.1f);
    EXPECT_TRUE(v->isAnimating());
    // Half of the 0.1 s move: the offset must be strictly between start and target, showing that
    // it neither jumps nor lags. The next step overshoots the remaining time, and the view has to
    // land exactly on the target.
    Director::shared().step(0.05);
    EXPECT_GT(v->getContentOffset().x, -400);
    EXPECT_LT(v->getContentOffset().x, -200);
    Director::shared().step(0.1);
    EXPECT_FALSE(v->isAnimating());
    EXPECT_EQ(v->getContentOffset(), Vec2(-200, 0));
    ASSERT_GE(watch.seen.size(), 5u);  // one report a frame
    EXPECT_EQ(watch.seen.back(), Vec2(-200, 0));

    // A view taken off the stage mid-move is left where it was sent.
    v->setContentOffsetInDuration({-50, 0}, 1);
    Director::shared().step(0.1);
    v->removeFromParent();
    EXPECT_EQ(v->getContentOffset(), Vec2(-50, 0));
}

TEST_F(Widgets, ScrollViewSharesItsTouchesUnlessToldToSwallow) {
    // A handler behind the view (a menu laid over its rows) sees the touches the view takes.
    std::vector<std::string> seen;
    auto behind = Layer::create();
    TouchListener l;
    // Smaller priority numbers are served first. At 10 this handler comes after the view until the
    // view itself is moved to 20 further down.
    l.priority = 10;
    l.onTouchBegan = [&](const Touch&) {
        seen.push_back("behind");
        return true;
    };
    behind->addTouchListener(l);
    scene->addChild(behind);
    auto v = ScrollView::create({200, 100});
    v->setContainerSize({200, 400});
    v->setPosition(100, 100);
    scene->addChild(v);

    tapAt({200, 150});
    // One entry shows that the touch reached the handler although the view, standing in front, had
    // it too.
    EXPECT_EQ(seen.size(), 1u);
    v->setSwallowTouches(true);
    dragFromTo({200, 180}, {200, 120}, 6);
    // The count is unchanged because the view now keeps the touch to itself, while the drag of 60
    // still scrolls it from 0 to -60.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -60));
    // Behind the other handler, which now claims and swallows first, the view never drags.
    v->setTouchPriority(20);
    dragFromTo({200, 180}, {200, 120}, 6);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -60));
}

// --- slider ---

TEST_F(Widgets, SliderTakesItsValueFromTheFinger) {
    // Placeholder pictures: the track is 100 wide, so it runs from x 350 to 450.
    struct Case {
        // The bounds are 3 and 12 with a start of 7.5, so the thumb begins at the middle of the
        // track, x 400. A tap at x 375 is a quarter of the way along: 3 + 0.25 * 9 = 5.25. A
        // finger beyond either end is held to that end's value.
        const char* what;
        Vec2 from, to;
        float expected;
        bool reported;  // whether the call-back ran
    };
    const std::vector<Case> cases = {
        {"tap on the track", {375, 240}, {375, 240}, 5.25f, true},
        {"drag the thumb fully right", {400, 240}, {450, 240}, 12, true},
        {"drag past the left end", {400, 240}, {200, 240}, 3, true},
        {"tap at the value it has", {400, 240}, {400, 240}, 7.5f, false},
        {"touch off the track", {400, 400}, {450, 400}, 7.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Slider::create("widgets-test/track.png", "widgets-test/fill.png", "widgets-test/thumb.png");
        ASSERT_TRUE(s);
        s->setMinimumValue(3);
        s->setMaximumValue(12);
        s->setValue(7.5f);
        s->setPosition(400, 240);
        int calls = 0;
        // Outside the range 3..12, so it cannot be mistaken for a reported value.
        float last = -1;
        s->setOnValueChanged([&](Slider*, float v) {
            ++calls;
            last = v;
        });
        scene->addChild(s);
        if (c.from == c.to)
            tapAt(c.from);
        else
            dragFromTo(c.from, c.to, 4);
        EXPECT_FLOAT_EQ(s->getValue(), c.expected);
        // Only whether a report came is compared, since a drag may report at several of its moves.
        // The last report must agree with the final value.
        EXPECT_EQ(calls > 0, c.reported);
        if (calls > 0) {
            EXPECT_FLOAT_EQ(last, c.expected);
        }
        s->removeFromParent();
    }
}

TEST_F(Widgets, SliderValueSetInCodeIsClampedAndSilent) {
    auto s = Slider::create("widgets-test/track.png", "", "widgets-test/thumb.png");
    int calls = 0;
    s->setOnValueChanged([&](Slider*, float) { ++calls; });
    s->setValue(2);
    EXPECT_FLOAT_EQ(s->getValue(), 1);  // bounds 0..1
    // Lowering the maximum below the minimum of 0 may not leave an inverted range, so the minimum
    // follows to -1. The value of 1 is then clamped into the single point that is left.
    s->setMaximumValue(-1);             // drags the minimum along
    EXPECT_FLOAT_EQ(s->getMinimumValue(), -1);
    EXPECT_FLOAT_EQ(s->getValue(), -1);
    EXPECT_EQ(calls, 0);
    // A disabled slider ignores the finger.
    s->setMaximumValue(1);
    s->setPosition(400, 240);
    s->setEnabled(false);
    scene->addChild(s);
    tapAt({450, 240});
    EXPECT_FLOAT_EQ(s->getValue(), -1);
}

// --- edit box ---

TEST_F(Widgets, EditBoxTypingKeepsToItsLengthAndDeletesWholeCharacters) {
    // A single log for the four events keeps their order, which the end of the test depends on.
    struct Events : EditBoxDelegate {
        std::vector<std::string> log;
        void editBoxEditingDidBegin(EditBox*) override { log.push_back("begin"); }
        void editBoxTextChanged(EditBox*, const std::string& t) override { log.push_back("changed " + t); }
        void editBoxReturn(EditBox*) override { log.push_back("return"); }
        void editBoxEditingDidEnd(EditBox*) override { log.push_back("end"); }
    } events;
    auto box = EditBox::create({192, 54});
    box->setPlaceholder("王大锤");
    box->setMaxLength(4);
    box->setDelegate(&events);
    box->setPosition(400, 240);
    scene->addChild(box);

    auto& d = Director::shared();
    // Text goes to whichever box has the focus, and input that arrives without one is dropped, not
    // kept for the box that is tapped next.
    d.injectText("无人接收");  // no focus yet: goes nowhere
    EXPECT_EQ(box->getText(), "");
    tapAt({400, 240});
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(EditBox::focused(), box.get());

    // The steps run on one box and each starts from the text the last one left. The limit of 4
    // counts characters, not bytes: three Chinese characters and one letter fill it. A backspace
    // removes a whole character, however many bytes it takes, and surplus backspaces on an empty
    // text do nothing.
    struct Step {
        std::string typed, expected;
    };
    const std::vector<Step> steps = {
        {"李小", "李小"},
        {"花a花花", "李小花a"},  // the fifth character and after do not fit
        {"\b", "李小花"},
        {"\b\b", "李"},
        {"\b\b\b", ""},
        {"\x01" "月", "月"},  // control characters are dropped
    };
    for (const auto& s : steps) {
        d.injectText(s.typed);
        EXPECT_EQ(box->getText(), s.expected) << "after typing " << s.typed;
    }
    // Removes the one character the last step left, because the placeholder appears only for an
    // empty text.
    d.injectText("\b");
    auto label = findLabel(scene, "王大锤");
    ASSERT_TRUE(label) << "the placeholder shows while the text is empty";
    EXPECT_EQ(label->getColor(), (Color3B{160, 160, 160}));

    // A script's `type` goes into the focused box, and return ends editing.
    ScriptRunner script;
    std::string err;
    ASSERT_TRUE(script.loadText("0 type 秋月\n", &err)) << err;
    // The line is set for time 0, so a single tick is enough to run it.
    script.tick();
    d.injectText("\n");
    EXPECT_EQ(box->getText(), "秋月");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(EditBox::focused(), nullptr);
    d.injectText("多");
    EXPECT_EQ(box->getText(), "秋月");
    // The indices below are unsigned and counted back from the end, so a shorter log would wrap
    // around to a huge index. The assertion stops the test before that.
    ASSERT_GE(events.log.size(), 3u);
    EXPECT_EQ(events.log.front(), "begin");
    // Return changes no text, so the last change still comes from the script. The delegate hears
    // of the return before the end of editing.
    EXPECT_EQ(events.log[events.log.size() - 3], "changed 秋月");
    EXPECT_EQ(events.log[events.log.size() - 2], "return");
    EXPECT_EQ(events.log.back(), "end");
}

TEST_F(Widgets, EditBoxFocusMovesAndEnds) {
    auto a = EditBox::create({150, 40});
    auto b = EditBox::create({150, 40});
    a->setPosition(200, 300);
    b->setPosition(200, 200);
    a->setText("甲乙丙");
    a->setMaxLength(2);  // cuts the text already there
    EXPECT_EQ(a->getText(), "甲乙");
    scene->addChild(a);
    scene->addChild(b);

    tapAt({200, 300});
    // The second tap both takes the focus from the first box and gives it to the second; there is
    // one focus for all boxes.
    tapAt({200, 200});
    EXPECT_FALSE(a->isEditing());
    EXPECT_TRUE(b->isEditing());
    Director::shared().injectText("丁");
    EXPECT_EQ(b->getText(), "丁");
    // A touch elsewhere puts the focus down.
    tapAt({600, 50});
    EXPECT_FALSE(b->isEditing());
    // A hidden box takes no text.
    tapAt({200, 300});
    a->setVisible(false);
    Director::shared().injectText("戊");
    EXPECT_EQ(a->getText(), "甲乙");
    EXPECT_FALSE(a->isEditing());
    // Leaving the stage ends editing.
    a->setVisible(true);
    // Focus is taken anew, since hiding the box had ended its editing. Without it, the check after
    // removal would hold for the wrong reason.
    tapAt({200, 300});
    a->removeFromParent();
    EXPECT_EQ(EditBox::focused(), nullptr);
}

// --- progress timer ---

TEST_F(Widgets, ProgressTimerFillsFromTheLeft) {
    // The bar covers x 100 to 200 on screen, so the two probes are at 125 and 175. At 50 percent
    // the fill ends at x 150, between them, which tells filling from the left from filling from
    // the right or the middle.
    struct Case {
        float percent;
        bool left, right;  // whether x 25 and x 75 of the 100-wide bar are filled
    };
    const std::vector<Case> cases = {{0, false, false}, {50, true, false}, {100, true, true}};
    auto bar = ProgressTimer::create(solidSprite(100, 20, {255, 0, 0, 255}, "widgets-test:bar"));
    // With the anchor in the lower-left corner, the position is the bar's left edge and the probe
    // points follow by plain addition.
    bar->setAnchorPoint({0, 0});
    bar->setPosition(100, 100);
    scene->addChild(bar);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        bar->setPercentage(c.percent);
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.percent);
        Director::shared().drawFrame();
        EXPECT_EQ(pixelAt({125, 110}).r == 255, c.left);
        EXPECT_EQ(pixelAt({175, 110}).r == 255, c.right);
    }
    // Percentages outside 0..100 are held to the nearer bound.
    bar->setPercentage(150);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    bar->setPercentage(-5);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);

    bar->runAction(ProgressFromTo::create(0.5f, 100, 0));
    Director::shared().step(0.25);
    // The move advances frame by frame, so the halfway value is checked with some slack. After the
    // end, the target must be met exactly.
    EXPECT_NEAR(bar->getPercentage(), 50, 4);
    Director::shared().step(0.3);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    // This action starts from the percentage the bar has, here 0, whereas the one before names its
    // own start.
    bar->runAction(ProgressTo::create(0.1f, 80));
    Director::shared().step(0.2);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80);
}

// --- clipping ---

TEST_F(Widgets, ClippingLeavesPixelsOutsideTheRectUntouched) {
    // The same green square, three times bigger than the window onto it, under each clipper.
    auto green = [] {
        auto c = LayerColor::create({0, 255, 0, 255}, 300, 300);
        c->setPosition(-100, -100);
        return c;
    };
    auto clip = ClippingNode::create({100, 100});
    clip->setPosition(100, 100);
    clip->addChild(green());
    scene->addChild(clip);
    auto view = ScrollView::create({100, 100}, green());
    view->setPosition(500, 100);
    // Brings the square into the same place as under the first clipper. The allowed range is 100 -
    // 300 = -200 to 0, so -100 is not altered by the bounds.
    view->setContentOffset({-100, -100});
    scene->addChild(view);
    // Drawn after both: the clip is given back.
    auto after = LayerColor::create({0, 0, 255, 255}, 40, 40);
    after->setPosition(700, 400);
    scene->addChild(after);

    Director::shared().drawFrame();
    struct Probe {
        Vec2 at;
        Color4B expected;
    };
    // The probes outside the windows, such as x 50 and x 250, still lie within the green square,
    // which covers x 0 to 300. Black there can only come from clipping. The blue probe lies
    // outside both windows, so it would fail if a clip were still in force.
    const Color4B black{0, 0, 0, 255}, greenPx{0, 255, 0, 255};
    const std::vector<Probe> probes = {
        {{150, 150}, greenPx}, {{50, 150}, black}, {{250, 150}, black}, {{150, 50}, black}, {{150, 250}, black},
        {{550, 150}, greenPx}, {{450, 150}, black}, {{650, 150}, black}, {{550, 250}, black},
        {{720, 420}, {0, 0, 255, 255}},
    };
    for (const auto& p : probes) {
        Color4B c = pixelAt(p.at);
        EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{p.expected.r, p.expected.g, p.expected.b}))
            << "at " << p.at.x << "," << p.at.y;
    }
}

// --- render texture ---

TEST_F(Widgets, RenderTextureSavesPicturesThatReadBack) {
    auto rt = RenderTexture::create(320, 200);
    ASSERT_TRUE(rt);
    auto red = LayerColor::create({255, 0, 0, 255}, 100, 100);
    // Drawing goes into the texture only between begin and end, and the clear gives a known black
    // around the square.
    rt->beginWithClear({0, 0, 0, 255});
    rt->visitNode(red);
    rt->end();

    std::string dir = jhtest::makeTempDir("widgets");
    // The file type follows from the extension, and the spelling in capitals must be understood as
    // well.
    for (std::string name : {"shot.jpg", "shot.JPEG", "shot.png"}) {
        SCOPED_TRACE(name);
        std::string path = dir + "/" + name;
        ASSERT_TRUE(rt->saveToFile(path));
        // A leftover file with this suffix would mean that the save had not been completed.
        EXPECT_FALSE(fs::exists(path + ".part"));
        SDL_Surface* img = IMG_Load(path.c_str());
        ASSERT_TRUE(img) << IMG_GetError();
        EXPECT_EQ(img->w, 320);
        EXPECT_EQ(img->h, 200);
        // Loaded pictures differ in layout, a JPEG having no alpha, so they are brought to four
        // bytes a pixel before the bytes are read.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
        auto at = [&](int x, int y) {
            // Rows are stepped by the pitch, because a surface may pad its rows beyond width times
            // 4.
            auto* p = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            return std::vector<int>{p[0], p[1], p[2]};
        };
        // The square is in the lower-left corner of the picture (y runs down in the file).
        auto in = at(50, 150), out = at(250, 50);
        // JPEG is lossy, so the colours are compared with a margin and not for equality.
        EXPECT_GT(in[0], 240);
        EXPECT_LT(in[1], 20);
        EXPECT_LT(out[0], 20);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(img);
    }
    // A JPEG has no alpha channel.
    SDL_Surface* jpg = IMG_Load((dir + "/shot.jpg").c_str());
    ASSERT_TRUE(jpg);
    EXPECT_EQ(jpg->format->Amask, 0u);
    SDL_FreeSurface(jpg);

    // Failures say so and leave nothing behind.
    EXPECT_FALSE(rt->saveToFile(dir + "/shot.bmp"));
    EXPECT_FALSE(fs::exists(dir + "/shot.bmp"));
    // Saving does not create folders on its way: the call fails and the folder still does not
    // exist.
    EXPECT_FALSE(rt->saveToFile(dir + "/missing/shot.jpg"));
    EXPECT_FALSE(fs::exists(dir + "/missing"));
    fs::remove_all(dir);
}

// --- all together ---

TEST_F(Widgets, ScreenshotOfEveryWidget) {
    auto bg = LayerColor::create({40, 44, 60, 255});
    scene->addChild(bg);

    struct Painted : Rows {
        Ptr<TableViewCell> cellAtIndex(TableView* t, size_t idx) override {
            auto c = Rows::cellAtIndex(t, idx);
            // A reused cell brings the band and label of its former row along. Without clearing
            // them, the new ones would pile up on top of the old at each reuse.
            c->removeAllChildren();
            auto band = LayerColor::create(idx % 2 ? Color4B{90, 70, 50, 255} : Color4B{120, 95, 60, 255}, 180, 42);
            c->addChild(band);
            auto l = Label::create("第" + std::to_string(idx + 1) + "行", "", 22);
            l->setPosition(90, 21);
            c->addChild(l);
            return c;
        }
    } painted;
    painted.cell = {180, 44};
    auto table = TableView::create(&painted, {180, 200});
    table->setPosition(30, 240);
    scene->addChild(table);
    table->reloadData();
    // Ten rows of 44 are 440 high in a view of 200. Scrolled by 30, the first row shows only its
    // lower 14.
    dragFromTo({120, 300}, {120, 330}, 4);  // a part-row at the top shows the clipping

    // The slider from picture files, as the settings page has them.
    std::string dir = jhtest::makeTempDir("widgets-shot");
    auto picture = [&](const char* name, int w, int h, Color4B c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        std::string path = dir + "/" + name;
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    };
    auto slider = Slider::create(picture("track.png", 200, 12, {90, 90, 100, 255}),
                                 picture("fill.png", 200, 12, {230, 180, 60, 255}),
                                 picture("thumb.png", 24, 36, {240, 240, 240, 255}));
    slider->setPosition(330, 380);
    slider->setValue(0.3f);
    scene->addChild(slider);
    EXPECT_FALSE(slider->getThumb()->getTexture()->isPlaceholder());

    auto box = EditBox::create({192, 54}, LayerColor::create({230, 225, 210, 255}, 10, 10));
    box->setFont("", 30);
    box->setFontColor({60, 40, 30});
    box->setPosition(330, 270);
    box->setPlaceholder("请输入名字");
    scene->addChild(box);
    auto box2 = EditBox::create({192, 54}, LayerColor::create({230, 225, 210, 255}, 10, 10));
    box2->setFont("", 30);
    box2->setFontColor({60, 40, 30});
    box2->setPosition(330, 190);
    scene->addChild(box2);
    // Only the second box gets the focus and the text, so the screenshot shows one box with its
    // placeholder and one filled in.
    tapAt({330, 190});
    Director::shared().injectText("李小花");

    // Placed 2 further out than the bar and 4 larger each way, it leaves an even border of 2
    // around it.
    auto frame = LayerColor::create({20, 20, 20, 255}, 204, 24);
    frame->setPosition(228, 88);
    scene->addChild(frame);
    auto bar = ProgressTimer::create(solidSprite(200, 20, {220, 80, 80, 255}, "widgets-test:shotbar"));
    bar->setAnchorPoint({0, 0});
    bar->setPosition(230, 90);
    bar->setPercentage(60);
    scene->addChild(bar);

    auto clip = ClippingNode::create({160, 100});
    clip->setPosition(480, 300);
    auto big = Label::create("剪裁之外不可见", "", 40);
    // Centred in the 160-wide window, with seven characters at size 40 that run past it on both
    // sides.
    big->setPosition(80, 50);
    clip->addChild(LayerColor::create({70, 110, 70, 255}, 160, 100));
    clip->addChild(big);
    scene->addChild(clip);

    auto rt = RenderTexture::create(160, 100);
    ASSERT_TRUE(rt);
    auto pic = LayerColor::create({200, 160, 40, 255}, 80, 50);
    // Half the texture's size and set at a quarter of it, so the picture stands centred with the
    // clear colour around it.
    pic->setPosition(40, 25);
    rt->beginWithClear({30, 30, 90, 255});
    rt->visitNode(pic);
    rt->end();
    rt->setPosition(560, 150);
    scene->addChild(rt);

    const char* env = std::getenv("JH_WIDGETS_SHOT");
    // The temporary folder is deleted at the end, picture included. Setting the variable to a path
    // elsewhere keeps the screenshot for viewing.
    std::string path = env ? std::string(env) : dir + "/widgets.png";
    ASSERT_TRUE(Director::shared().screenshot(path));
    SDL_Surface* img = IMG_Load(path.c_str());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->w, 1136);
    EXPECT_EQ(img->h, 640);
    SDL_FreeSurface(img);
    fs::remove_all(dir);
}
