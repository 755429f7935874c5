/*
 * Serves two jewellery tables through one class, with the kind string choosing the table; an id
 * means something only together with its kind. A shop offer is the kind's own list followed by its
 * pack's ids, and the ids then become new items row by row.
 */
#include "model/goods/decorations.h"

#include "model/goods/goods_tables.h"

namespace game {

// Shared by the whole class and stored as passed, even for an unknown kind; shop offers and
// look-ups by id leave it unchanged.
std::string Decorations::m_TypeStr;

namespace {
// The goods table of a jewellery kind; "" for any other kind (no table).
std::string tableOfKind(const std::string& kind) {
    return kind == "earrings" || kind == "necklace" ? kind : std::string();
}

// An unowned pack gives an empty list, so callers can append the result without asking about
// ownership.
std::vector<int> packOf(int good, const char* list) {
    return goodstables::shopMallOwned(good) ? goodstables::shopList(list) : std::vector<int>{};
}
}  // namespace

DecorationsPtr Decorations::create(const GoodsRow& row) {
    auto d = std::make_shared<Decorations>();
    d->m_ID = row.id;
    d->m_Age = row.age;
    d->m_Frame = row.frame;
    d->m_Ico = row.ico;
    d->m_Price = row.price;
    d->m_Name = row.name;
    d->m_Type = row.type;
    d->m_AddArray = makeGoodsAddArray(row);
    return d;
}

DecorationsArray Decorations::getDefaultGirlDecorations(const std::string& kind) {
    m_TypeStr = kind;
    return getDefaultDecorationsList(goodstables::ownedList(kind), kind);
}

std::vector<int> Decorations::addNecklaceExtentPackage() { return packOf(10, "necklacePackage"); }
std::vector<int> Decorations::addEarringExtentPackage() { return packOf(12, "earringsPackage"); }

DecorationsArray Decorations::getDefaultDecorations(const std::string& kind) {
    // This check must stay ahead of the pack choice below, which treats every kind other than
    // "necklace" as earrings.
    if (kind != "earrings" && kind != "necklace") return {};
    auto ids = goodstables::shopList(kind);
    auto extra = kind == "necklace" ? addNecklaceExtentPackage() : addEarringExtentPackage();
    ids.insert(ids.end(), extra.begin(), extra.end());
    return getDefaultDecorationsList(ids, kind);
}

DecorationsArray Decorations::getDefaultDecorationsList(const std::vector<int>& ids, const std::string& kind) {
    DecorationsArray out;
    const std::string table = tableOfKind(kind);
    for (int id : ids)
        for (const GoodsRow* row : goodstables::rowsWithId(table, id)) out.push_back(create(*row));
    return out;
}

// The first matching row wins; an id without a row gives nullptr.
DecorationsPtr Decorations::getDecorationsByTypeAndId(const std::string& kind, int id) {
    auto found = goodstables::rowsWithId(tableOfKind(kind), id);
    return found.empty() ? nullptr : create(*found.front());
}

std::vector<std::string> Decorations::getAllInfo() {
    m_InfoArray = wearableInfo(*this, m_Age, m_AddArray);
    return m_InfoArray;
}

}  // namespace game
