#include "story/huang_bang.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "model/game_data_handle.h"
#include "model/main_person_info.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

namespace {

// The notice rows in table order; none when the table cannot be had.
const Json& rows() {
    static const Json none = Json::array();
    const Json* t = tableOrLoad(DataRegistry::HuangBangTxt, "huangbang");
    if (!t || !t->is_object() || !t->contains("huangbang") || !(*t)["huangbang"].is_array()) return none;
    return (*t)["huangbang"];
}

int wholeAt(const Json& row, const char* key, int otherwise) {
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int>() : otherwise;
}

// The [key, number] pairs of a row's list.
std::vector<std::pair<std::string, int>> pairsAt(const Json& row, const char* key) {
    std::vector<std::pair<std::string, int>> pairs;
    auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return pairs;
    for (const auto& p : *it)
        if (p.is_array() && p.size() == 2 && p[0].is_string() && p[1].is_number_integer())
            pairs.emplace_back(p[0].get<std::string>(), p[1].get<int>());
    return pairs;
}

}  // namespace

int HuangBang::rankOfYear(int year) { return year <= 9 ? 0 : year <= 11 ? 1 : 2; }

int HuangBang::getRandomHuangIdBangByRank() {
    int rank = rankOfYear(MainPersonInfo::sharedMainPersonInfo()->getNumberYear());
    std::vector<int> ids;
    for (const auto& row : rows())
        if (row.is_object() && wholeAt(row, "rank", -1) == rank) ids.push_back(wholeAt(row, "id", -1));
    if (ids.empty()) {
        engine::log("imperial notices: no notice of rank " + std::to_string(rank));
        return -1;
    }
    return ids[size_t(engine::Random::upTo(int(ids.size())) - 1)];
}

HuangBang::Ptr HuangBang::create() {
    auto flag = GameEvent::getEventByEventName(Every_Year_HuangBang);
    int open = flag ? flag->getEventStatus() : -1;
    if (open < 0) return nullptr;
    const Json& all = rows();
    if (size_t(open) >= all.size() || !all[size_t(open)].is_object()) {
        engine::log("imperial notices: no notice " + std::to_string(open));
        return nullptr;
    }
    const Json& row = all[size_t(open)];
    auto notice = std::make_shared<HuangBang>();
    notice->m_id = wholeAt(row, "id", open);
    notice->m_rank = wholeAt(row, "rank", 0);
    notice->m_info = row.value("info", "");
    for (const auto& [key, minimum] : pairsAt(row, "condition"))
        notice->m_conditionArray.push_back(HuangBangCondition::create(key, minimum));
    for (const auto& [key, value] : pairsAt(row, "add")) notice->m_addArray.push_back(HuangBangAdd::create(key, value));
    return notice;
}

bool HuangBang::isMeetConditions() const {
    for (const auto& c : m_conditionArray)
        if (GameDataHandle::getTempValueByKey(c->getName()) < c->getConditionValue()) return false;
    return true;
}

void HuangBang::huangBangadd() const {
    for (const auto& a : m_addArray) GameDataHandle::setValueByKey(a->getName(), a->getAddValue());
}

}  // namespace game
