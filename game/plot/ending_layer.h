// The end of a play. judgeEnding, asked first at every month start and by the adventure
// scenes that lose the girl, decides whether the game ends now: an early ending (illness,
// debt, the girl lost) or the regular end in month 2 of year 14. Once an ending has begun its
// controller, an EndingLayer on the running scene, plays it as a chain of dialogues: for the
// regular end the world verdict, the profession (with its portrait) and the marriage, each
// under a name plate; then the result panel with the three ratings, the record update of the
// global record, the upload to the ranking service and the end menu. Nothing of the month
// runs again; the end menu's save and return is the only way out.
#pragma once

#include <optional>
#include <string>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"
#include "story/dialogue_keys.h"
#include "story/ending.h"

namespace game {

// The dialogue the ending sequence plays.
inline constexpr DialogueKey kEndingLayerDialogue[] = {
    {Ending::FileName, "illEnding", DialogForm::LineList},
    {Ending::FileName, "ganchuJingcheng", DialogForm::LineList},
    {Ending::FileName, "lostEnding", DialogForm::LineList},
    {Ending::FileName, "ending1", DialogForm::LineList},
    {Ending::FileName, "ending2", DialogForm::LineList},
    {Ending::FileName, "ending3", DialogForm::LineList},
    {Ending::FileName, "ending4", DialogForm::LineList},
};

class EndingLayer : public engine::Layer, public BackActionDelegate {
public:
    // Children of the running scene during the sequence.
    static constexpr int Hint_Tag = 61;            // the name plate
    static constexpr int Profession_NPC_Tag = 71;  // the profession portrait
    static constexpr int EndingLayerZ = 4;
    static constexpr int HintZ = 13;
    static constexpr int ProfessionNPCZ = 8;
    static constexpr int EndingListZ = 5;
    static constexpr const char* FileName = Ending::FileName;

    // The upload state of the whole program: 1 once the ranking service has taken this
    // ending's record, back to 0 when the player saves and returns.
    static int hadUpdata;

    // True when an ending has begun: its controller is on the running scene and its first
    // dialogue is up. False when the game goes on; then nothing is made or shown.
    static bool judgeEnding();

    static engine::Ptr<EndingLayer> create();
    bool init() override;
    const char* className() const override { return "EndingLayer"; }

    // The dialogue box (the end of each of the sequence's dialogues) and the ranking list
    // (its close) call back here; the step whose flag is set runs.
    void getBackAction() override;

    // Plays lines in a dialogue box on the running scene, the portrait point at the bottom
    // centre, with this controller as the box's delegate.
    void loadDialogBoxLayer(const DialogList& lines);
    // The end background, centred, as the controller's child.
    void loadBg();
    // The result panel, hanging from near the top, as the controller's child.
    void createEndlistSp();
    // Ratings, panel rows, record update, upload and end menu.
    void requestData();
    void judgeStatureEnding();
    void judgeCombatEnding();
    void judgeReputationEnding();
    void createEndlist();
    // The record update of the global record (once per finished game), then the upload.
    void UpdateEndingInfo();
    void createMenu();
    // A passing notice: kind 1 the upload failed, kind 2 the ending is uploaded already.
    void createTooltip(int kind);
    // The ranking service's answer to the upload.
    void onHttpRequestCompleted(int errorCode, const std::string& errorText, const std::optional<std::string>& body);

    // The rating bands: the entry (from 1) of statureEnding, combatEnding and
    // reputationEnding for the base values.
    static int statureEntry(int weight, int bust);
    static int combatEntry(int actualCombat);
    static int reputationEntry(int reputation);
    // The record sent to the ranking service: seven parts joined by "|", the last the platform.
    std::string endingInfo() const;

    // The step whose dialogue (or ranking list) is on show: what the next hand-back does.
    // None between steps and once the result panel stands.
    enum class Step {
        None,
        World,                // the closing scene; then the world verdict
        ProfessionStart,      // the verdict; then the lead-in to the profession
        Profession,           // the lead-in; then the profession verdict
        MarriageStart,        // the profession verdict; then the first lead-in to the marriage
        MarriageStartSecond,  // the first lead-in; then the second
        Marriage,             // the second lead-in; then the marriage verdict
        EndingList,           // the last dialogue; then the result panel
        LookEndingList,       // the ranking list over the panel; its closing enables the menu
    };
    Step m_step = Step::None;
    // An early ending: no name plate, no verdicts.
    bool m_isBagEnding = false;

    Ending::Ptr getEnding() const { return m_ending; }
    const std::string& getProfessionEnding() const { return m_professionEnding; }
    const std::string& getMarriageEnding() const { return m_marriageEnding; }
    const std::string& getStatureEnding() const { return m_statureEnding; }
    const std::string& getCombatEnding() const { return m_combatEnding; }
    const std::string& getReputationEnding() const { return m_reputationEnding; }
    engine::Ptr<engine::Sprite> getEndListSp() const { return m_endListSp; }
    engine::Ptr<engine::Menu> getMenu() const { return m_menu; }

private:
    Ending::Ptr m_ending;
    std::string m_professionEnding, m_marriageEnding;
    std::string m_statureEnding, m_combatEnding, m_reputationEnding;
    engine::Ptr<engine::Sprite> m_endListSp;
    engine::Ptr<engine::Menu> m_menu;

    // An early ending: its dialogue, profession name entry and cross-play flag.
    static void beginEarlyEnding(const char* dialogueKey, int professionEntry, const char* flag);
    static engine::Ptr<EndingLayer> addController();
    static DialogList endingLines(const char* key);
    static void showHint(const std::string& name);
    static void removeRunningSceneChild(int tag);
    // Sends this ending's record to the ranking service.
    void uploadEndingInfo();
    void onLookEndingList();
    void onSaveAndReturn();
    void onUpload();
};

}  // namespace game
