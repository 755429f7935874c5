/*
 * Carries a confirmed plan through to the calendar change, one timer tick at a time. The execute
 * and pause notifications start and stop the ticker, and m_curDay keeps the position between them.
 * A tick has the day rules produce an outcome, appends its row to the list's data and its applied
 * activity to the shared day record, then hands the new day number to DailyEvent. The table view
 * reads the same row array back through the data source methods. Once the days are used up, a
 * further tick puts up the confirm button, whose handler moves the month on and takes the panel
 * down.
 */
#include "home/schedule_daily_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/notifications.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/music.h"
#include "foundation/option_services.h"
#include "foundation/sound_helper.h"
#include "home/captioned_button.h"
#include "home/game_main_background_layer.h"
#include "home/game_main_function_menu_layer.h"
#include "home/girl_layer.h"
#include "home/home_chrome.h"
#include "home/kitchen_layer.h"
#include "home/main_person_info_layer.h"
#include "home/month_diet_layer.h"
#include "home/schedule_info_cell.h"
#include "home/schedule_pictures.h"
#include "model/girl.h"
#include "model/goods/food.h"
#include "model/goods/prop.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "model/schedule_words.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

using namespace engine;

namespace {

// The panel in the 853-point middle.
constexpr float kListTopMargin = 8;
constexpr float kListInset = 30;       // the list's margin inside its background, top and bottom
constexpr float kPlatesY = 115;
constexpr float kPlateX = 200;         // each plate's centre from the screen's centre line
constexpr float kFigureX = 100;        // a figure's left edge inside its plate
constexpr float kConfirmY = 40;

void playMusic(int id, bool loop) { SoundHelper::playBGM(common::getMusicPath("music", id), loop); }

// Drops the fraction toward zero, so 12.9 shows as 12; std::to_string on the double itself would
// print six decimals.
long long whole(double v) { return static_cast<long long>(v); }

}  // namespace

// ---------------------------------------------------------------- creation

Ptr<ScheduleDailyLayer> ScheduleDailyLayer::create(const SlotMap& slots) { return makeNode<ScheduleDailyLayer>(slots); }

// The slots are checked before anything else happens, so a refused plan leaves no observer, no
// changed music and no stored last month's plan behind.
bool ScheduleDailyLayer::init(const SlotMap& slots) {
    if (!Layer::init()) return false;
    setName("ScheduleDailyLayer");
    for (const char* key : {"1", "2", "3"}) {
        auto it = slots.find(key);
        if (it == slots.end() || !it->second) {
            logf("month run: slot %s of the plan is empty", key);
            return false;
        }
    }
    playMusic(WaitMusicId, false);
    // Both observers are in place before the diet scene goes up, so an execute notification posted
    // from then on reaches this run. The callbacks hold a bare this, so they must be removed
    // before the layer dies.
    auto& centre = NotificationCenter::shared();
    centre.addObserver(this, EXECUTE_EVENT, [this] { onExecute(); });
    centre.addObserver(this, PAUSE_EVENT, [this] { onPause(); });
    for (const char* key : {"1", "2", "3"}) m_schedulePlanArray.push_back(slots.at(key));
    SchedulePlan::setLastMonthSchdulePlan(m_schedulePlanArray);
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(MonthDietLayer::create(), 3);

    m_curDay = 0;
    m_schedulePlanTextArray.clear();
    // Each run starts a fresh record and publishes it through current; createScheduleEveryDayData
    // then fills its two lists day by day.
    m_dayPlan = std::make_shared<DayPlanRecord>();
    DayPlanRecord::current = m_dayPlan;

    auto words = std::make_shared<const ScheduleWords>(ScheduleWords::table());
    m_rules = std::make_unique<DayOutcomeRules>(m_schedulePlanArray, words);
    const int month = MainPersonInfo::sharedMainPersonInfo()->getRealMonth();
    // Months count from 1 and the word list from 0, so month 3 reads entry 2.
    m_monthStr = words->listText("months", size_t(month - 1));
    for (size_t d = 0; d < size_t(DAY_COUNT); ++d) m_dayArray.push_back(words->listText("days", d));
    buildPanel();
    setVisible(false);
    return true;
}

// Subscribing happens in init rather than on entering a scene, so a panel that was created but
// never shown gets no onExit and has to unsubscribe here.
ScheduleDailyLayer::~ScheduleDailyLayer() { NotificationCenter::shared().removeAllObservers(this); }

void ScheduleDailyLayer::onExit() {
    NotificationCenter::shared().removeAllObservers(this);
    Layer::onExit();
}

void ScheduleDailyLayer::buildPanel() {
    addBlurredBackdrop(this);

    auto listBackground = Sprite::create("images/Schedule/SchedulePlan/biaogedi.png");
    listBackground->setName("listBackground");
    listBackground->setAnchorPoint({0.5f, 1});
    listBackground->setPosition(WIDTH / 2, HEIGHT - kListTopMargin);
    addChild(listBackground, 1);
    const Size listSize = listBackground->getContentSize();

    // Each plate carries the address of the member label it feeds, so one loop builds both plates
    // and still fills m_moneyLabel and m_FatigueLabel, which refreshFigures needs later.
    struct Plate {
        const char* picture;
        const char* name;
        float x;
        Ptr<Label>* figure;
    };
    const Plate plates[] = {{"images/Schedule/SchedulePlan/qiancao.png", "moneyPlate", -kPlateX, &m_moneyLabel},
                            {"images/Schedule/SchedulePlan/pilaocao.png", "fatiguePlate", kPlateX, &m_FatigueLabel}};
    auto* household = MainPersonInfo::sharedMainPersonInfo();
    const double values[] = {household->getNumberMoney(), household->getNumberFatigue()};
    for (size_t i = 0; i < 2; ++i) {
        auto plate = Sprite::create(plates[i].picture);
        plate->setName(plates[i].name);
        plate->setPosition(WIDTH / 2 + plates[i].x, kPlatesY);
        addChild(plate, 1);
        auto figure = Label::create(std::to_string(whole(values[i])), MVFONT, 27);
        figure->setName(i == 0 ? "money" : "fatigue");
        figure->setAnchorPoint({0, 0.5f});
        figure->setPosition(kFigureX, plate->getContentSize().height / 2);
        plate->addChild(figure);
        *plates[i].figure = figure;
    }

    // Measured before the table is made, because cellSize answers with this value. The reload
    // below finds no rows yet, as no day has been played.
    m_cellSize = Sprite::create(ScheduleInfoCell::RowPicture)->getContentSize();
    m_tableView = TableView::create(this, {listSize.width, listSize.height - 2 * kListInset});
    m_tableView->setName("dayList");
    m_tableView->setDirection(ScrollDirection::Vertical);
    m_tableView->setPosition(0, kListInset);
    listBackground->addChild(m_tableView);
    m_tableView->reloadData();
}

// ---------------------------------------------------------------- the list

Size ScheduleDailyLayer::cellSize(TableView*) { return m_cellSize; }

size_t ScheduleDailyLayer::numberOfCells(TableView*) { return m_schedulePlanTextArray.size(); }

// Reuses a cell whose only child is a ScheduleInfoCell by giving it the new day. Anything else is
// emptied and filled afresh, and an index past the last played day yields an empty cell.
Ptr<TableViewCell> ScheduleDailyLayer::cellAtIndex(TableView* table, size_t idx) {
    auto cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // A row taken back is given this day: only the texts that differ are set again.
    auto kept = cell->getChildrenCount() == 1 ? std::dynamic_pointer_cast<ScheduleInfoCell>(cell->getChildren().front())
                                              : nullptr;
    if (kept && idx < m_schedulePlanTextArray.size()) {
        kept->setRow(m_schedulePlanTextArray[idx]);
        return cell;
    }
    cell->removeAllChildren();
    if (idx < m_schedulePlanTextArray.size())
        if (auto row = ScheduleInfoCell::create(m_schedulePlanTextArray[idx], m_cellSize)) cell->addChild(row);
    return cell;
}

// ---------------------------------------------------------------- the ticker

void ScheduleDailyLayer::onExecute() {
    // One ticker: an execute while the days already run starts nothing new, and the finished
    // month only shows its panel again.
    if (isTicking()) return;
    // The confirm button, not the day count, marks the end. If day 30's event pauses the run,
    // m_curDay is already 30 but no button exists, so the ticker starts again and its next tick
    // adds it.
    if (isFinished()) {
        setVisible(true);
        return;
    }
    playMusic(RunMusicId, false);
    setVisible(true);
    // The game speed is read when the ticker starts, so a changed setting takes effect at the next
    // start. A speed of 10 gives 0.3 seconds a day.
    schedule([this](float) { tick(); }, float(dayInterval(OptionServices::getGameSpeed())), DayTicker);
}

// m_curDay is left alone, so the next execute carries on with the day that follows.
void ScheduleDailyLayer::onPause() {
    playMusic(WaitMusicId, false);
    setVisible(false);
    unschedule(DayTicker);
}

void ScheduleDailyLayer::tick() {
    // Holds the layer alive to the end of the tick, even if something called below takes it off
    // the scene.
    auto keep = self();
    // With 30 days, ticks 1 to 30 play indices 0 to 29, and tick 31 stops the ticker and ends the
    // month.
    if (m_curDay >= DAY_COUNT) {
        unschedule(DayTicker);
        addConfirmButton();
        return;
    }
    createScheduleEveryDayData();
    auto* household = MainPersonInfo::sharedMainPersonInfo();
    if (household->getIsIll())
        if (auto count = GameEvent::getEventByEventName(Girl_Ill_Count)) count->setEventStatus(count->getEventStatus() + 1);
    // Moved on before the day's event runs, for two reasons: the event gets the day counted from 1
    // (index 0 becomes day 1), and a pause raised by it cannot make the same day play twice on
    // resuming.
    ++m_curDay;
    DailyEvent::executeEvent(household->getNumberYear(), household->getRealMonth(), m_curDay);
    m_tableView->setContentOffset({0, 0});  // the newest row at the bottom
    refreshFigures();
}

// The bounds belong to the lower band: 0 is red and 1000 still orange. The unrounded amount
// decides, so 0.5 reads as 0 but is orange.
Color3B ScheduleDailyLayer::moneyColor(double money) {
    if (money <= 0) return {255, 0, 0};
    if (money <= 1000) return {255, 97, 0};
    return {0, 255, 0};
}

// Here the bounds belong to the upper band: 70 is already orange and 130 already red.
Color3B ScheduleDailyLayer::fatigueColor(double fatigue) {
    if (fatigue < 70) return {0, 255, 0};
    if (fatigue < 130) return {255, 97, 0};
    return {255, 0, 0};
}

void ScheduleDailyLayer::refreshFigures() {
    auto* household = MainPersonInfo::sharedMainPersonInfo();
    const double money = household->getNumberMoney(), fatigue = household->getNumberFatigue();
    m_moneyLabel->setString(std::to_string(whole(money)));
    m_moneyLabel->setColor(moneyColor(money));
    m_FatigueLabel->setString(std::to_string(whole(fatigue)));
    m_FatigueLabel->setColor(fatigueColor(fatigue));
}

// ---------------------------------------------------------------- the month's end

void ScheduleDailyLayer::addConfirmButton() {
    if (m_confirmMenu) return;
    m_confirmMenu = Menu::create({commonButton("confirm", "images/Common/queding.png", [this](MenuItem*) { onConfirm(); })});
    m_confirmMenu->setName("monthEnd");
    m_confirmMenu->setPosition(WIDTH / 2, kConfirmY);
    addChild(m_confirmMenu, 2);
}

void ScheduleDailyLayer::onConfirm() {
    // A second press would move the calendar on another month and run the month's start again.
    if (m_confirmed) return;
    m_confirmed = true;
    auto keep = self();
    SoundHelper::stopAllEffect();
    SoundHelper::stopBGM();
    playMusic(HomeMusicId, true);

    auto* household = MainPersonInfo::sharedMainPersonInfo();
    // The month changes before the month runner is called and before the season is set from
    // getRealMonth at the end, so both work with the new month.
    household->setMonth(household->getRealMonth() + 1);

    GirlLayer::showAtHome();
    Girl::sharedGirl()->loadGirlExpression();
    HomeChrome::setVisible(true);

    if (HomeScreenLinks::runMonthEvent) HomeScreenLinks::runMonthEvent();
    else log("month run: no month runner has been registered; the new month starts quietly");
    KitchenLayer::changeGirlPhysicalpowerWeight();
    // Leaving the scene may drop the last outside reference to the layer; keep holds it until this
    // handler returns.
    removeFromParent();
    Food::foodIsChange = true;
    Prop::m_GroceriesIsChange = true;
    if (auto room = GameMainBackgroundLayer::getSharedGameMainBackgroundLayer())
        room->setSeasonByMonth(household->getRealMonth());
}

// ---------------------------------------------------------------- the day outcome rules

void ScheduleDailyLayer::createScheduleEveryDayData() {
    // setCurDay accepts any number, so the index is clamped to stay inside m_dayArray: 35 plays as
    // index 29.
    const int d = std::clamp(m_curDay, 0, DAY_COUNT - 1);
    const DayOutcome day = m_rules->playDay(d, m_monthStr + m_dayArray[size_t(d)]);
    day.row->setNameStatusColor(getFontColorByStatus(day.code));
    // Recorded as a day number from 1, so index 4 is stored as 5.
    if (day.workAdvanced) m_dayPlan->workAdvanced.push_back(d + 1);
    m_schedulePlanTextArray.push_back(day.row);
    m_dayPlan->everyDayPlanScheduleArray.push_back(day.applied);
    // Reloaded only after the row is appended, since numberOfCells reports the array's size.
    m_tableView->reloadData();
}

// Codes 0 to 4 run from red to yellow, with green rising by 51 a step. Code 6 shares the yellow of
// code 4, and an unlisted code gives black.
Color3B ScheduleDailyLayer::getFontColorByStatus(int code) {
    switch (code) {
    case 0: return {255, 51, 0};
    case 1: return {255, 102, 0};
    case 2: return {255, 153, 0};
    case 3: return {255, 204, 0};
    case 4: return {255, 255, 0};
    case 5: return {255, 102, 102};
    case 6: return {255, 255, 0};
    case 7: return {255, 102, 255};
    default: return {0, 0, 0};
    }
}

}  // namespace game
