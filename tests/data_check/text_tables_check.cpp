// The music table and the fixed-text tables: every text is written, the told texts and counts
// hold, and every sound the game asks for by id has a row. (Which keys each table has, with
// their kinds and the lengths of the lists read by position, is its form, checked at load.)
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "foundation/music.h"
#include "foundation/text_tables.h"
#include "support/json_spot.h"

namespace {

using game::DataRegistry;
using game::DataTable;
using jhtest::Spot;

size_t characters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

class TextTablesCheck : public datacheck::TablesCheck {
protected:

    // No text of the table, nor of its lists of texts, is left empty.
    static void expectEveryTextWritten(const DataTable& table) {
        const Spot whole(*table);
        for (const std::string& key : whole.keys()) {
            SCOPED_TRACE(key);
            const Spot value = whole[key];
            if (value.isString()) {
                EXPECT_FALSE(value.asText().empty());
            }
            if (value.isArray())
                for (const Spot& t : value.elements())
                    if (t.isString()) {
                        EXPECT_FALSE(t.asText().empty());
                    }
        }
    }
};

TEST_F(TextTablesCheck, EveryTableIsInTheRegistryWithItsTextsWritten) {
    for (const DataTable* t : {&DataRegistry::MusicTxt, &DataRegistry::StrategyTxt}) EXPECT_TRUE(*t);
    for (const DataTable* t : {&DataRegistry::OtherTxt, &DataRegistry::GostreetstringsTxt, &DataRegistry::StoryTxt,
                               &DataRegistry::SetPersonInfoTxt, &DataRegistry::GoodTypeTxt}) {
        ASSERT_TRUE(*t);
        expectEveryTextWritten(*t);
    }
}

TEST_F(TextTablesCheck, MusicTableRowsAndEverySoundAskedForById) {
    const struct {
        const char* kind;
        size_t rows;
    } lists[] = {{"soundEffect", 26}, {"dub", 9}, {"music", 28}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.kind);
        const Spot rows = Spot(*DataRegistry::MusicTxt)[l.kind];
        EXPECT_EQ(rows.size(), l.rows);
        std::set<int> ids;
        for (const Spot& row : rows.elements()) {
            EXPECT_TRUE(ids.insert(int(row["id"].asInt())).second) << "repeated id " << row["id"].dump();
            const std::string path = row["path"].asText();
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

TEST_F(TextTablesCheck, OtherTxtToldTexts) {
    const Spot t(*DataRegistry::OtherTxt);
    // The about and credits pages run over several lines.
    for (const auto& [key, breaks] : {std::pair{"imprint", 3}, std::pair{"producer", 2}}) {
        const std::string text = t[key].asText();
        EXPECT_GE(std::count(text.begin(), text.end(), '\n'), breaks) << key;
    }

    // Each waiting line names its contest, the title without its brackets.
    for (size_t i = 0; i < 7; ++i) {
        std::string title = t["matchName"][i].asText();
        ASSERT_EQ(title.rfind("【", 0), 0u);
        std::string bare = title.substr(3, title.size() - 6);
        EXPECT_EQ(t["match"][i].asText(), "已进入 " + bare + " 赛场，请耐心等待...\\.........");
    }
    // The rival girls: 33 different names of three characters.
    std::set<std::string> names;
    for (const Spot& n : t["matchGirlName"].elements()) {
        EXPECT_EQ(characters(n.asText()), 3u) << n.dump();
        EXPECT_TRUE(names.insert(n.asText()).second) << "repeated " << n.dump();
    }
}

TEST_F(TextTablesCheck, FactionErrandsAreChancesInPercent) {
    const Spot rows = Spot(*DataRegistry::OtherTxt)["factionEvent"];
    ASSERT_EQ(rows.size(), 22u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]["id"].asInt(), (long long)i);
        EXPECT_GE(rows[i]["p"].asInt(), 1);
        EXPECT_LE(rows[i]["p"].asInt(), 100);
        // Four characters in quotes whose direction alternates from row to row.
        const std::string name = rows[i]["name"].asText();
        const std::string open = i % 2 == 0 ? "“" : "”", close = i % 2 == 0 ? "”" : "“";
        EXPECT_EQ(characters(name), 6u);
        EXPECT_EQ(name.rfind(open, 0), 0u);
        EXPECT_EQ(name.substr(name.size() - close.size()), close);
    }
}

TEST_F(TextTablesCheck, OpeningPagesAndGoodsTypeTags) {
    const Spot story(*DataRegistry::StoryTxt);
    for (int page = 1; page <= 8; ++page) {
        const std::string key = "p" + std::to_string(page);
        SCOPED_TRACE(key);
        const std::string text = story[key].asText();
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

    const Spot tags(*DataRegistry::GoodTypeTxt);
    for (const std::string& type : tags.keys()) EXPECT_EQ(tags[type].asText().rfind("【", 0), 0u) << type;
}

TEST_F(TextTablesCheck, CareerGuideRequirementsReadAsConditions) {
    const Spot rows(*DataRegistry::StrategyTxt);
    // Grade labels ("…等级") are those of the attribute table.
    std::set<std::string> labels;
    if (DataRegistry::PropertyTxt && Spot(*DataRegistry::PropertyTxt).isObject())
        for (const Spot& label : Spot(*DataRegistry::PropertyTxt).elements())
            if (label.isString()) labels.insert(label.asText());
    EXPECT_EQ(rows.size(), 58u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]["ID"].asText(), std::to_string(i + 1));
        const size_t job = characters(rows[i]["Job"].asText());
        EXPECT_GE(job, 2u);
        EXPECT_LE(job, 5u);
        // Requirements: label, comparison sign, number, all separated by blanks.
        std::stringstream words(rows[i]["Condition"].asText());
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
