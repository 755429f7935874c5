// The two save files and the records they hold.
//
// Slot save "user_1_0.lua" (DataRegistry::DefaultTxt, the whole state of the current play):
// the record's JSON text as URL-safe Base64. Global record "userRecord_1_0.lua"
// (DataRegistry::RecordTxt, what carries over between plays): the JSON text as URL-safe
// Base64, then every byte XORed with the key `RecordXorKey` of the settings. Both files are in
// the writable directory and replaced whole on each write (a crash mid-write leaves the old
// file as it was).
//
// Save files are outside input: a record read back is laid over its template, so every key
// of the template is present with a value of the template's kind, then held to the template's
// form, so every number is in the range the game writes there and every name as long as the
// setup allows (each change logged with the file's name). A file that is not a regular file
// of at most its size (SaveFiles), or that does not decode, is moved aside as "<name>.damaged" (a later one as "<name>.damaged.1" ..., five at most) and
// the template takes its place. A damaged file that cannot be moved aside is never deleted or
// written over: it stays where it is, and writes to it are refused until a later attempt moves
// it.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace game {

// File names of the two saves (settings of the logo scene in the game's design).
struct SaveFiles {
    static constexpr const char* UserName = "user_1_0.lua";
    static constexpr const char* UserRecordName = "userRecord_1_0.lua";
    // Encoding selector: 2, Base64 of JSON, is the only one there is.
    static constexpr int SaveWay = 2;
    static constexpr const char* DamagedSuffix = ".damaged";
    // The most each file may hold, far above what the game writes (a six-year play's slot
    // save is some tens of kilobytes, the record a few; an older record may carry a login
    // reply's overlong player id, which its reader mends): a larger file is taken as damaged.
    static constexpr size_t UserMaxBytes = size_t(4) << 20;
    static constexpr size_t UserRecordMaxBytes = size_t(4) << 20;
};

namespace common {

// True after a damaged slot save was discarded; the main menu's continue clears it when it
// reports the loss.
inline bool NATIVE_DATA_ERROR = false;

// Writes the current slot-save record to its file. Throws engine::FileError when the file
// cannot be written (the old file and the record in memory stay as they were).
void SaveUserData();
// Writes the current global record to its file. Throws as SaveUserData.
void SaveUserRecordData();
void saveNativeData();
void saveGlobalData();

// Reads the slot-save file into the current slot-save record. A file that does not decode to
// a record: log line "存档读取失败，重新读取初始化", NATIVE_DATA_ERROR set, the record a fresh
// copy of the template, the file moved aside as "user_1_0.lua.damaged" (or held in place).
void getNativeData();
// Reads the global-record file into the current global record. A file that does not decode:
// moved aside as "userRecord_1_0.lua.damaged", the record a fresh copy of the template,
// written at once, and logged; when it cannot be moved, the fresh record stays in memory and
// the file as it is.
void getGlobalData();

// Start-up, before the logo pictures: the current slot-save record becomes a fresh copy of
// its template.
void useSlotSaveTemplate();
// The global record becomes a fresh copy of its template (a first launch's record).
void useGlobalRecordTemplate();
// Start-up, after the logo pictures: reads the global record, or (no file: log "全局存档不存在")
// makes it a copy of the template and writes it at once; then gives a record whose UUID is
// "0", absent or no usable id (logged) the device identifier ("45223" on Windows), without
// writing it.
void loadGlobalRecordAtStartup();

// A player id the game takes (from the login reply, or read back from the record): 1 to 64
// letters, digits, "-" and "_". It goes into every request to the game server.
bool isUsableUuid(const std::string& uuid);

// Full paths of the two files in the writable directory.
std::string slotSavePath();
std::string globalRecordPath();
bool hasSlotSave();
// Deletes the slot-save file when present (new game, end of a game); a damaged one held in
// place is kept.
void deleteSlotSave();
// Start-up: removes what writes killed before their rename left of the game's own files in
// the writable directory (".user_1_0.lua.tmp-…" and the like), logging how many. Returns it.
int removeStrayTemporaries();

// The one-byte key of the global record: RecordXorKey of the settings, a whole number 0 to
// 255 that maps no character of the Base64 text to a line feed or carriage return. A setting
// that is missing, of another kind or unusable is logged, naming it, and the default is used:
// the key the game has always written its records with, which the shipped settings hold too.
inline constexpr const char* kXorKeySetting = "RecordXorKey";
inline constexpr uint8_t kDefaultXorKey = 167;
uint8_t recordXorKey();
bool isUsableXorKey(long long key);

// The file texts of a record (what the writers put in the files) and their decoders (nothing
// when the text does not decode to a record). Decoding ignores line ends.
std::string encodeSlotSave(const nlohmann::json& record);
std::string encodeGlobalRecord(const nlohmann::json& record, uint8_t key);
std::optional<nlohmann::json> decodeSlotSave(const std::string& fileText);
std::optional<nlohmann::json> decodeGlobalRecord(const std::string& fileText, uint8_t key);

// A record laid over its template: every key of the template is present; a value whose kind
// differs from the template's (a list for a number, a text for a record...) gives way to the
// template's; records nest; keys the template lacks stay as read. Numbers and true/false count
// as one kind. Lists stay as read, except the lists whose entries mean something by their
// place (work, workGrade, workExp, workUpperLimit, study, studyGrade, studyExp, other,
// lastMonth; shopMall, Achieve, chahua): those keep the template's length, each entry laid
// over the template's entry at its place, so a short list is completed from the template and a
// long one cut.
nlohmann::json overTemplate(const nlohmann::json& loaded, const nlohmann::json& templ);

// A stored whole number: an integer, or a number with no fraction, within +-1e9; nothing for
// any other value.
std::optional<int> asWholeNumber(const nlohmann::json& v);

}  // namespace common
}  // namespace game
