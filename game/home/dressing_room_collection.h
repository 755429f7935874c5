// The wardrobe's collection in the global record: the ids of the hairstyles, clothes, earrings
// and necklaces recorded from the bag, one list a kind (`HairID`, `ClothesID`, `EarringID`,
// `NeckLaceID`), ascending, each beginning with the basic item 0. The bag's item card records
// into it; the wardrobe offers what it holds.
//
// The global record is a file on the player's device: a list entry that is not a whole number
// (of the range of ids) is skipped when the list is read (and logged), and gone once the list
// is written again.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

struct DressingRoomCollection {
    static constexpr const char* HairID = "HairID";
    static constexpr const char* ClothesID = "ClothesID";
    static constexpr const char* EarringID = "EarringID";
    static constexpr const char* NeckLaceID = "NeckLaceID";
    // The wardrobe-count achievements (entries 13 and 14 of `Achieve`): reached when a list
    // holds more than this many ids, the basic ones included.
    static constexpr size_t ClothesAchievementCount = 120;
    static constexpr size_t HairAchievementCount = 40;
    static constexpr int ClothesAchievement = 13;
    static constexpr int HairAchievement = 14;

    // The list of a goods type: "hair", "clothes", "earrings", "necklace"; nothing for the
    // kinds that are never recorded.
    static std::optional<std::string> listKeyOf(const std::string& goodsType);
    // The ids of a list as the record holds them, in order (an absent list is empty).
    static std::vector<int> recordedIds(const std::string& listKey);
    // What the wardrobe offers of a list: its ids from the second entry on, the leading basic
    // item never.
    static std::vector<int> offeredIds(const std::string& listKey);

    enum class Recording { AlreadyRecorded, Recorded, NotRecordable };
    // Records an item's id in its kind's list: nothing changes when the id is there already;
    // else the id goes in, the list is sorted, the count achievements are set once reached,
    // and the global record is written at once (throws as the record's write does, the id
    // kept in the record in memory).
    static Recording record(const std::string& goodsType, int id);
};

}  // namespace game
