/*
 * Turns the catalogue's text records into typed rows and finds them by ID. A strict reading
 * reports number fields that are not plain digits; the conversion itself is lenient and gives 0
 * for them. Lookups go through kCatalogue, and byId hands out a copy of the row.
 */
#include "online/shop_mall_row.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "foundation/data_registry.h"
#include "foundation/table_form.h"
#include "foundation/table_rows.h"

namespace game {

namespace {

std::string textOf(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Nine digits at most, so the largest value, 999999999, fits a 32-bit int and the sum cannot
// overflow. "007" gives 7; "-5", "1.5", " 12" and a bare JSON number give 0.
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

namespace {

// A plain list of rows, every field text but the empty list `contain`. The shop reads the ID,
// the price, the picture number and the two badges as whole numbers, so those texts are
// written in digits.
std::vector<ShopMallRow> readCatalogue(const RowRead& table) {
    std::vector<ShopMallRow> rows;
    table.each([&](const RowRead& row) {
        if (row.strict()) {
            for (const char* f : {"name", "connect", "note", "tag", "HadLight", "BuyCount", "limit", "buyingame"})
                row.text(f);
            // The same digit and length limits as numberOf, so a text that passes here is never
            // turned into 0 for its form.
            for (const char* f : {"ID", "price", "frame", "Hot", "Onsale"}) {
                const std::string text = row.text(f);
                bool ok = !text.empty() && text.size() <= 9;
                for (char c : text) ok = ok && c >= '0' && c <= '9';
                if (!ok) row.field(f).fail("must be a whole number written in digits, not " + describeJson(*row.field(f).json()));
            }
            row.field("contain").size();
        }
        rows.push_back(ShopMallRow::fromJson(*row.json()));
    });
    return rows;
}

const TableRows<std::vector<ShopMallRow>> kCatalogue(DataRegistry::ShopMallTxt, "shopMall", readCatalogue);

}  // namespace

std::optional<ShopMallRow> ShopMallRow::byId(int id) {
    const auto& rows = kCatalogue.rows();
    // The ID is a position counted from 1: ID 1 is rows[0]. Reordering the table therefore changes
    // which good an ID finds.
    if (id < 1 || size_t(id) > rows.size()) return std::nullopt;
    return rows[size_t(id) - 1];
}

std::string ShopMallRow::picture() const {
    // FramePicture must keep its "%d", or replace throws; frame 7 gives ".../frame_7.png".
    std::string path = FramePicture;
    return path.replace(path.find("%d"), 2, std::to_string(frame));
}

}  // namespace game
