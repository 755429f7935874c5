// The monster encounter and its fight, headless with a seeded generator: the monster's values
// with the place's bonuses crossed over, the pick among a place's monsters, the meeting and the
// name plates, talk, strike and evade by nature and evil, the item and the bestiary picture,
// the damage of both sides, the heal, the exact lethal blows, the escape, the win's evil and
// counters, the lost fight ending the adventure, a story rule in place of the meeting, the
// effects; screenshots of the choice and the fight.
#include <fstream>
#include <map>
#include <set>

#include "adventure/meet_npc_layer.h"
#include "adventure_fixture.h"
#include "engine/files.h"
#include "foundation/registry_fixture.h"
#include "foundation/music.h"
#include "model/bags_goods_layer.h"
#include "model/game_data_handle.h"
#include "model/monster.h"
#include "model/property.h"
#include "story/event.h"
#include "story/monster_event.h"
#include "story/overall_situation_event.h"

namespace {

using namespace game;
using advtest::AdventureTest;
using advtest::Opener;
using engine::Director;
using engine::Ptr;

// Ids into the monster table, one for each of the three natures. The cases below lean on those
// natures: the bad one refuses to talk, the good one can always be evaded, and the lines and evil
// of a win differ between them.
constexpr int kBad = 0, kMiddling = 2, kGood = 4;  // 巨鼠, 猎户, 农夫

// A town hub that opened an encounter.
class HubOpener : public engine::Layer, public BackActionDelegate, public TownHub {
public:
    // Counts of the two ways a fight can hand control back: an ordinary return, and the close
    // after a lost fight. A test expects one of them to be 1 and the other 0.
    int backs = 0, closed = 0;
    void getBackAction() override { ++backs; }
    // The hub takes itself off the scene here. The test keeps its own shared pointer, so the
    // counts can still be read afterwards.
    void closeAfterLostFight() override {
        ++closed;
        removeFromParent();
    }
};

// Fixture for the encounter: it opens meetings over a patched place, drives them by button name
// and reads back counters. Monster rows may be changed freely in a test, since the table is put
// back at the end.
class MeetNPCTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        // Kept before a test can patch a row; TearDown restores it ahead of the base class, so no
        // patched monster reaches the next test.
        savedMonsters = DataRegistry::MonsterTxt;
        opener = std::make_shared<Opener>();
        setEvil(0);
    }
    void TearDown() override {
        DataRegistry::MonsterTxt = savedMonsters;
        AdventureTest::TearDown();
    }
    // Changes a monster's row for this test.
    void patchMonster(int id, const std::function<void(jhtest::Spot row)>& patch) {
        jhtest::editTable(DataRegistry::MonsterTxt, [&](jhtest::Spot t) { patch(t["monster"][id]); });
    }
    // Place 1 with only these monsters and these bonuses (health, attack, defence, magic
    // attack, magic defence).
    static RiskMapInfo placeOf(std::vector<int> monsters, std::array<int, 5> bonuses = {}) {
        // The row's own monsters are emptied out first, then the given ids pushed one by one, so
        // an id passed twice is on the list twice. Bonuses left out are zero, and the place then
        // changes nothing.
        return placeWith(1, [&](jhtest::Spot row) {
            row["combatMonster"].setJson("[]");
            for (int m : monsters) row["combatMonster"].push(m);
            const char* keys[] = {"shengming", "wuli", "wufang", "mogong", "mofang"};
            for (size_t i = 0; i < 5; ++i) row[keys[i]] = bonuses[i];
        });
    }
    // create() already picks the monster and opens the meeting's box, so anything the meeting
    // depends on (attributes, calendar, seed) has to be set before this call. Without a second
    // argument the return goes to the fixture's opener.
    Ptr<MeetNPCLayer> meet(const RiskMapInfo& place, const Ptr<BackActionDelegate>& by = nullptr) {
        auto layer = MeetNPCLayer::create(place);
        MeetNPCLayer::setDelegate(by ? by : opener);
        scene->addChild(layer, 4);
        return layer;
    }
    Ptr<MeetNPCLayer> meet(int monsterId) { return meet(placeOf({monsterId})); }
    // Reads the meeting up to the choice.
    void toChoice() {
        readAll();
        ASSERT_TRUE(choiceUp());
    }
    // The fight with the girl first: strike, and read its lines.
    void strikeFirst() {
        toChoice();
        tapNamed("strike");
        readAll();
    }
    // Evil is first driven down by the largest amount and then raised by v, so the result does not
    // depend on where it stood before: setEvil(10) gives 10 after any earlier case.
    static void setEvil(int v) {
        auto* p = Property::sharedProperty();
        p->setEvil(-PropertyMaxNumber);
        p->setEvil(v);
    }
    // What the worn items add to an attribute.
    static int wornBonus(const std::string& key) {
        // keyPosition counts from 1 and the array from 0. The array holds the values with worn
        // items included, the key lookup the stored ones: a stored 10 under a weapon worth 10
        // reads 20 in the array, and the difference is 10.
        const int at = Property::keyPosition(key) - 1;
        return GameDataHandle::getPropertyTempArray()[size_t(at)] - GameDataHandle::getValueByKey(key);
    }
    // Talks and kills are counted per monster on the event "monster" plus its id; these belong to
    // the current play.
    static int talks(int id) { return MonsterEvent::getEventByEventName("monster" + std::to_string(id))->getTalkCount(); }
    static int kills(int id) { return MonsterEvent::getEventByEventName("monster" + std::to_string(id))->getKillCount(); }
    // The bestiary mark sits on the overall event "firstMonster" plus the id, which is part of the
    // record shared between plays, unlike the two counts above.
    static int seen(int id) {
        return OverallSituationEvent::getEventByEventName("firstMonster" + std::to_string(id))->getEventStatus();
    }
    // Null when no number runs over the girl. The tests use this to tell whether the monster has
    // struck.
    Ptr<engine::Node> girlNumber(const Ptr<MeetNPCLayer>& l) const { return l->getChildByName("harmNumber"); }
    // The attack button stands for the whole menu here: false means the girl cannot act at the
    // moment, whether a number is running or a turn is pending.
    static bool buttonsLive(const Ptr<MeetNPCLayer>& l) { return engine::isTouchable(engine::findByName(l, "attack")); }
    void tapButton(const char* name) { tapNamed(name); }
    // The lines of a risk.data list, as shown.
    static std::set<std::string> linesOf(const std::string& key) {
        // The fight draws one line of such a list at random, so tests ask whether the shown line
        // is in the set. shown() numbers the lines from 1.
        std::set<std::string> v;
        for (size_t n = 1; n <= table(DataRegistry::RiskTxt)[key].size(); ++n) v.insert(shown(key, n));
        return v;
    }

    DataTable savedMonsters;
    std::shared_ptr<Opener> opener;
};

// The expected factors are drawn first, then the same seed is set again so that create() replays
// the same five draws. This holds only while the draw order stays health, attack, defence, magic
// attack, magic defence.
TEST_F(MeetNPCTest, TheMonsterTakesThePlacesBonusesCrossedOverWithFractionsKept) {
    const uint32_t seed = 77;
    engine::Random::seed(seed);
    // One monster on the list: no pick is drawn; then one factor per value, in order.
    double f[5];
    for (int i = 0; i < 5; ++i) f[i] = engine::Random::real();
    // Nothing between this seed and the monster's creation may draw, or the factors shift by one.
    // With a factor draw of 0.5 health would be 210 * 1.1 = 231 and attack 100 * 1.0 = 100.
    engine::Random::seed(seed);
    auto layer = meet(placeOf({kMiddling}, {10, 20, 30, 40, 50}));
    Monster* m = layer->getMonster();
    ASSERT_TRUE(m);
    // 猎户: health 200, attack 80, defence 50, magic 0, magic defence 20.
    EXPECT_DOUBLE_EQ(m->getBlood(), (200 + 10) * (0.8 + 0.6 * f[0]));
    EXPECT_DOUBLE_EQ(m->getPAtk(), (80 + 20) * (0.8 + 0.4 * f[1]));
    EXPECT_DOUBLE_EQ(m->getDEF(), (50 + 30) * (0.8 + 0.4 * f[2]));
    EXPECT_DOUBLE_EQ(m->getFagong(), (0 + 50) * (0.8 + 0.4 * f[3]));   // + the place's magic defence
    EXPECT_DOUBLE_EQ(m->getFafang(), (20 + 40) * (0.8 + 0.4 * f[4]));  // + the place's magic attack
    // Guards against rounding: the value for this seed has a fraction, and it must survive into
    // the fight.
    EXPECT_NE(m->getBlood(), std::floor(m->getBlood()));
    EXPECT_EQ(layer->getMonsterHarmNum(), 0);
}

// With the list {0, 3, 3} monster 3 should come up in two of three meetings, about 300 of 450. The
// standard deviation is 10 meetings, so the tolerance of 0.07 (31.5 meetings) is a little over
// three of them.
TEST_F(MeetNPCTest, AMonsterListedTwiceIsMetTwiceAsOften) {
    const auto place = placeOf({kBad, 3, 3});
    std::map<int, int> met;
    const int n = 450;
    for (int i = 0; i < n; ++i) {
        // The layer is never added to the scene, yet its dialogue box is, because create() opens
        // it. Left there, the boxes would pile up over the 450 rounds.
        auto layer = MeetNPCLayer::create(place);
        ++met[layer->getMonster()->getId()];
        // Only the pick matters here: the meeting's box goes unread.
        while (auto box = scene->getChildByTag(DialogBoxLayer::DialogLayer_Tag)) box->removeFromParent();
    }
    EXPECT_EQ(met.size(), 2u);
    EXPECT_NEAR(met[3] / double(n), 2.0 / 3, 0.07);
    // A single monster is always that one.
    for (int i = 0; i < 5; ++i) {
        auto layer = MeetNPCLayer::create(placeOf({kGood}));
        EXPECT_EQ(layer->getMonster()->getId(), kGood);
        while (auto box = scene->getChildByTag(DialogBoxLayer::DialogLayer_Tag)) box->removeFromParent();
    }
}

TEST_F(MeetNPCTest, TheMeetingShowsTheMonsterOverItsPlaceWithTheNamePlates) {
    // Clears the log of earlier sounds, so the music checked next was started by this meeting.
    engine::AudioEngine::shared().clearCalls();
    auto layer = meet(kMiddling);
    EXPECT_EQ(lastMusic().path, *common::getMusicPath("music", 1));
    EXPECT_TRUE(lastMusic().loop);
    auto box = topBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(shownText(), shown("meetMonsterNPC1") + "猎户突然出现了。");
    EXPECT_EQ(box->getDialog()->getInset(), "images/event/Tu_1.png");
    EXPECT_TRUE(engine::findByName(box, "monsterPicture"));
    // Both plates hold a label with the same name, so the search starts from the named plate and
    // not from the layer.
    auto plate = [&](const char* name) {
        return std::static_pointer_cast<engine::Label>(engine::findByName(engine::findByName(layer, name), "plateName"));
    };
    EXPECT_EQ(plate("girlNamePlate")->getString(), Girl::sharedGirl()->getName());
    // The plate joins the name, the nature and the kind of attack.
    EXPECT_EQ(plate("monsterNamePlate")->getString(), "猎户•中•物理");
    EXPECT_FLOAT_EQ(engine::findByName(layer, "girlBlood")->getScaleX(), 1);
    EXPECT_FLOAT_EQ(engine::findByName(layer, "monsterBlood")->getScaleX(), 1);
    auto bg = engine::findByName(layer, "fightBackground");
    EXPECT_FLOAT_EQ(bg->getScale(), 2);  // the small inset size, drawn at double size
    auto monster = engine::findByName(layer, "monster");
    const Monster row = *Monster::getMonsterById(kMiddling);
    // The figure stands at the row's own point shifted by (205, 40); the row is looked up afresh
    // and not read from the layer's monster.
    EXPECT_EQ(monster->getPosition(), (engine::Vec2{row.getPoint().x + 205, row.getPoint().y + 40}));
    // The fight buttons are there, but the dialogue takes every touch.
    engine::tapNode(engine::findByName(layer, "attack"));
    // A frame passes so that a tap which did get through would have had its effect by now; neither
    // damage nor a number may appear.
    frame();
    EXPECT_EQ(layer->getMonsterHarmNum(), 0);
    EXPECT_FALSE(engine::findByName(layer, "harmNumber"));

    toChoice();
    EXPECT_EQ(shownText(), "猎户" + shown("meetMonsterNPC2"));
    EXPECT_TRUE(engine::findByName(topBox(), "monsterPicture"));
    EXPECT_EQ(engine::findByName(scene, "ChoiceOverlay")->getZOrder(), DialogBoxChooseLayerZ);
    for (const char* b : {"talk", "strike", "evade"}) EXPECT_TRUE(engine::findTouchable(b)) << b;
    // The question cannot be read on.
    read();
    // Reading on must leave the question standing: it ends by a choice of one of the three buttons
    // and not by a tap on the text.
    EXPECT_TRUE(choiceUp());
}

// Each case starts a new play, sets evil, meets one monster and makes one choice. Three outcomes
// are told apart: the meeting ends in peace at the camp, the monster strikes first, or the girl
// may act first. Evil 100 and 101 are the two sides of the limit for a middling monster.
TEST_F(MeetNPCTest, TalkStrikeAndEvadeGoByTheMonstersNatureAndTheGirlsEvil) {
    struct Case {
        const char* what;
        int monster;
        int evil;
        const char* choice;
        std::function<bool()> draws;  // what the choice's draw must give
        const char* line;             // the first line's key
        bool peaceful, fight;         // ends here / the monster strikes first
    };
    // For choices whose outcome needs no draw: it accepts the first seed tried.
    auto any = [] { return true; };
    const Case cases[] = {
        {"a bad monster will not talk", kBad, 0, "talk", any, "talkFail", false, true},
        {"a middling one at evil 100 chats", kMiddling, 100, "talk", any, "talkSuccess", true, false},
        {"a middling one at evil 101 steps aside", kMiddling, 101, "talk", any, "talkSpecial", true, false},
        {"a good one chats whatever her evil", kGood, 600, "talk", any, "talkSuccess", true, false},
        {"a good one is always evaded", kGood, 0, "evade", any, "eludeSuccess", true, false},
        {"a bad one evaded on a draw below 30", kBad, 0, "evade", [] { return engine::Random::range(0, 99) < 30; },
         "eludeSuccess", true, false},
        {"a bad one catches her otherwise", kBad, 0, "evade", [] { return engine::Random::range(0, 99) >= 30; },
         "eludeFail", false, true},
        {"a middling one evaded on a 1", kMiddling, 0, "evade", [] { return engine::Random::range(0, 1) == 1; },
         "eludeSuccess", true, false},
        {"a middling one catches her on a 0", kMiddling, 0, "evade", [] { return engine::Random::range(0, 1) == 0; },
         "eludeFail", false, true},
        {"a strike: the girl acts first", kBad, 0, "strike", any, "strikeTalk", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dropPlayAndStartAgain();
        opener->backs = 0;
        setEvil(c.evil);
        // Taken after the new play has begun, since the restart replaces the bag and the counters.
        const size_t bag = BagsGoodsLayer::m_PropArray.size();
        const int talksBefore = talks(c.monster);
        auto layer = meet(c.monster);
        toChoice();
        // Seeded after the meeting has been read, because creating the monster draws too. The
        // condition has to make the same draws, in the same order, as the choice that follows.
        seedWhere(c.draws);
        tapNamed(c.choice);
        std::string first = shown(c.line);
        // A friendly chat appends the monster's name and a closing phrase to the text of the key;
        // the other outcomes show the key's text alone.
        if (std::string(c.line) == "talkSuccess") first += Monster::getMonsterById(c.monster)->getName() + "愉快的聊天。";
        EXPECT_EQ(shownText(), first);
        EXPECT_EQ(topBox()->getDialog()->getInset(), "images/event/Tu_1.png");
        EXPECT_TRUE(engine::findByName(topBox(), "monsterPicture"));
        // The comparison adds 1 for the choice "talk" and 0 otherwise, so a refused talk counts as
        // a talk as well.
        EXPECT_EQ(talks(c.monster), talksBefore + (std::string(c.choice) == "talk"));
        auto seen = readUntil(shown(CampNight::CampKey));
        if (c.peaceful) {
            EXPECT_EQ(shownText(), shown(CampNight::CampKey));
            const bool evaded = std::string(c.choice) == "evade";
            // A peaceful talk adds its item; an evasion gives none.
            EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), bag + (evaded ? 0 : 1));
            // After a peaceful outcome the fight menu must be gone while the camp's lines are
            // still being read.
            EXPECT_FALSE(engine::findByName(layer, "fightMenu")->isVisible());
            readAll();
            EXPECT_EQ(opener->backs, 1);
        } else if (c.fight) {
            // The monster's strike is under way: her number runs, the buttons are hidden.
            EXPECT_FALSE(topBox());
            EXPECT_TRUE(girlNumber(layer));
            EXPECT_FALSE(buttonsLive(layer));
            // Her number has to run out before she may act; the extra 0.05 s carries the wait past
            // the last frame.
            wait(MeetNPCLayer::NumberSeconds + 0.05);
            EXPECT_TRUE(buttonsLive(layer));
        } else {
            EXPECT_FALSE(topBox());
            EXPECT_FALSE(girlNumber(layer));
            EXPECT_TRUE(buttonsLive(layer));
        }
        // The stage is emptied at the end of a case, or the old fight would still be found by name
        // in the next one.
        freshStage();
    }
}

// A peaceful talk is the shortest way to an item: no fight has to be won. The second half empties
// the monster's loot list to force the fallback.
TEST_F(MeetNPCTest, TheItemComesFromTheLootListOrElseFromTheFallbackList) {
    // Returns the id of the item gained. One read passes the chat, and the item is in the bag by
    // the time its line shows, as the last entry.
    auto talkAndTakeItem = [&](int monster) {
        const size_t bag = BagsGoodsLayer::m_PropArray.size();
        meet(monster);
        toChoice();
        tapNamed("talk");
        read();  // the chat
        EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), bag + 1);
        auto item = BagsGoodsLayer::m_PropArray.back();
        EXPECT_EQ(shownText(), shown("fightGainGoods") + item->getGoodsName());
        readAll();
        return item->getID();
    };
    const std::vector<int> loot = {101, 105, 107};
    int id = talkAndTakeItem(kGood);
    EXPECT_NE(std::find(loot.begin(), loot.end(), id), loot.end());

    // An empty list, not a missing one: the row keeps its "goods" key and merely offers nothing.
    patchMonster(kGood, [](jhtest::Spot row) { row["goods"].setJson("[]"); });
    std::vector<int> fallback;
    for (const auto& prop : table(DataRegistry::MonsterTxt)["randomProp"].elements())
        fallback.push_back(int(prop.asInt()));
    id = talkAndTakeItem(kGood);
    EXPECT_NE(std::find(fallback.begin(), fallback.end(), id), fallback.end());
}

TEST_F(MeetNPCTest, TheBestiaryPictureIsGainedOnceOverAllPlays) {
    // At 100 the draw for the picture cannot fail, so the first meeting is certain to give it and
    // the later absence has to come from the record.
    patchMonster(kGood, [](jhtest::Spot row) { row["probability"] = 100; });
    EXPECT_EQ(seen(kGood), 0);
    meet(kGood);
    toChoice();
    tapNamed("talk");
    auto lines = readUntil(shown("fightGainPicture") + "农夫");
    // Marked as soon as the line is shown, not when the meeting ends.
    EXPECT_EQ(seen(kGood), 1);
    // The picture stands over the dialogue until the camp.
    auto picture = scene->getChildByName("monsterPicture");
    ASSERT_TRUE(picture);
    // One above the dialogue box, so the box does not cover the picture.
    EXPECT_EQ(picture->getZOrder(), DialogBoxZ + 1);
    readUntil(shown(CampNight::CampKey));
    EXPECT_FALSE(scene->getChildByName("monsterPicture"));
    readAll();

    // The next play keeps the cross-play record: no second picture.
    ASSERT_TRUE(Event::copyOverallSituationEventToRecord());
    // The record is taken after the copy above has written the mark into it and before the play is
    // dropped.
    const jhtest::Doc record(DataRegistry::RecordTxt);
    // The shared girl layer was built for the old play's girl. It leaves the scene and is purged
    // before that play goes, and a new one is made below once the new girl exists.
    if (auto old = GirlLayer::getSharedGirlLayer()) old->removeFromParent();
    GirlLayer::purge();
    playtest::dropPlay();
    // A blank slot with the kept record is what makes this a new play and not a continued one: the
    // play's own state starts again while the bestiary stays.
    jhtest::setCurrentSlot(jhtest::slotTemplate());
    jhtest::setCurrentRecord(record);
    playtest::startPlay();
    scene->addChild(GirlLayer::sharedGirlLayer(Girl::sharedGirl()), 1);
    EXPECT_EQ(seen(kGood), 1);
    meet(kGood);
    toChoice();
    tapNamed("talk");
    auto seenLines = readAll();
    // The text is searched for anywhere in a line, since the monster's name follows it when a
    // picture is gained.
    for (const auto& l : seenLines) EXPECT_EQ(l.find(shown("fightGainPicture")), std::string::npos) << l;
}

// Damage is the two attributes plus a draw of 0 to 9 plus one for each started ten of experience,
// less the defence. For the magic case: 20 + 15 + 3 + 2 - 10 = 30. Experience 10 still adds one
// and 11 adds two.
TEST_F(MeetNPCTest, DamageTakesAttackAndMagicAgainstTheTwoDefencesNeverBelowZero) {
    struct Case {
        const char* what;
        std::map<std::string, int> girl;  // stored attributes
        const char* button;
        int draw;           // the girl's 0..9
        double defence;     // the monster's DEF or fafang
        double expected;    // the damage the monster takes
    };
    const Case cases[] = {
        {"attack: arm and weapon, no experience", {{"muscle", 30}, {"pAtk", 10}, {"actualCombat", 0}}, "attack", 5, 20, 25},
        {"experience 1 adds one", {{"muscle", 30}, {"pAtk", 10}, {"actualCombat", 1}}, "attack", 5, 20, 26},
        {"experience 10 adds one", {{"muscle", 30}, {"pAtk", 10}, {"actualCombat", 10}}, "attack", 5, 20, 26},
        {"experience 11 adds two", {{"muscle", 30}, {"pAtk", 10}, {"actualCombat", 11}}, "attack", 5, 20, 27},
        {"experience 20 adds two", {{"muscle", 30}, {"pAtk", 10}, {"actualCombat", 20}}, "attack", 5, 20, 27},
        {"a defence 9 above the attack: 0 whatever the draw", {{"muscle", 30}, {"pAtk", 10}, {"actualCombat", 0}},
         "attack", 9, 49 + 10, 0},  // her weapon adds 10
        {"a defence far above: 0, not negative", {{"muscle", 30}, {"pAtk", 10}, {"actualCombat", 0}}, "attack", 0, 500, 0},
        {"magic: spirit and magic attack with experience", {{"wakan", 20}, {"fagong", 15}, {"actualCombat", 11}}, "magic",
         3, 10, 30},
        {"magic against a magic defence far above", {{"wakan", 20}, {"fagong", 15}, {"actualCombat", 0}}, "magic", 9, 100,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dropPlayAndStartAgain();
        // All five are cleared first, so an attribute a case leaves out counts as zero and not as
        // the new play's starting value.
        for (const char* k : {"muscle", "pAtk", "actualCombat", "wakan", "fagong"}) setAttribute(k, 0);
        for (const auto& [k, v] : c.girl) setAttribute(k, v);
        auto layer = meet(kBad);
        // What she wears adds to these (her weapon's attack): the cases are written without it.
        const bool attack = std::string(c.button) == "attack";
        const int worn = attack ? wornBonus("muscle") + wornBonus("pAtk") : wornBonus("wakan") + wornBonus("fagong");
        // Experience counts in tens, so a worn bonus to it could not simply be added to the
        // expected damage as the other bonuses are.
        ASSERT_EQ(wornBonus("actualCombat"), 0);
        // A case at the zero floor stays at zero; its defence is high enough to swallow the worn
        // bonus as well.
        const double expected = c.expected > 0 ? c.expected + worn : 0;
        Monster* m = layer->getMonster();
        // Far more health than any hit here, so no case turns into a win.
        m->setBlood(100000);
        m->setDEF(c.defence);
        m->setFafang(c.defence);
        strikeFirst();
        // Placed right before the tap: the girl's 0 to 9 must be the next draw made.
        seedWhere([&] { return engine::Random::range(0, 9) == c.draw; });
        tapButton(c.button);
        EXPECT_DOUBLE_EQ(layer->getMonsterHarmNum(), expected);
        EXPECT_FALSE(buttonsLive(layer));
        freshStage();
    }
}

// A physical strike is attack less defence with no draw; a magic one adds 0 to 2, as in 40 + 2 -
// 30 = 12. The 999 sits in the attack that must not be used, so a mix-up of the two would show at
// once.
TEST_F(MeetNPCTest, TheMonstersStrikeTakesItsAttackAgainstHerDefences) {
    struct Case {
        const char* what;
        const char* attackType;
        double pAtk, fagong;
        int def, fafang;  // hers
        int draw;         // the magic attacker's 0..2
        double expected;
    };
    const Case cases[] = {
        {"physical", "physical", 60, 999, 25, 0, 0, 35},
        {"physical below her defence", "physical", 10, 999, 25, 0, 0, 0},
        {"magic with its draw", "fagong", 999, 40, 25, 30, 2, 12},
        {"magic below her magic defence", "fagong", 999, 10, 25, 30, 2, 0},
        {"fractions are kept", "physical", 40.5, 0, 25, 0, 0, 15.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dropPlayAndStartAgain();
        // What she wears is taken off the stored value, so that the total the fight sees is the
        // case's number. The two asserts after the meeting confirm it.
        setAttribute("DEF", c.def - wornBonus("DEF"));
        setAttribute("fafang", c.fafang - wornBonus("fafang"));
        auto layer = meet(kBad);
        ASSERT_EQ(layer->getGirlDEF(), c.def);
        ASSERT_EQ(layer->getGirlFafang(), c.fafang);
        Monster* m = layer->getMonster();
        m->setAttackType(c.attackType);
        m->setPAtk(c.pAtk);
        m->setFagong(c.fagong);
        m->setBlood(100000);
        strikeFirst();
        // The girl recovers (no damage to the monster), then the monster answers.
        seedWhere([&] {
            // The heal's own draw comes first and its value does not matter here; it has to be
            // consumed so that the next draw is the monster's.
            engine::Random::range(0, 9);
            return engine::Random::range(0, 2) == c.draw;
        });
        tapButton("recover");
        // The heal's number must run out before the monster's turn starts; the strike's damage is
        // booked at the start of that turn.
        wait(MeetNPCLayer::NumberSeconds + 0.02);
        EXPECT_DOUBLE_EQ(layer->getGirlHarmNum(), c.expected);
        freshStage();
    }
}

// Her health is a fixed total and the fight keeps the damage taken beside it. A heal lowers that
// damage and cannot take it below zero, yet it still uses up her turn.
TEST_F(MeetNPCTest, AHealAtNoDamageShowsItsNumberAndStillGivesTheMonsterItsTurn) {
    setAttribute("physicalpower", 150 - wornBonus("physicalpower"));  // 200 health
    auto layer = meet(kBad);
    ASSERT_EQ(layer->getGirlBlood(), 200);
    Monster* m = layer->getMonster();
    m->setBlood(100000);
    // Attack set to 30 above her defence, so the strike takes exactly 30.
    m->setPAtk(30 + layer->getGirlDEF());
    strikeFirst();
    // Cleared after the strike's lines have been read, so the first sound in the log is the
    // heal's.
    engine::AudioEngine::shared().clearCalls();
    tapButton("recover");
    EXPECT_EQ(layer->getGirlHarmNum(), 0);
    auto number = girlNumber(layer);
    ASSERT_TRUE(number);
    EXPECT_FLOAT_EQ(number->getPositionX(), 200 + OFFSET);
    EXPECT_NEAR(number->getPositionY(), 180, 1.5);  // one frame into its rise to 252
    const auto& calls = engine::AudioEngine::shared().calls();
    EXPECT_EQ(calls.front().path, *common::getMusicPath("soundEffect", 21));
    EXPECT_FALSE(buttonsLive(layer));
    wait(MeetNPCLayer::NumberSeconds + 0.02);
    EXPECT_EQ(layer->getGirlHarmNum(), 30);  // the monster's turn came
    EXPECT_FALSE(buttonsLive(layer));
    wait(MeetNPCLayer::NumberSeconds);
    EXPECT_TRUE(buttonsLive(layer));
    // The bar shows the share left: 200 less 30 is 170, a scale of 0.85.
    EXPECT_NEAR(engine::findByName(layer, "girlBlood")->getScaleX(), 170.0 / 200, 1e-6);
    // A heal of 1.0 % to 1.9 %: 2 to 3.8 of her 200.
    seedWhere([] { return engine::Random::range(0, 9) == 9; });
    tapButton("recover");
    // The draw of 9 gives 1.9 %, which is 3.8 of 200, so the damage falls from 30 to 26.2. It is
    // read before the monster answers.
    EXPECT_NEAR(layer->getGirlHarmNum(), 30 - 19 / 1000.0 * 200, 1e-9);
}

// Damage equal to the monster's health is enough to win, but the win is settled when the monster's
// turn begins. The three natures differ in the result's lines and in the evil gained: 1, 2 and 4.
TEST_F(MeetNPCTest, AnExactLethalHitWinsAtTheMonstersTurnWithoutAStrike) {
    struct Case {
        int monster;
        const char* result;
        int evil;
    } cases[] = {{kBad, "fightResult2", 1}, {kMiddling, "fightResult1", 2}, {kGood, "fightResult0", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        dropPlayAndStartAgain();
        setEvil(10);
        opener->backs = 0;
        // The day counter is static and survives a new play, so it is reset for each case to see
        // the one day a fight costs.
        RiskMapLayer::day = 0;
        const int killCount = flag(Kill_Enemy_Count), kill = kills(c.monster);
        const int combat = Property::sharedProperty()->getActualCombat();
        auto layer = meet(c.monster);
        Monster* m = layer->getMonster();
        m->setDEF(0);
        // With defence 0 and a draw of 0 the hit equals this health to the point, which tests the
        // boundary itself and not an overkill.
        m->setBlood(layer->getGirlPAtk());  // exactly her attack with a draw of 0
        strikeFirst();
        seedWhere([] { return engine::Random::range(0, 9) == 0; });
        tapButton("attack");
        EXPECT_EQ(layer->getMonsterHarmNum(), m->getBlood());
        EXPECT_FALSE(topBox());  // not at once: at the start of the monster's turn
        engine::AudioEngine::shared().clearCalls();
        wait(MeetNPCLayer::NumberSeconds + 0.02);
        const auto& calls = engine::AudioEngine::shared().calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front().path, *common::getMusicPath("soundEffect", std::stoi(m->getSoundEffect())));
        EXPECT_EQ(layer->getGirlHarmNum(), 0);  // no counter-strike
        // The line is one of several picked at random, so membership is checked.
        EXPECT_TRUE(linesOf(c.result).count(shownText())) << shownText();
        EXPECT_EQ(flag(Kill_Enemy_Count), killCount + 1);
        EXPECT_EQ(kills(c.monster), kill + 1);
        EXPECT_EQ(Property::sharedProperty()->getActualCombat(), combat + 1);
        EXPECT_EQ(Property::sharedProperty()->getEvil(), 10 + c.evil);
        read();
        // rfind with position 0 finds the text only at the start of the line; the item's name
        // follows it.
        EXPECT_EQ(shownText().rfind(shown("fightGainGoods"), 0), 0u);
        readAll();
        EXPECT_EQ(opener->backs, 1);
        EXPECT_EQ(RiskMapLayer::day, 1);
        // Once the lines are read the fight has left the scene by itself; the pointer held here
        // merely keeps it readable.
        EXPECT_FALSE(layer->getParent());
    }
}

// Here the adventure map is the delegate, so the loss closes the real map. The strike equals her
// health exactly, and the loss is settled one number later than a win would be.
TEST_F(MeetNPCTest, AnExactLethalStrikeLosesTheFightAndTheAdventureOneNumberLater) {
    auto map = openAdventure();
    setRiding(0);
    const int riskCount = flag(Girl_Risk_Count), rescued = flag(Steward_Rescued_Girl_Count);
    auto layer = meet(placeOf({kBad}), map);
    Monster* m = layer->getMonster();
    m->setBlood(100000);
    // Defence plus health: after her defence is taken off, the strike is exactly her full health.
    m->setPAtk(layer->getGirlDEF() + layer->getGirlBlood());
    strikeFirst();
    tapButton("attack");
    wait(MeetNPCLayer::NumberSeconds + 0.02);
    EXPECT_EQ(layer->getGirlHarmNum(), layer->getGirlBlood());
    // The waits add up to 0.08 s short of two numbers here, and to 0.02 s past them after the next
    // wait. The loss has to fall between the two.
    wait(MeetNPCLayer::NumberSeconds - 0.1);
    EXPECT_FALSE(topBox());  // tested only when her number has run
    wait(0.1);
    ASSERT_TRUE(topBox());
    EXPECT_TRUE(shownText() == shown("fightFail0") || shownText() == shown("fightFail1")) << shownText();
    EXPECT_EQ(flag(Steward_Rescued_Girl_Count), rescued + 1);
    readAll();
    // Nothing of the adventure stays; the month goes on with the home music.
    EXPECT_FALSE(engine::findByName(scene, "MeetNPCLayer"));
    EXPECT_FALSE(scene->getChildByTag(RiskMapLayerTag));
    EXPECT_EQ(ticker.executes, 1);
    EXPECT_EQ(lastMusic().path, *common::getMusicPath("music", 8));
    EXPECT_TRUE(lastMusic().loop);
    EXPECT_EQ(RiskMapLayer::day, 0);
    // A lost adventure is not counted as one undertaken; the steward's rescue counted above takes
    // its place.
    EXPECT_EQ(flag(Girl_Risk_Count), riskCount);
    EXPECT_FALSE(engine::findByName(scene, CampNight::NightName));
    // Time is let run to catch a dialogue opened late by something left over from the closed
    // adventure.
    wait(2);
    EXPECT_FALSE(topBox());
}

// When the delegate is also a town hub, the loss must go through closeAfterLostFight and not
// getBackAction, and the map hidden beneath must go too.
TEST_F(MeetNPCTest, AFightLostFromATownHubClosesTheHubAndTheMap) {
    auto map = openAdventure();
    auto hub = std::make_shared<HubOpener>();
    hub->init();
    scene->addChild(hub, 4);
    map->setVisible(false);
    const int rescued = flag(Steward_Rescued_Girl_Count);
    const int combat = Property::sharedProperty()->getActualCombat();
    auto layer = meet(placeOf({kBad}), hub);
    Monster* m = layer->getMonster();
    m->setBlood(100000);
    // The extra 50 makes this an overkill, where the test above strikes for her exact health.
    m->setPAtk(layer->getGirlDEF() + layer->getGirlBlood() + 50);
    strikeFirst();
    // The loss's 25-in-100 draw comes after the choice of its line.
    seedWhere([] {
        // The condition replays the draws in the fight's order: her attack, the choice between the
        // two lines, then the draw out of 100. The monster's physical strike draws nothing in
        // between.
        engine::Random::range(0, 9);  // her attack
        engine::Random::range(0, 1);  // the line
        return engine::Random::range(0, 99) < 25;
    });
    tapButton("attack");
    wait(2 * MeetNPCLayer::NumberSeconds + 0.05);
    readAll();
    EXPECT_EQ(hub->closed, 1);
    EXPECT_EQ(hub->backs, 0);
    EXPECT_FALSE(hub->getParent());
    EXPECT_FALSE(scene->getChildByTag(RiskMapLayerTag));
    EXPECT_EQ(ticker.executes, 1);
    EXPECT_EQ(flag(Steward_Rescued_Girl_Count), rescued + 1);
    // The draw below 25 gives one point of experience even though the fight was lost.
    EXPECT_EQ(Property::sharedProperty()->getActualCombat(), combat + 1);
}

// A good monster always lets her go, a bad one on 0 to 2 of ten draws and a middling one on 0 to
// 4. The draws 3 and 4 test the edges of the two limits.
TEST_F(MeetNPCTest, AnEscapeByNatureChangesNoCounter) {
    struct Case {
        int monster;
        std::function<bool()> draws;
        bool escapes;
    };
    const Case cases[] = {
        {kGood, [] { return true; }, true},
        {kBad, [] { return engine::Random::range(0, 9) < 3; }, true},
        {kBad, [] { return engine::Random::range(0, 9) == 3; }, false},
        {kMiddling, [] { return engine::Random::range(0, 9) == 4; }, true},
        {kMiddling, [] { return engine::Random::range(0, 9) >= 5; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "monster " << c.monster << (c.escapes ? " escaped" : " not escaped"));
        dropPlayAndStartAgain();
        opener->backs = 0;
        auto layer = meet(c.monster);
        layer->getMonster()->setBlood(100000);
        strikeFirst();
        // Counted after the strike's lines, so a difference can come only from the escape.
        const size_t bag = BagsGoodsLayer::m_PropArray.size();
        const int killCount = flag(Kill_Enemy_Count), kill = kills(c.monster), talk = talks(c.monster);
        const int combat = Property::sharedProperty()->getActualCombat(), evil = Property::sharedProperty()->getEvil();
        seedWhere(c.draws);
        tapButton("escape");
        // She is out of sight while either line shows; a failed escape brings her back once it has
        // been read.
        EXPECT_FALSE(engine::findByName(layer, "girlFigure")->isVisible());
        EXPECT_EQ(shownText(), shown(c.escapes ? "girlEscapeSuccess" : "girlEscapeFail"));
        if (c.escapes) {
            readAll();
            EXPECT_EQ(opener->backs, 1);
            // An escape returns to the opener as a win does, but brings no item.
            EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), bag);
        } else {
            readAll();
            EXPECT_TRUE(engine::findByName(layer, "girlFigure")->isVisible());
            EXPECT_TRUE(girlNumber(layer));  // the monster's turn at once
            EXPECT_FALSE(buttonsLive(layer));
        }
        EXPECT_EQ(flag(Kill_Enemy_Count), killCount);
        EXPECT_EQ(kills(c.monster), kill);
        EXPECT_EQ(talks(c.monster), talk);
        EXPECT_EQ(Property::sharedProperty()->getActualCombat(), combat);
        EXPECT_EQ(Property::sharedProperty()->getEvil(), evil);
        freshStage();
    }
}

// The calendar is set before the meeting because create() decides whether a story rule takes over.
// The place still lists a monster, and none may be made.
TEST_F(MeetNPCTest, AStoryRuleMeetingHasNoMonsterNoBattleMusicAndStillCostsADay) {
    setCalendar(9, 4);  // the uncle on the road
    engine::AudioEngine::shared().clearCalls();
    auto layer = meet(kBad);
    EXPECT_TRUE(layer->isEvent());
    EXPECT_FALSE(layer->getMonster());
    EXPECT_FALSE(engine::findByName(layer, "monster"));
    EXPECT_FALSE(engine::findByName(layer, "fightMenu"));
    // The whole log is searched, so battle music that started and was at once replaced would be
    // caught too.
    for (const auto& call : engine::AudioEngine::shared().calls()) EXPECT_NE(call.path, *common::getMusicPath("music", 1));
    EXPECT_EQ(shownText(), shown("First_MeetUncle"));
    auto seen = readAll();
    EXPECT_NE(std::find(seen.begin(), seen.end(), shown(CampNight::CampKey)), seen.end());
    EXPECT_EQ(RiskMapLayer::day, 1);
    EXPECT_EQ(opener->backs, 1);
}

// A frame list on disk, under the resource path the fight reads it from.
void writeFrameList(const std::string& dir, const std::string& plist, const std::vector<std::string>& frames) {
    // The stream creates no folders, so the path has to exist before the file is opened.
    std::filesystem::create_directories(std::filesystem::path(dir + "/" + plist).parent_path());
    std::ofstream out(dir + "/" + plist);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    // Each frame gets the same 8 by 8 rectangle: the tests need the names and the number of
    // frames, not a picture.
    for (const auto& f : frames)
        out << "<key>" << f << "</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>\n";
    out << "</dict></dict></plist>\n";
}

// Art is written to a temporary folder so that the frame counts, and with them the effect's
// length, are known to the test.
TEST_F(MeetNPCTest, EffectsRunTheirFramesOnceAndTheWeaponSheetIsDroppedAtTheCamp) {
    const std::string dir = jhtest::makeTempDir("fightart");
    writeFrameList(dir, "images/fighting/specialEffects/fight_0.plist", {"fight_0_0.png", "fight_0_1.png", "fight_0_2.png"});
    writeFrameList(dir, "images/fighting/centre_0.plist", {"centre_0.png", "centre_1.png", "centre_2.png"});
    engine::FileUtils::shared().addSearchPath(dir);
    auto& frames = engine::SpriteFrameCache::shared();
    // The frame cache is shared by the whole run. Anything it holds of these two lists is dropped,
    // so the fight reads the ones just written.
    frames.removeSpriteFramesFromFile("images/fighting/specialEffects/fight_0.plist");
    frames.removeSpriteFramesFromFile("images/fighting/centre_0.plist");

    auto layer = meet(kGood);
    ASSERT_EQ(layer->weaponSheet(), "images/fighting/centre_0.plist");
    EXPECT_EQ(frames.framesOfAtlas(layer->weaponSheet()).size(), 3u);
    layer->getMonster()->setBlood(100000);
    // With no attack her defence takes the whole strike, and she lives through both turns.
    layer->getMonster()->setPAtk(0);
    strikeFirst();
    tapButton("attack");
    // Effect 0 has three frames of 0.05 s; effect 1 (magic) has no list and shows nothing.
    auto effect = engine::findByName(layer, "fightEffect");
    ASSERT_TRUE(effect);
    EXPECT_FLOAT_EQ(effect->getScale(), 2);
    // Just past three frames of 0.05 s: an effect that looped would still be there.
    wait(0.16);
    EXPECT_FALSE(engine::findByName(layer, "fightEffect"));
    // Two numbers have to run, the monster's and then hers, before the buttons come back.
    wait(2 * MeetNPCLayer::NumberSeconds);
    ASSERT_TRUE(buttonsLive(layer));
    tapButton("magic");
    EXPECT_FALSE(engine::findByName(layer, "fightEffect"));
    wait(2 * MeetNPCLayer::NumberSeconds);
    // The camp drops the weapon's sheet.
    tapButton("escape");
    readUntil(shown(CampNight::CampKey));
    // The sheet's name can still be asked for, but its frames have left the cache.
    EXPECT_TRUE(frames.framesOfAtlas(layer->weaponSheet()).empty());
    readAll();
    // The effect's frames are still cached, and the cache outlives this test, so they are removed
    // by hand.
    frames.removeSpriteFramesFromFile("images/fighting/specialEffects/fight_0.plist");
}

// The choice and the fight are drawn at a wide and a narrow screen, and the parts of the fight are
// checked to lie within both.
TEST_F(MeetNPCTest, ScreensOfTheMeetingChoiceAndTheFight) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        freshStage(w, h);
        auto layer = meet(kMiddling);
        toChoice();
        shownText();
        shot("adventure_meeting_choice");
        tapNamed("strike");
        readAll();
        frame();
        shot("adventure_fight_buttons");
        layer->getMonster()->setBlood(100000);
        tapButton("attack");
        wait(0.3);
        shot("adventure_fight");
        // Everything of the fight lies on the screen.
        for (const char* n : {"girlBloodFrame", "monsterBloodFrame", "girlNamePlate", "monsterNamePlate", "girlFigure",
                              "monster", "fightMenu"}) {
            auto node = engine::findByName(layer, n);
            ASSERT_TRUE(node) << n;
            // For these two it is enough that they exist; the menu's buttons are measured one by
            // one further down.
            if (std::string(n) == "girlFigure" || std::string(n) == "fightMenu") continue;
            engine::Rect b = engine::screenBox(node);
            EXPECT_GE(b.origin.x, 0) << n;
            // The hundredth allows for rounding when a position is turned into screen coordinates.
            EXPECT_LE(b.origin.x + b.size.width, WIDTH + 0.01) << n;
            EXPECT_GE(b.origin.y, 0) << n;
            EXPECT_LE(b.origin.y + b.size.height, HEIGHT + 0.01) << n;
        }
        for (const char* n : {"attack", "magic", "recover", "escape"}) {
            engine::Rect b = engine::screenBox(engine::findByName(layer, n));
            // The buttons have a tighter limit than the rest: they must lie inside the design
            // width that starts at OFFSET, not merely on the screen.
            EXPECT_GE(b.origin.x, OFFSET) << n;
            EXPECT_LE(b.origin.x + b.size.width, OFFSET + DESIGN_WIDTH) << n;
            EXPECT_GE(b.origin.y, 0) << n;
        }
        jhtest::resetStage();
    }
    // The narrow size would otherwise carry over to the tests that run after this one.
    jhtest::useScreen(1136, 640);
}

}  // namespace
