// Diamonds on the game server: buying a diamond-shop item (message 7) and adding diamonds
// (message 18).
#pragma once

#include <functional>

#include "online/http_msg_reply.h"

namespace game {

class NetTransaction {
public:
    using ReplyCallback = std::function<void(const HttpMsgReply& reply)>;
    static NetTransaction& shared();

    // Logs the id and sends message 7 with `ItemID` (the diamond-shop row ID); the reply's
    // `OK` is 1 when the item was bought.
    void buy(int itemId, ReplyCallback callback);
    // Message 18 with `CoinNum` the diamonds to add.
    void addCoin(int count, ReplyCallback callback);

private:
    NetTransaction() = default;
};

inline NetTransaction& netTransaction() { return NetTransaction::shared(); }

}  // namespace game
