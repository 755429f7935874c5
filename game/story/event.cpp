#include "story/event.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/loading_layer.h"
#include "foundation/save_data.h"
#include "model/monster.h"
#include "story/game_event.h"
#include "story/monster_event.h"
#include "story/overall_situation_event.h"

namespace game {

using Json = nlohmann::json;

namespace {

struct FlagSlot {
    const char* text;
    int status;
};

#define JH_STORY_FLAG_SLOT(constant, text, status) {text, status},
const FlagSlot kBeforeTravel[] = {JH_STORY_FLAGS_BEFORE_TRAVEL(JH_STORY_FLAG_SLOT)};
const FlagSlot kAfterTravel[] = {JH_STORY_FLAGS_AFTER_TRAVEL(JH_STORY_FLAG_SLOT)};
#undef JH_STORY_FLAG_SLOT

static_assert(std::size(kBeforeTravel) == First_LvYou_Slot - 1);
static_assert(std::size(kBeforeTravel) + LvYou_Record_Count + std::size(kAfterTravel) == Story_Flag_Count);

std::string numbered(const char* format, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

// The list under key of a record, or nullptr when the record has no such list.
const Json* listIn(const Json& record, const char* key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return nullptr;
    return &*it;
}

// How many monster rows the table has (the build's counter count).
size_t monsterRows() {
    if (DataRegistry::MonsterTxt || !dataTablePath("monster").empty())
        if (auto n = Monster::tableRowCount()) return size_t(*n);
    engine::log("monster table not loaded: the monster counters are built for " +
                std::to_string(Event::Fallback_Monster_Rows) + " monsters");
    return size_t(Event::Fallback_Monster_Rows);
}

std::vector<engine::Ptr<OverallSituationEvent>> buildOverallSituation() {
    std::vector<engine::Ptr<OverallSituationEvent>> list;
    list.reserve(Overall_Situation_Count);
    const std::pair<const char*, int> groups[] = {
        {"badEnding%d", Bad_Ending_Count},         {"worldEnding%d", World_Ending_Count},
        {"professionEnding%d", Profession_Ending_Count}, {"marriageEnding%d", Marriage_Ending_Count},
        {"firstLvYou%d", LvYou_Count},             {"firstMonster%d", Monster_Count},
    };
    for (const auto& [format, count] : groups)
        for (int i = 0; i < count; ++i) list.push_back(OverallSituationEvent::create(numbered(format, i), 0));
    // Entries past the 453 flags have no position; entries that are not whole numbers leave 0.
    if (const Json* stored = listIn(DataRegistry::RecordTxt, "overallSituationEvent"))
        for (size_t i = 0; i < stored->size() && i < list.size(); ++i)
            if (auto v = common::asWholeNumber((*stored)[i])) list[i]->setEventStatus(*v);
    return list;
}

std::vector<engine::Ptr<MonsterEvent>> buildMonsterCounters() {
    std::vector<engine::Ptr<MonsterEvent>> list;
    size_t rows = monsterRows();
    list.reserve(rows);
    for (size_t i = 0; i < rows; ++i) list.push_back(MonsterEvent::create(numbered("monster%d", int(i)), 0, 0));
    // Each stored entry [talks, defeats] adds to a fresh record; a shorter or odd entry gives
    // what it holds, entries past the table's rows have no record.
    if (const Json* stored = listIn(DataRegistry::DefaultTxt, "monsterEvent"))
        for (size_t i = 0; i < stored->size() && i < list.size(); ++i) {
            const Json& pair = (*stored)[i];
            if (!pair.is_array()) continue;
            if (pair.size() > 0)
                if (auto v = common::asWholeNumber(pair[0])) list[i]->setTalkCount(*v);
            if (pair.size() > 1)
                if (auto v = common::asWholeNumber(pair[1])) list[i]->setKillCount(*v);
        }
    return list;
}

std::vector<engine::Ptr<GameEvent>> storyFlagsBeforeTravel() {
    std::vector<engine::Ptr<GameEvent>> list;
    list.reserve(Story_Flag_Count);
    for (const auto& s : kBeforeTravel) list.push_back(GameEvent::create(s.text, s.status));
    return list;
}

void appendStoryFlagsFromTravel(std::vector<engine::Ptr<GameEvent>>& list) {
    for (int i = 0; i < LvYou_Record_Count; ++i) list.push_back(GameEvent::create(numbered(First_LvYou_Format, i), 0));
    for (const auto& s : kAfterTravel) list.push_back(GameEvent::create(s.text, s.status));
}

// The loading screen builds the flags through this when it has read the slot save.
const bool kRegistered = [] {
    Event::registerWithLoader();
    return true;
}();

}  // namespace

void Event::registerWithLoader() {
    LoadingLayer::setStoryFlagBuilder([](bool newGame) { Event::initEventData(newGame); });
}

void Event::initEventData(bool /*newGame*/) {
    (void)kRegistered;
    // The order of the build: cross-play flags, story flags to slot 417, monster counters,
    // the rest of the story flags.
    OverallSituationEvent::replaceRegistry(buildOverallSituation(), true);
    auto flags = storyFlagsBeforeTravel();
    MonsterEvent::replaceRegistry(buildMonsterCounters(), true);
    appendStoryFlagsFromTravel(flags);
    // Slots past the stored list keep their defaults; a stored entry that is not a whole
    // number does too; entries past slot 499 have no slot.
    if (const Json* stored = listIn(DataRegistry::DefaultTxt, "gameEvent"))
        for (size_t i = 0; i < stored->size() && i < flags.size(); ++i)
            if (auto v = common::asWholeNumber((*stored)[i])) flags[i]->setEventStatus(*v);
    GameEvent::replaceRegistry(std::move(flags), true);
}

void Event::saveEventData() {
    Json& record = DataRegistry::DefaultTxt;
    if (!record.is_object()) record = Json::object();
    if (GameEvent::isBuilt()) {
        Json list = Json::array();
        for (const auto& e : GameEvent::m_GameEventArray()) list.push_back(e->getEventStatus());
        record["gameEvent"] = std::move(list);
    } else {
        engine::log("story flags not built: gameEvent left as it is");
    }
    if (OverallSituationEvent::isBuilt()) {
        Json list = Json::array();
        for (const auto& e : OverallSituationEvent::m_OverallSituationEventArray()) list.push_back(e->getEventStatus());
        record["overallSituationEvent"] = std::move(list);
    }
    if (MonsterEvent::isBuilt()) {
        Json list = Json::array();
        for (const auto& e : MonsterEvent::m_MonsterEventArray())
            list.push_back(Json::array({e->getTalkCount(), e->getKillCount()}));
        record["monsterEvent"] = std::move(list);
    } else {
        engine::log("monster counters not built: monsterEvent left as it is");
    }
}

void Event::releaseEventData() {
    GameEvent::replaceRegistry({}, false);
    OverallSituationEvent::replaceRegistry({}, false);
    MonsterEvent::replaceRegistry({}, false);
}

bool Event::copyOverallSituationEventToRecord() {
    if (!OverallSituationEvent::isBuilt()) return false;
    Json list = Json::array();
    for (const auto& e : OverallSituationEvent::m_OverallSituationEventArray()) list.push_back(e->getEventStatus());
    Json& record = DataRegistry::RecordTxt;
    if (!record.is_object()) record = Json::object();
    record["overallSituationEvent"] = std::move(list);
    return true;
}

}  // namespace game
