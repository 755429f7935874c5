// The special trips' records: a trip built from the row at its index + 1 with its lines,
// answers, replies and effects; an index without a row; the gallery's 24 entries opening by
// their cross-play flags, read by position, and the travel flags past the 24th opening none.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.h"
#include "model/play_fixture.h"
#include "story/event.h"
#include "story/overall_situation_event.h"
#include "story/travel_holiday.h"
#include "support/json_spot.h"

namespace {

using game::TravelHoliday;

class TravelHolidayTest : public playtest::PlayTest {};

TEST_F(TravelHolidayTest, ATripIsBuiltFromTheRowAtItsIndexPlusOne) {
    const jhtest::Spot rows = jhtest::Spot(*game::DataRegistry::TravelHolidayTxt)["travelHoliday"];
    for (int index : {0, 23}) {
        SCOPED_TRACE(index);
        auto trip = TravelHoliday::create(index);
        ASSERT_TRUE(trip);
        const jhtest::Spot row = rows[size_t(index)];
        EXPECT_EQ(trip->getID(), index);
        EXPECT_EQ(trip->getRelevancy(), row["relevancy"].asText());
        EXPECT_EQ(trip->getDialog1()->getTalk(), row["dialog1"]["talk"].asText());
        EXPECT_EQ(trip->getDialog1()->getInset(), row["dialog1"]["inset"].asText());
        EXPECT_EQ(trip->getDialog2()->getTalk(), row["dialog2"]["talk"].asText());
        EXPECT_EQ(trip->getEndDialog()->getTalk(), row["endDialog"]["talk"].asText());
        EXPECT_EQ(trip->getEndDialog()->getBackground(), row["endDialog"]["bg"].asText());
        ASSERT_EQ(trip->getChooseArray().size(), 2u);
        ASSERT_EQ(trip->getBranchDialogArray().size(), 2u);
        ASSERT_EQ(trip->getEffectArray().size(), 2u);
        for (size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(trip->getChooseArray()[k], row["choose"][k].asText());
            EXPECT_EQ(trip->getBranchDialogArray()[k]->getTalk(), row["branch"][k]["talk"].asText());
            EXPECT_EQ(trip->getBranchDialogArray()[k]->getExpression(), row["branch"][k]["expression"].asInt());
            EXPECT_EQ(trip->getEffectArray()[k]->getAddType(), row["effect"][k][0].asText());
            EXPECT_EQ(trip->getEffectArray()[k]->getAddValue(), row["effect"][k][1].asInt());
        }
    }
    // Trip 0 as the table gives it: the second answer raises treason.
    auto first = TravelHoliday::create(0);
    EXPECT_EQ(first->getRelevancy(), "common20");
    EXPECT_EQ(first->getEffectArray()[0]->getAddType(), "selfconfidence");
    EXPECT_EQ(first->getEffectArray()[1]->getAddType(), "treason");
    EXPECT_EQ(first->getEffectArray()[1]->getAddValue(), 10);
    EXPECT_EQ(first->getEndDialog()->getBackground(), "images/event/Tu_57.png");

    // No row, no trip.
    engine::logrec::clear();
    EXPECT_FALSE(TravelHoliday::create(24));
    EXPECT_FALSE(TravelHoliday::create(-1));
    const auto& log = engine::logrec::lines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "travel holiday: no trip row for index 24"), 1);
}

TEST_F(TravelHolidayTest, TheGalleryHas24TripsEachOpenOnceItsCrossPlayFlagIsSet) {
    auto all = TravelHoliday::getTravelHolidayInsetArray();
    ASSERT_EQ(all.size(), 24u);
    for (const auto& e : all) {
        EXPECT_EQ(e->getInsetName(), "--");
        EXPECT_EQ(e->getInsetPath(), "images/npcHead/TouXiang_35_0.png");
    }
    // By position: trip index t at 119 + t (from 1), which is the flag "firstLvYou<t>".
    const auto& flags = game::OverallSituationEvent::m_OverallSituationEventArray();
    ASSERT_EQ(flags[118]->getEventName(), "firstLvYou0");
    flags[118]->setEventStatus(1);
    flags[118 + 23]->setEventStatus(1);
    flags[118 + 7]->setEventStatus(2);  // another status is no visit
    // The travel flags past the 24th open nothing.
    for (int t = 24; t < game::LvYou_Count; ++t) flags[size_t(118 + t)]->setEventStatus(1);
    all = TravelHoliday::getTravelHolidayInsetArray();
    ASSERT_EQ(all.size(), 24u);
    EXPECT_EQ(all[0]->getInsetName(), "十二岁•春");
    EXPECT_EQ(all[0]->getInsetPath(), "images/event/LvYou_0.png");
    EXPECT_EQ(all[23]->getInsetName(), "十七岁•冬");
    EXPECT_EQ(all[23]->getInsetPath(), "images/event/LvYou_23.png");
    for (int t = 1; t < 23; ++t) EXPECT_EQ(all[size_t(t)]->getInsetName(), "--") << t;

    // Without the cross-play registry every trip is locked.
    game::Event::releaseEventData();
    all = TravelHoliday::getTravelHolidayInsetArray();
    ASSERT_EQ(all.size(), 24u);
    for (const auto& e : all) EXPECT_EQ(e->getInsetName(), "--");
}

}  // namespace
