/*
 * Runs the dog track: an entrance with one button, and the race it opens, where the player bets on
 * a lane, watches the run and settles the bet. The race is a loop of stages held in flags:
 * getBackAction tests m_betDialogIsTouch, m_againDialogIsTouch and m_isLeave in that order to open
 * the bet, open the again-or-leave prompt or close. In between, bet starts the run, step moves the
 * dogs, scroll moves the track and checkFinish names the winner, after which a tap settles the
 * money. again starts the loop afresh through initSelfData.
 */
#include "street/dog_race_layers.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "foundation/text_tables.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "street/hub_parts.h"
#include "street/street_places.h"

namespace game {

using namespace engine;

namespace {

enum EntranceZ { PictureZ = 0, FigureZ = 1, BackMenuZ = 2, MenuZ = 3 };
// On the race: the track, the dogs and the dimmer share the bottom order, in that order of
// adding; the plates and the banner stand above them.
enum RaceZ { TrackZ = 0, PlateZ = 1 };

constexpr float kEdge = 30;
constexpr float kButtonTop = 50;
constexpr float kPlateEdge = 20;
constexpr float kPlateFontSize = 25;
constexpr float kPromptSpacing = 20;
constexpr float kLaneHeight = 100;
constexpr float kLowestLane = 50;
// Once a dog passes this share of the screen's width the track scrolls.
constexpr float kScrollFrom = 0.2f;
// The track stops when its far end is at most this far beyond the right edge.
constexpr float kTrackOverhang = 20;
constexpr float kFrameSeconds = 0.1f;
constexpr const char* kPlate = "images/GoStreet/yazhu.png";
constexpr const char* kBanner = "images/GoStreet/shengchu.png";

// Entries count from 1. A missing one gives empty text, so a plate or button stays blank and the
// race goes on.
std::string listText(const char* list, int entry) {
    return TextTables::listText(DataRegistry::GostreetstringsTxt, list, entry).value_or("");
}
// The lane names and the bet's texts, counted from 0.
std::string dogName(int lane) { return listText("dogs", lane + 1); }
// Text 0 stands before the dog's name on the bet plate, 1 after the winner's name on the result
// plate, and 2 and 3 label the again and leave buttons.
std::string betText(int k) { return listText("bet", k + 1); }

// The lane number keeps the timers of the lanes apart, and the same name is needed later to
// unschedule one.
std::string scrollTimer(int lane) { return "BgRun" + std::to_string(lane); }
std::string finishTimer(int lane) { return "DogGoEnd" + std::to_string(lane); }

void playStreetMusic() {
    SoundHelper::playBGM(common::getMusicPath("music", DogRaceParkOuterLayer::StreetMusicId), true);
}

}  // namespace

// --- the entrance ---

bool DogRaceParkOuterLayer::init() {
    if (!Layer::init()) return false;
    setName("DogRaceParkOuterLayer");
    m_dogRaceParkOuterArray = HubParts::textList("dogRaceParkOuterArray");
    // The track's tune plays once; the street's comes back when the visit ends.
    SoundHelper::playBGM(common::getMusicPath("music", MusicId), false);
    addScenePicture("images/gameScene/ChangJing_20.png", PictureZ);
    addFigure("images/npc/LiHui_33.png", {0.5f, 0}, {WIDTH * 0.5f, 0}, FigureZ);
    auto item = PlaceScreen::labelledButton(m_dogRaceParkOuterArray.empty() ? "" : m_dogRaceParkOuterArray.front(),
                                            {WIDTH - kEdge, HEIGHT - kButtonTop}, [this] { tryLuck(); });
    item->setName("tryLuck");
    m_tableView = Menu::create({item});
    m_tableView->setName("dogTrackMenu");
    m_tableView->setPosition(0, 0);
    addChild(m_tableView, MenuZ);
    m_getBackMenu = PlaceScreen::createBackMenu([this] { getBack(); });
    addChild(m_getBackMenu, BackMenuZ);
    return true;
}

void DogRaceParkOuterLayer::tryLuck() {
    auto scene = Director::shared().getRunningScene();
    auto race = DogRaceParkInnerLayer::create();
    // Tested before the entrance hides itself; otherwise a failed opening would leave the player
    // with neither screen.
    if (!scene || !race) {
        log("dog track: the race could not be opened");
        return;
    }
    setVisible(false);
    DogRaceParkInnerLayer::setDelegate(selfAs<DogRaceParkOuterLayer>());
    scene->addChild(race, StreetPlaces::PlaceZ);
}

void DogRaceParkOuterLayer::onDialogueEnd() {
    PlaceScreen::bringGirlToFront();
    // Undoes the hiding done in tryLuck.
    setVisible(true);
}

void DogRaceParkOuterLayer::getBack() {
    auto hub = opener();
    PlaceScreen::close(
        self(), [hub] { if (hub) hub->getBackAction(); }, [] { playStreetMusic(); });
}

// --- the race ---

float DogRaceParkInnerLayer::finishLine() { return WINPOSITION + 2 * OFFSET; }

// Lanes are stacked from the top down: with four of them lane 0 starts at height 100 x 3 + 50 =
// 350 and lane 3 at 50, all at the left edge.
Vec2 DogRaceParkInnerLayer::laneStart(int lane) { return {0, kLaneHeight * float(Lanes - 1 - lane) + kLowestLane}; }

// Look 2 and frame 5 give Gou_20005.png. Frames 1 to 4 are used for standing and 5 to 7 for
// running.
std::string DogRaceParkInnerLayer::dogFrame(int look, int frame) {
    return "Gou_" + std::to_string(look) + "000" + std::to_string(frame) + ".png";
}

bool DogRaceParkInnerLayer::init() {
    if (!Layer::init()) return false;
    setName("DogRaceParkInnerLayer");
    // Taps that no box, prompt or button takes reach the race: every menu and box stands at a
    // lower priority. Only the tap that settles the bet does anything.
    TouchListener taps;
    taps.priority = 0;
    taps.swallowTouches = true;
    taps.onTouchBegan = [](const Touch&) { return true; };
    taps.onTouchEnded = [this](const Touch&) {
        // The flag is up from betResult until the bet is settled; at other times the tap is
        // swallowed and does nothing.
        if (m_selfIsTouch) loadWhetherWinDialog();
    };
    m_touchListener = addTouchListener(taps);

    m_bgSp = Sprite::create(Track);
    m_bgSp->setName("track");
    m_bgSp->setAnchorPoint({0, 0});
    m_bgSp->setPosition(0, 0);
    addChild(m_bgSp, TrackZ);
    // The frames are looked up by name here and again at the start of each run, so the atlas has
    // to stay loaded until onExit.
    SpriteFrameCache::shared().addSpriteFramesWithFile(Atlas, AtlasTexture);
    m_dogSheet = SpriteBatchNode::create(AtlasTexture);
    m_dogSheet->setName("dogSheet");
    addChild(m_dogSheet, TrackZ);

    // Needs the track and the dog sheet in place, since it adds the dogs to the sheet and moves
    // the track back to its start.
    initSelfData();
    playDialogue("dogRace1");
    return true;
}

void DogRaceParkInnerLayer::onExit() {
    Layer::onExit();
    playStreetMusic();
    SpriteFrameCache::shared().removeSpriteFramesFromFile(Atlas);
}

// Puts the race back to the state before a bet, for the first round and for each further one.
// m_dogIndex is left as it was, because the next bet overwrites it.
void DogRaceParkInnerLayer::initSelfData() {
    m_winIndex = -1;
    m_selfIsTouch = false;
    m_betDialogIsTouch = true;
    m_againDialogIsTouch = false;
    m_isLeave = false;
    m_isMoveBg = false;
    m_isDogNormalRun = true;

    // On the first round the slots are empty; on later rounds last round's dogs must leave the
    // sheet before new ones are added.
    for (auto& dog : m_dogs)
        if (dog) dog->removeFromParent();
    // One random shift deals the looks: with four lanes and a shift of 2, lanes 0 to 3 wear looks
    // 2, 3, 0 and 1, so no two dogs look alike.
    m_random = Random::range(0, Lanes - 1);
    auto& frames = SpriteFrameCache::shared();
    for (int lane = 0; lane < Lanes; ++lane) {
        auto dog = Sprite::createWithSpriteFrameName(dogFrame(lane, 1));
        dog->setName("dog" + std::to_string(lane));
        dog->setAnchorPoint({0, 0});
        dog->setPosition(laneStart(lane));
        const int look = (m_random + lane) % Lanes;
        std::vector<Ptr<SpriteFrame>> standing;
        for (int f = 1; f <= 4; ++f) standing.push_back(frames.spriteFrameByName(dogFrame(look, f)));
        dog->runAction(RepeatForever::create(Animate::create(standing, kFrameSeconds)));
        m_dogSheet->addChild(dog);
        m_dogs[size_t(lane)] = dog;
    }
    m_bgSp->setPositionX(0);
}

Ptr<DialogBoxLayer> DogRaceParkInnerLayer::playDialogue(const DialogList& lines) {
    return PlaceScreen::playDialogue(lines, {WIDTH * 0.5f, 0}, selfAs<DogRaceParkInnerLayer>());
}

void DogRaceParkInnerLayer::playDialogue(const char* key) {
    playDialogue(Dialog::create(StreetDialogFile, key)->getDialogs_A());
}

// Moves the visit to its next stage. Each of the first two flags is lowered as it is used, so the
// following call falls through to a later test; during the run all three are down and a call does
// nothing.
void DogRaceParkInnerLayer::getBackAction() {
    if (m_betDialogIsTouch) {
        // The box is remembered because it stays beneath the prompt, and the handler of the
        // prompt's buttons has to remove it.
        m_menuBelowDialogBoxLayer = playDialogue(Dialog::create(StreetDialogFile, "dogRace2")->getDialogs_A());
        m_betDialogIsTouch = false;
        createBetLayer();
        return;
    }
    if (m_againDialogIsTouch) {
        const char* key = m_dogIndex == m_winIndex ? "dogRace4" : "dogRace3";
        auto lines = makeDialogList();
        // When no line can be drawn the list stays empty, and the again-or-leave prompt opens all
        // the same.
        if (auto line = Dialog::randomDialog_A(StreetDialogFile, key)) lines->push_back(line);
        m_menuBelowDialogBoxLayer = playDialogue(lines);
        m_againDialogIsTouch = false;
        createAgainBetLayer();
        return;
    }
    if (m_isLeave) PlaceScreen::close(self(), m_delegate.lock());
}

// --- the bet ---

// Both prompts: one column 20 apart in the middle of the screen, the buttons tagged from 0.
void DogRaceParkInnerLayer::openPrompt(const std::vector<std::string>& names, const std::vector<std::string>& labels,
                                       void (DogRaceParkInnerLayer::*onTap)(int tag)) {
    ChoiceOverlay::Options ask;
    ask.buttons = ChoiceOverlay::named(names, labels);
    ask.layout.spacing = kPromptSpacing;
    ask.layout.centre = Vec2{WIDTH * 0.5f, HEIGHT * 0.5f};
    ask.firstTag = 0;
    // The prompt holds the race weakly, so a tap that comes after the race is gone finds nothing
    // to call.
    Weak<DogRaceParkInnerLayer> weak = selfAs<DogRaceParkInnerLayer>();
    m_prompt = ChoiceOverlay::open(ask, [weak, onTap](int tag) {
        if (auto race = weak.lock()) ((*race).*onTap)(tag);
    });
}

void DogRaceParkInnerLayer::createBetLayer() {
    std::vector<std::string> names, labels;
    // The buttons are added in lane order and tagged from 0, so the tag that reaches bet is the
    // lane itself.
    for (int lane = 0; lane < Lanes; ++lane) {
        names.push_back("betDog" + std::to_string(lane));
        labels.push_back(dogName(lane));
    }
    openPrompt(names, labels, &DogRaceParkInnerLayer::bet);
}

// The anchor names the corner of the plate that sits on the point: {0, 1} hangs it from its top
// left corner, {1, 1} from its top right.
Ptr<Sprite> DogRaceParkInnerLayer::plate(const std::string& text, Vec2 anchor, Vec2 point) {
    auto sp = Sprite::create(kPlate);
    auto label = Label::create(text, MVFONT, kPlateFontSize);
    label->setPosition(sp->getContentSize().width / 2, sp->getContentSize().height / 2);
    sp->addChild(label);
    sp->setAnchorPoint(anchor);
    sp->setPosition(point);
    addChild(sp, PlateZ);
    return sp;
}

void DogRaceParkInnerLayer::bet(int lane) {
    if (auto box = m_menuBelowDialogBoxLayer.lock()) box->removeFromParent();
    m_dogIndex = lane;
    m_betSp = plate(betText(0) + dogName(lane), {0, 1}, {kPlateEdge, HEIGHT - kPlateEdge});
    m_betSp->setName("betPlate");
    dogStandToRun();
}

// --- the run ---

void DogRaceParkInnerLayer::dogStandToRun() {
    // Ends the standing animation first; otherwise it would go on swapping frames against the
    // running one.
    for (auto& dog : m_dogs) dog->stopAllActions();
    auto& frames = SpriteFrameCache::shared();
    Weak<DogRaceParkInnerLayer> weak = selfAs<DogRaceParkInnerLayer>();
    for (int lane = 0; lane < Lanes; ++lane) {
        auto& dog = m_dogs[size_t(lane)];
        // Must be the same sum as in initSelfData, or a dog would change its look as it starts to
        // run.
        const int look = (m_random + lane) % Lanes;
        std::vector<Ptr<SpriteFrame>> running;
        for (int f = 5; f <= 7; ++f) running.push_back(frames.spriteFrameByName(dogFrame(look, f)));
        dog->runAction(RepeatForever::create(Animate::create(running, kFrameSeconds)));
        const float s = float(Random::range(ShortestStep, LongestStep));
        // Lays the first step; when it ends, step lays the next, and so on until the dogs' actions
        // are stopped.
        dog->runAction(Sequence::create({MoveBy::create(StepSeconds, {s, 0}), CallFunc::create([weak, lane] {
                                             if (auto race = weak.lock()) race->step(lane);
                                         })}));
        // Each lane has its own timer, but they all call the same scroll, so with four lanes the
        // track moves four times ScrollStep in an interval.
        schedule([this](float) { scroll(); }, TimerInterval, scrollTimer(lane));
        schedule([this](float) { checkFinish(); }, TimerInterval, finishTimer(lane));
    }
}

// Gives one dog a move of random length and queues itself behind it, which keeps the dog going
// without a loop. The mode is read as the step is laid, so a change in scroll takes effect from
// the dog's next step.
void DogRaceParkInnerLayer::step(int lane) {
    auto& dog = m_dogs[size_t(lane)];
    const float s = float(Random::range(ShortestStep, LongestStep));
    Weak<DogRaceParkInnerLayer> weak = selfAs<DogRaceParkInnerLayer>();
    auto next = CallFunc::create([weak, lane] {
        if (auto race = weak.lock()) race->step(lane);
    });
    if (m_isDogNormalRun)
        dog->runAction(Sequence::create({MoveBy::create(StepSeconds, {s, 0}), next}));
    else
        dog->runAction(Sequence::create({MoveBy::create(SlowStepSeconds, {s * SlowStepFactor, 0}), next}));
    // The position is the one before the new move. A single dog past the mark starts the scrolling
    // for the whole field.
    if (dog->getPositionX() > WIDTH * kScrollFrom) m_isMoveBg = true;
}

void DogRaceParkInnerLayer::scroll() {
    if (!m_isMoveBg) return;
    // While the track moves, the dogs take the slow steps, since the moving track already carries
    // part of the run.
    m_isDogNormalRun = false;
    m_bgSp->setPositionX(m_bgSp->getPositionX() - ScrollStep);
    if (m_bgSp->getPositionX() + m_bgSp->getContentSize().width > WIDTH + kTrackOverhang) return;
    // The far end is in sight: the track stops for good and the dogs sprint to the line, each
    // with a second chain of steps beside the one under way.
    m_isMoveBg = false;
    m_isDogNormalRun = true;
    // These timers have to go before the sprint: step raises m_isMoveBg again for a dog past the
    // mark, and a timer still alive would set the track moving once more.
    for (int lane = 0; lane < Lanes; ++lane) unschedule(scrollTimer(lane));
    for (int lane = 0; lane < Lanes; ++lane) step(lane);
}

void DogRaceParkInnerLayer::checkFinish() {
    // Every lane has a finish timer, so this can be called again once a winner stands; the first
    // result is kept.
    if (m_winIndex >= 0) return;
    for (int lane = 0; lane < Lanes; ++lane) {
        // A dog must be beyond the line, not merely on it. Lanes are tried from 0, so if two are
        // past it at the same check the lower lane wins.
        if (m_dogs[size_t(lane)]->getPositionX() > finishLine()) {
            m_winIndex = lane;
            betResult();
            return;
        }
    }
}

void DogRaceParkInnerLayer::stopTimers() {
    for (int lane = 0; lane < Lanes; ++lane) {
        unschedule(scrollTimer(lane));
        unschedule(finishTimer(lane));
    }
}

void DogRaceParkInnerLayer::betResult() {
    stopTimers();
    // Besides freezing the picture, this breaks the chains of steps, which would otherwise renew
    // themselves without end.
    for (auto& dog : m_dogs) dog->stopAllActions();
    auto dimmer = LayerColor::create({0, 0, 0, 100}, WIDTH, HEIGHT);
    dimmer->setName("dimmer");
    addChild(dimmer, TrackZ);
    m_betLayer = dimmer;
    m_winSp = Sprite::create(kBanner);
    m_winSp->setName("winBanner");
    m_winSp->setPosition(WIDTH * 0.5f, HEIGHT * 0.85f);
    addChild(m_winSp, PlateZ);
    m_betResultSp = plate(dogName(m_winIndex) + betText(1), {1, 1}, {WIDTH - kPlateEdge, HEIGHT - kPlateEdge});
    m_betResultSp->setName("resultPlate");
    // Two stages are made ready at once: the tap that settles the bet, and the again-or-leave
    // prompt for the getBackAction that follows it.
    m_selfIsTouch = true;
    m_againDialogIsTouch = true;
}

void DogRaceParkInnerLayer::loadWhetherWinDialog() {
    // The bet is won when the winning lane is the lane bet on. Evil and treason are set the same
    // way for a win and a loss.
    MainPersonInfo::sharedMainPersonInfo()->setMoney(m_winIndex == m_dogIndex ? Win : Loss);
    Property::sharedProperty()->setEvil(1);
    Property::sharedProperty()->setTreason(1);
    // Lowered here so that a second tap cannot settle the same bet twice.
    m_selfIsTouch = false;
    // Sixteen lines, by the winner and then by the dog bet on.
    const size_t at = size_t(m_winIndex * Lanes + m_dogIndex);
    auto all = Dialog::create(StreetDialogFile, "dogRace5")->getDialogs_A();
    auto line = makeDialogList();
    if (at < all->size())
        line->push_back((*all)[at]);
    else
        log("dog track: \"dogRace5\" has no line " + std::to_string(at + 1));
    playDialogue(line);
}

// --- again, or leave ---

void DogRaceParkInnerLayer::createAgainBetLayer() {
    // The dimmer goes before the prompt opens; the banner and both plates stay up until again
    // clears them.
    if (auto dimmer = m_betLayer.lock()) dimmer->removeFromParent();
    openPrompt({"again", "leave"}, {betText(2), betText(3)}, &DogRaceParkInnerLayer::againOrLeave);
}

void DogRaceParkInnerLayer::againOrLeave(int tag) {
    if (tag == 0)
        again();
    else
        leave();
}

void DogRaceParkInnerLayer::again() {
    // Raises m_betDialogIsTouch, so the opening dialogue played below leads to a new bet, just as
    // it does after init.
    initSelfData();
    for (auto* sp : {&m_betResultSp, &m_betSp, &m_winSp}) {
        if (*sp) (*sp)->removeFromParent();
        // Dropping the pointer as well lets the next round see that there is no old plate or
        // banner to remove.
        sp->reset();
    }
    if (auto box = m_menuBelowDialogBoxLayer.lock()) box->removeFromParent();
    playDialogue("dogRace1");
}

void DogRaceParkInnerLayer::leave() {
    if (auto box = m_menuBelowDialogBoxLayer.lock()) box->removeFromParent();
    playDialogue("dogRace6");
    // From here the race no longer swallows taps. The bet and again flags are already down, so the
    // next getBackAction reaches the m_isLeave test and closes the race.
    removeTouchListener(m_touchListener);
    m_isLeave = true;
}

}  // namespace game
