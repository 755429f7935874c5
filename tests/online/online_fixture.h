// Shared set-up of the online tests: a headless stage with a running scene, a fresh writable
// directory whose settings.json points the game at a stand-in server, a global record from its
// template, the desktop platform and the bridge's built-in answers.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/device.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/native_bridge.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "foundation/registry_fixture.h"
#include "foundation/settings.h"
#include "online/stand_in_server.h"
#include "support/game_screen.h"
#include "support/json_spot.h"

namespace jhtest {

inline constexpr const char* kTestSalt = "t3stSa1t";
inline constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";

class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        initGameHeadless();
        engine::Random::seed(7);
        resetStage();
        server = std::make_unique<StandInServer>(kTestSalt);
        ASSERT_TRUE(server->running());
        useServerAt(server->baseUrl());
        setCurrentRecord(recordTemplate());
        currentRecord()["UUID"] = kDeviceId;
        engine::Device::setPlatform("");
        engine::NativeBridge::shared().clearHandlers();
        engine::NativeBridge::shared().clearCallLog();
        engine::logrec::clear();
    }

    void TearDown() override {
        engine::Http::shared().cancelAll();
        engine::NativeBridge::shared().clearHandlers();
        engine::Device::setPlatform("");
        resetStage();
        server.reset();
        game::Settings::reload();
    }

    // A fresh writable directory whose settings.json sends the messages to the address and
    // signs them with the test salt (the keys of an `extra` object are added).
    static void useServerAt(const std::string& url, const Doc& extra = Doc());
    static void useServerAt(const std::string& url, std::string_view extraJson) {
        useServerAt(url, Doc::parse(extraJson));
    }

    // Steps the director (which polls the network) until the condition holds, for at most
    // maxSeconds of real time. True when it held.
    static bool stepUntil(const std::function<bool()>& done, double maxSeconds = 10.0) {
        return jhtest::stepUntil(done, maxSeconds);
    }
    // Until nothing is in flight.
    static bool settle(double maxSeconds = 10.0) {
        return stepUntil([] { return engine::Http::shared().pending() == 0; }, maxSeconds);
    }

    // The WaitLayers on the running scene at the busy overlay's drawing order.
    static int overlaysOnScene() {
        int n = 0;
        auto scene = engine::Director::shared().getRunningScene();
        if (!scene) return 0;
        for (const auto& child : scene->getChildren()) {
            if (std::string(child->className()) == "WaitLayer" && child->getZOrder() == 10) ++n;
        }
        return n;
    }

    // True when the top-level handler logged the error: its text on the line after a frame
    // of 40 dashes.
    static bool framedError(const std::string& text) {
        const auto& lines = engine::logrec::lines();
        for (size_t i = 1; i < lines.size(); ++i) {
            if (lines[i - 1] == std::string(40, '-') && lines[i].find("ERROR: " + text) == 0) return true;
        }
        return false;
    }
    static bool anyErrorFramed() {
        for (const auto& l : engine::logrec::lines()) {
            if (l.rfind("ERROR: ", 0) == 0) return true;
        }
        return false;
    }

    // Sends a message of a type that takes no parameters, with only an error call-back.
    static void sendBareMessage(int type, std::function<void(int code, const std::string& text)> onError);

    StandInServer::Received lastReceived() const {
        auto all = server->received();
        return all.empty() ? StandInServer::Received{} : all.back();
    }

    std::unique_ptr<StandInServer> server;
};

}  // namespace jhtest
