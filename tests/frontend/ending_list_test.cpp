// The ending-ranking list against a stand-in of the ranking service: ten lines and where they
// stand, the record's parts in their columns (an empty part, a short record, the platform
// never shown), rows of another form skipped, an empty list, the failure tip, replies without
// a body, the close that calls the opener and removes the list at once, a reply that comes
// after the close, and the claim on every touch beneath.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "foundation/settings.h"
#include "frontend/ending_list_layer.h"
#include "support/game_screen.h"
#include "support/loopback.h"
#include "support/ranking_stand_in.h"

namespace {

using engine::Director;
using engine::Ptr;
using game::EndingListLayer;
using jhtest::RankingStandIn;
using jhtest::Doc;
using jhtest::Spot;

// Keeps a count of the calls and, taken inside the call, whether a node named EndingListLayer
// could still be found. The count alone could not tell a call made before the removal from one
// made after it.
class Opener : public game::BackActionDelegate {
public:
    int backs = 0;
    bool listStillUp = false;
    void getBackAction() override {
        ++backs;
        listStillUp = engine::findByName("EndingListLayer") != nullptr;
    }
};

class EndingListTest : public ::testing::Test {
protected:
    void SetUp() override {
        jhtest::initGameHeadless();
        jhtest::resetStage();
        jhtest::freshWritableDir();
        ranking = std::make_unique<RankingStandIn>();
        // A fatal failure here ends SetUp and keeps the test body from running; TearDown still
        // runs, so it must cope with members that were not filled yet.
        ASSERT_TRUE(ranking->running());
        useSettings(ranking->settings());
        scene = engine::Scene::create();
        Director::shared().replaceScene(scene);
        Director::shared().step(1.0 / 60);
        opener = std::make_shared<Opener>();
        engine::logrec::clear();
    }
    void TearDown() override {
        engine::Http::shared().cancelAll();
        jhtest::resetStage();
        ranking.reset();
        game::Settings::reload();
    }
    // Settings reach the game through the file and the reload after it, so a test that wants other
    // settings calls this before open().
    static void useSettings(const Doc& s) {
        engine::FileUtils::shared().writeFile(engine::FileUtils::shared().getWritablePath() + game::Settings::kFileName,
                                              s.dump());
        game::Settings::reload();
    }
    // The delegate is set on the class, not on the one list, and before the list joins the scene.
    // The list goes in at order 10, which leaves room for a menu beneath it at 1 and for the tip
    // above it at 12.
    Ptr<EndingListLayer> open() {
        auto list = EndingListLayer::create();
        EndingListLayer::setDelegate(opener);
        scene->addChild(list, 10);
        return list;
    }
    // Steps the director until no request is pending. With nothing pending the condition already
    // holds, so call it after open(); the result is asserted because the wait can fail.
    static bool settle() {
        return jhtest::stepUntil([] { return engine::Http::shared().pending() == 0; });
    }
    static std::string cell(const Ptr<EndingListLayer>& list, int line, int column) {
        auto l = std::dynamic_pointer_cast<engine::Label>(
            engine::findByName(engine::findByName(list, "line" + std::to_string(line)), "cell" + std::to_string(column)));
        return l ? l->getString() : "<none>";
    }
    // Appends the row [rank, time, info] to a list of rows.
    static void addRow(const Spot& rows, int rank, long long time, const std::string& info) {
        rows.pushJson("[]");
        // The empty array was appended last, so it sits at size - 1; the three values are pushed
        // through this handle into the same document.
        Spot row = rows[rows.size() - 1];
        row.push(rank);
        row.push(time);
        row.push(info);
    }

    std::unique_ptr<RankingStandIn> ranking;
    Ptr<engine::Scene> scene;
    std::shared_ptr<Opener> opener;
};

TEST_F(EndingListTest, TenRowsDrawTenLinesTheLastAtHeight129) {
    Doc rows = Doc::parse("[]");
    // Eleven rows, one more than the list draws. The bar at the end leaves a seventh part, the
    // platform, empty.
    for (int i = 1; i <= 11; ++i) addRow(rows.root(), i, 1700000000 + i, "女儿" + std::to_string(i) + "|国师|无婚姻|匀称健美|侠客|名扬天下|");
    ranking->setRows(rows);
    auto list = open();
    ASSERT_TRUE(settle());
    EXPECT_EQ(ranking->received().at(0).problem, "");
    ASSERT_EQ(list->getLineCount(), 10);
    EXPECT_TRUE(engine::logrec::contains("rows after the tenth are not shown"));
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        auto line = engine::findByName(list, "line" + std::to_string(n));
        ASSERT_TRUE(line);
        // Eight cells: the rank, the record's six parts, then the time.
        for (int c = 1; c <= 8; ++c) {
            auto label = std::dynamic_pointer_cast<engine::Label>(engine::findByName(line, "cell" + std::to_string(c)));
            ASSERT_TRUE(label);
            EXPECT_EQ(label->getPosition(),
                      (engine::Vec2{game::OFFSET + EndingListLayer::ColumnX[c - 1], 480.f - 39.f * float(n - 1)}));
            EXPECT_EQ(label->getFontSize(), 19);
            EXPECT_EQ(label->getColor(), (engine::Color3B{0, 0, 0}));
        }
        EXPECT_EQ(cell(list, n, 1), std::to_string(n));
        EXPECT_EQ(cell(list, n, 2), "女儿" + std::to_string(n));
        EXPECT_EQ(cell(list, n, 8), EndingListLayer::timeText(1700000000 + n));
    }
    EXPECT_EQ(engine::findByName(list, "line10")->getChildren()[0]->getPositionY(), 129);
    EXPECT_FALSE(engine::findByName(list, "line11"));
}

TEST_F(EndingListTest, PartsStayInTheirColumnsAndThePlatformNeverShows) {
    Doc rows = Doc::parse("[]");
    addRow(rows.root(), 1, 0, "阿宝|国师|无婚姻|--|凡人|名扬天下|android");
    rows.root().pushJson("[2, 5]");                      // two values: skipped
    rows.root().pushJson(R"(["3", 5, "a|b|c|d|e|f|"])");  // a rank that is not a number: skipped
    rows.root().push("一行字");                          // not a row at all: skipped
    addRow(rows.root(), 4, 0, "小桃||嫁给渔夫|珠圆玉润|战士|默默无闻|apple");
    addRow(rows.root(), 5, 0, "只有|两段");
    ranking->setRows(rows);
    auto list = open();
    ASSERT_TRUE(settle());
    ASSERT_EQ(list->getLineCount(), 3);
    EXPECT_EQ(cell(list, 1, 2), "阿宝");
    EXPECT_EQ(cell(list, 1, 7), "名扬天下");
    EXPECT_FALSE(engine::findLabel(list, "android"));
    EXPECT_FALSE(engine::findLabel(list, "apple"));
    // An empty part leaves its cell empty; the next part keeps its own column.
    EXPECT_EQ(cell(list, 2, 1), "4");
    EXPECT_EQ(cell(list, 2, 3), "");
    EXPECT_EQ(cell(list, 2, 4), "嫁给渔夫");
    EXPECT_EQ(engine::findByName(engine::findByName(list, "line2"), "cell4")->getPositionX(), game::OFFSET + 375);
    // A record with fewer than six parts: the missing cells are empty.
    EXPECT_EQ(cell(list, 3, 3), "两段");
    for (int c = 4; c <= 7; ++c) EXPECT_EQ(cell(list, 3, c), "") << c;
    int skipped = 0;
    // Each matching log line adds one, and three bad rows were sent, so each must have been
    // reported once.
    for (const auto& l : engine::logrec::lines()) skipped += l.find("is skipped") != std::string::npos;
    EXPECT_EQ(skipped, 3);
}

TEST_F(EndingListTest, TheTimeIsTheDevicesLocalMinute) {
    const char* before = std::getenv("TZ");
    // Copied before the first setenv, which may invalidate the text getenv pointed to.
    std::string saved = before ? before : "";
    setenv("TZ", "UTC0", 1);
    tzset();
    EXPECT_EQ(EndingListLayer::timeText(0), "1970-01-01 00:00");
    // In a POSIX TZ value the sign runs the other way: -8 means eight hours ahead of UTC, so time
    // 0 reads 08:00.
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(EndingListLayer::timeText(0), "1970-01-01 08:00");
    // 1700000000 is 22:13:20 on 14 November in UTC; eight hours more crosses midnight, and the
    // seconds are dropped.
    EXPECT_EQ(EndingListLayer::timeText(1700000000), "2023-11-15 06:13");
    // A variable that was not set is unset again rather than left empty, so later tests in this
    // process see the zone they started with.
    if (before) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TEST_F(EndingListTest, AnEmptyListOrAReplyWithoutABodyDrawsNothingAndShowsNoTip) {
    struct Case {
        RankingStandIn::Mode mode;
        const char* why;
    };
    for (const auto& c : {Case{RankingStandIn::Mode::Good, "an empty list"}, {RankingStandIn::Mode::Status500, "status 500"},
                          {RankingStandIn::Mode::NotJson, "a body that is not JSON"}}) {
        SCOPED_TRACE(c.why);
        // Takes away the list of the round before, so that the searches by name below find only
        // this round's nodes.
        scene->removeAllChildren();
        ranking->setMode(c.mode);
        auto list = open();
        ASSERT_TRUE(settle());
        EXPECT_EQ(list->getLineCount(), 0);
        EXPECT_FALSE(engine::findByName("tooltip"));
        EXPECT_TRUE(list->getParent());  // still open
    }
}

TEST_F(EndingListTest, ATransportFailureShowsTheTipForTwoSeconds) {
    // The address refuses the connection, so no reply comes at all, unlike status 500 or a bad
    // body, which do not bring up the tip.
    useSettings(RankingStandIn::settingsAt(jhtest::refusedLoopbackUrl("/queue.php")));
    auto list = open();
    ASSERT_TRUE(settle());
    auto tip = engine::findByName("tooltip");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getZOrder(), 12);
    EXPECT_EQ(tip->getPosition(), (engine::Vec2{game::WIDTH * 0.5f, game::HEIGHT * 0.8f}));
    auto label = engine::findLabel("载入失败");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getFontSize(), 22);
    EXPECT_EQ(list->getLineCount(), 0);
    // The two steps add up to 2.1 seconds, so the tip is looked for just before its two seconds
    // end and just after.
    Director::shared().step(1.9);
    EXPECT_TRUE(engine::findByName("tooltip"));
    Director::shared().step(0.2);
    EXPECT_FALSE(engine::findByName("tooltip"));
}

TEST_F(EndingListTest, TheCloseCallsTheOpenerThenRemovesTheListAndALateReplyDrawsNothing) {
    Doc rows = Doc::parse("[]");
    addRow(rows.root(), 1, 0, "阿宝|国师|无婚姻|--|凡人|名扬天下|");
    ranking->setRows(rows);
    auto list = open();
    // Closed before the reply has come.
    auto close = engine::findByName(list, "close");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->getPosition(), (engine::Vec2{game::WIDTH / 2, 60}));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Menu>(engine::findByName(list, "closeMenu"))->getTouchPriority(),
              game::WaitPriority - 1);
    // No step runs between the tap and the checks below, so the call to the opener and the removal
    // must both happen within the tap itself.
    engine::tapNode(close);
    EXPECT_EQ(opener->backs, 1);
    EXPECT_TRUE(opener->listStillUp);  // the opener's continuation runs first
    EXPECT_FALSE(engine::findByName("EndingListLayer"));
    ASSERT_TRUE(settle());
    // The local pointer keeps the removed layer alive, so its line count can still be read once
    // the reply is in.
    EXPECT_EQ(list->getLineCount(), 0);
    EXPECT_FALSE(engine::findByName("tooltip"));
    EXPECT_EQ(opener->backs, 1);
}

TEST_F(EndingListTest, NothingBeneathTheListAnswers) {
    int tapped = 0;
    auto item = engine::MenuItemImage::create("images/ending/upload.png", "images/ending/upload.png",
                                              [&](engine::MenuItem*) { ++tapped; });
    item->setPosition(game::WIDTH / 2, game::HEIGHT / 2);
    // The menu is placed at 0, 0 so that the item's position is also its place in the scene, at
    // the middle of the screen under the list.
    auto beneath = engine::Menu::create({item});
    beneath->setPosition(0, 0);
    scene->addChild(beneath, 1);
    open();
    ASSERT_TRUE(settle());
    // Tapped after the reply has come, so the claim on touches must outlast the wait for it.
    engine::tapNode(item);
    EXPECT_EQ(tapped, 0);
}

TEST_F(EndingListTest, ScreenshotsAtBothSizes) {
    Doc rows = Doc::parse("[]");
    const char* names[] = {"小桃", "阿宝", "灵儿", "如意", "素素", "婉儿", "青青", "翠翠", "小蝶", "玉环"};
    const char* jobs[] = {"国师", "煤矿商人", "帮派护法", "渔家女", "贵妃", "女镖头", "棋圣", "平凡少女", "神医", "琴师"};
    for (int i = 0; i < 10; ++i)
        addRow(rows.root(), i + 1, 1700000000 + 86400 * i,
               std::string(names[i]) + "|" + jobs[i] + "|待字闺中|匀称健美|侠客|名震八方|android");
    ranking->setRows(rows);
    for (auto [w, h] : {std::pair{1136, 640}, {853, 640}}) {
        jhtest::useScreen(w, h);
        // The member is replaced as well, because open() adds the list to it; a new scene is built
        // after each change of screen size.
        scene = engine::Scene::create();
        Director::shared().replaceScene(scene);
        Director::shared().step(1.0 / 60);
        auto list = open();
        ASSERT_TRUE(settle());
        ASSERT_EQ(list->getLineCount(), 10);
        const char* dir = std::getenv("JH_SHOT_DIR");
        // The size is part of the name, as in ending_list_853x640.png, so the second picture does
        // not overwrite the first.
        std::string path = std::string(dir ? dir : std::filesystem::temp_directory_path().string()) +
                           "/ending_list_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        ASSERT_TRUE(Director::shared().screenshot(path));
        jhtest::expectReadableScreen(path);
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    // Puts back the 1136x640 screen, since the size set in the loop is not local to this test.
    jhtest::useScreen(1136, 640);
}

}  // namespace
