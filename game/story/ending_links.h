// What the ending sequence (plot/ending_layer.h) needs of the layers above it: the ranking
// service's push and the platform's analytics (filled by registerOnlineServices), the
// ending-ranking list (filled by the front end's registerEndingListLayer) and the return to
// the main menu (the front end's ReturnMenuLayer::releasAllResource). The links live here, below
// every layer that fills them. A link left empty does nothing but log one line.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/empty_link.h"

namespace game {

struct EndingLinks {
    // What the ranking service's reply brings: the transport's error code (0 when it did not
    // fail), its error text, and the body of a request that completed with status 200.
    using RankingReply =
        std::function<void(int errorCode, const std::string& errorText, const std::optional<std::string>& body)>;

    // netGameEnding::saveEndingData: pushes one EndingInfo record; the reply always comes.
    static std::function<void(const std::string& info, RankingReply reply)> saveEndingData;
    // SDKCommon::AnalyticsSelfDefineEvent: one named analytics event.
    static std::function<void(const std::string& eventName)> analyticsEvent;
    // EndingListLayer::create with the opener as its delegate; the opener adds the list.
    static std::function<engine::Ptr<engine::Node>(const engine::Ptr<BackActionDelegate>& opener)> createEndingListLayer;
    // ReturnMenuLayer::releasAllResource: drops the play's models and shows the main menu in a
    // new scene, saving nothing.
    static std::function<void()> releasAllResource;

    // True when the link is filled; otherwise logs once that `what` has not been registered.
    template <class Link>
    static bool has(const Link& link, const char* what) {
        return isLinkFilled(link, "ending", what);
    }
};

}  // namespace game
