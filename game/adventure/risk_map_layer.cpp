/*
 * Runs the adventure map as a chain of short steps linked by dialogues. For a town or an
 * encounter, onPlace keeps the tapped place, a flag such as m_isRisk or m_isTown is raised and a
 * dialogue plays; when that ends, getBackAction clears the flag and starts the step it stands for.
 * Screens opened over the map take it as their delegate and return through the same method. The
 * place buttons are descendants of the map sprite, so a drag moves them with it, while the static
 * day and townId carry the progress from screen to screen.
 */
#include "adventure/risk_map_layer.h"

#include <cmath>

#include "adventure/adventure_dialogue.h"
#include "adventure/adventure_links.h"
#include "adventure/back_city_layer.h"
#include "adventure/camp_night.h"
#include "adventure/find_treasure_layer.h"
#include "adventure/hot_spring_layer.h"
#include "adventure/meet_npc_layer.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/notifications.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "model/game_data_handle.h"
#include "model/main_person_info.h"
#include "story/choice_overlay.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

using namespace engine;

int RiskMapLayer::day = 0;
int RiskMapLayer::townId = 0;
std::vector<std::string> RiskMapLayer::dayArray;
// Weak because the static outlives each map: once the label is gone, lock() yields nothing and
// setChangeDaysLabel changes only the day and the count.
Weak<Label> RiskMapLayer::dayLabel;

namespace {

constexpr int kMapZ = 0;
constexpr int kFixedZ = 10;
constexpr int kOpenedPlaceZ = 4;
constexpr float kDragThreshold = 2;
// The place buttons hear a touch after the drag, so that a drag over a button can still hold
// it back (the menus' default priority would hear it first and keep it).
constexpr int kPlaceMenuPriority = RiskMapLayer::DragPriority + 1;
constexpr int kRobberyDraw = 0;

}  // namespace

void RiskMapLayer::openAdventure(int month, int dayOfMonth) {
    // Written at every opening, so a 1 from an earlier adventure cannot linger: month 5, day 1
    // gives 1, but month 5, day 11 gives 0.
    if (auto festival = GameEvent::getEventByEventName(Every_Year_DuanWuJie))
        festival->setEventStatus(month == 5 && dayOfMonth == 1 ? 1 : 0);
    NotificationCenter::shared().post(PAUSE_EVENT);
    auto scene = Director::shared().getRunningScene();
    auto map = create();
    if (!scene || !map) {
        log("adventure: the map could not be opened");
        return;
    }
    scene->addChild(map, 3, RiskMapLayerTag);
}

Ptr<RiskMapLayer> RiskMapLayer::create() { return makeNode<RiskMapLayer>(); }

void RiskMapLayer::setChangeDaysLabel(int n) {
    // Day 8 with n = 3 gives 9, not 11. The capped value is what getBackAction compares with
    // LastDay to end the adventure.
    day = std::min(day + n, LastDay);
    if (auto count = GameEvent::getEventByEventName(Girl_Risk_Count)) count->setEventStatus(count->getEventStatus() + 1);
    if (auto label = dayLabel.lock())
        label->setString(size_t(day) < dayArray.size() ? dayArray[size_t(day)] : std::string());
}

bool RiskMapLayer::init() {
    if (!Layer::init()) return false;
    setName("RiskMapLayer");
    registerDrag();
    SoundHelper::playBGM(common::getMusicPath("music", 9), true);
    dayArray = riskTexts("days");
    m_riskMapInfoArray = RiskMapInfo::getRiskMapInfoArrayByEvent();
    // The statics still hold the previous adventure's values here. A leftover townId would let a
    // tap on that town skip the riding check in judgeTownMaShu.
    day = 0;
    townId = 0;
    loadPictures();
    // Spends no day but writes the name of day 0, so the label from loadPictures and dayArray must
    // both be ready. It also raises Girl_Risk_Count once for the start.
    setChangeDaysLabel(0);
    createPlaceMenu();
    Size map = m_mapSp->getContentSize();
    // The lowest position the map's corner may take, negative for a map larger than the screen:
    // one 500 wider than the screen gives x = -500, where its right edge meets the screen's right
    // edge.
    m_mapLeftLowerPoint = {WIDTH - map.width, HEIGHT - map.height};
    playDialog(riskDialog("startRisk"), leftEdgePortrait(), selfAs<RiskMapLayer>());
    return true;
}

void RiskMapLayer::registerDrag() {
    TouchListener drag;
    drag.priority = DragPriority;
    // The drag must let the touch through, or the place buttons would not hear it and no tap could
    // open a place.
    drag.swallowTouches = false;
    drag.onTouchBegan = [this](const Touch& t) {
        m_clickPoint = convertToNodeSpace(t.location);
        // The buttons come back at the next touch rather than at the last one's end: the
        // menu hears that end after this handler and would still fire.
        if (m_mapMenu) m_mapMenu->setEnabled(true);
        return true;
    };
    // Each move is measured from the one before, since m_clickPoint advances at the end. A step of
    // 1.5 therefore pans the map but leaves the buttons enabled, while a step of 3 on either axis
    // disables them until the next touch begins.
    drag.onTouchMoved = [this](const Touch& t) {
        Vec2 point = convertToNodeSpace(t.location);
        Vec2 step{point.x - m_clickPoint.x, point.y - m_clickPoint.y};
        if ((std::fabs(step.x) > kDragThreshold || std::fabs(step.y) > kDragThreshold) && m_mapMenu)
            m_mapMenu->setEnabled(false);
        Vec2 corner = m_mapSp->getPosition();
        Vec2 next{corner.x + step.x, corner.y + step.y};
        // Both axes must stay strictly inside the limits for the map to move. A step that would
        // pass a limit on one axis is dropped whole, so the map does not slide along its edge.
        if (next.x < 0 && next.x > m_mapLeftLowerPoint.x && next.y < 0 && next.y > m_mapLeftLowerPoint.y)
            m_mapSp->setPosition(next);
        m_clickPoint = point;
    };
    m_dragListener = addTouchListener(drag);
}

void RiskMapLayer::loadPictures() {
    m_mapSp = Sprite::create(MapPicture);
    m_mapSp->setName("map");
    // With the anchor at the lower left, the sprite's position is its corner, which is what the
    // drag limits are computed for.
    m_mapSp->setAnchorPoint({0, 0});
    m_mapSp->setPosition(MapLeftLowerPoint_X + OFFSET, MapLeftLowerPoint_Y);
    addChild(m_mapSp, kMapZ);

    auto flag = Sprite::create("images/risk/flag.png");
    flag->setName("flag");
    flag->setAnchorPoint({0, 1});
    flag->setPosition(OFFSET + 10, HEIGHT - 10);
    // The flag and the day frame are children of the layer, not of the map sprite, so they stay in
    // place while the map is dragged.
    addChild(flag, kFixedZ);
    auto frame = Sprite::create("images/risk/dayFrame.png");
    frame->setName("dayFrame");
    frame->setAnchorPoint({0, 1});
    frame->setPosition(flag->getPositionX() + flag->getContentSize().width + 6, HEIGHT - 16);
    addChild(frame, kFixedZ);
    auto label = Label::create("", MVFONT, 27);
    label->setName("dayLabel");
    label->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(label);
    dayLabel = label;
}

// Drops the old buttons and name frames together and builds new ones from m_riskMapInfoArray. Each
// button keeps only its index in that array, so whoever replaces the array must call this straight
// after, as getBackAction does.
void RiskMapLayer::createPlaceMenu() {
    if (m_places) m_places->removeFromParent();
    m_places = Node::create();
    m_places->setName("places");
    m_mapSp->addChild(m_places, 1);
    std::vector<Ptr<MenuItem>> items;
    for (size_t i = 0; i < m_riskMapInfoArray.size(); ++i) {
        const RiskMapInfo& place = m_riskMapInfoArray[i];
        const int position = int(i);
        auto button = MenuItemImage::create(place.getNormal(), place.getSelected(),
                                            [this, position](MenuItem*) { onPlace(position); });
        button->setName("place" + std::to_string(place.getId()));
        button->setAnchorPoint({0, 0});
        button->setPosition(float(place.getX()), float(place.getY()));
        button->setTag(position);
        items.push_back(button);

        auto frame = Sprite::create("images/risk/placeNameFrame1.png");
        frame->setName("placeNameFrame");
        frame->setAnchorPoint({0.5f, 1});
        // Anchored at its top middle, the frame hangs centred below the button: a button 80 wide
        // at x = 300 puts it at x = 340.
        frame->setPosition(place.getX() + button->getContentSize().width / 2, float(place.getY()));
        auto name = Label::create(place.getName(), MVFONT, 20);
        name->setName("placeName");
        name->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        frame->addChild(name);
        m_places->addChild(frame, 0);
    }
    m_mapMenu = Menu::create(items);
    m_mapMenu->setName("placeMenu");
    m_mapMenu->setPosition(0, 0);
    m_mapMenu->setTouchPriority(kPlaceMenuPriority);
    m_places->addChild(m_mapMenu, 1);
}

void RiskMapLayer::onPlace(int position) {
    if (position < 0 || size_t(position) >= m_riskMapInfoArray.size()) return;
    // A copy, not a reference: getBackAction replaces the array before loadTownLayer or
    // loadRiskLayer reads the chosen place.
    m_curRiskMapInfo = m_riskMapInfoArray[size_t(position)];
    const std::string& label = m_curRiskMapInfo.getLabel();
    if (label == "backCity") {
        auto place = BackCityLayer::create();
        BackCityLayer::setDelegate(selfAs<RiskMapLayer>());
        if (auto scene = Director::shared().getRunningScene()) scene->addChild(place, kOpenedPlaceZ);
    } else if (label == "town") {
        judgeTownMaShu();
    } else {
        m_isRisk = true;
        auto notice = Dialog::createGirdDialog_A(
            0, otherText("enter") + " " + m_curRiskMapInfo.getName() + " " + otherText("nearRisk"));
        playDialog(makeDialogList({notice}), leftEdgePortrait(), selfAs<RiskMapLayer>());
    }
}

// The town entered last is tested first, so going back there needs neither the riding grade nor
// the caravan. Otherwise a grade equal to the town's is enough: grade 3 reaches a town that asks
// 3, while one that asks 4 leads to the caravan question.
void RiskMapLayer::judgeTownMaShu() {
    if (m_curRiskMapInfo.getId() == townId) {
        m_isTown = true;
        playDialog(riskDialog("goBackTown"), leftEdgePortrait(), selfAs<RiskMapLayer>());
    } else if (m_curRiskMapInfo.getMaShu() > GameDataHandle::getTempValueByKey("mashu")) {
        m_isGoTown = true;
        askQuestion(riskDialog("isGoTown"), leftEdgePortrait(), selfAs<RiskMapLayer>());
    } else {
        m_isTown = true;
        playDialog(riskDialog("goTown"), leftEdgePortrait(), selfAs<RiskMapLayer>());
    }
}

void RiskMapLayer::createChooseLayer() {
    ChoiceOverlay::Options ask;
    ask.buttons = ChoiceOverlay::named({"acceptCaravan", "declineCaravan"}, riskTexts("isGoTownChoose"));
    ask.firstTag = 0;
    // Tags count from 0 in the order of the names, so 0 is accepting and 1 declining, which
    // onCaravan depends on.
    auto overlay = ChoiceOverlay::create(ask, [this](int position) { onCaravan(position); });
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(overlay, DialogBoxZ);
}

void RiskMapLayer::onCaravan(int position) {
    removeQuestion();
    m_dragPriority = RiskMapPriority;
    // The drag moves to -210, still ahead of the place menu at -99, so it can go on holding the
    // buttons back.
    setTouchListenerPriority(m_dragListener, RiskMapPriority);
    if (position != 0) return;  // declined: back on the map, no day spent
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    // The fee and the robbery are taken whatever the money is.
    info->setMoney(-200);
    // One value of twenty, so 1 ride in 20 is robbed. That ride costs 700 in all and does not
    // reach the town: the girl camps, sleeps and is back on the map with townId unchanged.
    if (Random::range(0, 19) == kRobberyDraw) {
        info->setMoney(-500);
        m_isRobbed = true;
        playDialog(riskDialog("beRobbed"), leftEdgePortrait(), selfAs<RiskMapLayer>());
        return;
    }
    loadTownLayer();
}

void RiskMapLayer::loadTownLayer() {
    townId = m_curRiskMapInfo.getId();
    auto hub = TownHubs::create(townId, selfAs<RiskMapLayer>());
    auto scene = Director::shared().getRunningScene();
    if (!hub || !scene) return;  // no hub to enter: the player stays on the map
    setVisible(false);
    scene->addChild(hub, kOpenedPlaceZ);
}

// The map is hidden rather than removed, because it is the encounter's delegate and getBackAction
// shows it again.
void RiskMapLayer::loadRiskLayer() {
    auto scene = Director::shared().getRunningScene();
    if (!scene) return;
    setVisible(false);
    auto me = selfAs<RiskMapLayer>();
    Ptr<Node> encounter;
    if (Random::range(0, 19) == 0) {
        encounter = HotSpringLayer::create(m_curRiskMapInfo);
        HotSpringLayer::setDelegate(me);
    } else if (Random::range(0, 9) == 0) {
        // Rolled only when the first draw missed, so the chances are 5% for the hot spring, 9.5%
        // (a tenth of the other 95%) for the treasure and 85.5% for the meeting.
        encounter = FindTreasureLayer::create(m_curRiskMapInfo);
        FindTreasureLayer::setDelegate(me);
    } else {
        encounter = MeetNPCLayer::create(m_curRiskMapInfo);
        MeetNPCLayer::setDelegate(me);
    }
    scene->addChild(encounter, kOpenedPlaceZ);
}

void RiskMapLayer::closeAdventure() {
    if (m_closed) return;
    m_closed = true;
    // Holds a reference to the map, since removeFromParent may release the last other one while
    // this method is still running.
    auto keep = self();
    removeFromParent();
    NotificationCenter::shared().post(EXECUTE_EVENT);
}

// Runs at most one step per call. The places are read again first, because what just ended may
// have changed which of them are open.
void RiskMapLayer::getBackAction() {
    if (m_closed) return;
    m_riskMapInfoArray = RiskMapInfo::getRiskMapInfoArrayByEvent();
    createPlaceMenu();
    setVisible(true);
    // Tested before the flags, so on the last day a step still pending is dropped and the
    // adventure ends.
    if (day >= LastDay) {
        closeAdventure();
    } else if (m_isGoTown) {
        m_isGoTown = false;
        createChooseLayer();
    } else if (m_isRobbed) {
        m_isRobbed = false;
        // The first half of the night after a robbery. When the camp hands back, m_isRest leads to
        // the branch below, which plays the night itself.
        CampNight::camp(selfAs<RiskMapLayer>(), leftEdgePortrait());
        m_isRest = true;
    } else if (m_isRest) {
        m_isRest = false;
        CampNight::Night night;
        night.morningPortrait = leftEdgePortrait();
        CampNight::night(night, selfAs<RiskMapLayer>());
    } else if (m_isTown) {
        m_isTown = false;
        loadTownLayer();
    } else if (m_isRisk) {
        m_isRisk = false;
        loadRiskLayer();
    }
}

}  // namespace game
