#include "model/goods/decorations.h"

#include "model/goods/goods_tables.h"

namespace game {

std::string Decorations::m_TypeStr;

namespace {
const nlohmann::json* tableOfKind(const std::string& kind) {
    if (kind == "earrings") return goodstables::rows("earrings");
    if (kind == "necklace") return goodstables::rows("necklace");
    return nullptr;
}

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
    if (kind != "earrings" && kind != "necklace") return {};
    auto ids = goodstables::shopList(kind);
    auto extra = kind == "necklace" ? addNecklaceExtentPackage() : addEarringExtentPackage();
    ids.insert(ids.end(), extra.begin(), extra.end());
    return getDefaultDecorationsList(ids, kind);
}

DecorationsArray Decorations::getDefaultDecorationsList(const std::vector<int>& ids, const std::string& kind) {
    DecorationsArray out;
    const auto* table = tableOfKind(kind);
    if (!table) return out;
    for (int id : ids)
        for (const auto* row : goodstables::rowsWithId(table, id)) out.push_back(create(GoodsRow::fromJson(*row)));
    return out;
}

DecorationsPtr Decorations::getDecorationsByTypeAndId(const std::string& kind, int id) {
    auto found = goodstables::rowsWithId(tableOfKind(kind), id);
    return found.empty() ? nullptr : create(GoodsRow::fromJson(*found.front()));
}

std::vector<std::string> Decorations::getAllInfo() {
    m_InfoArray = wearableInfo(*this, m_Age, m_AddArray);
    return m_InfoArray;
}

}  // namespace game
