// State access by key: what each family of keys reads and changes, the effective attributes
// with the bonuses of worn goods, and the season's picture.
#include "model/game_data_handle.h"

#include <functional>

#include "model/story_flag_link.h"
#include "play_fixture.h"

namespace {

using namespace game;
using playtest::PlayTest;

// An item of the kind that carries the given bonuses.
template <class T>
std::shared_ptr<T> withBonuses(const char* type, std::vector<std::pair<std::string, int>> adds) {
    // Only the id, the kind and the bonuses are filled in; the other fields of the row keep their
    // defaults.
    GoodsRow row;
    row.id = 900;
    row.type = type;
    row.add = std::move(adds);
    return T::create(row);
}
ClothingPtr clothesWith(std::vector<std::pair<std::string, int>> adds) { return withBonuses<Clothing>("clothes", std::move(adds)); }
HairPtr hairWith(std::vector<std::pair<std::string, int>> adds) { return withBonuses<Hair>("hair", std::move(adds)); }

class GameDataHandleTest : public PlayTest {};

// All cases run in order on one game state and nothing is reset between them. The last case relies
// on the money left by the second, so moving or removing a case can break a later one.
TEST_F(GameDataHandleTest, EachFamilyOfKeysReadsAndChangesItsState) {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    auto* prop = Property::sharedProperty();
    auto qiu = FriendlyNPC::getFriendlyNPCByName("QiuXingyu");
    auto zhu = FriendlyNPC::getFriendlyNPCByName("ZhuXiaoLiu");
    // The lambdas below capture these two and use them unchecked, so a missing character has to
    // end the test here.
    ASSERT_TRUE(qiu && zhu);
    struct Case {
        const char* what;
        std::function<void()> act;   // the change (or nothing)
        std::function<void()> check; // what must hold afterwards
    };
    const std::vector<Case> cases = {
        {"an attribute: the stored value, a change clamped at 0",
         [] {
             // A change is added to the stored value, not assigned: 3 - 5 = -2, held at 0.
             setAttribute("wit", 3);
             GameDataHandle::setValueByKey("wit", -5);
         },
         [prop] {
             EXPECT_EQ(prop->getWit(), 0);
             EXPECT_EQ(GameDataHandle::getValueByKey("wit"), 0);
         }},
        {"a main value: both reads agree, a change is signed",
         [info] {
             // setMoney also takes a change, so the difference brings the money to exactly 1000
             // whatever it was; -300 then leaves 700.
             info->setMoney(1000 - info->getNumberMoney());
             GameDataHandle::setValueByKey("money", -300);
         },
         [info] {
             EXPECT_EQ(info->getNumberMoney(), 700);
             EXPECT_EQ(GameDataHandle::getValueByKey("money"), 700);
             EXPECT_EQ(GameDataHandle::getValueByKey("reputation"), GameDataHandle::getTempValueByKey("reputation"));
         }},
        {"a work: a change of 0 opens the closed clinic and keeps its grade",
         [] {
             // A failed ASSERT inside a lambda leaves only that lambda, so the check of this case
             // would still run.
             ASSERT_EQ(SchedulePlan::m_WorkArray[12], 0);
             SchedulePlan::m_WorkGradeArray[12] = 4;
             // Opening is a side effect of naming the work, whatever the amount. The grade of 4
             // set just above shows that nothing is added to it.
             GameDataHandle::setValueByKey("zhensuo", 0);
         },
         [] {
             EXPECT_EQ(SchedulePlan::m_WorkArray[12], 1);
             EXPECT_EQ(GameDataHandle::getValueByKey("zhensuo"), 4);
             EXPECT_EQ(GameDataHandle::getTempValueByKey("zhensuo"), 4);
         }},
        {"a lesson: capped at 100 and opened",
         [] {
             // 80 + 30 = 110, which is held at 100. The lesson is closed first so that its opening
             // can be seen.
             SchedulePlan::m_StudyGradeArray[6] = 80;
             SchedulePlan::m_StudyArray[6] = 0;
             GameDataHandle::setValueByKey("mashu", 30);
         },
         [] {
             EXPECT_EQ(GameDataHandle::getValueByKey("mashu"), 100);
             EXPECT_EQ(SchedulePlan::m_StudyArray[6], 1);
         }},
        {"a goods kind: the same grocery twice, both at the end of the props",
         [] {
             // For a goods kind the number is the id of a table row, not an amount. A repeated id
             // adds a second item instead of being merged.
             GameDataHandle::setValueByKey("groceries", 177);
             GameDataHandle::setValueByKey("groceries", 177);
             GameDataHandle::setValueByKey("clothes", 62);
             GameDataHandle::setValueByKey("groceries", 99999);  // no such row: nothing
         },
         [] {
             const auto& props = BagsGoodsLayer::m_PropArray;
             ASSERT_GE(props.size(), 2u);
             // The last two entries are both 177, so the missing row 99999 left nothing behind,
             // and the clothes went to a list of their own.
             EXPECT_EQ(props[props.size() - 1]->getID(), 177);
             EXPECT_EQ(props[props.size() - 2]->getID(), 177);
             EXPECT_EQ(BagsGoodsLayer::m_ClothingArray.back()->getID(), 62);
             EXPECT_EQ(GameDataHandle::getValueByKey("groceries"), -1);
             EXPECT_EQ(GameDataHandle::getTempValueByKey("groceries"), -1);
         }},
        {"the calendar keys assign and read as -1",
         [] {
             // These two keys replace the value, where the attribute and money keys add to it.
             GameDataHandle::setValueByKey("year", 10);
             GameDataHandle::setValueByKey("month", 5);
         },
         [info] {
             EXPECT_EQ(info->getNumberYear(), 10);
             EXPECT_EQ(info->getRealMonth(), 5);
             EXPECT_EQ(GameDataHandle::getValueByKey("year"), -1);
             EXPECT_EQ(GameDataHandle::getTempValueByKey("month"), -1);
         }},
        {"a favour name assigns favour and gifts; a name that cannot be set changes nothing",
         [qiu, zhu] {
             // The starting values differ from 5 and from each other, so assigning (5) can be told
             // from adding (7 and 6).
             qiu->setFriendlyAttr(2), qiu->setSendGiftAttr(1);
             zhu->setFriendlyAttr(3), zhu->setSendGiftAttr(2);
             GameDataHandle::setValueByKey("QiuXingyu", 5);
             GameDataHandle::setValueByKey("ZhuXiaoLiu", 5);
         },
         [qiu, zhu] {
             EXPECT_EQ(qiu->getFriendlyAttr(), 5);
             EXPECT_EQ(qiu->getSendGiftAttr(), 5);
             // ZhuXiaoLiu is a real character in the list, yet the bare name is not accepted as a
             // key, so both values stay as they were.
             EXPECT_EQ(zhu->getFriendlyAttr(), 3);
             EXPECT_EQ(zhu->getSendGiftAttr(), 2);
             EXPECT_EQ(GameDataHandle::getTempValueByKey("QiuXingyu"), -1);
         }},
        {"favour keys: effective reads only",
         [qiu] { qiu->setFriendlyAttr(7), qiu->setSendGiftAttr(3); },
         [] {
             EXPECT_EQ(GameDataHandle::getTempValueByKey("QiuXingyu_FAttr"), 7);
             EXPECT_EQ(GameDataHandle::getTempValueByKey("QiuXingyu_GAttr"), 3);
             EXPECT_EQ(GameDataHandle::getValueByKey("QiuXingyu_FAttr"), -1);
             // Favour can be changed through the bare name only; the suffixed key is for reading.
             GameDataHandle::setValueByKey("QiuXingyu_FAttr", 50);  // ignored
             EXPECT_EQ(GameDataHandle::getTempValueByKey("QiuXingyu_FAttr"), 7);
         }},
        {"a story flag: its status, effective read only",
         [] { setFlag("Girl_Risk_Count", 6); },
         [] {
             EXPECT_EQ(GameDataHandle::getTempValueByKey("Girl_Risk_Count"), 6);
             EXPECT_EQ(GameDataHandle::getValueByKey("Girl_Risk_Count"), -1);
             GameDataHandle::setValueByKey("Girl_Risk_Count", 1);  // ignored
             EXPECT_EQ(GameDataHandle::getTempValueByKey("Girl_Risk_Count"), 6);
         }},
        {"an unknown key and a kind without a key read -1 and change nothing",
         [] {
             GameDataHandle::setValueByKey("nosuchkey", 5);
             // Hair is a goods kind, but it has no key here, so no item is added, unlike groceries
             // and clothes.
             GameDataHandle::setValueByKey("hair", 3);
         },
         [info] {
             // The empty key and the capitalised "Wit" show that keys must match exactly, case
             // included.
             for (const char* key : {"nosuchkey", "hair", "", "Wit"}) {
                 EXPECT_EQ(GameDataHandle::getValueByKey(key), -1) << key;
                 EXPECT_EQ(GameDataHandle::getTempValueByKey(key), -1) << key;
             }
             EXPECT_TRUE(BagsGoodsLayer::m_HairArray.empty());
             // 700 is what the money case left; no case since then has touched it.
             EXPECT_EQ(info->getNumberMoney(), 700);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        c.check();
    }
}

TEST_F(GameDataHandleTest, AStoryFlagWinsOverAFavourKeyOfTheSameName) {
    FriendlyNPC::getFriendlyNPCByName("DunEr")->setFriendlyAttr(9);
    EXPECT_EQ(GameDataHandle::getTempValueByKey("DunEr_FAttr"), 9);
    // A registry that holds a flag of that very name.
    StoryFlagLink::setReader([](FlagRegistry r, std::string_view name) -> std::optional<int> {
        // An engaged optional holding -1 means the flag exists with that value, while nullopt
        // means there is no such flag. The flag must therefore win even though -1 is also the
        // answer for an unknown key.
        if (r == FlagRegistry::Story && name == "DunEr_FAttr") return -1;
        return std::nullopt;
    });
    EXPECT_EQ(GameDataHandle::getTempValueByKey("DunEr_FAttr"), -1);
    // Puts the usual reader back, since the replaced one would otherwise stay in force for later
    // tests. With no flag of that name, the favour of 9 is found again.
    game::registerStoryServices();
    EXPECT_EQ(GameDataHandle::getTempValueByKey("DunEr_FAttr"), 9);
}

// Clothes apply before hair, and the value is held between 0 and 999 after each bonus. 995 + 10 is
// held at 999, and -10 gives 989; clamping only the final sum would give 995.
TEST_F(GameDataHandleTest, WornBonusesAddInTheirOrderClampedAtEachStep) {
    struct Case {
        const char* what;
        int stored;
        std::vector<std::pair<std::string, int>> clothes, hair;
        int effective;
    } cases[] = {
        {"one bonus", 40, {{"charm", 5}}, {}, 45},
        {"past 999 then down: the first bonus is held at 999 before the second", 995, {{"charm", 10}}, {{"charm", -10}}, 989},
        {"below 0 is held at 0", 3, {}, {{"charm", -5}}, 0},
        {"bonuses on other keys leave charm alone", 50, {{"fatigue", -30}, {"money", 100}}, {{"wit", 20}}, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setAttribute("charm", c.stored);
        // Both slots are replaced in each round, so no bonus from the case before is still worn.
        BagsGoodsLayer::m_Clothes = clothesWith(c.clothes);
        BagsGoodsLayer::m_Hair = hairWith(c.hair);
        // The stored read ignores worn goods; only the effective read counts them.
        EXPECT_EQ(GameDataHandle::getValueByKey("charm"), c.stored);
        EXPECT_EQ(GameDataHandle::getTempValueByKey("charm"), c.effective);
    }
    // A bonus on fatigue changes no attribute and no main value read.
    int fatigue = GameDataHandle::getValueByKey("fatigue");
    // The clothes of the last case, with -30 on fatigue, are still worn here, so equal reads show
    // that the bonus is left out.
    EXPECT_EQ(GameDataHandle::getTempValueByKey("fatigue"), fatigue);
}

TEST_F(GameDataHandleTest, TheEffectiveListHas27AttributesAndTheAdventureDays) {
    setFlag("Girl_Risk_Count", 12);
    BagsGoodsLayer::m_Clothes = clothesWith({{"wit", 5}, {"fatigue", 40}});
    // Only the clothes carry bonuses here; an empty slot adds nothing.
    BagsGoodsLayer::m_Hair = nullptr;
    // The remaining slots are emptied too, so an item worn in the starting game cannot shift the
    // expected sums.
    BagsGoodsLayer::m_NeckLace = nullptr;
    BagsGoodsLayer::m_Earrings = nullptr;
    BagsGoodsLayer::m_Weapon = nullptr;
    BagsGoodsLayer::m_Equip = nullptr;
    auto* prop = Property::sharedProperty();
    auto list = GameDataHandle::getPropertyTempArray();
    ASSERT_EQ(list.size(), 28u);
    for (int p = 1; p <= PropertyCount; ++p) {
        // Attributes are numbered from 1 and the list from 0, so wit, number 5, sits at index 4.
        // It alone gets the 5 from the clothes; their fatigue bonus touches no entry.
        int expected = Property::validValue(prop->getPropertyByIndex(p) + (p == 5 ? 5 : 0));
        EXPECT_EQ(list[size_t(p - 1)], expected) << Property::propertyKeys()[size_t(p - 1)];
    }
    // The flag value follows the 27 attributes as the last entry.
    EXPECT_EQ(list[27], 12);
    // The list is the caller's: changing it changes nothing else.
    list[4] = 0;
    // A newly fetched list has the proper wit again, although the entry was set to 0 in the
    // caller's own list.
    EXPECT_EQ(GameDataHandle::getPropertyTempArray()[4], Property::validValue(prop->getWit() + 5));
    // Only attribute keys move an entry.
    auto before = GameDataHandle::getPropertyTempArray();
    auto after = before;
    // This call changes the list it is given, not the game state. Money has no entry in it, and
    // the adventure days, though they have one at the end, are not moved by their key either.
    GameDataHandle::getPropertyTempValue(after, "money", 100);
    GameDataHandle::getPropertyTempValue(after, "Girl_Risk_Count", 100);
    EXPECT_EQ(after, before);
    GameDataHandle::getPropertyTempValue(after, "actualCombat", 2000);
    // actualCombat is the last attribute, at index 26, and the 2000 added is cut to the limit of
    // 999.
    EXPECT_EQ(after[26], 999);
}

TEST_F(GameDataHandleTest, TheSeasonPictureFollowsTheMonth) {
    // Index 0 is a filler so that the month number can be the index. The seasons are uneven:
    // months 1 to 3, 4 to 7, 8 and 9, and 10 to 12.
    const char* expected[13] = {nullptr, "1", "1", "1", "2", "2", "2", "2", "3", "3", "4", "4", "4"};
    for (int month = 1; month <= 12; ++month) {
        MainPersonInfo::sharedMainPersonInfo()->setMonth(month);
        EXPECT_EQ(GameDataHandle::getSeasonBgString(), std::string("images/gameScene/ChangJing_1_") + expected[month] + ".png")
            << "month " << month;
    }
}

}  // namespace
