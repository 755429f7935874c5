/*
 * Defines the links, which start empty, and the two calls that test a link before using it.
 */
#include "story/home_view_links.h"

namespace game {

HomeViewLinks::NodeSource HomeViewLinks::getSharedMainPersonInfoLayer;
HomeViewLinks::NodeSource HomeViewLinks::getSharedGameMainFunctionMenuLayer;
HomeViewLinks::NodeSource HomeViewLinks::getSharedGirlLayer;
HomeViewLinks::NodeSource HomeViewLinks::getSharedGameMainBackgroundLayer;
std::function<void(int)> HomeViewLinks::setSeasonByMonth;
HomeViewLinks::NodeSource HomeViewLinks::createMainGuideLayer;
std::function<void(HomeViewLinks::Chrome, bool)> HomeViewLinks::setHomeChromeVisible;

engine::Ptr<engine::Node> HomeViewLinks::get(const NodeSource& link, const char* what) {
    // An empty link and a filled one without a node both give null; only the log tells them apart.
    if (!has(link, what)) return nullptr;
    return link();
}

void HomeViewLinks::setChromeVisible(bool visible, Chrome part) {
    // The link takes the part first, the reverse of this method's order.
    if (has(setHomeChromeVisible, "status display and function menu")) setHomeChromeVisible(part, visible);
}

}  // namespace game
