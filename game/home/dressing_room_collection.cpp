#include "home/dressing_room_collection.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "model/model_support.h"

namespace game {

namespace {

using Json = nlohmann::json;

// Sets `isAchieve` of achievement id (its entry by position) when the count is reached and it
// is not set yet.
void reachAchievement(int id, size_t count, size_t needed) {
    if (count <= needed) return;
    Json& record = DataRegistry::RecordTxt;
    if (!record.is_object() || !record.contains("Achieve") || !record["Achieve"].is_array()) return;
    Json& list = record["Achieve"];
    if (size_t(id) > list.size() || !list[size_t(id - 1)].is_object()) return;
    Json& entry = list[size_t(id - 1)];
    if (modelsupport::asInt(modelsupport::find(&entry, "isAchieve")) == 0) entry["isAchieve"] = 1;
}

}  // namespace

std::optional<std::string> DressingRoomCollection::listKeyOf(const std::string& goodsType) {
    if (goodsType == "hair") return HairID;
    if (goodsType == "clothes") return ClothesID;
    if (goodsType == "earrings") return EarringID;
    if (goodsType == "necklace") return NeckLaceID;
    return std::nullopt;
}

namespace {

// The ids of a list from its entry `from` on (by position in the file), in order.
std::vector<int> idsFrom(const std::string& listKey, size_t from) {
    std::vector<int> ids;
    const Json* list = modelsupport::find(&DataRegistry::RecordTxt, listKey.c_str());
    if (!list) return ids;
    if (!list->is_array()) {
        engine::log("wardrobe record: " + listKey + " is not a list; it is read as empty");
        return ids;
    }
    for (size_t i = from; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        // Only a whole number within the range of ids is an id; 1.5 or "3" is none.
        auto number = modelsupport::asNumber(&entry);
        if (number && *number == std::floor(*number) && *number >= 0 && *number <= double(INT_MAX))
            ids.push_back(int(*number));
        else
            engine::log("wardrobe record: " + listKey + " holds " + entry.dump() + ", which is no id; it is skipped");
    }
    return ids;
}

}  // namespace

std::vector<int> DressingRoomCollection::recordedIds(const std::string& listKey) { return idsFrom(listKey, 0); }

std::vector<int> DressingRoomCollection::offeredIds(const std::string& listKey) { return idsFrom(listKey, 1); }

DressingRoomCollection::Recording DressingRoomCollection::record(const std::string& goodsType, int id) {
    auto key = listKeyOf(goodsType);
    if (!key) return Recording::NotRecordable;
    std::vector<int> ids = recordedIds(*key);
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return Recording::AlreadyRecorded;
    ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    Json& record = DataRegistry::RecordTxt;
    if (!record.is_object()) record = Json::object();
    record[*key] = ids;
    // Every recording tests both, whatever its kind.
    reachAchievement(ClothesAchievement, recordedIds(ClothesID).size(), ClothesAchievementCount);
    reachAchievement(HairAchievement, recordedIds(HairID).size(), HairAchievementCount);
    common::SaveUserRecordData();
    return Recording::Recorded;
}

}  // namespace game
