#include "foundation/save_data.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/crypto.h"
#include "engine/device.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/user_defaults.h"
#include "foundation/data_registry.h"
#include "foundation/settings.h"
#include "foundation/table_form.h"
#include "foundation/table_forms.h"

namespace game::common {

using Json = nlohmann::json;

namespace {

std::string inWritableDir(const char* name) { return engine::FileUtils::shared().getWritablePath() + name; }

// The file's lines joined without their line ends.
std::string joinLines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

// JSON text of a record. Texts that are not valid UTF-8 are written with replacement
// characters rather than failing the save.
std::string jsonText(const Json& record) { return record.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Deepest nesting of lists and records in a JSON text (outside its strings). Our records
// nest four levels; a file nested thousands deep is not a save and would exhaust the stack
// when the record is copied or written.
size_t nestingDepth(const std::string& text) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}
constexpr size_t kMaxNesting = 64;

std::optional<Json> recordFromJsonText(const std::string& text) {
    if (nestingDepth(text) > kMaxNesting) return std::nullopt;
    auto parsed = engine::tryParseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

// Damaged files that could not be moved aside. They stay where they are, and no write goes
// over them until a later attempt moves them.
std::set<std::string>& damagedInPlace() {
    static std::set<std::string> paths;
    return paths;
}

// Moves a damaged file aside ("<name>.damaged", then numbered names) and gives its new name in
// movedTo ("" when the file is gone already). Nothing when that worked; otherwise why not, and
// the file is held in place.
std::optional<std::string> moveAside(const std::string& path, std::string& movedTo) {
    movedTo.clear();
    if (!engine::FileUtils::shared().exists(path)) {
        damagedInPlace().erase(path);
        return std::nullopt;
    }
    auto aside = engine::FileUtils::shared().moveAside(path, SaveFiles::DamagedSuffix);
    if (!aside.moved) {
        damagedInPlace().insert(path);
        return aside.reason;
    }
    damagedInPlace().erase(path);
    movedTo = aside.to;
    return std::nullopt;
}

// Before a write: a damaged file still in place is moved aside first, or the write is refused.
void clearWayFor(const std::string& path) {
    if (!damagedInPlace().count(path)) return;
    std::string to;
    if (auto reason = moveAside(path, to))
        throw engine::FileError("not written over the damaged file " + path + ", which could not be moved aside: " +
                                *reason);
    if (!to.empty()) engine::log("damaged save kept as " + to);
}

// The text of one of the game's own files; nothing when it is missing, or (logged, naming it
// and why) when it is no regular file of at most maxBytes or cannot be read: a damaged file.
std::optional<std::string> readOwnFile(const std::string& path, size_t maxBytes) {
    auto read = engine::FileUtils::shared().readWholeFile(path, maxBytes);
    if (read) return std::move(read.text);
    if (read.status != engine::FileUtils::ReadStatus::Missing) engine::log(path + " " + read.reason + "; it is not read");
    return std::nullopt;
}

bool sameKind(const Json& a, const Json& b) {
    auto scalarNumber = [](const Json& j) { return j.is_number() || j.is_boolean(); };
    if (scalarNumber(a) && scalarNumber(b)) return true;
    return a.type() == b.type();
}

}  // namespace

bool isUsableUuid(const std::string& uuid) {
    if (uuid.empty() || uuid.size() > 64) return false;
    return std::all_of(uuid.begin(), uuid.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::string slotSavePath() { return inWritableDir(SaveFiles::UserName); }
std::string globalRecordPath() { return inWritableDir(SaveFiles::UserRecordName); }
bool hasSlotSave() { return engine::FileUtils::shared().exists(slotSavePath()); }

void deleteSlotSave() {
    if (damagedInPlace().count(slotSavePath())) {
        engine::log("the damaged slot save " + slotSavePath() + " is kept: it could not be moved aside");
        return;
    }
    if (hasSlotSave()) engine::FileUtils::shared().remove(slotSavePath());
}

int removeStrayTemporaries() {
    auto& files = engine::FileUtils::shared();
    std::string dir = files.getWritablePath();
    int removed = files.removeStrayTemporaries(
        dir, {SaveFiles::UserName, SaveFiles::UserRecordName, engine::UserDefault::kFileName, engine::Device::kIdFileName});
    if (removed > 0) engine::log("removed " + std::to_string(removed) + " stray temporary files of interrupted writes in " + dir);
    return removed;
}

bool isUsableXorKey(long long key) {
    if (key < 0 || key > 255) return false;
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=";
    for (char c : alphabet) {
        int x = static_cast<unsigned char>(c) ^ static_cast<int>(key);
        if (x == '\n' || x == '\r') return false;
    }
    return true;
}

uint8_t recordXorKey() {
    const Json key = Settings::get(kXorKeySetting);
    std::string problem;
    if (key.is_null())
        problem = "is missing";
    else if (!key.is_number_integer() || (key.is_number_unsigned() && key.get<uint64_t>() > 255) ||
             !isUsableXorKey(key.get<long long>()))
        problem = "must be a whole number 0 to 255 that turns no Base64 character into a line end, not " +
                  describeJson(key);
    // Every write of the record asks; a bad key is told once until the settings change.
    static std::string told;
    if (problem != told && !problem.empty())
        engine::log(std::string(kXorKeySetting) + " " + problem + " (settings.json); the default " +
                    std::to_string(kDefaultXorKey) + " is used");
    told = problem;
    return problem.empty() ? static_cast<uint8_t>(key.get<long long>()) : kDefaultXorKey;
}

std::string encodeSlotSave(const Json& record) { return engine::crypto::base64UrlEncode(jsonText(record)); }

std::string encodeGlobalRecord(const Json& record, uint8_t key) {
    return engine::crypto::xorBytes(engine::crypto::base64UrlEncode(jsonText(record)), key);
}

std::optional<Json> decodeSlotSave(const std::string& fileText) {
    try {
        return recordFromJsonText(engine::crypto::base64UrlDecode(joinLines(fileText)));
    } catch (const engine::crypto::CryptoError&) {
        return std::nullopt;
    }
}

std::optional<Json> decodeGlobalRecord(const std::string& fileText, uint8_t key) {
    try {
        return recordFromJsonText(engine::crypto::base64UrlDecode(engine::crypto::xorBytes(joinLines(fileText), key)));
    } catch (const engine::crypto::CryptoError&) {
        return std::nullopt;
    }
}

namespace {

// Lists whose entries mean something by their place: a work's or a lesson's values by its id,
// the three ten-day parts of last month, a diamond-shop item's ownership by its id, the
// achievements by id, the picture unlocks. Both records' keys, which do not clash.
bool isPositionalList(const std::string& key) {
    static const std::set<std::string> keys = {"work",  "workGrade", "workExp",   "workUpperLimit", "study",
                                               "studyGrade", "studyExp", "other", "lastMonth",     "shopMall",
                                               "Achieve",    "chahua"};
    return keys.count(key) != 0;
}

// byPosition: the value is (inside) a positional list, whose template fixes its length and
// gives every entry that is missing or of the wrong kind.
Json layOver(const Json& loaded, const Json& templ, bool byPosition, bool topLevel) {
    if (!sameKind(loaded, templ)) return templ;
    if (templ.is_object()) {
        Json out = loaded;
        for (auto it = templ.begin(); it != templ.end(); ++it) {
            auto have = loaded.find(it.key());
            bool positional = byPosition || (topLevel && isPositionalList(it.key()));
            out[it.key()] = have == loaded.end() ? it.value() : layOver(*have, it.value(), positional, false);
        }
        return out;
    }
    if (templ.is_array() && byPosition) {
        Json out = Json::array();
        for (size_t i = 0; i < templ.size(); ++i)
            out.push_back(i < loaded.size() ? layOver(loaded[i], templ[i], true, false) : templ[i]);
        return out;
    }
    return loaded;
}

}  // namespace

Json overTemplate(const Json& loaded, const Json& templ) { return layOver(loaded, templ, false, true); }

std::optional<int> asWholeNumber(const Json& v) {
    constexpr double kLimit = 1e9;
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > uint64_t(kLimit)) return std::nullopt;
            return int(u);
        }
        auto i = v.get<int64_t>();
        if (i > int64_t(kLimit) || i < -int64_t(kLimit)) return std::nullopt;
        return int(i);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > kLimit) return std::nullopt;
        return int(d);
    }
    return std::nullopt;
}

void saveNativeData() {
    std::string path = slotSavePath();
    engine::log("保存存档: " + path);
    clearWayFor(path);
    engine::FileUtils::shared().writeFile(path, encodeSlotSave(DataRegistry::DefaultTxt));
}

void saveGlobalData() {
    std::string path = globalRecordPath();
    uint8_t key = recordXorKey();
    engine::log("保存全局存档: " + path);
    clearWayFor(path);
    engine::FileUtils::shared().writeFile(path, encodeGlobalRecord(DataRegistry::RecordTxt, key));
}

void SaveUserData() { saveNativeData(); }
void SaveUserRecordData() { saveGlobalData(); }

void getNativeData() {
    // The template first: one that is not of its form stops here, before the file is touched.
    const Json& templ = DataRegistry::defaultTemplate();
    std::string path = slotSavePath();
    auto text = readOwnFile(path, SaveFiles::UserMaxBytes);
    std::optional<Json> record;
    if (text) record = decodeSlotSave(*text);
    if (record) {
        DataRegistry::DefaultTxt = overTemplate(*record, templ);
        holdToTableForm("default", DataRegistry::DefaultTxt, SaveFiles::UserName);
        return;
    }
    engine::log("存档读取失败，重新读取初始化");
    NATIVE_DATA_ERROR = true;
    DataRegistry::DefaultTxt = templ;
    std::string to;
    if (auto reason = moveAside(path, to))
        engine::log("damaged save could not be moved aside (" + *reason + "): " + path +
                    " stays as it is and is not written over");
    else if (!to.empty())
        engine::log("damaged save kept as " + to);
}

void getGlobalData() {
    const Json& templ = DataRegistry::recordTemplate();
    std::string path = globalRecordPath();
    uint8_t key = recordXorKey();
    auto text = readOwnFile(path, SaveFiles::UserRecordMaxBytes);
    std::optional<Json> record;
    if (text) record = decodeGlobalRecord(*text, key);
    if (record) {
        DataRegistry::RecordTxt = overTemplate(*record, templ);
        holdToTableForm("Record", DataRegistry::RecordTxt, SaveFiles::UserRecordName);
        return;
    }
    DataRegistry::RecordTxt = templ;
    std::string to;
    if (auto reason = moveAside(path, to)) {
        // The damaged record stays, and this run keeps the fresh record in memory only.
        engine::log("全局存档读取失败，且无法另存（" + *reason + "）：" + path + " 保持原样，不被覆盖");
        return;
    }
    if (to.empty())
        engine::log("全局存档读取失败，重新建立全局存档");
    else
        engine::log("全局存档读取失败，已另存为" + std::filesystem::path(to).filename().string() + "，重新建立全局存档");
    SaveUserRecordData();
}

void useSlotSaveTemplate() { DataRegistry::DefaultTxt = DataRegistry::defaultTemplate(); }
void useGlobalRecordTemplate() { DataRegistry::RecordTxt = DataRegistry::recordTemplate(); }

void loadGlobalRecordAtStartup() {
    DataRegistry::recordTemplate();
    if (!engine::FileUtils::shared().exists(globalRecordPath())) {
        engine::log("全局存档不存在");
        useGlobalRecordTemplate();
        SaveUserRecordData();
    } else {
        engine::log("全局存档存在");
        getGlobalData();
    }
    Json& record = DataRegistry::RecordTxt;
    auto uuid = record.find("UUID");
    if (uuid != record.end() && uuid->is_string() && !isUsableUuid(uuid->get<std::string>())) {
        engine::log(std::string(SaveFiles::UserRecordName) + ": UUID is no short identifier (" +
                    std::to_string(uuid->get<std::string>().size()) + " bytes); the device's takes its place");
        *uuid = "0";
    }
    if (uuid == record.end() || (uuid->is_string() && uuid->get<std::string>() == "0")) {
        record["UUID"] = engine::Device::platform() == "windows" ? std::string("45223") : engine::Device::identifier();
    }
}

}  // namespace game::common
