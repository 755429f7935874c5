// Weapons (ids below 100) and armour (ids from 100) of the smithy table.
#pragma once

#include "model/goods/goods.h"

namespace game {

class Smithy;
using SmithyPtr = std::shared_ptr<Smithy>;
using SmithyArray = std::vector<SmithyPtr>;

class Smithy : public Goods {
public:
    static SmithyPtr create(const GoodsRow& row);
    // Listing copy: the same fields without the effects.
    static SmithyPtr createForListing(const GoodsRow& row);

    // The slot save's "equip" list.
    static SmithyArray getDefaultGirlSmithy();
    // The smithy's offer: the shop list "equip", the same every time.
    static SmithyArray getDefaultSmithy();
    static SmithyArray getDefaultSmithyList(const std::vector<int>& ids);
    static SmithyPtr getSmityGoodsById(int id);
    static SmithyArray getAllSmithyArray();

    std::vector<std::string> getAllInfo() override;
    const GoodsAddArray& getGoodsAddArray() const override { return m_AddArray; }

    const std::string& getLabel() const { return m_Label; }
    void setLabel(const std::string& label) { m_Label = label; }

private:
    std::string m_Label;
    GoodsAddArray m_AddArray;
};

}  // namespace game
