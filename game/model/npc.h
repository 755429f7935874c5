// The speaker table (`NPCTxt.npc`, a row by speaker id), read once with the table, and the
// gallery's character book made from it: one entry per speaker, without the girl and the
// narrator.
#pragma once

#include <string>
#include <vector>

namespace game {

// One row of the speaker table: the name, the face in the dialogue box and the full figure.
struct Speaker {
    int id = 0;
    std::string name;
    int head = 0;
    int npc = 0;
};

class NPC {
public:
    // The speaker with that id (the row at that place), or nullptr when the table has none.
    static const Speaker* speaker(int id);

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
