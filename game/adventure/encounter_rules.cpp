#include "adventure/encounter_rules.h"

#include "adventure/adventure_dialogue.h"
#include "engine/log.h"
#include "engine/random.h"
#include "model/friendly_npc.h"
#include "model/game_data_handle.h"
#include "model/goods/goods_tables.h"
#include "model/main_person_info.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/monster_event.h"

namespace game {

namespace {

using T = RuleTest;
using C = RuleContent;
using S = RulePlotScene;

// The rows, as the story gives them; each test list is read left to right.
const std::vector<EncounterRule>& table() {
    static const std::vector<EncounterRule> rules = {
        {.number = 1,
         .when = {{T::Place, nullptr, 2}, {T::Year, nullptr, 8}, {T::Month, nullptr, 9}, {T::Flag, First_Open_HorseRing, 0}},
         .sets = First_Open_HorseRing, .content = C::PlaceDialogue, .key = "meetDunEr"},
        {.number = 2,
         .when = {{T::Place, nullptr, 1}, {T::KillsAtLeast, "monster1", 1}, {T::YearBelow, nullptr, 10},
                  {T::Flag, First_Send_Axe, 0}},
         .sets = First_Send_Axe, .content = C::PlaceDialogue, .key = "sendAxe", .grocery = 171},
        // Rules 3 and 4 set no flag: they can fire again on any later encounter.
        {.number = 3,
         .when = {{T::Flag, First_Meet_Fang_Injure, 1}, {T::DrawBelow, nullptr, 2}},
         .content = C::PlaceDialogue, .key = "meetFangshiyu", .favour = Fang_ShiYu},
        {.number = 4,
         .when = {{T::Flag, First_Zhan_ComeBack, 1}, {T::DrawBelow, nullptr, 2}},
         .content = C::PlaceDialogue, .key = "meetHongZhan", .favour = Hong_Zhan},
        {.number = 5,
         .when = {{T::Year, nullptr, 9}, {T::Month, nullptr, 4}, {T::Flag, First_MeetUncle, 0}},
         .sets = First_MeetUncle, .content = C::PlaceDialogue, .key = "First_MeetUncle"},
        {.number = 6,
         .when = {{T::Flag, First_Li_Find_Der, 0}, {T::Flag, First_Mistaken_Li, 1}, {T::YearBelow, nullptr, 13}},
         .sets = First_Li_Find_Der, .content = C::PlaceDialogue, .key = "First_Li_Find_Der"},
        {.number = 7,
         .when = {{T::YearBelow, nullptr, 14}, {T::FavourAbove, Hong_Zhan, 10}, {T::Flag, First_Find_Zhan_CashAnimal, 0}},
         .sets = First_Find_Zhan_CashAnimal, .content = C::PlaceDialogue, .key = "First_Find_Zhan_CashAnimal"},
        {.number = 8,
         .when = {{T::YearBelow, nullptr, 14}, {T::FavourAbove, Hong_Zhan, 14}, {T::Flag, First_Find_Zhan_CashAnimal, 1},
                  {T::Flag, First_Find_Zhou_inCave, 0}},
         .sets = First_Find_Zhou_inCave, .content = C::PlotScene, .scene = S::FindZhanInCave},
        {.number = 9,
         .when = {{T::YearBelow, nullptr, 14}, {T::FavourAbove, Hong_Zhan, 18}, {T::Flag, First_Find_Zhou_inCave, 1},
                  {T::Flag, First_Assassination_ZhanAndDau, 0}},
         .sets = First_Assassination_ZhanAndDau, .content = C::PlaceDialogue, .key = "First_Assassination_ZhanAndDau"},
        {.number = 10,
         .when = {{T::Year, nullptr, 13}, {T::Month, nullptr, 1}, {T::Flag, First_Assassination_Emperor, 1},
                  {T::Flag, First_Cashed_LSN, 0}},
         .sets = First_Cashed_LSN, .content = C::PlaceDialogue, .key = "First_Cashed_LSN"},
        {.number = 11,
         .when = {{T::Year, nullptr, 9}, {T::Month, nullptr, 7}, {T::Flag, First_Meet_FangandUncle_Risk, 0}},
         .sets = First_Meet_FangandUncle_Risk, .content = C::PlaceDialogue, .key = "First_Meet_FangandUncle_Risk"},
        {.number = 12,
         .when = {{T::Year, nullptr, 9}, {T::Month, nullptr, 11}, {T::Flag, First_Fang_Meet_CJL, 1},
                  {T::Flag, First_Meet_Fang_Injure, 0}},
         .sets = First_Meet_Fang_Injure, .content = C::PlaceDialogue, .key = "First_Meet_Fang_Injure"},
        {.number = 13,
         .when = {{T::Year, nullptr, 10}, {T::Month, nullptr, 12}, {T::Flag, First_Meet_Fang_Injure, 1},
                  {T::Flag, First_Note_Fang_Burn_BailianTemple, 0}, {T::FavourAtLeast, Fang_ShiYu, 4}},
         .sets = First_Note_Fang_Burn_BailianTemple, .content = C::PlaceDialogue,
         .key = "First_Note_Fang_Burn_BailianTemple"},
        // Nothing in the adventure sets First_Troublein_Theatre; the rule waits for whatever does.
        {.number = 14,
         .when = {{T::Flag, First_Troublein_Theatre, 1}, {T::Year, nullptr, 11}, {T::Month, nullptr, 1},
                  {T::Flag, First_Die_Xiao4, 0}},
         .sets = First_Die_Xiao4, .content = C::PlaceDialogue, .key = "First_Die_Xiao4"},
        {.number = 15,
         .when = {{T::Place, nullptr, 3}, {T::Year, nullptr, 11}, {T::Month, nullptr, 8}, {T::Flag, First_Meet_YLC_Risk, 0}},
         .sets = First_Meet_YLC_Risk, .content = C::PlaceDialogue, .key = "First_Meet_YLC_Risk"},
        {.number = 16,
         .when = {{T::Flag, First_Der_Unhappy_Risk, 0}, {T::FavourAtLeast, Dun_Er, 10}, {T::Year, nullptr, 12},
                  {T::Month, nullptr, 6}},
         .sets = First_Der_Unhappy_Risk, .content = C::PlaceDialogue, .key = "First_Der_Unhappy_Risk"},
        {.number = 17,
         .when = {{T::Flag, First_Meet_LeavingDer_Risk, 0}, {T::Flag, First_Der_Leave, 1}, {T::FavourAtLeast, Dun_Er, 30},
                  {T::Year, nullptr, 13}, {T::Month, nullptr, 9}},
         .sets = First_Meet_LeavingDer_Risk, .content = C::PlaceDialogue, .key = "First_Meet_LeavingDer_Risk",
         .needsPack = 13, .packFlag = Buy_Duner_ExtentPackage},
        {.number = 18,
         .when = {{T::Flag, First_QXY_TZX_Find, 0}, {T::Flag, First_QXY_BeDriven_Event, 1},
                  {T::Flag, First_Meet_Qiu_Motorbike, 0}, {T::Flag, First_QXY_Treat, 1}},
         .sets = First_Meet_Qiu_Motorbike, .content = C::PlaceDialogue, .key = "First_Meet_Qiu_Motorbike",
         .monsterKey = "First_meet_Motorbike_QXY"},
        // Nothing in the adventure sets First_Gold_Silver_Axe; the rule waits for whatever does.
        {.number = 19,
         .when = {{T::Place, nullptr, 13}, {T::Year, nullptr, 12}, {T::Month, nullptr, 2},
                  {T::Flag, First_LongNv_LongYu_Is_Eaten, 0}, {T::Flag, First_Send_Axe, 1},
                  {T::Flag, First_Gold_Silver_Axe, 0}},
         .sets = First_LongNv_LongYu_Is_Eaten, .content = C::PlotScene, .scene = S::GoldSilverAxe},
        {.number = 20,
         .when = {{T::Year, nullptr, 12}, {T::MonthBelow, nullptr, 4}, {T::Flag, First_Meet_noblewomen_Risk, 0},
                  {T::Flag, First_Arguewith_noblewomen_OnStreet, 1}},
         .sets = First_Meet_noblewomen_Risk, .content = C::PlotScene, .scene = S::MeetNoblewomenInRisk},
        // The hidden places, each opened by enough visits to its neighbour.
        {.number = 21,
         .when = {{T::Place, nullptr, 12}, {T::Flag, First_MapOpen_Jiangjun, 0}, {T::CounterAbove, Enter_WanGuKu_Count, 11}},
         .sets = First_MapOpen_Jiangjun, .content = C::StoredDialogue, .key = "Open_JiangJunZhong", .stateKey = "wakan",
         .amount = 10},
        {.number = 22,
         .when = {{T::Place, nullptr, 18}, {T::Flag, First_MapOpen_XianNv, 0}, {T::CounterAbove, Enter_YueLaoXiao_Count, 10}},
         .sets = First_MapOpen_XianNv, .content = C::StoredDialogue, .key = "Open_XianNvLing", .stateKey = "feel",
         .amount = 15},
        {.number = 23,
         .when = {{T::Place, nullptr, 19}, {T::Flag, First_MapOpen_LianHua, 0},
                  {T::CounterAbove, Enter_ChangChunTing_Count, 5}},
         .sets = First_MapOpen_LianHua, .content = C::StoredDialogue, .key = "Open_LianHuaGuan", .stateKey = "wit",
         .amount = 10},
        {.number = 24,
         .when = {{T::Place, nullptr, 15}, {T::Flag, First_MapOpen_BaiHu, 0}, {T::CounterAbove, Enter_YeZhuLin_Count, 8}},
         .sets = First_MapOpen_BaiHu, .content = C::StoredDialogue, .key = "Open_BaiHuGang", .stateKey = "courage",
         .amount = 10},
        {.number = 25,
         .when = {{T::Place, nullptr, 21}, {T::Flag, First_MapOpen_HuXiao, 0}, {T::CounterAbove, Enter_HuXinHu_Count, 7}},
         .sets = First_MapOpen_HuXiao, .content = C::StoredDialogue, .key = "Open_LongXiaoYa", .stateKey = "fatigue",
         .amount = 20},
        {.number = 26,
         .when = {{T::Place, nullptr, 6}, {T::Flag, First_MapOpen_YueYa, 0}, {T::CounterAbove, Enter_YunDingShan_Count, 6}},
         .sets = First_MapOpen_YueYa, .content = C::StoredDialogue, .key = "Open_YueYaGu"},
        {.number = 27,
         .when = {{T::Place, nullptr, 11}, {T::Flag, First_MapOpen_Taohua, 0}, {T::CounterAbove, Enter_YeCaoPo_Count, 10}},
         .sets = First_MapOpen_Taohua, .content = C::StoredDialogue, .key = "Open_TaoHuaLin", .stateKey = "feel",
         .amount = 20},
        {.number = 28,
         .when = {{T::Place, nullptr, 4}, {T::Flag, First_MapOpen_GuiJiao, 0}, {T::CounterAbove, Enter_ChengJiaoBei_Count, 8}},
         .sets = First_MapOpen_GuiJiao, .content = C::StoredDialogue, .key = "Open_GuiJiaoLin"},
    };
    return rules;
}

int flagStatus(const char* name) {
    auto e = GameEvent::getEventByEventName(name);
    if (!e) {
        engine::log(std::string("encounter rules: no story flag ") + name);
        return -1;
    }
    return e->getEventStatus();
}

void setFlag(const char* name, int status) {
    if (auto e = GameEvent::getEventByEventName(name)) e->setEventStatus(status);
}

int favourOf(const char* name) {
    auto npc = FriendlyNPC::getFriendlyNPCByName(name);
    return npc ? npc->getFriendlyAttr() : 0;
}

bool holds(const RuleTest& t, int placeId) {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    switch (t.kind) {
        case T::Place: return placeId == t.value;
        case T::Year: return info->getNumberYear() == t.value;
        case T::YearBelow: return info->getNumberYear() < t.value;
        case T::Month: return info->getRealMonth() == t.value;
        case T::MonthBelow: return info->getRealMonth() < t.value;
        case T::Flag: return flagStatus(t.name) == t.value;
        case T::FavourAbove: return favourOf(t.name) > t.value;
        case T::FavourAtLeast: return favourOf(t.name) >= t.value;
        case T::KillsAtLeast: {
            auto m = MonsterEvent::getEventByEventName(t.name);
            return m && m->getKillCount() >= t.value;
        }
        case T::CounterAbove: return flagStatus(t.name) > t.value;
        case T::DrawBelow: return engine::Random::range(0, 9) < t.value;
        case T::StoredAbove: return GameDataHandle::getValueByKey(t.name) > t.value;
    }
    return false;
}

void apply(const EncounterRule& r) {
    if (r.sets) setFlag(r.sets, 1);
    if (r.packFlag) setFlag(r.packFlag, 1);
    if (r.grocery) GameDataHandle::setValueByKey("groceries", r.grocery);
    if (r.favour)
        if (auto npc = FriendlyNPC::getFriendlyNPCByName(r.favour)) npc->setFriendlyAttr(npc->getFriendlyAttr() + 1);
    if (r.stateKey) GameDataHandle::setValueByKey(r.stateKey, r.amount);
}

}  // namespace

const std::vector<EncounterRule>& EncounterRules::rules() { return table(); }

const std::vector<EncounterRules::CountedPlace>& EncounterRules::countedPlaces() {
    static const std::vector<CountedPlace> places = {
        {12, Enter_WanGuKu_Count, 8},     {18, Enter_YueLaoXiao_Count, 17}, {19, Enter_ChangChunTing_Count, 23},
        {15, Enter_YeZhuLin_Count, 14},   {21, Enter_HuXinHu_Count, 25},    {6, Enter_YunDingShan_Count, 10},
        {11, Enter_YeCaoPo_Count, 9},     {4, Enter_ChengJiaoBei_Count, 7},
    };
    return places;
}

std::optional<FiredRule> EncounterRules::judgeEvent(int placeId, EncounterKind kind) {
    // The visit counts before any rule is tried, whether or not one then fires.
    for (const auto& c : countedPlaces())
        if (c.place == placeId)
            if (auto e = GameEvent::getEventByEventName(c.counter)) e->setEventStatus(e->getEventStatus() + 1);

    for (const auto& rule : table()) {
        if (!allHold(rule.when, placeId)) continue;
        if (rule.needsPack && !goodstables::shopMallOwned(rule.needsPack)) return std::nullopt;
        apply(rule);
        const char* key = kind == EncounterKind::Monster && rule.monsterKey ? rule.monsterKey : rule.key;
        return FiredRule{rule.number, rule.content, key ? key : "", rule.scene};
    }
    return std::nullopt;
}

bool EncounterRules::allHold(const std::vector<RuleTest>& when, int placeId) {
    for (const auto& t : when)
        if (!holds(t, placeId)) return false;
    return true;
}

std::vector<DialogueKey> EncounterRules::dialogueKeys() {
    std::vector<DialogueKey> keys;
    for (const auto& r : table())
        for (const char* key : {r.key, r.monsterKey})
            if (key) keys.push_back({RiskDataFile, key, DialogForm::LineList});
    return keys;
}

}  // namespace game
