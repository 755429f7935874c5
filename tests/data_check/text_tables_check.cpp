// The music table and the fixed-text tables: every list has its length, every key a screen reads
// is there with the right form, and every sound the game asks for by id has a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "foundation/data_registry.h"
#include "foundation/music.h"
#include "foundation/text_tables.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::DataTable;
using game::Json;

size_t characters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

class TextTablesCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        jhtest::useSourceResources();
        DataRegistry::loadAllTables();
    }

    static void expectList(const DataTable& table, const std::string& key, size_t size) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(table->contains(key));
        const Json& list = (*table)[key];
        ASSERT_TRUE(list.is_array());
        EXPECT_EQ(list.size(), size);
        for (const auto& t : list) {
            ASSERT_TRUE(t.is_string());
            EXPECT_FALSE(t.get<std::string>().empty());
        }
    }
    static void expectText(const DataTable& table, const std::string& key) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(table->contains(key));
        ASSERT_TRUE((*table)[key].is_string());
        EXPECT_FALSE((*table)[key].get<std::string>().empty());
    }
};

TEST_F(TextTablesCheck, EveryTableIsInTheRegistry) {
    for (const DataTable* t : {&DataRegistry::MusicTxt, &DataRegistry::OtherTxt,
                               &DataRegistry::GostreetstringsTxt, &DataRegistry::StoryTxt,
                               &DataRegistry::SetPersonInfoTxt, &DataRegistry::GoodTypeTxt}) {
        ASSERT_TRUE(*t);
        EXPECT_TRUE((*t)->is_object());
    }
    ASSERT_TRUE(DataRegistry::StrategyTxt);
    EXPECT_TRUE(DataRegistry::StrategyTxt->is_array());
}

TEST_F(TextTablesCheck, MusicTableRowsAndEverySoundAskedForById) {
    const struct {
        const char* kind;
        size_t rows;
    } lists[] = {{"soundEffect", 26}, {"dub", 9}, {"music", 28}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.kind);
        const Json& rows = (*DataRegistry::MusicTxt)[l.kind];
        ASSERT_TRUE(rows.is_array());
        EXPECT_EQ(rows.size(), l.rows);
        std::set<int> ids;
        for (const auto& row : rows) {
            ASSERT_TRUE(row["id"].is_number_integer());
            EXPECT_TRUE(ids.insert(row["id"].get<int>()).second) << "repeated id " << row["id"];
            EXPECT_TRUE(row["name"].is_string());
            const std::string path = row["path"].get<std::string>();
            EXPECT_EQ(path.rfind(std::string("musics/") + l.kind + "/", 0), 0u) << path;
            EXPECT_EQ(path.substr(path.size() - 4), ".mp3") << path;
        }
    }
    // The ids the screens play by number: music of the scenes, the opening's spoken pages, the
    // fight sounds.
    std::vector<std::pair<std::string, int>> used;
    for (int id : {0, 1, 2, 4, 6, 8, 9, 12, 13, 17, 18, 19, 22, 25, 27}) used.push_back({"music", id});
    for (int id = 0; id <= 7; ++id) used.push_back({"dub", id});
    for (int id : {5, 13, 21}) used.push_back({"soundEffect", id});
    for (const auto& [kind, id] : used)
        EXPECT_TRUE(game::common::getMusicPath(kind, id).has_value()) << kind << " " << id;
}

TEST_F(TextTablesCheck, OtherTxtKeysAndLists) {
    const auto& t = DataRegistry::OtherTxt;
    for (const char* key :
         {"ILike", "send", "chenJialuo", "dunEr", "hongZhou", "jingXian", "liConger", "mengSanJian",
          "qinJianQuan", "qiuXingyu", "price", "requireAge", "common", "greaterThan", "lessThan",
          "sell", "buySucceed", "haveGoods", "lessMoney", "underAge", "underCondition", "saveSuccess",
          "noSave", "notOpen", "doubleClick", "getGackMainMenu", "restart", "tianGong", "guiShen",
          "chengXi", "renWu", "jieJu", "chaHua", "enter", "nearRisk", "popUp", "niceChat", "good",
          "gambleResult", "make", "makeMoney", "makeSucceed", "noEnoughGoods", "noEnoughMoney",
          "longzhousai", "mid_autumn_title", "right", "error", "mysteriousBusinessman", "period",
          "doing", "father", "imprint", "producer"})
        expectText(t, key);
    // The about and credits pages run over several lines.
    for (const auto& [key, breaks] : {std::pair{"imprint", 3}, std::pair{"producer", 2}}) {
        const std::string text = (*t)[key].get<std::string>();
        EXPECT_GE(std::count(text.begin(), text.end(), '\n'), breaks) << key;
    }

    const std::pair<const char*, size_t> lists[] = {
        {"giveOrNot", 2}, {"browseOrNo", 2}, {"notPayOrPay", 2}, {"pinMoney", 2}, {"newYear", 2},
        {"DunErHaircut", 3}, {"huangBang", 2}, {"backCity", 3}, {"birthdayGift", 4},
        {"propRemind", 2}, {"workAdvancedRemind", 4}, {"matchName", 7}, {"match", 7},
        {"matchGirlName", 33}, {"matchRanking", 6}, {"travelHoliday", 24},
        {"traditionalOperaBoyName", 12}};
    for (const auto& [key, size] : lists) expectList(t, key, size);

    // Each waiting line names its contest, the title without its brackets.
    for (size_t i = 0; i < 7; ++i) {
        std::string title = (*t)["matchName"][i].get<std::string>();
        ASSERT_EQ(title.rfind("【", 0), 0u);
        std::string bare = title.substr(3, title.size() - 6);
        EXPECT_EQ((*t)["match"][i], "已进入 " + bare + " 赛场，请耐心等待...\\.........");
    }
    // The rival girls: 33 different names of three characters.
    std::set<std::string> names;
    for (const auto& n : (*t)["matchGirlName"]) {
        EXPECT_EQ(characters(n.get<std::string>()), 3u) << n;
        EXPECT_TRUE(names.insert(n.get<std::string>()).second) << "repeated " << n;
    }
}

TEST_F(TextTablesCheck, FactionErrandsAreChancesInPercent) {
    const Json& rows = (*DataRegistry::OtherTxt)["factionEvent"];
    ASSERT_TRUE(rows.is_array());
    ASSERT_EQ(rows.size(), 22u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]["id"], Json(i));
        ASSERT_TRUE(rows[i]["p"].is_number_integer());
        EXPECT_GE(rows[i]["p"].get<int>(), 1);
        EXPECT_LE(rows[i]["p"].get<int>(), 100);
        // Four characters in quotes whose direction alternates from row to row.
        const std::string name = rows[i]["name"].get<std::string>();
        const std::string open = i % 2 == 0 ? "“" : "”", close = i % 2 == 0 ? "”" : "“";
        EXPECT_EQ(characters(name), 6u);
        EXPECT_EQ(name.rfind(open, 0), 0u);
        EXPECT_EQ(name.substr(name.size() - close.size()), close);
    }
}

TEST_F(TextTablesCheck, StreetStoryAndSetupTables) {
    const auto& g = DataRegistry::GostreetstringsTxt;
    const std::pair<const char*, size_t> streets[] = {
        {"streetArray", 10}, {"gardenArray", 5}, {"jingXianDunEr", 2}, {"qinJianquan", 1},
        {"NanSanSuo", 1}, {"yuanBoFu", 2}, {"yunQiWeiFu", 1}, {"qinFu", 1}, {"HongZhan", 1},
        {"kwunYamTempleLayerArray", 3}, {"liChunParkArray", 1}, {"dogRaceParkOuterArray", 1},
        {"hospitalArray", 1}, {"gate", 2}, {"dogs", 4}, {"bet", 4}};
    for (const auto& [key, size] : streets) expectList(g, key, size);
    expectText(g, "doorkeeper");

    const auto& s = DataRegistry::SetPersonInfoTxt;
    expectText(s, "defaultFatherName");
    expectText(s, "defaultGirlName");
    expectText(s, "yue");
    const std::pair<const char*, size_t> setup[] = {
        {"common", 4}, {"month", 12}, {"day", 30}, {"animals", 12}, {"confirm", 5}};
    for (const auto& [key, size] : setup) expectList(s, key, size);

    const auto& story = DataRegistry::StoryTxt;
    expectText(story, "c1");
    for (int page = 1; page <= 8; ++page) {
        const std::string key = "p" + std::to_string(page);
        SCOPED_TRACE(key);
        expectText(story, key);
        const std::string text = (*story)[key].get<std::string>();
        EXPECT_EQ(text.find('\n'), std::string::npos);  // lines are marked by backslashes only
        std::stringstream lines(text);
        std::string line;
        int count = 0;
        while (std::getline(lines, line, '\\')) {
            EXPECT_FALSE(line.empty());
            ++count;
        }
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 5);
    }

    for (const char* type : {"prop", "groceries", "treasures", "clothes", "hair", "necklace",
                             "earrings", "weapon", "equip"}) {
        expectText(DataRegistry::GoodTypeTxt, type);
        const std::string tag = (*DataRegistry::GoodTypeTxt)[type].get<std::string>();
        EXPECT_EQ(tag.rfind("【", 0), 0u) << type;
    }
}

TEST_F(TextTablesCheck, CareerGuideRowsHaveTheirForm) {
    const Json& rows = *DataRegistry::StrategyTxt;
    // Grade labels ("…等级") are those of the attribute table.
    std::set<std::string> labels;
    if (DataRegistry::PropertyTxt && DataRegistry::PropertyTxt->is_object())
        for (const auto& [key, label] : DataRegistry::PropertyTxt->items())
            if (label.is_string()) labels.insert(label.get<std::string>());
    EXPECT_EQ(rows.size(), 58u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]["ID"], Json(std::to_string(i + 1)));
        const size_t job = characters(rows[i]["Job"].get<std::string>());
        EXPECT_GE(job, 2u);
        EXPECT_LE(job, 5u);
        // Requirements: label, comparison sign, number, all separated by blanks.
        std::stringstream words(rows[i]["Condition"].get<std::string>());
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        ASSERT_FALSE(w.empty());
        ASSERT_EQ(w.size() % 3, 0u);
        for (size_t k = 0; k < w.size(); k += 3) {
            EXPECT_TRUE(w[k + 1] == ">" || w[k + 1] == "<" || w[k + 1] == "=") << w[k + 1];
            EXPECT_EQ(w[k + 2].find_first_not_of("0123456789"), std::string::npos) << w[k + 2];
            const std::string grade = "等级";
            if (!labels.empty() && w[k].size() > grade.size() &&
                w[k].compare(w[k].size() - grade.size(), grade.size(), grade) == 0) {
                EXPECT_TRUE(labels.count(w[k])) << w[k];
            }
        }
    }
}

}  // namespace
