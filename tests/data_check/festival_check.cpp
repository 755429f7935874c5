// The festivals' data: the two riddle banks of the Mid-Autumn quiz (rows the draw can use, right
// answers in every place, texts that fit the question board and the answer buttons) and the
// festival entries of the daily table (the lines each scene takes by position, texts that fit
// the dialogue box). The entries' forms are walked with every module's in dialogue_check.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

#include "engine/label.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "plot/competition_layer.h"
#include "plot/new_year_layer.h"
#include "plot/question_layer.h"
#include "story/dialog_tables.h"
#include "story/question.h"
#include "support/json_spot.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using jhtest::Spot;
using game::QuestionLayer;

class FestivalCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        jhtest::initHeadless();  // the fonts, for the texts' sizes
        DataRegistry::loadAllTables();
    }
    static Spot none() {
        static const jhtest::Doc empty = jhtest::Doc::parse("[]");
        return empty.root();
    }
    static Spot bank(const char* kind) {
        const auto& table = std::string(kind) == game::Question::ChoiceBank ? DataRegistry::ChoiceQuestionTxt
                                                                             : DataRegistry::JudgeQuestionTxt;
        return table ? Spot(*table)[kind] : none();
    }
    static Spot daily(const char* key) {
        const auto* e = game::DialogTables::entry("json/data/daily.data", key);
        return e ? Spot(*e) : none();
    }
};

// The characters a text takes in the dialogue box, "girlName" counted as a four-character name.
size_t boxCharacters(std::string text) {
    for (size_t at = text.find("girlName"); at != std::string::npos; at = text.find("girlName"))
        text.replace(at, 8, "四个字名");
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

TEST_F(FestivalCheck, BothBanksGiveTheDrawFiveWholeFifths) {
    for (const char* kind : {game::Question::ChoiceBank, game::Question::JudgeBank}) {
        SCOPED_TRACE(kind);
        const Spot rows = bank(kind);
        // Rows after the fifth block are never asked: the bank is a multiple of five.
        EXPECT_GE(rows.size(), 30u);
        EXPECT_EQ(rows.size() % 5, 0u);
        const size_t s = rows.size() / 5;
        std::set<std::string> questions;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]["id"].asInt(), (long long)i);
            EXPECT_TRUE(questions.insert(rows[i]["question"].asText()).second)
                << "asked twice: " << rows[i]["question"].dump();
        }
        // Each fifth is one question of the quiz: it holds every kind of right answer.
        for (size_t fifth = 0; fifth < 5; ++fifth) {
            std::set<int> answers;
            for (size_t i = fifth * s; i < (fifth + 1) * s; ++i) answers.insert(int(rows[i]["answer"].asInt()));
            const std::set<int> every = kind == std::string(game::Question::ChoiceBank) ? std::set<int>{1, 2, 3}
                                                                                      : std::set<int>{0, 1};
            EXPECT_EQ(answers, every) << "fifth " << fifth + 1;
        }
    }
    // Three different answers to every riddle.
    for (const Spot& row : bank(game::Question::ChoiceBank).elements()) {
        std::set<std::string> choices;
        for (const Spot& c : row["choice"].elements()) choices.insert(c.asText());
        EXPECT_EQ(choices.size(), 3u) << row["question"].dump();
        EXPECT_EQ(choices.count(""), 0u) << row["question"].dump();
    }
}

TEST_F(FestivalCheck, QuestionsFitTheBoardAndAnswersTheirButtons) {
    const float button = engine::Sprite::create(QuestionLayer::AnswerButton)->getContentSize().width;
    // An answer starts at the indent and keeps as much room at the right.
    const float answerRoom = button - 2 * QuestionLayer::AnswerIndent;
    size_t questions = 0;
    for (const char* kind : {game::Question::ChoiceBank, game::Question::JudgeBank}) {
        for (const Spot& row : bank(kind).elements()) {
            ++questions;
            const std::string q = row["question"].asText();
            auto label = engine::Label::create(q, game::MVFONT, QuestionLayer::QuestionTextSize,
                                               {QuestionLayer::QuestionBox.width, 0});
            EXPECT_LE(label->getContentSize().height, QuestionLayer::QuestionBox.height) << q;
            if (!row.has("choice")) continue;
            for (const Spot& c : row["choice"].elements()) {
                auto answer = engine::Label::create(c.asText(), game::MVFONT, QuestionLayer::AnswerTextSize);
                EXPECT_LE(answer->getContentSize().width, answerRoom) << q << " / " << c.dump();
            }
        }
    }
    EXPECT_GE(questions, 60u);
}

TEST_F(FestivalCheck, TheEntriesHoldTheLinesTheScenesTakeByPosition) {
    // One result line per outcome, winner first, then placed, then not placed.
    EXPECT_EQ(daily("chongyangjie5").size(), 3u);
    // The registration line reads on into the girl's name and the waiting line.
    EXPECT_GE(daily("chongyangjie3").size(), 1u);
    // A question under a choice overlay cannot be advanced: its later lines would never show.
    EXPECT_EQ(daily("chongyangjie1").size(), 1u);
    EXPECT_EQ(daily("newYear1").size(), 1u);
    // One of the first four is drawn.
    EXPECT_GE(daily("answerRight").size(), 4u);
    EXPECT_GE(daily("newYear0").size(), 4u);
    // The small envelope's line, the large one's, then lines for both.
    EXPECT_GE(daily("newYear2").size(), 3u);
    for (int right = 0; right <= 5; ++right) EXPECT_NE(daily(("questionFinish" + std::to_string(right)).c_str()).size(), 0u);
}

TEST_F(FestivalCheck, TheFestivalLinesFitTheBox) {
    // Three rows of the box at 853 points wide, with room for a four-character name; the
    // girl's faces are those her figure has at every age.
    constexpr size_t kMostCharacters = 72;
    constexpr int kGirlFaces = 12;
    size_t longestWait = 0;
    for (const Spot& w : Spot(*DataRegistry::OtherTxt)["match"].elements())
        longestWait = std::max(longestWait, boxCharacters(w.asText()));
    std::vector<std::span<const game::DialogueKey>> tables = {game::kCompetitionLayerDialogue,
                                                             game::kQuestionLayerDialogue, game::kNewYearLayerDialogue};
    for (const auto& keys : tables) {
        for (const auto& k : keys) {
            const Spot rows = daily(k.key);
            EXPECT_NE(rows.size(), 0u) << k.key;
            for (size_t i = 0; i < rows.size(); ++i) {
                const std::string talk = rows[i]["talk"].asText();
                size_t shown = boxCharacters(talk);
                if (std::string(k.key) == "chongyangjie3" && i == 0) shown += boxCharacters("girlName") + longestWait;
                EXPECT_LE(shown, kMostCharacters) << k.key << ": " << talk;
                if (rows[i]["id"].is("0")) {
                    EXPECT_LT(rows[i]["expression"].asInt(), kGirlFaces) << k.key << ": " << talk;
                }
            }
        }
    }
}

}  // namespace
