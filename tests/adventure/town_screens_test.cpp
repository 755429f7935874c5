// Screenshots of the towns at 1136 x 640 and 853 x 640: each hub, each shop, the race's ranking
// list, the temple's menu and ShiGuangWu's question; and the parts that must stay on screen and
// apart: the column above the leave button, the ranking list above the dialogue box, the shop's
// grid right of its keeper.
#include "adventure/guan_di_miao_layer.h"
#include "adventure/shi_guang_wu_layer.h"
#include "adventure/town_shop_layer.h"
#include "story/faction.h"
#include "town_fixture.h"

namespace {

using namespace game;
using engine::Ptr;
using towntest::TownTest;

class TownScreensTest : public TownTest {
protected:
    static bool onScreen(const Ptr<engine::Node>& n) {
        engine::Rect r = engine::screenBox(n);
        return r.origin.x >= -0.5f && r.origin.y >= -0.5f && r.origin.x + r.size.width <= WIDTH + 0.5f &&
               r.origin.y + r.size.height <= HEIGHT + 0.5f;
    }
    static bool apart(const Ptr<engine::Node>& a, const Ptr<engine::Node>& b) {
        return !engine::screenBox(a).intersects(engine::screenBox(b));
    }
};

TEST_F(TownScreensTest, HubsShopsTheRaceTheTempleAndTheQuestion) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(w);
        freshStage(w, h);
        // The four hubs, every button on screen and the column clear of the leave button.
        for (int town : {YunHai, HeiShui, XiangHe, Yi}) {
            dropPlayAndStartAgain();
            freshStage(w, h);
            auto hubLayer = enterTown(town);
            readAll();
            auto leave = button(TownHubLayer::LeaveName);
            ASSERT_TRUE(leave && onScreen(leave));
            for (const auto& b : hubLayer->getButtonMenu()->getChildren()) {
                EXPECT_TRUE(onScreen(b)) << b->getName();
                EXPECT_TRUE(apart(b, leave)) << b->getName();
            }
            shot(hubClass(town));
        }

        // The shops: the grid right of the keeper, the close button on screen.
        for (const char* b : {"yeShiJie", "mingGuWu", "tianZhuFang"}) {
            dropPlayAndStartAgain();
            freshStage(w, h);
            enterTown(XiangHe);
            readAll();
            tapNamed(b);
            readAll();
            auto shop = std::dynamic_pointer_cast<TownShopLayer>(named(std::string(1, char(std::toupper(b[0]))) + (b + 1) + "Layer"));
            ASSERT_TRUE(shop);
            EXPECT_TRUE(onScreen(engine::findByName(shop, "close")));
            EXPECT_LE(engine::screenBox(engine::findByName(shop, "shopkeeper")).origin.x,
                      engine::screenBox(shop->getShop()->getGridLayer()).origin.x);
            shot(shop->getName());
        }
        dropPlayAndStartAgain();
        freshStage(w, h);
        enterTown(HeiShui, ShiGuangWuLayer::OpenDay);
        readAll();
        tapNamed("shiGuangWu");
        readAll();
        ASSERT_TRUE(choiceUp());
        for (const char* c : {"talk", "shop"}) {
            auto choice = engine::findByName(scene, c);
            ASSERT_TRUE(choice);
            EXPECT_TRUE(onScreen(choice));
            EXPECT_TRUE(apart(choice, topBox()->getDialogSp())) << c;
        }
        EXPECT_EQ(shownText(), shown("shiguanwu3"));
        shot("ShiGuangWuQuestion");
        tapNamed("shop");
        readAll();
        shot("ShiGuangWuLayer");

        // The race's ranking over its result.
        dropPlayAndStartAgain();
        freshStage(w, h);
        setCalendar(10, 5);
        openAdventure(1);
        auto x = std::dynamic_pointer_cast<XiangHeTownLayer>(enterTown(XiangHe));
        readUntil(shown("duanwujieResult") + Faction::getFactionSortByStrenght().front()->getName());
        auto list = x->getWinList();
        ASSERT_TRUE(list);
        for (const auto& line : list->getChildren()) {
            EXPECT_TRUE(onScreen(line));
            EXPECT_TRUE(apart(line, topBox()->getDialogSp())) << line->getName();
        }
        shownText();
        shot("XiangHeRace");

        // The temple's menu in year 11.
        dropPlayAndStartAgain();
        freshStage(w, h);
        setCalendar(11, 6);
        setFlag(First_MeetAgain_Six, 1);
        setFlag(First_Meet_Six_inTemple, 1);
        enterTown(YunHai);
        readAll();
        tapNamed("guanDiMiao");
        auto temple = std::dynamic_pointer_cast<GuanDiMiaoLayer>(named("GuanDiMiaoLayer"));
        ASSERT_TRUE(temple);
        EXPECT_EQ(temple->getMenu()->getChildren().size(), 3u);
        for (const auto& b : temple->getMenu()->getChildren()) EXPECT_TRUE(onScreen(b));
        shot("GuanDiMiaoLayer");
    }
    jhtest::useScreen(1136, 640);
}

}  // namespace
