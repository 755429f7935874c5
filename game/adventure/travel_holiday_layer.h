// The travel holiday, a paid ten-day activity of the month plan. On the first day of its part
// the day runner adds this scene to the running scene at drawing order 3. It takes the fee,
// pauses the month and plays a trip: once in each season of the years 8 to 13 (nine times in
// ten, until it has played in this game) the season's special trip, with a question of two
// answers that changes the girl, which also opens the trip in the gallery for every later
// game; otherwise a sightseeing scene. When the last line has been read it removes itself and
// resumes the month, once, whatever the path.
//
//   state      what is on screen                                   next
//   first      the reminder, then the trip's scene and its line,   the question, or the close
//              or a sightseeing scene
//   question   the trip's question under the choice overlay        the answer
//   answer     the reply and the closing line                      the close
#pragma once

#include <string>

#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/dialog_box_layer.h"
#include "story/dialogue_keys.h"
#include "story/travel_holiday.h"

namespace game {

// The reminder that opens every trip (over the season's street picture) and the sightseeing
// scenes; each special trip's own scene is named by its row.
inline constexpr DialogueKey kTravelHolidayLayerDialogue[] = {
    {TravelHoliday::FileName, "travelHolidayRemind", DialogForm::LineList},
    {TravelHoliday::FileName, "common0", DialogForm::LineList},
    {TravelHoliday::FileName, "common1", DialogForm::LineList},
    {TravelHoliday::FileName, "common2", DialogForm::LineList},
    {TravelHoliday::FileName, "common3", DialogForm::LineList},
    {TravelHoliday::FileName, "common4", DialogForm::LineList},
    {TravelHoliday::FileName, "common5", DialogForm::LineList},
    {TravelHoliday::FileName, "common6", DialogForm::LineList},
    {TravelHoliday::FileName, "common7", DialogForm::LineList},
    {TravelHoliday::FileName, "common8", DialogForm::LineList},
    {TravelHoliday::FileName, "common9", DialogForm::LineList},
    {TravelHoliday::FileName, "common10", DialogForm::LineList},
    {TravelHoliday::FileName, "common11", DialogForm::LineList},
    {TravelHoliday::FileName, "common12", DialogForm::LineList},
    {TravelHoliday::FileName, "common13", DialogForm::LineList},
    {TravelHoliday::FileName, "common14", DialogForm::LineList},
    {TravelHoliday::FileName, "common15", DialogForm::LineList},
    {TravelHoliday::FileName, "common16", DialogForm::LineList},
    {TravelHoliday::FileName, "common17", DialogForm::LineList},
    {TravelHoliday::FileName, "common18", DialogForm::LineList},
    {TravelHoliday::FileName, "common19", DialogForm::LineList},
    {TravelHoliday::FileName, "common20", DialogForm::LineList},
    {TravelHoliday::FileName, "common21", DialogForm::LineList},
    {TravelHoliday::FileName, "common22", DialogForm::LineList},
    {TravelHoliday::FileName, "common23", DialogForm::LineList},
};

class TravelHolidayLayer : public engine::Layer, public BackActionDelegate {
public:
    static constexpr int TravelFee = 300;
    // The sightseeing scenes "common0" ... "common23"; a missed draw for a special trip plays
    // one of the first seventeen.
    static constexpr int CommonSceneCount = 24, MissedTripSceneCount = 17;
    // From this year on there are no special trips.
    static constexpr int YearWithoutTrips = 14;

    // Takes the fee, pauses the month and puts the first dialogue up; the caller adds the
    // layer at order 3.
    static engine::Ptr<TravelHolidayLayer> create();
    bool init() override;
    const char* className() const override { return "TravelHolidayLayer"; }

    // The call-back of the dialogues it opens.
    void getBackAction() override;

    // The trip of a date: (year - 8) x 4 + the season (0 for months 1-3, 1 for 4-7, 2 for 8
    // and 9, 3 for 10-12).
    static int tripIndex(int year, int month);
    // The key of sightseeing scene n.
    static std::string commonScene(int n);

    int getIndex() const { return m_index; }
    const std::string& getTravelHolidayEventName() const { return m_travelHolidayEventName; }
    // The special trip under way, or nothing on a sightseeing trip.
    const TravelHoliday::Ptr& getTravelHoliday() const { return m_travelHoliday; }

private:
    int m_index = 0;
    std::string m_travelHolidayEventName;
    TravelHoliday::Ptr m_travelHoliday;
    bool m_isChoose = false;
    bool m_isClosed = false;
    engine::Weak<DialogBoxLayer> m_dialogLayer;  // the question under the choice
    engine::Weak<engine::Node> m_chooseLayer;

    void loadFirstDialog();
    // Marks the season's trip played in this game and in every game, and makes its record;
    // false (nothing marked) when the trip has no record.
    bool startSpecialTrip();
    void createChooseLayer();
    void onChoose(int answer);
    void close();
};

}  // namespace game
