// The goods pop-up: the owned check, money at the price and one short, both monthly meals with
// their fatigue line, a haircut, pawn prices by label and the refused item kept, the merchant's
// counter, the pop-up outliving its removal while its dialogue plays, and the information
// lines' colours and cut.
#include "street/street_fixture.h"

#include "foundation/common.h"
#include "model/goods/bakery.h"
#include "model/goods/goods_tables.h"

namespace {

using namespace game;
using engine::Ptr;
using streettest::StreetTest;

// The labels' colours are compared with these exactly, so a shade changed in the pop-up has to be
// changed here too.
constexpr engine::Color3B kWhite{255, 255, 255}, kGreen{0, 204, 0}, kYellow{255, 255, 0}, kBlue{51, 153, 204},
    kOrange{255, 153, 0}, kMagenta{255, 0, 255};

// A test opens the pop-up over a shop, taps its button and reads the result from the money, the
// bag, the flags and the shop's list. A refusal or plain sale shows in tips(); a meal, a haircut
// or some pawn deals open a dialogue that must be played out before the next step.
class GoodsExplainTest : public StreetTest {
protected:
    // A shop of the kind holding only the item, with the item's pop-up open.
    Ptr<GoodsExplainLayer> open(const std::string& kind, const GoodsPtr& goods) {
        // The list is shared with the shop and holds the caller's own object, so the tests can see
        // whether a purchase takes it off the list and can compare goods by pointer.
        shop = openShop(kind, std::make_shared<std::vector<GoodsPtr>>(1, goods));
        tapCell(shop, 0);
        // This check cannot stop the test, because the function returns a value; if the pop-up did
        // not open, the caller gets null.
        EXPECT_TRUE(popUp());
        return popUp();
    }
    // The first row with the id is used. A module other than "food" is made as a bakery item, and
    // an unknown id fails the test and gives null.
    static GoodsPtr dish(const std::string& module, int id) {
        for (const GoodsRow* r : goodstables::rowsWithId(module, id))
            return module == "food" ? GoodsPtr(Food::create(*r)) : GoodsPtr(Bakery::create(*r));
        ADD_FAILURE() << module << " " << id;
        return nullptr;
    }
    // Goods are compared by object, not by id, so another item of the same kind in the bag does
    // not count as this one.
    static bool bagHolds(const GoodsPtr& g) {
        for (const auto& p : BagsGoodsLayer::m_PropArray)
            if (p.get() == g.get()) return true;
        for (const auto& e : BagsGoodsLayer::m_EquipArray)
            if (e.get() == g.get()) return true;
        return false;
    }

    // Replaced by each open(). A test that needs the earlier shop off the stage has to remove it
    // through its parent first.
    Ptr<ShopLayer> shop;
};

TEST_F(GoodsExplainTest, OwnedClothesAndJewelleryAreRefusedAndAWornHairstyleIsCutAgain) {
    // Plenty of money, so that owning the item is the one reason left for a refusal.
    setMoney(100000);
    struct Case {
        GoodsPtr goods;
        const char* kind;
        bool refused;
    };
    // The last two rows must keep their order: the necklace is bought in the third and for that
    // reason refused in the fourth.
    const Case cases[] = {
        {item("clothes", BagsGoodsLayer::m_Clothes->getID()), "clothing", true},  // worn
        {item("necklace", 1), "necklace", true},   // owned from the start
        {item("necklace", 3), "necklace", false},
        {item("necklace", 3), "necklace", true},  // bought a moment ago
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods->getGoodsName());
        double before = money();
        size_t clothes = BagsGoodsLayer::m_ClothingArray.size();
        size_t jewels = BagsGoodsLayer::m_DecorationsArray.size();
        open(c.kind, c.goods);
        tap("buy");
        EXPECT_EQ(tips(), std::vector<std::string>{c.refused ? "已拥有该道具" : "购买成功"});
        EXPECT_EQ(money(), c.refused ? before : before - c.goods->getPrice());
        // The two arrays are added up so that one check serves both kinds: a purchase adds one in
        // total, a refusal none.
        EXPECT_EQ(BagsGoodsLayer::m_ClothingArray.size() + BagsGoodsLayer::m_DecorationsArray.size(),
                  clothes + jewels + (c.refused ? 0 : 1));
        EXPECT_FALSE(popUp());
        // The tip gets time to go; the next row expects to find its own tip and no other.
        wait(1.1);
    }
    // The hairstyle she wears: cut again, at its price again.
    auto hair = Hair::getDefaultHair().front();
    // A hairstyle is a service and not a possession: the second cut costs the full price again and
    // raises the count from 1 to 2.
    for (int cut = 1; cut <= 2; ++cut) {
        double before = money();
        open("hair", hair);
        tap("buy");
        playDialogue();
        EXPECT_EQ(money(), before - hair->getPrice());
        EXPECT_EQ(flag(Haircut_Count), cut);
    }
}

TEST_F(GoodsExplainTest, ThePriceExactlyBuysAndOneShortBuysNothing) {
    struct Case {
        const char* kind;
        GoodsPtr goods;
        int shortBy;  // 0: the money is the price; 1: one short
    };
    auto grocery = item("groceries", 120);
    auto hair = Hair::getDefaultHair().front();
    auto meal = dish("food", 3);
    // The meal comes one short first and at its price second. The other way round, the month's
    // meal would already be eaten and the second row would get those lines instead of the money
    // tip.
    const Case cases[] = {
        {"groceries", grocery, 0}, {"groceries", grocery, 1}, {"hair", hair, 0},
        {"hair", hair, 1},         {"food", meal, 1},         {"food", meal, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goods->getGoodsName() << " short by " << c.shortBy);
        // With a price of 50 the money is 50 or 49, so the two rows fall on either side of the
        // comparison.
        setMoney(c.goods->getPrice() - c.shortBy);
        size_t props = BagsGoodsLayer::m_PropArray.size();
        int hairId = Girl::sharedGirl()->getHairID();
        int meals = flag(Every_Month_Eat);
        open(c.kind, c.goods);
        // The button that buys is named "eat" for food and "buy" for the rest.
        tap(c.goods->getGoodsType() == "food" ? "eat" : "buy");
        if (c.shortBy) {
            EXPECT_EQ(tips(), std::vector<std::string>{"铜钱不足"});
            // A refused purchase must leave nothing half done: money, bag, hair and the month's
            // meal are all compared with what they were before.
            EXPECT_EQ(money(), c.goods->getPrice() - 1);
            EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), props);
            EXPECT_EQ(Girl::sharedGirl()->getHairID(), hairId);
            EXPECT_EQ(flag(Every_Month_Eat), meals);
            EXPECT_FALSE(box());
        } else {
            EXPECT_EQ(money(), 0);
            playDialogue();
        }
        wait(1.1);
        // The shop hangs inside another node, and removing that one takes both off the stage
        // before the next shop opens.
        shop->getParent()->removeFromParent();
    }
    // The grocery went into the bag as the very object the shop lists, which keeps listing it.
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.back(), grocery);
    EXPECT_EQ(Girl::sharedGirl()->getHairID(), hair->getID());
    EXPECT_EQ(flag(Every_Month_Eat), 1);
}

TEST_F(GoodsExplainTest, EachMonthlyMealOnceWithItsFatigueLineThenTheAlreadyEatenLines) {
    struct Case {
        const char* module;
        int id;
        const char* monthFlag;
        const char* orderKey;
        const char* ateKey;
        int fatigue;
    };
    // The two meals differ in flag, dialogue and fatigue. As the flags are separate, the bakery
    // row runs in the same month as the first and must still be served.
    const Case cases[] = {
        {"food", 3, Every_Month_Eat, "order", "ate", 25},
        {"bakery", 0, First_Nosh_PM, "orderBakery", "ateBakery", 15},  // its own flag: both in one month
    };
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        setMoney(1000);
        // Starting at 100 leaves room for the full relief: 100 - 25 = 75 after the meal and 100 -
        // 15 = 85 after the bakery.
        info->setInitFatigue(100);
        auto meal = dish(c.module, c.id);
        // Kept as a weak pointer on purpose. A strong one held by the test would keep the pop-up
        // alive by itself, and the checks on its lifetime would prove nothing.
        std::weak_ptr<GoodsExplainLayer> weak = open("food", meal);
        tap("eat");
        // Off the screen, yet alive while its dialogue plays: the box holds it weakly.
        EXPECT_FALSE(popUp());
        EXPECT_FALSE(weak.expired());
        // The pop-up is off the stage, so this state must keep it alive until the dialogue calls
        // back; let go earlier, it would miss the call.
        EXPECT_TRUE(GoodsExplainLayer::isAwaitingDialogue());
        EXPECT_EQ(money(), 1000 - meal->getPrice());
        EXPECT_EQ(info->getNumberFatigue(), 100 - c.fatigue);
        EXPECT_EQ(flag(c.monthFlag), 1);
        EXPECT_TRUE(tips().empty());
        auto shown = playDialogue();
        // At least four lines are needed, because the fatigue is read from the fourth.
        ASSERT_GE(shown.size(), 4u);
        auto order = Dialog::getADialog_A(StreetDialogFile, c.orderKey);
        EXPECT_EQ(shown[0], order->getTalk() + meal->getGoodsName());
        // The tail is cut by length: for 25 it is 1 + 2 + 1 = 4 bytes, the closing "(25)" of the
        // line.
        EXPECT_EQ(shown[3].substr(shown[3].size() - 1 - std::to_string(c.fatigue).size() - 1),
                  "(" + std::to_string(c.fatigue) + ")");
        // The call-back came: the girl is back and the pop-up is let go.
        EXPECT_FALSE(GoodsExplainLayer::isAwaitingDialogue());
        EXPECT_TRUE(GirlLayer::getSharedGirlLayer()->isVisible());
        // The release is checked a frame after the call-back, not inside it.
        frame();
        EXPECT_TRUE(weak.expired());
        EXPECT_EQ(shop->getGoodsArray()->size(), 1u);  // a meal never leaves the list

        // Again this month: the already-eaten lines, nothing charged.
        open("food", meal);
        tap("eat");
        shown = playDialogue();
        auto ate = Dialog::create(StreetDialogFile, c.ateKey)->getDialogs_A();
        ASSERT_EQ(shown.size(), ate->size());
        EXPECT_EQ(shown.front(), ate->front()->getTalk());
        // The same sum as after the first meal, so the second visit cost nothing.
        EXPECT_EQ(money(), 1000 - meal->getPrice());
        EXPECT_TRUE(tips().empty());
    }
}

// A haircut does its work at the tap: money, hair and count have changed while the dialogue is
// still open. The dialogue's end just puts the shop back in order, including the selection frame.
TEST_F(GoodsExplainTest, AHaircutIsChargedWornAndCountedWithoutATipAndStaysListed) {
    setMoney(5000);
    auto offer = Hair::getDefaultHair();
    ASSERT_GE(offer.size(), 2u);
    for (int reopened : {0, 1}) {
        SCOPED_TRACE(reopened ? "after the salon's renovation" : "the old salon");
        PlayTest::setFlag(First_Enter_Salon_9_2_after, reopened);
        auto hair = offer[size_t(reopened + 1)];
        double before = money();
        open("hair", hair);
        tap("buy");
        EXPECT_EQ(money(), before - hair->getPrice());
        EXPECT_EQ(Girl::sharedGirl()->getHairID(), hair->getID());
        EXPECT_EQ(BagsGoodsLayer::m_Hair, hair);
        // The count runs on across the two rounds, 1 and then 2, whichever salon did the cutting.
        EXPECT_EQ(flag(Haircut_Count), reopened + 1);
        EXPECT_TRUE(tips().empty());
        EXPECT_EQ(shop->getGoodsArray()->size(), 1u);
        ASSERT_TRUE(box());
        // The renovation changes the picture behind the line, not the line itself, which the next
        // check expects to be the same in both rounds.
        EXPECT_EQ(box()->getDialog()->getBackground(),
                  reopened ? "images/gameScene/ChangJing_38.png" : "images/gameScene/ChangJing_11.png");
        EXPECT_EQ(box()->getDialog()->getTalk(),
                  Dialog::create(StreetDialogFile, "salonToilet")->getDialogs_A()->front()->getTalk());
        playDialogue();
        EXPECT_FALSE(shop->getSelectionFrame()->isVisible());
        shop->getParent()->removeFromParent();
    }
}

TEST_F(GoodsExplainTest, ThePawnshopPaysByLabelAndKeepsWhatItRefuses) {
    struct Case {
        const char* label;
        int sell;
        int paid;
        const char* dialogueKey;  // nothing: a plain sale's tip
        bool taken;
    };
    // The label sets the factor on the sale price: general pays it as it is, evil doubles it (45
    // gives 90), and precious pays half as much again, rounded down (67.5 gives 67). For the last
    // two labels nothing is paid and the item must stay.
    const Case cases[] = {
        {"general", 50, 50, nullptr, true},
        {"evil", 45, 90, "pawnshopEvil", true},
        {"precious", 45, 67, "pawnshopPrecious", true},
        {"expensive", 45, 0, "pawnshopExpensive", false},
        {"无", 45, 0, nullptr, false},  // a label the pawnshop does not know takes nothing for nothing
    };
    GemLaneLayer::initGemLaneSellPropArray();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto goods = std::dynamic_pointer_cast<Prop>(item("groceries", 130));
        goods->setLabel(c.label);
        goods->setSell(c.sell);
        // Put into the bag before the pawnshop's list is asked for below, so that the list
        // includes it; as the last item it is also the last cell.
        BagsGoodsLayer::m_PropArray.push_back(goods);
        const size_t stock = GemLaneLayer::sellPropArray->size();
        setMoney(1000);
        // The log is emptied for each row, since a message left from another label would upset the
        // check near the end.
        engine::logrec::clear();
        shop = openShop("prop", PawnshopLayer::pawnGoods(), "测试", ShopMode::Pawn);
        const int cell = int(BagsGoodsLayer::m_PropArray.size()) - 1;
        tapCell(shop, cell);
        ASSERT_TRUE(popUp());
        // The second line, after the description's rows, shows the sale price.
        const auto& rows = popUp()->getInfoRows();
        // A long description can take two rows, so the search starts after the first row and
        // passes over continuations to reach the second information line.
        auto price = std::find_if(rows.begin() + 1, rows.end(), [](const auto& row) { return !row.continuation; });
        ASSERT_NE(price, rows.end());
        // The pop-up shows the plain sale price whatever the label: an evil item shows 45 although
        // 90 is paid.
        EXPECT_EQ(price->text, "出售:" + std::to_string(c.sell));
        EXPECT_EQ(price->color, kMagenta);
        tap("sell");
        EXPECT_EQ(money(), 1000 + c.paid);
        EXPECT_EQ(bagHolds(goods), !c.taken);
        auto& listed = *shop->getGoodsArray();
        // Counted and not just searched for, so a refused item listed twice would fail as well.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), GoodsPtr(goods)), c.taken ? 0 : 1);
        EXPECT_EQ(GemLaneLayer::sellPropArray->size(), stock + (c.taken ? 1 : 0));
        if (c.taken) {
            // The object sold is itself passed on to the gem lane's stock, not a new item like it.
            EXPECT_EQ(GemLaneLayer::sellPropArray->back(), goods);
        }
        if (c.dialogueKey) {
            auto shown = playDialogue();
            auto lines = Dialog::create(StreetDialogFile, c.dialogueKey)->getDialogs_A();
            ASSERT_FALSE(shown.empty());
            // The first line begins with the name of the item, put in front of the text from the
            // table.
            EXPECT_EQ(shown.front(), goods->getGoodsName() + lines->front()->getTalk());
            EXPECT_TRUE(tips().empty());
        } else {
            EXPECT_FALSE(box());
            EXPECT_EQ(tips(), c.taken ? std::vector<std::string>{"出售" + goods->getGoodsName()}
                                      : std::vector<std::string>{});
        }
        EXPECT_EQ(engine::logrec::contains("no deal for the label"), std::string(c.label) == "无");
        wait(1.1);
        shop->getParent()->removeFromParent();
        // A refused item is still in the bag at this point; it is taken out so that the next row
        // starts without it.
        BagsGoodsLayer::removePropBagsGoods(130);
    }
}

TEST_F(GoodsExplainTest, OnlyTheMerchantsShopCountsItsPurchases) {
    setMoney(100000);
    // The same item is sold under each kind, so a difference in the count or the list can come
    // from the kind of shop alone. The merchant's comes twice to show that it goes on counting.
    for (const char* kind : {"groceries", Once_Goods, Once_Goods, "prop"}) {
        int before = flag(First_StrangeUncle_ShoppingTime_Count);
        open(kind, item("treasures", 201));
        tap("buy");
        // The comparison adds 1 for the merchant's kind and 0 for the others.
        EXPECT_EQ(flag(First_StrangeUncle_ShoppingTime_Count), before + (std::string(kind) == Once_Goods)) << kind;
        // The merchant has one of each: what is bought leaves his list, while the other shops go
        // on offering it.
        EXPECT_EQ(shop->getGoodsArray()->empty(), std::string(kind) == Once_Goods) << kind;
        shop->getParent()->removeFromParent();
    }
    EXPECT_EQ(flag(First_StrangeUncle_ShoppingTime_Count), 2);
}

TEST_F(GoodsExplainTest, TheInformationLinesAreColouredByRowAndKindAndCutAt42Bytes) {
    struct Case {
        GoodsPtr goods;
        engine::Color3B name;
        const char* tag;  // "" for none
        engine::Color3B effects;
    };
    // Clothes and hair have green names, jewellery yellow and the rest white. The colour of the
    // effect lines is chosen separately: a necklace has a yellow name but green effects.
    const Case cases[] = {
        {item("clothes", 3), kGreen, "【衣服】", kGreen},
        {Hair::getDefaultHair().front(), kGreen, "【头发】", kGreen},
        {item("earrings", 1), kYellow, "【耳环】", kGreen},
        {item("necklace", 2), kYellow, "【项链】", kGreen},
        {item("weapon", 2), kWhite, "【武器】", kBlue},
        {item("equip", 101), kWhite, "【装备】", kBlue},
        {item("prop", 400), kWhite, "【道具】", kBlue},
        {item("groceries", 100), kWhite, "【杂货】", kWhite},
        {item("treasures", 200), kWhite, "【奇珍】", kWhite},
        {dish("food", 0), kWhite, "", kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods->getGoodsName());
        // Apart from food the shop's kind is "prop" for all of them, so name, tag and colours must
        // come from the goods and not from the shop.
        auto p = open(c.goods->getGoodsType() == "food" ? "food" : "prop", c.goods);
        EXPECT_EQ(engine::findByName(p, "goodsName")->getColor(), c.name);
        auto tag = std::dynamic_pointer_cast<engine::Label>(engine::findByName(p, "goodsKind"));
        // Food has no tag label; the search then gives null, which is read as an empty text.
        EXPECT_EQ(tag ? tag->getString() : "", c.tag);
        if (tag) {
            EXPECT_EQ(tag->getColor(), (engine::Color3B{255, 138, 0}));
        }
        // Every line on its own strip; a line over 42 bytes goes on, indented and white.
        auto lines = c.goods->getAllInfo();
        const auto& rows = p->getInfoRows();
        // Two counters run here: i over the goods' lines and r over the rows shown. A line moves r
        // on by one, or by two when it was cut.
        size_t r = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i]);
            // A line is cut once at most, so a rest of any length is expected whole in a single
            // continuation row.
            auto cut = common::cutAtWholeCharacter(lines[i], 42);
            ASSERT_LT(r, rows.size());
            EXPECT_EQ(rows[r].text, cut.head);
            EXPECT_FALSE(rows[r].continuation);
            EXPECT_EQ(rows[r].color, i == 0 ? kWhite : i == 1 ? kOrange : c.effects);
            ++r;
            if (!cut.rest.empty()) {
                ASSERT_LT(r, rows.size());
                EXPECT_EQ(rows[r].text, cut.rest);
                EXPECT_TRUE(rows[r].continuation);
                EXPECT_EQ(rows[r].color, kWhite);
                ++r;
            }
        }
        // Rows left over would mean the pop-up shows more than the goods have to say.
        EXPECT_EQ(r, rows.size());
        // The strips as drawn.
        auto drawn = engine::findAllByClass(p, "Label");
        size_t strips = 0;
        // The name tells the strips from the pop-up's other labels; a match adds 1.
        for (const auto& l : drawn) strips += l->getName() == "infoLine";
        EXPECT_EQ(strips, rows.size());
        tap("closeGoods");
        shop->getParent()->removeFromParent();
    }
    // Iron ore's description is 57 bytes: its 14 first characters, then the rest.
    auto ore = open("groceries", item("groceries", 100));
    // Two rows for the description and one for the line after it. These characters take 3 bytes
    // each, so 14 of them fill the 42 exactly and the other 5 make up the remaining 15.
    ASSERT_GE(ore->getInfoRows().size(), 3u);
    EXPECT_EQ(ore->getInfoRows()[0].text, "山里采来的铁矿石，铁匠铺打造");
    EXPECT_EQ(ore->getInfoRows()[1].text, "兵器要用。");
    EXPECT_TRUE(ore->getInfoRows()[1].continuation);
}

}  // namespace
