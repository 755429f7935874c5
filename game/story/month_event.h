// The start of a month. The month end of the month run calls the runner right after the
// calendar has moved on, and the room calls it when a new game first enters the home screen.
// It asks the ending sequence first whether the game ends here; if not, it resets the
// once-a-month flags, then plays every row of its table that holds (storyBeats.json
// `monthStart`, story/story_beat.h): the dated street scenes of a month gone by lapse, and every
// line the new month brings (the season, an illness, warnings, the December save reminder,
// activities opened, gifts, the imperial notice, the factions' news) goes into one dialogue box
// on the home screen. When the first month's lines of a new game have been read it lays the home
// guide; a tap on it runs the month again without the new-game lines.
//
// The runner works on the home screen, with the month run stopped; it posts neither
// PAUSE_EVENT nor EXECUTE_EVENT.
#pragma once

#include <memory>

#include "story/back_action_delegate.h"
#include "story/dialog.h"

namespace game {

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

    // The steps: the once-a-month flags reset, then the rows of the month's table.
    void initEveryMonthEvent();
    // What the month's rows may do beyond the state of the play: a new game's first home (its
    // room, money and attribute bonus as the diamond shop's home scene gives them), and the
    // girl put in her plain clothes and hair, the hair shown with that icon, as she grows up.
    static void newGameHomeScene(int month);
    static void dressPlainly(int hairIcon);
    // The end of the month's dialogue.
    void getBackAction() override;

    MonthEvent(int year, int month) : m_year(year), m_month(month) {}

private:
    int m_year, m_month;
    DialogList m_lines = makeDialogList();
    bool m_hasSomething = false;

    void collectLines();
    void show();
};

}  // namespace game
