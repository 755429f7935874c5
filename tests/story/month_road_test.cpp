// The road of a first month, played by the real program under --strict from a driver that
// reads each tree the game writes and sends steps by node names only: the title, the guest
// login, the main menu, a new game with its opening skipped, both setup pages and the
// confirmation into the game scene; the first month's lines and the home guide; the plan
// screen with its guide, three works and the confirm; the diet line and whatever the days
// bring, to the month's end and its confirm; the new month's lines; then the street, a place
// on it, back to the street and home.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace {

using jhtest::Spot;

// Every node of that name in a dumped tree, depth first.
void collectNamed(const Spot& n, const std::string& name, std::vector<Spot>& out) {
    if (!n.isObject()) return;
    if (n["name"].textOr("") == name) out.push_back(n);
    for (const Spot& c : n["children"].elements()) collectNamed(c, name, out);
}
bool touchable(const Spot& tree, const std::string& name) {
    std::vector<Spot> found;
    collectNamed(tree, name, found);
    for (const Spot& n : found)
        if (n["touchable"].isBool() && n["touchable"].asBool()) return true;
    return false;
}
bool present(const Spot& tree, const std::string& name) { return jhtest::findNamed(tree, name).has_value(); }

class MonthRoad {
public:
    jhtest::ProgramSession game{"jhmonthroad"};
    std::vector<std::string> seen;  // what the driver did, for the failure message

    // Reads the game until `done` holds of its tree: every dialogue line tapped away (a tap
    // before a line is typed out is ignored by the box, and the next look taps again) and the
    // home guide's catcher tapped. False when the game ended or it took too long.
    bool readUntil(const std::function<bool(const Spot&)>& done, int looks = 400) {
        for (int i = 0; i < looks; ++i) {
            jhtest::Doc tree = game.tree(0.3);
            const Spot t = tree.root();
            if (t.isNull()) {
                seen.push_back("(the game ended)");
                return false;
            }
            if (done(t)) return true;
            if (touchable(t, "tapStrip")) tap("tapStrip");
            else if (touchable(t, "mainGuideCatcher")) tap("mainGuideCatcher");
        }
        return false;
    }
    void tap(const std::string& name, double after = 0) {
        seen.push_back(name);
        game.step("tap @" + name, after);
    }
    void until(const std::string& name) {
        seen.push_back("until " + name);
        game.step("until @" + name);
    }
    std::string trail() const {
        std::string s;
        for (const auto& x : seen) s += x + " ";
        return s;
    }
};

TEST(MonthRoad, FromTheTitleThroughANewGameAPlannedMonthAndTheStreetByNamesUnderStrict) {
#ifndef JINGHUA_BIN
    GTEST_SKIP() << "the program's path is not known to this test binary";
#endif
    MonthRoad road;
    auto& game = road.game;
    // The front end into a new game.
    for (const char* s : {"until @guestLogin", "tap @guestLogin", "until @MainMenuLayer"}) game.step(s);
    game.step("tap @newGame", 0.2);
    for (const char* s : {"until @RestartLayer", "tap @ok", "until @InitAnimeFirstLayer"}) game.step(s);
    game.step("tap @skip", 0.4);
    for (const char* s : {"until @SetFatherLayer", "tap @nameBox", "type \b\b\b王守仁", "tap @next", "until @SetGirlLayer",
                          "tap @nameBox", "type \b\b\b\b\b\b\b\b林小满", "tap @next", "until @InfoConfirmLayer", "tap @enter",
                          "until @GameMainScene"})
        game.step(s);

    // The first month's lines, the guide, the month's lines again, until the home menu is free.
    auto homeFree = [](const Spot& t) {
        return touchable(t, "schedule") && !present(t, "DialogBoxLayer") && !present(t, "mainGuideCatcher");
    };
    ASSERT_TRUE(road.readUntil(homeFree)) << road.trail() << game.finish().log();

    // The plan: its guide, three works, the confirm.
    road.tap("schedule");
    road.until("ScheduleLayer");
    // A new game's first plan shows its guide, which takes the first tap.
    jhtest::Doc plan = game.tree(0.5);
    ASSERT_TRUE(present(plan.root(), "SchduleGuideLayer")) << road.trail();
    road.tap("SchduleGuideLayer");
    for (int k = 1; k <= 3; ++k) road.tap("activity1", 0.1);
    road.tap("confirm", 0.1);
    road.until("MonthDietLayer");
    // The diet line, the days and what they bring, to the month's end.
    auto monthDone = [](const Spot& t) {
        auto run = jhtest::findNamed(t, "ScheduleDailyLayer");
        return run && touchable(*run, "confirm");
    };
    ASSERT_TRUE(road.readUntil(monthDone)) << road.trail() << game.finish().log();
    road.tap("confirm");
    // The new month's lines.
    ASSERT_TRUE(road.readUntil(homeFree)) << road.trail() << game.finish().log();
    EXPECT_TRUE(jhtest::findLabelText(game.tree(), "二月初一")) << "the calendar moved on to the second month";
    game.step("shot " + game.run().file("home.png"));

    // The street: its event, a place on it and back, then home.
    road.tap("street");
    road.until("GoStreetLayer");
    auto streetFree = [](const Spot& t) { return touchable(t, "place0") && !present(t, "DialogBoxLayer"); };
    ASSERT_TRUE(road.readUntil(streetFree)) << road.trail() << game.finish().log();
    game.step("shot " + game.run().file("street.png"));
    road.tap("place2");
    auto placeFree = [](const Spot& t) { return touchable(t, "close") && !present(t, "DialogBoxLayer"); };
    ASSERT_TRUE(road.readUntil(placeFree)) << road.trail() << game.finish().log();
    EXPECT_TRUE(present(game.tree().root(), "GreateLoftLayer"));
    game.step("shot " + game.run().file("place.png"));
    road.tap("close");
    ASSERT_TRUE(road.readUntil(streetFree)) << road.trail() << game.finish().log();
    road.tap("goHome");
    ASSERT_TRUE(road.readUntil(homeFree)) << road.trail() << game.finish().log();
    jhtest::Doc home = game.tree(0.5);
    EXPECT_FALSE(present(home.root(), "GoStreetLayer"));
    EXPECT_TRUE(jhtest::findLabelText(home, "林小满"));
    game.step("quit");
    const auto& run = game.finish();
    EXPECT_EQ(run.status, 0) << run.log();
    EXPECT_EQ(run.log().find("ERROR: "), std::string::npos) << run.log();
    for (const char* shot : {"home.png", "street.png", "place.png"})
        EXPECT_TRUE(std::filesystem::exists(run.file(shot))) << shot;
}

}  // namespace
