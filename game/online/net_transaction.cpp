/*
 * Sends each purchase or coin credit as one message; the result is known only from the reply.
 */
#include "online/net_transaction.h"

#include "engine/log.h"
#include "online/http_msg.h"

namespace game {

NetTransaction& NetTransaction::shared() {
    static NetTransaction instance;
    return instance;
}

void NetTransaction::buy(int itemId, ReplyCallback callback) {
    // Logged first, so an attempt that raises over a missing setting still leaves its item number.
    engine::log("buy item " + std::to_string(itemId));
    sendHttpMsg(HttpMsgType::MsgBuyItem, {{"ItemID", itemId}}, std::move(callback));
}

void NetTransaction::addCoin(int count, ReplyCallback callback) {
    sendHttpMsg(HttpMsgType::MsgAddCoin, {{"CoinNum", count}}, std::move(callback));
}

}  // namespace game
