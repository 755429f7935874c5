// What the story's runners ask of the layers built above the story: the ending check that the
// month runner makes first at every month start, the season banner it raises, and the scenes
// and screens the daily runner opens (the launch chain's plot scenes, the travelling merchant,
// the girl's birthday, the three festivals and the rest, travel-holiday and adventure blocks).
// The plot scenes, the adventure and the other upper layers fill the links (registerPlotServices,
// plot/plot_services.h, and their own register functions) before the first scene.
//
// An empty link is logged once and its runner goes on as if the scene had played at once: the
// ending check answers "play goes on", the banner does not rise, and a day that would open the
// scene goes on to its next step, ending with the one EXECUTE_EVENT the day owes when the
// runner had paused the month.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/empty_link.h"

namespace game {

struct StoryLinks {
    using Check = std::function<bool()>;
    // EndingLayer::judgeEnding: true when an ending has begun (its first dialogue is up), so
    // the caller stops its own chain.
    static Check judgeEnding;

    // SeasonLayer::create: the banner of the season beginning in the current month, on the
    // running scene above the dialogue box; it removes itself.
    static std::function<void()> showSeasonBanner;

    // A scene that hands back to its opener: made (its first dialogue shows at once), given
    // the opener as its delegate, and returned for the opener to add to the running scene (the
    // girl's birthday is kept by the opener and not added). It calls opener->getBackAction()
    // exactly once when it ends and never posts EXECUTE_EVENT.
    using HandingBackScene = std::function<engine::Ptr<engine::Node>(const engine::Ptr<BackActionDelegate>& opener)>;
    // A screen that takes the month over: made (it posts PAUSE_EVENT itself, except the
    // adventure map, whose opener posts it) and returned for the opener to add. It posts
    // EXECUTE_EVENT when it ends and never calls the opener.
    using MonthScreen = std::function<engine::Ptr<engine::Node>()>;

    // The launch chain's scenes by class name: "MeetBusinessmanLayer" (its fill passes the
    // opener with setDailyDelegate), "XiangChuQuLayer", "GirlBulliedLayer", "LongNvLayer", ...
    // (DailyEvent::launchSceneNames lists them; their fills pass the opener with setDelegate).
    static std::map<std::string, HandingBackScene> launchScenes;
    // GirlBirthdayLayer::create, then setDialyDelegate(opener).
    static HandingBackScene createGirlBirthdayLayer;

    // QuestionLayer (Mid-Autumn quiz), CompetitionLayer (Double Ninth contest) and NewYearLayer
    // (New Year's Eve).
    static MonthScreen createQuestionLayer;
    static MonthScreen createCompetitionLayer;
    static MonthScreen createNewYearLayer;
    // The ten-day blocks that start on days 1, 11 and 21: RestLayer and TravelHolidayLayer.
    static MonthScreen createRestLayer;
    static MonthScreen createTravelHolidayLayer;
    // RiskMapLayer::openAdventure: opens the adventure map for the block that starts on that
    // day of that month (its dragon-boat flag, PAUSE_EVENT, the map on the running scene under
    // RiskMapLayerTag); the map posts EXECUTE_EVENT when the adventure ends.
    static std::function<void(int month, int dayOfMonth)> openAdventure;

    // The link's answer; false, logged once per link naming `what`, when the link is empty.
    static bool ask(const Check& link, const char* what);
    // True when the link is filled; otherwise logs once that `what` has not been registered.
    template <class Link>
    static bool has(const Link& link, const std::string& what) {
        return isLinkFilled(link, "story", what);
    }
};

}  // namespace game
