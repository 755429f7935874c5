// The month plan screen and its activity chooser on a continued play's home screen: filling,
// emptying and clearing the slots, last month's plan, the travel refusal while the girl is not
// being healed, confirming and closing with their tips; the chooser's grid, pages, dots, swipes
// and views; the plan screen's guide once per new game.
#include "engine/touch.h"
#include "home/month_fixture.h"


namespace {

using namespace game;
using engine::Ptr;
using engine::Vec2;

class ScheduleLayerTest : public monthtest::MonthTest {
protected:
    void SetUp() override {
        MonthTest::SetUp();
        homeScreen();
    }
    // The name shown in a slot, "" when the slot is empty.
    static std::string slotName(int slot) {
        auto item = planScreen()->getSlotItem(slot);
        auto name = engine::findByName(item, "slotName");
        return name ? std::static_pointer_cast<engine::Label>(name)->getString() : "";
    }
    static SchedulePlan::Ptr inSlot(const char* key) {
        auto& map = planScreen()->getSlotMap();
        auto it = map.find(key);
        return it == map.end() ? nullptr : it->second;
    }
    static void openAll(std::vector<int>& flags) { std::fill(flags.begin(), flags.end(), 1); }
};

TEST_F(ScheduleLayerTest, TheMenuOpensThePlanWithTheWorkChooserAndItsGuideOncePerNewGame) {
    engine::UserDefault::shared().setBoolForKey(SchduleGuideLayer::UserDefaultKey, true);
    auto plan = openPlan();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->getZOrder(), 3);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_FALSE(status()->isVisible());
    EXPECT_EQ(ScheduleLayer::getDelegate(), std::static_pointer_cast<BackActionDelegate>(menu()));
    EXPECT_EQ(chooser()->getPlanType(), "work");
    EXPECT_EQ(plan->getTabMarker()->getPosition(), control("works")->getPosition());
    // The guide is over the screen, and the first tap only takes it away.
    auto guide = engine::findByName("SchduleGuideLayer");
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getZOrder(), 5);
    EXPECT_FALSE(engine::UserDefault::shared().getBoolForKey(SchduleGuideLayer::UserDefaultKey, true));
    tap("activity1");
    frame();
    EXPECT_FALSE(engine::findByName("SchduleGuideLayer"));
    EXPECT_TRUE(plan->getSlotMap().empty());
    tap("activity1");
    EXPECT_EQ(plan->getSlotMap().size(), 1u);
    // Closed and opened again: no guide.
    tap("close");
    wait(0.4);
    EXPECT_FALSE(planScreen());
    openPlan();
    EXPECT_FALSE(engine::findByName("SchduleGuideLayer"));
}

TEST_F(ScheduleLayerTest, ActivitiesFillTheFirstEmptySlotAndATapEmptiesOne) {
    openPlan();
    auto works = chooser()->getPlanTypeArray();
    ASSERT_EQ(works.size(), 5u);  // a new play's works
    for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(planScreen()->getSlotItem(slot)->isEnabled());
    // The same button three times: one record in all three slots.
    for (int i = 0; i < 3; ++i) tap("activity1");
    EXPECT_EQ(inSlot("1"), works[0]);
    EXPECT_EQ(inSlot("2"), works[0]);
    EXPECT_EQ(inSlot("3"), works[0]);
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(planScreen()->getSlotItem(slot)->isEnabled());
        EXPECT_EQ(slotName(slot), "家务");
        auto picture = std::static_pointer_cast<engine::Sprite>(engine::findByName(planScreen()->getSlotItem(slot), "slotPicture"));
        EXPECT_EQ(picture->getSource(), "images/Schedule/Event/event_0.png");
        EXPECT_FLOAT_EQ(picture->getScale(), 0.5f);
    }
    // Full: nothing happens.
    tap("activity2");
    EXPECT_EQ(inSlot("3"), works[0]);
    // The middle emptied is the next one filled.
    tap("slot2");
    EXPECT_FALSE(inSlot("2"));
    EXPECT_FALSE(planScreen()->getSlotItem(2)->isEnabled());
    EXPECT_EQ(slotName(2), "");
    tap("activity3");
    EXPECT_EQ(inSlot("2"), works[2]);
    EXPECT_EQ(slotName(2), "客栈");
    // Clear.
    tap("clear");
    EXPECT_TRUE(planScreen()->getSlotMap().empty());
    for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(planScreen()->getSlotItem(slot)->isEnabled());
    EXPECT_EQ(tips(), std::vector<std::string>{"日程安排已清空"});
    wait(1.1);
    EXPECT_TRUE(tips().empty());
}

TEST_F(ScheduleLayerTest, LastMonthRefillsThePlanAndTheTravelHolidayWaitsForTheCure) {
    // A new play's last month: housework three times.
    openPlan();
    tap("activity2");
    tap("lastMonth");
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(slotName(slot), "家务");
    EXPECT_EQ(inSlot("1"), inSlot("3"));
    EXPECT_EQ(tips(), std::vector<std::string>{"日程排入上月项目"});
    wait(1.1);

    // While she is not being healed the holiday is refused, from the chooser and from last
    // month alike; the adventure is not.
    SchedulePlan::m_OtherArray = {1, 1, 1};
    MainPersonInfo::sharedMainPersonInfo()->setIsHealing(false);
    jhtest::currentSlot()["lastMonth"].setJson(R"([["work", 0], ["other", 1], ["work", 2]])");
    tap("lastMonth");
    EXPECT_EQ(tips(), (std::vector<std::string>{"日程排入上月项目", "生病了，无法旅行"}));
    EXPECT_EQ(slotName(1), "家务");
    EXPECT_EQ(slotName(2), "客栈");
    EXPECT_EQ(slotName(3), "");
    tap("others");
    EXPECT_EQ(chooser()->getPlanTypeArray().size(), 3u);
    tap("activity2");  // the holiday
    EXPECT_EQ(slotName(3), "");
    EXPECT_EQ(tips().back(), "生病了，无法旅行");
    tap("activity3");  // the adventure
    EXPECT_EQ(slotName(3), "外出冒险");
    // Cured, the holiday goes in.
    MainPersonInfo::sharedMainPersonInfo()->setIsHealing(true);
    tap("slot3");
    tap("activity2");
    EXPECT_EQ(slotName(3), "旅游度假");
}

TEST_F(ScheduleLayerTest, ConfirmNeedsThreeSlotsAndHandsThePlanToTheMonthRun) {
    openPlan();
    for (int filled = 0; filled < 3; ++filled) {
        SCOPED_TRACE(filled);
        tap("confirm");
        EXPECT_EQ(tips().back(), "日程还未排满");
        EXPECT_EQ(planScreen()->getSlotMap().size(), size_t(filled));
        EXPECT_FALSE(run());
        tap("activity" + std::to_string(filled + 1));
    }
    auto slots = planScreen()->getSlotMap();
    tap("confirm");
    frame();
    EXPECT_FALSE(planScreen());
    auto r = run();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getZOrder(), 3);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(r->getSchedulePlanArray(), (std::vector<SchedulePlan::Ptr>{slots["1"], slots["2"], slots["3"]}));
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_FALSE(status()->isVisible());
}

TEST_F(ScheduleLayerTest, CloseScalesTheScreenAwayAndBringsTheHomeScreenBack) {
    openPlan();
    tap("activity1");
    tap("close");
    wait(0.1);
    ASSERT_TRUE(planScreen());
    EXPECT_GT(planScreen()->getScale(), 1.0f);
    EXPECT_FALSE(menu()->isVisible());
    wait(0.3);
    EXPECT_FALSE(planScreen());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(status()->isVisible());
    // The plan was dropped.
    openPlan();
    EXPECT_TRUE(planScreen()->getSlotMap().empty());
}

TEST_F(ScheduleLayerTest, TheChooserPagesItsButtonsFifteenToAPage) {
    struct Case {
        const char* tab;
        int open;  // works or lessons opened
        size_t dots;
    };
    const Case cases[] = {
        {"lessons", 0, 0},   // before any lesson: empty, no dots
        {"works", 15, 0},    // exactly one page
        {"works", 16, 2},    // the sixteenth starts page two
        {"works", 29, 2},
        {"lessons", 20, 2},
    };
    openPlan();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + " " + std::to_string(c.open));
        auto& flags = std::string(c.tab) == "works" ? SchedulePlan::m_WorkArray : SchedulePlan::m_StudyArray;
        for (size_t i = 0; i < flags.size(); ++i) flags[i] = int(i) < c.open ? 1 : 0;
        tap(std::string(c.tab) == "works" ? "lessons" : "works");
        tap(c.tab);
        auto ch = chooser();
        ASSERT_EQ(ch->getMenuItemArray().size(), size_t(c.open));
        EXPECT_EQ(ch->getDotArray().size(), c.dots);
        EXPECT_EQ(bool(ch->getDotSp()), c.dots > 0);
        for (int k = 1; k <= c.open; ++k) {
            auto item = ch->getMenuItemArray()[size_t(k - 1)];
            EXPECT_EQ(item->getTag(), k);
            const int page = (k - 1) / 15, cell = (k - 1) % 15;
            EXPECT_FLOAT_EQ(item->getPositionX(), 635.f * float(page) + (635.f / 3) * (float(cell % 3) + 0.5f));
            EXPECT_FLOAT_EQ(item->getPositionY(), 350.f - 70.f * (float(cell / 3) + 0.5f));
        }
        if (c.dots) {
            EXPECT_FLOAT_EQ(ch->getDotArray()[1]->getPositionX() - ch->getDotArray()[0]->getPositionX(), 40.f);
            EXPECT_EQ(ch->getDotSp()->getPosition(), ch->getDotArray()[0]->getPosition());
        }
    }
}

TEST_F(ScheduleLayerTest, ASwipeSnapsToAPageAndTapsNoButton) {
    std::fill(SchedulePlan::m_WorkArray.begin(), SchedulePlan::m_WorkArray.end(), 1);
    openPlan();
    auto ch = chooser();
    auto view = ch->getScrollView();
    const engine::Rect box = view->worldBoundingBox();
    const Vec2 start{box.minX() + box.size.width / 2 + 150, box.minY() + box.size.height / 2};
    // A short drag left comes back to page one.
    engine::dragFromTo(start, {start.x - 200, start.y});
    wait(0.2);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    EXPECT_EQ(ch->getDotSp()->getPosition(), ch->getDotArray()[0]->getPosition());
    // A longer one goes to page two, with the marker on the second dot.
    engine::dragFromTo(start, {start.x - 330, start.y});
    wait(0.2);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -635);
    EXPECT_EQ(ch->getDotSp()->getPosition(), ch->getDotArray()[1]->getPosition());
    // Neither swipe put anything into a slot.
    EXPECT_TRUE(planScreen()->getSlotMap().empty());
    // Page two's first button is activity 16.
    tap("activity16");
    ASSERT_TRUE(planScreen()->getSlotMap().count("1"));
    EXPECT_EQ(planScreen()->getSlotMap().at("1")->getID(), 15);
    // Page one's buttons lie outside the view now: a tap there takes none of them.
    auto firstRow = engine::screenBox(engine::findByName("activity3"));
    ASSERT_LT(firstRow.minX(), box.minX() - 20);
    engine::tapAt({box.minX() - 20, firstRow.minY() + firstRow.size.height / 2});
    EXPECT_EQ(planScreen()->getSlotMap().size(), 1u);
}

TEST_F(ScheduleLayerTest, AWheelNotchTurnsThePageAsASwipeDoesAndTapsNoButton) {
    std::fill(SchedulePlan::m_WorkArray.begin(), SchedulePlan::m_WorkArray.end(), 1);
    openPlan();
    auto ch = chooser();
    auto view = ch->getScrollView();
    const engine::Rect box = view->worldBoundingBox();
    // Over a button of the first page.
    auto over = engine::screenBox(engine::findByName("activity5"));
    const Vec2 at{over.minX() + over.size.width / 2, over.minY() + over.size.height / 2};
    ASSERT_TRUE(box.containsPoint(at));
    struct Step {
        float notches;  // towards the player: positive
        float offset;
        size_t dot;
    };
    const Step steps[] = {{1, -635, 1}, {1, -635, 1}, {-1, 0, 0}, {-1, 0, 0}};
    for (const Step& s : steps) {
        engine::TouchDispatcher::shared().wheel(at, s.notches);
        wait(0.2);
        EXPECT_FLOAT_EQ(view->getContentOffset().x, s.offset);
        EXPECT_EQ(ch->getDotSp()->getPosition(), ch->getDotArray()[s.dot]->getPosition());
    }
    EXPECT_TRUE(planScreen()->getSlotMap().empty());
}

TEST_F(ScheduleLayerTest, TheSwitchCyclesNamesPayAndGradeAndANewChooserStartsWithNames) {
    SchedulePlan::m_StudyArray[0] = 1;
    SchedulePlan::m_WorkGradeArray[2] = 12;
    openPlan();
    auto views = [](int k) {
        auto item = chooser()->getMenuItemArray()[size_t(k - 1)];
        return std::vector<bool>{item->getChildByName(SchedulePlanLayer::NameView)->isVisible(),
                                 item->getChildByName(SchedulePlanLayer::PayView)->isVisible(),
                                 item->getChildByName(SchedulePlanLayer::GradeView)->isVisible()};
    };
    EXPECT_EQ(views(1), (std::vector<bool>{true, false, false}));
    tap("switchView");
    EXPECT_EQ(SchedulePlanLayer::changeShow, 1);
    EXPECT_EQ(views(1), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(engine::findLabel(chooser(), "+4"));   // housework pays 4 a day
    EXPECT_TRUE(engine::findLabel(chooser(), "+15"));  // the inn 15
    tap("switchView");
    EXPECT_EQ(views(3), (std::vector<bool>{false, false, true}));
    auto inn = chooser()->getMenuItemArray()[2];
    EXPECT_TRUE(engine::findLabel(inn, "12/30"));
    EXPECT_FLOAT_EQ(engine::findByName(inn, "gradeFill")->getScaleX(), 12.f / 30.f);
    tap("switchView");
    EXPECT_EQ(views(1), (std::vector<bool>{true, false, false}));
    tap("switchView");
    // A lesson's fee shows without a plus; a new chooser starts with the names.
    tap("lessons");
    EXPECT_EQ(SchedulePlanLayer::changeShow, 0);
    EXPECT_EQ(views(1), (std::vector<bool>{true, false, false}));
    tap("switchView");
    EXPECT_TRUE(engine::findLabel(chooser(), "-12"));
    EXPECT_EQ(SchedulePlanLayer::salaryText(0), "0");
    EXPECT_EQ(SchedulePlanLayer::salaryText(3), "+3");
    // The other pursuits have their names only.
    tap("others");
    tap("switchView");
    EXPECT_EQ(SchedulePlanLayer::changeShow, 0);
    EXPECT_EQ(views(1), (std::vector<bool>{true, false, false}));
    // Rest is offered from the start; the holiday and the adventure once opened.
    EXPECT_EQ(chooser()->getPlanTypeArray().size(), 1u);
    EXPECT_EQ(chooser()->getPlanTypeArray()[0]->getName(), "休息");
}

}  // namespace
