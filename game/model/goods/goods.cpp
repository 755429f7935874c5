/*
 * Turns a JSON row into a `GoodsRow` and supplies what the item kinds build on: effect records,
 * wear conditions, pop-up lines and a look-up across kinds. `fromJson` checks the shape of a field
 * before reading it, so a malformed one falls back to its neutral value. `makeGoodsAddArray` makes
 * shared records from the row's pairs, and `wearableInfo` and `carriedInfo` print one line for
 * each, with labels from the text tables. `getGoodsByTypeAndId` passes a request on to the class
 * that serves the kind.
 */
#include "model/goods/goods.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/prop.h"
#include "model/goods/smithy.h"
#include "model/property.h"

namespace game {

namespace {

using Json = nlohmann::json;

// Fractions are cut toward zero: 3.7 gives 3 and -3.7 gives -3. Text, booleans and null give the
// fallback.
int wholeOf(const Json& v, int fallback = 0) {
    if (v.is_number_integer()) return static_cast<int>(v.get<long long>());
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Converting a double outside int's range is undefined, so infinities, NaN and magnitudes
        // from 2.0e9 up take the fallback instead.
        if (std::isfinite(d) && std::fabs(d) < 2.0e9) return static_cast<int>(d);
    }
    return fallback;
}

int intField(const Json& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() ? 0 : wholeOf(*it);
}

// A number in a text column becomes its whole part as text, so 12 reads as "12"; other non-text
// values read as empty.
std::string textField(const Json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return std::to_string(wholeOf(*it));
    return {};
}

// Accepts a pair such as ["fatigue", -18]. Elements after the second are ignored, and a wrong
// shape gives nothing, so callers can drop it.
std::optional<std::pair<std::string, int>> keyValue(const Json& pair) {
    if (!pair.is_array() || pair.size() < 2 || !pair[0].is_string() || !pair[1].is_number()) return std::nullopt;
    return std::make_pair(pair[0].get<std::string>(), wholeOf(pair[1]));
}

}  // namespace

GoodsRow GoodsRow::fromJson(const Json& row) {
    GoodsRow r;
    // The field helpers compare against `row.end()` and expect an object; other JSON gives a row
    // with id 0 and empty texts.
    if (!row.is_object()) return r;
    r.id = intField(row, "id");
    r.type = textField(row, "type");
    r.name = textField(row, "name");
    r.ico = intField(row, "ico");
    r.frame = intField(row, "frame");
    r.price = intField(row, "price");
    r.sell = intField(row, "sell");
    r.label = textField(row, "label");
    r.classify = textField(row, "classify");
    r.da_type = textField(row, "da_type");
    r.explain = textField(row, "explain");
    r.season = textField(row, "season");
    r.age = textField(row, "age");
    r.weightAdd = intField(row, "weightAdd");
    // A malformed entry is skipped on its own; the others keep their table order, which the info
    // lines later follow.
    if (auto it = row.find("add"); it != row.end() && it->is_array())
        for (const auto& e : *it)
            if (auto kv = keyValue(e)) r.add.push_back(*kv);
    if (auto it = row.find("influence"); it != row.end()) r.influence = keyValue(*it);
    if (auto it = row.find("condition"); it != row.end() && it->is_array())
        for (const auto& e : *it)
            if (e.is_array() && e.size() >= 3 && e[0].is_string() && e[1].is_string() && e[2].is_number())
                r.condition.push_back({e[0].get<std::string>(), e[1].get<std::string>(), wholeOf(e[2])});
    if (auto it = row.find("dialogue"); it != row.end() && it->is_array() && it->size() >= 2 && (*it)[0].is_number() &&
                                        (*it)[1].is_string())
        r.dialogue = std::make_pair(wholeOf((*it)[0]), (*it)[1].get<std::string>());
    return r;
}

std::string goodsKeyLabel(const std::string& key) {
    return PropertyTexts::label(key).value_or(key);
}

std::string goodsOtherText(const std::string& key) {
    return TextTables::text(fieldOrLoad(DataRegistry::OtherTxt, "other"), key).value_or(key);
}

// The null result for an empty key is filtered out by `makeGoodsAddArray`, which lets the info
// builders dereference entries without a test.
std::shared_ptr<GoodsAddInfo> GoodsAddInfo::create(const std::string& key, int value) {
    if (key.empty()) return nullptr;
    auto info = std::make_shared<GoodsAddInfo>();
    info->m_AddType = key;
    info->m_AddValue = value;
    return info;
}

std::string GoodsAddInfo::getGoodsInfoString() const {
    return goodsKeyLabel(m_AddType) + ": " + std::to_string(m_AddValue);
}

std::shared_ptr<GoodsCondition> GoodsCondition::create(const std::string& key, const std::string& cond, int value) {
    if (key.empty()) return nullptr;
    auto c = std::make_shared<GoodsCondition>();
    c->m_ConditionType = key;
    c->m_Cond = cond;
    c->m_CondValue = value;
    return c;
}

std::string GoodsCondition::getGoodsCondition() const {
    return goodsKeyLabel(m_ConditionType) + " " + goodsOtherText(m_Cond) + " " + std::to_string(m_CondValue);
}

// Both bounds are inclusive: with "lessThan" and 70, a value of 70 passes and 71 fails.
bool GoodsCondition::isMetBy(int value) const {
    if (m_Cond == "greaterThan") return value >= m_CondValue;
    if (m_Cond == "lessThan") return value <= m_CondValue;
    return true;
}

std::shared_ptr<Goods> Goods::createMS() { return std::make_shared<Goods>(); }

std::string Goods::getAgeCondition(const std::string& band) {
    return goodsOtherText("requireAge") + (band.empty() ? goodsOtherText("common") : band);
}

std::string Goods::getPriceStr() const { return goodsOtherText("price") + ": " + std::to_string(m_Price); }

// Rebuilt on each call, so a price changed through `setPrice` shows up the next time; the caller
// gets a copy.
std::vector<std::string> Goods::getAllInfo() {
    m_InfoArray = {getPriceStr()};
    return m_InfoArray;
}

const GoodsAddArray& Goods::getGoodsAddArray() const {
    // The function returns a reference, so the empty list has to outlive the call; one static
    // serves every plain record.
    static const GoodsAddArray none;
    return none;
}

GoodsAddArray makeGoodsAddArray(const GoodsRow& row) {
    GoodsAddArray out;
    for (const auto& [key, value] : row.add)
        if (auto info = GoodsAddInfo::create(key, value)) out.push_back(info);
    return out;
}

std::vector<std::string> wearableInfo(const Goods& item, const std::string& band, const GoodsAddArray& adds) {
    std::vector<std::string> lines{Goods::getAgeCondition(band), item.getPriceStr()};
    for (const auto& a : adds) lines.push_back(a->getGoodsInfoString());
    return lines;
}

std::vector<std::string> carriedInfo(const Goods& item, const GoodsAddArray& adds) {
    std::vector<std::string> lines{item.getExplain(), item.getPriceStr()};
    for (const auto& a : adds) lines.push_back(a->getGoodsInfoString());
    return lines;
}

// Weapons and armour share one look-up by id alone, so there the kind does not narrow the result.
// The three carried kinds pass the kind on because it selects their table.
GoodsPtr getGoodsByTypeAndId(const std::string& kind, int id) {
    if (kind == "groceries" || kind == "prop" || kind == "treasures") return Prop::getPropOrGroceriesOrTreasuresById(kind, id);
    if (kind == "weapon" || kind == "equip") return Smithy::getSmityGoodsById(id);
    if (kind == "necklace" || kind == "earrings") return Decorations::getDecorationsByTypeAndId(kind, id);
    if (kind == "clothes") return Clothing::getClothesByID(id);
    return nullptr;
}

}  // namespace game
