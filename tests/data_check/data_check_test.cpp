// The generic data check: every table file parses, every registry field's table is written
// (or listed as not yet written), and the two save templates hold the values a new game and a
// first launch start from (their forms are foundation/table_forms.cpp's, checked at load).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

#include "engine/files.h"
#include "engine/json.h"
#include "foundation/data_registry.h"
#include "story/event.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::Json;
namespace fs = std::filesystem;

// JH_SOURCE_DIR has to be defined by the build as a string.
const std::string kRes = std::string(JH_SOURCE_DIR) + "/res";

// The resource setup runs once, before the first test of the suite, not before each test.
class DataCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() { jhtest::useSourceResources(); }
};

TEST_F(DataCheck, EveryTableFileParses) {
    int files = 0;
    for (const char* folder : {"jsondata", "json"}) {
        // A missing folder is skipped because the directory iterator would throw on it; the file
        // count at the end still catches a tree without tables.
        if (!fs::exists(kRes + "/" + folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRes + "/" + folder)) {
            if (!entry.is_regular_file()) continue;
            std::string ext = entry.path().extension().string();
            if (ext != ".json" && ext != ".data") continue;
            ++files;
            std::string rel = fs::relative(entry.path(), kRes).string();
            auto text = engine::FileUtils::shared().readFile(entry.path().string());
            ASSERT_TRUE(text) << rel;
            // A file that does not parse is reported with the parser's message and the walk goes
            // on, so one run shows all such files. rel is handed to the parser to name the file.
            try {
                Json t = engine::parseJson(*text, rel);
                EXPECT_TRUE(t.is_object() || t.is_array()) << rel << " is neither a record nor a list";
            } catch (const engine::JsonError& e) {
                ADD_FAILURE() << e.what();
            }
        }
    }
    // Without this the test would pass when no file was found at all.
    EXPECT_GE(files, 2);
}

TEST_F(DataCheck, EveryRegistryFieldHasItsTableOrIsListedAsNotYetWritten) {
    const auto& fields = DataRegistry::fields();
    // The list itself must hold 38 fields; the two save records are not in it and are added by
    // hand.
    EXPECT_EQ(fields.size() + 2, 40u);  // with DefaultTxt and RecordTxt
    std::set<std::string> names, modules;
    for (const auto& f : fields) {
        names.insert(f.field);
        modules.insert(f.module);
        EXPECT_GE(f.stage, 0);
        EXPECT_LE(f.stage, 9);
        // An empty path means that the module has no table yet, which is accepted only if the
        // module is on the not-yet-written list.
        bool written = !game::dataTablePath(f.module).empty();
        EXPECT_TRUE(written || DataRegistry::isNotYetWritten(f.module))
            << f.field << ": no table for module " << f.module;
        if (written && DataRegistry::isNotYetWritten(f.module))
            std::printf("note: %s is written; it can leave the not-yet-written list\n", f.module);
    }
    // Sets drop repeats, so equal sizes show that no field name and no module occurs twice.
    EXPECT_EQ(names.size(), fields.size());
    EXPECT_EQ(modules.size(), fields.size());
    // Catches an entry of the not-yet-written list that no field uses, such as a misspelt module.
    for (const auto& m : DataRegistry::modulesNotYetWritten()) EXPECT_TRUE(modules.count(m)) << m;
}

TEST_F(DataCheck, SlotSaveTemplateHoldsANewGame) {
    const Json& t = DataRegistry::defaultTemplate();
    EXPECT_EQ(t["versions"], "版本号:1.2.5");
    for (const auto& entry : t["lastMonth"]) EXPECT_EQ(entry, Json::parse(R"(["work", 0])"));
    for (const auto& pair : t["monsterEvent"]) EXPECT_EQ(pair, Json::parse("[0, 0]"));
    for (const char* shop : {"mingguwu", "tianzhufang", "yeshijie", "shiguangwu"}) EXPECT_TRUE(t[shop].is_object()) << shop;
    EXPECT_FALSE(t["yeshijie"].contains("clothing"));
}

TEST_F(DataCheck, GlobalRecordTemplateHoldsAFirstLaunch) {
    const Json& r = DataRegistry::recordTemplate();
    EXPECT_EQ(r["UID"], "0");
    EXPECT_EQ(r["UUID"], "0");
    // Index 26 is position 27, the only one of these 34 that starts at 1.
    for (size_t i = 0; i < 34; ++i) EXPECT_EQ(r["shopMall"][i], i == 26 ? 1 : 0) << "position " << i + 1;
    for (size_t i = 0; i < 15; ++i) {
        const Json& a = r["Achieve"][i];
        // IDs count from 1 while the index counts from 0.
        EXPECT_EQ(a["ID"], i + 1);
        EXPECT_EQ(a["isAchieve"], 0);
        EXPECT_EQ(a["isGet"], 0);
        for (const auto& c : a["condition"]) EXPECT_EQ(c[1], 0);
    }
    // This is the entry with ID 6; the loop over conditions above has nothing to check for it.
    EXPECT_TRUE(r["Achieve"][5]["condition"].empty());
    // The wardrobe lists start with 0, ascending without repeats.
    for (const char* key : {"NeckLaceID", "ClothesID", "EarringID", "HairID"}) {
        // Asserted because the next line reads the first element.
        ASSERT_FALSE(r[key].empty()) << key;
        EXPECT_EQ(r[key][0], 0) << key;
        // Strictly less rules out repeats too: [0, 1] passes and [0, 1, 1] fails. A list of one
        // element skips the loop.
        for (size_t i = 1; i < r[key].size(); ++i) EXPECT_LT(r[key][i - 1], r[key][i]) << key;
    }
    EXPECT_LE(r["overallSituationEvent"].size(), size_t(game::Overall_Situation_Count));
}

}  // namespace
