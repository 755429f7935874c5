#include "online/rewarded_share.h"

#include "foundation/common.h"
#include "online/net_share.h"
#include "online/net_transaction.h"
#include "online/sdk_common.h"

namespace game {

namespace {

bool earnsReward(const HttpMsgReply& reply) {
    auto ok = reply.find("OK");
    if (ok == reply.end()) return false;
    if (ok->is_number()) return ok->get<double>() == 1;
    return ok->is_string() && ok->get<std::string>() == "1";
}

}  // namespace

void RewardedShare(const std::string& picturePath) {
    SDKCommon::sharePicture(picturePath, [] {
        netShare().share([](const HttpMsgReply& reply) {
            if (!earnsReward(reply)) return;
            netTransaction().addCoin(kShareRewardCoins, [](const HttpMsgReply&) {
                if (common::CC_TARGET_PLATFORM() == "android") SDKCommon::AnalyticsSelfDefineEvent(kShareRewardEvent);
            });
        });
    });
}

}  // namespace game
