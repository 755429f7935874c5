/*
 * Holds the two links as empty functions until they are registered, and guards each call, since
 * calling an empty std::function throws.
 */
#include "plot/plot_links.h"

#include "engine/log.h"

namespace game {

PlotLinks::ShopFactory PlotLinks::createShop;
std::function<void()> PlotLinks::setAdventureDayToLast;

engine::Ptr<engine::Node> PlotLinks::makeShop(const std::string& title, const std::string& kind, Goods goods) {
    if (!createShop) {
        // Each link has its own flag, so a missing shop does not silence the message about the day
        // counter.
        static bool told = false;
        if (!told) engine::log("plot: no shop has been registered");
        told = true;
        return nullptr;
    }
    return createShop(title, kind, std::move(goods));
}

void PlotLinks::endAdventureDay() {
    if (!setAdventureDayToLast) {
        static bool told = false;
        if (!told) engine::log("plot: no adventure day counter has been registered");
        told = true;
        return;
    }
    setAdventureDayToLast();
}

}  // namespace game
