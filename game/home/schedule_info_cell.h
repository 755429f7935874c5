// One day row of the month run's list: the row picture, the day's picture, the date and the
// weekday, the activity with how it went in the row's colour, the result sentence and, when
// the day brought a level-up, the level-up and effect texts. A row scrolled out of sight is
// given the day that scrolls in: only the texts that differ are set again.
#pragma once

#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"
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

    // Shows another day in the same row.
    void setRow(const SchedulePlanText::Ptr& row);
    SchedulePlanText::Ptr getRow() const { return m_row; }

private:
    SchedulePlanText::Ptr m_row;
    engine::Size m_cellSize;
    int m_frame = -1;
    engine::Ptr<engine::Sprite> m_picture;
    engine::Ptr<engine::Label> m_date, m_weekday, m_status, m_result, m_upgrade, m_effect;
    // A line's label, made with the row (always) or the first time it has something to say.
    void setLine(engine::Ptr<engine::Label>& label, const std::string& text, engine::Color3B colour,
                 const char* name, engine::Vec2 at, bool always);
};

}  // namespace game
