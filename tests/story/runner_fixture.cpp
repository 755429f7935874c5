/*
 * Builds the lines a test expects by reading dialogue entries from the game's own tables and
 * filling in the name marks as the box does.
 */
#include "story/runner_fixture.h"

#include "support/json_spot.h"

namespace runnertest {

// The texts of entries as the box shows them, one entry after another.
std::vector<std::string> entryTexts(const char* file, std::initializer_list<std::string> keys) {
    std::vector<std::string> texts;
    auto shown = [](std::string t) {
        auto replace = [&](const std::string& mark, const std::string& by) {
            // The search goes on behind the inserted text, so a name that itself contains the mark
            // cannot loop forever.
            for (size_t at = t.find(mark); at != std::string::npos; at = t.find(mark, at + by.size()))
                t.replace(at, mark.size(), by);
        };
        replace("girlName", game::Girl::sharedGirl()->getName());
        if (t.find("tempFactionName") != std::string::npos)
            replace("tempFactionName", game::Faction::getFirstFactionSortByTempStrength()->getName());
        return t;
    };
    for (const auto& key : keys) {
        const game::Json* e = game::DialogTables::entry(file, key);
        // A missing key fails the test but does not stop it; the remaining keys are still read.
        EXPECT_TRUE(e) << key;
        if (e)
            for (const jhtest::Spot& row : jhtest::Spot(*e).elements()) texts.push_back(shown(row["talk"].textOr("")));
    }
    return texts;
}

}  // namespace runnertest
