/*
 * Shows the brother's room and offers up to three actions, each guarded by its own monthly flag.
 * init builds the background, the figure and the buttons, then applyButtonRules hides what the
 * story flags do not allow. talk, errand and clean all go through act, which either starts the
 * action and sets its flag or plays the lines for a repeat. Dialogues started by playInRoom hide
 * the figure and the menu until getBackAction shows them again.
 */
#include "home/brother_room_layer.h"

#include "engine/director.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "home/brother_room_talks.h"
#include "home/family_room.h"
#include "model/main_person_info.h"
#include "story/event.h"

namespace game {

using namespace engine;

Ptr<BrotherRoomLayer> BrotherRoomLayer::m_sharedBrotherRoomLayer;

// The static pointer keeps the room alive off the scene, so the figure's picture and the buttons
// settled in init last until purge drops it.
Ptr<BrotherRoomLayer> BrotherRoomLayer::sharedBrotherRoomLayer() {
    if (!m_sharedBrotherRoomLayer) m_sharedBrotherRoomLayer = makeNode<BrotherRoomLayer>();
    return m_sharedBrotherRoomLayer;
}

Ptr<BrotherRoomLayer> BrotherRoomLayer::getSharedBrotherRoomLayer() { return m_sharedBrotherRoomLayer; }

void BrotherRoomLayer::purge() { m_sharedBrotherRoomLayer = nullptr; }

bool BrotherRoomLayer::isFirstMonth() {
    auto* calendar = MainPersonInfo::sharedMainPersonInfo();
    return calendar->getNumberYear() == 8 && calendar->getRealMonth() == 1;
}

bool BrotherRoomLayer::init() {
    if (!Layer::init()) return false;
    setName("BrotherRoomLayer");
    auto background = Sprite::create(Background);
    background->setName("brotherRoomBg");
    background->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(background, 0);

    m_Brother = Sprite::create(isFirstMonth() ? YoungBrother : Brother);
    m_Brother->setName("brother");
    // Anchored at the middle of its lower edge, so the figure stands on the bottom of the screen
    // whatever its height.
    m_Brother->setAnchorPoint({0.5f, 0});
    m_Brother->setPosition(WIDTH / 2, 0);
    addChild(m_Brother, 1);

    m_Menu = familyroom::buttonColumn({
        {"brotherTalk", "images/Room/newRoom/jiaotan.png", "images/Room/newRoom/jiaotan-down.png", [this] { talk(); }},
        {"factionErrand", "images/Room/newRoom/bangpai.png", "images/Room/newRoom/bangpai-down.png",
         [this] { errand(); }},
        {"cleanRoom", "images/Room/newRoom/dasao.png", "images/Room/newRoom/dasao-down.png", [this] { clean(); }},
    });
    m_Menu->setName("brotherRoomMenu");
    addChild(m_Menu, 2);
    // Needs both m_Brother and m_Menu, so it comes last.
    applyButtonRules();
    return true;
}

// Later rules override earlier ones. With First_Brother_Talk at 1 and First_Faction_Event at 0
// only the talk button is left; with both at 1 the last rule brings the errand back beside it.
// Nothing here shows the talk or the cleaning button again, so the rules count on a freshly built
// column.
void BrotherRoomLayer::applyButtonRules() {
    auto button = [this](int tag) { return std::static_pointer_cast<MenuItem>(m_Menu->getChildByTag(tag)); };
    auto show = [&](int tag, bool shown) {
        if (auto b = button(tag)) {
            b->setVisible(shown);
            b->setEnabled(shown);
        }
    };
    const bool back = familyroom::flagStatus(First_Brother_Talk) == 1;
    if (isFirstMonth()) {
        show(ErrandTag, false);
        show(CleanTag, false);
    } else if (familyroom::flagStatus(First_Brother_Talk) == 0) {
        // He is away: only his room to keep, its button in the top place.
        m_Brother->setVisible(false);
        show(TalkTag, false);
        show(ErrandTag, false);
        if (auto clean = button(CleanTag)) clean->setPosition(familyroom::buttonPlace(0, clean->getContentSize()));
    }
    if (back) {
        show(ErrandTag, false);
        show(CleanTag, false);
    }
    if (familyroom::flagStatus(First_Faction_Event) == 1) {
        show(CleanTag, false);
        show(ErrandTag, true);
    }
}

void BrotherRoomLayer::showAll() {
    m_Menu->setVisible(true);
    // The flag is read afresh, so a change made during the dialogue counts at once.
    m_Brother->setVisible(isFirstMonth() || familyroom::flagStatus(First_Brother_Talk) != 0);
}

void BrotherRoomLayer::getBackAction() {
    showAll();
    familyroom::backInRoom();
}

// Passing this layer as the delegate is what leads to getBackAction; without that call the figure
// and the buttons would stay hidden.
void BrotherRoomLayer::playInRoom(const DialogList& lines) {
    m_Brother->setVisible(false);
    m_Menu->setVisible(false);
    familyroom::playDialogue(lines, selfAs<BrotherRoomLayer>());
}

// The flag is set as soon as start returns, not when the dialogue or event it began is over, and
// code run inside start still reads 0. Nothing in this class clears it.
template <class Start>
void BrotherRoomLayer::act(const char* monthlyFlag, const char* alreadyDone, Start start) {
    if (familyroom::flagStatus(monthlyFlag) != 0) {
        playInRoom(familyroom::lines(alreadyDone));
        return;
    }
    start();
    familyroom::setFlag(monthlyFlag, 1);
}

namespace {

template <class Controller>
void addController() {
    auto controller = Controller::create();
    if (auto scene = Director::shared().getRunningScene(); scene && controller)
        scene->addChild(controller, BrotherRoomLayer::ControllerZ);
}

}  // namespace

void BrotherRoomLayer::talk() {
    act(Every_Month_Brother_Talk, "hadTalkWithBrother", [] { addController<BrotherTalkLayer>(); });
}

void BrotherRoomLayer::errand() {
    act(Every_Month_Brother_FactionEvent, "hadDowithFactionEvent", [] { addController<FactionEventLayer>(); });
}

void BrotherRoomLayer::clean() {
    act(Every_Month_Brother_CleanRoom, "hadCleanBrotherRoom", [this] {
        DialogList all = familyroom::lines("cleanBrotherRoom");
        // The cap limits the draw to the entry's first CleaningLines lines, and the size keeps a
        // shorter entry in bounds: with 2 lines and a larger cap, the index is 0 or 1.
        const int choices = std::min(int(all->size()), CleaningLines);
        if (choices == 0) {
            playInRoom(all);  // the entry is missing (logged by the builder); the box hands back at once
            return;
        }
        playInRoom(makeDialogList({(*all)[size_t(Random::range(0, choices - 1))]}));
    });
}

}  // namespace game
