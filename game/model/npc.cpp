/*
 * Turns the speaker table into a list in which a row's place serves as its speaker id, and answers
 * from that list. speaker hands out a pointer to one row, while getAllNPC copies the rows into
 * gallery entries with a picture path.
 */
#include "model/npc.h"

#include <optional>

#include "foundation/data_registry.h"
#include "foundation/table_rows.h"
#include "foundation/text_tables.h"

namespace game {

namespace {

// The rows by place; a row that is no record (a lenient read) is no speaker.
std::vector<std::optional<Speaker>> readSpeakers(const RowRead& table) {
    std::vector<std::optional<Speaker>> rows;
    table.field("npc").each([&](const RowRead& row) {
        if (!row.strict() && !row.isRecord()) {
            // The empty entry holds the place. speaker looks up by place, so dropping row 5 would
            // make id 6 find row 7.
            rows.push_back(std::nullopt);
            return;
        }
        rows.push_back(
            Speaker{row.whole("id", int(rows.size())), row.text("name"), row.whole("head"), row.whole("npc")});
    });
    return rows;
}

const TableRows<std::vector<std::optional<Speaker>>> kSpeakers(DataRegistry::NPCTxt, "npc", readSpeakers);

}  // namespace

const Speaker* NPC::speaker(int id) {
    const auto& rows = kSpeakers.rows();
    if (id < 0 || size_t(id) >= rows.size() || !rows[size_t(id)]) return nullptr;
    return &*rows[size_t(id)];
}

std::vector<NPC> NPC::getAllNPC() {
    std::vector<NPC> list;
    const auto& rows = kSpeakers.rows();
    if (rows.empty()) return list;
    const std::string father =
        TextTables::text(fieldOrLoad(DataRegistry::OtherTxt, "other"), "father").value_or("fatherName");
    for (size_t i = 1; i < rows.size(); ++i) {
        // An empty row still gets an entry: its place as id, a blank name and the picture
        // LiHui_0.png.
        const Speaker s = rows[i].value_or(Speaker{int(i), "", 0, 0});
        if (s.id == 33) continue;
        NPC n;
        n.m_id = s.id;
        n.m_name = s.id == 3 ? father : s.name;
        n.m_head = s.head;
        n.m_npcStr = "images/npc/LiHui_" + std::to_string(s.npc) + ".png";
        list.push_back(std::move(n));
    }
    return list;
}

}  // namespace game
