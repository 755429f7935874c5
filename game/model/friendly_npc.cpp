/*
 * Holds a class-wide list with one record per entry of members() and moves it to and from the save
 * by position: pair i belongs to entry i. initFriendlyNPC has to run before look-ups or saving
 * have anything to work on. releaseFriendlyNPCData empties the list, which lets the next init read
 * the save again.
 */
#include "model/friendly_npc.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "model/model_support.h"

namespace game {

namespace ms = modelsupport;

std::vector<FriendlyNPC::Ptr> FriendlyNPC::m_FriendlyNPCArray;

// The order here is part of the save format, because the pairs carry no name: moving an entry
// would hand its saved favour to another character.
const std::vector<FriendlyNPC::Member>& FriendlyNPC::members() {
    static const std::vector<Member> m = {
        {Hong_Zhou, 69},   {Dun_Er, 49},       {Jing_Xian, 48},    {Shuang_Er, 110},   {Qiu_Xingyu, 82},
        {Chen_Jialuo, 4},  {Meng_Sanjian, 13}, {Qin_JianQuan, 10}, {Lu_GongGong, 21},  {Hong_Zhan, 101},
        {Lv_SiNiang, 68},  {Fang_ShiYu, 71},   {Zhu_XiaoLiu, 59},  {Yu_LianCheng, 103}, {Li_CongEr, 75},
        {Gu_NanJue, 109},  {RuoBai_DuoJie, 96},
    };
    return m;
}

FriendlyNPC::Ptr FriendlyNPC::create(const std::string& name, int favour, int gifts) {
    auto n = std::make_shared<FriendlyNPC>();
    n->m_Name = name;
    n->m_FriendlyAttr = favour;
    n->m_SendGifAttr = gifts;
    return n;
}

void FriendlyNPC::initFriendlyNPC() {
    if (!m_FriendlyNPCArray.empty()) return;
    // Zero records come first, so a character without a saved pair still exists with favour 0 and
    // gifts 0.
    for (const auto& m : members()) m_FriendlyNPCArray.push_back(create(m.name, 0, 0));
    const Json* saved = ms::find(&ms::slotRecord(), "friendlyNPC");
    if (!saved || !saved->is_array()) return;
    if (saved->size() > m_FriendlyNPCArray.size())
        engine::logf("friendlyNPC holds %zu pairs; the ones past %zu are ignored", saved->size(),
                     m_FriendlyNPCArray.size());
    // Both bounds matter: 15 saved pairs leave the last two characters at 0, and 20 pairs stop
    // after the seventeenth.
    for (size_t i = 0; i < saved->size() && i < m_FriendlyNPCArray.size(); ++i) {
        const Json* pair = &(*saved)[i];
        if (auto f = ms::asInt(ms::element(pair, 0))) m_FriendlyNPCArray[i]->m_FriendlyAttr = *f;
        if (auto g = ms::asInt(ms::element(pair, 1))) m_FriendlyNPCArray[i]->m_SendGifAttr = *g;
    }
}

FriendlyNPC::Ptr FriendlyNPC::getFriendlyNPCByName(const std::string& name) {
    for (const auto& n : m_FriendlyNPCArray)
        if (n->m_Name == name) return n;
    return nullptr;
}

namespace {
// The part must not be empty, since find would then return 0 forever.
std::string removeAll(std::string s, const std::string& part) {
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part)) s.erase(at, part.size());
    return s;
}
}  // namespace

// "HongZhou_FAttr" is cut to "HongZhou" and gives that record's favour. Before initFriendlyNPC
// even a known name gives -1, as the list is empty.
int FriendlyNPC::getFriendlyNPCAttr(const std::string& key) {
    if (key.find("_FAttr") != std::string::npos) {
        auto n = getFriendlyNPCByName(removeAll(key, "_FAttr"));
        return n ? n->m_FriendlyAttr : -1;
    }
    if (key.find("_GAttr") != std::string::npos) {
        auto n = getFriendlyNPCByName(removeAll(key, "_GAttr"));
        return n ? n->m_SendGifAttr : -1;
    }
    return -1;
}

void FriendlyNPC::saveFriendlyNPCData() {
    // Without a list of the play there is nothing to write; the saved pairs stay as they are.
    if (m_FriendlyNPCArray.empty()) return;
    Json& record = ms::slotRecord();
    Json& list = record["friendlyNPC"];
    if (!list.is_array()) list = Json::array();
    list.clear();
    for (const auto& n : m_FriendlyNPCArray) list.push_back(Json::array({n->m_FriendlyAttr, n->m_SendGifAttr}));
}

void FriendlyNPC::releaseFriendlyNPCData() { m_FriendlyNPCArray.clear(); }

}  // namespace game
