#include "story/daily_event.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/notifications.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/father.h"
#include "model/friendly_npc.h"
#include "model/girl.h"
#include "story/daily_status_lines.h"
#include "story/dated_story_chain.h"
#include "story/dialog.h"
#include "story/dialog_box_layer.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/independent_daily_beats.h"
#include "story/story_beat.h"
#include "story/story_links.h"

namespace game {

using namespace engine;

std::shared_ptr<DayPlanRecord> DayPlanRecord::current;

SchedulePlan::Ptr DayPlanRecord::planOfDay(int day) const {
    if (day < 1 || size_t(day) > everyDayPlanScheduleArray.size()) return nullptr;
    return everyDayPlanScheduleArray[size_t(day) - 1];
}

namespace {

constexpr const char* kDaily = "json/data/daily.data";
constexpr int kSceneZ = 3;  // the launch chain's scenes and the block screens

std::shared_ptr<DailyEvent> s_running;

// One entry of the launch chain: the plot scenes that open on their day, one at a time.
struct LaunchEntry {
    BeatDate date;
    std::vector<BeatTerm> when;
    const char* flag;  // the entry's own flag: 0 until it opens, then 1
    const char* scene;
    int order;
};

BeatComparison is(int v) { return {BeatOp::Eq, v}; }
BeatDate on(int year, int month, int day) { return {is(year), is(month), is(day)}; }
BeatTerm favour(const char* name, BeatOp op, int v) { return {BeatTerm::Subject::Favour, name, 0, {op, v}, {}}; }
BeatTerm key(const char* name, BeatOp op, int v) { return {BeatTerm::Subject::Key, name, 0, {op, v}, {}}; }
BeatTerm flag(const char* name, BeatOp op, int v) { return {BeatTerm::Subject::Flag, name, 0, {op, v}, {}}; }

const std::vector<LaunchEntry>& launchChain() {
    using O = BeatOp;
    static const std::vector<LaunchEntry> chain = {
        {on(8, 11, 4), {}, First_Meet_Businessman_1, "MeetBusinessmanLayer", kSceneZ},
        {on(9, 10, 11), {}, First_Meet_Businessman_2, "MeetBusinessmanLayer", kSceneZ},
        {on(10, 11, 14), {}, First_Meet_Businessman_3, "MeetBusinessmanLayer", kSceneZ},
        {on(11, 11, 24), {}, First_Meet_Businessman_4, "MeetBusinessmanLayer", kSceneZ},
        {on(12, 10, 14), {}, First_Meet_Businessman_5, "MeetBusinessmanLayer", kSceneZ},
        {on(13, 11, 13), {}, First_Meet_Businessman_6, "MeetBusinessmanLayer", kSceneZ},
        {on(8, 8, 7), {}, First_Xiang_Chu_Qu, "XiangChuQuLayer", kSceneZ},
        {on(9, 1, 11), {}, First_Bullied, "GirlBulliedLayer", kSceneZ},
        {on(9, 6, 3), {favour(Jing_Xian, O::Gt, 10), favour(Dun_Er, O::Gt, 10)}, First_LongNv_LongYu, "LongNvLayer",
         kSceneZ},
        {on(12, 11, 28), {flag(First_LongNv_LongYu, O::Eq, 1), flag(First_LongNv_LongYu_Is_Eaten, O::Eq, 0)},
         First_LongNv_LongYu_Wish, "LongNvWishLayer", kSceneZ},
        {on(10, 7, 7), {favour(Chen_Jialuo, O::Ge, 4)}, First_CJL_Appointment1, "CJLAppointmentLayer", 0},
        {on(11, 2, 11), {flag(First_CJL_Appointment2, O::Eq, 1), favour(Chen_Jialuo, O::Ge, 7)}, First_CJL_Drunk,
         "CJLDrunkLayer", kSceneZ},
        // No date: the first day on which it holds, after any dated entry of that day above it.
        {{}, {key("affine", O::Gt, 120), key("pengren", O::Gt, 15)}, First_Steward_Food_2, "StewardFoodLayer", kSceneZ},
        {on(12, 2, 25), {flag(First_LuGongGong_Send_Money, O::Eq, 2)}, First_FirstTimeMeeting_Emperor,
         "FirstTimeMeetingEmperorLayer", kSceneZ},
        {on(12, 9, 25), {flag(First_SecondTimeMeeting_Emperor, O::Eq, 1)}, First_ThirdTimeMeeting_Emperor,
         "ThirdTimeMeetingEmperorLayer", kSceneZ},
        {on(13, 9, 17), {flag(First_Failed_TianLiAliance, O::Eq, 1)}, First_Cooperration_Zhou, "CooperationZhouLayer",
         kSceneZ},
        {on(12, 4, 11), {flag(First_Meet_YLC_inCity, O::Eq, 1), favour(Yu_LianCheng, O::Ge, 6)}, First_Bully_YLC,
         "BullyYLCLayer", kSceneZ},
        {on(9, 12, 7), {key("evil", O::Gt, 10)}, First_DrowCucumber_Dashen, "DrowCucumberDashenLayer", kSceneZ},
        {on(11, 4, 17), {key("evil", O::Gt, 25)}, First_PickMoneyOnstreet, "PickMoneyOnStreetLayer", kSceneZ},
        {on(13, 11, 29), {flag(First_Li_Visit_Dau, O::Eq, 1)}, First_Li_GoFinding_Der, "LiGoFindingDerLayer", kSceneZ},
        {on(12, 1, 9), {key("affine", O::Gt, 500), flag(Steward_Rescued_Girl_Count, O::Ge, 8)},
         First_Steward_PickUp_Ball, "StewardPickUpBallLayer", kSceneZ},
        // Its own flag is the one the scene's choice later sets to 1 or 2.
        {on(11, 12, 12), {flag(First_MSJ_PaoZhen, O::Eq, 1), favour(Meng_Sanjian, O::Gt, 22)},
         First_MSJ_Lady_Together_Is_Stop, "MSJLadyTogetherLayer", kSceneZ},
        {on(12, 10, 26), {}, First_Fortune_Telling, "FortunetellingLayer", kSceneZ},
        {on(12, 8, 12), {flag(First_Qin_CastFor_Der, O::Eq, 1)}, First_Find_Der_Cloth_onStreet,
         "FindDerClothOnStreetLayer", kSceneZ},
    };
    return chain;
}

bool holds(const LaunchEntry& e, int year, int month, int day) {
    if (!e.date.matches(year, month, day)) return false;
    auto own = GameEvent::getEventByEventName(e.flag);
    if (!own || own->getEventStatus() != 0) return false;
    for (const auto& t : e.when)
        if (!t.holds()) return false;
    return true;
}

// A festival: its date, its six yearly flags (years 8 to 13) and its scene.
struct Festival {
    int month, day;
    const char* flags[6];
    StoryLinks::MonthScreen* screen;
    const char* name;
    int order;
};

const Festival kFestivals[] = {
    {8, 15,
     {First_Mid_Autumn_1, First_Mid_Autumn_2, First_Mid_Autumn_3, First_Mid_Autumn_4, First_Mid_Autumn_5,
      First_Mid_Autumn_6},
     &StoryLinks::createQuestionLayer, "QuestionLayer", kSceneZ},
    {9, 9,
     {First_Chong_Yang_1, First_Chong_Yang_2, First_Chong_Yang_3, First_Chong_Yang_4, First_Chong_Yang_5,
      First_Chong_Yang_6},
     &StoryLinks::createCompetitionLayer, "CompetitionLayer", DialogBoxZ},
    {12, 30,
     {First_NewYear_1, First_NewYear_2, First_NewYear_3, First_NewYear_4, First_NewYear_5, First_NewYear_6},
     &StoryLinks::createNewYearLayer, "NewYearLayer", kSceneZ},
};

const char* const kFatherBirthdayFlags[6] = {First_Father_Birthday_1, First_Father_Birthday_2, First_Father_Birthday_3,
                                             First_Father_Birthday_4, First_Father_Birthday_5, First_Father_Birthday_6};
const char* const kGirlBirthdayFlags[6] = {First_Girl_Birthday_1, First_Girl_Birthday_2, First_Girl_Birthday_3,
                                           First_Girl_Birthday_4, First_Girl_Birthday_5, First_Girl_Birthday_6};

int status(const char* name) {
    auto e = GameEvent::getEventByEventName(name);
    return e ? e->getEventStatus() : 0;
}
void setStatus(const char* name, int v) {
    if (auto e = GameEvent::getEventByEventName(name)) e->setEventStatus(v);
}

void addToScene(const Ptr<Node>& node, int order, int tag = -1) {
    auto scene = Director::shared().getRunningScene();
    if (!scene) {
        log("daily runner: no running scene for a scene it opens");
        return;
    }
    if (tag >= 0) scene->addChild(node, order, tag);
    else scene->addChild(node, order);
}

}  // namespace

std::shared_ptr<DailyEvent> DailyEvent::getRunningDailyEvent() { return s_running; }

std::vector<std::string> DailyEvent::launchSceneNames() {
    std::vector<std::string> names;
    for (const auto& e : launchChain())
        if (std::find(names.begin(), names.end(), e.scene) == names.end()) names.push_back(e.scene);
    return names;
}

void DailyEvent::executeEvent(int year, int month, int day) {
    if (s_running) {
        // The month went on while a box or scene of the last day was still up.
        log("daily runner: day " + std::to_string(day) + " began while day " + std::to_string(s_running->m_day) +
            " was still playing");
        s_running->release();
    }
    auto runner = std::make_shared<DailyEvent>(year, month, day);
    runner->fatherBirthdayEvent();
    if (!runner->m_isFatherBirthday) runner->girlBirthdayEvent();
}

void DailyEvent::pauseMonth() {
    m_isPaused = true;
    s_running = shared_from_this();
    NotificationCenter::shared().post(PAUSE_EVENT);
}

void DailyEvent::release() {
    m_isOver = true;
    m_girlBirthdayLayer = nullptr;
    if (s_running.get() == this) s_running.reset();
}

void DailyEvent::fatherBirthdayEvent() {
    auto* father = Father::sharedFather();
    for (int k = 1; k <= 6; ++k) {
        if (m_year != 7 + k || m_month != father->getMonth() || m_day != father->getDay()) continue;
        if (status(kFatherBirthdayFlags[k - 1]) != 0) continue;
        auto lines = Dialog::create(kDaily, "fatherBirthday" + std::to_string(k))->getDialogs_A();
        setStatus(kFatherBirthdayFlags[k - 1], 1);
        m_isFatherBirthday = true;
        pauseMonth();
        openBox(lines);
        return;
    }
}

void DailyEvent::girlBirthdayEvent() {
    auto* girl = Girl::sharedGirl();
    if (m_month != girl->getMonth() || m_day != girl->getDay()) {
        dailyEvent();
        return;
    }
    int taken = 1;
    if (m_year >= 8 && m_year <= 13) {
        taken = status(kGirlBirthdayFlags[m_year - 8]);
        setStatus(kGirlBirthdayFlags[m_year - 8], 1);
    }
    m_isFatherBirthday = false;
    if (taken == 0 && StoryLinks::has(StoryLinks::createGirlBirthdayLayer, "GirlBirthdayLayer")) {
        pauseMonth();
        m_girlBirthdayLayer = StoryLinks::createGirlBirthdayLayer(shared_from_this());
        if (m_girlBirthdayLayer) {
            m_isGrilBirthday = true;
            return;
        }
        log("daily runner: the girl's birthday did not open");
    }
    dailyEvent();
}

bool DailyEvent::openLaunchScene() {
    for (const auto& e : launchChain()) {
        if (!holds(e, m_year, m_month, m_day)) continue;
        setStatus(e.flag, 1);
        StoryLinks::HandingBackScene open;
        if (auto it = StoryLinks::launchScenes.find(e.scene); it != StoryLinks::launchScenes.end()) open = it->second;
        // Without its scene the entry is taken as played at once: the next entry due may open.
        if (!StoryLinks::has(open, e.scene)) continue;
        auto scene = open(shared_from_this());
        if (!scene) {
            log(std::string("daily runner: ") + e.scene + " did not open");
            continue;
        }
        addToScene(scene, e.order);
        m_DailyIsChoose = true;
        return true;
    }
    return false;
}

void DailyEvent::dailyEvent() {
    m_DailyIsChoose = false;
    if (openLaunchScene()) {
        m_isDaily = true;
        m_isFatherBirthday = m_isGrilBirthday = false;
        pauseMonth();
        return;
    }
    DayLineList list;
    DailyStatusLines::addDayLines(m_day, list);
    DatedStoryChain::addDayLines(m_year, m_month, m_day, list);
    IndependentDailyBeats::addDayLines(m_year, m_month, m_day, list);
    if (list.linesAdded) {
        m_isDaily = true;
        m_isFatherBirthday = m_isGrilBirthday = false;
        pauseMonth();
        openBox(list.lines);
        return;
    }
    festivalEvent();
}

void DailyEvent::openBox(const DialogList& lines) {
    auto box = DialogBoxLayer::create_A(lines, {WIDTH * 0.5f, 0});
    DialogBoxLayer::setDelegate(shared_from_this());
    if (box) addToScene(box, DialogBoxZ);
}

bool DailyEvent::handMonthTo(const Ptr<Node>& screen, int order, int tag) {
    if (!screen) return false;
    addToScene(screen, order, tag);
    return true;
}

void DailyEvent::festivalEvent() {
    const Festival* festival = nullptr;
    for (const auto& f : kFestivals)
        if (f.month == m_month && f.day == m_day) festival = &f;
    if (festival) {
        if (m_year >= 8 && m_year <= 13) {
            int k = m_year - 7;
            int was = status(festival->flags[k - 1]);
            setStatus(festival->flags[k - 1], k);
            if (was == 0 && StoryLinks::has(*festival->screen, festival->name))
                m_isFestival = handMonthTo((*festival->screen)(), festival->order);
        }
    } else {
        m_isFestival = judgeSchedulePlan();
    }
    // The day is over. A day the runner paused ends with its EXECUTE_EVENT, whichever step
    // paused it: a father's birthday that meets a girl's birthday already played resumes too.
    m_isDaily = m_isFatherBirthday = m_isGrilBirthday = false;
    if (m_isPaused) finishAction();
    else release();
}

bool DailyEvent::judgeSchedulePlan() {
    if (m_day != 1 && m_day != 11 && m_day != 21) return false;
    auto record = DayPlanRecord::current;
    auto plan = record ? record->planOfDay(m_day) : nullptr;
    if (!plan || plan->getPlanType() != "other") return false;
    switch (plan->getID()) {
        case 0:
            return StoryLinks::has(StoryLinks::createRestLayer, "RestLayer") &&
                   handMonthTo(StoryLinks::createRestLayer(), kSceneZ);
        case 1:
            return StoryLinks::has(StoryLinks::createTravelHolidayLayer, "TravelHolidayLayer") &&
                   handMonthTo(StoryLinks::createTravelHolidayLayer(), kSceneZ);
        case 2: {
            if (!StoryLinks::has(StoryLinks::openAdventure, "adventure map")) return false;
            StoryLinks::openAdventure(m_month, m_day);
            auto scene = Director::shared().getRunningScene();
            if (scene && scene->getChildByTag(RiskMapLayerTag)) return true;
            // The adventure paused the month but no map came: the resume is the runner's.
            log("daily runner: the adventure map did not open");
            m_isPaused = true;
            return false;
        }
        default: return false;
    }
}

std::string DailyEvent::getWorkAdvanceRemindTalkStr(const SchedulePlan& plan) {
    auto text = [](int position) {
        return TextTables::listText(DataRegistry::OtherTxt, "workAdvancedRemind", position).value_or("");
    };
    int r = Random::range(0, 2);
    if (r == 2) return plan.getName() + " " + text(3);
    return text(r + 1) + " " + plan.getName() + " " + text(4);
}

void DailyEvent::getBackAction() {
    if (m_isOver) {
        log("daily runner: a hand-back after the day was over is ignored");
        return;
    }
    auto keep = shared_from_this();
    if (m_isFatherBirthday) girlBirthdayEvent();
    else if (m_isGrilBirthday || m_DailyIsChoose) dailyEvent();
    else if (m_isDaily) festivalEvent();
    else finishAction();
}

void DailyEvent::finishAction() {
    auto keep = shared_from_this();
    bool handedOver = m_isFestival;
    release();
    if (!handedOver) NotificationCenter::shared().post(EXECUTE_EVENT);
}

}  // namespace game
