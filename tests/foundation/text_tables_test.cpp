/*
 * Checks how TextTables finds game texts in the tables held by DataRegistry: by key, by list
 * position, by goods type and by row number. The suite setup fills six static DataRegistry fields
 * once and the tests share them, so a test that swaps a table has to put the loaded one back. A
 * lookup answers with an optional, and a miss is expected to be an empty optional. The expected
 * texts come from the loaded resource tables, so editing those texts means editing the cases here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "support/json_spot.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::DataTable;
using game::TextTables;

class TextTablesTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The resource location is chosen first because
    // the loads that follow depend on it.
    static void SetUpTestSuite() {
        jhtest::useSourceResources();
        DataRegistry::OtherTxt = game::loadDataTable("other");
        DataRegistry::GostreetstringsTxt = game::loadDataTable("gostreetstrings");
        DataRegistry::StoryTxt = game::loadDataTable("story");
        DataRegistry::SetPersonInfoTxt = game::loadDataTable("setPersonInfo");
        DataRegistry::StrategyTxt = game::loadDataTable("gonglue");
        DataRegistry::GoodTypeTxt = game::loadDataTable("goodsType");
    }
};

struct ListCase {
    // Points at the registry's own field, so a case reads the table that field holds when the loop
    // dereferences it.
    const DataTable* table;
    const char* key;
    int position;
    const char* text;  // nullptr: reads as nothing
};

TEST_F(TextTablesTest, ListsReadByPositionFromOne) {
    // The cases sit on both edges of a list: matchRanking has six entries, so 6 reads the last
    // one, while 7 and 0 read as nothing. The expression 41 - 29 asks for position 12.
    const ListCase cases[] = {
        {&DataRegistry::OtherTxt, "matchRanking", 6, "第六名"},
        {&DataRegistry::OtherTxt, "matchRanking", 1, "第一名"},
        {&DataRegistry::OtherTxt, "matchRanking", 7, nullptr},
        {&DataRegistry::OtherTxt, "matchRanking", 0, nullptr},
        {&DataRegistry::SetPersonInfoTxt, "day", 20, "廿十"},
        {&DataRegistry::SetPersonInfoTxt, "day", 21, "廿一"},
        {&DataRegistry::SetPersonInfoTxt, "day", 30, "三十"},
        {&DataRegistry::SetPersonInfoTxt, "day", 31, nullptr},
        {&DataRegistry::SetPersonInfoTxt, "animals", 12, "猪"},
        {&DataRegistry::OtherTxt, "travelHoliday", 1, "十二岁•春"},
        {&DataRegistry::OtherTxt, "travelHoliday", 24, "十七岁•冬"},
        {&DataRegistry::OtherTxt, "traditionalOperaBoyName", 41 - 29, "司马相如"},
        {&DataRegistry::GostreetstringsTxt, "streetArray", 3, "锦绣阁"},
        {&DataRegistry::GostreetstringsTxt, "gardenArray", 2, "珍宝坊"},
        {&DataRegistry::OtherTxt, "noSuchList", 1, nullptr},
        {&DataRegistry::OtherTxt, "saveSuccess", 1, nullptr},  // a text, not a list
        {&DataRegistry::OtherTxt, "factionEvent", 1, nullptr},  // records, not texts
    };
    for (const auto& c : cases) {
        // The cases share the checks below, so the trace tells which key and position failed.
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.position));
        auto text = TextTables::listText(*c.table, c.key, c.position);
        if (c.text) {
            // The marker turns an unexpected miss into a readable mismatch.
            EXPECT_EQ(text.value_or("<nothing>"), c.text);
        } else {
            EXPECT_FALSE(text.has_value());
        }
    }
}

// A choice index counts from 0 and a list position from 1: index 2 reads position 3, the last of
// three. Index 3 would need position 4 and index -1 position 0, so both read as nothing.
TEST_F(TextTablesTest, ChoiceIndexReadsTheNextPosition) {
    EXPECT_EQ(TextTables::choiceText(DataRegistry::OtherTxt, "DunErHaircut", 0).value_or(""), "张扬");
    EXPECT_EQ(TextTables::choiceText(DataRegistry::OtherTxt, "DunErHaircut", 2).value_or(""), "保守");
    EXPECT_FALSE(TextTables::choiceText(DataRegistry::OtherTxt, "DunErHaircut", 3).has_value());
    EXPECT_FALSE(TextTables::choiceText(DataRegistry::OtherTxt, "DunErHaircut", -1).has_value());
    EXPECT_EQ(TextTables::listSize(DataRegistry::OtherTxt, "DunErHaircut"), 3);
    // A key that holds a single text counts as a list of size 0.
    EXPECT_EQ(TextTables::listSize(DataRegistry::OtherTxt, "saveSuccess"), 0);
}

TEST_F(TextTablesTest, TextsByKeyAndMissingKeysReadAsNothing) {
    // The leading space is part of the stored text.
    EXPECT_EQ(TextTables::text(DataRegistry::OtherTxt, "send").value_or(""), " 赠送给");
    EXPECT_EQ(TextTables::text(DataRegistry::OtherTxt, "restart").value_or(""),
              "重新开始游戏后，之前的存档记录将\n被覆盖，确定重新开始吗？");
    EXPECT_EQ(TextTables::text(DataRegistry::GostreetstringsTxt, "doorkeeper").value_or(""), "门卫");
    EXPECT_EQ(TextTables::text(DataRegistry::StoryTxt, "c1").value_or(""), "您的输入不能带入非法字符");
    // Misses are checked with has_value(), since value_or("") would make them look like an empty
    // text.
    EXPECT_FALSE(TextTables::text(DataRegistry::OtherTxt, "badEnding").has_value());
    EXPECT_FALSE(TextTables::text(DataRegistry::OtherTxt, "giveOrNot").has_value());  // a list
    // A null table is accepted and reads as nothing, for single texts and for lists.
    EXPECT_FALSE(TextTables::text(nullptr, "send").has_value());
    EXPECT_FALSE(TextTables::listText(nullptr, "day", 1).has_value());
}

TEST_F(TextTablesTest, GoodsTypeTags) {
    EXPECT_EQ(TextTables::goodsTypeTag("groceries").value_or(""), "【杂货】");
    EXPECT_EQ(TextTables::goodsTypeTag("equip").value_or(""), "【装备】");
    EXPECT_FALSE(TextTables::goodsTypeTag("food").has_value());
    EXPECT_FALSE(TextTables::goodsTypeTag("bakery").has_value());
}

TEST_F(TextTablesTest, OpeningPagesShowEachBackslashAsALineBreak) {
    // In the C++ literal each pair of backslashes is one character: the input has one backslash,
    // then two in a row, giving one newline and then two.
    EXPECT_EQ(game::withLineBreaks("一\\二\\\\三"), "一\n二\n\n三");
    for (int page = 1; page <= 8; ++page) {
        auto raw = TextTables::text(DataRegistry::StoryTxt, "p" + std::to_string(page));
        // Stops the test on a missing page, as raw is dereferenced below.
        ASSERT_TRUE(raw.has_value()) << page;
        auto shown = game::withLineBreaks(*raw);
        EXPECT_EQ(shown.find('\\'), std::string::npos);
        // Equal counts show that neighbouring backslashes are not merged into one break.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'),
                  std::count(raw->begin(), raw->end(), '\\'));
    }
    auto waiting = TextTables::listText(DataRegistry::OtherTxt, "match", 1);
    EXPECT_EQ(game::withLineBreaks(waiting.value_or("")), "已进入 京城之花 赛场，请耐心等待...\n.........");
}

TEST_F(TextTablesTest, StrategyRowsByRowNumber) {
    // Keeps the loaded table so that the last line can restore it after the two replacements.
    const auto real = DataRegistry::StrategyTxt;
    jhtest::setTable(DataRegistry::StrategyTxt, R"([
        {"ID": "1", "Job": "甲", "Condition": "声望 > 100"},
        {"ID": "2", "Job": "乙"}
    ])");
    EXPECT_EQ(TextTables::strategyRowCount(), 2);
    auto first = TextTables::strategyRow(1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->ID, "1");
    EXPECT_EQ(first->Job, "甲");
    EXPECT_EQ(first->Condition, "声望 > 100");
    // The second row has no Condition, and the field reads as an empty string.
    EXPECT_EQ(TextTables::strategyRow(2).value_or(game::StrategyRow{}).Condition, "");
    // Row numbers run from 1 to the row count, here 2, so 0 and 3 fall just outside.
    EXPECT_FALSE(TextTables::strategyRow(0).has_value());
    EXPECT_FALSE(TextTables::strategyRow(3).has_value());
    // Without a table the count is 0 and row 1 does not exist.
    DataRegistry::StrategyTxt = nullptr;
    EXPECT_EQ(TextTables::strategyRowCount(), 0);
    EXPECT_FALSE(TextTables::strategyRow(1).has_value());
    DataRegistry::StrategyTxt = real;
}

}  // namespace
