// Where the goods kinds find their rows and lists: the ten goods tables, the shop lists, the
// owned lists of the slot save and the diamond-shop and achievement flags of the global record.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "model/goods/goods.h"

namespace game::goodstables {

using Json = nlohmann::json;

// One entry of a goods table as read at load: its row, whether it was a record at all (a table
// put in place by hand may hold other entries; they read as an empty row) and its id when that
// is a whole number.
struct GoodsEntry {
    bool record = false;
    std::optional<int> id;
    GoodsRow row;
};

// The entries of a goods table by its module ("clothing", "hair", "earrings", "necklace", "prop",
// "treasures", "groceries", "smithy", "food", "bakery"), in table order; nullptr when the table
// is not to be had (logged once when it has no list of rows).
const std::vector<GoodsEntry>* entries(const std::string& module);
// The goods table module of a goods type key ("clothes" -> "clothing", "weapon" -> "smithy" ...),
// or "" for an unknown kind.
std::string moduleOfType(const std::string& type);

// The whole numbers of a list, in order; entries that are not whole numbers (the empty entry of
// a pack list) are left out. A missing list gives an empty one.
std::vector<int> idList(const Json* list);
// A list of the shop lists table by key, copied.
std::vector<int> shopList(const std::string& key);
// An owned-goods list of the current slot-save record, copied.
std::vector<int> ownedList(const std::string& key);

// Diamond-shop good k is owned: entry k of the global record's shopMall is exactly 1.
bool shopMallOwned(int k);
// The reward of achievement id has been claimed: its entry's isGet is exactly 1.
bool achievementClaimed(int id);

// Every row of the module's table whose id equals the given id, in table order, starting at
// row `from`.
std::vector<const GoodsRow*> rowsWithId(const std::string& module, int id, size_t from = 0);

}  // namespace game::goodstables
