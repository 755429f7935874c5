/*
 * Runs a meeting with one monster: an opening dialogue, the choice to talk, strike or evade, then
 * perhaps a fight in turns. Two chains drive it. The end of a dialogue leads to getBackAction,
 * which picks the next step from flags set beforehand; within the fight, the end of each floating
 * number starts the next half-turn. Harm is summed for both sides and compared with their health,
 * which itself stays unchanged. A meeting that is won, talked through or escaped ends in a camp,
 * while a lost fight closes the adventure.
 */
#include "adventure/meet_npc_layer.h"

#include <algorithm>
#include <cmath>

#include "adventure/adventure_dialogue.h"
#include "adventure/adventure_links.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/notifications.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "home/girl_layer.h"
#include "model/bags_goods_layer.h"
#include "model/game_data_handle.h"
#include "model/girl.h"
#include "model/property.h"
#include "story/choice_overlay.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/monster_event.h"
#include "story/overall_situation_event.h"

namespace game {

using namespace engine;

Weak<BackActionDelegate> MeetNPCLayer::m_delegate;

namespace {

// The bars and plates over the figures: at the given spots the girl's figure reaches down to
// her plate.
enum LayerZ { BgZ, MonsterZ, GirlZ, BarZ, EffectZ, NumberZ, MenuZ };

constexpr const char* kFighting = "images/fighting/";
constexpr int kAttackSound = 5, kMagicSound = 13, kRecoverSound = 21;
// These ids become sheet names: 9 stands for specialEffects/fight_9 in the fighting folder.
constexpr int kAttackEffect = 0, kMagicEffect = 1, kRecoverEffect = 9;
constexpr float kEffectFrameSeconds = 0.05f, kAttackFrameSeconds = 0.1f;
// One cell of number.png, where the digits stand side by side from 0: the 7 starts at x 350.
constexpr Size kDigit{50, 70};

// The girl's spot in the fight: her figure, her numbers and the effects on her.
Vec2 girlSpot() { return {200 + OFFSET, 180}; }

std::string fighting(const std::string& name) { return kFighting + name; }

std::string effectSheet(int effect) { return fighting("specialEffects/fight_" + std::to_string(effect)); }

// Reads an id kept as text, for sounds and effects alike. Text that does not start with a number,
// or a number too large for an int, gives -1, which playEffect and the preloading skip; "12a"
// still gives 12.
int soundId(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return -1;
    }
}

// Adds n to the event's present status. A name without an event is passed over and nothing is
// counted.
void addCounter(const char* name, int n) {
    if (auto e = GameEvent::getEventByEventName(name)) e->setEventStatus(e->getEventStatus() + n);
}

// Stretches the random number over the range: 0.5 between 0.8 and 1.4 gives 1.1.
double drawFactor(double lo, double hi) { return lo + (hi - lo) * Random::real(); }

// A button picture with a picture of its own in its middle.
Ptr<Node> buttonFace(const std::string& button, const std::string& picture) {
    auto base = Sprite::create(button);
    auto pic = Sprite::create(picture);
    pic->setPosition(base->getContentSize().width / 2, base->getContentSize().height / 2);
    base->addChild(pic);
    return base;
}

}  // namespace

Ptr<MeetNPCLayer> MeetNPCLayer::create(const RiskMapInfo& place) { return makeNode<MeetNPCLayer>(place); }

std::string MeetNPCLayer::weaponSheet() const { return fighting("centre_" + std::to_string(m_weaponFrame) + ".plist"); }

bool MeetNPCLayer::init(const RiskMapInfo& place) {
    // Cleared before initEncounter, because m_isEvent is read right after it; clearing later would
    // lose its answer.
    m_isRemove = m_isEvent = m_isRest = false;
    if (!initEncounter(place, EncounterKind::Monster)) return false;
    setName("MeetNPCLayer");
    if (m_isEvent) return true;  // the rule's content is up: no monster, no fight, no battle music

    SoundHelper::playBGM(common::getMusicPath("music", 1), true);
    // Frame 0 serves when no weapon is held. It is set before the monster is picked, since camp
    // names this sheet even when there is no monster.
    m_weaponFrame = BagsGoodsLayer::m_Weapon ? BagsGoodsLayer::m_Weapon->getFrame() : 0;
    m_isRecover = m_isEscape = m_isLeave = m_isFightFail = m_isGainPicture = false;
    m_isFirst = true;
    pickMonster();
    if (!m_monster) {
        // The data check proves every explorable place names monsters; without one there is
        // nothing to meet, and the day ends as after a peaceful encounter.
        log("adventure: place " + std::to_string(place.getId()) + " names no monster that exists");
        m_isFirst = false;
        m_isLeave = true;
        // Put off until init has returned, so that camp does not open a dialogue from a layer
        // still being built. With these two flags getBackAction goes straight to camp.
        scheduleOnce([this](float) { getBackAction(); }, 0, "noMonster");
        return true;
    }
    // From here on the monster has to exist: the plate, the dialogue, the figure and the effects
    // all read it.
    loadBg();
    loadMeetDialog();
    placeMonster();
    initUpCentreDownSprite();
    createFightingMenu();
    initGirlFightingData();
    loadSpecialEffectsData();
    return true;
}

void MeetNPCLayer::onExit() {
    // The monster picture over a dialogue stands on the running scene, not on this layer.
    if (m_pictureSp) m_pictureSp->removeFromParent();
    EncounterLayer::onExit();
}

// --- opening ---

void MeetNPCLayer::pickMonster() {
    m_monsterHarmNum = 0;
    const auto& ids = m_riskMapInfo.getCombatMonsterArray();
    if (ids.empty()) return;
    // An id listed twice has two chances. An id without a monster leaves m_monster empty, which
    // init tests.
    m_monster = Monster::getMonsterById(ids[size_t(Random::range(0, int(ids.size()) - 1))]);
    if (!m_monster) return;
    Monster& m = *m_monster;
    const RiskMapInfo& p = m_riskMapInfo;
    // Base value and place bonus are added first and scaled together: 100 with a bonus of 20 and a
    // factor of 1.1 gives 132. Each value draws its own factor, and health has the wider range.
    m.setBlood((m.getBlood() + p.getShengming()) * drawFactor(0.8, 1.4));
    m.setPAtk((m.getPAtk() + p.getWuli()) * drawFactor(0.8, 1.2));
    m.setDEF((m.getDEF() + p.getWufang()) * drawFactor(0.8, 1.2));
    // The place's magic bonuses cross over: its magic defence strengthens the monster's magic
    // attack, its magic attack the monster's magic defence.
    m.setFagong((m.getFagong() + p.getMofang()) * drawFactor(0.8, 1.2));
    m.setFafang((m.getFafang() + p.getMogong()) * drawFactor(0.8, 1.2));
}

void MeetNPCLayer::loadBg() {
    auto bg = Sprite::create(m_riskMapStr);
    bg->setName("fightBackground");
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    if (bg->getContentSize() == Small_Image_Size) bg->setScale(2);
    addChild(bg, BgZ);

    // Builds one side's bar and plate and returns the fill, which refreshBars scales later. The
    // girl's stand in the lower-left corner and the monster's in the upper-right, so anchors and
    // offsets are mirrored.
    auto bar = [&](bool girl) {
        auto frame = Sprite::create(fighting("bloodDown.png"));
        frame->setName(girl ? "girlBloodFrame" : "monsterBloodFrame");
        Size fs = frame->getContentSize();
        frame->setAnchorPoint(girl ? Vec2{0, 0} : Vec2{1, 1});
        frame->setPosition(girl ? Vec2{OFFSET + 20, 20} : Vec2{OFFSET + DESIGN_WIDTH - 20, HEIGHT - 20});
        addChild(frame, BarZ);
        auto fill = Sprite::create(fighting("blood.png"));
        fill->setName(girl ? "girlBlood" : "monsterBlood");
        // Anchored at its left edge, so that scaling in x empties the bar from the right.
        fill->setAnchorPoint({0, 0.5f});
        fill->setPosition((fs.width - fill->getContentSize().width) / 2, fs.height / 2);
        frame->addChild(fill);
        if (girl) {
            auto cover = Sprite::create(fighting("bloodUp.png"));
            cover->setName("girlBloodCover");
            cover->setPosition(fs.width / 2, fs.height / 2);
            frame->addChild(cover);
        }
        auto plate = Sprite::create(fighting("nameInfo.png"));
        plate->setName(girl ? "girlNamePlate" : "monsterNamePlate");
        Size ps = plate->getContentSize();
        plate->setAnchorPoint(girl ? Vec2{0, 0} : Vec2{1, 1});
        // Both plates keep 4 points from their bar, the girl's above it and the monster's below
        // it.
        plate->setPosition(girl ? Vec2{OFFSET + 20, 20 + fs.height + 4} : Vec2{OFFSET + DESIGN_WIDTH - 20, HEIGHT - 24 - fs.height});
        const std::string name = girl ? Girl::sharedGirl()->getName()
                                      : m_monster->getName() + Monster::getTypeLabel(m_monster->getMonsterType()) +
                                            Monster::getTypeLabel(m_monster->getAttackType());
        auto label = Label::create(name, MVFONT, 25);
        label->setName("plateName");
        label->setPosition(ps.width / 2, ps.height / 2);
        plate->addChild(label);
        addChild(plate, BarZ);
        return fill;
    };
    m_girlFill = bar(true);
    m_monsterFill = bar(false);
}

Ptr<Sprite> MeetNPCLayer::monsterPicture() const {
    auto pic = Sprite::create(fighting("monster/Guai_" + std::to_string(m_monster->getMonsterSkin()) + ".png"));
    pic->setName("monsterPicture");
    pic->setPosition(WIDTH / 2, HEIGHT / 2);
    return pic;
}

void MeetNPCLayer::playWithMonster(const DialogList& lines) {
    auto first = playDialog(lines, centredPortrait(), selfAs<MeetNPCLayer>());
    // The picture goes with the first line's box.
    if (first && m_monster) first->addChild(monsterPicture(), -1);
}

void MeetNPCLayer::loadMeetDialog() {
    auto lines = Dialog::create(RiskDataFile, "meetMonsterNPC1")->getDialogsByInset(m_riskMapStr);
    if (!lines->empty())
        lines->front()->setTalk(lines->front()->getTalk() + m_monster->getName() + otherText("popUp"));
    playWithMonster(lines);
}

void MeetNPCLayer::placeMonster() {
    m_monsterSp = Sprite::create(fighting("monster/Guai_" + std::to_string(m_monster->getMonsterSkin()) + ".png"));
    m_monsterSp->setName("monster");
    // Hung from its top centre, so pictures of different heights share one upper edge; playEffect
    // counts down from there to find the middle.
    m_monsterSp->setAnchorPoint({0.5f, 1});
    Vec2 p = m_monster->getPoint();
    m_monsterSp->setPosition(p.x + 205, p.y + 40);
    addChild(m_monsterSp, MonsterZ);
}

void MeetNPCLayer::initUpCentreDownSprite() {
    auto& frames = SpriteFrameCache::shared();
    // The sheets have to be in the shared cache before their frames are asked for by name below.
    frames.addSpriteFramesWithFile(fighting("girlFightingUp.plist"), fighting("girlFightingUp.png"));
    frames.addSpriteFramesWithFile(weaponSheet(), fighting("centre_" + std::to_string(m_weaponFrame) + ".png"));
    frames.addSpriteFramesWithFile(fighting("girlFightingDown.plist"), fighting("girlFightingDown.png"));
    m_girlFigure = Node::create();
    m_girlFigure->setName("girlFigure");
    m_girlFigure->setPosition(girlSpot());
    addChild(m_girlFigure, GirlZ);
    // The three layers of one figure, drawn on the same canvas.
    m_girlDown = Sprite::createWithSpriteFrameName("down_0.png");
    m_girlCentre = Sprite::createWithSpriteFrameName("centre_0.png");
    m_girlUp = Sprite::createWithSpriteFrameName("up_0.png");
    int z = 0;
    for (const auto& part : {m_girlDown, m_girlCentre, m_girlUp}) m_girlFigure->addChild(part, z++);
}

void MeetNPCLayer::createFightingMenu() {
    const char* names[] = {"attack", "magic", "recover", "escape"};
    std::vector<Ptr<MenuItem>> items;
    for (int i = Attack; i <= Escape; ++i) {
        const std::string n = std::to_string(i);
        auto item = MenuItemSprite::create(buttonFace(fighting("fightAnniu.png"), fighting("fight_" + n + ".png")),
                                           buttonFace(fighting("fightAnniu_anxia.png"), fighting("fight_" + n + "_anxia.png")),
                                           [this, i](MenuItem*) { onFightButton(i); });
        item->setName(names[i]);
        item->setTag(i);
        items.push_back(item);
    }
    Size b = items[0]->getContentSize();
    // Half a button plus 5 on each side of the menu's centre leaves 10 points between neighbours.
    const float dx = b.width / 2 + 5, dy = b.height / 2 + 5;
    // 0 and 1 in the left column, 2 and 3 in the right; 0 and 2 on the upper row.
    const Vec2 at[] = {{-dx, dy}, {-dx, -dy}, {dx, dy}, {dx, -dy}};
    for (size_t i = 0; i < items.size(); ++i) items[i]->setPosition(at[i]);
    m_fightMenu = Menu::create(items);
    m_fightMenu->setName("fightMenu");
    m_fightMenu->setPosition(OFFSET + DESIGN_WIDTH - 20 - 2 * dx, 20 + 2 * dy);
    addChild(m_fightMenu, MenuZ);
}

// Her values are read once, as the fight opens, and hold for all its turns; the harm she takes is
// counted apart in m_girlHarmNum.
void MeetNPCLayer::initGirlFightingData() {
    const auto v = GameDataHandle::getPropertyTempArray();
    // The fraction is dropped after adding 9: 20 gives 2 and 21 gives 3. The result strengthens
    // both attacks and neither defence.
    const int combat = (v[26] + 9) / 10;  // fight experience / 10, rounded up
    m_girlBlood = v[0] + 50;
    m_girlPAtk = v[1] + v[21] + combat;
    m_girlDEF = v[22];
    m_girlFagong = v[5] + v[23] + combat;
    m_girlFafang = v[24];
}

void MeetNPCLayer::loadSpecialEffectsData() {
    for (int e : {kAttackEffect, kMagicEffect, kRecoverEffect, soundId(m_monster->getSpecialEffects())})
        if (e >= 0) SpriteFrameCache::shared().addSpriteFramesWithFile(effectSheet(e) + ".plist", effectSheet(e) + ".png");
}

// --- the choice ---

void MeetNPCLayer::createChooseLayer() {
    auto question = Dialog::create(RiskDataFile, "meetMonsterNPC2")->getDialogsByInset(m_riskMapStr);
    // The overlay's buttons answer a single line, so further lines are cut before the box opens.
    if (question->size() > 1) question->resize(1);
    if (!question->empty()) question->front()->setTalk(m_monster->getName() + question->front()->getTalk());
    auto box = askQuestion(question, centredPortrait(), selfAs<MeetNPCLayer>());
    if (box) box->addChild(monsterPicture(), -1);
    ChoiceOverlay::Options ask;
    const char* names[] = {"talk", "strike", "evade"};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        ask.buttons.push_back({names[i], "", fighting("choose_" + n + ".png"), fighting("choose_" + n + "_anxia.png")});
    }
    ask.look = {fighting("duihuaAnniu.png"), fighting("duihuaAnniu_anxia.png")};
    ask.firstTag = 0;
    auto overlay = ChoiceOverlay::create(ask, [this](int position) { onChoose(position); });
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(overlay, DialogBoxChooseLayerZ);
}

void MeetNPCLayer::onChoose(int position) {
    removeQuestion();
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setZOrder(1);
    if (position == 0) talk();
    else if (position == 1) strike();
    else evade();
}

// Raises a flag and leaves the next step to getBackAction: m_isEscape gives the monster the first
// blow, m_isLeave leads to camp. A bad monster always refuses. A middling one changes its line
// once evil passes 100, at 101 but not at 100, and still lets her go.
void MeetNPCLayer::talk() {
    if (auto counter = MonsterEvent::getEventByEventName("monster" + std::to_string(m_monster->getId())))
        counter->setTalkCount(1);
    const std::string& type = m_monster->getMonsterType();
    std::string key;
    if (type == "bad") {
        key = "talkFail";
        m_isEscape = true;
    } else if (type == "middling" && Property::sharedProperty()->getEvil() > 100) {
        key = "talkSpecial";
        m_isLeave = true;
    } else {
        key = "talkSuccess";
        m_isLeave = true;
    }
    auto line = Dialog::getADialog_A(RiskDataFile, key);
    auto lines = makeDialogList();
    if (line) {
        line->setInset(m_riskMapStr);
        if (key == "talkSuccess") line->setTalk(line->getTalk() + m_monster->getName() + otherText("niceChat"));
        lines->push_back(line);
    }
    // Only a peaceful end may bring an item or a picture. The item's line joins the list before it
    // plays, while a picture just raises a flag for later.
    if (m_isLeave) {
        setButtonsShown(false);
        gainItemLine(lines);
        rollPicture();
    }
    playWithMonster(lines);
}

void MeetNPCLayer::strike() {
    // When the lines end no step follows: the buttons take the girl's first action.
    playWithMonster(Dialog::create(RiskDataFile, "strikeTalk")->getDialogsByInset(m_riskMapStr));
}

void MeetNPCLayer::evade() {
    const std::string& type = m_monster->getMonsterType();
    bool escaped = true;
    // 30 of the 100 draws get her past a bad monster and one of two past a middling one; any other
    // type always lets her go.
    if (type == "bad") escaped = Random::range(0, 99) < 30;
    else if (type == "middling") escaped = Random::range(0, 1) == 1;
    if (escaped) {
        m_isLeave = true;
        setButtonsShown(false);
    } else {
        // Here the flag marks the failed try: getBackAction answers it with the monster's turn.
        m_isEscape = true;
    }
    playWithMonster(Dialog::create(RiskDataFile, escaped ? "eludeSuccess" : "eludeFail")->getDialogsByInset(m_riskMapStr));
}

void MeetNPCLayer::gainItemLine(const DialogList& lines) {
    auto item = gainItem(m_monster->getGoodsIdArray());
    if (!item) return;
    if (auto line = Dialog::getADialog_A(RiskDataFile, "fightGainGoods")) {
        line->setTalk(line->getTalk() + item->getGoodsName());
        lines->push_back(line);
    }
}

void MeetNPCLayer::rollPicture() {
    const int draw = Random::range(0, 99);
    auto seen = OverallSituationEvent::getEventByEventName("firstMonster" + std::to_string(m_monster->getId()));
    // The draw has to fall below the probability, so 0 never wins and 100 always does. The status
    // moves from 0 to 1 with the win, so a monster's picture is given once.
    if (draw < m_monster->getProbability() && seen && seen->getEventStatus() == 0) {
        seen->setEventStatus(1);
        m_isGainPicture = true;
    }
}

void MeetNPCLayer::showPictureDialog() {
    dropWeaponSheet();
    auto lines = riskDialog("fightGainPicture");
    if (!lines->empty()) lines->front()->setTalk(lines->front()->getTalk() + m_monster->getName());
    // Kept in a member because the scene holds it: camp takes it down when these lines have ended.
    m_pictureSp = monsterPicture();
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(m_pictureSp, DialogBoxZ + 1);
    playDialog(lines, centredPortrait(), selfAs<MeetNPCLayer>());
}

void MeetNPCLayer::camp() {
    if (m_pictureSp) {
        m_pictureSp->removeFromParent();
        m_pictureSp = nullptr;
    }
    dropWeaponSheet();
    createRestDialog();
    // With the leave and escape flags lowered, the next getBackAction falls through to endTheDay.
    m_isRest = true;
    m_isLeave = m_isEscape = false;
}

// --- the state machine ---

void MeetNPCLayer::getBackAction() {
    // The order of the tests matters. A picture comes before the camp because both flags are up
    // together, and m_isLeave then waits for the next call. m_isLeave comes before m_isEscape
    // because a successful girlEscape raises both.
    if (m_isFirst) {
        m_isFirst = false;
        createChooseLayer();
        return;
    }
    if (m_isFightFail) {
        closeAfterLostFight();
        return;
    }
    if (m_isGainPicture) {
        m_isGainPicture = false;
        showPictureDialog();
    } else if (m_isLeave) {
        camp();
    } else if (m_isEscape) {
        m_isEscape = false;
        if (m_girlFigure) m_girlFigure->setVisible(true);
        dropWeaponSheet();
        // No number floats on this way in, hence the null. A failed try costs her a turn of the
        // monster.
        monsterFightingCallback_1(nullptr);
    } else {
        endTheDay();  // nothing due: the fight buttons are live
    }
}

// --- the fight ---

void MeetNPCLayer::setButtonsShown(bool shown) {
    if (!m_fightMenu) return;
    m_fightMenu->setVisible(shown);
    m_fightMenu->setEnabled(shown);
}

// Opens her half of the turn. The buttons go at once, so a second press cannot start another turn
// while the number still floats; lossTest brings them back.
void MeetNPCLayer::onFightButton(int tag) {
    setButtonsShown(false);
    const Monster& m = *m_monster;
    double damage = 0;
    switch (tag) {
        case Attack:
            // An attack of 40 with a draw of 7 against a defence of 52 gives -5. The max further
            // down makes that 0, so a strong defence cannot heal the monster.
            damage = m_girlPAtk + Random::range(0, 9) - m.getDEF();
            SoundHelper::playEffect(common::getMusicPath("soundEffect", kAttackSound));
            playEffect(kAttackEffect, true);
            break;
        case Magic:
            damage = m_girlFagong + Random::range(0, 9) - m.getFafang();
            SoundHelper::playEffect(common::getMusicPath("soundEffect", kMagicSound));
            playEffect(kMagicEffect, true);
            break;
        case Recover: {
            SoundHelper::playEffect(common::getMusicPath("soundEffect", kRecoverSound));
            // Tells the lossTest that follows to keep the buttons hidden, since the monster has
            // still to strike.
            m_isRecover = true;
            // 1.0 % to 1.9 % of her health.
            const double heal = (10 + Random::range(0, 9)) / 1000.0 * m_girlBlood;
            // With 350 health a draw of 4 heals 4.9: the harm falls by all of it while the
            // floating number shows 4. Harm stops at 0, so she cannot rise above her full health.
            m_girlHarmNum = std::max(0.0, m_girlHarmNum - heal);
            refreshBars();
            playEffect(kRecoverEffect, false);
            createHarmNumberLabel(heal, true, [this](Ptr<Node> number) {
                lossTest();
                if (m_isFightFail || !m_isRecover) return;
                // Lowered before the monster moves, or the lossTest after its strike would leave
                // the buttons hidden.
                m_isRecover = false;
                monsterFightingCallback_1(number);
            });
            return;
        }
        default: girlEscape(); return;
    }
    // Booked before the number starts to float, because the callback at its end tests for the win.
    m_monsterHarmNum += std::max(0.0, damage);
    attackAnimation();
    createHarmNumberLabel(std::max(0.0, damage), false, [this](Ptr<Node> number) { monsterFightingCallback_1(number); });
    refreshBars();
    shake(m_monsterSp);
}

// The hinge of a turn, reached after an attack, a recovery or a failed escape. It clears the
// number of her half, then ends the fight or lets the monster strike.
void MeetNPCLayer::monsterFightingCallback_1(const Ptr<Node>& number) {
    if (number) number->removeFromParent();
    SoundHelper::playEffect(common::getMusicPath("soundEffect", soundId(m_monster->getSoundEffect())));
    // The win test opens the monster's turn: a monster brought to its health does not strike.
    if (m_monsterHarmNum >= m_monster->getBlood()) {
        addCounter(Kill_Enemy_Count, 1);
        if (auto counter = MonsterEvent::getEventByEventName("monster" + std::to_string(m_monster->getId())))
            counter->setKillCount(1);
        Property::sharedProperty()->setActualCombat(1);
        fightSuccessResult();
        return;
    }
    monsterStrikes();
}

void MeetNPCLayer::monsterStrikes() {
    setButtonsShown(false);
    const Monster& m = *m_monster;
    playEffect(soundId(m.getSpecialEffects()), false);
    // A physical strike has no random part and does the same harm each turn. Any other attack type
    // counts as magic, adds 0 to 2 and meets her magic defence.
    double damage = m.getAttackType() == "physical" ? m.getPAtk() - m_girlDEF
                                                     : m.getFagong() + Random::range(0, 2) - m_girlFafang;
    damage = std::max(0.0, damage);
    m_girlHarmNum += damage;
    refreshBars();
    createHarmNumberLabel(damage, true, [this](Ptr<Node> number) {
        // No later step receives this number, so it is removed here before the test.
        number->removeFromParent();
        lossTest();
    });
    shake(m_girlFigure);
}

void MeetNPCLayer::lossTest() {
    // Harm equal to her health already loses, by the same rule as for the monster: 50 against 50
    // is a defeat.
    if (m_girlHarmNum >= m_girlBlood) {
        fightFail();
        return;
    }
    if (!m_isRecover) setButtonsShown(true);
}

void MeetNPCLayer::fightSuccessResult() {
    m_isLeave = true;
    setButtonsShown(false);
    const std::string& type = m_monster->getMonsterType();
    const char* key = type == "bad" ? "fightResult2" : type == "middling" ? "fightResult1" : "fightResult0";
    // The milder the monster, the higher the evil value passed on for beating it.
    const int evil = type == "bad" ? 1 : type == "middling" ? 2 : 4;
    auto lines = makeDialogList();
    if (auto line = Dialog::randomDialog_A(RiskDataFile, key)) lines->push_back(line);
    GameDataHandle::setValueByKey("evil", evil);
    gainItemLine(lines);
    // Has to come before the dialogue, whose end reads the picture flag.
    rollPicture();
    playDialog(lines, centredPortrait(), selfAs<MeetNPCLayer>());
}

void MeetNPCLayer::fightFail() {
    m_isFightFail = true;
    m_isRecover = false;
    setButtonsShown(false);
    // Draws fightFail0 or fightFail1. When it ends, m_isFightFail sends getBackAction to
    // closeAfterLostFight.
    loadDialog_A("fightFail" + std::to_string(Random::range(0, 1)));
    addCounter(Steward_Rescued_Girl_Count, 1);
    if (Random::range(0, 99) < 25) Property::sharedProperty()->setActualCombat(1);
}

void MeetNPCLayer::closeAfterLostFight() {
    dropWeaponSheet();
    // Keeps the layer alive to the end of this method, since removeFromParent may drop the last
    // other reference. The delegate is locked too before anything is taken down.
    auto keep = self();
    auto opener = m_delegate.lock();
    removeFromParent();
    // No camp, no night, no hand-back: the adventure is over.
    if (auto scene = Director::shared().getRunningScene())
        if (auto map = scene->getChildByTag(RiskMapLayerTag)) map->removeFromParent();
    if (auto hub = dynamic_cast<TownHub*>(opener.get())) hub->closeAfterLostFight();
    // Posted after the layer and the map have been removed, so whoever listens no longer finds
    // them in the scene.
    NotificationCenter::shared().post(EXECUTE_EVENT);
    SoundHelper::playBGM(common::getMusicPath("music", 8), true);
}

void MeetNPCLayer::girlEscape() {
    // Raised whatever the result. On success m_isLeave joins it and is tested first; on failure it
    // alone brings the monster's turn, and getBackAction shows the hidden figure again.
    m_isEscape = true;
    m_girlFigure->setVisible(false);
    const std::string& type = m_monster->getMonsterType();
    bool escaped = true;
    // 3 of the 10 draws succeed against a bad monster and 5 against a middling one; any other type
    // never holds her.
    if (type == "bad") escaped = Random::range(0, 9) < 3;
    else if (type == "middling") escaped = Random::range(0, 9) < 5;
    if (escaped) m_isLeave = true;
    loadDialog_A(escaped ? "girlEscapeSuccess" : "girlEscapeFail");
}

void MeetNPCLayer::createHarmNumberLabel(double value, bool girlSide, std::function<void(Ptr<Node>)> done) {
    // Rounded down and never below 0: 12.8 shows as 12, two cells or 100 points wide.
    const std::string digits = std::to_string(static_cast<long long>(std::floor(std::max(0.0, value))));
    auto number = Node::create();
    number->setName("harmNumber");
    // Lets the fade of the parent node reach the digit sprites.
    number->setCascadeOpacityEnabled(true);
    number->setContentSize({kDigit.width * float(digits.size()), kDigit.height});
    number->setAnchorPoint({0.5f, 0.5f});
    for (size_t i = 0; i < digits.size(); ++i) {
        const float cell = float(digits[i] - '0') * kDigit.width;
        auto digit = Sprite::create(fighting("number.png"), Rect{cell, 0, kDigit.width, kDigit.height});
        digit->setAnchorPoint({0, 0});
        digit->setPosition(float(i) * kDigit.width, 0);
        number->addChild(digit);
    }
    Vec2 to;
    if (girlSide) {
        number->setPosition(girlSpot());
        to = {girlSpot().x, 252};
        addChild(number, NumberZ);
    } else {
        Size s = m_monsterSp->getContentSize();
        // As a child of the monster's sprite the number shakes along with it, and its position
        // counts from the picture's lower-left corner. It rises from half to four fifths of the
        // height.
        number->setPosition(s.width / 2, s.height * 0.5f);
        to = {s.width / 2, s.height * 0.8f};
        m_monsterSp->addChild(number, 1);
    }
    // The number owns this action, so a strong pointer in the callback would make the node hold
    // itself.
    Weak<Node> weak = number;
    number->runAction(Sequence::create({Spawn::create({MoveTo::create(NumberSeconds, to), FadeOut::create(NumberSeconds)}),
                                        CallFunc::create([weak, done] {
                                            if (auto n = weak.lock()) done(n);
                                        })}));
}

void MeetNPCLayer::refreshBars() {
    // The share of health left: 200 with 50 taken gives 0.75. Harm beyond the health gives 0,
    // where a negative scale would turn the bar over.
    auto share = [](double health, double taken) { return float(std::max(0.0, (health - taken) / health)); };
    if (m_girlFill) m_girlFill->setScaleX(share(m_girlBlood, m_girlHarmNum));
    if (m_monsterFill && m_monster) m_monsterFill->setScaleX(share(m_monster->getBlood(), m_monsterHarmNum));
}

void MeetNPCLayer::playEffect(int effect, bool onMonster) {
    if (effect < 0) return;
    auto& cache = SpriteFrameCache::shared();
    // Loaded with the fight screen, but nothing holds an effect's frames until it plays, so
    // the cache may have let them go since.
    cache.addSpriteFramesWithFile(effectSheet(effect) + ".plist", effectSheet(effect) + ".png");
    // Just the count of these names is used. The frames are asked for by number from 0, so the
    // order in the sheet does not matter.
    const auto names = cache.framesOfAtlas(effectSheet(effect) + ".plist");
    // A missing or empty frame list: the effect is over at once.
    if (names.empty()) return;
    std::vector<Ptr<SpriteFrame>> frames;
    for (size_t i = 0; i < names.size(); ++i)
        frames.push_back(cache.spriteFrameByName("fight_" + std::to_string(effect) + "_" + std::to_string(i) + ".png"));
    auto sp = Sprite::createWithSpriteFrame(frames.front());
    sp->setName("fightEffect");
    if (onMonster) {
        sp->setScale(2);
        sp->setFlipX(true);
        Size s = m_monsterSp->getContentSize();
        // The monster hangs from its top edge, so half its height further down is its middle.
        sp->setPosition(m_monsterSp->getPositionX(), m_monsterSp->getPositionY() - s.height / 2);
    } else {
        sp->setScale(3);
        sp->setPosition(girlSpot());
    }
    addChild(sp, EffectZ);
    // Twelve frames would take 0.6 seconds. The effect removes itself afterwards, and no step of
    // the turn waits for it.
    sp->runAction(Sequence::create({Animate::create(frames, kEffectFrameSeconds), RemoveSelf::create()}));
}

void MeetNPCLayer::attackAnimation() {
    // The weapon's sheet may have been dropped since the last attack.
    SpriteFrameCache::shared().addSpriteFramesWithFile(weaponSheet(),
                                                       fighting("centre_" + std::to_string(m_weaponFrame) + ".png"));
    const std::pair<Ptr<Sprite>, const char*> parts[] = {{m_girlUp, "up_"}, {m_girlCentre, "centre_"}, {m_girlDown, "down_"}};
    for (const auto& [sprite, prefix] : parts) {
        std::vector<Ptr<SpriteFrame>> frames;
        // Each layer runs 0, 1, 2 and back to 0, so after 0.4 seconds the figure is in its first
        // pose again. All three start together to stay one figure.
        for (int f : {0, 1, 2, 0}) frames.push_back(SpriteFrameCache::shared().spriteFrameByName(prefix + std::to_string(f) + ".png"));
        sprite->runAction(Animate::create(frames, kAttackFrameSeconds));
    }
}

void MeetNPCLayer::shake(const Ptr<Node>& node) {
    if (!node) return;
    // The moves of -5, 10 and -5 add up to 0, so the node ends where it began after 0.4 seconds.
    node->runAction(Sequence::create({MoveBy::create(0.1f, {-5, 0}), MoveBy::create(0.2f, {10, 0}), MoveBy::create(0.1f, {-5, 0})}));
}

// The weapon's frames are asked for as centre_0 to centre_2 whatever the sheet, so one left in the
// shared cache could answer for another weapon in a later fight.
void MeetNPCLayer::dropWeaponSheet() { SpriteFrameCache::shared().removeSpriteFramesFromFile(weaponSheet()); }

}  // namespace game
