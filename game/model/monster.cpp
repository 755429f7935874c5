/*
 * Reads the monster table into rows kept by position and serves single monsters, label texts and
 * the monster book from them. A row that is no record keeps its place as an empty entry, so
 * positions stay in step with the table. The book joins these rows with the cross-play flags,
 * which tell the monsters already met from those still locked.
 */
#include "model/monster.h"

#include <cstdio>
#include <map>

#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/table_rows.h"
#include "model/story_flag_link.h"

namespace game {

namespace {

// The monster table as the game reads it: a row for each monster (nothing for a row that is no
// record), with its loot already settled, and the labels of the natures and kinds of attack.
struct MonsterTable {
    // Lets tableRowCount tell an empty list, which counts 0, from a table without one, which gives
    // nothing.
    bool listed = false;  // the table held its list of monsters
    std::vector<std::optional<Monster>> rows;
    std::map<std::string, std::string> labels;
};

MonsterTable readMonsters(const RowRead& table) {
    MonsterTable t;
    const std::vector<int> randomProp = table.wholes("randomProp");
    t.listed = table.strict() || (table.isRecord() && table.has("monster") && table.field("monster").isList());
    table.field("monster").each([&](const RowRead& row) {
        // Taken before the row is added, so it is the row's own 0-based index; fromRow gets it as
        // the fallback for the id.
        const int position = int(t.rows.size());
        if (!row.strict() && !row.isRecord()) {
            // An empty place is kept because lookups go by index; leaving it out would shift every
            // later monster down by one.
            t.rows.push_back(std::nullopt);
            return;
        }
        Monster m = Monster::fromRow(row, position);
        // A row without loot of its own drops from the table's list.
        if (m.getGoodsIdArray().empty()) m.setGoodsIdArray(randomProp);
        t.rows.push_back(std::move(m));
    });
    for (const char* key : {"bad", "middling", "good", "physical", "fagong"}) t.labels[key] = table.text(key);
    return t;
}

const TableRows<MonsterTable> kMonsters(DataRegistry::MonsterTxt, "monster", readMonsters);

std::string numbered(const char* format, int n) {
    char buf[48];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

}  // namespace

Monster Monster::fromRow(const RowRead& row, int position) {
    Monster m;
    m.m_id = row.whole("id", position);
    m.m_name = row.text("name");
    m.m_type = row.text("type");
    m.m_attackType = row.text("pAtkType");
    m.m_blood = row.wholeNumber("blood");
    m.m_pAtk = row.wholeNumber("pAtk");
    m.m_DEF = row.wholeNumber("DEF");
    m.m_fagong = row.wholeNumber("fagong");
    m.m_fafang = row.wholeNumber("fafang");
    m.probability = row.whole("probability");
    // The sound and the effect are ids written as texts.
    m.m_profit = row.textOrDigits("profit");
    m.m_skin = row.whole("skin");
    m.m_soundEffect = row.textOrDigits("soundEffect");
    m.m_specialEffects = row.textOrDigits("specialEffects");
    m.m_x = row.whole("x");
    m.m_y = row.whole("y");
    m.m_goodsArray = row.wholes("goods");
    return m;
}

std::string Monster::getTypeLabel(const std::string& key) {
    const auto& labels = kMonsters.rows().labels;
    auto it = labels.find(key);
    return it == labels.end() ? "" : it->second;
}

int Monster::getMonsterCount() { return int(kMonsters.rows().rows.size()); }

std::optional<int> Monster::tableRowCount() {
    const MonsterTable& t = kMonsters.rows();
    return t.listed ? std::optional<int>(int(t.rows.size())) : std::nullopt;
}

// The id is the row's position and not the id written in the row. A negative one, one past the end
// and the place of an unusable row all give nothing.
std::optional<Monster> Monster::getMonsterById(int id) {
    const auto& rows = kMonsters.rows().rows;
    if (id < 0 || size_t(id) >= rows.size()) return std::nullopt;
    return rows[size_t(id)];
}

std::vector<Monster> Monster::getMonsterArray() {
    std::vector<Monster> book;
    int n = getMonsterCount();
    for (int i = 0; i < n; ++i) {
        // The flag's name carries the row index, so row 3 looks up firstMonster3; a flag without a
        // status counts as not met.
        int met = StoryFlagLink::status(FlagRegistry::CrossPlay, numbered("firstMonster%d", i)).value_or(0);
        Monster entry;
        // A monster that was met but whose row is unusable is shown as locked too, so the book has
        // one entry for each table row.
        auto row = met != 0 ? getMonsterById(i) : std::nullopt;
        if (row) {
            // Just these four fields are copied; the entry's fighting values stay at their
            // defaults, so use getMonsterById for a full monster.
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
    // The offsets are added before scaling, and the decimal constants keep the division from
    // cutting off fractions. With m_x and m_y at 0, x is 568.67 - 100 = 468.67 plus OFFSET, and y
    // is about 165.93.
    double x = (640.0 + m_x) * 853.0 / 960.0 + OFFSET - 100.0;
    double y = (140.0 + m_y) * 640.0 / 540.0;
    return {float(x), float(y)};
}

}  // namespace game
