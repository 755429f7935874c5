// The quiz drawing over banks put in place of the shipped ones: one question from each fifth,
// the rows after the last whole fifth never asked, a false statement answered by the second
// button, and a bank too short to draw from giving no question instead of reading past it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "story/question.h"
#include "support/json_spot.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::Question;

// Banks of n rows in place of the shipped ones; a row's question text is its row number (from 1).
void useChoiceBank(int n) {
    jhtest::setTable(DataRegistry::ChoiceQuestionTxt, R"({"choiceQuestion": []})");
    jhtest::editTable(DataRegistry::ChoiceQuestionTxt, [n](jhtest::Spot t) {
        for (int i = 0; i < n; ++i) {
            const jhtest::Spot row = t["choiceQuestion"][i];
            row["id"] = i;
            row["question"] = std::to_string(i + 1);
            row["choice"].setJson(R"(["甲", "乙", "丙"])");
            row["answer"] = i % 3 + 1;
        }
    });
}
void useJudgeBank(int n) {
    jhtest::setTable(DataRegistry::JudgeQuestionTxt, R"({"judgeQuestion": []})");
    jhtest::editTable(DataRegistry::JudgeQuestionTxt, [n](jhtest::Spot t) {
        for (int i = 0; i < n; ++i) {
            const jhtest::Spot row = t["judgeQuestion"][i];
            row["id"] = i;
            row["question"] = std::to_string(i + 1);
            row["answer"] = i % 2;
        }
    });
}

class QuestionDrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { jhtest::useSourceResources(); }
    void SetUp() override {
        choice = DataRegistry::ChoiceQuestionTxt;
        judge = DataRegistry::JudgeQuestionTxt;
        engine::logrec::clear();
    }
    void TearDown() override {
        DataRegistry::ChoiceQuestionTxt = choice;
        DataRegistry::JudgeQuestionTxt = judge;
    }
    static int rowOf(const Question::Ptr& q) { return std::stoi(q->getQuestionTitle()); }
    game::DataTable choice, judge;
};

TEST_F(QuestionDrawingTest, EachQuestionComesFromItsOwnFifth) {
    struct Case {
        int rows;
        int fifth;  // rows per fifth
    };
    // 10 rows: fifths of two, all asked; 14 rows: fifths of two as well, rows 11 to 14 never.
    for (const Case& c : {Case{10, 2}, Case{14, 2}, Case{37, 7}}) {
        SCOPED_TRACE(c.rows);
        useChoiceBank(c.rows);
        std::set<int> asked;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            engine::Random::seed(seed);
            auto qs = Question::getQuestionArray(Question::ChoiceBank);
            ASSERT_EQ(qs.size(), 5u);
            for (int i = 1; i <= 5; ++i) {
                const int row = rowOf(qs[size_t(i - 1)]);
                EXPECT_GE(row, (i - 1) * c.fifth + 1);
                EXPECT_LE(row, i * c.fifth);
                asked.insert(row);
                // The stored answers and their place.
                EXPECT_EQ(qs[size_t(i - 1)]->getanswerArray(), (std::vector<std::string>{"甲", "乙", "丙"}));
                EXPECT_EQ(qs[size_t(i - 1)]->getAnswer(), (row - 1) % 3 + 1);
            }
        }
        // Every row of the five fifths is drawn at some time, none after them.
        EXPECT_EQ(asked.size(), size_t(5 * c.fifth));
        EXPECT_EQ(*asked.rbegin(), 5 * c.fifth);
    }
}

TEST_F(QuestionDrawingTest, AFalseStatementIsAnsweredByTheSecondButton) {
    useJudgeBank(10);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        for (const auto& q : Question::getQuestionArray(Question::JudgeBank)) {
            EXPECT_TRUE(q->getanswerArray().empty());
            // Row r stores r - 1 mod 2: odd rows are false (0), even rows true (1).
            EXPECT_EQ(q->getAnswer(), rowOf(q) % 2 == 1 ? 2 : 1) << "row " << rowOf(q);
        }
    }
}

TEST_F(QuestionDrawingTest, ABankTooShortOrUnknownGivesNoQuestion) {
    useChoiceBank(4);
    EXPECT_TRUE(Question::getQuestionArray(Question::ChoiceBank).empty());
    EXPECT_TRUE(engine::logrec::contains("quiz: the bank \"choiceQuestion\" has 4 rows, fewer than 5"));
    useChoiceBank(5);
    auto five = Question::getQuestionArray(Question::ChoiceBank);
    ASSERT_EQ(five.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rowOf(five[size_t(i)]), i + 1);
    EXPECT_TRUE(Question::getQuestionArray("riddles").empty());
    EXPECT_TRUE(engine::logrec::contains("quiz: no question bank \"riddles\""));
}

TEST_F(QuestionDrawingTest, TheShippedBanksGiveFiveDifferentQuestions) {
    DataRegistry::ChoiceQuestionTxt = nullptr;
    DataRegistry::JudgeQuestionTxt = nullptr;
    for (const char* kind : {Question::ChoiceBank, Question::JudgeBank}) {
        engine::Random::seed(7);
        auto qs = Question::getQuestionArray(kind);
        ASSERT_EQ(qs.size(), 5u) << kind;
        std::set<std::string> titles;
        for (const auto& q : qs) titles.insert(q->getQuestionTitle());
        EXPECT_EQ(titles.size(), 5u) << kind;
    }
}

}  // namespace
