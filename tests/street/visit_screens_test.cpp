// Screenshots of the visits at 1136 x 640 and 853 x 640 — the bakery with its chat button, the
// salon's old and new interiors, the four mansions, and the gift question read through its
// overlay — with the check that what the player touches lies on the screen and that the round
// buttons and the figure leave the shop's grid free. The pictures go to $JH_SHOT_DIR (else the
// temporary folder) to be looked at.
#include "street/screens_fixture.h"
#include "street/visit_fixture.h"

#include <functional>

namespace {

using namespace game;
using engine::Ptr;
using streettest::kScreens;
using streettest::VisitTest;

class VisitScreensTest : public streettest::Screens<VisitTest> {
protected:
    void SetUp() override {
        Screens::SetUp();
        for (const char* f : {First_Meet_YLC_Risk, First_MSJ_Salon_DrinkTea, First_Open_HorseRing, First_Enter_QinFu,
                              First_Enter_YuanBoFu, First_Enter_YunQiWeiFu})
            PlayTest::setFlag(f, 1);
        setDate(10, 3);
    }
    // The shop's grid starts right of the figure and of the round buttons.
    static void expectShopLaidOut(const Ptr<ShopVisitLayer>& place) {
        auto shop = place->getShopLayer();
        ASSERT_TRUE(shop);
        for (const char* part : {"shopTitle", "shopMoneyBoard", "goodsCell0", "goodsCell29"})
            expectOnScreen(engine::findByName(shop, part), part);
        expectOnScreen(engine::findByName(place, "close"), "close");
        const float gridLeft = engine::findByName(shop, "goodsCell0")->worldBoundingBox().minX();
        EXPECT_LE(place->getPerson()->worldBoundingBox().maxX(), gridLeft + 0.5f);
        for (const char* b : {"mirror", "chat"})
            if (auto n = engine::findByName(place, b)) {
                expectOnScreen(n, b);
                EXPECT_LE(n->worldBoundingBox().maxX(), gridLeft + 0.5f) << b;
            }
    }
};

TEST_F(VisitScreensTest, TheBakeryTheSalonsTwoInteriorsAndTheFourMansions) {
    struct Shot {
        const char* name;
        std::function<Ptr<engine::Node>(VisitScreensTest&)> open;
    };
    const Shot shots[] = {
        {"bakery", [](VisitScreensTest& t) -> Ptr<engine::Node> { return t.enterVisit<BakeryHouseLayer>(); }},
        {"salon_old", [](VisitScreensTest& t) -> Ptr<engine::Node> {
             PlayTest::setFlag(First_Enter_Salon_9_2_after, 0);
             setDate(8, 5);
             return t.enterVisit<SalonLayer>();
         }},
        {"salon_new", [](VisitScreensTest& t) -> Ptr<engine::Node> {
             setDate(10, 3);
             return t.enterVisit<SalonLayer>();
         }},
        {"nan_san_suo", [](VisitScreensTest& t) -> Ptr<engine::Node> { return t.enterVisit<NanSanSuoLayer>(); }},
        {"qin_fu", [](VisitScreensTest& t) -> Ptr<engine::Node> { return t.enterVisit<QinFuLayer>(); }},
        {"yuan_bo_fu", [](VisitScreensTest& t) -> Ptr<engine::Node> { return t.enterVisit<YuanBoFuLayer>(); }},
        {"yun_qi_wei_fu", [](VisitScreensTest& t) -> Ptr<engine::Node> { return t.enterVisit<YunQiWeiFuLayer>(); }},
    };
    for (auto [w, h] : kScreens) {
        useScreen(w, h);
        for (const auto& s : shots) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(w));
            auto place = s.open(*this);
            ASSERT_TRUE(place);
            EXPECT_FALSE(box());
            if (auto shopVisit = std::dynamic_pointer_cast<ShopVisitLayer>(place)) {
                expectShopLaidOut(shopVisit);
            } else {
                for (const char* b : {"chat", "back"}) expectOnScreen(engine::findByName(place, b), b);
                if (auto ring = engine::findByName(place, "horseRing")) {
                    expectOnScreen(ring, "horseRing");
                    EXPECT_LE(ring->worldBoundingBox().maxY(), engine::findByName(place, "chat")->worldBoundingBox().minY());
                }
            }
            shoot(std::string("visit_") + s.name, w, h);
            place->removeFromParent();
        }
    }
}

TEST_F(VisitScreensTest, TheGiftQuestionIsReadThroughItsOverlay) {
    for (auto [w, h] : kScreens) {
        useScreen(w, h);
        BagsGoodsLayer::m_PropArray.clear();
        give({{"treasures", 203}});  // 青田石
        PlayTest::setFlag(Every_Month_YuanBoFu, 0);
        auto place = enterVisit<YuanBoFuLayer>();
        tap("chat");
        playTalks();
        ASSERT_TRUE(chooseLayer());
        ASSERT_TRUE(box());
        for (int k = 0; k < 2000 && !box()->isTextComplete(); ++k) frame();
        for (const char* b : {"giveGift", "keepGift"}) expectOnScreen(engine::findByName(scene, b), b);
        // The buttons stand above the box's text frame.
        EXPECT_GE(engine::findByName(scene, "keepGift")->worldBoundingBox().minY(),
                  box()->getDialogSp()->worldBoundingBox().maxY());
        shoot("visit_gift_question", w, h);
        tap("keepGift");
        playTalks();
        place->removeFromParent();
    }
}

}  // namespace
