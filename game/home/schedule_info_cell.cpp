#include "home/schedule_info_cell.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "home/schedule_pictures.h"
#include "model/property.h"

namespace game {

using namespace engine;

namespace {
constexpr float kTextSize = 20;
constexpr float kTextLeft = 90;
constexpr float kLineStep = 26;

Ptr<Label> line(const std::string& text, Color3B colour, const char* name) {
    auto label = Label::create(text, MVFONT, kTextSize);
    label->setName(name);
    label->setAnchorPoint({0, 1});
    label->setColor(colour);
    return label;
}
}  // namespace

Ptr<ScheduleInfoCell> ScheduleInfoCell::create(const SchedulePlanText::Ptr& row, Size size) {
    return makeNode<ScheduleInfoCell>(row, size);
}

bool ScheduleInfoCell::init(const SchedulePlanText::Ptr& row, Size size) {
    if (!Layer::init() || !row) return false;
    setName("ScheduleInfoCell");
    setContentSize(size);
    auto background = Sprite::create(RowPicture);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background, 0);

    const int frame = Property::sharedProperty()->getisLeaveHome() ? LeftHomeFrame : row->getFrame();
    auto picture = Sprite::create(eventPicture(frame));
    picture->setName("dayPicture");
    picture->setScale(0.5f);
    picture->setPosition(kTextLeft / 2, size.height / 2);
    addChild(picture, 1);

    const Color3B white{255, 255, 255};
    float top = size.height - 6;
    auto date = line(row->getMonthDayStr(), white, "date");
    date->setPosition(kTextLeft, top);
    addChild(date, 1);
    auto weekday = line(row->getWeekdayStr(), white, "weekday");
    weekday->setPosition(kTextLeft + 150, top);
    addChild(weekday, 1);
    auto status = line(row->getNameStatusStr(), row->getNameStatusColor(), "nameStatus");
    status->setPosition(kTextLeft + 250, top);
    addChild(status, 1);
    top -= kLineStep;
    auto result = line(row->getResultStr(), row->getresultColor(), "result");
    result->setPosition(kTextLeft, top);
    addChild(result, 1);
    top -= kLineStep;
    if (!row->getUpgrade().empty()) {
        auto upgrade = line(row->getUpgrade(), row->getupgradeColor(), "upgrade");
        upgrade->setPosition(kTextLeft, top);
        addChild(upgrade, 1);
    }
    if (!row->getAddInfoStr().empty()) {
        auto effect = line(row->getAddInfoStr(), row->getaddInfoColor(), "effect");
        effect->setPosition(kTextLeft + 90, top);
        addChild(effect, 1);
    }
    return true;
}

}  // namespace game
