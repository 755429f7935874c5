/*
 * Writes the settings file that points the game at a chosen address, and sends messages for tests
 * that watch only the error call-back.
 */
#include "online/online_fixture.h"

#include <nlohmann/json.hpp>

#include "online/http_msg.h"

namespace jhtest {

void OnlineTest::useServerAt(const std::string& url, const Doc& extra) {
    std::string dir = freshWritableDir();
    nlohmann::json s = {{"GameServerApiUrl", url}, {"HttpMsgSalt", kTestSalt}};
    // Equal keys are overwritten, so an extra HttpMsgSalt of "" replaces kTestSalt.
    if (!extra.isNull()) s.update(extra.raw());
    engine::FileUtils::shared().writeFile(dir + game::Settings::kFileName, s.dump());
    // Makes the game read the file just written.
    game::Settings::reload();
}

void OnlineTest::sendBareMessage(int type, std::function<void(int code, const std::string& text)> onError) {
    auto msg = game::HttpMsg::create(game::HttpMsgType(type));
    msg->setErrorCallback(std::move(onError));
    msg->send();
}

}  // namespace jhtest
