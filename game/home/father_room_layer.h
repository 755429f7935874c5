// The father's room: the father standing in his study and a column of four buttons. As the
// father the player criticises his daughter, chats with her, gives her pocket money or reads
// the career guide. Criticism and chat share one allowance a month, pocket money has its own,
// and the guide has none. The room switcher of the function menu adds the room to the running
// scene at order 1 with FatherRoomLayerTag and forgets it when another room is chosen, so every
// visit builds a fresh room.
#pragma once

#include "engine/menu.h"
#include "engine/sprite.h"
#include "story/back_action_delegate.h"
#include "story/dialogue_keys.h"

namespace game {

// Every dialogue of the father's room and its interactions.
inline constexpr DialogueKey kFatherRoomDialogue[] = {
    {"json/data/monthEvent.data", "criticismA", DialogForm::LineList},
    {"json/data/monthEvent.data", "criticismB", DialogForm::LineList},
    {"json/data/monthEvent.data", "smallTalkA", DialogForm::LineList},
    {"json/data/monthEvent.data", "smallTalkB", DialogForm::LineList},
    {"json/data/monthEvent.data", "girlSmallTalk", DialogForm::LineList},
    {"json/data/monthEvent.data", "pinMoney0", DialogForm::LineList},
    {"json/data/monthEvent.data", "pinMoney1", DialogForm::LineList},
    {"json/data/monthEvent.data", "pinMoneyA", DialogForm::LineList},
    {"json/data/monthEvent.data", "pinMoneyB", DialogForm::LineList},
    {"json/data/monthEvent.data", "hadCharOrCriticize", DialogForm::LineList},
    {"json/data/monthEvent.data", "hadGiveMoney", DialogForm::LineList},
};

class FatherRoomLayer : public engine::Layer, public BackActionDelegate {
public:
    // The buttons' menu tags, from the top.
    enum ButtonTag { CriticiseTag = 1, ChatTag = 2, PocketMoneyTag = 3, GuideTag = 4 };
    // Drawing orders on the running scene of what the room opens.
    static constexpr int ControllerZ = 4;
    static constexpr int GuideZ = 5;
    static constexpr const char* Background = "images/Room/newRoom/fatherRoomBg.png";
    static constexpr const char* FatherPicture = "images/Room/newRoom/father.png";

    // The room, made and built on the first call.
    static engine::Ptr<FatherRoomLayer> sharedFatherRoomLayer();
    // The room if it has been made, without making it.
    static engine::Ptr<FatherRoomLayer> getSharedFatherRoomLayer();
    // Forgets the room (m_sharedFatherRoomLayer cleared); the next visit builds a new one.
    static void purge();

    bool init() override;
    const char* className() const override { return "FatherRoomLayer"; }

    // The father's figure and the button column; the attribute sheet hides both while it is
    // open over the room.
    engine::Ptr<engine::Sprite> getFatherSp() const { return m_Father; }
    engine::Ptr<engine::Menu> getMenu() const { return m_Menu; }
    void showAll();

    // The end of an already-done line.
    void getBackAction() override;

    // The buttons.
    void criticise();
    void chat();
    void pocketMoney();
    void guide();

private:
    static engine::Ptr<FatherRoomLayer> m_sharedFatherRoomLayer;
    engine::Ptr<engine::Sprite> m_Father;
    engine::Ptr<engine::Menu> m_Menu;

    // Hides the father and the column, then plays an already-done line with the room as delegate.
    void playAlreadyDone(const char* key);
    // Criticism and chat: the controller the monthly flag allows, or the already-done line.
    template <class Controller>
    void openTalk(const char* monthlyFlag, const char* alreadyDone);
};

}  // namespace game
