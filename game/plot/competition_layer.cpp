/*
 * Runs the contest as a chain of dialogue boxes, each of which calls getBackAction when it ends.
 * That method looks at the step flags and opens the next step: the call to choose, the result with
 * the payment and the board, the closing lines, and at last the clean-up. A tapped contest button
 * enters the chain from the side through onContest, which stores the choice and plays the
 * registration lines. Scoring reads the attributes, the lesson grade and the year at the moment
 * the result step runs, and leaves the place in m_rank for the closing step.
 */
#include "plot/competition_layer.h"

#include <algorithm>

#include "engine/label.h"
#include "engine/log.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/game_data_handle.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/schedule_plan.h"
#include "story/choice_overlay.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

using namespace engine;

// The order matters: the row number counted from 1 is the button's number, the picture number plus
// one, and the position used in the "match" and "matchName" texts.
const std::array<CompetitionLayer::Contest, 7> CompetitionLayer::Contests = {{
    {"ceremony", "temperament", 8, "lifa"},
    {"courage", "skill", 6, "mashu"},
    {"affine", "skill", 11, "pengren"},
    {"selfconfidence", "feel", 0, "shuhua"},
    {"physicalpower", "muscle", 4, "wushu"},
    {"eloquence", "charm", 14, "wudao"},
    {"belief", "wakan", 10, "maoshan"},
}};

// Indexed by place - 1, so a girl placed third gets the entry {500, 60}.
const std::array<CompetitionLayer::Prize, 6> CompetitionLayer::Prizes = {{
    {2000, 120},
    {1000, 80},
    {500, 60},
    {200, 50},
    {100, 40},
    {100, 30},
}};

namespace {

constexpr const char* kButtonFrame = "images/festival/chongyangjieAnniu.png";
constexpr const char* kButtonFramePressed = "images/festival/chongyangjieAnniu_anxia.png";
constexpr float kButtonLeft = 140;
constexpr float kButtonTop = 555;
constexpr float kColumnStep = 310;
constexpr float kRowStep = 97;
constexpr float kBoardTitleY = 335;
constexpr float kBoardFirstRowY = 305;
constexpr float kBoardRowStep = 30;
constexpr float kBoardFontSize = 24;
constexpr int kRankedRows = 6;

// Positions are passed counted from 1. A missing text becomes an empty string, so a gap in the
// table leaves a blank and does not stop the contest.
std::string otherText(const char* key, int position) {
    return TextTables::listText(DataRegistry::OtherTxt, key, position).value_or("");
}

}  // namespace

Ptr<CompetitionLayer> CompetitionLayer::create() {
    auto layer = makeNode<CompetitionLayer>();
    // The month must be paused before the first box opens; finish is the matching resume.
    festival::pauseMonth();
    layer->play(festival::lines("chongyangjie0"));
    return layer;
}

bool CompetitionLayer::init() {
    if (!Layer::init()) return false;
    setName("CompetitionLayer");
    return true;
}

void CompetitionLayer::play(const DialogList& lines) {
    festival::play(lines, {WIDTH * 0.5f, 0}, selfAs<CompetitionLayer>());
}

// Each branch clears its own flag before it opens the next box, so the end of that box falls
// through to the following step. With no flag left set, the contest is over.
void CompetitionLayer::getBackAction() {
    // The call to choose waits under the overlay; only a contest button goes on from there.
    if (m_chooseLayer.lock()) return;
    // Holds the layer for the length of the call, since finish removes it from its parent, which
    // may drop the last other reference.
    auto keep = selfAs<CompetitionLayer>();
    if (m_isFirst) {
        m_isFirst = false;
        showContests();
    } else if (m_isSecond) {
        m_isSecond = false;
        m_isEnding = true;
        // Scoring also pays the prize and draws the board, so this must run once per contest. The
        // board is therefore up while the result line plays.
        m_rank = getGirlRank();
        // One line of three: the winner's, a placed girl's, or the line for no place.
        auto result = festival::lines("chongyangjie5");
        const size_t which = m_rank == 1 ? 0 : m_rank == NotPlaced ? 2 : 1;
        auto line = makeDialogList();
        if (which < result->size()) line->push_back((*result)[which]);
        play(line);
    } else if (m_isEnding) {
        m_isEnding = false;
        auto closing = makeDialogList();
        if (m_rank == 1) {
            // The flag outlives this layer: status 0 means no earlier win, and it is set here so
            // that a later win plays the other lines.
            auto first = GameEvent::getEventByEventName(First_ChongYanJie_First);
            if (first && first->getEventStatus() == 0) {
                first->setEventStatus(1);
                festival::append(closing, festival::lines("chongyangjie7"));
            } else {
                festival::append(closing, festival::lines("chongyangjie8"));
            }
        }
        festival::append(closing, festival::lines("chongyangjie6"));
        play(closing);
        // Takes down only the ranking board. The closing box is a child of the running scene, so
        // it stays.
        removeAllChildren();
    } else {
        finish();
    }
}

void CompetitionLayer::showContests() {
    auto box = festival::play(festival::lines("chongyangjie1"), {WIDTH * 0.5f, 0}, selfAs<CompetitionLayer>());
    if (!box) return;
    // The festival ground behind the call to choose, inside its box.
    box->addChild(festival::background(), -1);
    m_dialogLayer = box;

    // Each contest's picture on the festival's button frame, two to a row.
    ChoiceOverlay::Options ask;
    // Pictures are numbered from 0 and button names from 1: k = 0 gives the picture chongyangjie0
    // and the name contest1.
    for (int k = 0; k < int(Contests.size()); ++k) {
        const std::string picture = "images/festival/chongyangjie" + std::to_string(k);
        ask.buttons.push_back({"contest" + std::to_string(k + 1), "", picture + ".png", picture + "_anxia.png"});
    }
    ask.look.normal = kButtonFrame;
    ask.look.pressed = kButtonFramePressed;
    // Even k stands in the left column, odd k in the right. For k = 3 the corner is 140 + 310 =
    // 450 (plus OFFSET) across and 555 - 97 = 458 up.
    ask.layout.topLeft = [](int k) {
        return Vec2{kButtonLeft + OFFSET + kColumnStep * float(k % 2), kButtonTop - kRowStep * float(k / 2)};
    };
    // The overlay belongs to the running scene, so its callback holds the layer weakly and does
    // nothing once the layer is gone.
    Weak<CompetitionLayer> weak = selfAs<CompetitionLayer>();
    m_chooseLayer = ChoiceOverlay::open(
        ask,
        [weak](int contest) {
            if (auto self = weak.lock()) self->onContest(contest);
        },
        DialogBoxZ + 1);
}

void CompetitionLayer::onContest(int contest) {
    auto keep = selfAs<CompetitionLayer>();
    if (auto box = m_dialogLayer.lock()) box->removeFromParent();
    if (auto overlay = m_chooseLayer.lock()) overlay->removeFromParent();
    // Both references must be emptied before the next box plays: getBackAction returns early for
    // as long as m_chooseLayer can still be locked.
    m_dialogLayer.reset();
    m_chooseLayer.reset();
    m_chooseIndex = contest;

    auto entering = festival::lines("chongyangjie2");
    auto registered = festival::lines("chongyangjie3");
    if (!registered->empty()) {
        auto line = registered->front();
        // The girl's name and the chosen contest's text are joined to the end of the first
        // registration line, so one entry serves all seven contests.
        line->setTalk(line->getTalk() + Girl::sharedGirl()->getName() + otherText("match", contest));
        entering->push_back(line);
    }
    festival::append(entering, festival::lines("chongyangjie4"));
    m_isSecond = true;
    play(entering);
}

// ---------------------------------------------------------------- the score and the place

int CompetitionLayer::getSocre(int firstValue, int secondValue, int lessonValue) const {
    // In year 8 the cap is 110, so inputs of 150, 90 and 120 give 110 + 90 + 110 = 310. Each input
    // is capped alone, so a surplus in one cannot make up for another.
    const int cap = 110 * (MainPersonInfo::sharedMainPersonInfo()->getNumberYear() - 7);
    return std::min(firstValue, cap) + std::min(secondValue, cap) + std::min(lessonValue, cap);
}

int CompetitionLayer::bar(int place, int year) {
    // 200 x (1 - 0.04 (place - 1)) is 8 x (26 - place): whole numbers, no rounding.
    return 8 * (26 - place) * (year - 7);
}

int CompetitionLayer::placeOf(int score, int year) {
    // The bars fall as the place number grows, so the first one beaten is the best place. In year
    // 8 they are 200, 192, 184, 176, 168 and 160: a score of 190 takes place 3, and exactly 160 is
    // not placed.
    for (int place = 1; place <= kRankedRows; ++place)
        if (bar(place, year) < score) return place;
    return NotPlaced;
}

int CompetitionLayer::getGirlRank() {
    // The choice counts from 1. The clamp keeps the index inside the table even while
    // m_chooseIndex still holds its initial 0.
    const Contest& c = Contests[size_t(std::clamp(m_chooseIndex, 1, int(Contests.size())) - 1)];
    const int score = getSocre(GameDataHandle::getValueByKey(c.firstAttribute),
                               GameDataHandle::getValueByKey(c.secondAttribute),
                               SchedulePlan::getStudyGrade(c.lessonId) * 10);
    const int place = placeOf(score, MainPersonInfo::sharedMainPersonInfo()->getNumberYear());
    if (place != NotPlaced) {
        auto* info = MainPersonInfo::sharedMainPersonInfo();
        info->setMoney(Prizes[size_t(place - 1)].money);
        info->setReputation(Prizes[size_t(place - 1)].reputation);
    }
    // Must be set before the board is drawn, which reads m_rank to decide the girl's row and how
    // many rivals are needed.
    m_rank = place;
    drawRankingBoard();
    return place;
}

// ---------------------------------------------------------------- the ranking board

std::vector<std::string> CompetitionLayer::drawRivals(size_t count) {
    std::vector<std::string> names;
    const int n = TextTables::listSize(DataRegistry::OtherTxt, "matchGirlName");
    for (int i = 1; i <= n; ++i) names.push_back(otherText("matchGirlName", i));
    // The first `count` places of a partial shuffle: each name is drawn at most once.
    const size_t drawn = std::min(count, names.size());
    // Position i swaps with itself or a later one, so names already drawn are not touched again.
    for (size_t i = 0; i < drawn; ++i)
        std::swap(names[i], names[size_t(Random::range(int(i), int(names.size()) - 1))]);
    names.resize(drawn);
    if (drawn < count) log("contest: only " + std::to_string(drawn) + " rival names for " + std::to_string(count) + " rows");
    return names;
}

void CompetitionLayer::drawRankingBoard() {
    auto label = [this](const std::string& text, float y, const std::string& name) {
        auto l = Label::create(text, MVFONT, kBoardFontSize);
        l->setName(name);
        l->setColor({0, 0, 0});
        l->setAnchorPoint({0.5f, 0.5f});
        l->setPosition(WIDTH / 2, y);
        addChild(l);
    };
    label(otherText("matchName", m_chooseIndex), kBoardTitleY, "rankingTitle");
    // A placed girl fills one of the six rows, leaving five for rivals; otherwise rivals fill all
    // six.
    const auto rivals = drawRivals(size_t(m_rank == NotPlaced ? kRankedRows : kRankedRows - 1));
    size_t next = 0;
    for (int row = 1; row <= kRankedRows; ++row) {
        // Only rows without the girl use up a rival. If the names run out, the row shows its rank
        // text alone.
        std::string name = row == m_rank ? Girl::sharedGirl()->getName() : next < rivals.size() ? rivals[next++] : "";
        label(otherText("matchRanking", row) + " " + name, kBoardFirstRowY - kBoardRowStep * float(row - 1),
              "rankingRow" + std::to_string(row));
    }
}

void CompetitionLayer::finish() {
    auto keep = selfAs<CompetitionLayer>();
    removeAllChildren();
    // The figure and the month come back before the layer leaves its parent, while the layer is
    // still held by keep.
    festival::showGirlFigure(true);
    festival::resumeMonth();
    removeFromParent();
}

}  // namespace game
