// The ending panel with the real ranking client and ranking list, against a stand-in of the
// ranking service: the record as the service receives it, a refusal with status 500 and the
// retry that only sends again, the busy overlay while the record is out, and the list opened
// from the panel, which disables the end menu until it closes.
#include <gtest/gtest.h>

#include "engine/http.h"
#include "foundation/settings.h"
#include "frontend/ending_list_layer.h"
#include "online/online_services.h"
#include "plot/ending_fixture.h"
#include "support/ranking_stand_in.h"

namespace {

using engine::Director;
using game::EndingLayer;
using jhtest::RankingStandIn;

class EndingUploadTest : public endtest::EndingTestBase {
protected:
    void SetUp() override {
        EndingTestBase::SetUp();
        ranking = std::make_unique<RankingStandIn>();
        ASSERT_TRUE(ranking->running());
        engine::FileUtils::shared().writeFile(engine::FileUtils::shared().getWritablePath() + game::Settings::kFileName,
                                              ranking->settings().dump());
        game::Settings::reload();
        game::registerOnlineServices();
        game::registerEndingListLayer();
    }
    void TearDown() override {
        engine::Http::shared().cancelAll();
        EndingTestBase::TearDown();
        ranking.reset();
        game::Settings::reload();
    }
    static bool settled() { return engine::Http::shared().pending() == 0; }
    int overlays() const {
        int n = 0;
        for (const auto& c : scene->getChildren()) n += std::string(c->className()) == "WaitLayer" && c->getZOrder() == 10;
        return n;
    }

    std::unique_ptr<RankingStandIn> ranking;
};

TEST_F(EndingUploadTest, TheServiceReceivesTheRecordAndARefusalIsRetried) {
    jhtest::currentRecord()["Achieve"][11]["condition"][0][1] = 3;
    ranking->setMode(RankingStandIn::Mode::Status500);
    setFlag("Girl_Ill_Count", 121);
    ASSERT_TRUE(EndingLayer::judgeEnding());
    finishDialogue();
    EXPECT_EQ(overlays(), 1);  // nothing on the panel answers while the record is out
    ASSERT_TRUE(jhtest::stepUntil(settled));
    EXPECT_EQ(overlays(), 0);
    ASSERT_EQ(ranking->receivedCount(), 1u);
    const auto first = ranking->received()[0];
    EXPECT_EQ(first.problem, "");
    EXPECT_EQ(first.info, controller()->endingInfo());
    EXPECT_EQ(first.info.rfind("小桃|卧病不起|无婚姻|", 0), 0u);
    EXPECT_EQ(EndingLayer::hadUpdata, 0);
    EXPECT_TRUE(engine::findLabel("上传失败，请重新上传！"));
    ASSERT_TRUE(engine::findByName(controller(), "upload"));

    ranking->setMode(RankingStandIn::Mode::Good);
    engine::tapNode(engine::findByName(controller(), "upload"));
    ASSERT_TRUE(jhtest::stepUntil(settled));
    ASSERT_EQ(ranking->receivedCount(), 2u);
    EXPECT_EQ(ranking->received()[1].info, first.info);
    EXPECT_EQ(EndingLayer::hadUpdata, 1);
    // One finished game, one count, however often it was sent.
    EXPECT_EQ(jhtest::currentRecord()["Achieve"][11]["condition"][0][1].asInt(), 4);

    engine::tapNode(engine::findByName(controller(), "upload"));
    EXPECT_TRUE(engine::findLabel("结局已上传！"));
    EXPECT_EQ(ranking->receivedCount(), 2u);
}

TEST_F(EndingUploadTest, TheEndingListOpensOverThePanelAndGivesTheMenuBackWhenItCloses) {
    ranking->setRows(jhtest::Doc::parse(R"([[1, 1700000000, "阿宝|国师|无婚姻|--|凡人|名扬天下|"]])"));
    setFlag("Girl_Ill_Count", 121);
    ASSERT_TRUE(EndingLayer::judgeEnding());
    finishDialogue();
    ASSERT_TRUE(jhtest::stepUntil(settled));
    auto ctl = controller();
    engine::tapNode(engine::findByName(ctl, "lookEndingList"));
    auto list = std::dynamic_pointer_cast<game::EndingListLayer>(scene->getChildByName("EndingListLayer"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getZOrder(), 5);
    EXPECT_FALSE(ctl->getMenu()->isEnabled());
    EXPECT_EQ(ctl->m_step, EndingLayer::Step::LookEndingList);
    ASSERT_TRUE(jhtest::stepUntil(settled));
    EXPECT_EQ(list->getLineCount(), 1);
    // The panel's buttons take nothing while the list is up.
    const size_t sent = ranking->receivedCount();
    engine::tapNode(engine::findByName(ctl, "upload"));
    EXPECT_EQ(ranking->receivedCount(), sent);

    engine::tapNode(engine::findByName(list, "close"));
    EXPECT_FALSE(scene->getChildByName("EndingListLayer"));
    EXPECT_TRUE(ctl->getMenu()->isEnabled());
    EXPECT_EQ(ctl->m_step, EndingLayer::Step::None);
}

}  // namespace
