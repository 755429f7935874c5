// Headless screenshots of the family rooms at 1136 x 640 and 853 x 640: the father's room,
// pocket money's choice, the career guide with a career shown, the brother's room home and
// away, and his gift question. Every control the player touches lies on the screen.
#include "home/family_room_fixture.h"
#include "model/bags_goods_layer.h"
#include "model/goods/prop.h"

namespace {

using namespace game;

class RoomScreenshotsTest : public roomtest::FamilyRoomTest {
protected:
    void TearDown() override {
        FamilyRoomTest::TearDown();
        jhtest::useScreen(1136, 640);
    }
    void shootWith(const char* name, std::initializer_list<const char*> controls, int w, int h) {
        wait(0.6);  // lines typed out, slides and fades done
        hometest::shoot(name, w, h);
        for (const char* c : controls) hometest::expectOnScreen(c);
    }
};

TEST_F(RoomScreenshotsTest, TheRoomsTheirChoicesAndTheGuide) {
    for (auto [w, h] : hometest::kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        homeScreen();
        openFatherRoom();
        shootWith("father_room", {"criticise", "chat", "pocketMoney", "guide", "rooms", "portrait"}, w, h);

        tap("pocketMoney");
        frame();
        playThrough();
        shootWith("father_room_pocket_money_choice", {"giveLittle", "giveMore"}, w, h);
        tap("giveMore");
        frame();
        playThrough();

        tap("guide");
        frame();
        engine::tapNode(engine::findByName("guideRow2"));
        shootWith("father_guide", {"guideList", "close"}, w, h);
        tap("close");
        wait(0.35);

        onDate(10, 3);
        setStatus(First_Brother_Talk, 1);
        setStatus(First_Faction_Event, 1);
        openRoom("brotherRoom");
        shootWith("brother_room", {"brotherTalk", "factionErrand", "rooms"}, w, h);
        BagsGoodsLayer::m_PropArray.push_back(Prop::getPropOrGroceriesOrTreasuresById("treasures", 221));
        tap("brotherTalk");
        frame();
        playThrough();
        shootWith("brother_room_gift_question", {"giveGift", "keepGift"}, w, h);
        tap("keepGift");
        frame();
        playThrough();

        openRoom("girlRoom");
        onDate(9, 4);
        setStatus(First_Brother_Talk, 0);
        setStatus(First_Faction_Event, 0);
        openRoom("brotherRoom");
        shootWith("brother_room_away", {"cleanRoom"}, w, h);

    }
}

}  // namespace
