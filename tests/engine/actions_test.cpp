// Timed actions under the manual clock: where each one stands part-way and at its end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "support/test_env.h"

using namespace engine;

namespace {

using Actions = jhtest::StageTest;

// An angle brought into [0, 360).
float turn(float deg) {
    // fmod keeps the sign of its first argument: 370 gives 10, but -10 stays -10 and needs the
    // full turn added below to become 350. An angle expected at 0 may come out just under 360, so
    // the shorter-way case adds 1 before the call and expects 1.
    float a = std::fmod(deg, 360.f);
    return a < 0 ? a + 360 : a;
}

// One look at the sprite. The checks of a case must be listed in rising time, because the loop
// steps the clock by the difference from the one before.
struct Check {
    double at;  // seconds since the action started
    std::function<void(Sprite&)> expect;
};

// One row of the table. The action is built by a function, so it is created only when its case
// runs, after the sprite has been given its starting state.
struct Case {
    std::string what;
    std::function<void(Sprite&)> before;
    std::function<Ptr<Action>()> make;
    std::vector<Check> checks;
};

}  // namespace

TEST_F(Actions, EachActionStandsWhereItsTimeSays) {
    std::vector<Ptr<SpriteFrame>> frames;
    for (const char* name : {"walk_0.png", "walk_1.png", "walk_2.png"})
        frames.push_back(SpriteFrameCache::shared().spriteFrameByName(name));
    auto none = [](Sprite&) {};
    const std::vector<Case> cases = {
        {"the busy overlay's sign turns 30 degrees every 0.1 s without end", none,
         [] { return RepeatForever::create(RotateBy::create(0.1f, 30)); },
         {{0.05, [](Sprite& s) { EXPECT_NEAR(s.getRotation(), 15, 0.01); }},
          {1.0, [](Sprite& s) { EXPECT_NEAR(s.getRotation(), 300, 0.01); }},
          {12.0, [](Sprite& s) {
               // 12 s hold 120 rounds of 0.1 s, and 120 times 30 is 3600: the angle adds up and is
               // not wrapped at 360. The tolerance is wider here than in the earlier checks.
               EXPECT_NEAR(s.getRotation(), 3600, 0.1);
               EXPECT_EQ(s.getNumberOfRunningActions(), 1u);
           }}}},
        {"rotate to", none, [] { return RotateTo::create(0.5f, 90); },
         {{0.25, [](Sprite& s) { EXPECT_NEAR(s.getRotation(), 45, 0.01); }},
          {0.5, [](Sprite& s) { EXPECT_EQ(s.getRotation(), 90); }}}},
        {"rotate to takes the shorter way round", [](Sprite& s) { s.setRotation(350); },
         [] { return RotateTo::create(0.5f, 10); },
         {{0.25, [](Sprite& s) { EXPECT_NEAR(turn(s.getRotation() + 1), 1, 0.01); }},
          {0.5, [](Sprite& s) { EXPECT_NEAR(turn(s.getRotation()), 10, 0.01); }}}},
        {"rotate to an angle it already shows stays put", none, [] { return RotateTo::create(0.5f, 720); },
         {{0.25, [](Sprite& s) { EXPECT_NEAR(turn(s.getRotation()), 0, 0.01); }}}},
        {"tint to", none, [] { return TintTo::create(0.5f, 55, 155, 255); },
         {{0.25, [](Sprite& s) { EXPECT_EQ(s.getColor(), (Color3B{155, 205, 255})); }},
          {0.5, [](Sprite& s) { EXPECT_EQ(s.getColor(), (Color3B{55, 155, 255})); }}}},
        {"ease in", none, [] { return Ease::create(MoveTo::create(1, {100, 0}), Ease::Kind::In); },
         {{0.5, [](Sprite& s) { EXPECT_NEAR(s.getPositionX(), 25, 0.1); }},
          {1.0, [](Sprite& s) { EXPECT_EQ(s.getPositionX(), 100); }}}},
        {"ease out", none, [] { return Ease::create(MoveTo::create(1, {100, 0}), Ease::Kind::Out); },
         {{0.5, [](Sprite& s) { EXPECT_NEAR(s.getPositionX(), 70.71, 0.1); }},
          {1.0, [](Sprite& s) { EXPECT_EQ(s.getPositionX(), 100); }}}},
        {"repeat three times", none, [] { return Repeat::create(MoveBy::create(0.25f, {10, 0}), 3); },
         {{0.5, [](Sprite& s) { EXPECT_NEAR(s.getPositionX(), 20, 1e-3); }},
          {1.0, [](Sprite& s) {
               // The third round ends at 0.75 s, so this step runs past the end; the spare 0.25 s
               // must not move the sprite beyond 3 times 10.
               EXPECT_NEAR(s.getPositionX(), 30, 1e-3);
               EXPECT_EQ(s.getNumberOfRunningActions(), 0u);
           }}}},
        {"a repeated sequence ends each round in full", none,
         [] {
             // A round lasts 0.2 + 0.3 = 0.5 s, so the first check falls exactly on the border
             // between the two rounds, where both moves must have been applied whole.
             return Repeat::create(Sequence::create({MoveBy::create(0.2f, {5, 0}), MoveBy::create(0.3f, {0, 5})}), 2);
         },
         {{0.5, [](Sprite& s) { EXPECT_LT((s.getPosition() - Vec2(5, 5)).length(), 1e-3); }},
          {1.0, [](Sprite& s) {
               EXPECT_LT((s.getPosition() - Vec2(10, 10)).length(), 1e-3);
               EXPECT_EQ(s.getNumberOfRunningActions(), 0u);
           }}}},
        {"spawn", none, [] { return Spawn::create({MoveTo::create(0.5f, {50, 0}), FadeTo::create(1, 0)}); },
         {{0.5, [](Sprite& s) {
               // The shorter move is complete while the fade is only half done: 255 / 2 is 127.5,
               // and the tolerance of 1 accepts it rounded either way.
               EXPECT_EQ(s.getPositionX(), 50);
               EXPECT_NEAR(s.getOpacity(), 128, 1);
           }},
          {1.0, [](Sprite& s) {
               EXPECT_EQ(s.getOpacity(), 0);
               EXPECT_EQ(s.getNumberOfRunningActions(), 0u);
           }}}},
        {"scale by", [](Sprite& s) { s.setScale(1.5f); }, [] { return ScaleBy::create(0.5f, 2); },
         {{0.5, [](Sprite& s) { EXPECT_EQ(s.getScaleX(), 3); }}}},
        {"scale to and the closing animation's spawn", none,
         [] { return Spawn::create({ScaleTo::create(0.3f, 1.1f), FadeOut::create(0.3f)}); },
         {{0.3, [](Sprite& s) {
               EXPECT_FLOAT_EQ(s.getScaleY(), 1.1f);
               EXPECT_EQ(s.getOpacity(), 0);
           }}}},
        {"animate shows each frame for its delay", none, [&frames] { return Animate::create(frames, 0.1f); },
         {{0.05, [](Sprite& s) { EXPECT_EQ(s.getSource(), "walk_0.png"); }},
          {0.15, [](Sprite& s) { EXPECT_EQ(s.getSource(), "walk_1.png"); }},
          {0.25, [](Sprite& s) { EXPECT_EQ(s.getSource(), "walk_2.png"); }}}},
        {"fade in", [](Sprite& s) { s.setOpacity(0); }, [] { return FadeIn::create(0.4f); },
         {{0.4, [](Sprite& s) { EXPECT_EQ(s.getOpacity(), 255); }}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's sprite from the stage, among them the one whose action never
        // ends.
        scene->removeAllChildren();
        auto s = Sprite::create("images/test/actor.png");
        scene->addChild(s);
        // Must come before the action runs, since relative actions build on the state they find: a
        // scale of 1.5 taken by 2 ends at 3.
        c.before(*s);
        s->runAction(c.make());
        double done = 0;
        for (const auto& check : c.checks) {
            // The step takes elapsed time, not a moment: checks at 0.05, 1.0 and 12.0 become steps
            // of 0.05, 0.95 and 11 seconds.
            Director::shared().step(check.at - done);
            done = check.at;
            check.expect(*s);
        }
    }
}

TEST_F(Actions, StoppedActionsStayWhereTheyWereAndRemovedNodesRunNothing) {
    auto s = Sprite::create("images/test/actor.png");
    scene->addChild(s);
    auto move = MoveTo::create(1, {100, 0});
    // Only the move gets the tag, so stopping by tag must leave the rotation running.
    move->setTag(7);
    s->runAction(move);
    s->runAction(RotateBy::create(1, 90));
    Director::shared().step(0.5);
    s->stopActionByTag(7);
    EXPECT_EQ(s->getActionByTag(7), nullptr);
    Director::shared().step(0.5);
    // The move was stopped halfway through its 100, while the rotation had its full second.
    EXPECT_NEAR(s->getPositionX(), 50, 0.01);
    EXPECT_NEAR(s->getRotation(), 90, 0.01);

    // Removed with cleanup: its actions and timers end with it.
    int calls = 0;
    // Left running, the sequence would count at 0.2 s and the timer from 0.1 s, both within the
    // 0.5 s stepped below, so a count of 0 shows that neither survived.
    s->runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create([&] { ++calls; })}));
    s->schedule([&](float) { ++calls; }, 0.1f, "t");
    s->removeFromParent();
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(s->isScheduled("t"));
    Director::shared().step(0.5);
    EXPECT_EQ(calls, 0);

    // Removed without cleanup: they wait off stage and go on when it comes back.
    auto p = Sprite::create("images/test/actor.png");
    scene->addChild(p);
    p->runAction(MoveBy::create(0.4f, {40, 0}));
    Director::shared().step(0.2);
    p->removeFromParent(false);
    // Longer than the 0.2 s the move has left: had it run off stage, the sprite would stand at 40
    // instead of 20.
    Director::shared().step(1.0);
    EXPECT_NEAR(p->getPositionX(), 20, 0.01);
    scene->addChild(p);
    // Exactly the remaining half of the move, which resumes from 20 rather than starting again.
    Director::shared().step(0.2);
    EXPECT_NEAR(p->getPositionX(), 40, 0.01);
}
