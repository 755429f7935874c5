// One day row of the month run's list: the row picture, the day's picture, the date and the
// weekday, the activity with how it went in the row's colour, the result sentence and, when
// the day brought a level-up, the level-up and effect texts.
#pragma once

#include "engine/node.h"
#include "model/schedule_plan.h"

namespace game {

class ScheduleInfoCell : public engine::Layer {
public:
    static constexpr const char* RowPicture = "images/Schedule/SchedulePlan/danyuantiao.png";
    // The picture every row shows while the girl has left home.
    static constexpr int LeftHomeFrame = 63;

    // size: the list's cell size.
    static engine::Ptr<ScheduleInfoCell> create(const SchedulePlanText::Ptr& row, engine::Size size);
    using engine::Layer::init;
    bool init(const SchedulePlanText::Ptr& row, engine::Size size);
    const char* className() const override { return "ScheduleInfoCell"; }
};

}  // namespace game
