#include "model/npc.h"

#include <nlohmann/json.hpp>

#include "foundation/data_registry.h"
#include "model/model_support.h"

namespace game {

namespace ms = modelsupport;

std::vector<NPC> NPC::getAllNPC() {
    std::vector<NPC> list;
    const Json* rows = ms::find(tableOrLoad(DataRegistry::NPCTxt, "npc"), "npc");
    if (!rows || !rows->is_array()) return list;
    std::string father = "fatherName";
    if (auto t = ms::asText(ms::find(tableOrLoad(DataRegistry::OtherTxt, "other"), "father"))) father = *t;
    for (size_t i = 1; i < rows->size(); ++i) {
        const Json& row = (*rows)[i];
        NPC n;
        n.m_id = ms::asInt(ms::find(&row, "id")).value_or(int(i));
        if (n.m_id == 33) continue;
        n.m_name = n.m_id == 3 ? father : ms::asText(ms::find(&row, "name")).value_or("");
        n.m_head = ms::asInt(ms::find(&row, "head")).value_or(0);
        n.m_npcStr = "images/npc/LiHui_" + std::to_string(ms::asInt(ms::find(&row, "npc")).value_or(0)) + ".png";
        list.push_back(std::move(n));
    }
    return list;
}

}  // namespace game
