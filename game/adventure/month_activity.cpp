#include "adventure/month_activity.h"

#include "adventure/choice_overlay.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/notifications.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

Ptr<Node> openActivityChoice(const std::vector<std::string>& names, const std::vector<std::string>& labels,
                             std::function<void(int answer)> onAnswer) {
    auto scene = Director::shared().getRunningScene();
    if (!scene) {
        log("activity: no running scene to ask on");
        return nullptr;
    }
    auto overlay = ChoiceOverlay::create(ChoiceOverlay::labelled(names, labels),
                                         [onAnswer = std::move(onAnswer)](int position) {
                                             if (onAnswer) onAnswer(position + 1);
                                         });
    if (overlay) scene->addChild(overlay, DialogBoxZ);
    return overlay;
}

void endMonthActivity(Node& activity) {
    auto keep = activity.self();
    activity.removeFromParent();
    NotificationCenter::shared().post(EXECUTE_EVENT);
}

}  // namespace game
