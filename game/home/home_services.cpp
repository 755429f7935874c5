#include "home/home_services.h"

#include "home/girl_layer.h"
#include "home/main_person_info_layer.h"
#include "story/home_view_links.h"

namespace game {

void registerHomeServices() {
    // The non-creating accessors: a dialogue opened before the home screen exists (the front
    // end, a test) has nothing to hide.
    HomeViewLinks::getSharedMainPersonInfoLayer = [] { return engine::Ptr<engine::Node>(MainPersonInfoLayer::getSharedMainPersonInfoLayer()); };
    HomeViewLinks::getSharedGirlLayer = [] { return engine::Ptr<engine::Node>(GirlLayer::getSharedGirlLayer()); };
}

}  // namespace game
