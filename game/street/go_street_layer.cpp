/*
 * Runs the first street screen: it builds the place list with its scroll track, plays at most one
 * entry event, and opens places, dialogues, plot scenes or the garden. Each of these gets the hub
 * as its delegate, and getBackAction is the common way back that restores what was hidden. The
 * entry event waits for onEnter, since a plot scene is added to the running scene. Evaluation is
 * static, so the garden uses it too, with itself as the delegate. Going home tells the menu
 * delegate first and then removes the hub.
 */
#include "street/go_street_layer.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "home/first_time_guides.h"
#include "model/father.h"
#include "model/game_data_handle.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "story/event.h"
#include "street/garden_layer.h"
#include "street/hub_parts.h"
#include "street/place_screen.h"
#include "street/street_places.h"
#include "street/street_plot_scenes.h"
#include "street/street_rules.h"

namespace game {

using namespace engine;

// These three are class-wide and outlive a single hub: scrolled() measures offsetY and ratio while
// isFirst is 1, then sets it to 2 and reuses them.
int GoStreetLayer::isFirst = 1;
float GoStreetLayer::offsetY = 0;
float GoStreetLayer::ratio = 0;

namespace {

// Inside the hub: the background below the guide, the guide below the controls.
enum StreetZ { BackgroundZ = -2, ControlZ = 0, BlockZ = 2 };

// The place list's frame and the scroll track, from the top right of the screen.
constexpr float kListLeftFromRight = 193;
constexpr float kListBottomFromTop = 365;
constexpr float kTrackRightFromRight = 8;
constexpr float kTrackTopFromTop = 35;
// The two arrow marks above and below the list: at x 995 of the 1136-point screen the list
// was laid out for; they follow the list at every width.
constexpr float kArrowLeftFromRight = 1136 - 995;
// The arrows stand 193 - 141 = 52 points right of the list's left edge at every width; only their
// heights are fixed from the bottom.
constexpr float kUpperArrowY = 610;
constexpr float kLowerArrowY = 242;
constexpr float kTitleFromTop = 40;

// --- evaluation bands ---

// The line of the band the value of the evaluation falls in (street/street_rules.h): its row of
// the key's lines, with the name in front; nothing (logged) when the key holds too few lines.
DialogPtr evaluationLine(const std::string& key) {
    // Rows are found by the lines key of their first outcome. The first match decides: if it
    // yields no line, the search ends with null instead of trying later rows.
    const StoryBeatTable& rows = StreetRules::evaluations();
    const BeatScope scope = BeatScope::now();
    for (const auto& row : rows.beats) {
        if (row.outcomes.empty() || row.outcomes.front().lines != key) continue;
        auto played = row.take(scope, rows.linesFile);
        if (played && !played->lines->empty()) return played->lines->front();
        // The logged number is the outcome's line, or 0 when the row gave no outcome at all.
        log("street: the evaluation " + key + " has no line " + std::to_string(played ? played->outcome->line : 0));
        return nullptr;
    }
    log("street: no evaluation " + key);
    return nullptr;
}

}  // namespace

// The five keys must equal the lines keys in the evaluation table; a key that matches no row is
// logged and its line is left out of the evaluation.
DialogPtr GoStreetLayer::getEvaluateReputation() { return evaluationLine("evaluateReputation"); }
DialogPtr GoStreetLayer::getEvaluateWeight() { return evaluationLine("evaluateWeight"); }
DialogPtr GoStreetLayer::getEvaluatePhysicalPower() { return evaluationLine("evaluatePhysicalPower"); }
DialogPtr GoStreetLayer::getEvaluateCharm() { return evaluationLine("evaluateCharm"); }
DialogPtr GoStreetLayer::getEvaluateEvil() { return evaluationLine("evaluateEvil"); }

void GoStreetLayer::playEvaluation(const Ptr<BackActionDelegate>& delegate) {
    // Any value but 0 means the evaluation has been given, so a repeated press, here or in the
    // garden, plays the short "evaluated" dialogue until the flag is 0 again.
    if (PlaceScreen::flagStatus(Every_Month_Evaluate) != 0) {
        PlaceScreen::playDialogue("evaluated", {0, 0}, delegate);
        return;
    }
    auto lines = makeDialogList();
    for (auto line : {getEvaluateReputation(), getEvaluateWeight(), getEvaluatePhysicalPower(), getEvaluateCharm(),
                      getEvaluateEvil()})
        if (line) lines->push_back(line);
    PlaceScreen::playDialogue(lines, {WIDTH * 0.5f, 0}, delegate);
    PlaceScreen::setFlag(Every_Month_Evaluate, 1);
}

std::string GoStreetLayer::seasonBgString() { return GameDataHandle::getSeasonBgString(); }

// --- building ---

bool GoStreetLayer::init() {
    if (!Layer::init()) return false;
    setName("GoStreetLayer");
    SoundHelper::playBGM(common::getMusicPath("music", StreetMusicId), true);
    SpriteFrameCache::shared().addSpriteFramesWithFile(Atlas);

    m_streetArray = HubParts::textList("streetArray");
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    // In real month 6 of year 11 the bakery is listed even without its flag; in any other month
    // only a flag of 1 lists it. Added last, it becomes the bottom row and shifts no other row
    // number.
    if (PlaceScreen::flagStatus(First_West_Open) == 1 || (info->getNumberYear() == 11 && info->getRealMonth() == 6))
        m_streetArray.push_back(BakeryLabel);

    // The track is made before the list because the list's scroll reports move the block on it.
    loadBg();
    createMenu();
    createDrawSlide();
    createSlideMenu();
    return true;
}

void GoStreetLayer::onEnter() {
    Layer::onEnter();
    // Coming back from a place or the garden does not re-enter the scene; only the home
    // menu's adding does, once.
    if (m_entered) return;
    m_entered = true;
    goStreetEvent();
}

void GoStreetLayer::loadBg() { addChild(HubParts::background(seasonBgString()), BackgroundZ, BackgroundTag); }

void GoStreetLayer::createMenu() {
    auto title = Sprite::createWithSpriteFrameName("naoshijie.png");
    title->setName("title");
    title->setPosition(WIDTH / 2, HEIGHT - kTitleFromTop);
    addChild(title, ControlZ);

    // y is an unchanged copy of one of the two constants, so comparing floats exactly is sound
    // here. The two heights must stay different, or both arrows would get the upper one's name and
    // be flipped.
    for (float y : {kUpperArrowY, kLowerArrowY}) {
        auto arrow = Sprite::create("images/GoStreet/xiaojiantou.png");
        arrow->setName(y == kUpperArrowY ? "upperArrow" : "lowerArrow");
        arrow->setAnchorPoint({0, 0});
        arrow->setPosition(WIDTH - kArrowLeftFromRight, y);
        arrow->setFlipY(y == kLowerArrowY);
        addChild(arrow, ControlZ);
    }

    m_menu = Menu::create();
    m_menu->setName("streetMenu");
    m_menu->setPosition(0, 0);
    for (const auto& item : HubParts::bottomButtons({[this] { stroll(); }, [this] { evaluate(); }, [this] { goHome(); }}))
        m_menu->addItem(item);
    auto garden = MenuItemImage::createWithFrames("jiatou-jingyuandu.png", "jiatou-jingyuandu-anxia.png",
                                                  [this](MenuItem*) { goGarden(); });
    garden->setName("toGarden");
    // Anchored at its lower right corner, so the button stays 20 points from the right edge
    // whatever its picture's width.
    garden->setAnchorPoint({1, 0});
    garden->setPosition(WIDTH - 20, 20);
    m_menu->addItem(garden);
    addChild(m_menu, ControlZ);
}

void GoStreetLayer::createDrawSlide() {
    m_drawSlip = Node::create();
    m_drawSlip->setName("scrollTrack");
    m_drawSlip->setContentSize(m_drawSlipSize);
    // The track hangs from its top right corner, while the pieces inside it are placed from its
    // bottom edge.
    m_drawSlip->setAnchorPoint({1, 1});
    m_drawSlip->setPosition(WIDTH - kTrackRightFromRight, HEIGHT - kTrackTopFromTop);
    const float x = m_drawSlipSize.width / 2;
    auto piece = [&](const char* frame, Vec2 anchor, float y) {
        auto sp = Sprite::createWithSpriteFrameName(frame);
        sp->setAnchorPoint(anchor);
        sp->setPosition(x, y);
        m_drawSlip->addChild(sp);
    };
    piece("huatiaos.png", {0.5f, 1}, 329);
    // With the anchor at the top, each number is a piece's upper edge; the four middle pieces step
    // down by 60 points, from 269 to 89. The last piece is anchored at its lower edge and grows up
    // from 1.
    for (float top : {269.f, 209.f, 149.f, 89.f}) piece("huatiaoz.png", {0.5f, 1}, top);
    piece("huatiaox.png", {0.5f, 0}, 1);
    m_slidingBlock = Sprite::createWithSpriteFrameName("huakuai.png");
    m_slidingBlock->setName("slidingBlock");
    m_slidingBlock->setAnchorPoint({0.5f, 0});
    m_slidingBlock->setPosition(x, BlockTop);
    m_drawSlip->addChild(m_slidingBlock, BlockZ);
    addChild(m_drawSlip, ControlZ);
}

void GoStreetLayer::createSlideMenu() {
    // The table's rows and loadPlace both follow m_streetArray, so the array must not change once
    // the list is made.
    m_placeList = std::make_unique<PlaceList>(PlaceList::Options{
        .labels = m_streetArray,
        .pressedPicture = true,
        .onTap = [this](size_t row) { loadPlace(row); },
        .onScroll = [this](ScrollView* view) { scrolled(view); },
    });
    m_cellSize = m_placeList->rowSize();
    m_tableView = m_placeList->createTableView({ListWidth, ListHeight});
    m_tableView->setPosition(WIDTH - kListLeftFromRight, HEIGHT - kListBottomFromTop);
    addChild(m_tableView, ControlZ);
}

void GoStreetLayer::scrolled(ScrollView* view) {
    if (!m_slidingBlock) return;
    const float offset = view->getContentOffset().y;
    // A list that does not overflow its frame cannot scroll: the block stays at the top, and
    // such a list takes no reference (its overflow, 0 when it exactly fills the frame, would
    // be divided by).
    const bool overflows = view->getContainerSize().height > view->getViewSize().height;
    if (!overflows) {
        m_slidingBlock->setPositionY(BlockTop);
        return;
    }
    // The first report from an overflowing list supplies the reference: its offset stands for the
    // block's top position. The offset is negative while rows lie below the frame and reaches 0 at
    // the list's end.
    if (isFirst == 1) {
        offsetY = offset;
        ratio = BlockTravel / offsetY;
        isFirst = 2;
    }
    // With offsetY -300, ratio is BlockTravel / -300: at offset -300 the block is at BlockTop, at
    // -150 it has gone down half of BlockTravel, at 0 all of it. The clamp holds the block on the
    // track when the list is pulled past either end.
    m_slidingBlock->setPositionY(std::clamp(BlockTop + ratio * (offset - offsetY), 0.f, BlockTop));
}

// --- showing and hiding ---

void GoStreetLayer::hideChildren() { HubParts::showChildren(*this, m_tableView.get(), false); }

void GoStreetLayer::showChildren() { HubParts::showChildren(*this, m_tableView.get(), true); }

// Also called by the hub itself when a place or the garden could not be opened, so it must be able
// to undo every kind of hiding: the invisible layer, the disabled list, the hidden children and
// the status display.
void GoStreetLayer::getBackAction() {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    // The guide appears at the first hand-back in real month 1 of year 8, not on entering the
    // street. The flag is set at once, so later returns in that month do not add it again.
    if (PlaceScreen::flagStatus(First_Meet_Barber) == 0 && info->getNumberYear() == 8 && info->getRealMonth() == 1) {
        addChild(StreetGuideLayer::create(), GuideZ);
        PlaceScreen::setFlag(First_Meet_Barber, 1);
    }
    setVisible(true);
    if (m_tableView) m_tableView->setTouchEnabled(true);
    showChildren();
    PlaceScreen::setStatusDisplayVisible(true);
    PlaceScreen::bringGirlToFront();
}

// --- the entry event ---

void GoStreetLayer::goStreetEvent() {
    const BeatScope scope = BeatScope::now();
    const StoryBeatTable& rules = StreetRules::entry();
    // Rules are tried in table order and the first that can be played ends the loop, so a rule
    // placed earlier wins over a later one that also holds.
    for (const StoryBeat& rule : rules.beats) {
        if (!rule.holds(scope)) continue;
        const BeatOutcome* outcome = rule.chosen(scope);
        if (!outcome) continue;
        if (!outcome->scene.empty()) {
            StreetPlotScenes::Scene* link = StreetPlotScenes::named(outcome->scene);
            // Both a missing name and an empty link lead on to the next rule. This comes before
            // take(), so a skipped rule is not taken.
            if (!link || !*link) {
                log("street: the plot scene " + outcome->scene + " is not built yet; its entry rule is skipped");
                continue;
            }
            hideChildren();
            rule.take(scope, *outcome, rules.linesFile);
            auto scene = (*link)(selfAs<GoStreetLayer>());
            auto running = Director::shared().getRunningScene();
            if (!scene || !running) {
                log("street: the plot scene " + outcome->scene + " could not be made");
                // The rule has been taken by now, so no other one is tried; the hub just shows
                // itself again.
                showChildren();
                return;
            }
            // An order of 0 or more is used as given; a negative one falls back to PlotSceneZ.
            running->addChild(scene, outcome->order >= 0 ? outcome->order : PlotSceneZ);
            return;
        }
        // An outcome without a scene is a dialogue: the rule is taken first because that yields
        // the lines to play, and the end of the dialogue brings the children back.
        BeatPlay played = rule.take(scope, *outcome, rules.linesFile);
        hideChildren();
        playDialogue(played.lines, {WIDTH * 0.5f, 0});
        return;
    }
}

// --- the buttons ---

void GoStreetLayer::playDialogue(const DialogList& lines, Vec2 point) {
    PlaceScreen::playDialogue(lines, point, selfAs<GoStreetLayer>());
}

void GoStreetLayer::stroll() {
    // getBackAction turns the status display on again when the stroll ends.
    PlaceScreen::setStatusDisplayVisible(false);
    hideChildren();
    PlaceScreen::playDialogue("streetStroll", {0, 0}, selfAs<GoStreetLayer>());
}

void GoStreetLayer::evaluate() {
    hideChildren();
    playEvaluation(selfAs<GoStreetLayer>());
}

void GoStreetLayer::goHome() {
    // From here on the hub takes no tap: nothing opens on a hub that is going.
    if (!PlaceScreen::blockTaps(self())) return;
    Girl::sharedGirl()->loadGirlExpression();
    // The closure holds the hub weakly, so the pending action does not keep it alive; if the hub
    // is gone before the 0.3 s are over, the callback does nothing.
    Weak<GoStreetLayer> weak = selfAs<GoStreetLayer>();
    runAction(Sequence::create({ScaleTo::create(0.3f, 1.1f), CallFunc::create([weak] {
                                    auto hub = weak.lock();
                                    if (!hub) return;
                                    // The menu is told while the hub still exists. The locked
                                    // pointer then keeps the hub alive until removeFromParent has
                                    // returned.
                                    if (auto menu = m_delegate.lock()) menu->getBackAction();
                                    hub->removeAllChildren();
                                    hub->removeFromParent();
                                })}));
}

void GoStreetLayer::goGarden() {
    m_tableView->setTouchEnabled(false);
    setVisible(false);
    auto garden = GardenLayer::create();
    auto scene = Director::shared().getRunningScene();
    if (!garden || !scene) {
        log("street: the garden could not be made");
        // Restores both the visibility and the list's touch switched off above.
        getBackAction();
        return;
    }
    // Both delegates are class-wide in the garden and are set before it joins the scene. It gets
    // the home menu as well, because it can go home without passing through the street.
    GardenLayer::setDelegate(selfAs<GoStreetLayer>());
    GardenLayer::setHomeDelegate(m_delegate.lock());
    scene->addChild(garden, GardenZ, GardenLayerTag);
}

void GoStreetLayer::loadPlace(size_t row) {
    if (row >= m_streetArray.size()) return;
    const std::string& label = m_streetArray[row];
    // Checked before the lookup, so the household is not opened while its flag is 0. The hub stays
    // visible as a layer, and the dialogue's end shows its children again.
    if (label == HouseholdLabel && PlaceScreen::flagStatus(Every_Month_NeiWuFu_OpenClose) == 0) {
        // This month's audience is over: the household is closed until next month.
        hideChildren();
        playDialogue(Dialog::create(StreetDialogFile, "neiwufuclose")->getDialogs_A(), {WIDTH * 0.5f, 0});
        return;
    }
    // Places are found by label, not by row number, so the bakery row needs no special case.
    const StreetPlace* place = StreetPlaces::byLabel(label);
    if (!place) {
        log("street: " + label + " names no place");
        // Nothing was opened that could hand back, so the list is made tappable here.
        m_tableView->setTouchEnabled(true);
        return;
    }
    auto scene = Director::shared().getRunningScene();
    PlaceScreen::setStatusDisplayVisible(false);
    setVisible(false);
    auto screen = place->open(selfAs<GoStreetLayer>());
    // The screen is made before the scene is checked; without either one nothing is added, and
    // getBackAction brings the street back.
    if (!screen || !scene) {
        log("street: " + label + " could not be opened");
        getBackAction();
        return;
    }
    scene->addChild(screen, StreetPlaces::PlaceZ);
}

}  // namespace game
