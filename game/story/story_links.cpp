#include "story/story_links.h"

#include <set>
#include <string>

#include "engine/log.h"

namespace game {

StoryLinks::Check StoryLinks::judgeEnding;

bool StoryLinks::ask(const Check& link, const char* what) {
    if (!link) {
        static std::set<std::string> told;
        if (told.insert(what).second) engine::log(std::string("story: no ") + what + " has been registered");
        return false;
    }
    return link();
}

}  // namespace game
