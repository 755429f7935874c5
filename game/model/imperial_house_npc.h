// The palace staff of the imperial household, whom the girl may ask for an audience: the rows of
// `ImperialHouseTxt.imperialHouseNPC`, read once with the table.
#pragma once

#include <string>
#include <vector>

namespace game {

class RowRead;

class ImperialHouseNPC {
public:
    // One record per staff row, for the given year: from year 10, while the emperor's
    // assassination (story flag First_Assassination_Emperor) has not happened (status not 1),
    // the last row stands in place of "李姑姑" at position 6; otherwise the last row is left out.
    // Always 11 records when the table is whole.
    static std::vector<ImperialHouseNPC> getImperialHouseNPCArray(int year, int assassinationStatus);
    // The same for the year of the play and the flag's current status (a flag the story
    // registry does not hold reads as 0).
    static std::vector<ImperialHouseNPC> getImperialHouseNPCArray();

    int getID() const { return m_id; }
    const std::string& getName() const { return m_name; }
    int getReputation() const { return m_reputation; }
    int getAdd() const { return m_add; }
    int getNPCID() const { return m_NPCId; }
    int getIsStrike() const { return m_isStrike; }
    void setID(int v) { m_id = v; }
    void setName(const std::string& v) { m_name = v; }
    void setReputation(int v) { m_reputation = v; }
    void setAdd(int v) { m_add = v; }
    void setNPCID(int v) { m_NPCId = v; }
    void setIsStrike(int v) { m_isStrike = v; }

    // The reader of one row, which is its form.
    static ImperialHouseNPC fromRow(const RowRead& row);

private:
    int m_id = 0;
    std::string m_name;
    int m_reputation = 0;
    int m_add = 0;
    int m_NPCId = 0;
    int m_isStrike = 0;
};

}  // namespace game
