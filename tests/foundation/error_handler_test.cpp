#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "support/test_env.h"

namespace {

using namespace engine;

// An error thrown inside a touch handler is logged in its frame and ends that touch only.
TEST(ErrorHandler, TouchErrorIsFramedAndTheGameGoesOn) {
    jhtest::initHeadless();
    jhtest::resetStage();
    auto layer = Layer::create();
    int touches = 0;
    TouchListener l;
    l.onTouchBegan = [&](const Touch&) -> bool {
        if (++touches == 1) throw std::runtime_error("姑娘不见了");
        return true;
    };
    layer->addTouchListener(l);
    Director::shared().getRunningScene()->addChild(layer);

    logrec::clear();
    tapAt({100, 100});
    const auto& lines = logrec::lines();
    const std::string dashes(40, '-');
    auto at = std::find(lines.begin(), lines.end(), "ERROR: 姑娘不见了");
    ASSERT_NE(at, lines.end());
    ASSERT_GE(at - lines.begin(), 1);
    EXPECT_EQ(*(at - 1), dashes);
    ASSERT_GE(lines.end() - at, 3);
    EXPECT_FALSE((at + 1)->empty());  // the backtrace
    EXPECT_EQ(*(at + 2), dashes);

    // The game goes on: frames run and the next touch is handled.
    Director::shared().step(0.5);
    tapAt({100, 100});
    EXPECT_EQ(touches, 2);
    jhtest::resetStage();
}

}  // namespace
