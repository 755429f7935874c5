// Screenshots of the towns' pastimes, workshop and talks at 1136 x 640 and 853 x 640: the den's
// choice, the five companions, the bath house's four offers, the workshop with a chosen recipe,
// TianJiFu and a gift question; with checks that every button, slot and line is on screen and
// the choices clear of the box beneath them.
#include "adventure/jiu_li_fang_layer.h"
#include "adventure/tian_ji_fu_layer.h"
#include "adventure/yi_hong_yuan_layer.h"
#include "model/bags_goods_layer.h"
#include "model/game_data_handle.h"
#include "model/girl.h"
#include "town_fixture.h"

namespace {

using namespace game;
using engine::Ptr;
using towntest::TownTest;

class PastimeScreensTest : public TownTest {
protected:
    // The named choices are on screen and clear of the box on top.
    void expectChoices(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            auto b = named(name);
            ASSERT_TRUE(b) << name;
            EXPECT_TRUE(onScreen(b)) << name;
            if (auto box = topBox()) {
                EXPECT_TRUE(apart(b, box->getDialogSp())) << name;
            }
        }
    }
    void fresh(int w, int h) {
        dropPlayAndStartAgain();
        freshStage(w, h);
    }
};

TEST_F(PastimeScreensTest, TheDenTheHouseTheBathTheWorkshopTianJiFuAndAGiftQuestion) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(w);
        fresh(w, h);
        setFlag(First_Stop_Conger, 1);
        enterTown(XiangHe);
        readAll();
        tapNamed("tongChiFang");
        readAll();
        expectChoices({"gamble", "leave", "liConger"});
        shot("TongChiFangChoice");

        fresh(w, h);
        Girl::sharedGirl()->setAge(16);
        Girl::sharedGirl()->setClothes(Girl::sharedGirl()->getClothes(), YiHongYuanLayer::DisguiseClothesId);
        Girl::sharedGirl()->setHair(Girl::sharedGirl()->getHair(), YiHongYuanLayer::DisguiseHairId);
        enterTown(XiangHe);
        readAll();
        tapNamed("yiHongYuan");
        readAll();
        expectChoices({"meiHua", "juHua", "lanHua", "heHua", "caiHua"});
        shot("YiHongYuanCompanions");

        fresh(w, h);
        setFlag(Girl_Bath_Count, 7);
        enterTown(YunHai);
        readAll();
        tapNamed("guiFeiXiangYu");
        readAll();
        ASSERT_TRUE(topBox());
        expectChoices({"jadeBath", "orchidBath", "plainBath", "leave"});
        shownText();
        shot("GuiFeiXiangYuOffers");

        // The workshop with the first recipe chosen, one ingredient missing.
        fresh(w, h);
        setFlag(First_Enter_JiuLiFang, 1);
        GameDataHandle::setValueByKey("groceries", 161);
        GameDataHandle::setValueByKey("prop", 401);
        GameDataHandle::setValueByKey("groceries", 109);
        enterTown(Yi);
        readAll();
        tapNamed("jiuLiFang");
        readAll();
        auto shop = std::dynamic_pointer_cast<JiuLiFangLayer>(named("JiuLiFangLayer"));
        ASSERT_TRUE(shop);
        engine::tapNode(named("recipe1"));
        frame();
        for (int slot = 0; slot < JiuLiFangLayer::SlotCount; ++slot) {
            ASSERT_TRUE(shop->getSlotName(slot));
            EXPECT_TRUE(onScreen(shop->getSlotName(slot))) << slot;
        }
        for (const char* n : {"makeTitle", "makeRemind", "recipeFrame", "recipeTrack", "close", "coin"}) {
            EXPECT_TRUE(onScreen(named(n))) << n;
        }
        EXPECT_TRUE(apart(named("makeBoard"), named("recipeFrame")));
        EXPECT_TRUE(apart(named("makeRemind"), named("makeBoard")));
        shot("JiuLiFangRecipe");
        // With all four: the make button, clear of the board and the list.
        tapNamed("close");
        GameDataHandle::setValueByKey("groceries", 104);
        tapNamed("jiuLiFang");
        readAll();
        engine::tapNode(named("recipe1"));
        frame();
        auto make = named("make");
        ASSERT_TRUE(make && make->isVisible());
        EXPECT_TRUE(onScreen(make));
        EXPECT_TRUE(apart(make, named("recipeFrame")));
        EXPECT_TRUE(apart(make, named("makeRemind")));
        shot("JiuLiFangMake");

        // TianJiFu with its talk button, then Hong Zhan's gift question.
        fresh(w, h);
        setCalendar(8, 3);
        BagsGoodsLayer::m_PropArray.push_back(Prop::getPropOrGroceriesOrTreasuresById("treasures", 217));
        enterTown(Yi);
        readAll();
        tapNamed("tianJiFu");
        readAll();
        for (const char* n : {"talk", "back"}) EXPECT_TRUE(onScreen(named(n))) << n;
        EXPECT_TRUE(apart(named("talk"), named("back")));
        shot("TianJiFuLayer");
        tapNamed("talk");
        for (int i = 0; i < 5 && !named("giveGift"); ++i) read();
        expectChoices({"giveGift", "keepGift"});
        shownText();
        shot("TianJiFuGiftQuestion");
    }
    jhtest::useScreen(1136, 640);
}

}  // namespace
