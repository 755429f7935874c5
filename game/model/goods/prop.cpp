/*
 * Builds carried goods from three tables and keeps the grocer's offer. `getDefaultProp` calls
 * `getGroceries`, which redraws the shared static offer only while its flag is set, joining a
 * fixed list to a random pick; later calls return the same items. Owned goods and single look-ups
 * resolve ids to full items, while listings walk whole tables and make lighter ones.
 */
#include "model/goods/prop.h"

#include <algorithm>

#include "engine/random.h"
#include "model/goods/goods_tables.h"

namespace game {

bool Prop::m_GroceriesIsChange = true;
PropArray Prop::m_RandomGroceriesArray;

namespace {
// The goods table of a carried kind; "" for any other kind (no table).
std::string tableOfKind(const std::string& kind) {
    if (kind == "groceries" || kind == "treasures" || kind == "prop") return kind;
    return "";
}
}  // namespace

PropPtr Prop::create(const GoodsRow& row) {
    auto p = std::make_shared<Prop>();
    p->m_ID = row.id;
    p->m_Type = row.type;
    p->m_Name = row.name;
    p->m_Ico = row.ico;
    p->m_Price = row.price;
    p->m_Sell = row.sell;
    p->m_Classify = row.classify;
    p->m_Label = row.label;
    p->m_Frame = row.frame;
    p->m_Explain = row.explain;
    p->m_AddArray = makeGoodsAddArray(row);
    // Without a remark in the row `m_Dialog` stays empty, so callers of `getDialog` must test it
    // before reading.
    if (row.dialogue) p->m_Dialog = GoodsRemark{row.dialogue->first, row.dialogue->second};
    return p;
}

// Price and sale value stay 0 and there are no effects, so these items must not be used for
// buying, selling or applying.
PropPtr Prop::createForListing(const GoodsRow& row) {
    auto p = std::make_shared<Prop>();
    p->m_ID = row.id;
    p->m_Type = row.type;
    p->m_Name = row.name;
    p->m_Ico = row.ico;
    p->m_Frame = row.frame;
    p->m_Explain = row.explain;
    return p;
}

PropArray Prop::getDefaultProp(const std::string& kind) {
    if (kind != "groceries") return {};
    getGroceries(kind);
    return m_RandomGroceriesArray;
}

// `kind` selects the table for both lists, and the flag is cleared whatever it is, so pass
// "groceries".
void Prop::getGroceries(const std::string& kind) {
    if (!m_GroceriesIsChange) return;
    PropArray offer = getDefaultPropList(goodstables::shopList("groceries"), kind);
    PropArray extras = getRandomProp(goodstables::shopList("groceriesRandom"), kind);
    offer.insert(offer.end(), extras.begin(), extras.end());
    m_RandomGroceriesArray = std::move(offer);
    m_GroceriesIsChange = false;
}

PropArray Prop::getRandomProp(const std::vector<int>& pool, const std::string& kind) {
    // The count is drawn before the picks; a pool of two ids gives at most two items even when n
    // is 5.
    int n = 3 + engine::Random::range(0, 2);
    std::vector<int> left = pool;
    std::vector<int> drawn;
    for (int i = 0; i < n && !left.empty(); ++i) {
        // `pos` counts from 1, hence the `pos - 1`. From 104, 101, 107 a position of 2 takes 101
        // and leaves 104, 107, so no position is drawn twice.
        int pos = engine::Random::upTo(static_cast<int>(left.size()));
        drawn.push_back(left[size_t(pos - 1)]);
        left.erase(left.begin() + (pos - 1));
    }
    std::sort(drawn.begin(), drawn.end());
    return getDefaultPropList(drawn, kind);
}

PropArray Prop::getDefaultGirlProp() { return getPropOrGroceriesOrTreasures(goodstables::ownedList("prop")); }

PropArray Prop::getPropOrGroceriesOrTreasures(const std::vector<int>& ids) {
    PropArray out;
    // The outer loop runs over tables, so ids 401 and 203 come out as the treasure 203 first, then
    // the prop 401.
    for (const char* kind : {"treasures", "groceries", "prop"}) {
        auto part = getDefaultPropList(ids, kind);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

PropArray Prop::getDefaultPropList(const std::vector<int>& ids, const std::string& kind) {
    PropArray out;
    const std::string table = tableOfKind(kind);
    for (int id : ids)
        for (const GoodsRow* row : goodstables::rowsWithId(table, id)) out.push_back(create(*row));
    return out;
}

PropPtr Prop::getPropOrGroceriesOrTreasuresById(const std::string& kind, int id) {
    auto found = goodstables::rowsWithId(tableOfKind(kind), id);
    return found.empty() ? nullptr : create(*found.front());
}

// Entries that were not records are skipped, since they would list as blank items; a table that
// cannot be had gives an empty list.
PropArray Prop::getPropArray(const std::string& kind) {
    PropArray out;
    if (const auto* table = goodstables::entries(tableOfKind(kind)))
        for (const auto& entry : *table)
            if (entry.record) out.push_back(createForListing(entry.row));
    return out;
}

PropArray Prop::getAllProp() {
    PropArray out;
    for (const char* kind : {"groceries", "treasures", "prop"}) {
        auto part = getPropArray(kind);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::vector<std::string> Prop::getAllInfo() {
    m_InfoArray = carriedInfo(*this, m_AddArray);
    return m_InfoArray;
}

}  // namespace game
