// State access by key: the one place where a string that names a piece of state (a state key:
// an attribute, a main value, a work or lesson grade, a goods kind, a calendar key, a favour
// name or key, a story flag's name) becomes a read or a change of the live models. Every
// condition and effect held in a data table goes through it.
//
// Nothing is kept here: every call goes to the models of the current play (attributes,
// household, activities, favour characters, the bag and the story flags), so they must exist,
// that is, a game has been started or loaded.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameDataHandle {
public:
    // The stored value of an attribute, main value, work or lesson key; -1 for any other key.
    static int getValueByKey(const std::string& key);
    // The effective value: attributes with the bonuses of the six worn items (clamped at each
    // addition), main values, grades, a story flag's status (a flag wins over any other reading
    // of the same name), "<name>_FAttr" favour and "<name>_GAttr" gifts; -1 when the key is not
    // recognised (a flag's status may be -1 too).
    static int getTempValueByKey(const std::string& key);
    // Applies value to the state the key names: a signed change of an attribute, main value or
    // grade (a grade change also opens the work or lesson), an item id to add to the bag for a
    // goods kind, the new year or month for the calendar keys, the favour and gift count to
    // assign for a favour name. Any other key is ignored.
    static void setValueByKey(const std::string& key, int value);

    // The 27 effective attributes in attribute order, then the number of adventure days
    // (the story counter Girl_Risk_Count): a fresh list of 28.
    static std::vector<int> getPropertyTempArray();
    // For an attribute key, entry (position) of the list becomes validValue(entry + value);
    // any other key leaves the list as it is.
    static void getPropertyTempValue(std::vector<int>& list, const std::string& key, int value);

    // The season's street picture of the current month: spring (1-3) "…ChangJing_1_1.png",
    // summer (4-7) "…_1_2.png", autumn (8, 9) "…_1_3.png", winter (10-12) "…_1_4.png", all
    // under "images/gameScene/".
    static std::string getSeasonBgString();

    // The key vocabulary beside the 27 attribute keys (Property::propertyKeys), for the data
    // check and the screens: works by work id, lessons by lesson id, the main values, the goods
    // kinds, the favour names that can be set, the calendar keys.
    static const std::array<const char*, 29>& workKeys();
    static const std::array<const char*, 20>& studyKeys();
    static const std::array<const char*, 6>& mainValueKeys();
    static const std::array<const char*, 8>& goodsKindKeys();
    static const std::array<const char*, 9>& favourNameKeys();
    static const std::array<const char*, 2>& calendarKeys();
    // The work or lesson id of a key, or -1.
    static int workId(std::string_view key);
    static int studyId(std::string_view key);
    // True when getValueByKey reads the key (attribute, main value, work or lesson).
    static bool isStoredValueKey(std::string_view key);
};

}  // namespace game
