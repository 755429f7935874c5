// The seven-day sign-in panel against the stand-in server: the today and done marks over a
// table of (days signed, last sign-in, now), a tap sending its day and marking it only on a
// good reply, the seven-day achievement written to the global record, the panel swallowing
// what its buttons leave, and the main menu's button: its own user-info request first, no
// panel and "载入失败" when that fails in transport.
#include <cstdlib>
#include <filesystem>

#include "engine/testing.h"
#include "engine/touch.h"
#include "foundation/sound_helper.h"
#include "frontend/main_menu_layer.h"
#include "frontend/start_up_screens.h"
#include "home/attendance_layer.h"
#include "home/attendance_links.h"
#include "online/net_user.h"
#include "online/online_fixture.h"
#include "online/online_services.h"

using namespace game;
using engine::Director;
using engine::findByName;
using engine::Ptr;
using jhtest::Doc;
using jhtest::StandInServer;

namespace {

// Taken from the panel's own constant, so the times built here count days in the same unit as the
// code they check.
constexpr int64_t kDay = AttendanceLayer::SecondsPerDay;
// Midnight UTC, starting the day 19675 (an ordinary day of 2023).
constexpr int64_t kMidnight = 19675 * kDay;

// A field of the server's week as a case gives it: a number, a text, or nullptr for none.
struct Field {
    // The constructors are implicit so that the case tables can hold plain values. This one leaves
    // the document null, which week() takes as a field to leave out of the reply.
    Field(std::nullptr_t) {}
    // A literal 0 matches int exactly and so comes here, not to the pointer forms, which it could
    // also convert to.
    Field(int v) { value.root() = v; }
    // int64_t is long on some platforms and long long on others; the cast settles on one type for
    // the assignment.
    Field(int64_t v) { value.root() = (long long)v; }
    Field(double v) { value.root() = v; }
    Field(const char* v) { value.root() = v; }
    Doc value;
};

// Opens the panel against a week and a clock of the test's choosing. Both have to be set before
// openPanel(), which returns with the reply in and the marks drawn.
class AttendanceTest : public jhtest::OnlineTest {
protected:
    static void SetUpTestSuite() {
        jhtest::initGameHeadless();
        DataRegistry::loadAllTables();
    }
    void SetUp() override {
        OnlineTest::SetUp();
        registerOnlineServices();
        // Ten in the morning UTC. The sign-in time kMidnight - 3600 used by many tests is then
        // 23:00 of the evening before, so the next day is due.
        setNow(kMidnight + 10 * 3600);
    }
    void TearDown() override {
        // The clock is static and would stay fixed for later tests; an empty function takes the
        // test's clock away.
        AttendanceLayer::setClock({});
        OnlineTest::TearDown();
    }
    static void setNow(int64_t t) {
        // The time is captured by value, so the clock stands still until the next setNow().
        AttendanceLayer::setClock([t] { return t; });
    }
    // The server's week as message 10 reports it.
    void week(const Field& attendance, const Field& time) {
        Doc reply = Doc::parse(R"({"c": 1, "Coin": 50, "Shoping": {}})");
        // A null field is left out altogether instead of being sent as null, which is how the case
        // without fields is made.
        if (!attendance.value.isNull()) reply["Attendance"].set(attendance.value.root());
        if (!time.value.isNull()) reply["AttendanceTime"].set(time.value.root());
        // The reply stays in force for later requests of type 10, so one call of week() serves
        // both the menu's request and the panel's.
        server->setReply(10, reply);
    }
    // A panel on the running scene with its marks in.
    Ptr<AttendanceLayer> openPanel() {
        auto panel = AttendanceLayer::create();
        Director::shared().getRunningScene()->addChild(panel);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(settle());
        return panel;
    }
    // The marked day counted from 1, or 0 when no cell is marked. It also checks that no more than
    // one cell carries the mark, so the tests need not repeat that.
    static int todayOf(const Ptr<AttendanceLayer>& panel) {
        int today = 0, marked = 0;
        for (size_t k = 0; k < panel->getItems().size(); ++k)
            if (panel->getItems()[k]->isMarkedToday()) {
                today = int(k) + 1;
                ++marked;
            }
        EXPECT_LE(marked, 1);
        return today;
    }
    static std::vector<bool> doneOf(const Ptr<AttendanceLayer>& panel) {
        std::vector<bool> done;
        for (const auto& item : panel->getItems()) done.push_back(item->isDone());
        return done;
    }
    // The first n of seven cells done, for comparison with doneOf(); a count above seven still
    // gives seven.
    static std::vector<bool> firstDone(int n) {
        std::vector<bool> done(7, false);
        for (int k = 0; k < n && k < 7; ++k) done[size_t(k)] = true;
        return done;
    }
    // Finds the achievement by its ID field and not by its position. The -1 for a missing row
    // differs from both flag values, so a test expecting 0 fails if the row is absent.
    static int achieved() {
        for (const auto& e : jhtest::currentRecord()["Achieve"].elements())
            if (e["ID"].is(std::to_string(AttendanceLayer::AchievementId))) return int(e["isAchieve"].asInt());
        return -1;
    }
    static int messagesOfType(const StandInServer& s, int type) {
        int n = 0;
        // Each comparison adds 1 or 0, so n ends as the number of matching messages.
        for (const auto& r : s.received()) n += r.record["c"].is(std::to_string(type));
        return n;
    }
};

TEST_F(AttendanceTest, TheMarksFollowTheDaysSignedTheLastSignInAndToday) {
    struct Case {
        const char* what;
        Field n, t;
        int64_t now;
        int today;  // 0: no cell
        int done;
    };
    const int64_t noon = kMidnight + 12 * 3600;
    // With n days signed, the marked cell is n when the last sign-in falls on today's date and n +
    // 1 otherwise; past seven there is none. So 3 signed yesterday marks 4, and 7 signed yesterday
    // marks nothing. The text "3" reads as 0 days with a sign-in today, which asks for cell 0, so
    // no cell is marked; the fraction 2.5 goes the same way and is not cut to 2.
    const Case cases[] = {
        {"nothing signed yet", 0, 0, noon, 1, 0},
        {"nothing signed, a sign-in long ago", 0, noon - 30 * kDay, noon, 1, 0},
        {"three, the last earlier today", 3, noon - 3600, noon, 3, 3},
        {"three, the last yesterday", 3, noon - kDay, noon, 4, 3},
        {"three, the last a week ago", 3, noon - 7 * kDay, noon, 4, 3},
        {"seven, the last today", 7, noon - 60, noon, 7, 7},
        {"seven, the last on an earlier day", 7, noon - kDay, noon, 0, 7},
        {"more than seven", 9, noon - kDay, noon, 0, 7},
        // An instant exactly at midnight belongs to the day before.
        {"the last sign-in exactly at midnight", 2, kMidnight, kMidnight + 3600, 3, 2},
        {"now exactly at midnight, the last that evening", 2, kMidnight - 3600, kMidnight, 2, 2},
        {"now just past midnight, the last that evening", 2, kMidnight - 3600, kMidnight + 1, 3, 2},
        // A field missing or not a whole number reads as 0.
        {"no fields", nullptr, nullptr, noon, 1, 0},
        {"days as text", "3", noon - 60, noon, 0, 0},
        {"time as text", 3, "1700000000", noon, 4, 3},
        {"days as a fraction", 2.5, noon - 60, noon, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        week(c.n, c.t);
        setNow(c.now);
        auto panel = openPanel();
        EXPECT_EQ(todayOf(panel), c.today);
        EXPECT_EQ(doneOf(panel), firstDone(c.done));
        // Closed before the next case, so that the panels do not pile up on the scene.
        panel->onClose();
    }
}

TEST_F(AttendanceTest, TheDayCountsAtMidnightUtc) {
    struct Case {
        int64_t x, day;
    };
    // The day is the time divided by the length of a day, rounded up: one second gives 1, a full
    // day still gives 1, and one second more gives 2. Rounding up also holds below zero, where -1
    // gives 0. This puts an instant at midnight into the day that ends there.
    const Case cases[] = {{0, 0}, {1, 1}, {kDay - 1, 1}, {kDay, 1}, {kDay + 1, 2}, {kMidnight, 19675}, {-1, 0}, {-kDay, -1}};
    for (const Case& c : cases) EXPECT_EQ(AttendanceLayer::dayOf(c.x), c.day) << c.x;
}

TEST_F(AttendanceTest, ATapSendsItsDayAndMarksItOnlyOnAGoodReply) {
    // Two days signed, the last on the evening before, which makes day 3 the one due.
    week(2, kMidnight - 3600);
    auto panel = openPanel();
    ASSERT_EQ(todayOf(panel), 3);
    engine::tapNode(findByName(panel, "day3"));
    EXPECT_EQ(overlaysOnScene(), 1) << "the busy overlay takes every touch until the reply";
    ASSERT_TRUE(settle());
    // The message carries the number of the tapped cell, counted from 1, and not the panel's idea
    // of today; the taps on days 6 and 1 below depend on that.
    auto last = lastReceived();
    EXPECT_EQ(last.record["c"].asInt(), 9);
    EXPECT_EQ(last.record["p"].dump(), R"({"Index":3})");
    EXPECT_EQ(doneOf(panel), firstDone(3));
    // The today marker and the rest stay as they were until the next opening.
    EXPECT_EQ(todayOf(panel), 3);

    // Any cell may be tapped: the server decides. A refusal leaves the cell as it was.
    server->setMode(9, StandInServer::Mode::FailedCode);
    // Day 6 is neither due nor done, so a mark appearing here could come from nothing but this
    // tap.
    engine::tapNode(findByName(panel, "day6"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastReceived().record["p"].dump(), R"({"Index":6})");
    EXPECT_EQ(doneOf(panel), firstDone(3));
    EXPECT_TRUE(framedError("请求返回错误"));

    // A done cell again: another message, and still one mark.
    server->setMode(9, StandInServer::Mode::Good);
    engine::tapNode(findByName(panel, "day1"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastReceived().record["p"].dump(), R"({"Index":1})");
    // The nodes are counted because isDone() gives the same answer for one mark and for two on top
    // of each other.
    EXPECT_EQ(engine::findAllByName(findByName(panel, "day1"), "doneMark").size(), 1u);

    // A sign-in lost in transport leaves a log line and the cell unmarked.
    useServerAt(StandInServer::refusedUrl());
    // Day 5 is still unmarked at this point, so a mark set without a reply would show. Its cell is
    // item 4, as the items count from 0.
    engine::tapNode(findByName(panel, "day5"));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(panel->getItems()[4]->isDone());
    // The tip that a lost user-info request brings up does not appear for a lost sign-in.
    EXPECT_FALSE(findByName(NetUser::kTipName));
}

TEST_F(AttendanceTest, SevenDaysReachTheAchievementAndTheRecordIsWrittenAtOnce) {
    // The starting value has to be 0, or the 1 expected later would prove nothing.
    ASSERT_EQ(achieved(), 0);
    week(6, kMidnight - 3600);
    // Six days, one short of the goal. The reply has been handled by the time openPanel() returns,
    // so closing straight away cuts nothing off.
    openPanel()->onClose();
    EXPECT_EQ(achieved(), 0);
    EXPECT_TRUE(jhtest::globalRecordOnDisk().isNull()) << "nothing written below seven";

    // Only the count differs from the step above, so it is the seventh day that sets the flag and
    // writes the file.
    week(7, kMidnight - 3600);
    openPanel()->onClose();
    EXPECT_EQ(achieved(), 1);
    auto onDisk = jhtest::globalRecordOnDisk();
    ASSERT_TRUE(onDisk.root().isObject());
    for (const auto& e : onDisk["Achieve"].elements())
        if (e["ID"].is(std::to_string(AttendanceLayer::AchievementId))) {
            // Reached and claimed are separate flags: the panel sets the first and leaves the
            // second at 0.
            EXPECT_EQ(e["isAchieve"].asInt(), 1);
            EXPECT_EQ(e["isGet"].asInt(), 0) << "claimed on the achievements screen, not here";
        }
}

TEST_F(AttendanceTest, ThePanelLaysOutItsWeekAndSwallowsWhatItsButtonsLeave) {
    week(0, 0);
    auto panel = openPanel();
    EXPECT_EQ(panel->getName(), "AttendanceLayer");
    // ASSERT, since the loop below relies on there being seven cells.
    ASSERT_EQ(panel->getItems().size(), 7u);
    const auto& info = AttendanceLayer::itemInfo();
    const char* amounts[] = {"10", "10", "20", "25", "30", "35", "40"};
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        auto cell = findByName(panel, "day" + std::to_string(k));
        ASSERT_TRUE(cell);
        // The tag holds the day number counted from 1, while the reward table is read from 0,
        // hence the k - 1.
        EXPECT_EQ(cell->getTag(), k);
        EXPECT_EQ(info[size_t(k - 1)].amount, amounts[k - 1]);
        EXPECT_TRUE(engine::isTouchable(cell));
        // Measured on the screen and not within the panel, so a cell pushed over the edge by a
        // parent's offset would be caught.
        auto box = engine::screenBox(cell);
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), WIDTH);
        EXPECT_GE(box.minY(), 0);
        EXPECT_LE(box.maxY(), HEIGHT);
    }
    // Four cells on the first row, the other three centred beneath.
    auto y = [&](int k) { return findByName(panel, "day" + std::to_string(k))->getPosition().y; };
    auto x = [&](int k) { return findByName(panel, "day" + std::to_string(k))->getPosition().x; };
    EXPECT_EQ(y(1), y(4));
    EXPECT_EQ(y(5), y(7));
    EXPECT_FLOAT_EQ(y(1) - y(5), 170);
    // Day 6 is the middle one of the lower three, so setting it at half the background's width
    // centres that row.
    EXPECT_FLOAT_EQ(x(6), panel->getChildByName("attendanceBg")->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(x(2) - x(1), 171);

    // A handler beneath the panel hears nothing.
    bool heard = false;
    // Placed on a layer behind the panel. Its handler returns true through the assignment, so it
    // takes whatever touch gets as far as this layer.
    engine::TouchListener below;
    below.priority = 0;
    below.onTouchBegan = [&](const engine::Touch&) { return heard = true; };
    auto under = engine::Layer::create();
    under->addTouchListener(below);
    Director::shared().getRunningScene()->addChild(under, -1);
    // A point in the corner of the screen, away from the panel's buttons: the panel has to stop
    // this touch itself.
    engine::tapAt({5, 5});
    EXPECT_FALSE(heard);
    engine::tapNode(findByName(panel, "close"));
    EXPECT_FALSE(panel->getParent());
    // The same tap once more. That it is heard now shows the listener works, and that the silence
    // before was the panel's doing.
    engine::tapAt({5, 5});
    EXPECT_TRUE(heard);
}

TEST_F(AttendanceTest, ThePanelsOwnRequestLostInTransportLeavesItOpenWithoutMarks) {
    // The panel is put on the scene directly here, without the menu's request in front, so it is
    // the panel's own request that is lost.
    useServerAt(StandInServer::refusedUrl());
    auto panel = openPanel();
    EXPECT_TRUE(panel->getParent());
    EXPECT_EQ(todayOf(panel), 0);
    EXPECT_EQ(doneOf(panel), firstDone(0));
    EXPECT_TRUE(findByName(NetUser::kTipName));
}

// Adds the main menu to the fixture, to follow the path from its button through two user-info
// requests to the panel.
class SignInButtonTest : public AttendanceTest {
protected:
    void SetUp() override {
        AttendanceTest::SetUp();
        registerStartUpScreens();
        showMenu();
    }
    // A main menu alone in a new scene.
    void showMenu() {
        // A new scene each time, so a panel left open on the old one does not carry over when the
        // menu is shown again.
        auto scene = engine::Scene::create();
        menuLayer = MainMenuLayer::create();
        scene->addChild(menuLayer);
        Director::shared().replaceScene(scene);
        Director::shared().step(1.0 / 60);
    }
    void TearDown() override {
        // The fixture's reference would keep the menu alive through the base class's teardown, so
        // it is let go first.
        menuLayer = nullptr;
        AttendanceTest::TearDown();
    }
    Ptr<MainMenuLayer> menuLayer;
};

TEST_F(SignInButtonTest, TheMenuAsksFirstThenThePanelAsksAgainAndShowsTheWeek) {
    week(2, kMidnight - 3600);
    engine::tapNode(findByName(menuLayer, "signIn"));
    ASSERT_TRUE(settle());
    auto panel = std::dynamic_pointer_cast<AttendanceLayer>(findByName("AttendanceLayer"));
    ASSERT_TRUE(panel);
    // The panel hangs on the scene itself and not on the menu, whose buttons it has to cover.
    EXPECT_EQ(panel->getParent(), Director::shared().getRunningScene().get());
    EXPECT_EQ(panel->getTag(), engine::kInvalidTag);
    // One request from the menu, to decide whether the panel opens, and one from the panel, for
    // its marks.
    EXPECT_EQ(messagesOfType(*server, 10), 2);
    EXPECT_EQ(todayOf(panel), 3);
    EXPECT_EQ(doneOf(panel), firstDone(2));
    // The menu's buttons beside the panel do nothing while it is open.
    const double volume = SoundHelper::getMusicVolume();
    // The music button serves as the probe because its effect can be read back: an unchanged
    // volume means the tap did not get through.
    engine::tapNode(findByName(menuLayer, "music"));
    EXPECT_EQ(SoundHelper::getMusicVolume(), volume);
    engine::tapNode(findByName(panel, "close"));
    EXPECT_FALSE(findByName("AttendanceLayer"));
    EXPECT_TRUE(menuLayer->isVisible());
    engine::tapNode(findByName(menuLayer, "music"));
    EXPECT_NE(SoundHelper::getMusicVolume(), volume) << "the button answers again";
    // The volume is shared beyond this test, so the value from before is put back.
    SoundHelper::setMusicVolume(volume);
}

TEST_F(SignInButtonTest, ScreenshotsOfTheMarkedPanelOverTheMainMenu) {
    for (auto [w, h] : {std::pair{1136, 640}, {853, 640}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The size comes first and the menu after it, so the menu is laid out for the new screen.
        jhtest::useScreen(w, h);
        showMenu();
        week(3, kMidnight - 3600);
        engine::tapNode(findByName(menuLayer, "signIn"));
        ASSERT_TRUE(settle());
        Director::shared().step(1.1);  // the overlay's fade gone
        const char* dir = std::getenv("JH_SHOT_DIR");
        // The folder comes from the environment, or else is the system's temporary one. The size
        // is part of the name, so the second picture does not overwrite the first.
        const std::string path = std::string(dir ? dir : std::filesystem::temp_directory_path().string()) +
                                 "/attendance_panel_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        ASSERT_TRUE(Director::shared().screenshot(path));
        jhtest::expectReadableScreen(path);
        for (int k = 1; k <= 7; ++k) {
            auto box = engine::screenBox(findByName("day" + std::to_string(k)));
            EXPECT_GE(box.minX(), 0);
            EXPECT_LE(box.maxX(), WIDTH);
            EXPECT_GE(box.minY(), 0);
            EXPECT_LE(box.maxY(), HEIGHT);
        }
    }
    // The screen size outlasts the test, so it is set back to the wide one after the narrow turn.
    jhtest::useScreen(1136, 640);
}

TEST_F(SignInButtonTest, ARequestLostInTransportOpensNoPanelAndSaysSo) {
    // Here it is the menu's request that fails, before there is a panel. When the panel's own
    // request is lost, the panel stays open without marks.
    useServerAt(StandInServer::refusedUrl());
    engine::tapNode(findByName(menuLayer, "signIn"));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(findByName("AttendanceLayer"));
    auto tip = findByName(NetUser::kTipName);
    ASSERT_TRUE(tip);
    // Searched within the tip, so the same text elsewhere on the screen would not count.
    EXPECT_TRUE(engine::findLabel(tip, NetUser::kLoadFailedText));
}

}  // namespace
