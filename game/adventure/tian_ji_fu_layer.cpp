/*
 * Shows the manor, with a talk button if Hong Zhan was met here and a button that leaves. Two
 * stored flags decide what appears: loadFirstVisit writes them and createMenu reads one of them,
 * so init has to call them in that order. The talk itself is run by m_talk, which is made before
 * any dialogue plays and receives each hand-back through getBackAction.
 */
#include "adventure/tian_ji_fu_layer.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/town_talks.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "model/main_person_info.h"
#include "story/event.h"
#include "street/place_screen.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kFirstVisitInYear8 = "First_GoTianJiFu";
constexpr const char* kFirstVisitLater = "First_GoTianJiFu_2";
constexpr const char* kHasLeft = "HongZhanHaveLeave";
// The back button stands where the towns' leave button does, 20 in from the middle's corner.
constexpr float kEdge = 20;

int year() { return MainPersonInfo::sharedMainPersonInfo()->getNumberYear(); }

}  // namespace

// A dialogue key newly played by this place belongs in this list too, or the data check will not
// cover it.
void TianJiFuLayer::addKeys(std::vector<DialogueKey>& keys) {
    for (const char* key : {kFirstVisitInYear8, kFirstVisitLater, kHasLeft})
        keys.push_back({RiskDataFile, key, DialogForm::LineList});
}

bool TianJiFuLayer::init() {
    if (!Layer::init()) return false;
    setName("TianJiFuLayer");
    m_talk.emplace(TownTalks::HongZhan, selfAs<TianJiFuLayer>());
    loadFirstVisit();
    loadBg();
    createMenu();
    createGetBackMenu();
    return true;
}

void TianJiFuLayer::loadFirstVisit() {
    // Only the very first visit passes. A first visit in year 7 sets First_GoTianJiFu alone, so a
    // return in year 8 stops here and the talk button stays away.
    if (PlaceScreen::flagStatus(First_GoTianJiFu) != 0) return;
    PlaceScreen::setFlag(First_GoTianJiFu, 1);
    if (year() == MeetingYear) {
        PlaceScreen::setFlag(First_EventinTianJiFu, 1);
        playCentred(riskDialog(kFirstVisitInYear8));
    } else {
        playCentred(riskDialog(kFirstVisitLater));
    }
}

void TianJiFuLayer::loadBg() {
    auto bg = Sprite::create(Picture);
    bg->setName("manorPicture");
    bg->setScale(2);
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(bg, -1);
}

void TianJiFuLayer::createMenu() {
    // Hong Zhan is here to talk to only if the girl met him on her first visit.
    if (PlaceScreen::flagStatus(First_EventinTianJiFu) != 1) return;
    const auto labels = riskTexts("TianJiFu");
    // An empty text list gives a button without a caption, as front() must not be called on an
    // empty vector.
    auto item = townButton(labels.empty() ? "" : labels.front(), "talk", [this] { loadChatDialog(); });
    item->setPosition(townColumnPoint(0, item->getContentSize()));
    m_talkMenu = Menu::create({item});
    m_talkMenu->setName("talkMenu");
    m_talkMenu->setPosition(0, 0);
    addChild(m_talkMenu, 1);
}

void TianJiFuLayer::createGetBackMenu() {
    // The layer owns the menu and the menu owns this callback, so a strong pointer here would form
    // a cycle and keep the layer alive.
    Weak<TianJiFuLayer> weak = selfAs<TianJiFuLayer>();
    m_backMenu = PlaceScreen::createBackMenu([weak] {
        auto me = weak.lock();
        if (!me || me->m_handedBack) return;
        // Set before closing, so a second tap on the button, or a tap on the talk button, does
        // nothing more.
        me->m_handedBack = true;
        PlaceScreen::close(me, me->opener());
    });
    if (auto back = m_backMenu->getChildByName("back")) back->setPosition(OFFSET + 853 - kEdge, kEdge);
    addChild(m_backMenu, 1);
}

void TianJiFuLayer::loadChatDialog() {
    if (m_handedBack) return;
    // The year is read at each tap: year 9 still opens the talk, year 10 plays the notice.
    if (year() >= LeftFromYear) {
        // Every time, and nothing else changes.
        playCentred(riskDialog(kHasLeft));
        return;
    }
    m_talk->loadChatDialog();
}

void TianJiFuLayer::getBackAction() {
    // The talk's question goes on; every other end leaves the manor open.
    if (m_talk) m_talk->getBackAction();
}

}  // namespace game
