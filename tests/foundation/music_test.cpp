/*
 * Checks how a kind and an id become a sound file's path through the music table. The suite loads
 * the shipped table once into the shared registry field; the second test swaps in small tables of
 * its own and must put the real one back. A look-up that finds nothing gives an empty optional and
 * does not throw.
 */
#include <gtest/gtest.h>

#include "foundation/data_registry.h"
#include "foundation/music.h"
#include "support/json_spot.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::common::getMusicPath;

class MusicPathTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        jhtest::useSourceResources();
        DataRegistry::MusicTxt = game::loadDataTable("music");
    }
};

// One look-up and its expected result; a null path stands for an empty optional.
struct PathCase {
    const char* kind;
    int id;
    const char* path;  // nullptr: the look-up gives nothing
};

TEST_F(MusicPathTest, IdsAroundTheBreakAndMissingIds) {
    // An id is not the number in the file name: 19 gives YinYue_19, 20 gives MengChunQiu, and from
    // 21 the numbers lag by one (21 gives YinYue_20). After JinYouYi at 26 they lag by two, so 27
    // gives YinYue_25.
    const PathCase cases[] = {
        {"music", 19, "musics/music/YinYue_19.mp3"},
        {"music", 20, "musics/music/MengChunQiu.mp3"},
        {"music", 21, "musics/music/YinYue_20.mp3"},
        {"music", 25, "musics/music/YinYue_24.mp3"},
        {"music", 26, "musics/music/JinYouYi.mp3"},
        {"music", 27, "musics/music/YinYue_25.mp3"},
        {"music", 12, "musics/music/YinYue_12.mp3"},
        {"dub", 100, "musics/dub/kaiShi/1.mp3"},
        {"dub", 0, "musics/dub/pianTou/0.mp3"},
        {"dub", 7, "musics/dub/pianTou/7.mp3"},
        {"soundEffect", 0, "musics/soundEffect/YinXiao_0.mp3"},
        {"soundEffect", 25, "musics/soundEffect/YinXiao_25.mp3"},
        {"music", 28, nullptr},
        {"music", -1, nullptr},
        {"dub", 8, nullptr},
        {"dub", 1000, nullptr},
        {"soundEffect", 26, nullptr},
        {"voice", 0, nullptr},
        {"", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.id));
        auto path = getMusicPath(c.kind, c.id);
        if (c.path) {
            ASSERT_TRUE(path.has_value());
            EXPECT_EQ(*path, c.path);
        } else {
            EXPECT_FALSE(path.has_value());
        }
    }
}

TEST_F(MusicPathTest, LastRowWithTheIdCountsAndAnEmptyFieldGivesNothing) {
    // The table is loaded once for the suite, so a test that replaces it has to restore it.
    const auto real = DataRegistry::MusicTxt;
    jhtest::setTable(DataRegistry::MusicTxt, R"({
        "music": [{"id": 3, "name": "a", "path": "first.mp3"},
                  {"id": "3", "name": "b", "path": "text-id.mp3"},
                  {"id": 3, "name": "c", "path": "second.mp3"}],
        "dub": {"id": 0, "path": "not-a-list.mp3"}
    })");
    EXPECT_EQ(getMusicPath("music", 3).value_or(""), "second.mp3");
    // Here the kind holds an object where a list is expected, which counts as no entry even though
    // its id matches.
    EXPECT_FALSE(getMusicPath("dub", 0).has_value());
    DataRegistry::MusicTxt = nullptr;
    // With no table loaded at all the look-up still returns, empty.
    EXPECT_FALSE(getMusicPath("music", 27).has_value());
    DataRegistry::MusicTxt = real;
}

}  // namespace
