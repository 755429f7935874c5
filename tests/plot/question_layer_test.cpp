// The Mid-Autumn quiz through the runner's festival step: the prize by right answers, the
// buttons of the two kinds of year, the time bar, the lines after each answer, the marks, and
// the month taken and given back once.
#include "festival_fixture.h"
#include "foundation/data_registry.h"

namespace {

using namespace festtest;
using engine::Director;
using game::QuestionLayer;

class QuestionTest : public FestivalTest {
protected:
    void TearDown() override {
        game::DataRegistry::JudgeQuestionTxt = judgeBank;
        FestivalTest::TearDown();
    }
    Ptr<QuestionLayer> openQuiz(int year) { return openFestival<QuestionLayer>(Festival::MidAutumn, year); }
    // Plays the opening: the board is up, question 1 on show, no dialogue.
    void toFirstQuestion(const Ptr<QuestionLayer>& q) {
        advanceUntil([&] { return !box() && q->getBaseboard(); });
    }
    Ptr<engine::Node> button(const Ptr<QuestionLayer>& q, int t) {
        return engine::findByName(q->getBaseboard(), "answer" + std::to_string(t));
    }
    void answer(const Ptr<QuestionLayer>& q, int t) {
        auto b = button(q, t);
        ASSERT_TRUE(b) << "no button " << t;
        engine::tapNode(b);
        Director::shared().step(1.0 / 60);
    }
    // A button other than the right one.
    static int wrongButton(const Ptr<QuestionLayer>& q, int buttons) {
        return q->m_questionArray[size_t(q->m_questionIndex - 1)]->getAnswer() % buttons + 1;
    }
    static int rightButton(const Ptr<QuestionLayer>& q) {
        return q->m_questionArray[size_t(q->m_questionIndex - 1)]->getAnswer();
    }
    // Plays the lines after an answer or a time-out, up to the next question or the closing.
    std::vector<std::string> playReply(const Ptr<QuestionLayer>& q) {
        shown.clear();
        advanceUntil([&] { return !box() || q->m_isEnding; });
        return shown;
    }
    static std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // Puts a bank of five statements in place of the shipped one, all true or all false.
    void useJudgeBank(int storedAnswer) {
        jhtest::setTable(game::DataRegistry::JudgeQuestionTxt, R"({"judgeQuestion": []})");
        jhtest::editTable(game::DataRegistry::JudgeQuestionTxt, [storedAnswer](jhtest::Spot t) {
            for (int i = 0; i < 5; ++i) {
                const jhtest::Spot row = t["judgeQuestion"][i];
                row["id"] = i;
                row["question"] = "陈述" + std::to_string(i);
                row["answer"] = storedAnswer;
            }
        });
    }
    game::DataTable judgeBank = game::DataRegistry::JudgeQuestionTxt;
};

TEST_F(QuestionTest, ThePrizeByRightAnswersWithItsLinesAndMarks) {
    struct Case {
        int year;
        std::array<bool, 5> right;
        int money;
        const char* what;
    };
    const Case cases[] = {
        {8, {false, false, false, false, false}, 0, "none right: no money"},
        {9, {true, false, false, false, false}, 200, "one"},
        {10, {true, false, true, false, false}, 500, "two"},
        {11, {false, true, true, true, false}, 900, "three"},
        {12, {true, true, false, true, true}, 1400, "four"},
        {13, {true, true, true, true, true}, 2000, "all five"},
    };
    const auto rightLines = talks("answerRight");
    const std::vector<std::string> firstFour(rightLines.begin(), rightLines.begin() + 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newScene();
        const double money0 = money();
        auto q = openQuiz(c.year);
        toFirstQuestion(q);
        const int buttons = QuestionLayer::isJudgeYear(c.year) ? 2 : 3;
        int rights = 0;
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            answer(q, c.right[size_t(n - 1)] ? rightButton(q) : wrongButton(q, buttons));
            rights += c.right[size_t(n - 1)];
            EXPECT_EQ(q->m_questionIndex, n + 1);
            EXPECT_EQ(q->m_rightCount, rights);
            // The mark of question n, across the board at 90 n.
            auto mark = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(q->getBaseboard(), "mark" + std::to_string(n)));
            ASSERT_TRUE(mark);
            EXPECT_EQ(mark->getSource(), c.right[size_t(n - 1)] ? "images/festival/zhenque.png" : "images/festival/cuowu.png");
            EXPECT_FLOAT_EQ(mark->getPosition().x, 90.f * float(n));
            EXPECT_FLOAT_EQ(mark->getPosition().y, 85.f);
            // One of the first four right lines, or every wrong line; the call to the next
            // question after every answer but the fifth.
            auto reply = playReply(q);
            const auto hint = n < 5 ? talks("questionHint") : std::vector<std::string>{};
            if (c.right[size_t(n - 1)]) {
                ASSERT_EQ(reply.size(), 1 + hint.size());
                EXPECT_NE(std::find(firstFour.begin(), firstFour.end(), reply[0]), firstFour.end()) << reply[0];
                EXPECT_EQ(std::vector<std::string>(reply.begin() + 1, reply.end()), hint);
            } else {
                EXPECT_EQ(reply, concat(talks("answerWrong"), hint));
            }
        }
        // The closing for the right count, with its prize.
        ASSERT_TRUE(q->m_isEnding);
        EXPECT_EQ(money() - money0, c.money);
        EXPECT_EQ(engine::findAllByClass(q, "Sprite").size(), 1u);  // the festival ground alone
        shown.clear();
        advanceUntil([&] { return !q->getParent(); });
        EXPECT_EQ(shown, talks(("questionFinish" + std::to_string(rights)).c_str()));
        EXPECT_EQ(executes, 1);
    }
}

TEST_F(QuestionTest, TwoButtonsInTheTrueOrFalseYearsAndThreeLeftAlignedOtherwise) {
    for (int year = 8; year <= 13; ++year) {
        SCOPED_TRACE(year);
        newScene();
        auto q = openQuiz(year);
        toFirstQuestion(q);
        const bool judge = year == 9 || year == 11 || year == 13;
        EXPECT_EQ(QuestionLayer::isJudgeYear(year), judge);
        EXPECT_TRUE(button(q, 1));
        EXPECT_TRUE(button(q, 2));
        EXPECT_EQ(button(q, 3) != nullptr, !judge);
        const auto& first = q->m_questionArray[0];
        EXPECT_EQ(q->getQuestionTitleLabel()->getString(), first->getQuestionTitle());
        for (int t = 1; t <= (judge ? 2 : 3); ++t) {
            auto b = button(q, t);
            EXPECT_FLOAT_EQ(b->getPosition().x, q->getBaseboard()->getContentSize().width / 2);
            EXPECT_FLOAT_EQ(b->getPosition().y, 360.f - 76.f * float(t - 1));
            auto label = q->getItemLabel(t);
            ASSERT_EQ(label->getParent(), b.get());
            if (judge) {
                EXPECT_EQ(label->getString(), t == 1 ? "正确" : "错误");
                EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 0.5f);
                EXPECT_FLOAT_EQ(label->getPosition().x, b->getContentSize().width / 2);
            } else {
                EXPECT_EQ(label->getString(), first->getanswerArray()[size_t(t - 1)]);
                EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 0.f);
                EXPECT_FLOAT_EQ(label->getPosition().x, 40.f);
            }
        }
        // Each question shows its own answers.
        answer(q, 1);
        playReply(q);
        if (!judge) {
            EXPECT_EQ(q->getItemLabel(2)->getString(), q->m_questionArray[1]->getanswerArray()[1]);
        }
        EXPECT_EQ(q->getQuestionTitleLabel()->getString(), q->m_questionArray[1]->getQuestionTitle());
    }
}

TEST_F(QuestionTest, AFalseStatementIsRightWithTheSecondButton) {
    struct Case {
        int stored;
        int button;
        int rights;
    };
    for (const Case& c : {Case{0, 2, 5}, Case{0, 1, 0}, Case{1, 1, 5}, Case{1, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", button " << c.button);
        newScene();
        game::Event::initEventData(false);
        useJudgeBank(c.stored);
        auto q = openQuiz(9);
        toFirstQuestion(q);
        for (int n = 1; n <= 5; ++n) {
            answer(q, c.button);
            playReply(q);
        }
        EXPECT_EQ(q->m_rightCount, c.rights);
    }
}

TEST_F(QuestionTest, AQuestionLeftForEightSecondsIsMarkedWrongWithTheTimeOutLinesAlone) {
    auto q = openQuiz(8);
    toFirstQuestion(q);
    auto bar = q->getProgressTimer();
    EXPECT_LT(bar->getPercentage(), 0.5f);
    for (int i = 0; i < 79; ++i) Director::shared().step(0.1);
    EXPECT_NEAR(bar->getPercentage(), 98.75f, 0.5f);
    EXPECT_FALSE(box());
    EXPECT_EQ(q->m_questionIndex, 1);
    Director::shared().step(0.11);
    ASSERT_TRUE(box());
    EXPECT_EQ(q->m_questionIndex, 2);
    EXPECT_EQ(q->m_rightCount, 0);
    auto mark = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(q->getBaseboard(), "mark1"));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->getSource(), "images/festival/cuowu.png");
    EXPECT_EQ(playReply(q), talks("overtimeHint"));
    // The next question starts its bar from empty.
    EXPECT_FALSE(q->m_isEnding);
    EXPECT_LT(bar->getPercentage(), 0.5f);
}

TEST_F(QuestionTest, TheLastQuestionLeftAloneEndsWithTheTimeOutLinesThenTheClosing) {
    auto q = openQuiz(10);
    toFirstQuestion(q);
    for (int n = 1; n <= 4; ++n) {
        answer(q, rightButton(q));
        playReply(q);
    }
    Director::shared().step(8.1);
    EXPECT_EQ(playReply(q), talks("overtimeHint"));
    ASSERT_TRUE(q->m_isEnding);
    EXPECT_EQ(q->m_rightCount, 4);
    shown.clear();
    advanceUntil([&] { return !q->getParent(); });
    EXPECT_EQ(shown, talks("questionFinish4"));
}

TEST_F(QuestionTest, AnAnswerStopsTheBarAndNoAnswerIsTakenWhileALinePlays) {
    auto q = openQuiz(12);
    toFirstQuestion(q);
    Director::shared().step(4);
    const float at = q->getProgressTimer()->getPercentage();
    answer(q, rightButton(q));
    ASSERT_TRUE(box());
    // The dialogue box takes every tap: the buttons beneath it do nothing.
    answer(q, 1);
    answer(q, 2);
    EXPECT_EQ(q->m_questionIndex, 2);
    EXPECT_EQ(q->m_rightCount, 1);
    // The bar stays where the answer stopped it, however long the line is read.
    Director::shared().step(10);
    EXPECT_FLOAT_EQ(q->getProgressTimer()->getPercentage(), at);
    EXPECT_EQ(q->m_questionIndex, 2);
    EXPECT_FALSE(engine::findByName(q->getBaseboard(), "mark2"));
}

TEST_F(QuestionTest, TheMonthIsTakenOnceAndGivenBackOnceAndTheLayerIsGone) {
    auto q = openQuiz(8);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(countMusic(game::festival::MusicId), 1);
    EXPECT_EQ(flag(game::First_Mid_Autumn_1), 1);
    EXPECT_FALSE(runFestivalStep(Festival::MidAutumn));
    // The hostess stands where the quiz's speakers stand.
    ASSERT_TRUE(box());
    toFirstQuestion(q);
    auto hostess = engine::findByName(q, "hostess");
    ASSERT_TRUE(hostess);
    EXPECT_FLOAT_EQ(hostess->getPosition().x, -40 + game::OFFSET * 0.5f);
    for (int n = 1; n <= 5; ++n) {
        answer(q, rightButton(q));
        playReply(q);
    }
    advanceUntil([&] { return !q->getParent(); });
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(executes, 1);
    EXPECT_FALSE(onScene<QuestionLayer>());
    EXPECT_FALSE(box());
    EXPECT_TRUE(game::GirlLayer::getSharedGirlLayer()->isVisible());
}

TEST_F(QuestionTest, WithoutABankTheQuizClosesWithNoRightAnswer) {
    jhtest::setTable(game::DataRegistry::JudgeQuestionTxt, R"({"judgeQuestion": []})");
    const double money0 = money();
    auto q = openQuiz(9);
    advanceUntil([&] { return q->m_isEnding; });
    shown.clear();
    advanceUntil([&] { return !q->getParent(); });
    EXPECT_EQ(shown, talks("questionFinish0"));
    EXPECT_EQ(money(), money0);
    EXPECT_EQ(executes, 1);
}

}  // namespace
