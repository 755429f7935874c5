/*
 * Checks how the characters' favour and gift values travel between the static list in memory and
 * the current save slot. Init builds the list from the slot's pairs, lookups by name or attribute
 * key read it, and save writes it back as pairs in a fixed order. Init leaves an existing list
 * alone, so a test must release the list before it can load again. Damaged, short and overlong
 * saved lists are covered too.
 */
#include "model/friendly_npc.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/random.h"
#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "support/test_env.h"

using game::FriendlyNPC;
using jhtest::Spot;

namespace {

// The position in this table is the position in the saved list, since the pairs carry no names.
// Changing the order would hand saved values to other characters.
const char* const kOrder[] = {"HongZhou",   "DunEr",       "JingXian",   "ShuangEr",  "QiuXingyu", "ChenJialuo",
                              "MengSanjian", "QinJianquan", "LuGongGong", "HongZhan",  "LvSiNiang", "FangShiYu",
                              "ZhuXiaoLiu", "YuLianCheng", "LiCongEr",   "GuNanJue",  "RuoBaiDuoJie"};

class FriendlyNPCTest : public ::testing::Test {
protected:
    void SetUp() override {
        jhtest::initHeadless();
        engine::Random::seed(17);
        // The release has to come before a test's init, which would otherwise keep the list of an
        // earlier test and ignore the fresh slot.
        FriendlyNPC::releaseFriendlyNPCData();
        jhtest::setCurrentSlot(jhtest::slotTemplate());
    }
    void TearDown() override { FriendlyNPC::releaseFriendlyNPCData(); }
};

TEST_F(FriendlyNPCTest, NewGameThenSaveWritesSeventeenPairsInFixedOrder) {
    const Spot saved = jhtest::currentSlot()["friendlyNPC"];
    // The template holds a single pair, so init has to fill the other sixteen characters with
    // zeros.
    ASSERT_TRUE(saved.is("[[0, 0]]")) << saved.dump();
    EXPECT_FALSE(FriendlyNPC::getFriendlyNPCByName(game::Chen_Jialuo)) << "no list before init";
    FriendlyNPC::initFriendlyNPC();
    ASSERT_EQ(FriendlyNPC::m_FriendlyNPCArray.size(), 17u);
    for (size_t i = 0; i < 17; ++i) {
        EXPECT_EQ(FriendlyNPC::m_FriendlyNPCArray[i]->getName(), kOrder[i]);
        EXPECT_EQ(FriendlyNPC::m_FriendlyNPCArray[i]->getFriendlyAttr(), 0);
        EXPECT_EQ(FriendlyNPC::m_FriendlyNPCArray[i]->getSendGiftAttr(), 0);
    }
    FriendlyNPC::getFriendlyNPCByName(game::Chen_Jialuo)->setFriendlyAttr(3);
    FriendlyNPC::getFriendlyNPCByName(game::Chen_Jialuo)->setSendGiftAttr(2);
    // Keeps the address of the JSON value, so the check after saving tests identity while the
    // contents grow from one pair to seventeen.
    const nlohmann::json* before = &saved.raw();
    FriendlyNPC::saveFriendlyNPCData();
    EXPECT_EQ(&saved.raw(), before) << "the list object stays the same";
    ASSERT_EQ(saved.size(), 17u);
    // Favour comes first and gifts second, at index 5, which is ChenJialuo's place in kOrder.
    EXPECT_TRUE(saved[5].is("[3, 2]")) << saved[5].dump();
    for (size_t i = 0; i < 17; ++i) {
        if (i != 5) {
            EXPECT_TRUE(saved[i].is("[0, 0]")) << i << ": " << saved[i].dump();
        }
    }
}

TEST_F(FriendlyNPCTest, SavedPairsLoadBackIntoTheirCharacters) {
    FriendlyNPC::initFriendlyNPC();
    for (size_t i = 0; i < 17; ++i) {
        // Each character gets its own values, such as 6 and 105 at index 5, so a shifted row or a
        // swapped pair would show.
        FriendlyNPC::m_FriendlyNPCArray[i]->setFriendlyAttr(int(i) + 1);
        FriendlyNPC::m_FriendlyNPCArray[i]->setSendGiftAttr(100 + int(i));
    }
    FriendlyNPC::saveFriendlyNPCData();
    FriendlyNPC::releaseFriendlyNPCData();
    EXPECT_TRUE(FriendlyNPC::m_FriendlyNPCArray.empty());
    // Saving after a release must not replace the seventeen pairs with an empty list, or the
    // progress would be lost.
    FriendlyNPC::saveFriendlyNPCData();  // no list: the saved pairs stay
    ASSERT_EQ(jhtest::currentSlot()["friendlyNPC"].size(), 17u);
    FriendlyNPC::initFriendlyNPC();
    for (size_t i = 0; i < 17; ++i) {
        auto n = FriendlyNPC::getFriendlyNPCByName(kOrder[i]);
        ASSERT_TRUE(n) << kOrder[i];
        EXPECT_EQ(n->getFriendlyAttr(), int(i) + 1) << kOrder[i];
        EXPECT_EQ(n->getSendGiftAttr(), 100 + int(i)) << kOrder[i];
    }
    // A list that exists is not loaded again.
    jhtest::currentSlot()["friendlyNPC"].setJson("[[50, 50]]");
    FriendlyNPC::initFriendlyNPC();
    // HongZhou is first in the list, so a second load would have given 50; the 1 set above stays.
    EXPECT_EQ(FriendlyNPC::getFriendlyNPCByName(game::Hong_Zhou)->getFriendlyAttr(), 1);
}

TEST_F(FriendlyNPCTest, DamagedOrLongListsLoadAsFarAsTheyFit) {
    const Spot pairs = jhtest::currentSlot()["friendlyNPC"];
    // One good pair, an entry that is no pair, a pair with an unreadable first value and a pair
    // without its second. Each bad part reads as 0 and the good part beside it is kept.
    pairs.setJson(R"([[4, 1], "x", ["a", 2], [7]])");
    // Sixteen more pairs bring the list to twenty, each holding its own index. Indexes 17 to 19
    // have no character.
    for (int i = 4; i < 20; ++i) pairs.pushJson("[" + std::to_string(i) + ", " + std::to_string(i) + "]");
    FriendlyNPC::initFriendlyNPC();
    auto& l = FriendlyNPC::m_FriendlyNPCArray;
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l[0]->getFriendlyAttr(), 4);
    EXPECT_EQ(l[0]->getSendGiftAttr(), 1);
    EXPECT_EQ(l[1]->getFriendlyAttr(), 0);
    EXPECT_EQ(l[2]->getFriendlyAttr(), 0);
    EXPECT_EQ(l[2]->getSendGiftAttr(), 2);
    EXPECT_EQ(l[3]->getFriendlyAttr(), 7);
    EXPECT_EQ(l[3]->getSendGiftAttr(), 0);
    EXPECT_EQ(l[16]->getFriendlyAttr(), 16) << "pairs past the seventeenth are ignored";
    FriendlyNPC::saveFriendlyNPCData();
    // Saving also drops the surplus: twenty pairs go in and seventeen remain.
    EXPECT_EQ(pairs.size(), 17u);
}

TEST_F(FriendlyNPCTest, AttributeKeys) {
    FriendlyNPC::initFriendlyNPC();
    auto qiu = FriendlyNPC::getFriendlyNPCByName(game::Qiu_Xingyu);
    ASSERT_TRUE(qiu);
    EXPECT_EQ(qiu, FriendlyNPC::m_FriendlyNPCArray[4]);
    qiu->setFriendlyAttr(8);
    qiu->setSendGiftAttr(3);
    FriendlyNPC::getFriendlyNPCByName(game::Qin_JianQuan)->setFriendlyAttr(5);
    // Names match by exact case, so QinJianQuan finds nobody. A doubled favour suffix still reads
    // 8, but a gift suffix followed by a favour one gives -1, as do a bare name and an unknown
    // one.
    const std::pair<const char*, int> cases[] = {
        {"QiuXingyu_FAttr", 8},  {"QiuXingyu_GAttr", 3},       {"QinJianquan_FAttr", 5}, {"QinJianQuan_FAttr", -1},
        {"QiuXingyu_FAttr_FAttr", 8}, {"QiuXingyu_GAttr_FAttr", -1}, {"reputation", -1},        {"QiuXingyu", -1},
        {"Nobody_FAttr", -1},    {"_GAttr", -1},
    };
    for (auto [key, value] : cases) EXPECT_EQ(FriendlyNPC::getFriendlyNPCAttr(key), value) << key;
    EXPECT_FALSE(FriendlyNPC::getFriendlyNPCByName("Nobody"));
}

}  // namespace
