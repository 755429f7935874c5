// The slot save and the global record: encodings, round trips, damaged and missing files,
// template keys, the safe write and the XOR key setting.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/crypto.h"
#include "engine/device.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::Json;
namespace common = game::common;

// A missing file reads as an empty string, so tests that need the file to be there check that
// separately.
std::string readAll(const std::string& path) {
    auto text = engine::FileUtils::shared().readFile(path);
    return text ? *text : std::string();
}

// Binary mode keeps each byte as given, which matters for XORed records and for the line ends some
// tests add.
void writeAll(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A slot-save record as a play leaves it: Chinese names, filled lists, a nested change.
Json playedSlotRecord() {
    // Starting from the template keeps every key present. What is filled in has to lie within the
    // ranges that loading accepts, or the round-trip tests would get back other values than they
    // stored.
    Json r = DataRegistry::defaultTemplate();
    r["mainData"]["girl"]["name"] = "林小婉";
    r["mainData"]["father"]["name"] = "林守诚";
    r["mainData"]["girl"]["property"] = Json::array();
    // 27 values in steps of 7, from 0 to 182.
    for (int i = 0; i < 27; ++i) r["mainData"]["girl"]["property"].push_back(i * 7);
    r["gameEvent"] = Json::array();
    for (int i = 0; i < 499; ++i) r["gameEvent"].push_back(i % 4);
    r["lastMonth"] = Json::parse(R"([["study", 3], ["work", 12], ["other", 2]])");
    r["musicVolume"] = 0.6;
    r["versions"] = "版本号:1.2.5";
    return r;
}

Json playedGlobalRecord() {
    Json r = DataRegistry::recordTemplate();
    // Has to pass as a short identifier, since the start-up load would replace it otherwise.
    r["UUID"] = "f00dcafe";
    r["Achieve"][0]["condition"][1][1] = 1;
    r["overallSituationEvent"] = Json::array();
    for (int i = 0; i < 453; ++i) r["overallSituationEvent"].push_back(i % 2);
    r["ClothesID"] = Json::parse("[0, 1, 5, 9, 33]");
    return r;
}

// Gives each test an empty writable directory, both records at their templates, a cleared error
// flag and an empty log. The shared file helper can be told to fail, and TearDown switches that
// off even when a test ended early.
class SaveDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { jhtest::useSourceResources(); }
    void SetUp() override {
        jhtest::freshWritableDir();
        // Settings may be overridden by a file in the writable directory, so they are read again
        // once that directory is new.
        game::Settings::reload();
        common::NATIVE_DATA_ERROR = false;
        engine::logrec::clear();
        DataRegistry::DefaultTxt = DataRegistry::defaultTemplate();
        DataRegistry::RecordTxt = DataRegistry::recordTemplate();
    }
    void TearDown() override {
        engine::FileUtils::shared().setFailBeforeRenameForTest(false);
        engine::FileUtils::shared().setRenameErrorForTest(0);
        game::Settings::reload();
    }
};

TEST_F(SaveDataTest, SlotSaveIsUrlSafeBase64OfJsonAndRoundTrips) {
    Json played = playedSlotRecord();
    DataRegistry::DefaultTxt = played;
    common::SaveUserData();

    std::string file = readAll(common::slotSavePath());
    ASSERT_FALSE(file.empty());
    // The whole file must keep to the URL-safe alphabet and its padding sign, which also rules out
    // line ends.
    EXPECT_EQ(file.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_="),
              std::string::npos);
    // Readable without any key: Base64, then JSON.
    EXPECT_EQ(Json::parse(engine::crypto::base64UrlDecode(file)), played);

    // The record in memory is reset first, so an equal record afterwards can only have come from
    // the file.
    DataRegistry::DefaultTxt = DataRegistry::defaultTemplate();
    common::getNativeData();
    EXPECT_EQ(DataRegistry::DefaultTxt, played);
    EXPECT_EQ(DataRegistry::DefaultTxt["mainData"]["girl"]["name"], "林小婉");
    EXPECT_FALSE(common::NATIVE_DATA_ERROR);

    // Line ends that a copy through another tool may add are ignored.
    std::string wrapped;
    // Cuts the text into lines of 76 characters, each ended by a carriage return and a line feed.
    for (size_t i = 0; i < file.size(); i += 76) wrapped += file.substr(i, 76) + "\r\n";
    writeAll(common::slotSavePath(), wrapped);
    DataRegistry::DefaultTxt = Json();
    common::getNativeData();
    EXPECT_EQ(DataRegistry::DefaultTxt, played);
}

TEST_F(SaveDataTest, GlobalRecordHasNoLineEndsAndRoundTrips) {
    Json played = playedGlobalRecord();
    DataRegistry::RecordTxt = played;
    common::SaveUserRecordData();

    std::string file = readAll(common::globalRecordPath());
    ASSERT_FALSE(file.empty());
    // A suitable key never turns a Base64 character into a line end. With 167 (0xA7) every ASCII
    // character gets its high bit set: 'A', 0x41, becomes 0xE6.
    EXPECT_EQ(file.find_first_of("\n\r"), std::string::npos);
    // The XORed bytes are no Base64 text, so the slot save's way of decoding must refuse them.
    EXPECT_THROW(engine::crypto::base64UrlDecode(file), engine::crypto::CryptoError);
    // This fixes the order of encoding: JSON text, then Base64, then XOR over the result. Changing
    // the order would make existing records unreadable.
    EXPECT_EQ(file, engine::crypto::xorBytes(engine::crypto::base64UrlEncode(played.dump()), common::recordXorKey()));

    DataRegistry::RecordTxt = Json();
    common::getGlobalData();
    EXPECT_EQ(DataRegistry::RecordTxt, played);
}

TEST_F(SaveDataTest, FirstLaunchWritesTemplateThenTakesDeviceIdentifier) {
    ASSERT_FALSE(engine::FileUtils::shared().exists(common::globalRecordPath()));
    common::loadGlobalRecordAtStartup();
    EXPECT_TRUE(engine::logrec::contains("全局存档不存在"));
    auto onDisk = common::decodeGlobalRecord(readAll(common::globalRecordPath()), common::recordXorKey());
    ASSERT_TRUE(onDisk);
    // The template is written before the identifier is taken, so the file holds "0" while the
    // record in memory already has the device's.
    EXPECT_EQ((*onDisk)["UUID"], "0");
    EXPECT_EQ(*onDisk, DataRegistry::recordTemplate());
    EXPECT_EQ(DataRegistry::RecordTxt["UUID"], engine::Device::identifier());

    // The next launch reads the file (still "0") and asks for the identifier again.
    engine::logrec::clear();
    // Emptied to stand for a new process; the load has to fill it from the file.
    DataRegistry::RecordTxt = Json();
    common::loadGlobalRecordAtStartup();
    EXPECT_TRUE(engine::logrec::contains("全局存档存在"));
    EXPECT_EQ(DataRegistry::RecordTxt["UUID"], engine::Device::identifier());

    // A record whose UUID is set keeps it.
    Json set = DataRegistry::recordTemplate();
    set["UUID"] = "server-42";
    DataRegistry::RecordTxt = set;
    common::SaveUserRecordData();
    // Only the unset "0" asks for the device's identifier; an id that is already in the record
    // survives the load.
    common::loadGlobalRecordAtStartup();
    EXPECT_EQ(DataRegistry::RecordTxt["UUID"], "server-42");
}

TEST_F(SaveDataTest, WindowsTakesTheFixedIdentifier) {
    engine::Device::setPlatform("windows");
    common::loadGlobalRecordAtStartup();
    // Cleared before the check, since the platform name is shared with the tests that follow.
    engine::Device::setPlatform("");
    EXPECT_EQ(DataRegistry::RecordTxt["UUID"], "45223");
}

TEST_F(SaveDataTest, DamagedSlotSaveFallsBackToTemplateAndIsMovedAside) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text fails at a different step: no Base64, Base64 whose JSON is cut short, JSON that is
    // a list or a number where an object is needed, and the other file's encoding. The last nests
    // 100000 lists, which must end as a refused file and not as an exhausted stack.
    const Case cases[] = {
        {"empty file", ""},
        {"garbage", "this is not a save!!"},
        {"Base64 of a list", engine::crypto::base64UrlEncode("[1, 2, 3]")},
        {"Base64 of broken JSON", engine::crypto::base64UrlEncode(R"({"gameSpeed": 3, "mainData": {)")},
        {"Base64 of a number", engine::crypto::base64UrlEncode("42")},
        {"global-record encoding", common::encodeGlobalRecord(DataRegistry::defaultTemplate(), 167)},
        {"nested a hundred thousand deep",
         engine::crypto::base64UrlEncode("{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}")},
    };
    // Each damaged file is kept: the first one found earlier, then every case, under numbered
    // names; five are kept, and the oldest go first.
    const std::string aside = common::slotSavePath() + game::SaveFiles::DamagedSuffix;
    writeAll(aside, "an older damaged save");
    std::vector<std::string> kept = {"an older damaged save"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Flag, log and record are set again for each case, so a result left by the case before
        // cannot satisfy the checks.
        common::NATIVE_DATA_ERROR = false;
        engine::logrec::clear();
        DataRegistry::DefaultTxt = playedSlotRecord();
        writeAll(common::slotSavePath(), c.text);

        common::getNativeData();
        EXPECT_TRUE(engine::logrec::contains("存档读取失败，重新读取初始化"));
        EXPECT_TRUE(common::NATIVE_DATA_ERROR);
        EXPECT_EQ(DataRegistry::DefaultTxt, DataRegistry::defaultTemplate());
        EXPECT_FALSE(common::hasSlotSave());
        kept.push_back(c.text);
        // The list mirrors the files on disk: index 0 has the bare suffix and the others .1 to .4.
        // After the fourth case five are held; from the fifth on, the oldest goes, the rest move
        // down one name and the newest is .4 again.
        if (kept.size() > 5) kept.erase(kept.begin());
        std::string newest = aside + (kept.size() == 1 ? "" : "." + std::to_string(kept.size() - 1));
        EXPECT_TRUE(engine::logrec::contains("damaged save kept as " + newest));
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(readAll(aside + (i == 0 ? "" : "." + std::to_string(i))), kept[i]) << "copy " << i;
    }
    // The numbers end at .4, however many damaged files have come.
    EXPECT_FALSE(engine::FileUtils::shared().exists(aside + ".5"));
}

// A damaged file that cannot be moved aside stays as it is: neither deleted, nor written over
// by the fresh record, nor by a later save, until a move succeeds.
TEST_F(SaveDataTest, DamagedFilesThatCannotBeMovedStayWhole) {
    auto& files = engine::FileUtils::shared();
    const std::string damagedSlot = "not a save at all", damagedRecord = "\x01\x02 not a record";
    writeAll(common::slotSavePath(), damagedSlot);
    writeAll(common::globalRecordPath(), damagedRecord);
    // Every rename now fails as if permission were denied, so moving a file aside cannot work.
    files.setRenameErrorForTest(EACCES);

    common::getNativeData();
    common::loadGlobalRecordAtStartup();
    EXPECT_TRUE(common::NATIVE_DATA_ERROR);
    EXPECT_EQ(DataRegistry::DefaultTxt, DataRegistry::defaultTemplate());
    // Only one list is compared, because the identifier in memory has been replaced by the
    // device's and the whole record would differ from the template.
    EXPECT_EQ(DataRegistry::RecordTxt["shopMall"], DataRegistry::recordTemplate()["shopMall"]);
    EXPECT_TRUE(engine::logrec::contains("damaged save could not be moved aside (Permission denied): " +
                                         common::slotSavePath() + " stays as it is"));
    EXPECT_TRUE(engine::logrec::contains("全局存档读取失败，且无法另存（Permission denied）"));
    EXPECT_FALSE(engine::logrec::contains("damaged save kept as"));
    EXPECT_FALSE(engine::logrec::contains("已另存为"));

    // Saving must throw here: writing the new record would destroy the only copy of the damaged
    // file.
    EXPECT_THROW(common::SaveUserData(), engine::FileError);
    EXPECT_THROW(common::SaveUserRecordData(), engine::FileError);
    // Deleting keeps the damaged file as well, and does so without throwing.
    common::deleteSlotSave();
    EXPECT_EQ(readAll(common::slotSavePath()), damagedSlot);
    EXPECT_EQ(readAll(common::globalRecordPath()), damagedRecord);
    // No copy under a damaged name may have been left behind by the failed moves.
    for (const auto& name : files.list(files.getWritablePath()))
        EXPECT_EQ(name.find(game::SaveFiles::DamagedSuffix), std::string::npos) << name;

    // Once the move works, the next save moves the damaged file aside first.
    files.setRenameErrorForTest(0);
    // No load happens in between: the save itself has to remember that the file in its place is
    // damaged and move it first.
    common::SaveUserData();
    common::SaveUserRecordData();
    EXPECT_EQ(readAll(common::slotSavePath() + game::SaveFiles::DamagedSuffix), damagedSlot);
    EXPECT_EQ(readAll(common::globalRecordPath() + game::SaveFiles::DamagedSuffix), damagedRecord);
    EXPECT_TRUE(common::decodeSlotSave(readAll(common::slotSavePath())));
}

TEST_F(SaveDataTest, DamagedGlobalRecordIsMovedAsideAndReplacedByTemplate) {
    const std::string aside = common::globalRecordPath() + game::SaveFiles::DamagedSuffix;
    // The plain damaged name is already taken, so the new file has to go to .1 and leave this one
    // untouched.
    writeAll(aside, "kept from an earlier start");
    writeAll(common::globalRecordPath(), "\x01\x02 not a record");
    DataRegistry::RecordTxt = playedGlobalRecord();
    common::loadGlobalRecordAtStartup();

    EXPECT_TRUE(engine::logrec::contains("全局存档读取失败，已另存为userRecord_1_0.lua.damaged.1，重新建立全局存档"));
    EXPECT_EQ(readAll(aside), "kept from an earlier start");
    EXPECT_EQ(readAll(aside + ".1"), "\x01\x02 not a record");
    auto onDisk = common::decodeGlobalRecord(readAll(common::globalRecordPath()), common::recordXorKey());
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(*onDisk, DataRegistry::recordTemplate());
    Json expected = DataRegistry::recordTemplate();
    // Memory and disk differ in this one field: the file just written has the template's "0" and
    // the record has the device's identifier.
    expected["UUID"] = engine::Device::identifier();
    EXPECT_EQ(DataRegistry::RecordTxt, expected);
}

TEST_F(SaveDataTest, LoadedRecordsGetMissingAndMistypedKeysFromTemplate) {
    Json slot = playedSlotRecord();
    // Two kinds of damage follow: keys that are gone, at the top and inside a nested object, and
    // values of another type than the template's. Both must be filled from the template without
    // the save counting as damaged.
    slot.erase("gameSpeed");
    slot["mainData"]["girl"].erase("name");
    slot["dietIndex"] = "two";
    slot["hair"] = 5;
    slot["mainData"]["father"] = "zuz";
    slot["curScene"] = true;                  // a flag counts as a number
    slot["modelOwnKey"] = Json::array({1, 2}); // keys the template lacks stay
    writeAll(common::slotSavePath(), common::encodeSlotSave(slot));
    common::getNativeData();
    const Json& d = DataRegistry::DefaultTxt;
    const Json& t = DataRegistry::defaultTemplate();
    EXPECT_FALSE(common::NATIVE_DATA_ERROR);
    EXPECT_EQ(d["gameSpeed"], t["gameSpeed"]);
    EXPECT_EQ(d["mainData"]["girl"]["name"], t["mainData"]["girl"]["name"]);
    // Filling in the missing name must leave its sibling alone: the merge goes into nested objects
    // and does not replace them whole.
    EXPECT_EQ(d["mainData"]["girl"]["property"], slot["mainData"]["girl"]["property"]);
    EXPECT_EQ(d["dietIndex"], t["dietIndex"]);
    EXPECT_EQ(d["hair"], t["hair"]);
    EXPECT_EQ(d["mainData"]["father"], t["mainData"]["father"]);
    EXPECT_EQ(d["curScene"], true);
    EXPECT_EQ(d["modelOwnKey"], slot["modelOwnKey"]);
    EXPECT_EQ(d["gameEvent"], slot["gameEvent"]);

    Json record = playedGlobalRecord();
    record.erase("Achieve");
    record.erase("chahua");
    // The template holds this id as text, so a number in its place gives way to the template's
    // "0".
    record["UID"] = 7;
    DataRegistry::RecordTxt = record;
    common::SaveUserRecordData();
    common::getGlobalData();
    const Json& rt = DataRegistry::recordTemplate();
    EXPECT_EQ(DataRegistry::RecordTxt["Achieve"], rt["Achieve"]);
    EXPECT_EQ(DataRegistry::RecordTxt["chahua"], rt["chahua"]);
    EXPECT_EQ(DataRegistry::RecordTxt["UID"], "0");
    EXPECT_EQ(DataRegistry::RecordTxt["ClothesID"], record["ClothesID"]);
}

// Lists read by position keep the template's length: a short one is completed from the
// template, a long one cut, an entry of the wrong kind replaced by the template's; lists of
// owned ids and of story flags stay as read.
TEST_F(SaveDataTest, PositionalListsAreLaidOverTheTemplateEntryByEntry) {
    const Json& st = DataRegistry::defaultTemplate();
    const Json& rt = DataRegistry::recordTemplate();
    struct Case {
        const char* key;
        bool global;
        Json stored;
        Json expected;
    };
    // Only three entries are stored: they replace the first three of the template, and the others
    // are the template's.
    Json shortShop = Json::array({0, 0, 1});
    Json shopExpected = rt["shopMall"];
    shopExpected[2] = 1;
    Json work = st["work"];
    // Text where a number belongs: entry 0 goes back to the template's, while the valid entry 7 is
    // kept.
    work[0] = "x";
    work[7] = 1;
    Json workExpected = st["work"];
    workExpected[7] = 1;
    // The first entry is merged field by field, so its isGet and its first condition's count come
    // through and the rest is the template's. The second is a bare number and gives way to the
    // template's entry.
    Json achieve = Json::array({Json::parse(R"({"ID": 1, "isAchieve": 0, "isGet": 1, "condition": [["军机大臣", 1]]})"), 7});
    Json achieveExpected = rt["Achieve"];
    achieveExpected[0]["isGet"] = 1;
    achieveExpected[0]["condition"][0][1] = 1;
    const Case cases[] = {
        {"shopMall", true, shortShop, shopExpected},
        {"shopMall", true, Json(std::vector<int>(40, 1)), Json(std::vector<int>(34, 1))},
        {"chahua", true, Json::array({1, "1", 1}), [&] {
             // Entry 1 holds the text "1", which does not count as the number, so only entries 0
             // and 2 change.
             Json c = rt["chahua"];
             c[0] = 1;
             c[2] = 1;
             return c;
         }()},
        {"Achieve", true, achieve, achieveExpected},
        {"work", false, work, workExpected},
        {"lastMonth", false, Json::parse(R"([["study", 3], [4, "x"]])"),
         Json::parse(R"([["study", 3], ["work", 0], ["work", 0]])")},
        {"clothing", false, Json::array({0}), Json::array({0})},
        {"gameEvent", false, Json(std::vector<int>(441, 2)), Json(std::vector<int>(441, 2))},
        {"ClothesID", true, Json::array({0, 1, 4, 9}), Json::array({0, 1, 4, 9})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const Json& templ = c.global ? rt : st;
        // A full template with one key replaced, so the result shows what happens to that key
        // alone.
        Json loaded = templ;
        loaded[c.key] = c.stored;
        EXPECT_EQ(common::overTemplate(loaded, templ)[c.key], c.expected);
    }

    // Through the files.
    Json record = rt;
    // Two entries are stored; after the load there must be 34, the first two from the file.
    record["shopMall"] = Json::array({0, 1});
    DataRegistry::RecordTxt = record;
    common::SaveUserRecordData();
    common::getGlobalData();
    ASSERT_EQ(DataRegistry::RecordTxt["shopMall"].size(), 34u);
    EXPECT_EQ(DataRegistry::RecordTxt["shopMall"][1], 1);
    EXPECT_EQ(DataRegistry::RecordTxt["shopMall"][26], 1);  // the default home scene stays owned
}

TEST_F(SaveDataTest, FailedWriteLeavesOldFilesWhole) {
    DataRegistry::DefaultTxt = playedSlotRecord();
    DataRegistry::RecordTxt = playedGlobalRecord();
    common::SaveUserData();
    common::SaveUserRecordData();
    std::string slotBefore = readAll(common::slotSavePath());
    std::string recordBefore = readAll(common::globalRecordPath());

    DataRegistry::DefaultTxt["mainData"]["girl"]["name"] = "改过的名字";
    DataRegistry::RecordTxt["UUID"] = "changed";
    // The write now fails between filling the new file and renaming it over the old one, the last
    // point at which the old file is still in place.
    engine::FileUtils::shared().setFailBeforeRenameForTest(true);
    EXPECT_THROW(common::SaveUserData(), engine::FileError);
    EXPECT_THROW(common::SaveUserRecordData(), engine::FileError);
    engine::FileUtils::shared().setFailBeforeRenameForTest(false);

    EXPECT_EQ(readAll(common::slotSavePath()), slotBefore);
    EXPECT_EQ(readAll(common::globalRecordPath()), recordBefore);
    // The failed save does not roll back the record in memory, so a later save can still write the
    // change.
    EXPECT_EQ(DataRegistry::DefaultTxt["mainData"]["girl"]["name"], "改过的名字");
}

TEST_F(SaveDataTest, XorKeyComesFromSettingsAndABadKeyIsToldAndTheDefaultUsed) {
    EXPECT_EQ(common::recordXorKey(), game::Settings::get("RecordXorKey").get<int>());
    // The default is the key the shipped settings hold, which every record so far was written with.
    EXPECT_EQ(common::kDefaultXorKey, game::Settings::get("RecordXorKey").get<int>());

    // A settings file in the writable directory overrides the shipped one; it takes effect at the
    // next reload.
    std::string own = engine::FileUtils::shared().getWritablePath() + game::Settings::kFileName;
    writeAll(own, R"({"RecordXorKey": 195})");
    game::Settings::reload();
    EXPECT_EQ(common::recordXorKey(), 195);
    common::SaveUserRecordData();
    EXPECT_EQ(readAll(common::globalRecordPath()),
              engine::crypto::xorBytes(engine::crypto::base64UrlEncode(DataRegistry::RecordTxt.dump()), 195));

    // Of another kind or range, or gone: told once, naming the setting, and the default key
    // writes and reads the record.
    struct Case {
        const char* settings;
        const char* told;
    };
    // Several of these would pass if they were simply cut down to a byte: 256 would become 0,
    // while -1 and 18446744073709551615 would both become 255. They have to be refused by their
    // full value, and the message must show that value.
    const Case cases[] = {
        {R"({"RecordXorKey": 55})", "not the number 55"},  // '=' XOR 0x37 is a line feed
        {R"({"RecordXorKey": 256})", "not the number 256"},
        {R"({"RecordXorKey": -1})", "not the number -1"},
        {R"({"RecordXorKey": 18446744073709551615})", "not the number 18446744073709551615"},
        {R"({"RecordXorKey": "167"})", "not the text \"167\""},
        {R"({"RecordXorKey": 167.5})", "not the number 167.5"},
        {R"({"RecordXorKey": [167]})", "not a list"},
        {R"({"RecordXorKey": null})", "RecordXorKey is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        writeAll(own, c.settings);
        game::Settings::reload();
        engine::logrec::clear();
        DataRegistry::RecordTxt = playedGlobalRecord();
        // The key is asked for here, again by the save and again by the load, which is what the
        // count of one message below relies on.
        EXPECT_EQ(common::recordXorKey(), common::kDefaultXorKey);
        EXPECT_NO_THROW(common::SaveUserRecordData());
        EXPECT_EQ(readAll(common::globalRecordPath()), common::encodeGlobalRecord(playedGlobalRecord(), 167));
        common::getGlobalData();
        EXPECT_EQ(DataRegistry::RecordTxt, playedGlobalRecord());
        EXPECT_TRUE(engine::logrec::contains(c.told)) << c.told;
        EXPECT_TRUE(engine::logrec::contains("RecordXorKey")) << "the setting is named";
        EXPECT_TRUE(engine::logrec::contains("(settings.json); the default 167 is used"));
        int told = 0;
        // Each line that has the phrase adds 1, so the sum is the number of times it was told.
        for (const auto& line : engine::logrec::lines()) told += line.find("the default 167 is used") != std::string::npos;
        EXPECT_EQ(told, 1) << "told once, not at every write";
    }

    // An override that does not parse is ignored: the shipped key stands.
    writeAll(own, "{ not json");
    game::Settings::reload();
    EXPECT_EQ(common::recordXorKey(), 167);
}

// What the game writes in each field is what a save gives back: a number outside it (an
// edited or hostile file) is held to its nearer end and a name cut to the setup's length at a
// whole character, each logged with the file and the field; values inside stay as they are.
TEST_F(SaveDataTest, NumbersAndNamesReadFromTheSavesAreHeldToWhatTheGameWrites) {
    struct Case {
        bool global;
        // A JSON pointer to the field the case changes; "/workGrade/3" is entry 3 of the list
        // workGrade.
        const char* pointer;
        Json stored;
        Json held;
        // Part of a log line is enough, so some cases leave out the file name or the stored value.
        const char* logged;  // "" when nothing is to be told
    };
    const std::string longName = [] {
        std::string s;
        // The character takes three bytes in UTF-8, so 2000 of them make the 6000 bytes that the
        // log line reports.
        for (int i = 0; i < 2000; ++i) s += "婉";
        return s;
    }();
    // A range may have both ends: mainProperty[6] runs from -9999 to 99999999, so 1e12 and -1e12
    // end at different limits. Names are cut by characters and not by bytes: three Chinese
    // characters and ten letters keep the first eight characters, which are the three and "abcde".
    const Case cases[] = {
        // The grade that overflowed the month run's sums, and one that read as the end of int.
        {false, "/workGrade/3", 2147483647, 1000, "user_1_0.lua: workGrade[3] held to 1000 (the file says 2147483647)"},
        {false, "/studyGrade/0", 1e30, 100, "user_1_0.lua: studyGrade[0] held to 100 (the file says 1e+30)"},
        {false, "/workUpperLimit/8", -4, 0, "user_1_0.lua: workUpperLimit[8] held to 0"},
        {false, "/workExp/2", 1e9, 1000, "user_1_0.lua: workExp[2] held to 1000"},
        {false, "/work/5", 3, 1, "user_1_0.lua: work[5] held to 1"},
        {false, "/mainData/girl/property/4", -50, 0, "user_1_0.lua: mainData.girl.property[4] held to 0"},
        {false, "/mainData/girl/mainProperty/2", 9000, 400, "user_1_0.lua: mainData.girl.mainProperty[2] held to 400"},
        {false, "/mainData/girl/mainProperty/6", 1e12, 99999999, "user_1_0.lua: mainData.girl.mainProperty[6] held to 99999999"},
        {false, "/mainData/girl/mainProperty/6", -1e12, -9999, "mainData.girl.mainProperty[6] held to -9999"},
        {false, "/mainData/girl/girlBodyData/3", 123456, 999, "user_1_0.lua: mainData.girl.girlBodyData[3] held to 999"},
        {false, "/mainData/year", 99, 14, "user_1_0.lua: mainData.year held to 14"},
        {false, "/mainData/girl/day", 0, 1, "user_1_0.lua: mainData.girl.day held to 1"},
        {false, "/gameEvent/7", -2147483648LL, -99999, "user_1_0.lua: gameEvent[7] held to -99999"},
        {false, "/friendlyNPC/2/0", 5000000, 99999, "user_1_0.lua: friendlyNPC[2][0] held to 99999"},
        {false, "/monsterEvent/0/1", -3, 0, "user_1_0.lua: monsterEvent[0][1] held to 0"},
        {false, "/clothing/1", 1e15, 999, "user_1_0.lua: clothing[1] held to 999"},
        {false, "/musicVolume", 7, 1, "user_1_0.lua: musicVolume held to 1"},
        {false, "/gameSpeed", 0.5, 3, "user_1_0.lua: gameSpeed held to 3"},
        {false, "/mainData/girl/name", longName, "婉婉婉婉婉婉婉婉",
         "user_1_0.lua: mainData.girl.name cut to its first 8 characters (the file holds 6000 bytes)"},
        {false, "/mainData/father/name", "林守诚abcdefghij", "林守诚abcde", "user_1_0.lua: mainData.father.name cut"},
        {true, "/Achieve/4/isGet", 7, 1, "userRecord_1_0.lua: Achieve[4].isGet held to 1"},
        {true, "/Achieve/0/condition/1/1", 300, 1, "userRecord_1_0.lua: Achieve[0].condition[1][1] held to 1"},
        {true, "/shopMall/3", 5, 1, "userRecord_1_0.lua: shopMall[3] held to 1"},
        {true, "/chahua/0", -1, 0, "userRecord_1_0.lua: chahua[0] held to 0"},
        {true, "/nextUseSceneID", 99, 32, "userRecord_1_0.lua: nextUseSceneID held to 32"},
        {true, "/ClothesID/2", 4096, 999, "userRecord_1_0.lua: ClothesID[2] held to 999"},
        // Inside what the game writes: as read.
        {false, "/workGrade/2", 57, 57, ""},
        {false, "/mainData/girl/mainProperty/6", -9999, -9999, ""},
        {false, "/gameEvent/3", -1, -1, ""},
        {false, "/mainData/girl/name", "林小婉", "林小婉", ""},
        {false, "/mainData/girl/mainProperty/7", true, true, ""},  // the ill flag
        {true, "/ClothesID/2", 206, 206, ""},
    };
    for (const auto& c : cases) {
        // Cut to 60 bytes, because one case stores a name of 6000.
        SCOPED_TRACE(c.pointer + (" = " + c.stored.dump()).substr(0, 60));
        engine::logrec::clear();
        Json record = c.global ? playedGlobalRecord() : playedSlotRecord();
        if (!c.global) {
            // The cases point into these lists, so they are given enough entries, each with a
            // value inside its range; otherwise the comparison of whole records below would find
            // other fields changed.
            record["mainData"]["girl"]["mainProperty"] = Json::parse("[12, 10, 0, 132, 68, 70, 1500, false, true]");
            record["mainData"]["girl"]["girlBodyData"] = Json::parse("[1, 0, 1, 0, 2, 0, 1, 0, 0, 100, 0]");
            record["friendlyNPC"] = Json::parse("[[0, 0], [0, 0], [3, 1]]");
        }
        const Json::json_pointer at(c.pointer);
        record[at] = c.stored;
        if (c.global) {
            // Written through the encoder directly and not by saving the registry's record, so the
            // value is sure to reach the file as the case states it.
            writeAll(common::globalRecordPath(), common::encodeGlobalRecord(record, 167));
            common::getGlobalData();
        } else {
            writeAll(common::slotSavePath(), common::encodeSlotSave(record));
            common::getNativeData();
            EXPECT_FALSE(common::NATIVE_DATA_ERROR);
        }
        const Json& read = c.global ? DataRegistry::RecordTxt : DataRegistry::DefaultTxt;
        EXPECT_EQ(read[at], c.held);
        // Nothing else moved.
        record[at] = c.held;
        EXPECT_EQ(read, record);
        if (*c.logged)
            EXPECT_TRUE(engine::logrec::contains(c.logged)) << c.logged;
        else
            EXPECT_FALSE(engine::logrec::contains(c.global ? "userRecord_1_0.lua: " : "user_1_0.lua: "));
    }
}

// A file whose every flag is out of range tells a few of them, then how many more.
TEST_F(SaveDataTest, AFileFullOfHeldValuesIsToldInAFewLines) {
    Json record = playedSlotRecord();
    // 4000000000 does not fit a signed 32-bit number, so each flag has to be held to 99999 before
    // it is used as an int.
    record["gameEvent"] = Json(std::vector<long long>(499, 4000000000LL));
    writeAll(common::slotSavePath(), common::encodeSlotSave(record));
    common::getNativeData();
    EXPECT_EQ(DataRegistry::DefaultTxt["gameEvent"], Json(std::vector<int>(499, 99999)));
    int told = 0;
    // Searching backwards from position 0 matches only at the start of the line, so the summary
    // line is not counted.
    for (const auto& line : engine::logrec::lines()) told += line.rfind("user_1_0.lua: gameEvent[", 0) == 0;
    // 20 lines of their own and 479 in the summary make up the 499 flags.
    EXPECT_EQ(told, 20);
    EXPECT_TRUE(engine::logrec::contains("user_1_0.lua: 479 more fields held to what the game writes"));
}

// A record's player id that is no short identifier (a hostile login reply kept in an older
// record) gives way to the device's, which every request can carry.
TEST_F(SaveDataTest, ARecordedPlayerIdThatIsNoShortIdentifierGivesWayToTheDevices) {
    // These break the rule by length, by a space, by a line feed and by being empty. The 65 digits
    // are one more than the longest id accepted in the loop below, which has 64.
    for (std::string uuid : {std::string(1000000, 'a'), std::string("a b"), std::string("x\n"), std::string(65, '7'),
                             std::string("")}) {
        SCOPED_TRACE(uuid.substr(0, 10) + " (" + std::to_string(uuid.size()) + " bytes)");
        engine::logrec::clear();
        Json record = playedGlobalRecord();
        record["UUID"] = uuid;
        writeAll(common::globalRecordPath(), common::encodeGlobalRecord(record, 167));
        common::loadGlobalRecordAtStartup();
        EXPECT_EQ(DataRegistry::RecordTxt["UUID"], engine::Device::identifier());
        // The message gives the size and not the id, so an id of a million characters does not
        // fill the log.
        EXPECT_TRUE(engine::logrec::contains("userRecord_1_0.lua: UUID is no short identifier (" +
                                             std::to_string(uuid.size()) + " bytes)"));
    }
    for (const char* uuid : {"f00dcafe", "A-b_9", "0123456789012345678901234567890123456789012345678901234567890123"}) {
        Json record = playedGlobalRecord();
        record["UUID"] = uuid;
        writeAll(common::globalRecordPath(), common::encodeGlobalRecord(record, 167));
        common::loadGlobalRecordAtStartup();
        EXPECT_EQ(DataRegistry::RecordTxt["UUID"], uuid);
    }
}

// A FIFO, a huge file or an endless device in place of a save is a damaged file: it is not
// read (no wait, no memory eaten), it is kept aside, and the game goes on from the template.
TEST_F(SaveDataTest, WhatIsNoRegularFileOfASavesSizeIsADamagedFileKeptAside) {
    for (jhtest::NotAFile kind : jhtest::kNotAFile) {
        SCOPED_TRACE(jhtest::describe(kind));
        // A new directory for each kind means that the file moved aside gets the plain damaged
        // name, without a number.
        jhtest::freshWritableDir();
        engine::logrec::clear();
        common::NATIVE_DATA_ERROR = false;
        DataRegistry::DefaultTxt = playedSlotRecord();
        DataRegistry::RecordTxt = playedGlobalRecord();
        jhtest::putInPlace(common::slotSavePath(), kind);
        jhtest::putInPlace(common::globalRecordPath(), kind);
        const auto started = std::chrono::steady_clock::now();

        // Something lies at the path, so a save is reported whatever its type; only loading finds
        // out that it cannot be read.
        ASSERT_TRUE(common::hasSlotSave());
        common::getNativeData();
        common::loadGlobalRecordAtStartup();
        // Opening a FIFO for reading normally waits for a writer, and an endless device never
        // reaches its end, so taking long is itself a failure here.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << "read, or waited on";

        EXPECT_TRUE(common::NATIVE_DATA_ERROR);
        EXPECT_EQ(DataRegistry::DefaultTxt, DataRegistry::defaultTemplate());
        EXPECT_EQ(DataRegistry::RecordTxt["shopMall"], DataRegistry::recordTemplate()["shopMall"]);
        for (const std::string& path : {common::slotSavePath(), common::globalRecordPath()}) {
            SCOPED_TRACE(path);
            EXPECT_TRUE(engine::logrec::contains(path + " is ") || engine::logrec::contains(path + " holds "));
            // Kept aside as it was: the same kind of thing under the damaged name.
            struct stat aside {};
            // lstat looks at the entry itself; stat would follow the device link and describe its
            // target.
            ASSERT_EQ(::lstat((path + game::SaveFiles::DamagedSuffix).c_str(), &aside), 0);
            EXPECT_EQ(kind == jhtest::NotAFile::Fifo, S_ISFIFO(aside.st_mode));
            EXPECT_EQ(kind == jhtest::NotAFile::DeviceLink, S_ISLNK(aside.st_mode));
            // 100 << 20 is 104857600 bytes: the oversized file must be moved whole, not cut.
            EXPECT_EQ(kind == jhtest::NotAFile::Oversized, S_ISREG(aside.st_mode) && aside.st_size == (100 << 20));
        }
        // The two files differ afterwards: the slot save is absent until the game saves again,
        // while the global record is rewritten during the load.
        EXPECT_FALSE(common::hasSlotSave());
        // The record starts again from its template, written at once.
        auto onDisk = common::decodeGlobalRecord(readAll(common::globalRecordPath()), 167);
        ASSERT_TRUE(onDisk);
        EXPECT_EQ((*onDisk)["shopMall"], DataRegistry::recordTemplate()["shopMall"]);
    }
}

// One that cannot be moved aside stays as it is, and nothing is written over it.
TEST_F(SaveDataTest, AFifoInPlaceOfASaveThatCannotBeMovedIsNeitherReadNorWrittenOver) {
    jhtest::putInPlace(common::slotSavePath(), jhtest::NotAFile::Fifo);
    jhtest::putInPlace(common::globalRecordPath(), jhtest::NotAFile::Fifo);
    engine::FileUtils::shared().setRenameErrorForTest(EACCES);
    common::getNativeData();
    common::loadGlobalRecordAtStartup();
    // Both saves must refuse, since a rename over the FIFO would remove it and an open for writing
    // could wait for a reader.
    EXPECT_THROW(common::SaveUserData(), engine::FileError);
    EXPECT_THROW(common::SaveUserRecordData(), engine::FileError);
    for (const std::string& path : {common::slotSavePath(), common::globalRecordPath()}) {
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        // Still a FIFO at the original path, so neither the loads nor the saves replaced it.
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << path;
        EXPECT_TRUE(engine::logrec::contains(path + " is a FIFO; it is not read"));
    }
    EXPECT_TRUE(engine::logrec::contains("全局存档读取失败，且无法另存（Permission denied）"));
}

TEST_F(SaveDataTest, DeleteSlotSave) {
    EXPECT_FALSE(common::hasSlotSave());
    // Deleting when there is no save must be harmless; an exception here would end the test.
    common::deleteSlotSave();
    common::SaveUserData();
    EXPECT_TRUE(common::hasSlotSave());
    common::deleteSlotSave();
    EXPECT_FALSE(common::hasSlotSave());
}

}  // namespace
