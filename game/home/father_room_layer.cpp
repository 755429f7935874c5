/*
 * Builds the father's room once, keeps it in a static pointer and turns its four buttons into
 * talks or the guide. Three buttons go through openTalk, which looks at a monthly flag and either
 * starts a controller on the running scene or plays an already-done line. What these buttons hide
 * comes back through getBackAction after such a line, or through showAll called by the closing
 * talk.
 */
#include "home/father_room_layer.h"

#include "engine/director.h"
#include "foundation/config.h"
#include "home/family_room.h"
#include "home/father_guide_layer.h"
#include "home/father_room_talks.h"
#include "story/event.h"

namespace game {

using namespace engine;

Ptr<FatherRoomLayer> FatherRoomLayer::m_sharedFatherRoomLayer;

Ptr<FatherRoomLayer> FatherRoomLayer::sharedFatherRoomLayer() {
    if (!m_sharedFatherRoomLayer) m_sharedFatherRoomLayer = makeNode<FatherRoomLayer>();
    return m_sharedFatherRoomLayer;
}

Ptr<FatherRoomLayer> FatherRoomLayer::getSharedFatherRoomLayer() { return m_sharedFatherRoomLayer; }

void FatherRoomLayer::purge() { m_sharedFatherRoomLayer = nullptr; }

bool FatherRoomLayer::init() {
    if (!Layer::init()) return false;
    setName("FatherRoomLayer");
    auto background = Sprite::create(Background);
    background->setName("fatherRoomBg");
    background->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(background, 0);

    m_Father = Sprite::create(FatherPicture);
    m_Father->setName("father");
    m_Father->setAnchorPoint({0.5f, 0});
    m_Father->setPosition(WIDTH / 2, 0);
    addChild(m_Father, 1);

    m_Menu = familyroom::buttonColumn({
        {"criticise", "images/Room/newRoom/piping.png", "images/Room/newRoom/piping-down.png", [this] { criticise(); }},
        {"chat", "images/Room/newRoom/xianliao.png", "images/Room/newRoom/xianliao-down.png", [this] { chat(); }},
        {"pocketMoney", "images/Room/newRoom/geiqian.png", "images/Room/newRoom/geiqian-down.png",
         [this] { pocketMoney(); }},
        {"guide", "images/Room/newRoom/zhidao.png", "images/Room/newRoom/zhidao-anxia.png", [this] { guide(); }},
    });
    m_Menu->setName("fatherRoomMenu");
    addChild(m_Menu, 2);
    return true;
}

void FatherRoomLayer::showAll() {
    m_Father->setVisible(true);
    m_Menu->setVisible(true);
}

// The talks are the delegates of their own dialogues, so they bring the room back by calling
// showAll and not through here.
void FatherRoomLayer::getBackAction() {
    showAll();
    familyroom::backInRoom();
}

void FatherRoomLayer::playAlreadyDone(const char* key) {
    m_Father->setVisible(false);
    m_Menu->setVisible(false);
    familyroom::playDialogue(familyroom::lines(key), selfAs<FatherRoomLayer>());
}

// Any status but 0 means the allowance is gone. With the flag at 0 the controller opens and the
// flag becomes 1, so the next tap takes the first branch.
template <class Controller>
void FatherRoomLayer::openTalk(const char* monthlyFlag, const char* alreadyDone) {
    if (familyroom::flagStatus(monthlyFlag) != 0) {
        playAlreadyDone(alreadyDone);
        return;
    }
    m_Father->setVisible(false);
    m_Menu->setVisible(false);
    // create() runs init, which already starts the first dialogue; the room is handed over after
    // that, in time because the delegate is read when the talk closes.
    auto controller = Controller::create();
    Controller::setDelegate(selfAs<FatherRoomLayer>());
    if (auto scene = Director::shared().getRunningScene(); scene && controller) scene->addChild(controller, ControllerZ);
    // Spent as the talk opens, not when it ends.
    familyroom::setFlag(monthlyFlag, 1);
}

// Shares its flag with chat: once either has opened, both buttons lead to the same already-done
// line.
void FatherRoomLayer::criticise() { openTalk<CriticismLayer>(Every_Month_Father_CharOrCriticize, "hadCharOrCriticize"); }

void FatherRoomLayer::chat() { openTalk<SmallTalkLayer>(Every_Month_Father_CharOrCriticize, "hadCharOrCriticize"); }

void FatherRoomLayer::pocketMoney() { openTalk<PinMoneyLayer>(Every_Month_Father_GiveMoney, "hadGiveMoney"); }

// Hides the whole layer, background included, where the talks hide just the father and the column.
void FatherRoomLayer::guide() {
    setVisible(false);
    auto guide = FatherGuideLayer::create();
    FatherGuideLayer::setDelegate(selfAs<FatherRoomLayer>());
    if (auto scene = Director::shared().getRunningScene(); scene && guide) scene->addChild(guide, GuideZ);
}

}  // namespace game
