#include "story/home_view_links.h"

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

}  // namespace game
