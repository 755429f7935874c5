/*
 * Draws a notice for the current year, builds the open one from the table, tests its conditions
 * and pays its reward. The draw only returns an id and create only reads the flag, so storing the
 * id in Every_Year_HuangBang, and resetting it, falls to the caller. Each create gives a new
 * object that keeps its own copy of the row's values.
 */
#include "story/huang_bang.h"

#include <optional>
#include <utility>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "foundation/table_rows.h"
#include "model/game_data_handle.h"
#include "model/main_person_info.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

namespace {

// One notice as the table writes it; a row a lenient read finds no record is nothing.
struct NoticeRow {
    std::optional<int> id, rank;
    std::string info;
    std::vector<std::pair<std::string, int>> conditions, rewards;
};
using NoticeRows = std::vector<std::optional<NoticeRow>>;

// The notices' form, read once with the table: conditions are [state key, minimum], rewards
// [state key, value].
NoticeRows readNotices(const RowRead& table) {
    NoticeRows rows;
    table.field("huangbang").each([&](const RowRead& row) {
        // The empty entry keeps later rows at their places, which create uses as the index.
        if (!row.strict() && !row.isRecord()) {
            rows.emplace_back();
            return;
        }
        NoticeRow n;
        n.id = row.optionalWhole("id");
        n.rank = row.optionalWhole("rank");
        n.info = row.text("info");
        auto pairs = [&](const char* key, std::vector<std::pair<std::string, int>>& into) {
            for (const auto& p : row.pairs(key))
                if (p) into.push_back(*p);
        };
        pairs("condition", n.conditions);
        pairs("add", n.rewards);
        rows.push_back(std::move(n));
    });
    return rows;
}

const TableRows<NoticeRows> kNotices(DataRegistry::HuangBangTxt, "huangbang", readNotices);

}  // namespace

int HuangBang::rankOfYear(int year) { return year <= 9 ? 0 : year <= 11 ? 1 : 2; }

int HuangBang::getRandomHuangIdBangByRank() {
    int rank = rankOfYear(MainPersonInfo::sharedMainPersonInfo()->getNumberYear());
    std::vector<int> ids;
    // A row without a rank becomes -1 here and can't match, since rankOfYear gives 0 to 2.
    for (const auto& row : kNotices.rows())
        if (row && row->rank.value_or(-1) == rank) ids.push_back(row->id.value_or(-1));
    if (ids.empty()) {
        engine::log("imperial notices: no notice of rank " + std::to_string(rank));
        return -1;
    }
    // The draw counts from 1, so with three ids a draw of 3 picks index 2. The list can't be empty
    // at this point.
    return ids[size_t(engine::Random::upTo(int(ids.size())) - 1)];
}

HuangBang::Ptr HuangBang::create() {
    auto flag = GameEvent::getEventByEventName(Every_Year_HuangBang);
    // A missing flag reads as -1, the same as no open notice.
    int open = flag ? flag->getEventStatus() : -1;
    if (open < 0) return nullptr;
    const NoticeRows& all = kNotices.rows();
    // The flag is used as a position, not matched against the rows' ids, so an id in the table has
    // to equal its row's place. Negative values have already returned, which keeps the cast to
    // size_t from wrapping.
    if (size_t(open) >= all.size() || !all[size_t(open)]) {
        engine::log("imperial notices: no notice " + std::to_string(open));
        return nullptr;
    }
    const NoticeRow& row = *all[size_t(open)];
    auto notice = std::make_shared<HuangBang>();
    notice->m_id = row.id.value_or(open);
    notice->m_rank = row.rank.value_or(0);
    notice->m_info = row.info;
    for (const auto& [key, minimum] : row.conditions)
        notice->m_conditionArray.push_back(HuangBangCondition::create(key, minimum));
    for (const auto& [key, value] : row.rewards) notice->m_addArray.push_back(HuangBangAdd::create(key, value));
    return notice;
}

bool HuangBang::isMeetConditions() const {
    for (const auto& c : m_conditionArray)
        if (GameDataHandle::getTempValueByKey(c->getName()) < c->getConditionValue()) return false;
    return true;
}

// Neither tests the conditions nor records the payment: callers ask isMeetConditions first, and a
// second call applies every pair again.
void HuangBang::huangBangadd() const {
    for (const auto& a : m_addArray) GameDataHandle::setValueByKey(a->getName(), a->getAddValue());
}

}  // namespace game
