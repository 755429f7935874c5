/*
 * Puts a labelled choice overlay, centred across the screen, on the running scene and returns it;
 * a null result means no scene was running, and then onChoose is never called because no overlay
 * was made.
 */
#include "adventure/town_choice.h"

#include "adventure/choice_overlay.h"
#include "engine/director.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

Ptr<Node> openTownChoice(const std::vector<std::string>& names, const std::vector<std::string>& labels,
                         std::function<void(int position)> onChoose, float heightShare) {
    auto running = Director::shared().getRunningScene();
    if (!running) return nullptr;
    auto overlay = ChoiceOverlay::create(ChoiceOverlay::labelled(names, labels), std::move(onChoose));
    overlay->getMenu()->setPosition(WIDTH / 2, HEIGHT * heightShare);
    running->addChild(overlay, DialogBoxZ);
    return overlay;
}

}  // namespace game
