// Screenshots of the shops at 1136 x 640 and 853 x 640 — each front, the gem lane, and the
// pop-up buying, serving a meal and pawning — and of the street hub, the garden with nine rows
// and the clinic, with the check that what the player touches and reads lies on the screen,
// that the shopkeeper does not stand over the grid and that the hubs' controls do not overlap.
// The pictures go to $JH_SHOT_DIR (else the temporary folder) to be looked at.
#include "street/hub_fixture.h"
#include "street/screens_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

using namespace game;
using engine::Ptr;
using streettest::HubTest;
using streettest::kScreens;

// Lays out the shops, the pop-up and the hubs at both screen sizes, measures them in world
// coordinates and takes a picture of each. In every test the size is set first and the screens are
// made afterwards, so that their positions come from the size under test. Each round removes what
// it opened, because the next one looks for the same node names on the same scene. The measuring
// helpers state the layout rules, and the pictures are there for what rules cannot judge.
class StreetScreensTest : public streettest::Screens<HubTest> {
protected:
    static void expectLaidOut(const Ptr<ShopFrontLayer>& front) {
        auto shop = front->getShop();
        ASSERT_TRUE(shop);
        // Cells 0, 5, 24 and 29 are the corners of the 30 cells, six to a row in five rows. If
        // these four are on the screen, so are the cells between them.
        for (const char* part : {"shopTitle", "shopMoneyBoard", "goodsCell0", "goodsCell5", "goodsCell24", "goodsCell29"})
            expectOnScreen(engine::findByName(shop, part), part);
        expectOnScreen(engine::findByName(front, "close"), "close");
        // The shopkeeper stands left of the grid.
        EXPECT_LE(front->getKeeper()->worldBoundingBox().maxX(),
                  engine::findByName(shop, "goodsCell0")->worldBoundingBox().minX() + 0.5f);
        // The money board and the close button do not overlap.
        EXPECT_FALSE(engine::findByName(shop, "shopMoneyBoard")
                         ->worldBoundingBox()
                         .intersects(engine::findByName(front, "close")->worldBoundingBox()));
    }
};

TEST_F(StreetScreensTest, EveryFrontAndTheGemLane) {
    // With the first visits marked as made, the fronts open without their entry words and the
    // pictures show the bare shop.
    for (const char* f : {First_Enter_Canteen, First_Enter_EarringLoft, First_Enter_GoldLoft, First_Enter_GreatLoft,
                          First_Enter_NorthSouthGoods, First_Enter_Smithy, First_Enter_Pawnshop, First_Enter_GemLane})
        PlayTest::setFlag(f, 1);
    // The lane's stock is static and is released whenever the stage is cleared, so it has to be
    // filled again for this test.
    GemLaneLayer::initGemLaneSellPropArray();
    BagsGoodsLayer::m_EquipArray.push_back(Smithy::getSmityGoodsById(3));
    struct Front {
        const char* name;
        // The common return type lets one table hold fronts of different classes. Being functions,
        // they make a front only when called, after the screen size is set.
        std::function<Ptr<ShopFrontLayer>()> open;
    };
    const Front fronts[] = {
        {"canteen", [&] { return openFront<CanteenLayer>(); }},
        {"earring_loft", [&] { return openFront<EarringLoftLayer>(); }},
        {"gold_loft", [&] { return openFront<GoldLoftLayer>(); }},
        {"clothing_loft", [&] { return openFront<GreateLoftLayer>(); }},
        {"north_south_goods", [&] { return openFront<NorthSouthGoodsLayer>(); }},
        {"smithy", [&] { return openFront<SmithyLayer>(); }},
        {"pawnshop", [&] { return openFront<PawnshopLayer>(); }},
        {"gem_lane", [&] { return openFront<GemLaneLayer>(); }},
    };
    for (auto [w, h] : kScreens) {
        // Has to come before any front is opened in this round.
        useScreen(w, h);
        for (const auto& f : fronts) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(w));
            auto front = f.open();
            expectLaidOut(front);
            shoot(std::string("front_") + f.name, w, h);
            // Taken off before the next front opens, since all of them use the same names for
            // their parts.
            front->removeFromParent();
        }
        // A first-visit word over its front: the canteen's meeting with Qin Jianquan.
        PlayTest::setFlag(First_QinJianQuan_Exam, 1);
        // Put back to 0 inside the loop, so the meeting is still to come at the second screen size
        // as well.
        PlayTest::setFlag(First_Meet_Qin_Jianquan, 0);
        auto canteen = openFront<CanteenLayer>();
        // On to Qin Jianquan's first line, the third.
        for (int line = 1; line <= 3; ++line) {
            auto b = box();
            ASSERT_TRUE(b);
            // At most 2000 frames, about 33 seconds of play, so a text that never completes cannot
            // hang the test.
            for (int k = 0; k < 2000 && !b->isTextComplete(); ++k) frame();
            if (line < 3) engine::tapNode(engine::findByName(b, "tapStrip"));
            frame();
        }
        EXPECT_EQ(box()->getDialog()->getNPCID(), 10);
        shoot("front_canteen_meeting", w, h);
        // Plays the rest of the meeting, so that no box is left on the scene when the canteen
        // goes.
        playDialogue();
        canteen->removeFromParent();
    }
}

TEST_F(StreetScreensTest, ThePopUpBuyingServingAMealAndPawning) {
    for (const char* f : {First_Enter_Canteen, First_Enter_Smithy, First_Enter_Pawnshop}) PlayTest::setFlag(f, 1);
    GemLaneLayer::initGemLaneSellPropArray();
    // The bag is given one grocery by hand, in addition to the stock of the gem lane.
    BagsGoodsLayer::m_PropArray.push_back(Prop::getPropOrGroceriesOrTreasuresById("groceries", 100));
    struct Mode {
        const char* name;
        std::function<Ptr<ShopFrontLayer>()> open;
        int cell;
        const char* action;
    };
    // Each row names the cell to tap and the button its pop-up must offer: buy at the smithy, eat
    // in the canteen, sell at the pawnshop.
    const Mode modes[] = {
        {"buy", [&] { return openFront<SmithyLayer>(); }, 1, "buy"},
        {"eat", [&] { return openFront<CanteenLayer>(); }, 0, "eat"},
        {"sell", [&] { return openFront<PawnshopLayer>(); }, 2, "sell"},
    };
    for (auto [w, h] : kScreens) {
        useScreen(w, h);
        for (const auto& m : modes) {
            SCOPED_TRACE(std::string(m.name) + " " + std::to_string(w));
            auto front = m.open();
            tapCell(front->getShop(), m.cell);
            // The pop-up is looked for among the scene's own children, not inside the front.
            auto p = popUp();
            ASSERT_TRUE(p);
            for (const char* part : {"goodsHeader", "goodsFooter", m.action, "closeGoods", "goodsName"})
                expectOnScreen(engine::findByName(p, part), part);
            shoot(std::string("goods_popup_") + m.name, w, h);
            // Closed before the front is removed: as a child of the scene the pop-up would not go
            // with the front and would be found again in the next round.
            tap("closeGoods");
            front->removeFromParent();
        }
    }
}

// The sprite under root that shows the picture.
Ptr<engine::Node> picture(const Ptr<engine::Node>& root, const std::string& path) {
    // Only nodes of class Sprite are listed, which is what makes the static cast below valid. The
    // first match wins, and null means that no sprite shows the picture.
    for (const auto& n : engine::findAllByClass(root, "Sprite"))
        if (std::static_pointer_cast<engine::Sprite>(n)->getSource() == path) return n;
    return nullptr;
}

// The hubs' controls: each on the screen, none over another.
void expectApart(const std::vector<std::pair<std::string, Ptr<engine::Node>>>& parts) {
    // Each part is compared with those before it, so every pair is checked once: for three parts
    // that is 1-0, 2-0 and 2-1.
    for (size_t i = 0; i < parts.size(); ++i) {
        // A missing part ends the helper before its box is read. The earlier parts have passed
        // this check already, so the inner loop can use them without asking again.
        ASSERT_TRUE(parts[i].second) << parts[i].first;
        const engine::Rect a = parts[i].second->worldBoundingBox();
        // Half a point is allowed on each side, so that rounding in the scaled positions does not
        // count as lying outside.
        EXPECT_GE(a.minX(), -0.5f) << parts[i].first;
        EXPECT_LE(a.maxX(), WIDTH + 0.5f) << parts[i].first;
        EXPECT_GE(a.minY(), -0.5f) << parts[i].first;
        EXPECT_LE(a.maxY(), HEIGHT + 0.5f) << parts[i].first;
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(a.intersects(parts[j].second->worldBoundingBox())) << parts[i].first << " / " << parts[j].first;
    }
}

TEST_F(StreetScreensTest, TheStreetTheGardenWithNineRowsAndTheClinic) {
    for (auto [w, h] : kScreens) {
        SCOPED_TRACE(w);
        useScreen(w, h);
        // Month, reputation and flags are set again for each size, as the visits of the round
        // before have changed the play.
        quietMonth();
        setReputation(90);
        setFlag(First_Enter_Garden, 1);
        setFlag(First_Enter_Hospital, 1);
        for (const char* f : {First_Meet_Friend, First_Open_QinFu, First_Open_NanSanSuo}) setFlag(f, 1);
        // The status display as the home menu leaves it on the street: 33 up, reputation shown.
        MainPersonInfoLayer::purge();
        // Fetched after the purge, so the shared display is made anew at the current screen size.
        auto status = MainPersonInfoLayer::sharedMainPersonInfoLayer();
        status->setPosition(0, 33);
        status->getMoneyLabel()->setVisible(false);
        status->getReputationLabel()->setVisible(true);
        scene->addChild(status, 3, 99);

        auto hub = openHub();
        frame();
        auto table = hub->getTableView();
        // Ten rows are needed further down, where the clinic is opened from the row with index 9.
        ASSERT_EQ(table->numberOfCells(), 10u);
        // The street's list must be taller than its window, otherwise there would be nothing to
        // scroll for the second picture.
        EXPECT_GT(table->getContainerSize().height, table->getViewSize().height);
        expectApart({{"title", engine::findByName(hub, "title")},
                     {"list", table},
                     {"track", hub->getDrawSlip()},
                     {"upperArrow", engine::findByName(hub, "upperArrow")},
                     {"lowerArrow", engine::findByName(hub, "lowerArrow")},
                     {"stroll", engine::findByName(hub, "stroll")},
                     {"evaluate", engine::findByName(hub, "evaluate")},
                     {"goHome", engine::findByName(hub, "goHome")},
                     {"toGarden", engine::findByName(hub, "toGarden")},
                     {"status", engine::findByName(status, "portrait")},
                     {"statusPanel", picture(status, "images/Room/shuxing.png")}});
        shoot("street_hub", w, h);
        // Scrolled halfway.
        table->setContentOffset({0, table->minContainerOffset().y / 2});
        shoot("street_hub_scrolled", w, h);

        tap("toGarden");
        auto g = garden();
        ASSERT_TRUE(g);
        frame();
        ASSERT_EQ(g->getGardenArray().size(), size_t(SHOWCOUNT));
        // The garden is the opposite case: all its rows fit into the window, so each must have a
        // cell without any scrolling.
        EXPECT_LE(g->getTableView()->getContainerSize().height, g->getTableView()->getViewSize().height);
        for (size_t i = 0; i < size_t(SHOWCOUNT); ++i) EXPECT_TRUE(g->getTableView()->cellAtIndex(i)) << i;
        expectApart({{"title", engine::findByName(g, "title")},
                     {"list", g->getTableView()},
                     {"stroll", engine::findByName(g, "stroll")},
                     {"evaluate", engine::findByName(g, "evaluate")},
                     {"goHome", engine::findByName(g, "goHome")},
                     {"toStreet", engine::findByName(g, "toStreet")}});
        shoot("garden_hub", w, h);
        tap("toStreet");
        // Gives the garden time to leave before a row of the street's list is tapped.
        wait(0.35);

        // Rows count from 0, so this is the tenth and last. The cast gives null if the row leads
        // anywhere but to the clinic.
        tapRow(hub->getTableView(), 9);
        auto clinic = std::dynamic_pointer_cast<HospitalLayer>(placeOnStage());
        ASSERT_TRUE(clinic);
        frame();
        expectApart({{"treat", engine::findByName(clinic, "treat")}, {"back", engine::findByName(clinic, "back")}});
        // The figure must end to the left of the treat button, so it cannot cover it.
        EXPECT_LE(clinic->getPerson()->worldBoundingBox().maxX(),
                  engine::findByName(clinic, "treat")->worldBoundingBox().minX());
        shoot("clinic", w, h);
        tap("treat");
        frame();
        // The box is fetched anew in each frame, and the loop also ends if there is none, so
        // nothing is read from a box that has gone.
        for (int k = 0; k < 2000 && box() && !box()->isTextComplete(); ++k) frame();
        shoot("clinic_health", w, h);
        // The dialogue is played out before the clinic and the hub are removed, so the next size
        // starts without a box.
        playLines();
        clinic->removeFromParent();
        hub->removeFromParent();
        status->removeFromParent();
    }
}

}  // namespace
