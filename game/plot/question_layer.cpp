/*
 * Runs the quiz as a chain of steps that the end of each dialogue moves on: create() pauses the
 * month and plays the opening, and every later call of getBackAction() picks the next step from
 * m_isFirst, m_isEnding and m_questionIndex. A tapped button or a full time bar closes the open
 * question, moves the index on and plays lines, whose end leads back to getBackAction(). The two
 * share m_isAsking, so whichever comes first settles the question and the other is dropped.
 * finishQuiz() clears the screen and plays the closing, after which the month goes on.
 */
#include "plot/question_layer.h"

#include <algorithm>

#include "engine/actions.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/main_person_info.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kHostess = "images/npc/LiHui_4.png";
constexpr const char* kTitlePlate = "images/GoStreet/shoptitle.png";
constexpr const char* kBoard = "images/festival/diban.png";
constexpr const char* kTimeLeft = "images/festival/shengyushijian.png";
constexpr const char* kBarFrame = "images/festival/shijiansekuai.png";
constexpr const char* kBar = "images/festival/shijiantiao.png";
constexpr const char* kMarksStrip = "images/festival/timu.png";
constexpr const char* kAnswerButtonPressed = "images/festival/daAnTiao_anxia.png";
constexpr const char* kRightMark = "images/festival/zhenque.png";
constexpr const char* kWrongMark = "images/festival/cuowu.png";

constexpr Vec2 kQuestionTopLeft{35, 535};
constexpr float kFirstAnswerY = 360;
constexpr float kAnswerStep = 76;
constexpr float kMarkStep = 90;
constexpr float kMarkY = 85;

// Where the hostess and every speaker of the quiz stand: at the left edge, bottom-left anchored.
Vec2 speakerPoint() { return {-40 + OFFSET * 0.5f, 0}; }

// The labels start empty because showQuestion() fills the same ones again for each riddle.
Ptr<Label> textLabel(const std::string& name, float size, Size box = {}) {
    auto l = Label::create("", MVFONT, size, box, TextHAlignment::Left, TextVAlignment::Top);
    l->setName(name);
    l->setColor({0, 0, 0});
    return l;
}

// A missing text comes back as "", so the screen shows a blank label in its place.
std::string otherText(const char* key) { return TextTables::text(DataRegistry::OtherTxt, key).value_or(""); }

}  // namespace

bool QuestionLayer::isJudgeYear(int year) { return year == 9 || year == 11 || year == 13; }

Ptr<QuestionLayer> QuestionLayer::create() {
    auto layer = makeNode<QuestionLayer>();
    festival::pauseMonth();
    layer->m_questionIndex = 1;
    layer->m_rightCount = 0;
    // The four labels are made before there is a board to hold them; buildQuizScreen() and
    // addAnswerButtons() only place them, so they must exist before the opening dialogue hands
    // back.
    layer->m_questionTitleLabel = textLabel("questionTitle", QuestionTextSize, QuestionBox);
    layer->m_aItemLabel = textLabel("answerText1", AnswerTextSize);
    layer->m_bItemLabel = textLabel("answerText2", AnswerTextSize);
    layer->m_cItemLabel = textLabel("answerText3", AnswerTextSize);
    layer->play(festival::lines("mid_autumn"));
    layer->addChild(festival::background());
    return layer;
}

bool QuestionLayer::init() {
    if (!Layer::init()) return false;
    setName("QuestionLayer");
    return true;
}

void QuestionLayer::play(const DialogList& lines) { festival::play(lines, speakerPoint(), selfAs<QuestionLayer>()); }

void QuestionLayer::getBackAction() {
    // Leaving the scene below may drop the last outside reference to the layer, and this one keeps
    // it alive until the function returns.
    auto keep = selfAs<QuestionLayer>();
    if (m_isFirst) {
        m_isFirst = false;
        m_isJudge = isJudgeYear(MainPersonInfo::sharedMainPersonInfo()->getNumberYear());
        buildQuizScreen();
        m_questionArray = Question::getQuestionArray(m_isJudge ? Question::JudgeBank : Question::ChoiceBank);
        // With an empty bank there is no question to index, so the quiz goes straight to its
        // closing with no right answers.
        if (m_questionArray.empty()) {
            finishQuiz();
            return;
        }
        // The buttons are built once, here; later questions only change the text of the labels
        // that sit on them.
        showQuestion();
        addAnswerButtons();
    } else if (m_isEnding) {
        // This case must be tested before the index: after the last question the index stays past
        // the end, and the closing's hand-back would otherwise run finishQuiz() and its prize
        // again.
        m_isEnding = false;
        removeFromParent();
        festival::showGirlFigure(false);
        festival::resumeMonth();
    } else if (m_questionIndex > questionCount()) {
        // The index has already moved past the question just settled, so with five questions it is
        // 6 here after the fifth.
        finishQuiz();
    } else {
        showQuestion();
    }
}

// ---------------------------------------------------------------- the quiz screen

void QuestionLayer::buildQuizScreen() {
    auto hostess = Sprite::create(kHostess);
    hostess->setName("hostess");
    hostess->setAnchorPoint({0, 0});
    hostess->setPosition(speakerPoint());
    addChild(hostess);

    auto plate = Sprite::create(kTitlePlate);
    plate->setName("titlePlate");
    plate->setAnchorPoint({0, 1});
    plate->setPosition(305 + OFFSET * 1.5f, HEIGHT - 4);
    auto title = Label::create(otherText("mid_autumn_title"), MVFONT, QuestionTextSize);
    title->setName("title");
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(title);
    addChild(plate);

    // Everything from here to the question's title is a child of the board, so its position counts
    // from the board's bottom-left corner and moves with it.
    m_baseboardSp = Sprite::create(kBoard);
    m_baseboardSp->setName("baseboard");
    m_baseboardSp->setAnchorPoint({0, 0});
    m_baseboardSp->setPosition(313 + OFFSET * 1.5f, 6);
    addChild(m_baseboardSp);
    const float boardWidth = m_baseboardSp->getContentSize().width;

    auto timeLeft = Sprite::create(kTimeLeft);
    timeLeft->setName("timeLeft");
    timeLeft->setAnchorPoint({0, 0});
    timeLeft->setPosition(35, 135);
    m_baseboardSp->addChild(timeLeft);

    auto frame = Sprite::create(kBarFrame);
    frame->setName("timeFrame");
    frame->setAnchorPoint({0, 0});
    frame->setPosition(130, 140);
    m_baseboardSp->addChild(frame);
    m_progressTimer = ProgressTimer::create(Sprite::create(kBar));
    m_progressTimer->setName("timeBar");
    // The frame is placed by its bottom-left corner and the bar by its centre, hence the half
    // sizes: a frame 200 wide and 20 high would put the bar at (230, 150).
    m_progressTimer->setPosition(130 + frame->getContentSize().width / 2, 140 + frame->getContentSize().height / 2);
    m_progressTimer->setPercentage(0);
    m_baseboardSp->addChild(m_progressTimer, 1);

    auto strip = Sprite::create(kMarksStrip);
    strip->setName("marksStrip");
    strip->setAnchorPoint({0.5f, 0});
    strip->setPosition(boardWidth / 2, 35);
    m_baseboardSp->addChild(strip);

    m_questionTitleLabel->setAnchorPoint({0, 1});
    m_questionTitleLabel->setPosition(kQuestionTopLeft);
    m_baseboardSp->addChild(m_questionTitleLabel, 1);
}

void QuestionLayer::addAnswerButtons() {
    const float boardWidth = m_baseboardSp->getContentSize().width;
    std::vector<Ptr<MenuItem>> items;
    // The layer holds the menu, the menu its buttons and each button its callback; a strong
    // reference in the callback would close that ring and the layer would never be freed.
    Weak<QuestionLayer> weak = selfAs<QuestionLayer>();
    // In a true-or-false year the third label is left without a button and is not shown.
    const int buttons = m_isJudge ? 2 : 3;
    for (int t = 1; t <= buttons; ++t) {
        auto item = MenuItemImage::create(QuestionLayer::AnswerButton, kAnswerButtonPressed, [weak, t](MenuItem*) {
            if (auto self = weak.lock()) self->onAnswer(t);
        });
        item->setName("answer" + std::to_string(t));
        item->setTag(t);
        // The buttons go downwards from the first: y is 360, 284 and 208.
        item->setPosition(boardWidth / 2, kFirstAnswerY - kAnswerStep * float(t - 1));
        const Size size = item->getContentSize();
        auto label = getItemLabel(t);
        if (m_isJudge) {
            label->setAnchorPoint({0.5f, 0.5f});
            label->setPosition(size.width / 2, size.height / 2);
        } else {
            label->setAnchorPoint({0, 0.5f});
            label->setPosition(AnswerIndent, size.height / 2);
        }
        item->addChild(label, 1);
        items.push_back(item);
    }
    m_answerMenu = Menu::create(items);
    m_answerMenu->setName("answerMenu");
    m_answerMenu->setPosition(0, 0);
    m_baseboardSp->addChild(m_answerMenu, 1);
}

void QuestionLayer::showQuestion() {
    // The index counts from 1 and must lie within the bank; getBackAction() checks this before
    // each call except the first, where the bank is known not to be empty.
    const auto& q = m_questionArray[size_t(m_questionIndex - 1)];
    startTimer();
    m_questionTitleLabel->setString(q->getQuestionTitle());
    if (m_isJudge) {
        m_aItemLabel->setString(otherText("right"));
        m_bItemLabel->setString(otherText("error"));
    } else {
        const auto& answers = q->getanswerArray();
        // A riddle with fewer than three answers leaves the remaining buttons blank, which also
        // wipes the text of the riddle before.
        m_aItemLabel->setString(answers.size() > 0 ? answers[0] : "");
        m_bItemLabel->setString(answers.size() > 1 ? answers[1] : "");
        m_cItemLabel->setString(answers.size() > 2 ? answers[2] : "");
    }
    m_isAsking = true;
}

void QuestionLayer::startTimer() {
    // The former filling is stopped by its tag first, so two fillings never run on the bar
    // together and no old one can time out the new question.
    m_progressTimer->stopActionByTag(TimerActionTag);
    m_progressTimer->setPercentage(0);
    Weak<QuestionLayer> weak = selfAs<QuestionLayer>();
    // The bar fills evenly, standing at 25 after two of the eight seconds, and the time-out
    // follows only when it is full.
    auto fill = Sequence::create({ProgressFromTo::create(AnswerSeconds, 0, 100), CallFunc::create([weak] {
                                      if (auto self = weak.lock()) self->onTimeOut();
                                  })});
    fill->setTag(TimerActionTag);
    m_progressTimer->runAction(fill);
}

// ---------------------------------------------------------------- answers

void QuestionLayer::onTimeOut() {
    if (!m_isAsking) return;
    m_isAsking = false;
    // n keeps the number of the question just missed for its mark, while the index already points
    // to the next one for the hand-back.
    const int n = m_questionIndex++;
    play(festival::lines("overtimeHint"));
    putMark(n, false);
}

void QuestionLayer::onAnswer(int t) {
    // Stopped before anything else, so that no time-out can follow the answer while its lines
    // play.
    m_progressTimer->stopActionByTag(TimerActionTag);
    if (!m_isAsking) return;
    m_isAsking = false;
    const int n = m_questionIndex++;
    auto lines = makeDialogList();
    // The button number is compared with the riddle's stored answer; in a true-or-false year
    // button 1 carries the "right" text and button 2 the "error" text.
    if (t == m_questionArray[size_t(n - 1)]->getAnswer()) {
        if (auto line = festival::oneOfFirst("answerRight", 4)) lines->push_back(line);
        putMark(n, true);
        ++m_rightCount;
    } else {
        putMark(n, false);
        festival::append(lines, festival::lines("answerWrong"));
    }
    // The hint leads on to another riddle, so it is left out after the last one: with five
    // questions it follows answers 1 to 4.
    if (n < questionCount()) festival::append(lines, festival::lines("questionHint"));
    play(lines);
}

void QuestionLayer::putMark(int n, bool right) {
    auto mark = Sprite::create(right ? kRightMark : kWrongMark);
    mark->setName("mark" + std::to_string(n));
    // The marks stand in a row by question number, at x 90 for the first and 450 for the fifth.
    mark->setPosition(kMarkStep * float(n), kMarkY);
    m_baseboardSp->addChild(mark, 2);
}

void QuestionLayer::finishQuiz() {
    // This takes away the board with its bar and buttons, and the background too, which is why a
    // new one is added.
    removeAllChildren();
    addChild(festival::background());
    // Keeps the count within the six prizes and the six closing dialogues even if the bank held
    // more than five riddles; three right answers select 900 and "questionFinish3".
    const int right = std::clamp(m_rightCount, 0, 5);
    if (Prizes[right] > 0) MainPersonInfo::sharedMainPersonInfo()->setMoney(Prizes[right]);
    // Set before the closing plays, so that its hand-back takes the ending step.
    m_isEnding = true;
    play(festival::lines(("questionFinish" + std::to_string(right)).c_str()));
}

}  // namespace game
