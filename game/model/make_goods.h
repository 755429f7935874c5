// Crafting recipes (`MakeGoodsTxt.makeGoods`): four goods from the bag and a fee make a new
// good. The list of recipes the girl may use now is rebuilt at every call from her lesson and
// work grades, so a grade gained since shows new recipes at once.
#pragma once

#include <string>
#include <vector>

#include "model/goods/goods.h"

namespace game {

class MakeGoods {
public:
    // One record per recipe whose every condition holds (the key's effective value at least
    // its minimum), in table order. A recipe naming a good the catalogue lacks is left out
    // (logged) rather than shown with an empty place.
    static std::vector<MakeGoods> getMakeGoodsArrayByConditions();
    // The item of that goods kind and id, or nothing (hair and other kinds give nothing).
    static GoodsPtr getGoodsByTypeAndId(const std::string& kind, int id);

    // The four ingredients in formula order, then the product.
    const std::vector<GoodsPtr>& getFormulaArray() const { return m_formulaArray; }
    int getPrice() const { return m_price; }
    void setPrice(int price) { m_price = price; }

private:
    std::vector<GoodsPtr> m_formulaArray;
    int m_price = 0;
};

}  // namespace game
