// The towns' shops, headless: the new game's stocks in goods order under the buttons' titles, a
// goods bought gone for the rest of the play (also after a save and a load), the first visit's
// dialogue, the packs' clothes added once and kept after a visit without a purchase, and
// ShiGuangWu: closed off its day, its greeting, Qiu Xingyu's six rules at their thresholds and
// the question's two roads, the talk holding a gift question before the visit ends.

#include "adventure/shi_guang_wu_layer.h"
#include "adventure/town_shop_layer.h"
#include "foundation/registry_fixture.h"
#include "foundation/save_data.h"
#include "model/goods/goods.h"
#include "story/whole_game_save.h"
#include "home/ask_gift_talk.h"
#include "model/friendly_npc.h"
#include "street/goods_explain_layer.h"
#include "street/street_dialog.h"
#include "town_fixture.h"

namespace {

using namespace game;
using engine::Ptr;
using towntest::TownTest;

using Stock = std::vector<std::pair<std::string, int>>;

// Drives the shops through their hubs: openShop taps a town's button and hands back the layer,
// goodsOf reads what its window offers, and buy and close tap the nodes a player would. The tests
// compare places that must agree: the goods on show, the lists in the current save slot and the
// play's flags. The play is shared state, so loops whose cases must not see earlier flags or
// purchases drop it and start again.
class TownShopsTest : public TownTest {
protected:
    // A shop as a hub opens it: through the button of its town.
    Ptr<TownShopLayer> openShop(int town, const char* button, int day = 0) {
        // A hub that is already up is used again, so a second visit stays in the same town on the
        // same day and both arguments are ignored. For another town or day the play has to be
        // started again first.
        if (!hub()) enterTown(town, day);
        readAll();
        tapNamed(button);
        // One side of the comparison is a std::string, so the text is compared and not two
        // pointers. A button not named here falls through to TianZhuFangLayer.
        auto shop = std::dynamic_pointer_cast<TownShopLayer>(named(button == std::string("shiGuangWu") ? "ShiGuangWuLayer"
                                                                 : button == std::string("yeShiJie")  ? "YeShiJieLayer"
                                                                 : button == std::string("mingGuWu")  ? "MingGuWuLayer"
                                                                                                      : "TianZhuFangLayer"));
        // EXPECT and not ASSERT, since a fatal assertion can only return from a void function. A
        // failed cast therefore still reaches the caller as null.
        EXPECT_TRUE(shop);
        return shop;
    }
    // The goods a shop shows: their kinds and ids, in order.
    static Stock goodsOf(const Ptr<TownShopLayer>& shop) {
        Stock s;
        // ShiGuangWu has no window off its day or while a story rule plays; that reads as an empty
        // stock.
        if (!shop || !shop->getShop()) return s;
        for (const auto& g : *shop->getShop()->getGoodsArray()) s.push_back({g->getGoodsType(), g->getID()});
        return s;
    }
    void close() {
        tapNamed("close");
        // Callers check that the layer is gone, or open a shop again, straight after this, so the
        // time the closing takes has to pass here.
        wait(0.35);
    }
    // Cells count from 0 in the order goodsOf lists: buy(shop, 2) on YeShiJie's new stock takes
    // the third entry, groceries 168.
    void buy(const Ptr<TownShopLayer>& shop, int cell) {
        engine::tapNode(engine::findByName(shop->getShop(), "goodsCell" + std::to_string(cell)));
        // The tap on the cell brings up the pop-up; it gets a frame before its button is looked up
        // by name.
        frame();
        tapNamed("buy");  // the pop-up closes itself
    }
    // Turns a saved list into plain ints with its order kept, so that one comparison checks both
    // members and order.
    static std::vector<int> ids(const jhtest::Spot& list) {
        std::vector<int> v;
        for (const auto& i : list.elements()) v.push_back(int(i.asInt()));
        return v;
    }
    // To ShiGuangWu's question on its day with no story rule due, and its shop chosen.
    Ptr<TownShopLayer> shopInShiGuangWu() {
        // Favour and skill must stay below the first story rule, or the visit plays that story and
        // ends without a question.
        auto shop = openShop(HeiShui, "shiGuangWu", ShiGuangWuLayer::OpenDay);
        readAll();
        EXPECT_TRUE(choiceUp());
        tapNamed("shop");
        // readAll returns the lines it went through, so this checks the dialogue of the shop road
        // and also clears it off the window.
        EXPECT_EQ(readAll(), shownLines("shiguangwuShop"));
        return shop;
    }
};

// Each case gets a play of its own, so the stock on show is that of a new game with nothing bought
// and no pack owned.
TEST_F(TownShopsTest, ANewGameShowsEachStockInGoodsOrderUnderItsButtonsLabel) {
    struct Case {
        int town;
        const char* button;
        const char* kind;
        const char* title;
        Stock goods;
    };
    // Kinds come in a fixed order, with weapons and then equip at the end. Within a kind the ids
    // keep the stock's own order and are not sorted: YeShiJie shows groceries 168 before 155, and
    // prop 450 before 433.
    const Case cases[] = {
        {HeiShui, "shiGuangWu", "shiguangwu", "时光屋",
         {{"groceries", 179}, {"groceries", 180}, {"groceries", 181}, {"groceries", 182}, {"groceries", 183},
          {"prop", 488}, {"prop", 489}, {"weapon", 9}}},
        {XiangHe, "yeShiJie", "yeshijie", "夜市街",
         {{"necklace", 1}, {"earrings", 2}, {"groceries", 168}, {"groceries", 155}, {"groceries", 160}, {"prop", 400},
          {"prop", 450}, {"prop", 433}, {"prop", 444}, {"weapon", 2}, {"equip", 102}}},
        {XiangHe, "mingGuWu", "mingguwu", "名古屋",
         {{"prop", 470}, {"prop", 471}, {"prop", 475}, {"prop", 476}, {"prop", 477}, {"prop", 487}, {"weapon", 8},
          {"equip", 112}}},
        {XiangHe, "tianZhuFang", "tianzhufang", "天竺坊",
         {{"treasures", 217}, {"treasures", 213}, {"prop", 468}, {"prop", 469}, {"prop", 479}, {"prop", 480},
          {"prop", 481}, {"prop", 482}, {"prop", 483}, {"prop", 484}, {"prop", 485}, {"prop", 486}, {"weapon", 13},
          {"equip", 113}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        dropPlayAndStartAgain();
        freshStage();
        Ptr<TownShopLayer> shop;
        // ShiGuangWu opens only on its day and puts a question before its goods. The other shops
        // build their window at once, beneath the first visit's dialogue.
        if (c.town == HeiShui) {
            shop = shopInShiGuangWu();
        } else {
            shop = openShop(c.town, c.button);
            readAll();  // the first visit's dialogue
        }
        ASSERT_TRUE(shop && shop->getShop());
        EXPECT_EQ(shop->getShop()->getGoodsType(), c.kind);
        EXPECT_EQ(shop->getShop()->getTitle(), c.title);
        EXPECT_EQ(goodsOf(shop), c.goods);
        // The picture at twice its size, the keeper at the lower left.
        EXPECT_EQ(engine::findByName(shop, "shopPicture")->getScale(), 2);
        EXPECT_EQ(engine::findByName(shop, "shopkeeper")->getPosition(), TownShopLayer::keeperPoint());
        close();
        // The local pointer keeps the layer alive after it has left the scene, so its name can
        // still be asked for here.
        EXPECT_FALSE(named(shop->getName()));
        EXPECT_TRUE(hub()->isVisible());
    }
}

// The three shops are visited in one play without a restart, so the test also shows that each
// keeps a flag of its own: reading YeShiJie's dialogue does not use up MingGuWu's.
TEST_F(TownShopsTest, TheFirstVisitsDialoguePlaysOverTheShopOnceAPlay) {
    const struct {
        const char* button;
        const char* flagName;
        const char* key;
    } shops[] = {{"yeShiJie", First_Enter_YeShiJie, "yeshijie"},
                 {"mingGuWu", First_Enter_MingGuWu, "mingGuWu"},
                 {"tianZhuFang", First_Enter_TianZhuFang, "tianZhuFang"}};
    for (const auto& s : shops) {
        SCOPED_TRACE(s.key);
        auto shop = openShop(XiangHe, s.button);
        EXPECT_TRUE(shop->getShop());  // built beneath the dialogue
        // The flag is still 0 while the dialogue is up and turns 1 when it has been read.
        // ShiGuangWu differs: its flag is set as the greeting starts.
        EXPECT_EQ(flag(s.flagName), 0);
        EXPECT_EQ(readAll(), shownLines(s.key));
        EXPECT_EQ(flag(s.flagName), 1);
        close();
        openShop(XiangHe, s.button);
        // openShop reads away what is open before it taps the button, so a box found here could
        // only come from this second visit.
        EXPECT_FALSE(topBox());
        close();
    }
}

// The play and its money come before the window opens at its size, as between screenshots: the
// label is older than the renderer that draws it.
TEST_F(TownShopsTest, TheMoneyShowsBesideTheCoinAndFollowsAPurchaseAtEachSize) {
    // Each size gets a new play, so the first visit's dialogue comes up both times and readAll has
    // to clear it before the purchase.
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(w);
        dropPlayAndStartAgain();
        setMoneyTo(100000);
        freshStage(w, h);
        auto label = MainPersonInfo::sharedMainPersonInfo()->getMoneyNumberLabel();
        auto shop = openShop(XiangHe, "yeShiJie");
        readAll();
        expectMoneyShown(label, shop);
        buy(shop, 2);
        // Any fall in the money will do, so a change of price does not break the test. The check
        // after it shows that the label follows the new amount.
        EXPECT_LT(money(), 100000);
        expectMoneyShown(label, shop);
        close();
    }
    // The loop ends at 853 and the screen size outlives this test, so the wide screen is set again
    // for the tests that follow.
    jhtest::useScreen(1136, 640);
}

// The purchase is checked three times: in the window, in the current slot's lists and after a
// load. The slot is overwritten with the template before the load, so goods still missing
// afterwards must come from the saved data and not from memory.
TEST_F(TownShopsTest, AGoodBoughtIsGoneForThePlayAlsoAfterASaveAndALoad) {
    // Gives the save an empty directory, so the load below can only find what this test wrote.
    jhtest::freshWritableDir();
    setMoneyTo(100000);
    auto shop = openShop(XiangHe, "yeShiJie");
    readAll();
    // The third goods: groceries 168.
    buy(shop, 2);
    // The new stock has eleven goods, so one purchase leaves ten.
    EXPECT_EQ(goodsOf(shop).size(), 10u);
    // The slot keeps groceries and props in one list under "prop": 155 and 160 are the groceries
    // left over once 168 is gone, and the other four are props.
    EXPECT_EQ(ids(jhtest::currentSlot()["yeshijie"]["prop"]), (std::vector<int>{155, 160, 400, 450, 433, 444}));
    // A purchase writes the stock back, and with no pack owned that must not create a clothing
    // list.
    EXPECT_FALSE(jhtest::currentSlot()["yeshijie"].has("clothing"));
    close();

    WholeGameSave::saveData();
    playtest::dropPlay();
    // Without this the slot would still hold the bought-out stock, and the test would pass even if
    // the load did nothing.
    jhtest::setCurrentSlot(jhtest::slotTemplate());
    common::getNativeData();
    playtest::startPlay();
    freshStage();
    auto again = openShop(XiangHe, "yeShiJie");
    EXPECT_FALSE(topBox());  // the first visit is over, saved with the rest
    const Stock left = {{"necklace", 1}, {"earrings", 2}, {"groceries", 155}, {"groceries", 160}, {"prop", 400},
                        {"prop", 450},   {"prop", 433},   {"prop", 444},      {"weapon", 2},      {"equip", 102}};
    EXPECT_EQ(goodsOf(again), left);
}

// Follows one shop through three visits in one play: pack not owned, pack owned, and once more
// with no purchase between. The pack's flag must turn to 1 together with the adding of the
// clothes, or the third visit would add them again.
TEST_F(TownShopsTest, APacksClothesComeOnceAndStayAfterAVisitWithoutAPurchase) {
    struct Case {
        const char* button;
        int row;
        const char* kind;
        const char* packFlag;
        std::vector<int> clothes;
    };
    const Case cases[] = {
        {"mingGuWu", 2, "mingguwu", Buy_MingGuWu_Clothes, {114, 115, 116, 117, 118, 119, 120}},
        {"tianZhuFang", 4, "tianzhufang", Buy_TianZhuFang_Clothes, {108, 109, 110, 111, 112, 113}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        dropPlayAndStartAgain();
        freshStage();
        // Not owned: nothing is added, and the flag waits.
        auto shop = openShop(XiangHe, c.button);
        readAll();
        // The first goods tell whether clothes were added, since they would stand in front:
        // without them MingGuWu begins with a prop and TianZhuFang with treasures.
        EXPECT_EQ(goodsOf(shop).front().first, c.row == 2 ? "prop" : "treasures");
        EXPECT_EQ(flag(c.packFlag), 0);
        close();
        // Owned: the clothes come first, written into the stock at once.
        jhtest::currentRecord()["shopMall"][c.row - 1] = 1;
        // The pack is looked for when the shop opens, so the visit after it became owned is the
        // one that adds the clothes.
        shop = openShop(XiangHe, c.button);
        auto goods = goodsOf(shop);
        for (size_t i = 0; i < c.clothes.size(); ++i) EXPECT_EQ(goods[i], std::make_pair(std::string("clothes"), c.clothes[i]));
        EXPECT_EQ(flag(c.packFlag), 1);
        // Read while the shop is still open and nothing has been bought, so the clothes must have
        // been written by the opening itself.
        EXPECT_EQ(ids(jhtest::currentSlot()[c.kind]["clothing"]), c.clothes);
        close();
        // A later visit without a purchase in between: the same clothes, once.
        shop = openShop(XiangHe, c.button);
        auto later = goodsOf(shop);
        // Compares the whole stock: a second adding at MingGuWu would put seven more entries in
        // it, and a lost write would leave the clothes out.
        EXPECT_EQ(later, goods);
        close();
    }
}

// The packs of MingGuWu and TianZhuFang, rows 2 and 4 and so indexes 1 and 3, are both owned here;
// neither may put its clothes into YeShiJie's stock.
TEST_F(TownShopsTest, YeShiJieNeverOffersClothes) {
    jhtest::currentRecord()["shopMall"][1] = 1;
    jhtest::currentRecord()["shopMall"][3] = 1;
    auto shop = openShop(XiangHe, "yeShiJie");
    for (const auto& [kind, id] : goodsOf(shop)) EXPECT_NE(kind, "clothes") << id;
}

// Adds nothing to the fixture; it gathers ShiGuangWu's visits under a suite name of their own.
class ShiGuangWuTest : public TownShopsTest {};

// A closed visit builds neither window nor close button, so it has to end by itself once its lines
// are read. It leaves First_Enter_ShiGuangWu at 0, which keeps the first greeting for an open day.
TEST_F(ShiGuangWuTest, OffItsDayTheShopIsClosedAndNoDayPasses) {
    for (int day : {0, 1, 3, 8}) {
        SCOPED_TRACE(day);
        dropPlayAndStartAgain();
        freshStage();
        // Favour 20 is well past the 3 that First_QXY_Find_Gun asks for, so that flag staying 0
        // shows that the closed day is decided before the story rules.
        setFavour(Qiu_Xingyu, 20);
        auto shop = openShop(HeiShui, "shiGuangWu", day);
        EXPECT_FALSE(shop->getShop());
        EXPECT_FALSE(shop->getCloseMenu());
        EXPECT_EQ(readAll(), shownLines("shiguanwu1"));
        EXPECT_FALSE(named("ShiGuangWuLayer"));
        EXPECT_TRUE(hub()->isVisible());
        EXPECT_EQ(dayNow(), day);
        EXPECT_EQ(flag(First_Enter_ShiGuangWu), 0);
        EXPECT_EQ(flag(First_QXY_Find_Gun), 0);
    }
}

// A visit plays the greeting and then at most one story, after which it ends; with no rule due it
// goes on to the question. The name in plays serves both as the key of the story's lines and as
// the flag it sets.
TEST_F(ShiGuangWuTest, QiuXingyusRulesPlayAfterTheGreetingAtTheirThresholdsOneAVisit) {
    struct Case {
        int favour, skill;
        std::vector<std::pair<const char*, int>> flags;
        const char* plays;  // "" for the question
    };
    const std::vector<std::pair<const char*, int>> helped = {{First_QXY_BeDriven_Is_Help, 1}};
    auto with = [&](std::vector<std::pair<const char*, int>> more) {
        more.insert(more.begin(), helped.begin(), helped.end());
        return more;
    };
    // Favour has to reach its number while skill has to exceed its own. With First_QXY_Find_Gun
    // seen, favour 6 and skill 41 play First_QXY_Girl_Chat, but 6 with 40 and 5 with 41 both lead
    // to the question.
    const Case cases[] = {
        {2, 500, {}, ""},
        {3, 0, {}, "First_QXY_Find_Gun"},
        {6, 40, {{First_QXY_Find_Gun, 1}}, ""},
        {6, 41, {{First_QXY_Find_Gun, 1}}, "First_QXY_Girl_Chat"},
        {5, 41, {{First_QXY_Find_Gun, 1}}, ""},
        {11, 100, with({{First_QXY_Find_Gun, 1}, {First_QXY_Girl_Chat, 1}}), ""},
        {11, 101, with({{First_QXY_Find_Gun, 1}, {First_QXY_Girl_Chat, 1}}), "First_QXY_Repair_TimeMachine"},
        {11, 101, {{First_QXY_Find_Gun, 1}, {First_QXY_Girl_Chat, 1}}, ""},  // not helped
        {13, 180, with({{First_QXY_Find_Gun, 1}, {First_QXY_Girl_Chat, 1}, {First_QXY_Repair_TimeMachine, 1}}), ""},
        {13, 181, with({{First_QXY_Find_Gun, 1}, {First_QXY_Girl_Chat, 1}, {First_QXY_Repair_TimeMachine, 1}}),
         "First_QXY_Treat"},
        {15, 250,
         with({{First_QXY_Find_Gun, 1}, {First_QXY_Girl_Chat, 1}, {First_QXY_Repair_TimeMachine, 1}, {First_QXY_Treat, 1}}),
         ""},
        {15, 251,
         with({{First_QXY_Find_Gun, 1}, {First_QXY_Girl_Chat, 1}, {First_QXY_Repair_TimeMachine, 1}, {First_QXY_Treat, 1}}),
         "First_QXY_Repair_Complete_TimeMachine"},
        {14, 251,
         with({{First_QXY_Find_Gun, 1}, {First_QXY_Girl_Chat, 1}, {First_QXY_Repair_TimeMachine, 1}, {First_QXY_Treat, 1}}),
         ""},
        {15, 251,
         with({{First_QXY_Find_Gun, 1}, {First_QXY_Girl_Chat, 1}, {First_QXY_Repair_TimeMachine, 1}, {First_QXY_Treat, 1},
               {First_QXY_Repair_Complete_TimeMachine, 1}}),
         "First_QXY_Perk"},
        // The perk asks for the finished machine only, not for his help.
        {15, 251,
         {{First_QXY_Find_Gun, 1}, {First_QXY_Girl_Chat, 1}, {First_QXY_Repair_Complete_TimeMachine, 1}}, "First_QXY_Perk"},
        {15, 251,
         with({{First_QXY_Find_Gun, 1}, {First_QXY_Girl_Chat, 1}, {First_QXY_Repair_TimeMachine, 1}, {First_QXY_Treat, 1},
               {First_QXY_Repair_Complete_TimeMachine, 1}, {First_QXY_Perk, 1}}),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "favour " << c.favour << " skill " << c.skill << " " << c.plays);
        dropPlayAndStartAgain();
        freshStage();
        // In year 9, favour 10 and skill 81 open QXYBeDrivenLayer, which takes the visit without a
        // greeting and would hide the rules tested here.
        setCalendar(10, 3);  // past the year of his scene
        setFavour(Qiu_Xingyu, c.favour);
        setAttribute("skill", c.skill);
        // Makes the later greeting, shiguanwu2, the expected one in place of the first visit's
        // shiguanwu0.
        setFlag(First_Enter_ShiGuangWu, 1);
        for (const auto& [name, value] : c.flags) setFlag(name, value);
        auto shop = openShop(HeiShui, "shiGuangWu", ShiGuangWuLayer::OpenDay);
        std::vector<std::string> expected = shownLines("shiguanwu2");
        if (*c.plays) {
            for (const auto& l : shownLines(c.plays)) expected.push_back(l);
            // A story visit has no window at all, while a question visit has built its window
            // already beneath the greeting, before anything is chosen.
            EXPECT_FALSE(shop->getShop());
        } else {
            EXPECT_TRUE(shop->getShop());
            EXPECT_TRUE(shop->getCloseMenu());
        }
        EXPECT_EQ(readAll(), expected);
        if (*c.plays) {
            EXPECT_EQ(flag(c.plays), 1);
            EXPECT_FALSE(named("ShiGuangWuLayer"));
            EXPECT_TRUE(hub()->isVisible());
        } else {
            EXPECT_TRUE(choiceUp());
        }
    }
}

// Favour 3 makes the first rule due at once, so greeting and story are read in one go. The story's
// flag is then set, no further rule holds at this favour, and the second visit reaches the
// question.
TEST_F(ShiGuangWuTest, TheFirstOpenDayVisitGreetsWithTheStoryAndTheNextAsksTheQuestion) {
    setFavour(Qiu_Xingyu, 3);
    auto shop = openShop(HeiShui, "shiGuangWu", ShiGuangWuLayer::OpenDay);
    // The flag is set as the greeting starts.
    EXPECT_EQ(flag(First_Enter_ShiGuangWu), 1);
    std::vector<std::string> first = shownLines("shiguanwu0");
    for (const auto& l : shownLines("First_QXY_Find_Gun")) first.push_back(l);
    EXPECT_EQ(readAll(), first);
    EXPECT_FALSE(named("ShiGuangWuLayer"));
    // The same day again: the later greeting, then the question.
    openShop(HeiShui, "shiGuangWu");
    EXPECT_EQ(readAll(), shownLines("shiguanwu2"));
    EXPECT_TRUE(choiceUp());
    // readAll stops at the choice and does not return the question's line, so the text is read
    // from the box that is still up.
    EXPECT_EQ(shownText(), shown("shiguanwu3"));
}

// Choosing the shop does not end the visit as the talk does: the layer stays until its close
// button is tapped. The choice is not remembered, so a second visit the same day asks again.
TEST_F(ShiGuangWuTest, TheShopRoadLeavesTheShopOpenUntilItsCloseAndTheNextVisitAsksAgain) {
    auto shop = shopInShiGuangWu();
    EXPECT_FALSE(choiceUp());
    EXPECT_FALSE(topBox());
    EXPECT_TRUE(engine::isTouchable(engine::findByName(shop, "close")));
    close();
    EXPECT_TRUE(hub()->isVisible());
    openShop(HeiShui, "shiGuangWu");
    readAll();
    EXPECT_TRUE(choiceUp());
}

TEST_F(ShiGuangWuTest, TheTalkEndsTheVisitAfterItsGiftQuestion) {
    // Puts something to give into the bag, for the gift question that follows the talk.
    BagsGoodsLayer::m_PropArray.push_back(Prop::getPropOrGroceriesOrTreasuresById("treasures", 204));
    setFavour(Qiu_Xingyu, 1);
    auto shop = openShop(HeiShui, "shiGuangWu", ShiGuangWuLayer::OpenDay);
    readAll();
    tapNamed("talk");
    auto sgw = std::dynamic_pointer_cast<ShiGuangWuLayer>(shop);
    // The visit is marked to end as soon as the talk is chosen, yet the layer must stay until the
    // gift question has been answered. The month's flag and the favour, up from 1 to 2, change at
    // this point too.
    EXPECT_TRUE(sgw->isLeave());
    EXPECT_EQ(flag(Every_Month_Qiu_Xingyu), 1);
    EXPECT_EQ(FriendlyNPC::getFriendlyNPCByName(Qiu_Xingyu)->getFriendlyAttr(), 2);
    // The asking lines end: the question comes before the visit can end.
    readAll();
    ASSERT_TRUE(named("giveGift"));
    EXPECT_TRUE(named("ShiGuangWuLayer"));
    tapNamed("giveGift");
    readAll();
    EXPECT_FALSE(named("ShiGuangWuLayer"));
    EXPECT_EQ(FriendlyNPC::getFriendlyNPCByName(Qiu_Xingyu)->getSendGiftAttr(), 1);
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_EQ(dayNow(), ShiGuangWuLayer::OpenDay);

    // Again this month: the already-talked lines, then the visit ends.
    tapNamed("shiGuangWu");
    readAll();
    tapNamed("talk");
    readAll();
    EXPECT_FALSE(named("ShiGuangWuLayer"));
    // Every_Month_Qiu_Xingyu was set by the first talk, so the second leaves the favour at 2 and
    // brings no gift question.
    EXPECT_EQ(FriendlyNPC::getFriendlyNPCByName(Qiu_Xingyu)->getFriendlyAttr(), 2);
}

}  // namespace
