/*
 * Plays one day of the month in a fixed order: father's birthday, girl's birthday, launch scenes,
 * the day's lines, then a festival or a planned activity. A step that shows something pauses the
 * month and returns; the box or scene later calls getBackAction(), which reads the step flags to
 * resume the order where it stopped. A step with nothing to show falls through to the next. While
 * paused, the runner is kept alive by s_running, and finishAction() or release() ends the day.
 */
#include "story/daily_event.h"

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
    // Days count from 1 and the array from 0; a day outside the array has no plan.
    if (day < 1 || size_t(day) > everyDayPlanScheduleArray.size()) return nullptr;
    return everyDayPlanScheduleArray[size_t(day) - 1];
}

namespace {

constexpr const char* kDaily = "json/data/daily.data";
constexpr int kSceneZ = 3;  // the launch chain's scenes and the block screens

// Owns the runner between a pause and the end of its day, when nothing else may hold it. A day
// that never pauses lives only as long as the call to executeEvent().
std::shared_ptr<DailyEvent> s_running;

// A festival: its date, its six yearly flags (years 8 to 13) and its scene.
struct Festival {
    int month, day;
    const char* flags[6];
    // Points to the link and not to its present value, so a scene registered after this table is
    // built is still found when the day comes.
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

// An unknown event reads as 0, the same as one not yet played, and setStatus() on it does nothing.
int status(const char* name) {
    auto e = GameEvent::getEventByEventName(name);
    return e ? e->getEventStatus() : 0;
}
void setStatus(const char* name, int v) {
    if (auto e = GameEvent::getEventByEventName(name)) e->setEventStatus(v);
}

// A negative tag means the node is added without one.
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

std::vector<std::string> DailyEvent::launchSceneNames() { return shippedLaunchChain().scenes(); }

void DailyEvent::executeEvent(int year, int month, int day) {
    if (s_running) {
        // The month went on while a box or scene of the last day was still up.
        log("daily runner: day " + std::to_string(day) + " began while day " + std::to_string(s_running->m_day) +
            " was still playing");
        // Releasing marks the old runner as over, so a late hand-back from its box or scene is
        // ignored and cannot disturb the new day.
        s_running->release();
    }
    auto runner = std::make_shared<DailyEvent>(year, month, day);
    runner->fatherBirthdayEvent();
    // On a father's birthday the rest of the day waits for the end of his dialogue, and
    // getBackAction() then goes on to the girl's birthday.
    if (!runner->m_isFatherBirthday) runner->girlBirthdayEvent();
}

void DailyEvent::pauseMonth() {
    // Remembers that this runner owes the month a resume; festivalEvent() reads it at the day's
    // end. Several steps of one day may pause, but the resume is posted once.
    m_isPaused = true;
    s_running = shared_from_this();
    NotificationCenter::shared().post(PAUSE_EVENT);
}

void DailyEvent::release() {
    m_isOver = true;
    m_girlBirthdayLayer = nullptr;
    // The test keeps a runner that never paused from clearing the hold on another one.
    if (s_running.get() == this) s_running.reset();
}

void DailyEvent::fatherBirthdayEvent() {
    auto* father = Father::sharedFather();
    for (int k = 1; k <= 6; ++k) {
        // Dialogue k belongs to year 7 + k, so year 9 plays "fatherBirthday2"; outside years 8 to
        // 13 no k fits.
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
    // Years without a flag count as already played, so the scene is not opened in them.
    int taken = 1;
    if (m_year >= 8 && m_year <= 13) {
        taken = status(kGirlBirthdayFlags[m_year - 8]);
        // Set whether or not the scene then opens, so a birthday that fails to open is not tried
        // again; year 10 uses index 2.
        setStatus(kGirlBirthdayFlags[m_year - 8], 1);
    }
    // getBackAction() tests this flag first; left set, the next hand-back would enter this step
    // again.
    m_isFatherBirthday = false;
    if (taken == 0 && StoryLinks::has(StoryLinks::createGirlBirthdayLayer, "GirlBirthdayLayer")) {
        pauseMonth();
        m_girlBirthdayLayer = StoryLinks::createGirlBirthdayLayer(shared_from_this());
        if (m_girlBirthdayLayer) {
            m_isGrilBirthday = true;
            return;
        }
        // The month is already paused here; the day simply goes on, and the remembered pause
        // brings the resume at its end.
        log("daily runner: the girl's birthday did not open");
    }
    dailyEvent();
}

bool DailyEvent::openLaunchScene() {
    const BeatScope scope = BeatScope::onDay(m_year, m_month, m_day);
    // Rows are tried in table order and the first one that opens a scene ends the walk. A row that
    // is taken but names no scene, or whose scene does not open, lets the search go on.
    for (const auto& row : shippedLaunchChain().beats) {
        if (!row.holds(scope)) continue;
        auto played = row.take(scope, shippedLaunchChain().linesFile);
        if (!played || played->outcome->scene.empty()) continue;
        const std::string& name = played->outcome->scene;
        StoryLinks::HandingBackScene open;
        if (auto it = StoryLinks::launchScenes.find(name); it != StoryLinks::launchScenes.end()) open = it->second;
        // Without its scene the row is taken as played at once: the next row due may open.
        if (!StoryLinks::has(open, name)) continue;
        auto scene = open(shared_from_this());
        if (!scene) {
            log("daily runner: " + name + " did not open");
            continue;
        }
        addToScene(scene, played->outcome->order >= 0 ? played->outcome->order : kSceneZ);
        // Sends the scene's hand-back to dailyEvent() again, so another row due the same day can
        // open before the day's lines are looked at.
        m_DailyIsChoose = true;
        return true;
    }
    return false;
}

void DailyEvent::dailyEvent() {
    // Cleared at each entry, so the step repeats only if another launch scene opens.
    m_DailyIsChoose = false;
    if (openLaunchScene()) {
        m_isDaily = true;
        // The birthday flags are tested before the daily ones in getBackAction(), so they must be
        // down before this step waits.
        m_isFatherBirthday = m_isGrilBirthday = false;
        pauseMonth();
        return;
    }
    // All three sources add to one list, which plays in a single box in this order: status lines,
    // dated story, independent beats.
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
    // The box reports its end to this runner. The delegate is held weakly, so callers pause first,
    // which stores the runner in s_running.
    DialogBoxLayer::setDelegate(shared_from_this());
    if (box) addToScene(box, DialogBoxZ);
}

// True means that the screen now has the month and will give it back; finishAction() then posts no
// resume of its own.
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
            // The old status is read before the new one is written, since only a festival with
            // status 0 opens. Year 10 gives k = 3, uses the third flag and stores 3 in it.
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
    // A day that never paused has nothing to resume, so it is only released; a resume is posted
    // only to answer a pause.
    if (m_isPaused) finishAction();
    else release();
}

bool DailyEvent::judgeSchedulePlan() {
    // Planned activities start only on the first day of each of the month's three parts.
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
            // openAdventure() gives no result to test, so the map's tag on the running scene tells
            // whether it opened.
            if (scene && scene->getChildByTag(RiskMapLayerTag)) return true;
            // The adventure paused the month but no map came: the resume is the runner's.
            log("daily runner: the adventure map did not open");
            // Set without posting another pause, so that festivalEvent() goes through
            // finishAction() and posts the resume.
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
    // There are three wordings: 0 gives text 1, the name and text 4; 1 gives text 2, the name and
    // text 4; 2 gives the name and text 3.
    if (r == 2) return plan.getName() + " " + text(3);
    return text(r + 1) + " " + plan.getName() + " " + text(4);
}

void DailyEvent::getBackAction() {
    if (m_isOver) {
        log("daily runner: a hand-back after the day was over is ignored");
        return;
    }
    // The steps below can reach release(), which drops s_running and perhaps the last reference to
    // this runner.
    auto keep = shared_from_this();
    // The order of the tests follows the order of the day: each flag names the step that was
    // waiting, and the call goes to the one after it. A launch scene leaves both m_DailyIsChoose
    // and m_isDaily set, so the former has to be tested first.
    if (m_isFatherBirthday) girlBirthdayEvent();
    else if (m_isGrilBirthday || m_DailyIsChoose) dailyEvent();
    else if (m_isDaily) festivalEvent();
    else finishAction();
}

void DailyEvent::finishAction() {
    auto keep = shared_from_this();
    bool handedOver = m_isFestival;
    // Released before the post: if a listener starts the next day at once, executeEvent() must not
    // find this one still running.
    release();
    if (!handedOver) NotificationCenter::shared().post(EXECUTE_EVENT);
}

}  // namespace game
