// The clinic opened as the street hub opens it (a stand-in for the hub): a well girl, an ill
// one above and below the capped fatigue, one short of money, a second tap in one visit, the
// first visit's introduction, and the back button.
#include "street/hub_fixture.h"

#include <set>

#include "model/girl.h"
#include "street/place_screen.h"

namespace {

using namespace game;
using engine::Ptr;
using streettest::HubTest;

class HospitalTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        setFlag(First_Enter_Hospital, 1);
    }
    Ptr<HospitalLayer> openClinic() {
        auto clinic = HospitalLayer::create();
        EXPECT_TRUE(clinic);
        HospitalLayer::setDelegate(opener);
        scene->addChild(clinic, StreetPlaces::PlaceZ);
        return clinic;
    }
    static MainPersonInfo* info() { return MainPersonInfo::sharedMainPersonInfo(); }
    // Ill as the day runner leaves her: the fatigue at the value, taken ill, not healing.
    static void makeIll(double fatigue) {
        info()->setInitFatigue(fatigue);
        info()->setGirlIll();
        ASSERT_TRUE(info()->getIsIll());
        ASSERT_FALSE(info()->getIsHealing());
    }
};

TEST_F(HospitalTest, AWellGirlIsToldSoAndNothingChanges) {
    setMoney(1000);
    info()->setInitFatigue(50);
    auto clinic = openClinic();
    EXPECT_FALSE(box());
    tap("treat");
    EXPECT_EQ(talksOf(playLines()), talks("health"));
    EXPECT_EQ(money(), 1000);
    EXPECT_EQ(info()->getNumberFatigue(), 50);
    EXPECT_TRUE(info()->getIsHealing());
    EXPECT_FALSE(clinic->isCure());
}

TEST_F(HospitalTest, ATreatmentIsChargedAtTheTapAndEndsTheIllnessWhenItsDialogueEnds) {
    struct Case {
        const char* why;
        double fatigue, money;
        double fatigueAfter;
    };
    const Case cases[] = {
        {"fatigue above the cap", 300, 1000, 170},
        {"fatigue below the cap", 120, 1000, 120},
        {"fatigue at the cap", 170, 1000, 170},
        {"one short of the fee: treated all the same", 300, 100, 170},
    };
    std::set<int> fees;
    // Seeds 1 and 3 draw the two fees.
    for (unsigned seed : {1u, 3u}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.why << ", seed " << seed);
            TearDown();
            SetUp();
            engine::Random::seed(seed);
            setMoney(c.money);
            makeIll(c.fatigue);
            const int illClothes = Girl::sharedGirl()->getClothes();
            const WornClothes worn = Girl::sharedGirl()->getWornClothes();
            auto clinic = openClinic();
            tap("treat");
            // Charged before the doctor speaks: 600 with "cure1", 800 with "cure2".
            const int fee = int(c.money - money());
            ASSERT_TRUE(fee == 600 || fee == 800) << fee;
            fees.insert(fee);
            EXPECT_TRUE(clinic->isCure());
            EXPECT_TRUE(info()->getIsIll());
            EXPECT_EQ(talksOf(playLines()), talks(fee == 600 ? "cure1" : "cure2"));
            EXPECT_EQ(info()->getNumberFatigue(), c.fatigueAfter);
            EXPECT_FALSE(info()->getIsIll());
            EXPECT_TRUE(info()->getIsHealing());
            EXPECT_NE(Girl::sharedGirl()->getClothes(), illClothes);
            EXPECT_EQ(Girl::sharedGirl()->getClothes(), worn.frame);

            // A second tap in the same visit: she is well, nothing is charged.
            tap("treat");
            EXPECT_EQ(talksOf(playLines()), talks("health"));
            EXPECT_EQ(money(), c.money - fee);
            EXPECT_EQ(info()->getNumberFatigue(), c.fatigueAfter);
        }
    }
    EXPECT_EQ(fees, (std::set<int>{600, 800}));
}

TEST_F(HospitalTest, TheFirstVisitIntroducesTheClinicWithNeitherButtonNorDoctorThenShowsThem) {
    setFlag(First_Enter_Hospital, 0);
    auto clinic = openClinic();
    ASSERT_TRUE(box());
    EXPECT_FALSE(clinic->getTreatmentMenu()->isVisible());
    EXPECT_FALSE(clinic->getGetBackMenu()->isVisible());
    EXPECT_FALSE(clinic->getPerson());
    if (auto portrait = box()->getNPCSp()) {
        EXPECT_EQ(portrait->getPosition(), (engine::Vec2{OFFSET * 0.5f, 0}));
    }
    EXPECT_EQ(talksOf(playLines()), talks("hospital"));
    EXPECT_EQ(flag(First_Enter_Hospital), 1);
    ASSERT_TRUE(clinic->getPerson());
    EXPECT_TRUE(clinic->getPerson()->isVisible());
    EXPECT_EQ(clinic->getPerson()->getSource(), "images/npc/LiHui_7.png");
    EXPECT_EQ(clinic->getPerson()->getPosition(), (engine::Vec2{OFFSET * 0.5f, 0}));
    EXPECT_TRUE(clinic->getTreatmentMenu()->isVisible());
    EXPECT_TRUE(clinic->getGetBackMenu()->isVisible());
    EXPECT_EQ(GirlLayer::getSharedGirlLayer()->getZOrder(), 1);
    EXPECT_FALSE(clinic->isCure());

    // The next visit: the doctor at once, no dialogue.
    clinic->removeFromParent();
    clinic = openClinic();
    EXPECT_FALSE(box());
    ASSERT_TRUE(clinic->getPerson());
    EXPECT_TRUE(clinic->getTreatmentMenu()->isVisible());
}

TEST_F(HospitalTest, TheBackButtonHandsBackOnceAndNothingIsChargedWhileTheClinicGoes) {
    setMoney(1000);
    makeIll(300);
    auto clinic = openClinic();
    tap("back");
    EXPECT_EQ(opener->backs, 1);  // at once
    tap("back");
    tap("treat");
    EXPECT_FALSE(box());
    EXPECT_EQ(money(), 1000);
    EXPECT_FALSE(clinic->isCure());
    wait(0.35);
    EXPECT_FALSE(clinic->getParent());
    EXPECT_EQ(opener->backs, 1);
    EXPECT_TRUE(info()->getIsIll());
}

}  // namespace
