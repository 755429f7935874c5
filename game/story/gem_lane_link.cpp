/*
 * Holds three replaceable steps and runs each through one guard.
 */
#include "story/gem_lane_link.h"

#include <string>

#include "engine/log.h"

namespace game {

GemLaneLink::Step GemLaneLink::initGemLaneSellPropArray;
GemLaneLink::Step GemLaneLink::saveData;
GemLaneLink::Step GemLaneLink::releaseData;

void GemLaneLink::run(const Step& step, const char* what) {
    // Calling an empty std::function throws std::bad_function_call, so the test comes first.
    if (!step) {
        engine::log(std::string("gem lane: no ") + what + " has been registered");
        return;
    }
    step();
}

}  // namespace game
