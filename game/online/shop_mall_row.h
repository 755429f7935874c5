// One good of the diamond-shop catalogue ShopMallTxt (res/jsondata/shopMall.json): row n has
// the ID n. What owning a good means is read elsewhere, from the global record's `shopMall`
// flags by ID: the clothing, hairstyle and jewellery packs widen the shops' stock, the
// character extension packs open story lines at the ending, and the home scenes 27 to 32 are
// the houses a new game may start in.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace game {

struct ShopMallRow {
    int ID = 0;
    std::string name;
    std::string note;
    int price = 0;  // in diamonds
    int frame = 0;  // the number of the item's picture
    bool Hot = false;
    bool Onsale = false;

    static constexpr const char* FramePicture = "images/shopMall/shangchengdaojv/frame_%d.png";
    static constexpr const char* HotBadge = "images/shopMall/HOT.png";
    static constexpr const char* SaleBadge = "images/shopMall/wuzhe.png";

    // The catalogue keeps its numbers as text; a field that is missing, or not written in
    // digits, reads as 0 (or as no badge, an empty text).
    static ShopMallRow fromJson(const nlohmann::json& row);
    // The row with that ID (at position ID), or nothing when the catalogue holds none.
    static std::optional<ShopMallRow> byId(int id);

    std::string picture() const;
};

}  // namespace game
