/*
 * Opens an activity's question as a choice overlay and ends the activity by removing its layer
 * before the month is told to resume.
 */
#include "adventure/month_activity.h"

#include "engine/notifications.h"
#include "foundation/config.h"
#include "story/choice_overlay.h"

namespace game {

using namespace engine;

Ptr<Node> openActivityChoice(const std::vector<std::string>& names, const std::vector<std::string>& labels,
                             std::function<void(int answer)> onAnswer) {
    ChoiceOverlay::Options ask;
    ask.buttons = ChoiceOverlay::named(names, labels);
    ask.firstTag = 1;
    return ChoiceOverlay::open(ask, [onAnswer = std::move(onAnswer)](int answer) {
        if (onAnswer) onAnswer(answer);
    });
}

void endMonthActivity(Node& activity) {
    // Holds a reference across the removal, which could otherwise drop the last one while the
    // caller's method is still running.
    auto keep = activity.self();
    activity.removeFromParent();
    NotificationCenter::shared().post(EXECUTE_EVENT);
}

}  // namespace game
