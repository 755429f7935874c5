/*
 * Loads the game's JSON tables, checks them and keeps them for the life of the process. A request
 * goes through loadDataTable, which finds the path, reads the text, has readDataTable parse and
 * check it, and stores the result by module name. The registry's static fields are further handles
 * on those same stored tables, filled by the logo pass, by stage or all at once, each pass walking
 * the list in fields(). A field is null until its pass has run, and fieldOrLoad serves readers
 * that may come earlier.
 */
#include "foundation/data_registry.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"
#include "foundation/table_forms.h"
#include "foundation/table_rows.h"

namespace game {

namespace {
// Function-local, so the map is built on first use whatever the order in which static objects are
// constructed. Entries are added only after a full parse and check, and none is removed or
// replaced.
std::map<std::string, DataTable>& cache() {
    static std::map<std::string, DataTable> c;
    return c;
}
// Counts the tables that loadDataTable has stored; a failed load or a direct readDataTable call
// leaves it alone.
int g_parsed = 0;
}  // namespace

// The data-file names the dialogue builders use for the tables that hold dialogue scenes.
const std::map<std::string, std::string>& dialogueDataFiles() {
    static const std::map<std::string, std::string> m = {
        {"daily", "json/data/daily.data"},
        {"monthEvent", "json/data/monthEvent.data"},
        {"streetDialog", "json/streetDialog.data"},
        {"risk", "json/data/risk.data"},
        {"imperialHouse", "json/data/imperialHouse.data"},
        {"ending", "json/data/ending.data"},
        {"travelHoliday", "json/data/travelHoliday.data"},
    };
    return m;
}

// Tests existence only and reads nothing, so callers can tell a missing table from a broken one.
// When both files exist, the one in jsondata wins.
std::string dataTablePath(const std::string& module) {
    auto& files = engine::FileUtils::shared();
    std::string path = "jsondata/" + module + ".json";
    if (files.isFileExist(path)) return path;
    if (auto it = dialogueDataFiles().find(module); it != dialogueDataFiles().end() && files.isFileExist(it->second))
        return it->second;
    return "";
}

DataTable readDataTable(const std::string& module, std::string_view text, const std::string& path) {
    std::shared_ptr<const Json> table;
    try {
        table = std::make_shared<const Json>(engine::parseJson(text, path));
    } catch (const engine::JsonError& e) {
        throw DataTableError(std::string("data table does not parse: ") + e.what());
    }
    // The form check comes first, so the typed rows are read only from a table that passed it. A
    // FormError from either step becomes a DataTableError, the one type callers such as the
    // loading screen catch.
    try {
        checkTableForm(module, *table);
        // The module's typed rows are read here, strictly, once: a table they cannot take
        // whole stops here like one of the wrong form.
        for (const TableRowsBase* rows : TableRowsBase::ofModule(module)) rows->readAtLoad(table);
    } catch (const FormError& e) {
        throw DataTableError("data table " + path + " is not of its form: " + e.what());
    }
    return table;
}

DataTable loadDataTable(const std::string& module) {
    auto& c = cache();
    if (auto it = c.find(module); it != c.end()) return it->second;
    std::string path = dataTablePath(module);
    // With no file found, the usual path is still tried so that the error can name it: a missing
    // "food" reports jsondata/food.json.
    if (path.empty()) path = "jsondata/" + module + ".json";
    auto text = engine::FileUtils::shared().readResource(path);
    if (!text) throw DataTableError("data table " + path + " cannot be read");
    auto table = readDataTable(module, *text, path);
    // Reached only when the table is good. A throw above leaves counter and map unchanged, so the
    // next request for that module tries the file again.
    ++g_parsed;
    c[module] = table;
    return table;
}

bool isDataTableLoaded(const std::string& module) { return cache().count(module) != 0; }
int dataTablesParsed() { return g_parsed; }

// Defines one static field a line, each an empty pointer at first. A new table needs its
// declaration in the struct, a line here and a row in fields().
#define JH_TABLE(name) DataTable DataRegistry::name;
JH_TABLE(MusicTxt)
JH_TABLE(ShopMallTxt)
JH_TABLE(AchieveTxt)
JH_TABLE(MainPersonInfoTxt)
JH_TABLE(GostreetstringsTxt)
JH_TABLE(SchedulestringsTxt)
JH_TABLE(StoryTxt)
JH_TABLE(RiskTxt)
JH_TABLE(StrategyTxt)
JH_TABLE(BakeryTxt)
JH_TABLE(SetPersonInfoTxt)
JH_TABLE(EarringsTxt)
JH_TABLE(NeckLaceTxt)
JH_TABLE(FoodTxt)
JH_TABLE(OtherTxt)
JH_TABLE(ImperialHouseTxt)
JH_TABLE(HairTxt)
JH_TABLE(StreetDialogTxt)
JH_TABLE(GoodTypeTxt)
JH_TABLE(ClothingTxt)
JH_TABLE(ShopDefaultTxt)
JH_TABLE(PropTxt)
JH_TABLE(TreasuresTxt)
JH_TABLE(GroceriesTxt)
JH_TABLE(JudgeQuestionTxt)
JH_TABLE(ScheduleTxt)
JH_TABLE(ChoiceQuestionTxt)
JH_TABLE(TravelHolidayTxt)
JH_TABLE(MonthEventTxt)
JH_TABLE(NPCTxt)
JH_TABLE(PropertyTxt)
JH_TABLE(DailyTxt)
JH_TABLE(EndingTxt)
JH_TABLE(SmithyTxt)
JH_TABLE(MonsterTxt)
JH_TABLE(MakeGoodsTxt)
JH_TABLE(GirlCoordinateTxt)
JH_TABLE(HuangBangTxt)
#undef JH_TABLE
Json DataRegistry::DefaultTxt;
// Starts as JSON null, like DefaultTxt, until a record is assigned.
Json DataRegistry::RecordTxt;

const std::vector<DataRegistry::Field>& DataRegistry::fields() {
    // Each row holds the address of its field, so writing through slot sets the named static
    // member. Module names do not always follow the field names: StrategyTxt reads "gonglue".
    // Within a stage, tables load in the order of the rows.
    static const std::vector<Field> f = {
        {"MusicTxt", "music", &MusicTxt, 0},
        {"ShopMallTxt", "shopMall", &ShopMallTxt, 1},
        {"AchieveTxt", "achieve", &AchieveTxt, 1},
        {"MainPersonInfoTxt", "mainpersoninfo", &MainPersonInfoTxt, 1},
        {"GostreetstringsTxt", "gostreetstrings", &GostreetstringsTxt, 1},
        {"SchedulestringsTxt", "schedulestrings", &SchedulestringsTxt, 1},
        {"StoryTxt", "story", &StoryTxt, 1},
        {"RiskTxt", "risk", &RiskTxt, 1},
        {"StrategyTxt", "gonglue", &StrategyTxt, 1},
        {"BakeryTxt", "bakery", &BakeryTxt, 1},
        {"SetPersonInfoTxt", "setPersonInfo", &SetPersonInfoTxt, 2},
        {"EarringsTxt", "earrings", &EarringsTxt, 2},
        {"NeckLaceTxt", "necklace", &NeckLaceTxt, 3},
        {"FoodTxt", "food", &FoodTxt, 3},
        {"OtherTxt", "other", &OtherTxt, 4},
        {"ImperialHouseTxt", "imperialHouse", &ImperialHouseTxt, 4},
        {"HairTxt", "hair", &HairTxt, 5},
        {"StreetDialogTxt", "streetDialog", &StreetDialogTxt, 5},
        {"GoodTypeTxt", "goodsType", &GoodTypeTxt, 6},
        {"ClothingTxt", "clothing", &ClothingTxt, 7},
        {"ShopDefaultTxt", "shopDefault", &ShopDefaultTxt, 7},
        {"PropTxt", "prop", &PropTxt, 8},
        {"TreasuresTxt", "treasures", &TreasuresTxt, 8},
        {"GroceriesTxt", "groceries", &GroceriesTxt, 9},
        {"JudgeQuestionTxt", "judgeQuestion", &JudgeQuestionTxt, 9},
        {"ScheduleTxt", "schedule", &ScheduleTxt, 9},
        {"ChoiceQuestionTxt", "choiceQuestion", &ChoiceQuestionTxt, 9},
        {"TravelHolidayTxt", "travelHoliday", &TravelHolidayTxt, 9},
        {"MonthEventTxt", "monthEvent", &MonthEventTxt, 9},
        {"NPCTxt", "npc", &NPCTxt, 9},
        {"PropertyTxt", "property", &PropertyTxt, 9},
        {"DailyTxt", "daily", &DailyTxt, 9},
        {"EndingTxt", "ending", &EndingTxt, 9},
        {"SmithyTxt", "smithy", &SmithyTxt, 9},
        {"MonsterTxt", "monster", &MonsterTxt, 9},
        {"MakeGoodsTxt", "makeGoods", &MakeGoodsTxt, 9},
        {"GirlCoordinateTxt", "girlCoordinate", &GirlCoordinateTxt, 9},
        {"HuangBangTxt", "huangbang", &HuangBangTxt, 9},
    };
    return f;
}

void DataRegistry::loadAllTables() {
    for (const auto& f : fields()) {
        // Any module without a file is skipped here, listed as unwritten or not, which is looser
        // than fillField. A file that exists but fails its check still throws, and the fields
        // filled before it keep their tables.
        if (dataTablePath(f.module).empty()) {
            engine::log(std::string("data table missing: jsondata/") + f.module + ".json");
            continue;
        }
        *f.slot = loadDataTable(f.module);
    }
}

namespace {
// Fills one field; a table that is not written yet leaves it empty.
void fillField(const DataRegistry::Field& f) {
    // Skips only when the module is listed, was not loaded and has no file. Any other missing
    // table goes on to loadDataTable and throws, so while the list is empty every table is
    // required.
    if (DataRegistry::isNotYetWritten(f.module) && !isDataTableLoaded(f.module) && dataTablePath(f.module).empty()) {
        engine::log(std::string("data table not written yet, skipped: ") + f.module);
        return;
    }
    *f.slot = loadDataTable(f.module);
}
}  // namespace

void DataRegistry::loadLogoTables() {
    for (const auto& f : fields()) {
        // Held as a string so that the comparisons below compare text and not pointers. shopMall
        // and achieve belong to stage 1, so loadStage(1) meets them again and takes them from the
        // cache.
        std::string m = f.module;
        if (f.stage == 0 || m == "shopMall" || m == "achieve") fillField(f);
    }
}

void DataRegistry::loadStage(int stage) {
    for (const auto& f : fields())
        if (f.stage == stage) fillField(f);
}

const std::vector<std::string>& DataRegistry::modulesNotYetWritten() {
    // Tables whose rows belong to work still under way. Remove a module once its table is in
    // res/ (the data check lists the ones that already are).
    static const std::vector<std::string> m = {
    };
    return m;
}

bool DataRegistry::isNotYetWritten(const std::string& module) {
    const auto& m = modulesNotYetWritten();
    return std::find(m.begin(), m.end(), module) != m.end();
}

// The reference outlives the temporary pointer because the cache holds the same table until the
// process ends.
const Json& DataRegistry::defaultTemplate() { return *loadDataTable("default"); }
const Json& DataRegistry::recordTemplate() { return *loadDataTable("Record"); }

// The field itself stays empty after an on-demand load; a later call finds the table in the cache.
DataTable fieldOrLoad(const DataTable& field, const std::string& module) {
    if (field) return field;
    try {
        return loadDataTable(module);
    } catch (const std::exception& e) {
        // insert reports true only for a new name, so a table asked for again and again logs its
        // failure once, though each call tries the load again.
        static std::set<std::string> told;
        if (told.insert(module).second) engine::log("table " + module + " missing: " + e.what());
        return nullptr;
    }
}

// The raw pointer stays good as long as the field or the cache still owns the table.
const Json* tableOrLoad(const DataTable& field, const std::string& module) { return fieldOrLoad(field, module).get(); }

// Ids count from 0: a table of 3 rows answers 0 to 2, while -1 and 3 give nullptr. The row lies
// inside the table, so the caller must keep the table while using it.
const Json* tableRow(const DataTable& table, int id) {
    if (!table || !table->is_array() || id < 0 || size_t(id) >= table->size()) return nullptr;
    return &(*table)[size_t(id)];
}

}  // namespace game
