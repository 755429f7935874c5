/*
 * Boots the game headless for each test, runs the logo scene until the title stands, then checks
 * the title's layout and its two login paths. The services behind the logins are two static hooks,
 * LoginService::loginServer and loginPlatform. A test puts a lambda there to play a silent, prompt
 * or failing service, taps a button, and reads the outcome from the classes of the running scene's
 * children. A hook must be in place before the tap that needs it. Time mostly passes through
 * Director::step, so a 5 s time-out costs no real wait; the socket test runs on the wall clock
 * instead.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/director.h"
#include "engine/random.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/scheduler.h"
#include "engine/sprite.h"
#include "engine/menu.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/login_service.h"
#include "foundation/main_menu_scene.h"
#include "foundation/registry_fixture.h"
#include "foundation/save_data.h"
#include "foundation/show_logo_scene.h"
#include "foundation/wait_layer.h"
#include "frontend/start_up_screens.h"
#include "frontend/titles_play_layer.h"
#include "foundation/settings.h"
#include "online/online_services.h"
#include "support/game_screen.h"

namespace {

using namespace engine;
using game::LoginService;
using game::TitlesPlayLayer;

// Googletest makes a new fixture object for each test, but the director, the scheduler and the
// login hooks outlive it, so SetUp and TearDown put those back by hand.
class TitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        jhtest::initGameHeadless();
        jhtest::resetStage();
        engine::Random::seed(4);
        jhtest::freshWritableDir();
        game::registerStartUpScreens();
        // Comes last because it runs the screens registered just above. A fatal failure in here
        // makes googletest skip the test body, so the bodies use scene and title without a null
        // check.
        showTitle();
    }
    // Start-up as the program runs it, up to the first frame of the title.
    void showTitle() {
        auto logo = game::ShowLogoScene::createScene();
        ASSERT_NE(logo, nullptr);
        Director::shared().replaceScene(logo);
        Director::shared().step(3.8);
        // Read only after the step: by then the logo scene has given way to the main menu scene,
        // which is the one the tests look into.
        scene = Director::shared().getRunningScene();
        ASSERT_EQ(scene->getName(), "MainMenuScene");
        title = TitlesPlayLayer::last();
        ASSERT_NE(title, nullptr);
    }
    // The hooks hold lambdas that capture the fixture or a test's locals, so they are emptied
    // before the next test can call them. Timers still pending, such as loginTimeout1, are dropped
    // too, or they would fire during a later test's steps.
    void TearDown() override {
        LoginService::loginServer = nullptr;
        LoginService::loginPlatform = nullptr;
        Scheduler::shared().unscheduleAll();
        jhtest::resetStage();
    }

    // A game server that never answers: the busy overlay covers the running scene until the
    // transport's 5 s time-out, and the call-back never runs.
    void serverThatNeverAnswers() {
        // The call-back parameter has no name because it is dropped: a login sent here can end
        // only by the overlay going away.
        LoginService::loginServer = [this](const std::string& uid, std::function<void()>) {
            sentUids.push_back(uid);
            auto running = Director::shared().getRunningScene();
            auto overlay = game::WaitLayer::create();
            running->addChild(overlay, game::WaitLayerZ);
            // The timer holds the overlay weakly, so it does not keep it alive. If the stage is
            // reset before 5 s are up, lock() gives null and the timer does nothing.
            Weak<Node> weak = overlay;
            // The count is taken after the push, so the first request's timer is loginTimeout1 and
            // the second's loginTimeout2; no two requests share a key.
            Scheduler::shared().scheduleOnce("loginTimeout" + std::to_string(sentUids.size()), [weak](float) {
                if (auto o = weak.lock()) o->removeFromParent();
            }, 5.0f);
        };
    }
    // A game server that answers at once: stores the player id and calls back.
    void serverThatAnswers() {
        // The id is stored before the call-back runs, so whatever the call-back starts already
        // finds it in the record. For "u-1" the record holds "server-u-1".
        LoginService::loginServer = [this](const std::string& uid, std::function<void()> onLoggedIn) {
            sentUids.push_back(uid);
            jhtest::currentRecord()["UUID"] = "server-" + uid;
            onLoggedIn();
        };
    }
    // Looks through the direct children of the scene running at the moment of the call and returns
    // the first whose class name matches exactly, or null. Tests use the null to show that a layer
    // has gone.
    Ptr<Node> child(const char* cls) const {
        for (const auto& c : Director::shared().getRunningScene()->getChildren())
            if (std::string(c->className()) == cls) return c;
        return nullptr;
    }
    Ptr<Scene> scene;
    // A strong pointer: the layer stays readable after it has left the scene, which lets a test
    // check that it was emptied.
    Ptr<TitlesPlayLayer> title;
    std::vector<std::string> sentUids;
};

TEST_F(TitleTest, SceneHoldsQuitLayerAndTitleWithTheTemplatesVersion) {
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_EQ(child("QuitLayer")->getZOrder(), game::QuitLayerZ);
    EXPECT_EQ(child("TitlesPlayLayer"), title);
    EXPECT_EQ(title->getZOrder(), game::MainMenuScene::TitleZ);
    auto version = std::dynamic_pointer_cast<Label>(findByName(title, "versionLabel"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), "版本号:1.2.5");
    EXPECT_FLOAT_EQ(version->getFontSize(), 20);
    // From the bottom up: the background filling the screen, the title logo in the upper
    // half, the notice along the bottom edge, the version text, then the two logins.
    const auto& kids = title->getChildren();
    // Fatal on a mismatch, since the lines below index up to kids[4].
    ASSERT_EQ(kids.size(), 5u);
    const char* frames[] = {"zhucaidanBeijingtu.png", "zhucaidanLOGO.png", "banquanShuoming.png"};
    for (int i = 0; i < 3; ++i) {
        auto sprite = std::dynamic_pointer_cast<Sprite>(kids[i]);
        ASSERT_NE(sprite, nullptr) << i;
        EXPECT_EQ(sprite->getSource(), frames[i]);
    }
    EXPECT_EQ(kids[3], version);
    EXPECT_NE(std::dynamic_pointer_cast<Menu>(kids[4]), nullptr);
    // The edges get half a unit of slack for rounding. The background may reach past the screen
    // but must not fall short of it.
    Rect bg = kids[0]->worldBoundingBox();
    EXPECT_LE(bg.minX(), 0.5f);
    EXPECT_LE(bg.minY(), 0.5f);
    EXPECT_GE(bg.maxX(), game::WIDTH - 0.5f);
    EXPECT_GE(bg.maxY(), game::HEIGHT - 0.5f);
    EXPECT_GT(kids[1]->worldBoundingBox().minY(), game::HEIGHT / 2 - 0.5f);
    EXPECT_NEAR(kids[2]->worldBoundingBox().minY(), 0, 0.5);
    // The text sits in the top right corner, with its right and top edges each within 12 units of
    // the screen's.
    EXPECT_NEAR(version->worldBoundingBox().maxX(), game::WIDTH, 12);
    EXPECT_NEAR(version->worldBoundingBox().maxY(), game::HEIGHT, 12);
    // The account login above the guest login, centred.
    auto account = title->getAccountButton(), guest = title->getGuestButton();
    EXPECT_GT(account->worldBoundingBox().minY(), guest->worldBoundingBox().maxY());
    EXPECT_NEAR(account->worldBoundingBox().origin.x + account->worldBoundingBox().size.width / 2, game::WIDTH / 2, 0.5);

    // A save of another version loaded: a new title still shows the template's text.
    jhtest::currentSlot()["versions"] = "版本号:1.0.0";
    auto again = TitlesPlayLayer::create();
    EXPECT_EQ(std::dynamic_pointer_cast<Label>(findByName(again, "versionLabel"))->getString(), "版本号:1.2.5");
    // last() follows the newest title made, even one like this that was not added to a scene.
    EXPECT_EQ(TitlesPlayLayer::last(), again);
}

TEST_F(TitleTest, EveryPartAndControlIsOnScreenAndTheLoginsTakeTapsAtBothSizes) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The size is set before showTitle, so that the title is laid out for it.
        jhtest::useScreen(w, h);
        showTitle();
        Rect screen{0, 0, game::WIDTH, game::HEIGHT};
        // Half a unit may stick out on each side: a left edge at -0.4 passes, one at -0.6 does
        // not.
        auto onScreen = [&](const Ptr<Node>& n) {
            Rect b = n->worldBoundingBox();
            return b.minX() >= screen.minX() - 0.5f && b.maxX() <= screen.maxX() + 0.5f &&
                   b.minY() >= screen.minY() - 0.5f && b.maxY() <= screen.maxY() + 0.5f;
        };
        const auto& kids = title->getChildren();
        for (size_t i = 1; i < kids.size(); ++i) {  // all but the background, which may overhang
            if (std::dynamic_pointer_cast<Menu>(kids[i])) continue;  // spans the screen; its items count
            EXPECT_TRUE(onScreen(kids[i])) << i;
        }
        auto account = title->getAccountButton(), guest = title->getGuestButton();
        EXPECT_TRUE(onScreen(account));
        EXPECT_TRUE(onScreen(guest));
        // Nothing overlaps the logins: the logo above them, the notice below.
        EXPECT_GT(kids[1]->worldBoundingBox().minY(), account->worldBoundingBox().maxY());
        EXPECT_LT(kids[2]->worldBoundingBox().maxY(), guest->worldBoundingBox().minY());

        // Each login answers a tap at its centre.
        int platformLogins = 0;
        // Counts the call and drops the call-back, so the platform stays silent and the title
        // remains for the guest tap. The guest login is tapped second because it takes the title
        // away.
        LoginService::loginPlatform = [&](std::function<void(const std::string&)>) { ++platformLogins; };
        tapNode(account);
        EXPECT_EQ(platformLogins, 1);
        EXPECT_EQ(child("TitlesPlayLayer"), title);
        tapNode(guest);
        EXPECT_EQ(child("TitlesPlayLayer"), nullptr);
        EXPECT_NE(child("LoadingLayer"), nullptr);
        // The lambda refers to platformLogins, which ends with this pass of the loop, so the hook
        // is emptied before then.
        LoginService::loginPlatform = nullptr;
        jhtest::resetStage();
    }
    jhtest::useScreen(1136, 640);
}

TEST_F(TitleTest, GuestLoginReachesTheLoadingScreenAtOnceUnderTheOverlay) {
    serverThatNeverAnswers();
    tapNode(title->getGuestButton());
    ASSERT_EQ(sentUids, std::vector<std::string>{""});
    EXPECT_EQ(child("TitlesPlayLayer"), nullptr);
    // The title has not just left the scene, it has also let go of its own children.
    EXPECT_EQ(title->getChildrenCount(), 0u);
    ASSERT_NE(child("LoadingLayer"), nullptr);
    auto overlay = child("WaitLayer");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getZOrder(), game::WaitLayerZ);
    EXPECT_GT(overlay->getZOrder(), child("LoadingLayer")->getZOrder());

    // The loading screen goes on under the overlay; the main menu may come first.
    Director::shared().step(4.9);
    EXPECT_NE(child("WaitLayer"), nullptr);
    EXPECT_NE(child("MainMenuLayer"), nullptr);
    // 4.9 + 0.2 = 5.1 s, just past the overlay's 5 s timer. The two steps bracket the time-out, so
    // one that came early or late would show.
    Director::shared().step(0.2);
    EXPECT_EQ(child("WaitLayer"), nullptr);
    EXPECT_NE(child("MainMenuLayer"), nullptr);
    EXPECT_NE(child("QuitLayer"), nullptr);
}

// The real online services against a server that takes the connection and never answers.
TEST_F(TitleTest, GuestLoginAgainstASilentServerTimesOutUnderTheLoadingScreen) {
    // The port in addr stays 0, so the system picks a free one and getsockname reads it back.
    // Nothing calls accept: the kernel completes connections for a listening socket by itself, so
    // the client connects and then waits for an answer.
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(sock, 4), 0);
    socklen_t len = sizeof addr;
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before the settings are reloaded.
    std::ofstream(engine::FileUtils::shared().getWritablePath() + game::Settings::kFileName)
        << "{\"GameServerApiUrl\": \"http://127.0.0.1:" << ntohs(addr.sin_port) << "/api/\"}";
    game::Settings::reload();
    game::registerOnlineServices();

    tapNode(title->getGuestButton());
    EXPECT_NE(child("LoadingLayer"), nullptr);
    EXPECT_EQ(child("TitlesPlayLayer"), nullptr);
    ASSERT_NE(child("WaitLayer"), nullptr);
    EXPECT_EQ(child("WaitLayer")->getZOrder(), game::WaitLayerZ);

    // The transport's time-out runs on the wall clock; frames go on meanwhile.
    auto start = std::chrono::steady_clock::now();
    // The 12 s limit turns an overlay that stays for good into a failed check instead of a hang.
    // The short sleep lets real time pass between frames.
    while (child("WaitLayer") && std::chrono::steady_clock::now() - start < std::chrono::seconds(12)) {
        Director::shared().step(Director::kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(child("WaitLayer"), nullptr);
    // Tells a real time-out from a connection that failed at once, which would also remove the
    // overlay.
    EXPECT_GT(waited, 4.0);
    EXPECT_NE(child("MainMenuLayer"), nullptr);
    ::close(sock);
    // Settings are shared by the whole process, so the file goes and they are read again;
    // otherwise later tests would keep this port's address.
    std::filesystem::remove(engine::FileUtils::shared().getWritablePath() + game::Settings::kFileName);
    game::Settings::reload();
}

TEST_F(TitleTest, GuestLoginWithoutAWorkingServerStillLoads) {
    // No online services at all.
    tapNode(title->getGuestButton());
    EXPECT_EQ(child("TitlesPlayLayer"), nullptr);
    EXPECT_NE(child("LoadingLayer"), nullptr);
    EXPECT_EQ(child("WaitLayer"), nullptr);

    // A login that fails before anything is sent.
    jhtest::resetStage();
    Director::shared().replaceScene(game::MainMenuScene::createScene());
    LoginService::loginServer = [](const std::string&, std::function<void()>) {
        throw engine::GameError("HttpMsg: no server address");
    };
    // The first tap used up the fixture's title, so the button comes from the title of the scene
    // just created, which last() names.
    tapNode(TitlesPlayLayer::last()->getGuestButton());
    EXPECT_EQ(child("TitlesPlayLayer"), nullptr);
    EXPECT_NE(child("LoadingLayer"), nullptr);
}

TEST_F(TitleTest, AccountLoginWaitsForPlatformAndServer) {
    // No platform answer: the title stays, both buttons live, no message.
    std::function<void(const std::string&)> pending;
    // Keeps the call-back instead of calling it, so the test decides when the platform answers.
    LoginService::loginPlatform = [&](std::function<void(const std::string&)> onUser) { pending = onUser; };
    serverThatNeverAnswers();
    tapNode(title->getAccountButton());
    EXPECT_EQ(child("TitlesPlayLayer"), title);
    EXPECT_TRUE(sentUids.empty());
    EXPECT_EQ(child("WaitLayer"), nullptr);

    // The platform answers but the server does not: still the title, under the overlay.
    pending("u-77");
    EXPECT_EQ(sentUids, std::vector<std::string>{"u-77"});
    EXPECT_EQ(child("TitlesPlayLayer"), title);
    // Past the 5 s timer the overlay goes, but the server's call-back has not run, so the title
    // must stay for another try.
    Director::shared().step(5.1);
    EXPECT_EQ(child("WaitLayer"), nullptr);
    EXPECT_EQ(child("TitlesPlayLayer"), title);

    // Two taps, both answered: one loading screen.
    serverThatAnswers();
    std::vector<std::function<void(const std::string&)>> answers;
    LoginService::loginPlatform = [&](std::function<void(const std::string&)> onUser) { answers.push_back(onUser); };
    tapNode(title->getAccountButton());
    tapNode(title->getAccountButton());
    ASSERT_EQ(answers.size(), 2u);
    answers[0]("u-1");
    EXPECT_EQ(jhtest::currentRecord()["UUID"].asText(), "server-u-1");
    EXPECT_EQ(child("TitlesPlayLayer"), nullptr);
    // This answer arrives when the title is already gone, and must not open a second loading
    // screen. The layers are counted because child() stops at the first match and would not show a
    // duplicate.
    answers[1]("u-1");
    size_t loading = 0;
    for (const auto& c : Director::shared().getRunningScene()->getChildren())
        if (std::string(c->className()) == "LoadingLayer") ++loading;
    EXPECT_EQ(loading, 1u);
}

TEST_F(TitleTest, ScreenshotOfTheTitle) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        showTitle();
        // The size is part of the name, so the two shots do not overwrite each other in the
        // JH_KEEP_SHOTS directory.
        const std::string name = "title_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        std::string path = (std::filesystem::path(jhtest::makeTempDir("title")) / name).string();
        ASSERT_TRUE(Director::shared().screenshot(path));
        jhtest::expectReadableScreen(path);
        EXPECT_GT(std::filesystem::file_size(path), 2000u);
        // The directory must already exist: copy_file does not create it and throws if the copy
        // fails.
        if (const char* keep = std::getenv("JH_KEEP_SHOTS"))
            std::filesystem::copy_file(path, std::string(keep) + "/" + name, std::filesystem::copy_options::overwrite_existing);
    }
    jhtest::useScreen(1136, 640);
}

}  // namespace
