// The story rules every encounter tries first: over a table of states (the first rule that
// holds wins, the visit counter rises before any rule, rule 17 without its pack ends the chain,
// the draws of rules 3 and 4), a threshold opening its hidden place on the map at the next
// hand-back, the nearby place of HeiShui, rule 18's key by encounter, and the plot scenes.
#include "adventure/encounter_rules.h"
#include "adventure/find_treasure_layer.h"
#include "adventure/hot_spring_layer.h"
#include "adventure_fixture.h"
#include "foundation/registry_fixture.h"
#include "model/bags_goods_layer.h"
#include "model/friendly_npc.h"
#include "model/property.h"
#include "model/risk_map_info.h"
#include "story/event.h"
#include "story/monster_event.h"

namespace {

using namespace game;
using advtest::AdventureTest;
using advtest::Opener;
using engine::Ptr;

// A plot scene standing in for the plot-scene issue's: it keeps what it was given and hands
// back when told.
class SceneStandIn : public engine::Layer {
public:
    engine::Weak<BackActionDelegate> delegate;
    std::string picture;
    void handBack() {
        auto keep = self();
        if (auto d = delegate.lock()) d->getBackAction();
        removeFromParent();
    }
};

class EncounterRulesTest : public AdventureTest {
protected:
    static void setFavour(const char* name, int favour) { FriendlyNPC::getFriendlyNPCByName(name)->setFriendlyAttr(favour); }
    static int favour(const char* name) { return FriendlyNPC::getFriendlyNPCByName(name)->getFriendlyAttr(); }
    static void setStatus(const char* name, int status) { GameEvent::getEventByEventName(name)->setEventStatus(status); }
    static void ownPack(int k, bool owned) { jhtest::currentRecord()["shopMall"][k - 1] = owned ? 1 : 0; }
    static int fired(int place, EncounterKind kind = EncounterKind::Treasure) {
        auto r = EncounterRules::judgeEvent(place, kind);
        return r ? r->number : 0;
    }
    static RiskMapInfo place(int id) { return *RiskMapInfo::getRiskMapInfoById(id); }
};

TEST_F(EncounterRulesTest, TheFirstRuleWhoseTestsAllHoldIsTakenOverATableOfStates) {
    struct Case {
        const char* what;
        int year, month, place;
        std::function<void()> state;
        int rule;                     // 0: none
        std::function<void()> check;  // what the rule changed
    };
    const Case cases[] = {
        {"an ordinary day", 8, 1, 1, [] {}, 0, [] {}},
        {"the hunting ground in the ninth month of year 8", 8, 9, 2, [] {}, 1,
         [] { EXPECT_EQ(flag(First_Open_HorseRing), 1); }},
        {"the hunting ground in another month", 8, 10, 2, [] {}, 0, [] {}},
        {"the woodcutter's path after a jackal", 9, 3, 1,
         [] { MonsterEvent::getEventByEventName("monster1")->setKillCount(1); }, 2,
         [] {
             EXPECT_EQ(flag(First_Send_Axe), 1);
             EXPECT_EQ(BagsGoodsLayer::m_PropArray.back()->getID(), 171);
         }},
        {"the woodcutter's path with no jackal beaten", 9, 3, 1, [] {}, 0, [] {}},
        // Rule 5 is dated; rule 2 comes before it when both hold.
        {"the uncle's month, on the woodcutter's path after a jackal", 9, 4, 1,
         [] { MonsterEvent::getEventByEventName("monster1")->setKillCount(1); }, 2, [] {
             EXPECT_EQ(flag(First_MeetUncle), 0);
         }},
        {"the uncle's month elsewhere", 9, 4, 3, [] {}, 5, [] { EXPECT_EQ(flag(First_MeetUncle), 1); }},
        {"Hong Zhan's favour above 10", 10, 6, 3, [] { setFavour(Hong_Zhan, 11); }, 7,
         [] { EXPECT_EQ(flag(First_Find_Zhan_CashAnimal), 1); }},
        {"Hong Zhan's favour at 10", 10, 6, 3, [] { setFavour(Hong_Zhan, 10); }, 0, [] {}},
        {"rule 14, whose flag nothing here sets", 11, 1, 3, [] { setStatus(First_Troublein_Theatre, 1); }, 14,
         [] { EXPECT_EQ(flag(First_Die_Xiao4), 1); }},
        {"a hidden place's threshold", 9, 1, 15,
         [] {
             setStatus(Enter_YeZhuLin_Count, 8);
             Property::sharedProperty()->setCourage(-999);
         },
         24,
         [] {
             EXPECT_EQ(flag(Enter_YeZhuLin_Count), 9);
             EXPECT_EQ(flag(First_MapOpen_BaiHu), 1);
             EXPECT_EQ(Property::sharedProperty()->getCourage(), 10);
         }},
        {"one visit short of the threshold", 9, 1, 15, [] { setStatus(Enter_YeZhuLin_Count, 7); }, 0,
         [] { EXPECT_EQ(flag(Enter_YeZhuLin_Count), 8); }},
        {"the long dragon cliff's tiring climb", 9, 1, 21,
         [] {
             setStatus(Enter_HuXinHu_Count, 7);
             MainPersonInfo::sharedMainPersonInfo()->setInitFatigue(0);
         },
         25, [] { EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getNumberFatigue(), 20); }},
        // The nearby place of HeiShui counts nothing, and the rules without a place test fire there.
        {"the HeiShui river bank", 9, 4, 30, [] {}, 5, [] {
             for (const auto& c : EncounterRules::countedPlaces()) EXPECT_EQ(flag(c.counter), 0) << c.counter;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dropPlayAndStartAgain();
        setCalendar(c.year, c.month);
        c.state();
        EXPECT_EQ(fired(c.place), c.rule);
        c.check();
    }
}

TEST_F(EncounterRulesTest, RuleThreeTakesAFifthOfTheEncountersAndRuleThirteenTheRest) {
    setCalendar(10, 12);
    setStatus(First_Meet_Fang_Injure, 1);
    setFavour(Fang_ShiYu, 4);
    seedWhere([] { return engine::Random::range(0, 9) < 2; });
    EXPECT_EQ(fired(3), 3);
    EXPECT_EQ(favour(Fang_ShiYu), 5);
    EXPECT_EQ(flag(First_Note_Fang_Burn_BailianTemple), 0);
    // It sets no flag, so it fires again.
    seedWhere([] { return engine::Random::range(0, 9) < 2; });
    EXPECT_EQ(fired(3), 3);
    EXPECT_EQ(favour(Fang_ShiYu), 6);
    // Over many encounters rule 3 takes about one in five; rule 13 fires only on a failed draw.
    setStatus(First_Note_Fang_Burn_BailianTemple, 1);  // keep rule 13 from ending the count
    int threes = 0;
    for (int i = 0; i < 2000; ++i) threes += fired(3) == 3;
    EXPECT_NEAR(threes / 2000.0, 0.2, 0.03);
    setStatus(First_Note_Fang_Burn_BailianTemple, 0);
    seedWhere([] { return engine::Random::range(0, 9) >= 2; });
    EXPECT_EQ(fired(3), 13);

    // The draw is made only when the tests before it hold: with neither flag set no rule draws.
    dropPlayAndStartAgain();
    auto before = engine::Random::generator();
    EXPECT_EQ(fired(3), 0);
    EXPECT_TRUE(before == engine::Random::generator());
}

TEST_F(EncounterRulesTest, RuleSeventeenWithoutItsPackEndsTheChainAndWithItFiresTwice) {
    auto leavingDunEr = [] {
        setCalendar(13, 9);
        setStatus(First_Der_Leave, 1);
        setFavour(Dun_Er, 30);
        // A hidden place past its threshold, that rule 21 would open.
        setStatus(Enter_WanGuKu_Count, 20);
    };
    leavingDunEr();
    ownPack(13, false);
    EXPECT_EQ(fired(12), 0);
    EXPECT_EQ(flag(First_Meet_LeavingDer_Risk), 0);
    EXPECT_EQ(flag(First_MapOpen_Jiangjun), 0);  // no rule from 18 on can fire this month
    EXPECT_EQ(flag(Enter_WanGuKu_Count), 21);    // the visit still counts
    // The month after, the place opens.
    setCalendar(13, 10);
    EXPECT_EQ(fired(12), 21);
    EXPECT_EQ(flag(First_MapOpen_Jiangjun), 1);

    dropPlayAndStartAgain();
    leavingDunEr();
    ownPack(13, true);
    auto r = EncounterRules::judgeEvent(12, EncounterKind::Monster);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->number, 17);
    EXPECT_EQ(r->key, "First_Meet_LeavingDer_Risk");
    EXPECT_EQ(flag(First_Meet_LeavingDer_Risk), 1);
    EXPECT_EQ(flag(Buy_Duner_ExtentPackage), 1);
}

TEST_F(EncounterRulesTest, RuleEighteenPlaysItsOwnKeyInTheMonsterEncounter) {
    for (auto [kind, key] : {std::pair{EncounterKind::Treasure, "First_Meet_Qiu_Motorbike"},
                             std::pair{EncounterKind::HotSpring, "First_Meet_Qiu_Motorbike"},
                             std::pair{EncounterKind::Monster, "First_meet_Motorbike_QXY"}}) {
        SCOPED_TRACE(key);
        dropPlayAndStartAgain();
        setStatus(First_QXY_BeDriven_Event, 1);
        setStatus(First_QXY_Treat, 1);
        auto r = EncounterRules::judgeEvent(1, kind);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->number, 18);
        EXPECT_EQ(r->key, key);
        EXPECT_EQ(flag(First_Meet_Qiu_Motorbike), 1);
    }
}

TEST_F(EncounterRulesTest, AThresholdOpensItsPlaceOnTheMapAtTheNextHandBack) {
    setRiding(20);
    setStatus(Enter_YunDingShan_Count, 6);
    const size_t bag = BagsGoodsLayer::m_PropArray.size();
    auto m = openAdventure();
    auto listed = [&] {
        std::vector<int> ids;
        for (const auto& p : m->getPlaces()) ids.push_back(p.getId());
        return ids;
    };
    const auto atStart = listed();
    EXPECT_EQ(std::count(atStart.begin(), atStart.end(), 10), 0);
    tapPlace(6);
    seedWhere([] { return engine::Random::range(0, 19) != 0 && engine::Random::range(0, 9) == 0; });
    read();
    ASSERT_TRUE(engine::findByName(scene, "FindTreasureLayer"));
    // The place's own stored lines, not the treasure.
    EXPECT_EQ(shownText(), shown("Open_YueYaGu"));
    EXPECT_EQ(topBox()->getDialog()->getBackground(), "images/event/Tu_6.png");
    auto seen = readAll();
    EXPECT_EQ(std::find(seen.begin(), seen.end(), shown("findTreasure")), seen.end());
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), bag);
    EXPECT_EQ(RiskMapLayer::day, 1);
    EXPECT_EQ(listed().back(), 10);
    EXPECT_TRUE(engine::findByName(m->getPlaceMenu(), "place10"));
}

TEST_F(EncounterRulesTest, PlotScenesOpenThroughTheirLinkWithTheEncounterAsDelegate) {
    Ptr<SceneStandIn> made;
    EncounterPlotScenes::createMeetNoblewomenInRisk = [&](const Ptr<BackActionDelegate>& d, const std::string& pic) {
        made = std::make_shared<SceneStandIn>();
        made->init();
        made->setName("MeetNoblewomenInRisk");
        made->delegate = d;
        made->picture = pic;
        return made;
    };
    setCalendar(12, 3);
    setStatus(First_Arguewith_noblewomen_OnStreet, 1);
    auto opener = std::make_shared<Opener>();
    auto encounter = HotSpringLayer::create(place(5));
    HotSpringLayer::setDelegate(opener);
    scene->addChild(encounter, 4);
    ASSERT_TRUE(made);
    EXPECT_EQ(flag(First_Meet_noblewomen_Risk), 1);
    EXPECT_EQ(made->getParent(), scene.get());
    EXPECT_EQ(made->getZOrder(), 4);
    EXPECT_EQ(made->picture, "images/event/Tu_5.png");
    EXPECT_EQ(made->delegate.lock().get(), static_cast<BackActionDelegate*>(encounter.get()));
    EXPECT_FALSE(topBox());  // no bath
    made->handBack();
    EXPECT_EQ(shownText(), shown(CampNight::CampKey));
    readAll();
    EXPECT_EQ(opener->backs, 1);
    EXPECT_EQ(RiskMapLayer::day, 1);

    // A scene that is not to be had is logged and passed over; the encounter camps as usual.
    dropPlayAndStartAgain();
    RiskMapLayer::day = 0;
    setCalendar(10, 1);
    setFavour(Hong_Zhan, 15);
    setStatus(First_Find_Zhan_CashAnimal, 1);
    auto second = FindTreasureLayer::create(place(1));
    FindTreasureLayer::setDelegate(opener);
    scene->addChild(second, 4);
    EXPECT_EQ(flag(First_Find_Zhou_inCave), 1);
    EXPECT_TRUE(engine::logrec::contains("no plot scene FindZhanInCaveLayer has been registered"));
    frame();
    EXPECT_EQ(shownText(), shown(CampNight::CampKey));
    readAll();
    EXPECT_EQ(opener->backs, 2);
    EXPECT_EQ(RiskMapLayer::day, 1);
}

}  // namespace
