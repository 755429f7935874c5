// The Double Ninth contest (day 9 of month 9, years 8 to 13). The player picks one of seven
// contests; the girl's score is two of her attributes and one lesson grade (ten times over),
// each capped by the year, and is set against six bars that rise with the years. Her place
// pays money and reputation, and a ranking board shows her among rivals drawn from
// OtherTxt.matchGirlName. Her first win of a play is remembered (First_ChongYanJie_First).
//
// The layer stands on the running scene at DialogBoxZ for the whole contest; its dialogue
// boxes and the choice overlay are children of the running scene, the ranking board is the
// layer's own. It pauses the month when it is made and gives it back through EXECUTE_EVENT
// when it ends, then leaves the scene.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/node.h"
#include "plot/festival_scene.h"
#include "story/back_action_delegate.h"
#include "story/dialogue_keys.h"

namespace game {

// The dialogue the contest plays.
inline constexpr DialogueKey kCompetitionLayerDialogue[] = {
    {festival::DailyFile, "chongyangjie0", DialogForm::LineList},
    {festival::DailyFile, "chongyangjie1", DialogForm::LineList},
    {festival::DailyFile, "chongyangjie2", DialogForm::LineList},
    {festival::DailyFile, "chongyangjie3", DialogForm::LineList},
    {festival::DailyFile, "chongyangjie4", DialogForm::LineList},
    {festival::DailyFile, "chongyangjie5", DialogForm::LineList},
    {festival::DailyFile, "chongyangjie6", DialogForm::LineList},
    {festival::DailyFile, "chongyangjie7", DialogForm::LineList},
    {festival::DailyFile, "chongyangjie8", DialogForm::LineList},
};

class CompetitionLayer : public engine::Layer, public BackActionDelegate {
public:
    // One contest: the two attributes (state keys, base values) and the lesson (its id in the
    // study list) it scores.
    struct Contest {
        const char* firstAttribute;
        const char* secondAttribute;
        int lessonId;
        const char* lessonKey;
    };
    static const std::array<Contest, 7> Contests;
    // Money and reputation by place 1 to 6; place 7 wins nothing.
    struct Prize {
        int money;
        int reputation;
    };
    static const std::array<Prize, 6> Prizes;
    // The place the girl takes when no bar is below her score.
    static constexpr int NotPlaced = 7;

    // Starts the contest at once: the pause, the festival music and the opening dialogue.
    static engine::Ptr<CompetitionLayer> create();
    bool init() override;
    const char* className() const override { return "CompetitionLayer"; }

    // The dialogue boxes call back here; the step whose flag is set runs.
    void getBackAction() override;

    // The capped score of the current year: each input (an attribute, an attribute, a lesson
    // grade times ten) lowered to 110 x (year - 7) when above it, then summed.
    int getSocre(int firstValue, int secondValue, int lessonValue) const;
    // The bar of place 1 to 6 in a year: 200 x (year - 7) x (1 - 0.04 x (place - 1)).
    static int bar(int place, int year);
    // The first place whose bar is strictly below the score, or NotPlaced.
    static int placeOf(int score, int year);
    // Scores the chosen contest, places the girl, pays her prize and draws the ranking board;
    // returns the place.
    int getGirlRank();

    // Step flags.
    bool m_isFirst = true;
    bool m_isSecond = false;
    bool m_isEnding = false;
    int m_chooseIndex = 0;
    int m_rank = 0;

    engine::Ptr<engine::Node> getDialogLayer() const { return m_dialogLayer.lock(); }
    engine::Ptr<engine::Node> getChooseLayer() const { return m_chooseLayer.lock(); }

private:
    engine::Weak<engine::Node> m_dialogLayer;
    engine::Weak<engine::Node> m_chooseLayer;

    void play(const DialogList& lines);
    // The call to choose under the overlay of the seven contest buttons.
    void showContests();
    void onContest(int contest);
    void drawRankingBoard();
    // Up to `count` different rival names, drawn from the whole list.
    static std::vector<std::string> drawRivals(size_t count);
    void finish();
};

}  // namespace game
