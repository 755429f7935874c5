/*
 * Holds the program's one copy of each link, empty until something fills it, and answers a
 * yes-or-no link.
 */
#include "story/story_links.h"

namespace game {

StoryLinks::Check StoryLinks::judgeEnding;
std::function<void()> StoryLinks::showSeasonBanner;
std::map<std::string, StoryLinks::HandingBackScene> StoryLinks::launchScenes;
StoryLinks::HandingBackScene StoryLinks::createGirlBirthdayLayer;
StoryLinks::MonthScreen StoryLinks::createQuestionLayer;
StoryLinks::MonthScreen StoryLinks::createCompetitionLayer;
StoryLinks::MonthScreen StoryLinks::createNewYearLayer;
StoryLinks::MonthScreen StoryLinks::createRestLayer;
StoryLinks::MonthScreen StoryLinks::createTravelHolidayLayer;
std::function<void(int, int)> StoryLinks::openAdventure;

bool StoryLinks::ask(const Check& link, const char* what) {
    // Calling an empty std::function throws, so the link is tested before it is called.
    if (!has(link, what)) return false;
    return link();
}

}  // namespace game
