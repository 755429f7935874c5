// The brother's room, Chen Jialuo's. Three actions, each once a month: a talk with him (the
// gift-asking talk of his favour record, which may ask for an "ancient" piece from the bag), an
// errand for his society run with him, and cleaning his room while he is away. Which buttons
// the room offers follows the brother's story, and is decided when the room is built:
//
//   period                                          brother            talk  errand  clean
//   month 1 of year 8                               LiHui_3 (young)    yes   no      no
//   later, before he is back (First_Brother_Talk 0) none               no    no      yes, on top
//   back (First_Brother_Talk 1)                     LiHui_82           yes   no      no
//   the society's errands open (First_Faction_Event 1)  LiHui_82       yes   yes     no
//
// The room switcher adds the room at order 1 with BrotherRoomLayerTag and forgets it when
// another room is chosen, so every visit applies the rules anew.
#pragma once

#include "engine/menu.h"
#include "engine/sprite.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"
#include "story/dialogue_keys.h"

namespace game {

// The goods kind (the classify of prop goods) the brother asks for.
inline constexpr const char* ChenJialuo_Gift_Type = "ancient";

// The dialogue the room plays itself and the errand's; the talk's keys are its member's.
inline constexpr DialogueKey kBrotherRoomDialogue[] = {
    {"json/data/monthEvent.data", "firstTalkWithBrother", DialogForm::LineList},
    {"json/data/monthEvent.data", "hadTalkWithBrother", DialogForm::LineList},
    {"json/data/monthEvent.data", "hadDowithFactionEvent", DialogForm::LineList},
    {"json/data/monthEvent.data", "hadCleanBrotherRoom", DialogForm::LineList},
    {"json/data/monthEvent.data", "cleanBrotherRoom", DialogForm::LineList},
    {"json/data/monthEvent.data", "factionEventTalk", DialogForm::FactionAlternatives},
    {"json/data/monthEvent.data", "factionEventFixedTalk", DialogForm::LineList},
    {"json/data/monthEvent.data", "factionEventSuccess", DialogForm::LineList},
    {"json/data/monthEvent.data", "factionEventFail", DialogForm::LineList},
};

class BrotherRoomLayer : public engine::Layer, public BackActionDelegate {
public:
    enum ButtonTag { TalkTag = 1, ErrandTag = 2, CleanTag = 3 };
    static constexpr int ControllerZ = 4;
    // Cleaning plays one of the first lines of its entry, drawn.
    static constexpr int CleaningLines = 4;
    static constexpr const char* Background = "images/Room/newRoom/brotherRoomBg.png";
    static constexpr const char* YoungBrother = "images/Room/newRoom/LiHui_3.png";
    static constexpr const char* Brother = "images/Room/newRoom/LiHui_82.png";

    // The room, made and built on the first call.
    static engine::Ptr<BrotherRoomLayer> sharedBrotherRoomLayer();
    // The room if it has been made, without making it.
    static engine::Ptr<BrotherRoomLayer> getSharedBrotherRoomLayer();
    // Forgets the room (m_sharedBrotherRoomLayer cleared).
    static void purge();
    // Month 1 of year 8, before the brother leaves home.
    static bool isFirstMonth();

    bool init() override;
    const char* className() const override { return "BrotherRoomLayer"; }

    engine::Ptr<engine::Sprite> getBrother() const { return m_Brother; }
    engine::Ptr<engine::Menu> getMenu() const { return m_Menu; }
    // Shows the brother and the column; the brother himself only while he is at home.
    void showAll();

    // The end of an already-done line or of the cleaning.
    void getBackAction() override;

    // The buttons.
    void talk();
    void errand();
    void clean();

private:
    static engine::Ptr<BrotherRoomLayer> m_sharedBrotherRoomLayer;
    engine::Ptr<engine::Sprite> m_Brother;
    engine::Ptr<engine::Menu> m_Menu;

    void applyButtonRules();
    void playInRoom(const DialogList& lines);
    // The action the monthly flag allows, or its already-done line.
    template <class Start>
    void act(const char* monthlyFlag, const char* alreadyDone, Start start);
};

}  // namespace game
