// Crafting: the recipes the girl's grades allow, their goods and fees.
#include "model/make_goods.h"


#include "play_fixture.h"

namespace {

using namespace game;

// Writes grades straight into SchedulePlan's static arrays, so that no lesson or work has to be
// played. PlayTest starts a new play before every test.
class MakeGoodsTest : public playtest::PlayTest {
protected:
    // The product ids of the usable recipes, in table order.
    static std::vector<int> products() {
        std::vector<int> v;
        // The product is the last entry of a formula, so back() needs a formula that is not empty.
        for (const auto& r : MakeGoods::getMakeGoodsArrayByConditions()) v.push_back(r.getFormulaArray().back()->getID());
        return v;
    }
    // Assigns instead of adding, and uses the id itself as the index, so the id must lie within
    // the array.
    static void setLesson(int id, int grade) { SchedulePlan::m_StudyGradeArray[size_t(id)] = grade; }
    static void setWork(int id, int grade) { SchedulePlan::m_WorkGradeArray[size_t(id)] = grade; }
};

// Grade limits are inclusive: medicine 10 brings in product 455, while 9 stops at 453.
TEST_F(MakeGoodsTest, TheRecipesUsableAtGivenGrades) {
    // Medicine and smithy are both 16 without clashing: one indexes the lesson grades, the other
    // the work grades.
    constexpr int medicine = 16, cooking = 11, tailoring = 12, smithy = 16;
    struct Case {
        const char* what;
        int yixue, pengren, caifeng, tiejianpu;
        std::vector<int> products;
    } cases[] = {
        {"all grades 0: the four recipes without a condition", 0, 0, 0, 0, {413, 458, 2, 102}},
        {"medicine exactly 10: recipes 2 and 3, not 4", 10, 0, 0, 0, {413, 453, 455, 458, 2, 102}},
        {"medicine 9", 9, 0, 0, 0, {413, 453, 458, 2, 102}},
        {"cooking 30 lists its whole line", 0, 30, 0, 0, {413, 458, 459, 460, 461, 462, 463, 2, 102}},
        {"the smithy work at 12 and tailoring at 14", 0, 0, 14, 12, {413, 458, 2, 3, 4, 102, 103, 104}},
        {"everything at its top",
         100, 100, 100, 30,
         {413, 453, 455, 456, 457, 454, 458, 459, 460, 461, 462, 463, 2, 3, 4, 5, 6, 7, 102, 103, 104, 105, 106, 107}},
    };
    // The cases share one play, so all four grades are written each time; one left over would let
    // extra recipes through.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setLesson(medicine, c.yixue);
        setLesson(cooking, c.pengren);
        setLesson(tailoring, c.caifeng);
        setWork(smithy, c.tiejianpu);
        EXPECT_EQ(products(), c.products);
    }
}

TEST_F(MakeGoodsTest, EachRecipeHoldsItsFourIngredientsThenTheProductAndItsFee) {
    // Top grades unlock the whole table, so index i below holds recipe i + 1.
    for (int id = 0; id < 20; ++id) setLesson(id, 100);
    setWork(16, 30);
    auto list = MakeGoods::getMakeGoodsArrayByConditions();
    // Stops the test here on a wrong size, since the fixed indices below, such as list[21], would
    // run past the end.
    ASSERT_EQ(list.size(), 24u);
    for (const auto& r : list) ASSERT_EQ(r.getFormulaArray().size(), 5u);
    // Recipe 22: heavy armour from two pieces of armour.
    const auto& heavy = list[21].getFormulaArray();
    EXPECT_EQ(heavy[4]->getGoodsType(), "equip");
    EXPECT_EQ(heavy[4]->getID(), 105);
    EXPECT_EQ(heavy[0]->getID(), 101);
    EXPECT_EQ(heavy[1]->getID(), 104);
    EXPECT_EQ(heavy[2]->getGoodsType(), "groceries");
    // The fee: 150 for recipes 5, 6, 12, 18 and 24, 100 for the others.
    for (size_t i = 0; i < list.size(); ++i) {
        bool dear = i == 4 || i == 5 || i == 11 || i == 17 || i == 23;
        EXPECT_EQ(list[i].getPrice(), dear ? 150 : 100) << "recipe " << i + 1;
    }
    // The list is made afresh: the records share no goods.
    auto again = MakeGoods::getMakeGoodsArrayByConditions();
    // Compares the handles, not the ids, which are the same in both lists.
    EXPECT_NE(again[0].getFormulaArray()[0], list[0].getFormulaArray()[0]);
    EXPECT_FALSE(MakeGoods::getGoodsByTypeAndId("hair", 1));
}

}  // namespace
