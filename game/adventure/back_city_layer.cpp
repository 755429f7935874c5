/*
 * Runs the question of going home as a small state machine driven by getBackAction, which the
 * dialogue boxes call when their lines have been read. The first call opens the choice, onChoose
 * records the answer and plays its dialogue, and the next call carries the answer out. Camping
 * adds one more round for the morning. The paths end in goOn, which hands control to the map and
 * removes the layer.
 */
#include "adventure/back_city_layer.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/camp_night.h"
#include "adventure/risk_map_layer.h"
#include "engine/director.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "foundation/text_tables.h"
#include "home/girl_layer.h"
#include "model/main_person_info.h"
#include "story/choice_overlay.h"

namespace game {

using namespace engine;

// Shared by the class and weak, so the layer does not keep the map alive.
Weak<BackActionDelegate> BackCityLayer::m_delegate;

Ptr<BackCityLayer> BackCityLayer::create() { return makeNode<BackCityLayer>(); }

bool BackCityLayer::init() {
    if (!Layer::init()) return false;
    setName("BackCityLayer");
    askQuestion(riskDialog("backCity"), leftEdgePortrait(), selfAs<BackCityLayer>());
    return true;
}

void BackCityLayer::createChooseLayer() {
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setZOrder(DialogBoxNPCZ);
    std::vector<std::string> labels;
    // Label order must match the button names and the positions tested in onChoose: text 1 belongs
    // to goHome, position 0; text 2 to camp, position 1; text 3 to goOn, position 2.
    for (int i = 1; i <= 3; ++i) labels.push_back(TextTables::listText(DataRegistry::OtherTxt, "backCity", i).value_or(""));
    ChoiceOverlay::Options ask;
    ask.buttons = ChoiceOverlay::named({"goHome", "camp", "goOn"}, labels);
    ask.firstTag = 0;
    auto overlay = ChoiceOverlay::create(ask, [this](int position) { onChoose(position); });
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(overlay, DialogBoxZ + 1);
}

void BackCityLayer::onChoose(int position) {
    // The question's box goes first, because the answer's dialogue is put up under the same tag.
    removeQuestion();
    auto me = selfAs<BackCityLayer>();
    // Lets the next getBackAction act on the answer; with neither m_isBack nor m_isRest set, it
    // simply goes on.
    m_isSecond = true;
    if (position == 0) {
        m_isBack = true;
        playDialog(riskDialog("backCity1"), leftEdgePortrait(), me);
    } else if (position == 1) {
        m_isRest = true;
        CampNight::camp(me, leftEdgePortrait());
    } else {
        playDialog(riskDialog("backCity3"), leftEdgePortrait(), me);
    }
}

void BackCityLayer::goOn() {
    // Holds a strong reference, so the layer outlives the map's callback and its own removal from
    // the parent.
    auto keep = self();
    if (auto map = m_delegate.lock()) map->getBackAction();
    removeFromParent();
}

void BackCityLayer::getBackAction() {
    if (m_isFirst) {
        m_isFirst = false;
        createChooseLayer();
        return;
    }
    if (m_isMorning) {
        // The morning after the camp has been read: the player goes on from the map.
        goOn();
        return;
    }
    if (!m_isSecond) return;
    m_isSecond = false;
    if (m_isRest) {
        m_isRest = false;
        // The draw runs from 0 to 6, so a draw of 4 passes -7 and lowers fatigue by 7.
        MainPersonInfo::sharedMainPersonInfo()->setFatigue(-(3 + Random::range(0, 6)));
        // Set before the night begins, because the morning's dialogue calls back here. m_isSecond
        // is already false by then, so without this flag that call would return early and the
        // layer would never close.
        m_isMorning = true;
        CampNight::Night night;
        night.dayAsNightStarts = true;
        night.morningPortrait = leftEdgePortrait();
        CampNight::night(night, selfAs<BackCityLayer>());
    } else if (m_isBack) {
        m_isBack = false;
        SoundHelper::stopBGM();
        SoundHelper::playBGM(common::getMusicPath("music", 0), false);
        // Passed before goOn, so the ten days are already counted when the map's getBackAction
        // runs.
        RiskMapLayer::setChangeDaysLabel(10);
        goOn();
    } else {
        goOn();
    }
}

}  // namespace game
