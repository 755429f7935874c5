/*
 * Defines the four static links that EndingLinks declares; they start empty and stay so until
 * other layers assign them.
 */
#include "story/ending_links.h"

namespace game {

std::function<void(const std::string&, EndingLinks::RankingReply)> EndingLinks::saveEndingData;
std::function<void(const std::string&)> EndingLinks::analyticsEvent;
std::function<engine::Ptr<engine::Node>(const engine::Ptr<BackActionDelegate>&)> EndingLinks::createEndingListLayer;
std::function<void()> EndingLinks::releasAllResource;

}  // namespace game
