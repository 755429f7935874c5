#include "online/shop_mall_row.h"

#include <nlohmann/json.hpp>

#include "foundation/data_registry.h"

namespace game {

namespace {

std::string textOf(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int numberOf(const nlohmann::json& row, const char* field) {
    std::string text = textOf(row, field);
    if (text.empty() || text.size() > 9) return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

ShopMallRow ShopMallRow::fromJson(const nlohmann::json& row) {
    ShopMallRow r;
    if (!row.is_object()) return r;
    r.ID = numberOf(row, "ID");
    r.name = textOf(row, "name");
    r.note = textOf(row, "note");
    r.price = numberOf(row, "price");
    r.frame = numberOf(row, "frame");
    r.Hot = numberOf(row, "Hot") == 1;
    r.Onsale = numberOf(row, "Onsale") == 1;
    return r;
}

std::optional<ShopMallRow> ShopMallRow::byId(int id) {
    const Json* table = tableOrLoad(DataRegistry::ShopMallTxt, "shopMall");
    if (!table || !table->is_array() || id < 1 || size_t(id) > table->size()) return std::nullopt;
    return fromJson((*table)[size_t(id) - 1]);
}

std::string ShopMallRow::picture() const {
    std::string path = FramePicture;
    return path.replace(path.find("%d"), 2, std::to_string(frame));
}

}  // namespace game
