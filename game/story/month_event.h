// The start of a month. The month end of the month run calls the runner right after the
// calendar has moved on, and the room calls it when a new game first enters the home screen.
// It asks the ending sequence first whether the game ends here; if not, it resets the
// once-a-month flags, lets the dated street scenes of a month gone by lapse, and gathers every
// line the new month brings (the season, an illness, warnings, the December save reminder,
// activities opened, gifts, the imperial notice, the factions' news) into one dialogue box on
// the home screen. When the first month's lines of a new game have been read it lays the home
// guide; a tap on it runs the month again without the new-game lines.
//
// The runner works on the home screen, with the month run stopped; it posts neither
// PAUSE_EVENT nor EXECUTE_EVENT.
#pragma once

#include <initializer_list>
#include <memory>

#include "story/back_action_delegate.h"
#include "story/dialog.h"
#include "story/dialogue_keys.h"

namespace game {

// The dialogue the month runner plays.
inline constexpr DialogueKey kMonthEventDialogue[] = {
    {"json/data/monthEvent.data", "spring", DialogForm::LineList},
    {"json/data/monthEvent.data", "summer", DialogForm::LineList},
    {"json/data/monthEvent.data", "autumn", DialogForm::LineList},
    {"json/data/monthEvent.data", "winter", DialogForm::LineList},
    {"json/data/monthEvent.data", "illHint", DialogForm::LineList},
    // One line of it is drawn.
    {"json/data/monthEvent.data", "girlIll", DialogForm::LineList},
    {"json/data/monthEvent.data", "studyBadHint", DialogForm::LineList},
    {"json/data/monthEvent.data", "saveByYouself", DialogForm::LineList},
    {"json/data/monthEvent.data", "goHomeHint", DialogForm::LineList},
    {"json/data/monthEvent.data", "coldHint", DialogForm::LineList},
    {"json/data/monthEvent.data", "hotHint", DialogForm::LineList},
    {"json/data/monthEvent.data", "everyYearDuanWuJie", DialogForm::LineList},
    {"json/data/monthEvent.data", "startExplain", DialogForm::LineList},
    {"json/data/monthEvent.data", "selfIntroduction", DialogForm::LineList},
    {"json/data/monthEvent.data", "reminderRest", DialogForm::LineList},
    {"json/data/monthEvent.data", "openCourses", DialogForm::LineList},
    {"json/data/monthEvent.data", "openHoliday", DialogForm::LineList},
    {"json/data/monthEvent.data", "openRisk", DialogForm::LineList},
    {"json/data/monthEvent.data", "openNewJob", DialogForm::LineList},
    {"json/data/monthEvent.data", "First_Gift_SoldierCloth_Leader", DialogForm::LineList},
    {"json/data/monthEvent.data", "First_SoldierCloth", DialogForm::LineList},
    {"json/data/monthEvent.data", "openClothing", DialogForm::LineList},
    {"json/data/monthEvent.data", "work", DialogForm::LineList},
    {"json/data/monthEvent.data", "growUpDressUp", DialogForm::LineList},
    {"json/data/monthEvent.data", "jieHuangBang", DialogForm::LineList},
    {"json/data/monthEvent.data", "huangbangTask", DialogForm::LineList},
    {"json/data/monthEvent.data", "sendWuShuFu", DialogForm::LineList},
    {"json/data/monthEvent.data", "tanzilaibao", DialogForm::LineList},
    {"json/data/monthEvent.data", "First_DunEr_Send_YHLF", DialogForm::LineList},
    {"json/data/monthEvent.data", "First_Father_Send_Trousseau", DialogForm::LineList},
};

class MonthEvent : public BackActionDelegate, public std::enable_shared_from_this<MonthEvent> {
public:
    // The music that plays once an ending has begun.
    static constexpr int EndingMusicId = 6;
    // Drawing orders of the first month's guide and of its tap catcher on the running scene.
    static constexpr int MainGuideZ = 10;
    static constexpr int GuideCatcherZ = 4;
    // The name of the catcher's full-screen button, for scripts and tests.
    static constexpr const char* GuideCatcherName = "mainGuideCatcher";
    // A father of this name finds 500 more in the purse at the end of the first month.
    static constexpr const char* LuckyFatherName = "京华";

    // Runs the start of the month (year 8 to 14, month 1 to 12).
    static void executeEvent(int year, int month);
    // The run whose box is up, until it hands back (the box holds it only weakly).
    static std::shared_ptr<MonthEvent> getRunningMonthEvent();

    // The steps.
    void initEveryMonthEvent();
    void dateEvent();
    static void openCourses(std::initializer_list<int> ids);
    static void openNewJob(std::initializer_list<int> ids);
    static void openHoliday();
    static void openRisk();
    void updataGirlClothesHairByYear(int year);
    // The end of the month's dialogue.
    void getBackAction() override;

    MonthEvent(int year, int month) : m_year(year), m_month(month) {}

private:
    int m_year, m_month;
    DialogList m_lines = makeDialogList();
    bool m_hasSomething = false;

    void collectLines();
    void append(const char* key);
    void appendLines(const DialogList& lines);
    // The first-match chain of the month's news.
    void firstMatchChain();
    void newGameHomeScene();
    void show();
};

}  // namespace game
