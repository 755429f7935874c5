// How a play ends: the world, profession and marriage verdicts drawn from the ending tables
// (EndingTxt, file name "json/data/ending.data") at the last month, and the gallery's two
// lists built from the endings reached in any play.
//
// A row of the tables holds when every one of its condition triples [key, operator, value]
// holds on the girl's effective state (GameDataHandle::getTempValueByKey: worn bonuses
// included, story flags by name, favour keys, -1 for a key that names nothing): operator 1
// greater than, -1 less than, 0 equal, any other operator always. Triples are tested in order
// and a row stops at its first failing one; a row without triples holds.
//
// Each verdict records what was reached in the cross-play flags: "worldEnding%d",
// "professionEnding%d" and "marriageEnding%d", numbered from 0 by row; marriage flags number
// the special rows first, then the normal ones.
#pragma once

#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/dialog.h"

namespace game {

struct EndingShown;

class Ending {
public:
    using Ptr = std::shared_ptr<Ending>;
    using Json = nlohmann::json;

    static constexpr const char* FileName = "json/data/ending.data";
    // A gallery entry not reached yet.
    static constexpr const char* LockedName = "--";
    static constexpr const char* LockedPicture = "images/npcHead/TouXiang_35_0.png";
    // The first 71 illustrations open with a profession of chahuaOpenNames; later ones always show.
    static constexpr int Gated_Chahua_Count = 71;
    // Where the world and profession pictures named by file live.
    static constexpr const char* ScenePictureFolder = "images/gameScene/";

    // The profession endings that open illustrations, in the order of the global record's
    // `chahua` flags.
    static const std::array<const char*, 14>& chahuaOpenNames();
    // The position (1 to 14) of a profession name among them, or 0.
    static int chahuaIndex(std::string_view professionName);

    // The rows each verdict would choose for the present state, counted from 1, without
    // recording anything (the fortune-teller foretells by the profession row): the world
    // row, the profession row, and the normal marriage row. 0 when the table has no row.
    static int chooseWorldRow();
    static int chooseProfessionRow();
    static int chooseNormalMarriageRow();
    // The special marriage row (from 1) whose key is the marriage key, or 0.
    static int findSpecialMarriageRow(const std::string& key);
    // The fortune of profession row (from 1), or nothing when the table has no such row.
    static std::optional<std::string> professionFortune(int row);

    // A new record holding the world verdict; sets its world flag.
    static Ptr judgeWorldEnding();
    // On the record from judgeWorldEnding: the profession verdict, then the marriage verdict
    // (which reads the profession's marriage key). Each sets its flag.
    void judgeProfessionEnding();
    void judgeMarriageEnding();

    // Fill the fields of one part from a chosen row.
    void initworldEnding(const EndingShown& part);
    void initProfessionEnding(const EndingShown& part);
    void initMarriageEnding(const EndingShown& part);

    // The profession gallery: one entry per profession row, open when its flag is 1.
    static std::vector<Ptr> getEndingIncludeArray();
    // The illustration gallery: one entry per illustration row.
    static std::vector<Ptr> getChahuaArray();

    const std::string& getWorldName() const { return m_worldName; }
    const std::string& getWorldAddress() const { return m_worldAddress; }
    // The lines are the record's own list: the dialogue box that plays them uses them up.
    const DialogList& getWorldDialogArray() const { return m_worldDialogArray; }
    const std::string& getProfessionName() const { return m_professionName; }
    const std::string& getMarriage() const { return m_marriage; }
    const std::string& getFortunetelling() const { return m_fortunetelling; }
    const std::string& getBg() const { return m_bg; }
    const std::string& getProfessionAddress() const { return m_professionAddress; }
    const DialogList& getProfessionDialogArray() const { return m_professionDialogArray; }
    const std::string& getMarriageName() const { return m_marriageName; }
    const std::string& getMarriageAddress() const { return m_marriageAddress; }
    const DialogList& getMarriageDialogArray() const { return m_marriageDialogArray; }
    const std::string& getName() const { return m_name; }
    const std::string& getPathStr() const { return m_path; }

    Ending() = default;

private:
    std::string m_worldName, m_worldAddress;
    DialogList m_worldDialogArray = makeDialogList();
    std::string m_professionName, m_marriage, m_fortunetelling, m_bg, m_professionAddress;
    DialogList m_professionDialogArray = makeDialogList();
    std::string m_marriageName, m_marriageAddress;
    DialogList m_marriageDialogArray = makeDialogList();
    std::string m_name, m_path;

    static Ptr galleryEntry(const std::string& name, const std::string& path);
};

}  // namespace game
