/*
 * Gives dishes their common behaviour, from filling by table row to applying effects, and draws
 * the random food offer. The offer sits in static state and stays the same until foodIsChange is
 * set to true again.
 */
#include "model/goods/food.h"


#include "engine/random.h"
#include "model/game_data_handle.h"
#include "model/goods/goods_tables.h"

namespace game {

bool Food::foodIsChange = true;
FoodArray Food::randomFoodArray;

// Expects a new item, because the effect is appended: a second call would leave two.
void Dish::fill(const GoodsRow& row) {
    m_ID = row.id;
    m_Type = row.type;
    m_Name = row.name;
    m_Frame = row.frame;
    m_Ico = row.ico;
    m_Price = row.price;
    m_Explain = row.explain;
    m_weightAdd = row.weightAdd;
    if (row.influence)
        if (auto effect = GoodsAddInfo::create(row.influence->first, row.influence->second)) m_addArray.push_back(effect);
}

int Dish::weightChance(int weightClass) {
    switch (weightClass) {
        case 1: return 10;
        case 2: return 25;
        case 3: return 50;
        default: return 0;
    }
}

void Dish::addProperty() {
    // The sign is turned: an effect of 10 is passed on as -10, whereas getFatigue returns 10.
    for (const auto& effect : m_addArray) GameDataHandle::setValueByKey(effect->getAddType(), -effect->getAddValue());
    // Class 2 has chance 25, met by draws 0 to 24. A chance of 0 skips the draw.
    if (int chance = weightChance(m_weightAdd); chance > 0 && engine::Random::range(0, 99) < chance)
        GameDataHandle::setValueByKey("weight", 1);
}

// No value means the dish has no fatigue effect, which differs from an effect of 0.
std::optional<int> Dish::getFatigue() const {
    for (const auto& effect : m_addArray)
        if (effect->getAddType() == "fatigue") return effect->getAddValue();
    return std::nullopt;
}

std::vector<std::string> Dish::getAllInfo() {
    m_InfoArray = {getExplain(), getPriceStr()};
    return m_InfoArray;
}

FoodPtr Food::create(const GoodsRow& row) {
    auto f = std::make_shared<Food>();
    f->fill(row);
    return f;
}

FoodArray Food::getFoodList() {
    if (foodIsChange) {
        FoodArray all, offer;
        if (const auto* table = goodstables::entries("food"))
            for (const auto& entry : *table) {
                all.push_back(create(entry.row));
                // After each group of three rows, one of the three joins the offer; rows after
                // the last whole group are never offered.
                if (all.size() % 3 == 0) offer.push_back(all[all.size() - 3 + size_t(engine::Random::range(0, 2))]);
            }
        // An empty offer is kept too, so a missing table is not tried again until the flag is set.
        randomFoodArray = std::move(offer);
        foodIsChange = false;
    }
    return randomFoodArray;
}

}  // namespace game
