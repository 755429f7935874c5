// The wardrobe camera's share button on Android, with the online services registered as the
// program registers them, against the stand-in game server: the share keeps the camera open,
// and the reward (message 18) follows the share message (19) only on its `OK` 1.
#include "engine/director.h"
#include "engine/testing.h"
#include "foundation/data_registry.h"
#include "frontend/main_menu_layer.h"
#include "frontend/start_up_screens.h"
#include "home/camera_layer.h"
#include "home/dressing_room_layer.h"
#include "home/home_fixture.h"
#include "online/online_fixture.h"
#include "online/online_services.h"
#include "online/rewarded_share.h"
#include "online/sdk_common.h"
#include "story/photo_links.h"
#include "story/story_services.h"

namespace {

using namespace game;
using engine::Ptr;
using jhtest::StandInServer;

class WardrobeShareTest : public jhtest::OnlineTest {
protected:
    static void SetUpTestSuite() {
        jhtest::initGameHeadless();
        DataRegistry::loadAllTables();
        registerStoryServices();
    }
    void SetUp() override {
        OnlineTest::SetUp();
        registerHomeServices();
        registerOnlineServices();
        registerStartUpScreens();
        engine::Device::setPlatform("android");
        // The platform's share sheet reports the share made.
        engine::NativeBridge::shared().setHandler(
            SDKCommon::kHelperClass, "showShare",
            [this](const std::vector<std::string>& args, engine::NativeBridge::Callback cb) {
                sharedPaths.push_back(args.at(0));
                if (cb) cb("1");
                return std::string();
            });
        auto scene = engine::Scene::create();
        scene->addChild(MainMenuLayer::create());
        engine::Director::shared().replaceScene(scene);
        engine::Director::shared().step(1.0 / 60);
    }
    void TearDown() override {
        hometest::dropPlay();
        hometest::clearLinks();
        OnlineTest::TearDown();
    }
    static void tap(const std::string& name) {
        auto n = engine::findByName(name);
        ASSERT_TRUE(n) << name;
        engine::tapNode(n);
    }
    std::vector<int> typesReceived() const {
        std::vector<int> types;
        for (const auto& r : server->received()) types.push_back(int(r.record["c"].intOr(-1)));
        return types;
    }
    std::vector<std::string> sharedPaths;
};

TEST_F(WardrobeShareTest, AShareKeepsTheCameraOpenAndIsRewardedOnlyAfterOk) {
    struct Case {
        const char* what;
        const char* shareReply;  // JSON text
        std::vector<int> expectedTypes;
    };
    const Case cases[] = {
        {"OK 1: the reward follows", R"({"c": 1, "OK": 1})", {19, 18}},
        {"OK 0: the chain ends", R"({"c": 1, "OK": 0})", {19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server = std::make_unique<StandInServer>(jhtest::kTestSalt);  // a fresh log
        useServerAt(server->baseUrl());
        server->setReply(19, c.shareReply);
        sharedPaths.clear();
        engine::NativeBridge::shared().clearCallLog();

        tap("wardrobe");
        tap("camera");
        auto camera = std::dynamic_pointer_cast<CameraLayer>(engine::findByName("CameraLayer"));
        ASSERT_TRUE(camera);
        ASSERT_NE(camera->getPicName(), "");
        tap("share");
        EXPECT_EQ(sharedPaths, std::vector<std::string>{camera->getPicName()});
        // The share message first; the reward goes out only on its reply, in a request of its own.
        ASSERT_TRUE(settle());
        ASSERT_TRUE(settle());
        EXPECT_EQ(typesReceived(), c.expectedTypes);
        if (c.expectedTypes.size() == 2) {
            EXPECT_EQ(server->received().back().record["p"].dump(),
                      R"({"CoinNum":)" + std::to_string(kShareRewardCoins) + "}");
            EXPECT_TRUE(engine::logrec::contains(std::string("EventName ") + kShareRewardEvent));
        }
        // The camera stayed through it all; the next touch closes it.
        EXPECT_EQ(engine::findByName("CameraLayer"), camera);
        engine::tapAt({20, 20});
        EXPECT_FALSE(engine::findByName("CameraLayer"));
        tap("close");
        engine::Director::shared().step(0.4);
        engine::logrec::clear();
    }
}

}  // namespace
