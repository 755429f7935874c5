// The crafting workshop JiuLiFang of Yi, headless: the recipes listed at a new game and at a
// grade equal to a minimum, the remind line around the fee and for a missing ingredient, an
// equipped weapon not counting, making (the bag, a duplicate losing only one, the money, the
// product, the visit ending), the two greetings, and the scroll block of a list that fits.
#include "adventure/adventure_dialogue.h"
#include "adventure/jiu_li_fang_layer.h"
#include "home/scroll_slider.h"
#include "model/bags_goods_layer.h"
#include "model/game_data_handle.h"
#include "model/goods/smithy.h"
#include "town_fixture.h"

namespace {

using namespace game;
using engine::Ptr;
using towntest::TownTest;

class JiuLiFangTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        // The greeting of a first visit is a test of its own.
        setFlag(First_Enter_JiuLiFang, 1);
    }
    Ptr<JiuLiFangLayer> openWorkshop(int day = 0) {
        if (!hub()) enterTown(Yi, day);
        readAll();
        tapNamed("jiuLiFang");
        auto w = std::dynamic_pointer_cast<JiuLiFangLayer>(named("JiuLiFangLayer"));
        EXPECT_TRUE(w);
        return w;
    }
    // The products' names of the listed recipes, in list order.
    static std::vector<std::string> listed(const JiuLiFangLayer& w) {
        std::vector<std::string> v;
        for (const auto& r : w.getMakeGoodsArray()) v.push_back(r.getFormulaArray().at(JiuLiFangLayer::ProductSlot)->getGoodsName());
        return v;
    }
    void choose(int recipe) {
        auto cell = named("recipe" + std::to_string(recipe));
        ASSERT_TRUE(cell) << "recipe " << recipe << " is not in sight";
        engine::tapNode(cell);
        frame();
    }
    static void put(const char* kind, int id) { GameDataHandle::setValueByKey(kind, id); }
    // How many goods of that kind and id the bag's list of the kind holds.
    template <class List>
    static long count(const List& list, const char* kind, int id) {
        return std::count_if(list.begin(), list.end(),
                             [&](const auto& g) { return g && g->getGoodsType() == kind && g->getID() == id; });
    }
    static long props(const char* kind, int id) { return count(BagsGoodsLayer::m_PropArray, kind, id); }
    static long equipment(const char* kind, int id) { return count(BagsGoodsLayer::m_EquipArray, kind, id); }
    static std::string slotName(const JiuLiFangLayer& w, int slot) {
        auto l = w.getSlotName(slot);
        return l ? l->getString() : "";
    }
    static engine::Color3B slotColour(const JiuLiFangLayer& w, int slot) { return w.getSlotName(slot)->getColor(); }
    // The four ingredients of the first recipe (舒筋活络丸, fee 100).
    static void putFirstRecipesIngredients() {
        put("groceries", 161);
        put("prop", 401);
        put("groceries", 104);
        put("groceries", 109);
    }
};

bool sameColour(engine::Color3B a, engine::Color3B b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST_F(JiuLiFangTest, ANewGameListsTheFourRecipesWithoutConditionsAndAGradeAtItsMinimumAddsOne) {
    auto w = openWorkshop();
    readAll();
    EXPECT_EQ(listed(*w), (std::vector<std::string>{"舒筋活络丸", "绝味兔肉", "黑铁剑", "皮甲"}));
    EXPECT_FALSE(w->getMakeButton()->isVisible());
    EXPECT_EQ(w->getTitleLabel()->getString(), "");
    EXPECT_EQ(w->getRemindLabel()->getString(), "");
    tapNamed("close");
    EXPECT_TRUE(hub()->isVisible());

    struct Case {
        bool study;
        const char* key;
        int grade;
        const char* product;
        bool listedNow;
    };
    const Case cases[] = {
        {true, "yixue", 4, "强生大补丹", false},  {true, "yixue", 5, "强生大补丹", true},
        {true, "pengren", 15, "顶级河鲜宴", true}, {true, "caifeng", 29, "仙灵法衣", false},
        {false, "tiejianpu", 12, "翡翠剑", true},  {false, "tiejianpu", 11, "翡翠剑", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.grade));
        if (c.study)
            SchedulePlan::m_StudyGradeArray[size_t(GameDataHandle::studyId(c.key))] = c.grade;
        else
            SchedulePlan::m_WorkGradeArray[size_t(GameDataHandle::workId(c.key))] = c.grade;
        ASSERT_EQ(GameDataHandle::getTempValueByKey(c.key), c.grade);
        auto again = openWorkshop();
        readAll();
        const auto names = listed(*again);
        EXPECT_EQ(std::find(names.begin(), names.end(), c.product) != names.end(), c.listedNow);
        // The list's order is the table's.
        EXPECT_EQ(names.front(), "舒筋活络丸");
        tapNamed("close");
        if (c.study)
            SchedulePlan::m_StudyGradeArray[size_t(GameDataHandle::studyId(c.key))] = 0;
        else
            SchedulePlan::m_WorkGradeArray[size_t(GameDataHandle::workId(c.key))] = 0;
    }
}

TEST_F(JiuLiFangTest, TheRemindLineFollowsTheIngredientsAndTheFee) {
    struct Case {
        bool allIngredients;
        double money;
        const char* remind;
        bool makeShown;
    };
    const Case cases[] = {
        {true, 100, "制作费用:100", true},
        {true, 99, "金钱不足，无法进行制作。", false},
        {false, 5000, "材料不足，无法进行制作", false},
        {false, 0, "材料不足，无法进行制作", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.allIngredients) + " " + std::to_string(int(c.money)));
        dropPlayAndStartAgain();
        freshStage();
        setFlag(First_Enter_JiuLiFang, 1);
        if (c.allIngredients) {
            putFirstRecipesIngredients();
        } else {
            put("groceries", 161);
            put("prop", 401);
            put("groceries", 109);  // groceries 104 missing
        }
        setMoneyTo(c.money);
        auto w = openWorkshop();
        readAll();
        choose(1);
        EXPECT_EQ(w->getTitleLabel()->getString(), "【制作】 舒筋活络丸");
        EXPECT_EQ(w->getRemindLabel()->getString(), c.remind);
        EXPECT_EQ(w->getMakeButton()->isVisible(), c.makeShown);
        EXPECT_EQ(w->isMeet(), c.makeShown);
        for (int slot = 0; slot < 4; ++slot) {
            const bool missing = !c.allIngredients && slot == 2;
            EXPECT_TRUE(sameColour(slotColour(*w, slot), missing ? JiuLiFangLayer::Missing : JiuLiFangLayer::Have)) << slot;
        }
        EXPECT_EQ(slotName(*w, JiuLiFangLayer::ProductSlot), "舒筋活络丸");
        EXPECT_TRUE(sameColour(slotColour(*w, JiuLiFangLayer::ProductSlot), JiuLiFangLayer::ToMake));
    }
}

TEST_F(JiuLiFangTest, AnEquippedWeaponIsNoIngredientButOneInTheBagIs) {
    BagsGoodsLayer::m_Weapon = std::dynamic_pointer_cast<Smithy>(MakeGoods::getGoodsByTypeAndId("weapon", 0));
    ASSERT_TRUE(BagsGoodsLayer::m_Weapon);
    BagsGoodsLayer::m_EquipArray.erase(std::remove_if(BagsGoodsLayer::m_EquipArray.begin(), BagsGoodsLayer::m_EquipArray.end(),
                                                      [](const auto& g) { return g->getGoodsType() == "weapon" && g->getID() == 0; }),
                                       BagsGoodsLayer::m_EquipArray.end());
    auto w = openWorkshop();
    readAll();
    choose(3);  // 黑铁剑: weapon 0 and three groceries
    EXPECT_EQ(slotName(*w, 0), w->getCurMakeGoods()->getFormulaArray()[0]->getGoodsName());
    EXPECT_TRUE(sameColour(slotColour(*w, 0), JiuLiFangLayer::Missing));
    EXPECT_EQ(w->getRemindLabel()->getString(), "材料不足，无法进行制作");
    tapNamed("close");

    put("weapon", 0);
    w = openWorkshop();
    readAll();
    choose(3);
    EXPECT_TRUE(sameColour(slotColour(*w, 0), JiuLiFangLayer::Have));
}

TEST_F(JiuLiFangTest, MakingTakesOneOfEachIngredientPaysTheFeeAddsTheProductAndEndsTheVisit) {
    putFirstRecipesIngredients();
    put("groceries", 161);  // held twice: one stays
    setMoneyTo(250);
    const long made0 = props("prop", 413);
    auto w = openWorkshop(5);
    readAll();
    choose(1);
    ASSERT_TRUE(w->getMakeButton()->isVisible());
    tapNamed("make");
    EXPECT_EQ(props("groceries", 161), 1);
    EXPECT_EQ(props("prop", 401), 0);
    EXPECT_EQ(props("groceries", 104), 0);
    EXPECT_EQ(props("groceries", 109), 0);
    EXPECT_EQ(props("prop", 413), made0 + 1);
    EXPECT_EQ(money(), 150);
    EXPECT_EQ(w->getRemindLabel()->getString(), "舒筋活络丸 制作成功");
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(w->getSlotName(slot)) << slot;
    EXPECT_TRUE(sameColour(slotColour(*w, JiuLiFangLayer::ProductSlot), JiuLiFangLayer::Made));
    EXPECT_TRUE(w->isLeave());
    // The make dialogue: its last line opens with the product's name; its end closes the visit.
    auto lines = shownRows(table(DataRegistry::RiskTxt)["jiulifangMake"]);
    lines.back() = "舒筋活络丸" + lines.back();
    EXPECT_EQ(readAll(), lines);
    EXPECT_FALSE(named("JiuLiFangLayer"));
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_EQ(dayNow(), 5);

    // Straight back in: greeted again, the list anew, the product made can be made again.
    w = openWorkshop();
    EXPECT_EQ(readAll(), shownRows(table(DataRegistry::RiskTxt)["jiulifang1"]));
    EXPECT_EQ(listed(*w).size(), 4u);
    choose(1);
    EXPECT_EQ(w->getRemindLabel()->getString(), "材料不足，无法进行制作");
}

// The play and its money come before the window opens at its size, as between screenshots: the
// label is older than the renderer that draws it.
TEST_F(JiuLiFangTest, TheMoneyShowsBesideTheCoinAndFollowsTheFeeAtEachSize) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(w);
        dropPlayAndStartAgain();
        setMoneyTo(250);
        freshStage(w, h);
        setFlag(First_Enter_JiuLiFang, 1);
        putFirstRecipesIngredients();
        auto label = MainPersonInfo::sharedMainPersonInfo()->getMoneyNumberLabel();
        auto workshop = openWorkshop();
        readAll();
        expectMoneyShown(label, workshop);
        choose(1);
        tapNamed("make");
        EXPECT_EQ(money(), 150);
        // The making's line covers the bottom of the screen; folded away, the purse shows.
        tapNamed("toggle");
        expectMoneyShown(label, workshop);
        tapNamed("toggle");
        readAll();
    }
    jhtest::useScreen(1136, 640);
}

TEST_F(JiuLiFangTest, TheFirstVisitGreetsOnceAndIsMarkedWhenItsGreetingEnds) {
    setFlag(First_Enter_JiuLiFang, 0);
    openWorkshop();
    const auto first = shownRows(table(DataRegistry::RiskTxt)["jiulifang"]);
    ASSERT_GE(first.size(), 1u);
    EXPECT_EQ(shownText(), first.front());
    EXPECT_EQ(flag(First_Enter_JiuLiFang), 0);
    EXPECT_EQ(readAll(), first);
    EXPECT_EQ(flag(First_Enter_JiuLiFang), 1);
    tapNamed("close");
    openWorkshop();
    EXPECT_EQ(readAll(), shownRows(table(DataRegistry::RiskTxt)["jiulifang1"]));
}

TEST_F(JiuLiFangTest, AListThatFitsItsFrameLeavesTheBlockAtTheTop) {
    JiuLiFangLayer::isFirst = true;
    auto w = openWorkshop();
    readAll();
    EXPECT_FALSE(JiuLiFangLayer::isFirst);
    EXPECT_EQ(JiuLiFangLayer::ratio, 0);
    const float top = w->getTrack()->getContentSize().height - scrollslider::Margin;
    EXPECT_EQ(w->getSlidingBlock()->getPositionY(), top);
    // A drag on the list moves nothing out of the bar.
    auto list = w->getList();
    list->setContentOffset({0, list->getContentOffset().y + 40});
    EXPECT_EQ(w->getSlidingBlock()->getPositionY(), top);
    tapNamed("close");
    // Kept for the next visit.
    w = openWorkshop();
    readAll();
    EXPECT_EQ(w->getSlidingBlock()->getPositionY(), top);
}

}  // namespace
