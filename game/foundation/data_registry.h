// The process-wide registry of game data: one field per data table, plus the two records.
// Tables are parsed once per process (from res/jsondata/<module>.json) and are read-only;
// a reader that needs a changed list works on a copy.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace game {

using Json = nlohmann::json;
using DataTable = std::shared_ptr<const Json>;

struct DataTableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses res/jsondata/<module>.json the first time it is asked for; later calls give the same
// table. Throws DataTableError naming the file and the parse error.
DataTable loadDataTable(const std::string& module);
// True when the module was parsed already in this process.
bool isDataTableLoaded(const std::string& module);
// How many tables this process has parsed (the loader's second run parses none).
int dataTablesParsed();

struct DataRegistry {
    static DataTable MusicTxt;
    static DataTable ShopMallTxt;
    static DataTable AchieveTxt;
    static DataTable MainPersonInfoTxt;
    static DataTable GostreetstringsTxt;
    static DataTable SchedulestringsTxt;
    static DataTable StoryTxt;
    static DataTable RiskTxt;
    static DataTable StrategyTxt;
    static DataTable BakeryTxt;
    static DataTable SetPersonInfoTxt;
    static DataTable EarringsTxt;
    static DataTable NeckLaceTxt;
    static DataTable FoodTxt;
    static DataTable OtherTxt;
    static DataTable ImperialHouseTxt;
    static DataTable HairTxt;
    static DataTable StreetDialogTxt;
    static DataTable GoodTypeTxt;
    static DataTable ClothingTxt;
    static DataTable ShopDefaultTxt;
    static DataTable PropTxt;
    static DataTable TreasuresTxt;
    static DataTable GroceriesTxt;
    static DataTable JudgeQuestionTxt;
    static DataTable ScheduleTxt;
    static DataTable ChoiceQuestionTxt;
    static DataTable TravelHolidayTxt;
    static DataTable MonthEventTxt;
    static DataTable NPCTxt;
    static DataTable PropertyTxt;
    static DataTable DailyTxt;
    static DataTable EndingTxt;
    static DataTable SmithyTxt;
    static DataTable MonsterTxt;
    static DataTable MakeGoodsTxt;
    static DataTable GirlCoordinateTxt;
    static DataTable HuangBangTxt;
    // The current slot-save record and the global record.
    static Json DefaultTxt;
    static Json RecordTxt;

    // Fills every table field at once (tools and tests; the loading screen fills them in stages).
    static void loadAllTables();
    // The registry's fields with their modules, in the loader's order.
    struct Field {
        const char* field;
        const char* module;
        DataTable* slot;
        int stage;  // 0: set by the logo scene
    };
    static const std::vector<Field>& fields();
};

// Row k of a table whose rows carry id = position - 1 (nullptr when out of range).
const Json* tableRow(const DataTable& table, int id);

}  // namespace game
