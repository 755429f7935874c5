// The gallery's character book: one entry per speaker of the speaker table, without the girl
// and the narrator.
#pragma once

#include <string>
#include <vector>

namespace game {

class NPC {
public:
    // Entries for speaker ids 1 to 112 without 33, in table order; id 3 shows the father text.
    static std::vector<NPC> getAllNPC();

    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    int getHead() const { return m_head; }
    const std::string& getNPCStr() const { return m_npcStr; }
    void setId(int v) { m_id = v; }
    void setName(const std::string& v) { m_name = v; }
    void setHead(int v) { m_head = v; }
    void setNPCStr(const std::string& v) { m_npcStr = v; }

private:
    int m_id = 0;
    std::string m_name;
    int m_head = 0;
    std::string m_npcStr;
};

}  // namespace game
