// The questions of the Mid-Autumn riddle quiz. Each year's quiz asks five lantern riddles drawn
// from one of two banks: three-answer riddles (ChoiceQuestionTxt, list "choiceQuestion") or
// true-or-false statements about a riddle's answer (JudgeQuestionTxt, list "judgeQuestion").
//   choice row: {"id": position - 1, "question": text, "choice": [three texts], "answer": 1..3}
//   judge row:  {"id": position - 1, "question": text, "answer": 1 true | 0 false}
// The draw spreads a quiz over the whole bank: the rows fall into five consecutive blocks of
// s = rows / 5 (rounded down), and question i comes from block i, so no row is asked twice in
// one quiz; the rows after the fifth block are never asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class Question {
public:
    using Ptr = std::shared_ptr<Question>;

    static constexpr const char* ChoiceBank = "choiceQuestion";
    static constexpr const char* JudgeBank = "judgeQuestion";
    // The number of questions of one quiz.
    static constexpr int QuizLength = 5;

    // Five questions of the named bank in quiz order: question i is row (i - 1) * s + r of the
    // bank, r drawn uniformly from 1 to s. None, logged, for an unknown bank, a bank that is
    // not loaded or one of fewer than five rows.
    static std::vector<Ptr> getQuestionArray(const std::string& kind);

    Question(std::string title, std::vector<std::string> answers, int answer)
        : m_questionTitle(std::move(title)), m_answerArray(std::move(answers)), m_answer(answer) {}

    const std::string& getQuestionTitle() const { return m_questionTitle; }
    // The answer texts in stored order; empty for a true-or-false question.
    const std::vector<std::string>& getanswerArray() const { return m_answerArray; }
    // The number of the right button: 1 to 3 for a choice question; 1 (true) or 2 (false) for
    // a true-or-false one.
    int getAnswer() const { return m_answer; }

private:
    std::string m_questionTitle;
    std::vector<std::string> m_answerArray;
    int m_answer;
};

}  // namespace game
