// Automation scripts against the running scene: steps by coordinates and by node name,
// `until`, the frame a step sees, tree dumps with boxes on screen, failed steps, and
// steps streamed from a file descriptor.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <thread>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/script_runner.h"
#include "engine/sprite.h"
#include "engine/testing.h"
#include "support/json_spot.h"
#include "support/test_env.h"

namespace {

using namespace engine;
using jhtest::Doc;
using jhtest::Spot;

// Runs short automation scripts against a headless stage and checks what the nodes, the log and
// the dumps show. The fixture's start loads a text into a ScriptRunner and ticks it from the
// director's frame-end hook, so steps are carried out only while a test steps the director. Tests
// that need a second run or a refused text make a runner of their own. touchSprite gives nodes
// that count their touches, while findNamed and boxCentre turn a tree dump back into a place to
// tap. The hook refers to a runner it does not own, so no frame may run with that hook once the
// runner is gone.
class Script : public jhtest::StageTest {
protected:
    void TearDown() override {
        // Cleared before anything else is taken down: the hook points at the runner, which goes
        // with the fixture, and a later frame would tick a destroyed object.
        Director::shared().setFrameEndHook({});
        jhtest::StageTest::TearDown();
    }
    // Loads a script and runs it at every frame's end, as the program does.
    void start(const std::string& text) {
        std::string err;
        // A failed ASSERT returns from this method alone. The hook then stays unset, so the test
        // goes on with no script running.
        ASSERT_TRUE(runner.loadText(text, &err)) << err;
        Director::shared().setFrameEndHook([this] { runner.tick(); });
    }
    ScriptRunner runner;
};

// A node that counts the touches that begin inside its box.
Ptr<Sprite> touchSprite(const std::string& name, int& count) {
    auto s = Sprite::create("images/test/" + name + ".png");  // a 100 x 100 stand-in
    s->setName(name);
    TouchListener t;
    // The listener is kept by the sprite itself; capturing the owning pointer would make a cycle
    // that keeps the sprite alive for good. The counter is held by reference and must outlive the
    // sprite's touches.
    Sprite* raw = s.get();
    t.onTouchBegan = [raw, &count](const Touch& touch) {
        if (!raw->worldBoundingBox().containsPoint(touch.location)) return false;
        ++count;
        return true;
    };
    s->addTouchListener(t);
    return s;
}

// Looks at a node before its children, and at the children in the dump's order, so the first of
// several nodes with one name is returned. A node without a name counts as an empty one; nullopt
// means that the whole subtree has no match.
std::optional<Spot> findNamed(const Spot& n, const std::string& name) {
    if (n["name"].textOr("") == name) return n;
    for (const Spot& c : n["children"].elements())
        if (auto f = findNamed(c, name)) return f;
    return std::nullopt;
}

// A box is left, bottom, width and height: [0, 0, 1136, 640] gives (568, 320).
Vec2 boxCentre(const Spot& n) {
    const Spot b = n["box"];
    return {float(b[0].asNumber()) + float(b[2].asNumber()) / 2, float(b[1].asNumber()) + float(b[3].asNumber()) / 2};
}

TEST_F(Script, TapsAndWritesTreeAndShot) {
    int fired = 0;
    auto item = MenuItemImage::create("images/test/b.png", "", [&](MenuItem*) { ++fired; });
    auto menu = Menu::create({item});
    menu->setPosition(300, 100);
    scene->addChild(menu);
    std::string dir = jhtest::makeTempDir();
    // 0xE5 opens a three-byte UTF-8 character whose other two bytes are not there. The dump must
    // still be readable JSON, so U+FFFD is expected in its place below.
    scene->addChild(Label::create("京\xE5", "", 20));  // a cut character
    start("0.5 tap 300 100\n1.0 tree " + dir + "/t.json\n1.0 shot " + dir + "/s.png\n");
    // The clock goes to 0.4, 0.6 and 1.1 s: before the tap at 0.5, after it, and past the tree and
    // the shot, which are both due at 1.0.
    Director::shared().step(0.4);
    EXPECT_EQ(fired, 0);
    Director::shared().step(0.2);
    EXPECT_EQ(fired, 1);
    Director::shared().step(0.5);
    EXPECT_TRUE(runner.finished());
    const Doc tree = Doc::readFile(dir + "/t.json");
    EXPECT_EQ(tree["class"].asText(), "Scene");
    EXPECT_EQ(tree["children"][1]["text"].asText(), "京\uFFFD");
    EXPECT_TRUE(std::filesystem::exists(dir + "/s.png"));
    // The dump is complete under its own name, with no partial file left beside it.
    EXPECT_FALSE(std::filesystem::exists(dir + "/t.json.part"));
}

TEST_F(Script, DragsAndTypesIntoTheFocusedEditBox) {
    std::vector<Vec2> began, ended;
    int moves = 0;
    auto pad = Layer::create();
    TouchListener t;
    t.onTouchBegan = [&](const Touch& touch) {
        // Refusing touches from x = 400 on leaves the tap at 600 to the edit box, so began holds
        // the drag's start alone.
        if (touch.location.x >= 400) return false;
        began.push_back(touch.location);
        return true;
    };
    t.onTouchMoved = [&](const Touch&) { ++moves; };
    t.onTouchEnded = [&](const Touch& touch) { ended.push_back(touch.location); };
    pad->addTouchListener(t);
    scene->addChild(pad);
    auto box = EditBox::create({150, 40});
    box->setPosition(600, 100);
    scene->addChild(box);
    int backs = 0;
    KeyListener k;
    k.onBack = [&] { ++backs; };
    pad->addKeyListener(k);
    // The tap must come before the typing, since it gives the box the focus. The typed text runs
    // to the end of its line, with the space inside it kept.
    start("0.1 drag 100 100 300 200\n0.2 tap 600 100\n0.3 type 京华 你好\n0.4 key back\n");
    Director::shared().step(0.5);
    EXPECT_TRUE(runner.finished());
    EXPECT_EQ(began, std::vector<Vec2>{Vec2(100, 100)});
    EXPECT_EQ(ended, std::vector<Vec2>{Vec2(300, 200)});
    EXPECT_GE(moves, 1);
    EXPECT_EQ(box->getText(), "京华 你好");
    EXPECT_EQ(backs, 1);
    // Gives up the focus that the script's tap took, before the box goes out of scope.
    box->endEditing();
}

TEST_F(Script, RefusesMistypedStepsNamingTheLine) {
    struct Case {
        std::string text, error;
    };
    const std::vector<Case> cases = {
        {"tap 10 10\n", "line 1: a time in seconds comes first"},
        {"0.5\n", "line 1: a command follows the time"},
        {"1 jump\n", "line 1: unknown command jump"},
        {"1 quit\n2 tap 10\n", "line 2: tap needs more arguments"},
        {"1 tap x 10\n", "line 1: tap takes numbers, not x"},
        {"1 tap @\n", "line 1: tap needs more arguments"},
        {"1 drag 1 2 3 4y\n", "line 1: drag takes numbers, not 4y"},
        {"# a comment\n\n1 key up\n", "line 3: key takes back or menu, not up"},
        {"1 shot\n", "line 1: shot needs more arguments"},
        {"1 until\n", "line 1: until needs more arguments"},
        {"1 until title\n", "line 1: until takes @NAME, not title"},
        {"1 until @title soon\n", "line 1: until takes a limit in seconds after the name, not soon"},
        {"1 until @title 0\n", "line 1: until takes a limit in seconds after the name, not 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptRunner r;
        std::string err;
        EXPECT_FALSE(r.loadText(c.text, &err));
        // Only a part of the message is compared, so loadText may put other words around it.
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
    ScriptRunner good;
    std::string err;
    // The forms that must stay accepted: a comment, time 0, fractional and negative coordinates, a
    // name in place of coordinates, a limit after until, and type with no text.
    EXPECT_TRUE(good.loadText("# steps\n0 key menu\n0.5 tap 1.5 -2\n0.6 tap @ok\n0.7 until @ok 2.5\n1 type\n2 quit\n", &err))
        << err;
}

TEST_F(Script, ATapByNameTakesTheTopmostNodeOfThatNameThatTakesTouches) {
    int below = 0, above = 0, hidden = 0;
    auto a = touchSprite("button", below);
    a->setPosition(200, 200);
    auto b = touchSprite("button", above);
    b->setPosition(500, 200);
    auto c = touchSprite("button", hidden);
    c->setPosition(800, 200);
    auto cover = Layer::create();
    cover->setVisible(false);  // drawn last, but hidden: it takes nothing
    // The two visible sprites stand 300 apart and do not overlap, so the separate counters show
    // which one the name was resolved to. Order 2 beats order 1, once the hidden sprite at 3 and
    // the label at 4 are passed over.
    scene->addChild(a, 1);
    scene->addChild(b, 2);
    scene->addChild(cover, 3);
    cover->addChild(c);
    // A label of that name draws on top of all but takes no touches.
    auto plain = Label::create("按钮", "", 20);
    plain->setName("button");
    scene->addChild(plain, 4);
    start("0.1 tap @button\n");
    Director::shared().step(0.2);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(runner.failure().empty());

    // A disabled item is not taken; the enabled one of the same name is.
    int first = 0, second = 0;
    auto one = MenuItemImage::create("images/test/one.png", "", [&](MenuItem*) { ++first; });
    auto two = MenuItemImage::create("images/test/two.png", "", [&](MenuItem*) { ++second; });
    one->setName("choice");
    two->setName("choice");
    auto menu = Menu::create({one, two});
    menu->alignItemsHorizontally(10);
    scene->addChild(menu, 5);
    // The disabled item is the later of the two in the menu, so a choice by order alone would land
    // on it and leave first at 0.
    two->setEnabled(false);
    ScriptRunner next;
    std::string err;
    // Time 0 makes the step due at the first tick, so a single frame is enough. Setting the new
    // hook also stops the ticks of the fixture's runner.
    ASSERT_TRUE(next.loadText("0 tap @choice\n", &err));
    Director::shared().setFrameEndHook([&] { next.tick(); });
    Director::shared().step(Director::kFrame);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(Script, AMissingNameOrANodeThatTakesNoTouchesEndsTheRunNamingTheLine) {
    struct Case {
        std::string script, message;
    };
    auto label = Label::create("只是文字", "", 20);
    label->setName("words");
    scene->addChild(label);
    const Case cases[] = {
        {"0.1 tap 5 5\n0.2 tap @nowhere\n0.3 quit\n", "script line 2: tap @nowhere: no node named nowhere"},
        {"# a comment\n0.2 tap @words\n", "script line 2: tap @words: the node named words takes no touches now"},
        {"0.1 until @nowhere 0.5\n1 quit\n", "script line 1: until @nowhere: no node named nowhere showed within 0.5 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptRunner r;
        std::string err;
        ASSERT_TRUE(r.loadText(c.script, &err)) << err;
        Director::shared().setFrameEndHook([&] { r.tick(); });
        // Emptied for each case, so that a message found afterwards was logged by this run.
        logrec::clear();
        Director::shared().step(1.0);
        EXPECT_EQ(r.failure(), c.message);
        EXPECT_EQ(r.failureStatus(), ScriptRunner::kFailedStep);
        EXPECT_TRUE(Director::shared().isQuitting());
        EXPECT_EQ(Director::shared().exitStatus(), ScriptRunner::kFailedStep);
        EXPECT_TRUE(logrec::contains(c.message));
        // The hook refers to r, which ends with this round of the loop, so it is cleared before
        // the stage is opened again.
        Director::shared().setFrameEndHook({});
        jhtest::reopenHeadless();  // the only way to take back an ended run
        // The new stage starts empty, and the second case needs a node named words that is there
        // but takes no touches.
        scene = Scene::create();
        Director::shared().replaceScene(scene);
        label = Label::create("只是文字", "", 20);
        label->setName("words");
        scene->addChild(label);
    }
}

TEST_F(Script, UntilHoldsTheScriptAndLaterStepsCountOnFromTheMomentTheNodeShowed) {
    std::string dir = jhtest::makeTempDir();
    // The node comes at 2.0 s, hidden until 2.5 s.
    scene->runAction(Sequence::create({DelayTime::create(2.0f), CallFunc::create([this] {
                                           auto n = Sprite::create("images/test/late.png");
                                           n->setName("late");
                                           n->setVisible(false);
                                           n->runAction(Sequence::create({DelayTime::create(0.5f), Show::create()}));
                                           scene->addChild(n);
                                       })}));
    // A negative value stands for no tap so far; the checks below rely on it.
    double tapped = -1;
    auto pad = Layer::create();
    TouchListener t;
    t.onTouchBegan = [&](const Touch&) {
        tapped = Director::shared().getTotalTime();
        return true;
    };
    pad->addTouchListener(t);
    scene->addChild(pad);
    double startAt = Director::shared().getTotalTime();
    start("1.0 until @late 5\n1.5 tap 10 10\n");
    // The three calls stop at 2.4, 2.9 and 3.1 s. At 2.4 the node exists but is hidden, which does
    // not satisfy until. At 2.9 it has shown, but the tap is not due. The steps are written 1.5 -
    // 1.0 = 0.5 s apart, so the tap falls at 2.5 + 0.5 = 3.0 s.
    Director::shared().step(2.4);
    EXPECT_LT(tapped, 0);
    Director::shared().step(0.5);
    EXPECT_LT(tapped, 0);  // showed at 2.5 s: the tap is due half a second later
    Director::shared().step(0.2);
    // Steps are carried out at a frame's end, so the tap may come up to a frame late; the small
    // extra covers rounding in the summed time.
    EXPECT_NEAR(tapped - startAt, 3.0, Director::kFrame + 1e-6);
    EXPECT_TRUE(runner.failure().empty());
}

TEST_F(Script, ATreeOrShotAtATimeShowsThatFrameAfterItsTimersAndActions) {
    std::string dir = jhtest::makeTempDir();
    auto n = Node::create();
    n->setName("mover");
    scene->addChild(n);
    // The action, the timer below and the script's tree are all due at 1.0 s. The action sets x
    // and the timer sets y, so a dump taken too early shows which of the two it missed.
    n->runAction(Sequence::create({DelayTime::create(1.0f), CallFunc::create([n] { n->setPositionX(77); })}));
    n->scheduleOnce([n](float) { n->setPositionY(33); }, 1.0f, "drop");
    start("1.0 tree " + dir + "/at1.json\n");
    Director::shared().step(1.1);
    const Doc tree = Doc::readFile(dir + "/at1.json");
    const auto mover = findNamed(tree.root(), "mover");
    ASSERT_TRUE(mover.has_value());
    EXPECT_EQ((*mover)["x"].asNumber(), 77);
    EXPECT_EQ((*mover)["y"].asNumber(), 33);
}

TEST_F(Script, ATapAtADumpedBoxCentreReachesTheNodeTheDumpNames) {
    int spriteTaps = 0, itemTaps = 0, nestedTaps = 0;
    auto sprite = touchSprite("portrait", spriteTaps);
    sprite->setPosition(150, 500);
    scene->addChild(sprite);
    auto item = MenuItemImage::create("images/test/ok.png", "", [&](MenuItem*) { ++itemTaps; });
    item->setName("ok");
    auto menu = Menu::create({item});
    menu->setPosition(600, 150);
    scene->addChild(menu);
    // Two layers deep, each scaled and moved, with a scaled anchor-shifted node inside.
    auto outer = Layer::create();
    outer->setPosition(700, 300);
    outer->setScale(0.5f);
    auto inner = Node::create();
    inner->setPosition(200, 100);
    inner->setScaleX(1.5f);
    inner->setScaleY(0.8f);
    auto nested = touchSprite("nested", nestedTaps);
    // The anchor is the node's top left corner, so its position is far from its centre. A dump
    // that mistook one for the other would send the tap to the wrong place.
    nested->setAnchorPoint({0, 1});
    nested->setPosition(40, 60);
    nested->setScale(1.2f);
    outer->addChild(inner);
    inner->addChild(nested);
    scene->addChild(outer);
    auto hiddenParent = Layer::create();
    hiddenParent->setVisible(false);
    auto unseen = touchSprite("unseen", spriteTaps);
    hiddenParent->addChild(unseen);
    scene->addChild(hiddenParent);
    Director::shared().step(Director::kFrame);

    const Doc tree = jhtest::nodeTree();
    // The scene's own box is the whole screen, in the same coordinates that taps use.
    EXPECT_TRUE(tree["box"].is("[0, 0, 1136, 640]")) << tree["box"].dump();
    // The counters go in as pointers, because each is read before and after its own tap.
    for (auto [name, count] : {std::pair{"portrait", &spriteTaps}, {"ok", &itemTaps}, {"nested", &nestedTaps}}) {
        SCOPED_TRACE(name);
        const auto n = findNamed(tree.root(), name);
        ASSERT_TRUE(n.has_value());
        EXPECT_TRUE((*n)["touchable"].asBool());
        int before = *count;
        tapAt(boxCentre(*n));
        // Exactly one more: a tap that missed leaves the count as it was, and one delivered twice
        // adds two.
        EXPECT_EQ(*count, before + 1);
    }
    // The nested node's box is its content through every transform: 100 x 100 scaled by
    // 0.5 x 1.5 x 1.2 across and 0.5 x 0.8 x 1.2 up.
    const Spot box = findNamed(tree.root(), "nested").value()["box"];
    EXPECT_NEAR(box[2].asNumber(), 90, 1e-3);
    EXPECT_NEAR(box[3].asNumber(), 48, 1e-3);
    // Hidden with its parent, a label, a disabled item: not touchable.
    EXPECT_FALSE(findNamed(tree.root(), "unseen").value()["touchable"].asBool());
    item->setEnabled(false);
    // A dump is a snapshot, so the change needs a new one. The same item was touchable in the
    // first dump.
    const Doc after = jhtest::nodeTree();
    EXPECT_FALSE(findNamed(after.root(), "ok").value()["touchable"].asBool());
}

TEST_F(Script, StreamedStepsHoldTheHeadlessClockUntilTheyAreRead) {
    // fds[0] is the end the runner reads. fds[1] belongs to the writer thread, which closes it to
    // mark the end of the input.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    int taps = 0;
    auto pad = Layer::create();
    TouchListener t;
    t.onTouchBegan = [&](const Touch&) {
        ++taps;
        return true;
    };
    pad->addTouchListener(t);
    scene->addChild(pad);
    runner.streamFrom(fds[0]);
    Director::shared().setFrameEndHook([this] { runner.tick(); });
    double startAt = Director::shared().getTotalTime();
    // The writer sends a step, then waits on the wall clock before sending the next one:
    // the clock must not run past the first step while it waits.
    std::thread writer([fd = fds[1]] {
        // One byte less than the array's size is sent, which leaves out the closing zero.
        const char first[] = "0.5 tap 10 10\n";
        (void)!::write(fd, first, sizeof first - 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // This write stops in the middle of a line. The runner has to keep "0.6 " and join it to
        // the "tap 30 30" that follows 50 ms later, and must not take the piece for a complete
        // step.
        const char second[] = "0.5 tap 20 20\n0.6 ";
        (void)!::write(fd, second, sizeof second - 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const char rest[] = "tap 30 30\n";
        (void)!::write(fd, rest, sizeof rest - 1);
        ::close(fd);
    });
    // Far more frames than the script needs: the runner holds each frame's end until input
    // comes, so the clock stops where the input has not caught up.
    for (int i = 0; i < 600 && !Director::shared().isQuitting(); ++i) Director::shared().step(Director::kFrame);
    // The writer is finished before the read end is closed, since writing to a pipe that nobody
    // reads raises SIGPIPE.
    writer.join();
    ::close(fds[0]);
    // Two steps share the time 0.5 and the third arrived in two pieces; each must be carried out
    // once.
    EXPECT_EQ(taps, 3);
    EXPECT_TRUE(runner.finished());
    // The input ended after the step at 0.6 s: the run ended there, not 10 s later.
    EXPECT_TRUE(Director::shared().isQuitting());
    // The writer slept for 250 ms of real time, and none of it may show here: the stage's clock
    // stands still while the runner waits for input.
    EXPECT_NEAR(Director::shared().getTotalTime() - startAt, 0.6, 2 * Director::kFrame);
    // The end of the input has ended the run, so the stage is opened again to leave a director
    // that is not quitting.
    jhtest::reopenHeadless();
}

}  // namespace
