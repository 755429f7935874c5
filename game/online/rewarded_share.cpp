/*
 * Chains a picture share, the server's confirmation and the diamond credit, each step started from
 * the callback of the one before. The callbacks capture nothing, so the chain does not depend on
 * the screen that started it.
 */
#include "online/rewarded_share.h"

#include "foundation/common.h"
#include "online/net_share.h"
#include "online/net_transaction.h"
#include "online/sdk_common.h"

namespace game {

void RewardedShare(const std::string& picturePath) {
    SDKCommon::sharePicture(picturePath, [] {
        netShare().share([](const HttpMsgReply& reply) {
            if (!replySaysOk(reply)) return;
            netTransaction().addCoin(kShareRewardCoins, [](const HttpMsgReply&) {
                if (common::CC_TARGET_PLATFORM() == "android") SDKCommon::AnalyticsSelfDefineEvent(kShareRewardEvent);
            });
        });
    });
}

}  // namespace game
