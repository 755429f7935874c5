#include "model/game_data_handle.h"

#include <algorithm>

#include "model/bags_goods_layer.h"
#include "model/friendly_npc.h"
#include "model/main_person_info.h"
#include "model/model_support.h"
#include "model/property.h"
#include "model/schedule_plan.h"
#include "model/story_flag_link.h"

namespace game {

namespace ms = modelsupport;

namespace {

template <size_t N>
int indexOf(const std::array<const char*, N>& keys, std::string_view key) {
    for (size_t i = 0; i < N; ++i)
        if (key == keys[i]) return int(i);
    return -1;
}

// Reads of the six main values, in the order of mainValueKeys.
int mainValue(int index) {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    switch (index) {
        case 0: return int(ms::wholePart(info->getNumberMoney()));
        case 1: return info->getNumberReputation();
        case 2: return int(ms::wholePart(info->getNumberFatigue()));
        case 3: return info->getNumberStature();
        case 4: return info->getNumberWeight();
        default: return info->getNumberBust();
    }
}

void changeMainValue(int index, int delta) {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    switch (index) {
        case 0: info->setMoney(delta); break;
        case 1: info->setReputation(delta); break;
        case 2: info->setFatigue(delta); break;
        case 3: info->setStature(delta); break;
        case 4: info->setWeight(delta); break;
        default: info->setBust(delta); break;
    }
}

// Appends a new item of the kind and id to the bag list that holds that kind. An id the
// catalogue does not hold adds nothing.
void addGoods(const std::string& kind, int id) {
    if (kind == "groceries" || kind == "prop" || kind == "treasures") {
        if (auto p = Prop::getPropOrGroceriesOrTreasuresById(kind, id)) BagsGoodsLayer::m_PropArray.push_back(p);
    } else if (kind == "weapon" || kind == "equip") {
        if (auto s = Smithy::getSmityGoodsById(id)) BagsGoodsLayer::m_EquipArray.push_back(s);
    } else if (kind == "necklace" || kind == "earrings") {
        if (auto d = Decorations::getDecorationsByTypeAndId(kind, id)) BagsGoodsLayer::m_DecorationsArray.push_back(d);
    } else if (kind == "clothes") {
        if (auto c = Clothing::getClothesByID(id)) BagsGoodsLayer::m_ClothingArray.push_back(c);
    }
}

void addBonuses(std::vector<int>& list, const Goods* item) {
    if (!item) return;
    for (const auto& effect : item->getGoodsAddArray())
        if (effect) GameDataHandle::getPropertyTempValue(list, effect->getAddType(), effect->getAddValue());
}

}  // namespace

const std::array<const char*, 29>& GameDataHandle::workKeys() {
    static const std::array<const char*, 29> k = {
        "jiawu",    "yuyoutang", "kezhan",   "simiao",  "gengzhong",  "xiban",   "muchang", "shichang",
        "yongren",  "gongdi",    "fangzhi",  "shoulie", "zhensuo",    "buyu",    "sishu",   "wenxueshe",
        "tiejianpu", "caiyao",   "duchang",  "qinglou", "dageng",     "shoumu",  "biaoju",  "zhangfang",
        "gongjiang", "nvpuguan", "fashizhushou", "heidian", "bingying"};
    return k;
}

const std::array<const char*, 20>& GameDataHandle::studyKeys() {
    static const std::array<const char*, 20> k = {"shuhua", "qiyi",    "shiyi",   "wuqi",   "wushu",
                                                  "junfa",  "mashu",   "yinyue",  "lifa",   "fofa",
                                                  "maoshan", "pengren", "caifeng", "wenxue", "wudao",
                                                  "zhusuan", "yixue",  "gongxue", "nongye", "tiyu"};
    return k;
}

const std::array<const char*, 6>& GameDataHandle::mainValueKeys() {
    static const std::array<const char*, 6> k = {"money", "reputation", "fatigue", "stature", "weight", "bust"};
    return k;
}

const std::array<const char*, 8>& GameDataHandle::goodsKindKeys() {
    static const std::array<const char*, 8> k = {"groceries", "prop",     "treasures", "weapon",
                                                 "equip",     "necklace", "earrings",  "clothes"};
    return k;
}

const std::array<const char*, 9>& GameDataHandle::favourNameKeys() {
    static const std::array<const char*, 9> k = {Hong_Zhou,  Dun_Er,       Jing_Xian,    Shuang_Er,  Qiu_Xingyu,
                                                 Chen_Jialuo, Meng_Sanjian, Qin_JianQuan, Lu_GongGong};
    return k;
}

const std::array<const char*, 2>& GameDataHandle::calendarKeys() {
    static const std::array<const char*, 2> k = {"year", "month"};
    return k;
}

int GameDataHandle::workId(std::string_view key) { return indexOf(workKeys(), key); }
int GameDataHandle::studyId(std::string_view key) { return indexOf(studyKeys(), key); }

bool GameDataHandle::isStoredValueKey(std::string_view key) {
    return Property::keyPosition(key) != 0 || indexOf(mainValueKeys(), key) >= 0 || workId(key) >= 0 ||
           studyId(key) >= 0;
}

int GameDataHandle::getValueByKey(const std::string& key) {
    if (int p = Property::keyPosition(key)) return Property::sharedProperty()->getPropertyByIndex(p);
    if (int m = indexOf(mainValueKeys(), key); m >= 0) return mainValue(m);
    if (int w = workId(key); w >= 0) return SchedulePlan::getWorkGrade(w);
    if (int s = studyId(key); s >= 0) return SchedulePlan::getStudyGrade(s);
    return -1;
}

std::vector<int> GameDataHandle::getPropertyTempArray() {
    std::vector<int> list = Property::sharedProperty()->getPropertyNumArray();
    // Fixed order; each bonus is clamped as it is added, so a bonus that hits a bound first
    // decides what the later ones add to.
    addBonuses(list, BagsGoodsLayer::m_Clothes.get());
    addBonuses(list, BagsGoodsLayer::m_Hair.get());
    addBonuses(list, BagsGoodsLayer::m_NeckLace.get());
    addBonuses(list, BagsGoodsLayer::m_Earrings.get());
    addBonuses(list, BagsGoodsLayer::m_Weapon.get());
    addBonuses(list, BagsGoodsLayer::m_Equip.get());
    list.push_back(StoryFlagLink::storyFlag("Girl_Risk_Count"));
    return list;
}

void GameDataHandle::getPropertyTempValue(std::vector<int>& list, const std::string& key, int value) {
    int p = Property::keyPosition(key);
    if (p == 0 || size_t(p) > list.size()) return;
    int& entry = list[size_t(p - 1)];
    long long sum = static_cast<long long>(entry) + value;
    entry = sum <= PropertyMinNumber ? PropertyMinNumber : (sum >= PropertyMaxNumber ? PropertyMaxNumber : int(sum));
}

int GameDataHandle::getTempValueByKey(const std::string& key) {
    std::vector<int> list = getPropertyTempArray();
    if (int p = Property::keyPosition(key)) return list[size_t(p - 1)];
    if (int m = indexOf(mainValueKeys(), key); m >= 0) return mainValue(m);
    if (int w = workId(key); w >= 0) return SchedulePlan::getWorkGrade(w);
    if (int s = studyId(key); s >= 0) return SchedulePlan::getStudyGrade(s);
    if (auto status = StoryFlagLink::status(FlagRegistry::Story, key)) return *status;
    if (int favour = FriendlyNPC::getFriendlyNPCAttr(key); favour != -1) return favour;
    return -1;
}

void GameDataHandle::setValueByKey(const std::string& key, int value) {
    if (key == "year") return MainPersonInfo::sharedMainPersonInfo()->setYear(value);
    if (key == "month") return MainPersonInfo::sharedMainPersonInfo()->setMonth(value);
    if (Property::sharedProperty()->addByKey(key, value)) return;
    if (int m = indexOf(mainValueKeys(), key); m >= 0) return changeMainValue(m, value);
    if (int w = workId(key); w >= 0) {
        SchedulePlan::setWorkGrade(w, value);
        if (size_t(w) < SchedulePlan::m_WorkArray.size()) SchedulePlan::m_WorkArray[size_t(w)] = 1;
        return;
    }
    if (int s = studyId(key); s >= 0) {
        SchedulePlan::setStudyGrade(s, value);
        if (size_t(s) < SchedulePlan::m_StudyArray.size()) SchedulePlan::m_StudyArray[size_t(s)] = 1;
        return;
    }
    if (indexOf(goodsKindKeys(), key) >= 0) return addGoods(key, value);
    if (indexOf(favourNameKeys(), key) >= 0) {
        if (auto npc = FriendlyNPC::getFriendlyNPCByName(key)) {
            npc->setFriendlyAttr(value);
            npc->setSendGiftAttr(value);
        }
    }
}

std::string GameDataHandle::getSeasonBgString() {
    int month = MainPersonInfo::sharedMainPersonInfo()->getRealMonth();
    int season = month <= 3 ? 1 : month <= 7 ? 2 : month <= 9 ? 3 : 4;
    return "images/gameScene/ChangJing_1_" + std::to_string(season) + ".png";
}

}  // namespace game
