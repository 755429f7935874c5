#include "story/home_view_links.h"

#include <set>
#include <string>

#include "engine/log.h"

namespace game {

HomeViewLinks::NodeSource HomeViewLinks::getSharedMainPersonInfoLayer;
HomeViewLinks::NodeSource HomeViewLinks::getSharedGameMainFunctionMenuLayer;
HomeViewLinks::NodeSource HomeViewLinks::getSharedGirlLayer;
HomeViewLinks::NodeSource HomeViewLinks::getSharedGameMainBackgroundLayer;
std::function<void(int)> HomeViewLinks::setSeasonByMonth;
HomeViewLinks::NodeSource HomeViewLinks::createMainGuideLayer;

engine::Ptr<engine::Node> HomeViewLinks::get(const NodeSource& link, const char* what) {
    if (!has(link, what)) return nullptr;
    return link();
}

void HomeViewLinks::told(const char* what) {
    static std::set<std::string> told;
    if (told.insert(what).second) engine::log(std::string("home view: no ") + what + " has been registered");
}

}  // namespace game
