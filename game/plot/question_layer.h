// The Mid-Autumn riddle quiz (day 15 of month 8, years 8 to 13) at the lantern fair: five
// riddles from the year's bank (true-or-false in years 9, 11 and 13, three answers otherwise),
// each against an eight-second bar, with money by the number of right answers. The hostess
// stands at the left, beside the question board; every dialogue of the quiz puts its speaker
// in her place.
//
// The layer stands on the running scene at drawing order 3; its dialogue boxes are children
// of the running scene, the board and its buttons the layer's own. The answer buttons take
// touches below the dialogue box, so no answer can be given while a line plays. It pauses the
// month when it is made and gives it back through EXECUTE_EVENT when it ends.
#pragma once

#include <vector>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "plot/festival_scene.h"
#include "story/back_action_delegate.h"
#include "story/dialogue_keys.h"
#include "story/question.h"

namespace game {

// The dialogue the quiz plays.
inline constexpr DialogueKey kQuestionLayerDialogue[] = {
    {festival::DailyFile, "mid_autumn", DialogForm::LineList},
    {festival::DailyFile, "answerRight", DialogForm::LineList},
    {festival::DailyFile, "answerWrong", DialogForm::LineList},
    {festival::DailyFile, "questionHint", DialogForm::LineList},
    {festival::DailyFile, "overtimeHint", DialogForm::LineList},
    {festival::DailyFile, "questionFinish0", DialogForm::LineList},
    {festival::DailyFile, "questionFinish1", DialogForm::LineList},
    {festival::DailyFile, "questionFinish2", DialogForm::LineList},
    {festival::DailyFile, "questionFinish3", DialogForm::LineList},
    {festival::DailyFile, "questionFinish4", DialogForm::LineList},
    {festival::DailyFile, "questionFinish5", DialogForm::LineList},
};

class QuestionLayer : public engine::Layer, public BackActionDelegate {
public:
    // Seconds a question waits for its answer.
    static constexpr float AnswerSeconds = 8;
    // The tag of the time bar's filling.
    static constexpr int TimerActionTag = 81;
    // Money by right answers, 0 to 5.
    static constexpr int Prizes[6] = {0, 200, 500, 900, 1400, 2000};
    // The question's box on the board and the font sizes; an answer label starts this far
    // from its button's left edge.
    static constexpr engine::Size QuestionBox{500, 140};
    static constexpr float QuestionTextSize = 28;
    static constexpr float AnswerTextSize = 26;
    static constexpr float AnswerIndent = 40;
    static constexpr const char* AnswerButton = "images/festival/daAnTiao.png";

    // True in the years of the true-or-false bank (9, 11 and 13).
    static bool isJudgeYear(int year);

    // Starts the quiz at once: the pause, the festival music and the opening dialogue.
    static engine::Ptr<QuestionLayer> create();
    bool init() override;
    const char* className() const override { return "QuestionLayer"; }

    // The dialogue boxes call back here: after the opening the quiz screen is built; after an
    // answer's or a time-out's lines the next question shows, or the closing plays; after the
    // closing the quiz ends.
    void getBackAction() override;

    // The answer given with button t (1 to 3).
    void onAnswer(int t);

    // Step flags and the score so far.
    bool m_isFirst = true;
    bool m_isEnding = false;
    int m_questionIndex = 1;
    int m_rightCount = 0;
    std::vector<Question::Ptr> m_questionArray;

    engine::Ptr<engine::Sprite> getBaseboard() const { return m_baseboardSp; }
    engine::Ptr<engine::ProgressTimer> getProgressTimer() const { return m_progressTimer; }
    engine::Ptr<engine::Label> getQuestionTitleLabel() const { return m_questionTitleLabel; }
    engine::Ptr<engine::Label> getItemLabel(int t) const { return t == 1 ? m_aItemLabel : t == 2 ? m_bItemLabel : m_cItemLabel; }

private:
    engine::Ptr<engine::Sprite> m_baseboardSp;
    engine::Ptr<engine::Label> m_questionTitleLabel, m_aItemLabel, m_bItemLabel, m_cItemLabel;
    engine::Ptr<engine::ProgressTimer> m_progressTimer;
    engine::Ptr<engine::Menu> m_answerMenu;
    // True from a question's showing to its answer or time-out.
    bool m_isAsking = false;
    bool m_isJudge = false;

    void play(const DialogList& lines);
    void buildQuizScreen();
    void addAnswerButtons();
    void showQuestion();
    void startTimer();
    void onTimeOut();
    // The mark of question n on the board.
    void putMark(int n, bool right);
    // The closing: the prize for the right answers and its lines.
    void finishQuiz();
    int questionCount() const { return int(m_questionArray.size()); }
};

}  // namespace game
