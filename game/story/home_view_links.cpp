#include "story/home_view_links.h"

#include <set>
#include <string>

#include "engine/log.h"

namespace game {

HomeViewLinks::NodeSource HomeViewLinks::getSharedMainPersonInfoLayer;
HomeViewLinks::NodeSource HomeViewLinks::getSharedGameMainFunctionMenuLayer;
HomeViewLinks::NodeSource HomeViewLinks::getSharedGirlLayer;

engine::Ptr<engine::Node> HomeViewLinks::get(const NodeSource& link, const char* what) {
    if (!link) {
        static std::set<std::string> told;
        if (told.insert(what).second) engine::log(std::string("home view: no ") + what + " has been registered");
        return nullptr;
    }
    return link();
}

}  // namespace game
