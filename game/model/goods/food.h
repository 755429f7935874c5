// Dishes eaten at a counter, never carried: the canteen's dishes (`Food`, with its monthly
// offer of one dish out of each group of three rows) and the bakery's pastries and drinks
// (`Bakery`, model/goods/bakery.h). Eating lowers the value its effect names and may add a
// point of weight.
#pragma once

#include <optional>

#include "model/goods/goods.h"

namespace game {

// What the two kinds of dish share: a description, a weight-gain class and the one eating
// effect of the row's `influence` pair.
class Dish : public Goods {
public:
    // Lowers the effect's value by its amount (state access by key, which clamps), then, for
    // weight classes 1 to 3, adds 1 weight with a chance of 10, 25 or 50 in 100.
    void addProperty();
    // The amount of the effect when it is on "fatigue" (what the meal dialogue quotes).
    std::optional<int> getFatigue() const;
    // The description, then the price text.
    std::vector<std::string> getAllInfo() override;

    int getWeightAdd() const { return m_weightAdd; }
    void setWeightAdd(int weightClass) { m_weightAdd = weightClass; }
    const GoodsAddArray& getAddArray() const { return m_addArray; }

    // The chance in 100 of one more weight per meal for a weight class (0 for classes other
    // than 1 to 3).
    static int weightChance(int weightClass);

protected:
    void fill(const GoodsRow& row);

    int m_weightAdd = 0;
    GoodsAddArray m_addArray;
};

class Food;
using FoodPtr = std::shared_ptr<Food>;
using FoodArray = std::vector<FoodPtr>;

class Food : public Dish {
public:
    static FoodPtr create(const GoodsRow& row);

    // The offer is to be drawn anew at the next visit (true at start; the month's end sets it).
    static bool foodIsChange;
    // The canteen's current offer.
    static FoodArray randomFoodArray;

    // The offer, drawn anew first when due: one dish out of each complete group of three rows,
    // in table order. Until the next renewal every call gives the same items.
    static FoodArray getFoodList();
    static FoodArray getFood() { return getFoodList(); }
};

}  // namespace game
