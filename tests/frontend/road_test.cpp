// The road from the title to play and back, played by the real program from a script of names
// under --strict: guest login, loading, the main menu; continue into a saved play, the settings
// panel, the return and continue again; a new game whose opening story is tapped through to the
// setup and left by its back button, and a second whose opening is skipped, both setup pages
// with typed names, picked dates and zodiac and the dice, and the confirmation into the game
// scene.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/files.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "frontend/init_anime_layer.h"
#include "foundation/registry_fixture.h"
#include "support/program_run.h"
#include "support/test_env.h"

namespace {

// Script lines with times counted on from the step before ("+0.2 tap @x"); a step with no
// "+" runs as soon as the one before it.
std::string timed(const std::vector<std::string>& steps) {
    std::ostringstream out;
    double t = 0;
    for (const auto& s : steps) {
        std::string step = s;
        if (!step.empty() && step[0] == '+') {
            size_t blank = step.find(' ');
            t += std::stod(step.substr(1, blank - 1));
            step = step.substr(blank + 1);
        }
        out << t << ' ' << step << '\n';
    }
    return out.str();
}

TEST(ScriptedRoad, FromTheTitleThroughANewGameToPlayAndBackUnderStrict) {
#ifndef JINGHUA_BIN
    GTEST_SKIP() << "the program's path is not known to this test binary";
#endif
    jhtest::useSourceResources();
    game::DataRegistry::loadAllTables();
    // A play saved after its first month: the home menu shows when it is continued.
    jhtest::Doc record = jhtest::slotTemplate();
    record["gameEvent"].setJson("[]");
    for (int i = 0; i < 499; ++i) record["gameEvent"].push(i == 181 ? 1 : 0);
    record["mainData"]["father"]["name"] = "存档里的父亲";
    const std::string data = jhtest::makeTempDir("jhroad");
    std::ofstream(data + "/" + game::SaveFiles::UserName) << game::common::encodeSlotSave(record.raw());

    std::vector<std::string> steps = {
        "until @guestLogin", "tap @guestLogin", "until @MainMenuLayer",
        // Continue, the settings panel, the return, and continue again from the file.
        "+0.2 tap @continueGame", "until @GameMainScene", "+0.2 tap @other", "+0.4 tap @settings", "until @SetupLayer",
        "+0.1 tap @help", "+0.1 tap @options", "tap @returnToMenu", "until @ReturnMenuLayer", "tap @ok",
        "until @MainMenuLayer", "+0.2 tap @continueGame", "until @GameMainScene", "+0.2 tap @other",
        "+0.4 tap @settings", "until @SetupLayer", "+0.1 tap @returnToMenu", "tap @ok", "until @MainMenuLayer",
        // A new game, its opening tapped through, the setup left by its back button.
        "+0.2 tap @newGame", "until @RestartLayer", "tap @ok", "until @InitAnimeFirstLayer", "+0.4 tree @/opening.json"};
    for (int page = 1; page <= game::InitAnimeLayer::PageCount; ++page) {
        std::string name = game::InitAnimeLayer::page(page).className;
        steps.push_back("until @" + name);
        steps.push_back("+0.1 tap @" + name);  // completes the text
        steps.push_back("+0.1 tap @" + name);  // turns the page
    }
    const std::vector<std::string> rest = {
        "until @SetFatherLayer", "+0.1 tree @/setup.json", "tap @back", "until @MainMenuLayer",
        // A second new game, its opening skipped, both pages filled in, the confirmation.
        "+0.5 tap @newGame", "until @RestartLayer", "tap @ok", "until @InitAnimeFirstLayer", "+0.4 tap @skip",
        "until @SetFatherLayer", "tap @nameBox", "type \b\b\b王守仁", "tap @month", "until @SetMonthFatherLayer",
        "tap @monthListRow3", "tap @dayListRow5", "tap @sure", "tap @next", "until @SetGirlLayer", "tap @dice",
        "tap @nameBox", "type \b\b\b\b\b\b\b\b林小满", "tap @zodiac", "until @SetMonthGirlLayer",
        "tap @zodiacListRow5", "tap @close", "+0.4 tap @day", "until @SetMonthGirlLayer", "tap @monthListRow2",
        "tap @zodiacListRow4", "tap @sure", "tap @next", "until @InfoConfirmLayer", "+0.1 shot @/confirm.png",
        "tap @enter", "until @GameMainScene", "+0.5 tree @/game.json", "quit"};
    steps.insert(steps.end(), rest.begin(), rest.end());

    auto run = jhtest::runProgram(timed(steps), jhtest::withArgs("--strict --data-dir '" + data + "'", false));
    ASSERT_EQ(run.status, 0) << run.log();
    const std::string log = run.log();
    // Continue came from the file both times, and the return saved nothing in between.
    EXPECT_NE(log.find("GameMainScene UID ****"), std::string::npos);
    auto opening = jhtest::readTree(run.file("opening.json"));
    EXPECT_EQ(opening["name"].textOr(""), "InitAnimateScene");
    auto setup = jhtest::readTree(run.file("setup.json"));
    EXPECT_TRUE(jhtest::findNamed(setup, "MainSetLayer"));
    EXPECT_FALSE(jhtest::findNamed(setup, "skip"));  // only the setup is left in the scene
    auto game = jhtest::readTree(run.file("game.json"));
    EXPECT_EQ(game["name"].textOr(""), "GameMainScene");
    EXPECT_TRUE(jhtest::hasChildOfClass(game.root(), "GirlLayer"));
    // The choices reached the models and the user defaults; the new game left no save file.
    EXPECT_NE(log.find("father: day 5, month 3, name 王守仁"), std::string::npos) << log;
    auto defaults = jhtest::Doc::parse(*engine::FileUtils::shared().readFile(data + "/UserDefault.json"));
    EXPECT_EQ(defaults["pname"].asText(), "王守仁");
    EXPECT_EQ(defaults["pmonth"].asText(), "三月");
    EXPECT_EQ(defaults["pdays"].asText(), "初五");
    EXPECT_EQ(defaults["girlname"].asText(), "林小满");
    EXPECT_EQ(defaults["girlmonth"].asText(), "二月");
    EXPECT_EQ(defaults["girlbirth"].asText(), "兔");
    EXPECT_EQ(defaults["firstschedule"].asBool(), true);
    EXPECT_FALSE(engine::FileUtils::shared().exists(data + "/" + game::SaveFiles::UserName));
}

}  // namespace
