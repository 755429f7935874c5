// Screenshots at 1136 x 640 and 853 x 640 of the temple, the theatre, the dog track's entrance,
// a race running and its result, the city gate's choice, and the imperial household's staff
// list and its doorkeeper, with the check that what the player touches lies on the screen and
// that the buttons of a place do not overlap one another. The pictures go to $JH_SHOT_DIR
// (else the temporary folder) to be looked at.
#include "street/garden_places_fixture.h"
#include "street/screens_fixture.h"

#include "street/city_gate_layer.h"
#include "street/dog_race_layers.h"
#include "street/imperial_house_layer.h"
#include "street/kwun_yam_temple_layer.h"
#include "street/li_chun_park_layer.h"

namespace {

using namespace game;
using engine::Ptr;
using streettest::kScreens;

// Both tests run their whole walk once for each size in kScreens, on the same scene. A pass
// therefore has to play out its dialogues and remove the places it opened, or the next size would
// start with leftovers that the searches by name and type could find.
class GardenPlacesScreensTest : public streettest::Screens<streettest::GardenPlacesTest> {
protected:
    void SetUp() override {
        Screens::SetUp();
        for (const char* f : {First_Enter_KwunYamTemple, First_Meet_NBDJ}) PlayTest::setFlag(f, 1);
        setDate(9, 6);
    }
    // The controls are on the screen and none covers another.
    void expectButtons(const Ptr<engine::Node>& place, std::vector<const char*> names) {
        // Each box is compared with those accepted before it, so each pair is tested once: four
        // names make 0 + 1 + 2 + 3 = 6 comparisons.
        std::vector<engine::Rect> boxes;
        for (const char* n : names) {
            auto node = engine::findByName(place, n);
            expectOnScreen(node, n);
            // A control that was not found has no box to read; it is passed over and the remaining
            // names are still checked.
            if (!node) continue;
            const engine::Rect b = node->worldBoundingBox();
            for (const auto& other : boxes) EXPECT_FALSE(b.intersects(other)) << n;
            boxes.push_back(b);
        }
    }
    // Looks only at the scene's direct children and takes the first race it meets; null when there
    // is none.
    Ptr<DogRaceParkInnerLayer> race() const {
        for (const auto& n : scene->getChildren())
            if (auto r = std::dynamic_pointer_cast<DogRaceParkInnerLayer>(n)) return r;
        return nullptr;
    }
};

TEST_F(GardenPlacesScreensTest, TheTempleTheTheatreAndTheDogTrack) {
    for (auto [w, h] : kScreens) {
        SCOPED_TRACE(w);
        useScreen(w, h);
        auto temple = openPlace<KwunYamTempleLayer>();
        expectButtons(temple, {"pray", "donate", "monk", "back"});
        shoot("temple", w, h);
        temple->removeFromParent();

        auto theatre = openPlace<LiChunParkLayer>();
        expectButtons(theatre, {"enter", "back"});
        shoot("theatre", w, h);
        // The opera under way: one of the troupe's two players on the stage.
        give({{"groceries", LiChunParkLayer::TicketId}});
        PlayTest::setFlag(First_JingXian_GiveTicket, 1);
        tap("enter");
        // Reads on until character 53 or 54 speaks, for at most five lines. box() is tested before
        // its dialogue is read, because a tap on the last line leaves no box.
        for (int line = 0; line < 5 && box() && box()->getDialog()->getNPCID() != 53 && box()->getDialog()->getNPCID() != 54;
             ++line) {
            // The text is let run out before the strip is tapped; the limit of 2000 frames keeps a
            // text that never completes from hanging the test.
            for (int i = 0; i < 2000 && !box()->isTextComplete(); ++i) frame();
            engine::tapNode(engine::findByName(box(), "tapStrip"));
            frame();
        }
        ASSERT_TRUE(box());
        for (int i = 0; i < 2000 && !box()->isTextComplete(); ++i) frame();
        shoot("theatre_opera", w, h);
        // Reads the rest of the opera, so that no box stays behind when the theatre goes.
        played();
        theatre->removeFromParent();

        auto entrance = openPlace<DogRaceParkOuterLayer>();
        expectButtons(entrance, {"tryLuck", "back"});
        shoot("dog_track", w, h);
        tap("tryLuck");
        auto r = race();
        ASSERT_TRUE(r);
        readUntilChoice();
        // readUntilChoice() returns as soon as the choice opens, when the line beneath it may
        // still be appearing; the picture waits for the full text.
        for (int i = 0; i < 2000 && !box()->isTextComplete(); ++i) frame();
        shoot("dog_race_bet", w, h);
        for (int lane = 0; lane < DogRaceParkInnerLayer::Lanes; ++lane)
            expectOnScreen(engine::findByName(choice(), "betDog" + std::to_string(lane)), "bet");
        choose("betDog1");
        // Running, the track scrolled on.
        for (int i = 0; i < 600 && (r->getTrack()->getPositionX() > -200 || !r->isMoveBg()); ++i) frame();
        shoot("dog_race_running", w, h);
        // The winner's index is negative until the race is decided; the wait is limited to 30 * 60
        // = 1800 frames.
        for (int i = 0; i < 30 * 60 && r->getWinIndex() < 0; ++i) frame();
        ASSERT_GE(r->getWinIndex(), 0);
        expectOnScreen(r->getBetPlate(), "bet plate");
        expectOnScreen(r->getResultPlate(), "result plate");
        expectOnScreen(r->getWinBanner(), "banner");
        // Each plate against the banner here, then the two plates against each other: all three
        // pairs.
        for (const auto& a : {r->getBetPlate(), r->getResultPlate()}) {
            EXPECT_FALSE(a->worldBoundingBox().intersects(r->getWinBanner()->worldBoundingBox()));
        }
        EXPECT_FALSE(r->getBetPlate()->worldBoundingBox().intersects(r->getResultPlate()->worldBoundingBox()));
        // The finish line lies on the screen, the winner past it.
        EXPECT_LT(DogRaceParkInnerLayer::finishLine(), WIDTH);
        shoot("dog_race_result", w, h);
        // y grows upward, so this point is 60 below the top edge, halfway across.
        engine::tapAt({WIDTH * 0.5f, HEIGHT - 60});
        frame();
        for (int i = 0; i < 2000 && box() && !box()->isTextComplete(); ++i) frame();
        shoot("dog_race_result_line", w, h);
        readUntilChoice();
        for (int i = 0; i < 2000 && !box()->isTextComplete(); ++i) frame();
        shoot("dog_race_again", w, h);
        choose("leave");
        played();
        // Gives the race time to leave the scene: race() takes the first one it finds, and in the
        // next pass that could be the old one.
        wait(0.35);
        entrance->removeFromParent();
    }
}

TEST_F(GardenPlacesScreensTest, TheCityGatesChoiceAndTheHouseholdsListAndDoorkeeper) {
    for (auto [w, h] : kScreens) {
        SCOPED_TRACE(w);
        useScreen(w, h);
        // Set in every pass, so that each size starts from the same value whatever the visit
        // before did to it.
        PlayTest::setFlag(Every_Year_HuangBang, 2);
        auto gate = openPlace<CityGateLayer>();
        expectButtons(gate, {"chat", "notice", "back"});
        shoot("city_gate", w, h);
        tap("notice");
        for (int i = 0; i < 2000 && !box()->isTextComplete(); ++i) frame();
        shoot("city_gate_notice", w, h);
        readUntilChoice();
        ASSERT_TRUE(choice());
        // The two buttons are searched for in the overlay, not in the gate.
        expectButtons(choice(), {"takeNotice", "leaveNotice"});
        shoot("city_gate_choice", w, h);
        choose("leaveNotice");
        played();
        gate->removeFromParent();

        // The bag decides what the household shows: with the token alone in it the staff list is
        // checked, with the bag emptied again further down the doorkeeper.
        BagsGoodsLayer::m_PropArray.clear();
        give({{"groceries", ImperialHouseLayer::TokenId}});
        // A static member outlives the layer, so it is set again for each size, before the place
        // is made.
        ImperialHouseLayer::isFirst = 1;
        auto house = openPlace<ImperialHouseLayer>();
        expectOnScreen(house->getTableView(), "list");
        expectOnScreen(house->getDrawSlip(), "scroll track");
        expectOnScreen(engine::findByName(house, "back"), "back");
        // The list and its track stand apart, the close button below them.
        EXPECT_FALSE(house->getTableView()->worldBoundingBox().intersects(house->getDrawSlip()->worldBoundingBox()));
        // The button's top edge may reach at most half a unit above the list's lower edge: with
        // the list ending at 100, 100.5 still passes.
        EXPECT_LE(engine::findByName(house, "back")->worldBoundingBox().maxY(),
                  house->getTableView()->worldBoundingBox().minY() + 0.5f);
        shoot("imperial_house", w, h);
        house->removeFromParent();

        BagsGoodsLayer::m_PropArray.clear();
        house = openPlace<ImperialHouseLayer>();
        // This visit's opening lines are read first, so that the picture shows the buttons without
        // a box over them.
        played();
        expectButtons(house, {"doorkeeper", "back"});
        shoot("imperial_house_doorkeeper", w, h);
        tap("doorkeeper");
        for (int i = 0; i < 2000 && !box()->isTextComplete(); ++i) frame();
        shoot("imperial_house_doorkeeper_talk", w, h);
        played();
        house->removeFromParent();
    }
}

}  // namespace
