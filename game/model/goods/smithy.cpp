/*
 * Turns rows of the smithy table into goods. The plain form copies the row's fields, and the full
 * form builds on it by adding the effects. Lists made from ids hold full goods, while the list of
 * the whole table takes the plain form, so its goods carry no effects from their rows.
 */
#include "model/goods/smithy.h"


#include "model/goods/goods_tables.h"

namespace game {

SmithyPtr Smithy::createForListing(const GoodsRow& row) {
    auto s = std::make_shared<Smithy>();
    s->m_ID = row.id;
    s->m_Type = row.type;
    s->m_Frame = row.frame;
    s->m_Ico = row.ico;
    s->m_Price = row.price;
    s->m_Name = row.name;
    s->m_Label = row.label;
    s->m_Sell = row.sell;
    s->m_Explain = row.explain;
    return s;
}

SmithyPtr Smithy::create(const GoodsRow& row) {
    auto s = createForListing(row);
    s->m_AddArray = makeGoodsAddArray(row);
    return s;
}

SmithyArray Smithy::getDefaultGirlSmithy() { return getDefaultSmithyList(goodstables::ownedList("equip")); }

SmithyArray Smithy::getDefaultSmithy() { return getDefaultSmithyList(goodstables::shopList("equip")); }

SmithyArray Smithy::getDefaultSmithyList(const std::vector<int>& ids) {
    SmithyArray out;
    // Goods come out in the order of the ids. An id given twice yields its goods twice, and an id
    // without a row adds nothing.
    for (int id : ids)
        for (const GoodsRow* row : goodstables::rowsWithId("smithy", id)) out.push_back(create(*row));
    return out;
}

SmithyPtr Smithy::getSmityGoodsById(int id) {
    auto found = goodstables::rowsWithId("smithy", id);
    // The first row wins when several share the id.
    return found.empty() ? nullptr : create(*found.front());
}

SmithyArray Smithy::getAllSmithyArray() {
    SmithyArray out;
    if (const auto* table = goodstables::entries("smithy"))
        for (const auto& entry : *table)
            if (entry.record) out.push_back(createForListing(entry.row));
    return out;
}

std::vector<std::string> Smithy::getAllInfo() {
    m_InfoArray = carriedInfo(*this, m_AddArray);
    return m_InfoArray;
}

}  // namespace game
