#include "story/ending_links.h"

#include <set>

#include "engine/log.h"

namespace game {

std::function<void(const std::string&, EndingLinks::RankingReply)> EndingLinks::saveEndingData;
std::function<void(const std::string&)> EndingLinks::analyticsEvent;
std::function<engine::Ptr<engine::Node>(const engine::Ptr<BackActionDelegate>&)> EndingLinks::createEndingListLayer;
std::function<void()> EndingLinks::releasAllResource;

void EndingLinks::told(const char* what) {
    static std::set<std::string> said;
    if (said.insert(what).second) engine::log(std::string("ending: no ") + what + " has been registered");
}

}  // namespace game
