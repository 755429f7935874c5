// An achievement claim as the game server sees it: the record is written before any message,
// message 13 follows only a good reply to message 12, both carry the achievement's own id, a
// second tap sends nothing, and with the server down the claim survives a restart.
#include "engine/director.h"
#include "engine/http.h"
#include "engine/testing.h"
#include "foundation/save_data.h"
#include "frontend/achieve_layer.h"
#include "online/online_fixture.h"

using namespace game;
using jhtest::currentRecord;
using jhtest::StandInServer;

namespace {

class AchieveClaimTest : public jhtest::OnlineTest {
protected:
    // Achievement `id` reached and not claimed; the screen open on the running scene with the
    // card of that row in view.
    engine::Ptr<AchieveLayer> openWithReached(int id, size_t row) {
        auto entry = currentRecord()["Achieve"][size_t(id - 1)];
        entry["isAchieve"] = 1;
        entry["isGet"] = 0;
        return openScreen(row);
    }
    static engine::Ptr<AchieveLayer> openScreen(size_t row) {
        auto screen = AchieveLayer::create();
        engine::Director::shared().getRunningScene()->addChild(screen, 10);
        auto list = screen->getTableView();
        list->setContentOffset({std::max(-float(row) * AchieveLayer::CellWidth, list->minContainerOffset().x), 0});
        return screen;
    }
    static void claim(int id) { engine::tapNode(engine::findByName("claim" + std::to_string(id))); }
    std::vector<int> typesReceived() const {
        std::vector<int> types;
        for (const auto& r : server->received()) {
            EXPECT_EQ(r.problem, "");
            types.push_back(int(r.record["c"].asInt()));
        }
        return types;
    }
    static int isGetOnDisk(int id) {
        auto rec = jhtest::globalRecordOnDisk();
        return rec.isNull() ? -1 : int(rec["Achieve"][size_t(id - 1)]["isGet"].asInt());
    }
};

TEST_F(AchieveClaimTest, TheRecordIsWrittenFirstThenMessage12AndAfterItsGoodReplyMessage13WithTheCardsOwnId) {
    // The sixth card, after the gap in the ids: achievement 7.
    openWithReached(7, 4);
    claim(7);
    EXPECT_EQ(isGetOnDisk(7), 1);
    EXPECT_EQ(server->receivedCount(), 0u);  // nothing had gone out when the record was written
    ASSERT_TRUE(stepUntil([&] { return server->receivedCount() == 2 && engine::Http::shared().pending() == 0; }));
    EXPECT_EQ(typesReceived(), (std::vector<int>{12, 13}));
    for (const auto& r : server->received()) EXPECT_EQ(r.record["p"].dump(), R"({"ID":7})");
    settle();
    EXPECT_EQ(overlaysOnScene(), 0);

    // A second tap: the notice, and no traffic.
    claim(7);
    EXPECT_TRUE(engine::findLabel("该成就已领取！"));
    EXPECT_EQ(engine::Http::shared().pending(), 0u);
    EXPECT_EQ(overlaysOnScene(), 0);
    engine::Director::shared().step(0.5);
    EXPECT_EQ(server->receivedCount(), 2u);
}

TEST_F(AchieveClaimTest, Message13IsNotSentWithoutAGoodReplyTo12) {
    const StandInServer::Mode failures[] = {StandInServer::Mode::FailedCode, StandInServer::Mode::EmptyBody,
                                            StandInServer::Mode::Status500};
    int id = 1;
    for (auto mode : failures) {
        SCOPED_TRACE(int(mode));
        server->setMode(12, mode);
        auto screen = openWithReached(id, size_t(id - 1));
        const size_t before = server->receivedCount();
        claim(id);
        ASSERT_TRUE(settle());
        engine::Director::shared().step(0.2);
        EXPECT_EQ(server->receivedCount(), before + 1);
        EXPECT_EQ(typesReceived().back(), 12);
        // The claim stands all the same.
        EXPECT_EQ(isGetOnDisk(id), 1);
        screen->removeFromParent();
        ++id;
    }
}

TEST_F(AchieveClaimTest, WithTheServerDownTheClaimSurvivesARestart) {
    useServerAt(StandInServer::refusedUrl());
    openWithReached(12, 10);
    claim(12);
    ASSERT_TRUE(settle(10));
    engine::Director::shared().step(0.1);
    EXPECT_EQ(overlaysOnScene(), 0);
    EXPECT_EQ(server->receivedCount(), 0u);

    // A restart: the record in memory is gone, the start-up reads the file again.
    jhtest::resetStage();
    jhtest::setCurrentRecord(jhtest::recordTemplate());
    common::loadGlobalRecordAtStartup();
    EXPECT_EQ(currentRecord()["Achieve"][11]["isGet"].asInt(), 1);
    openScreen(10);
    EXPECT_EQ(AchieveLayer::stateOf(12), AchieveLayer::State::Claimed);
    auto box = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(engine::findByName("achieve12"), "box"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getSource(), AchieveLayer::OpenBox);
    claim(12);
    EXPECT_EQ(engine::Http::shared().pending(), 0u);
}

}  // namespace
