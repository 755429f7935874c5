/*
 * Builds the clinic screen and runs its one service. init lays down the picture, the treatment
 * menu and the way back, and only then lets createDialog choose between the first visit's
 * introduction and the plain screen. Dialogues are played with this layer as their receiver, and
 * their end arrives in getBackAction, which opens the clinic after the introduction and applies a
 * cure. m_isCure carries the fact of treatment from treat to that hand-back.
 */
#include "street/hospital_layer.h"

#include "engine/random.h"
#include "foundation/config.h"
#include "model/main_person_info.h"
#include "story/event.h"
#include "street/hub_parts.h"
#include "street/place_screen.h"

namespace game {

using namespace engine;

namespace {

enum HospitalZ { BackgroundZ = 0, PersonZ = 1, BackMenuZ = 2, TreatmentZ = 3 };

constexpr float kEdge = 30;
constexpr float kTreatmentTop = 50;

}  // namespace

bool HospitalLayer::init() {
    if (!Layer::init()) return false;
    setName("HospitalLayer");
    m_hospitalArray = HubParts::textList("hospitalArray");
    m_isCure = false;
    loadBg();
    createTableView();
    createGetBackMenu();
    createDialog();
    return true;
}

void HospitalLayer::loadBg() { addChild(HubParts::background("images/gameScene/ChangJing_5.png"), BackgroundZ); }

void HospitalLayer::createTableView() {
    auto item = PlaceScreen::labelledButton(m_hospitalArray.empty() ? "" : m_hospitalArray.front(),
                                            {WIDTH - kEdge, HEIGHT - kTreatmentTop}, [this] { treat(); });
    item->setName("treat");
    m_tableView = Menu::create({item});
    m_tableView->setName("treatmentMenu");
    m_tableView->setPosition(0, 0);
    addChild(m_tableView, TreatmentZ);
}

void HospitalLayer::createGetBackMenu() {
    m_getBackMenu = PlaceScreen::createBackMenu([this] { getBack(); });
    addChild(m_getBackMenu, BackMenuZ);
}

// Must run after both menus exist, since the first visit hides them until the introduction ends.
// On later visits the doctor is added at once.
void HospitalLayer::createDialog() {
    if (PlaceScreen::flagStatus(First_Enter_Hospital) == 0) {
        m_tableView->setVisible(false);
        m_getBackMenu->setVisible(false);
        playDialogue("hospital");
        return;
    }
    loadPerson();
}

void HospitalLayer::loadPerson() {
    if (m_personSp) return;
    m_personSp = Sprite::create(DoctorPicture);
    m_personSp->setName("doctor");
    m_personSp->setAnchorPoint({0, 0});
    m_personSp->setPosition(OFFSET * 0.5f, 0);
    addChild(m_personSp, PersonZ);
}

void HospitalLayer::playDialogue(const char* key) {
    PlaceScreen::playDialogue(key, {OFFSET * 0.5f, 0}, selfAs<HospitalLayer>());
}

void HospitalLayer::treat() {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    if (info->getIsHealing()) {
        playDialogue("health");
        return;
    }
    // Charged at the tap, before the doctor speaks, whatever the family has.
    const int draw = Random::range(0, 1);
    // The draw picks both the fee and the line: 0 takes 600 and plays cure1, 1 takes 800 and plays
    // cure2. setMoney is given a change, hence the minus sign.
    info->setMoney(-CureFees[draw]);
    m_isCure = true;
    playDialogue(draw == 0 ? "cure1" : "cure2");
}

void HospitalLayer::getBackAction() {
    // The flag is still 0 only when the introduction ends; setting it as the last step here keeps
    // later hand-backs out of this block.
    if (PlaceScreen::flagStatus(First_Enter_Hospital) == 0) {
        // The introduction has ended: the doctor takes her place and the clinic opens.
        loadPerson();
        PlaceScreen::bringGirlToFront();
        m_personSp->setVisible(true);
        m_getBackMenu->setVisible(true);
        m_tableView->setVisible(true);
        setVisible(true);
        PlaceScreen::setFlag(First_Enter_Hospital, 1);
    }
    if (m_isCure) {
        // A fatigue of 190 is set to 170; one of 120, or of exactly 170, takes the change of 0
        // instead.
        auto* info = MainPersonInfo::sharedMainPersonInfo();
        info->setIsHealing(true);
        // With the healing flag set and the fatigue below the illness limit, the fatigue rules
        // end the illness; a change of 0 runs them without moving the fatigue.
        if (info->getNumberFatigue() > CuredFatigue)
            info->setInitFatigue(CuredFatigue);
        else
            info->setFatigue(0);
    }
}

void HospitalLayer::getBack() {
    PlaceScreen::close(self(), m_delegate.lock());
}

}  // namespace game
