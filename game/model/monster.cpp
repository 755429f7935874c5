#include "model/monster.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "model/goods/goods_tables.h"
#include "model/model_support.h"
#include "model/story_flag_link.h"

namespace game {

namespace ms = modelsupport;

namespace {

const Json* monsterTable() { return tableOrLoad(DataRegistry::MonsterTxt, "monster"); }

const Json* monsterRows() {
    const Json* rows = ms::find(monsterTable(), "monster");
    return rows && rows->is_array() ? rows : nullptr;
}

// A text field that a hand-edited table may hold as a number.
std::string textOf(const Json* v) {
    if (auto t = ms::asText(v)) return *t;
    if (auto n = ms::asInt(v)) return std::to_string(*n);
    return "";
}

std::string numbered(const char* format, int n) {
    char buf[48];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

}  // namespace

std::string Monster::getTypeLabel(const std::string& key) { return ms::asText(ms::find(monsterTable(), key.c_str())).value_or(""); }

int Monster::getMonsterCount() {
    const Json* rows = monsterRows();
    return rows ? int(rows->size()) : 0;
}

std::optional<Monster> Monster::getMonsterById(int id) {
    const Json* row = ms::element(monsterRows(), id < 0 ? size_t(-1) : size_t(id));
    if (!row || !row->is_object()) return std::nullopt;
    Monster m;
    m.m_id = ms::asInt(ms::find(row, "id")).value_or(id);
    m.m_name = ms::asText(ms::find(row, "name")).value_or("");
    m.m_type = ms::asText(ms::find(row, "type")).value_or("");
    m.m_attackType = ms::asText(ms::find(row, "pAtkType")).value_or("");
    m.m_blood = ms::asNumber(ms::find(row, "blood")).value_or(0);
    m.m_pAtk = ms::asNumber(ms::find(row, "pAtk")).value_or(0);
    m.m_DEF = ms::asNumber(ms::find(row, "DEF")).value_or(0);
    m.m_fagong = ms::asNumber(ms::find(row, "fagong")).value_or(0);
    m.m_fafang = ms::asNumber(ms::find(row, "fafang")).value_or(0);
    m.probability = ms::asInt(ms::find(row, "probability")).value_or(0);
    m.m_profit = textOf(ms::find(row, "profit"));
    m.m_skin = ms::asInt(ms::find(row, "skin")).value_or(0);
    m.m_soundEffect = textOf(ms::find(row, "soundEffect"));
    m.m_specialEffects = textOf(ms::find(row, "specialEffects"));
    m.m_x = ms::asInt(ms::find(row, "x")).value_or(0);
    m.m_y = ms::asInt(ms::find(row, "y")).value_or(0);
    m.m_goodsArray = goodstables::idList(ms::find(row, "goods"));
    if (m.m_goodsArray.empty()) m.m_goodsArray = goodstables::idList(ms::find(monsterTable(), "randomProp"));
    return m;
}

std::vector<Monster> Monster::getMonsterArray() {
    std::vector<Monster> book;
    int n = getMonsterCount();
    for (int i = 0; i < n; ++i) {
        int met = StoryFlagLink::status(FlagRegistry::CrossPlay, numbered("firstMonster%d", i)).value_or(0);
        Monster entry;
        auto row = met != 0 ? getMonsterById(i) : std::nullopt;
        if (row) {
            entry.m_id = row->m_id;
            entry.m_name = row->m_name;
            entry.m_type = row->m_type;
            entry.m_skin = row->m_skin;
        } else {
            entry.m_name = LockedName;
            entry.m_skin = LockedSkin;
        }
        book.push_back(std::move(entry));
    }
    return book;
}

engine::Vec2 Monster::getPoint() const {
    double x = (640.0 + m_x) * 853.0 / 960.0 + OFFSET - 100.0;
    double y = (140.0 + m_y) * 640.0 / 540.0;
    return {float(x), float(y)};
}

}  // namespace game
