/*
 * Builds a day row once and then refills it in place. init lays the background and passes to
 * setRow, which serves both the first fill and later reuse; setRow sends every text through
 * setLine, which makes a label when it is first needed. The cell size must be stored before setRow
 * runs, because positions are worked out from it.
 */
#include "home/schedule_info_cell.h"

#include "foundation/config.h"
#include "home/schedule_pictures.h"
#include "model/property.h"

namespace game {

using namespace engine;

namespace {
constexpr float kTextSize = 20;
constexpr float kTextLeft = 90;
constexpr float kLineStep = 26;
}  // namespace

Ptr<ScheduleInfoCell> ScheduleInfoCell::create(const SchedulePlanText::Ptr& row, Size size) {
    return makeNode<ScheduleInfoCell>(row, size);
}

bool ScheduleInfoCell::init(const SchedulePlanText::Ptr& row, Size size) {
    if (!Layer::init() || !row) return false;
    setName("ScheduleInfoCell");
    setContentSize(size);
    m_cellSize = size;
    auto background = Sprite::create(RowPicture);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background, 0);
    setRow(row);
    return true;
}

// The label is passed by reference, so one made here stays in the caller's member. Position and
// name are set only at creation; text, colour and visibility change on each call.
void ScheduleInfoCell::setLine(Ptr<Label>& label, const std::string& text, Color3B colour, const char* name, Vec2 at,
                               bool always) {
    if (!label) {
        // An optional line stays without a label until it has text. Once made, it is blanked and
        // hidden when a day without a level-up reuses the row.
        if (text.empty() && !always) return;
        label = Label::create(text, MVFONT, kTextSize);
        label->setName(name);
        label->setAnchorPoint({0, 1});
        label->setPosition(at);
        addChild(label, 1);
    }
    label->setString(text);
    label->setColor(colour);
    label->setVisible(always || !text.empty());
}

void ScheduleInfoCell::setRow(const SchedulePlanText::Ptr& row) {
    if (!row) return;
    m_row = row;
    const Size size = m_cellSize;
    // Leaving home overrides the day's own frame. It is checked at each fill, so an earlier day
    // scrolled back in also shows the left-home picture.
    const int frame = Property::sharedProperty()->getisLeaveHome() ? LeftHomeFrame : row->getFrame();
    if (!m_picture) {
        m_picture = Sprite::create(eventPicture(frame));
        m_picture->setName("dayPicture");
        m_picture->setScale(0.5f);
        m_picture->setPosition(kTextLeft / 2, size.height / 2);
        addChild(m_picture, 1);
    } else if (frame != m_frame) {
        m_picture->setTexture(eventPicture(frame));
    }
    // Remembers the frame shown, not the row's own, so the texture is swapped only when the
    // visible picture changes.
    m_frame = frame;

    const Color3B white{255, 255, 255};
    // Labels hang from their top left corner, so the three lines start 6, 32 and 58 points below
    // the row's top edge.
    float top = size.height - 6;
    setLine(m_date, row->getMonthDayStr(), white, "date", {kTextLeft, top}, true);
    setLine(m_weekday, row->getWeekdayStr(), white, "weekday", {kTextLeft + 150, top}, true);
    setLine(m_status, row->getNameStatusStr(), row->getNameStatusColor(), "nameStatus", {kTextLeft + 250, top}, true);
    top -= kLineStep;
    setLine(m_result, row->getResultStr(), row->getresultColor(), "result", {kTextLeft, top}, true);
    top -= kLineStep;
    setLine(m_upgrade, row->getUpgrade(), row->getupgradeColor(), "upgrade", {kTextLeft, top}, false);
    setLine(m_effect, row->getAddInfoStr(), row->getaddInfoColor(), "effect", {kTextLeft + 90, top}, false);
}

}  // namespace game
