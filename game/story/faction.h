// The six factions of the capital, gangs and sects that grow in strength over the game. A
// faction's strength is the story flag "factionStrength<slot>" of its row's slot (0 to 5), so it
// is saved with the play; the rows (id, name, spokesman, dragon-boat win line) are the list
// `faction` of the adventure table. The ranking names the faction of "tempFactionName" in
// dialogue, the dragon-boat winner and the Red Flower Society's standing in the story.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"
#include "story/dialog.h"

namespace game {

// The faction ids.
enum FactionName {
    Hong_Hua_Hui = 0,
    Gai_Bang = 1,
    Tian_Li_Jiao = 2,
    Bai_Lian_Jiao = 3,
    Ju_Jing_Bang = 4,
    Chang_Le_Bang = 5,
};

inline constexpr int Faction_Count = 6;
// The inset of a faction's win line: the dragon boats on the river.
inline constexpr const char* Faction_Win_Inset = "images/event/DuanWuJie_LongZhou.png";

// One faction as it stands: a snapshot, built fresh on every call; changing it changes no flag.
class Faction {
public:
    using Ptr = engine::Ptr<Faction>;

    // The six factions, strongest first; equal strengths keep their slot order.
    static std::vector<Ptr> getFactionSortByStrenght();
    // The strongest faction, or nothing when the table has no faction rows.
    static Ptr getFirstFactionSortByTempStrength();
    // The faction's spokesman (face 0) saying its win line, over the dragon boats.
    static DialogPtr getDialogByFaction(const Faction& faction);
    // The yearly increments 30, 10, 5, 5, 5, 5, a fresh list on every call.
    static std::vector<int> getDefasultTempStrength();
    // The yearly growth: each slot in turn draws up to six times a position of the list; the
    // first draw that finds an increment left adds it to that slot's strength and uses it up.
    // A slot whose six draws find nothing left gains nothing. The list is consumed.
    static void addStrengthEveryYear(std::vector<int>& increments);

    // The strength flag of a slot 0..5 (Faction_Strength0 ... Faction_Strength5); "" for
    // any other slot.
    static std::string strengthFlagName(int slot);

    int getID() const { return m_ID; }
    void setID(int id) { m_ID = id; }
    const std::string& getName() const { return m_Name; }
    void setName(const std::string& name) { m_Name = name; }
    int getStrength() const { return m_Strength; }
    void setStrength(int s) { m_Strength = s; }
    int getNPCID() const { return m_NPCID; }
    void setNPCID(int id) { m_NPCID = id; }
    const std::string& getTalk() const { return m_Talk; }
    void setTalk(const std::string& talk) { m_Talk = talk; }

private:
    int m_ID = 0;
    std::string m_Name;
    int m_Strength = 0;
    int m_NPCID = 0;
    std::string m_Talk;
};

}  // namespace game
