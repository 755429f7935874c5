#include "online/online_fixture.h"

#include <nlohmann/json.hpp>

#include "online/http_msg.h"

namespace jhtest {

void OnlineTest::useServerAt(const std::string& url, const Doc& extra) {
    std::string dir = freshWritableDir();
    nlohmann::json s = {{"GameServerApiUrl", url}, {"HttpMsgSalt", kTestSalt}};
    if (!extra.isNull()) s.update(extra.raw());
    engine::FileUtils::shared().writeFile(dir + game::Settings::kFileName, s.dump());
    game::Settings::reload();
}

Doc OnlineTest::recordOnDisk() {
    auto text = engine::FileUtils::shared().readFile(game::common::globalRecordPath());
    if (!text) return Doc();
    auto rec = game::common::decodeGlobalRecord(*text, game::common::recordXorKey());
    return rec ? Doc(*rec) : Doc();
}

Doc OnlineTest::slotOnDisk() {
    auto text = engine::FileUtils::shared().readFile(game::common::slotSavePath());
    if (!text) return Doc();
    auto slot = game::common::decodeSlotSave(*text);
    return slot ? Doc(*slot) : Doc();
}

void OnlineTest::sendBareMessage(int type, std::function<void(int code, const std::string& text)> onError) {
    auto msg = game::HttpMsg::create(game::HttpMsgType(type));
    msg->setErrorCallback(std::move(onError));
    msg->send();
}

}  // namespace jhtest
