// The adventure's records: a monster from its row (placement, loot), the monster book by the
// cross-play flags, and the map's place list by riding grade and opened places.
#include <algorithm>

#include "foundation/config.h"
#include "model/monster.h"
#include "model/risk_map_info.h"
#include "play_fixture.h"
#include "support/json_spot.h"

namespace {

using namespace game;

class AdventureRecordsTest : public playtest::PlayTest {
protected:
    void TearDown() override {
        OFFSET = savedOffset;
        PlayTest::TearDown();
    }
    static std::vector<int> placeIds() {
        std::vector<int> v;
        for (const auto& p : RiskMapInfo::getRiskMapInfoArrayByEvent()) v.push_back(p.getId());
        return v;
    }
    static void setRiding(int grade) { SchedulePlan::m_StudyGradeArray[6] = grade; }
    float savedOffset = OFFSET;
};

TEST_F(AdventureRecordsTest, AMonsterStandsWhereItsRowPlacesIt) {
    OFFSET = 0;
    auto rat = Monster::getMonsterById(0);
    ASSERT_TRUE(rat);
    EXPECT_EQ(rat->getX(), 51);
    EXPECT_EQ(rat->getY(), 140);
    engine::Vec2 p = rat->getPoint();
    EXPECT_NEAR(p.x, 0.8885416666666667 * 691 - 100, 1e-3);
    EXPECT_NEAR(p.y, 1.1851851851851851 * 280, 1e-3);
    EXPECT_NEAR(p.x, 513.98, 0.01);
    EXPECT_NEAR(p.y, 331.85, 0.01);
    // On a wider screen the whole design moves with OFFSET.
    OFFSET = 141.5f;
    EXPECT_NEAR(rat->getPoint().x, 513.98 + 141.5, 0.01);
}

TEST_F(AdventureRecordsTest, ARecordCopiesItsRowAndItsLoot) {
    auto robber = Monster::getMonsterById(3);
    ASSERT_TRUE(robber);
    EXPECT_EQ(robber->getName(), "劫匪");
    EXPECT_EQ(robber->getMonsterType(), "bad");
    EXPECT_EQ(robber->getAttackType(), "physical");
    EXPECT_EQ(robber->getBlood(), 100);
    EXPECT_EQ(robber->getPAtk(), 60);
    EXPECT_EQ(robber->getMonsterSkin(), 49);
    EXPECT_EQ(robber->getSoundEffect(), "12");
    EXPECT_EQ(robber->getSpecialEffects(), "0");
    EXPECT_EQ(robber->getProfit(), "0");
    EXPECT_EQ(robber->getGoodsIdArray(), (std::vector<int>{101, 105, 109, 106}));
    EXPECT_EQ(Monster::getTypeLabel(robber->getMonsterType()) + Monster::getTypeLabel(robber->getAttackType()), "•恶•物理");
    // A fight changes its own record only.
    robber->setBlood(123.5);
    EXPECT_EQ(Monster::getMonsterById(3)->getBlood(), 100);
    EXPECT_FALSE(Monster::getMonsterById(-1));
    EXPECT_FALSE(Monster::getMonsterById(Monster::getMonsterCount()));

    // A row without loot of its own drops from randomProp.
    auto shipped = DataRegistry::MonsterTxt;
    jhtest::editTable(DataRegistry::MonsterTxt,
                      [](jhtest::Spot rows) { rows["monster"][1]["goods"].setJson("[]"); });
    EXPECT_EQ(Monster::getMonsterById(1)->getGoodsIdArray(),
              (std::vector<int>{101, 109, 105, 106, 108, 104, 102, 414, 113, 118, 418, 417, 432, 158, 145, 143, 146, 133,
                                422, 119, 130, 132, 165, 164, 151, 156, 157}));
    DataRegistry::MonsterTxt = shipped;
}

TEST_F(AdventureRecordsTest, TheMonsterBookOpensAnEntryByItsCrossPlayFlag) {
    auto book = Monster::getMonsterArray();
    ASSERT_EQ(int(book.size()), Monster::getMonsterCount());
    for (const auto& m : book) {
        EXPECT_EQ(m.getName(), "--");
        EXPECT_EQ(m.getMonsterSkin(), 1000);
    }
    // The flag of id 4 is the cross-play list's position 153 + 5.
    const auto& all = OverallSituationEvent::m_OverallSituationEventArray();
    ASSERT_EQ(all[153 + 5 - 1]->getEventName(), "firstMonster4");
    all[153 + 5 - 1]->setEventStatus(1);
    book = Monster::getMonsterArray();
    for (size_t i = 0; i < book.size(); ++i) {
        if (i == 4) {
            EXPECT_EQ(book[i].getName(), "农夫");
            EXPECT_EQ(book[i].getMonsterType(), "good");
            EXPECT_EQ(book[i].getMonsterSkin(), 69);
            EXPECT_EQ(book[i].getId(), 4);
        } else {
            EXPECT_EQ(book[i].getName(), "--") << i;
        }
    }
}

TEST_F(AdventureRecordsTest, TheMapListsWhatTheRidingGradeReachesThenTheOpenedPlaces) {
    // Riding 0: the places of grade 0 and every town, none hidden, in table order.
    setRiding(0);
    EXPECT_EQ(placeIds(), (std::vector<int>{0, 1, 2, 3, 4, 26, 27, 28, 29}));
    // A town above the grade is listed all the same.
    auto towns = RiskMapInfo::getRiskMapInfoArrayByEvent();
    EXPECT_GT(towns[6].getMaShu(), 0);
    EXPECT_EQ(towns[6].getLabel(), "town");
    // Opened places follow, in the fixed order, whatever their grade.
    setFlag("First_MapOpen_YueYa", 1);
    setFlag("First_MapOpen_Jiangjun", 1);
    EXPECT_EQ(placeIds(), (std::vector<int>{0, 1, 2, 3, 4, 26, 27, 28, 29, 8, 10}));
    // The riding grade is the effective one, and a hidden place is never listed by it.
    setRiding(100);
    auto ids = placeIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 8), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 30), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 17), 0);
    setRiding(20);
    EXPECT_EQ(placeIds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 11, 13, 26, 27, 28, 29, 8, 10}));
}

TEST_F(AdventureRecordsTest, APlaceByIdCarriesItsRow) {
    auto beach = RiskMapInfo::getRiskMapInfoById(30);
    ASSERT_TRUE(beach);
    EXPECT_EQ(beach->getNoRiskMap(), 1);
    EXPECT_FALSE(beach->getCombatMonsterArray().empty());
    EXPECT_EQ(beach->getPoint().x, float(beach->getX()));
    auto inn = RiskMapInfo::getRiskMapInfoById(3);
    ASSERT_TRUE(inn);
    // The saleswoman whose talks the story counts walks this road.
    const auto& monsters = inn->getCombatMonsterArray();
    EXPECT_NE(std::find(monsters.begin(), monsters.end(), 44), monsters.end());
    EXPECT_FALSE(RiskMapInfo::getRiskMapInfoById(31));
}

}  // namespace
