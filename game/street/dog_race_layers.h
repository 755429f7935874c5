// The dog track (赛狗场) of the garden. Its entrance offers one button, "试试运气", which opens
// the race: the player bets on one of four dogs, watches a race of random steps and wins 200 or
// loses 100; every race, won or lost, adds 1 evil and 1 treason. There is no fee, no purse is
// looked at and there is no limit of races; a race costs no day and no fatigue.
//
// The race is a small step machine over its dialogues (the race is their delegate):
//     "dogRace1" → the bet prompt over "dogRace2" → the run → plates, waiting for a tap →
//     the result line of "dogRace5" → the again prompt over a line of "dogRace4" (won) or
//     "dogRace3" (lost) → "再来": "dogRace1" again, or "离开": "dogRace6", then back to the
//     entrance.
// The run: each dog steps right by 7 to 13 points every 0.03 s; once a dog passes a fifth of
// the screen the track scrolls 66 points every 0.1 s, the dogs' steps slow to 6.1 times the
// distance over 0.9 s, and when the track's far end is in sight the dogs run on at twice the
// pace. Eight 0.1 s timers (four scroll timers, four finish checks) drive it; the first check
// that finds a dog past the line stops all eight, so a race has one result, and of two dogs
// past the line at that check the lower lane wins. The dogs' atlas is loaded with the race and
// dropped when the race leaves the stage.
//
// The entrance is opened as every place of the garden: create, then setDelegate with the hub,
// then added at drawing order 3.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "story/choice_overlay.h"
#include "story/dialog_box_layer.h"
#include "story/dialogue_keys.h"
#include "street/place_screen.h"
#include "street/street_dialog.h"
#include "street/visit_layer.h"

namespace game {

inline constexpr DialogueKey kDogRaceDialogue[] = {
    {StreetDialogFile, "dogRace1", DialogForm::LineList},
    {StreetDialogFile, "dogRace2", DialogForm::LineList},
    {StreetDialogFile, "dogRace3", DialogForm::LineList},
    {StreetDialogFile, "dogRace4", DialogForm::LineList},
    {StreetDialogFile, "dogRace5", DialogForm::LineList},
    {StreetDialogFile, "dogRace6", DialogForm::LineList},
};

class DogRaceParkOuterLayer : public ClassWideOpener<DogRaceParkOuterLayer, VisitLayer> {
public:
    static constexpr int MusicId = 13;
    static constexpr int StreetMusicId = 2;

    static engine::Ptr<DogRaceParkOuterLayer> create() { return engine::makeNode<DogRaceParkOuterLayer>(); }

    bool init() override;
    const char* className() const override { return "DogRaceParkOuterLayer"; }

    engine::Ptr<engine::Menu> getTableView() const { return m_tableView; }
    engine::Ptr<engine::Menu> getGetBackMenu() const { return m_getBackMenu; }

protected:
    // The race has been left: the entrance shows itself again.
    void onDialogueEnd() override;

private:
    std::vector<std::string> m_dogRaceParkOuterArray;
    engine::Ptr<engine::Menu> m_tableView;
    engine::Ptr<engine::Menu> m_getBackMenu;

    void tryLuck();
    void getBack();
};

class DogRaceParkInnerLayer : public engine::Layer, public BackActionDelegate {
public:
    static constexpr int Lanes = 4;
    static constexpr int Win = 200;
    static constexpr int Loss = -100;
    // The finish line's x in the 853-point design; the screen's is WINPOSITION + 2 x OFFSET.
    static constexpr float WINPOSITION = 585;
    static constexpr float ScrollStep = 16.5f;
    static constexpr float TimerInterval = 0.1f;
    static constexpr float StepSeconds = 0.03f;
    static constexpr float SlowStepSeconds = 0.9f;
    static constexpr float SlowStepFactor = 6.1f;
    static constexpr int ShortestStep = 7;
    static constexpr int LongestStep = 13;
    static constexpr const char* Track = "images/GoStreet/dog/SaiGouChang.png";
    static constexpr const char* Atlas = "images/GoStreet/dog/dogs.plist";
    static constexpr const char* AtlasTexture = "images/GoStreet/dog/dogs.png";

    static engine::Ptr<DogRaceParkInnerLayer> create() { return engine::makeNode<DogRaceParkInnerLayer>(); }
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }

    // The x past which a dog has won, on this screen.
    static float finishLine();
    // The bottom-left corner of lane k (0 at the top).
    static engine::Vec2 laneStart(int lane);
    // The frame of a dog look (0 to 3) and a frame number (1 to 4 standing, 5 to 7 running).
    static std::string dogFrame(int look, int frame);

    bool init() override;
    void onExit() override;
    const char* className() const override { return "DogRaceParkInnerLayer"; }

    // The step machine, at the end of each of the race's dialogues.
    void getBackAction() override;

    int getRandom() const { return m_random; }
    int getDogIndex() const { return m_dogIndex; }
    int getWinIndex() const { return m_winIndex; }
    bool isSelfTouch() const { return m_selfIsTouch; }
    bool isLeave() const { return m_isLeave; }
    bool isMoveBg() const { return m_isMoveBg; }
    bool isDogNormalRun() const { return m_isDogNormalRun; }
    engine::Ptr<engine::Sprite> getDog(int lane) const { return m_dogs[size_t(lane)]; }
    engine::Ptr<engine::Sprite> getTrack() const { return m_bgSp; }
    engine::Ptr<engine::Node> getDogSheet() const { return m_dogSheet; }
    engine::Ptr<engine::Sprite> getBetPlate() const { return m_betSp; }
    engine::Ptr<engine::Sprite> getResultPlate() const { return m_betResultSp; }
    engine::Ptr<engine::Sprite> getWinBanner() const { return m_winSp; }
    engine::Ptr<engine::Node> getDimmer() const { return m_betLayer.lock(); }
    engine::Ptr<ChoiceOverlay> getPrompt() const { return m_prompt.lock(); }

private:
    int m_random = 0;
    std::array<engine::Ptr<engine::Sprite>, Lanes> m_dogs;
    int m_dogIndex = 0;
    int m_winIndex = -1;
    bool m_selfIsTouch = false;
    bool m_betDialogIsTouch = true;
    bool m_againDialogIsTouch = false;
    bool m_isLeave = false;
    bool m_isMoveBg = false;
    bool m_isDogNormalRun = true;
    engine::Ptr<engine::Sprite> m_bgSp;
    engine::Ptr<engine::SpriteBatchNode> m_dogSheet;
    engine::Ptr<engine::Sprite> m_betSp, m_betResultSp, m_winSp;
    engine::Weak<engine::Node> m_betLayer;
    engine::Weak<ChoiceOverlay> m_prompt;
    engine::Weak<DialogBoxLayer> m_menuBelowDialogBoxLayer;
    int m_touchListener = 0;

    static inline engine::Weak<BackActionDelegate> m_delegate;

    void initSelfData();
    engine::Ptr<DialogBoxLayer> playDialogue(const DialogList& lines);
    void playDialogue(const char* key);

    void createBetLayer();
    void bet(int lane);
    void dogStandToRun();
    void step(int lane);
    void scroll();
    void checkFinish();
    void stopTimers();
    void betResult();
    void loadWhetherWinDialog();
    void createAgainBetLayer();
    void openPrompt(const std::vector<std::string>& names, const std::vector<std::string>& labels,
                    void (DogRaceParkInnerLayer::*onTap)(int tag));
    void againOrLeave(int tag);
    void again();
    void leave();
    engine::Ptr<engine::Sprite> plate(const std::string& text, engine::Vec2 anchor, engine::Vec2 point);
};

}  // namespace game
