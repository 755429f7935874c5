// The process-wide registry of game data: one field per data table, plus the two records.
// Tables are parsed once per process (from res/jsondata/<module>.json; the dialogue tables may
// instead sit at the data-file paths their builders name, such as res/json/data/daily.data)
// and are read-only; a reader that needs a changed list works on a copy.
//
// The loading screen (foundation/loading_layer.h) fills the fields in ten timed stages; the
// logo scene sets the music, diamond-shop and achievement tables before that
// (loadLogoTables). A table that cannot be read or parsed, or that is not of its form, is an
// error that stops start-up, unless its module is one that has not been written yet
// (modulesNotYetWritten).
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using Json = nlohmann::json;
using DataTable = std::shared_ptr<const Json>;

struct DataTableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses the module's table the first time it is asked for; later calls give the same table.
// Throws DataTableError naming the file and the parse error (line and column), or the field
// that does not have the table's form (foundation/table_forms.h).
DataTable loadDataTable(const std::string& module);
// The registry's reader without the file: parses a table's text, read from path, and checks it
// against the module's form. Throws DataTableError as loadDataTable.
DataTable readDataTable(const std::string& module, std::string_view text, const std::string& path);
// The resource path of a module's table: "jsondata/<module>.json", or for a dialogue table
// that has none there, its data file ("json/data/daily.data" ...). "" when neither exists.
std::string dataTablePath(const std::string& module);
// True when the module was parsed already in this process.
bool isDataTableLoaded(const std::string& module);
// The data-file names of the tables that hold dialogue scenes, by module ("daily" gives
// "json/data/daily.data"); the dialogue builders select a table by that name.
const std::map<std::string, std::string>& dialogueDataFiles();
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

    // Fills every table field at once (tools and tests; the loading screen fills them in
    // stages). Tables not written yet are skipped; a table that does not parse throws.
    static void loadAllTables();
    // The registry's fields with their modules, in the loader's order.
    struct Field {
        const char* field;
        const char* module;
        DataTable* slot;
        int stage;  // 0: set by the logo scene
    };
    static const std::vector<Field>& fields();

    // The logo scene's early loads: MusicTxt, ShopMallTxt and AchieveTxt (the title's logins
    // and the main menu need the last two before the loader runs).
    static void loadLogoTables();
    // Loads the tables of one loader stage (1 to 10; stage 10 has none) into their fields. A
    // table loaded before is taken as it is. Throws DataTableError when a table is missing
    // (and not listed as not yet written) or does not parse.
    static void loadStage(int stage);
    // Modules whose tables are still being written; a missing one is skipped with a log line.
    static const std::vector<std::string>& modulesNotYetWritten();
    static bool isNotYetWritten(const std::string& module);

    // The two save templates, parsed and checked once: `default` (the slot save of a new game)
    // and `Record` (the global record of a first launch). Throws DataTableError like any table,
    // so a template that is not a record or lacks a key its readers take is never used.
    static const Json& defaultTemplate();
    static const Json& recordTemplate();
};

// A registry field's table, or its module parsed on demand when the field is still empty
// (the same parsed table either way); nullptr, logged once per module, when it cannot be had.
const Json* tableOrLoad(const DataTable& field, const std::string& module);
DataTable fieldOrLoad(const DataTable& field, const std::string& module);

// Row k of a table whose rows carry id = position - 1 (nullptr when out of range).
const Json* tableRow(const DataTable& table, int id);

}  // namespace game
