#include "story/travel_holiday.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "foundation/text_tables.h"
#include "story/event.h"
#include "story/overall_situation_event.h"

namespace game {

using Json = nlohmann::json;

namespace {

// The trip rows, or nothing when the table is not there.
const Json* tripRows() {
    const Json* table = tableOrLoad(DataRegistry::TravelHolidayTxt, "travelHoliday");
    if (!table || !table->is_object()) return nullptr;
    auto it = table->find("travelHoliday");
    return it != table->end() && it->is_array() ? &*it : nullptr;
}

const Json& member(const Json& row, const char* key) {
    static const Json none;
    auto it = row.is_object() ? row.find(key) : row.end();
    return it != row.end() ? *it : none;
}

}  // namespace

TravelHolidayAddInfo::Ptr TravelHolidayAddInfo::create(const std::string& type, int value) {
    auto info = std::make_shared<TravelHolidayAddInfo>();
    info->m_addType = type;
    info->m_addValue = value;
    return info;
}

TravelHoliday::Ptr TravelHoliday::create(int index) {
    auto trip = std::make_shared<TravelHoliday>();
    if (!trip->init(index)) return nullptr;
    return trip;
}

std::string TravelHoliday::insetPath(int index) {
    char path[64];
    std::snprintf(path, sizeof path, InsetFormat, index);
    return path;
}

bool TravelHoliday::init(int index) {
    const Json* rows = tripRows();
    if (!rows || index < 0 || size_t(index) >= rows->size() || !(*rows)[size_t(index)].is_object()) {
        engine::log("travel holiday: no trip row for index " + std::to_string(index));
        return false;
    }
    const Json& row = (*rows)[size_t(index)];
    m_id = index;
    const Json& relevancy = member(row, "relevancy");
    m_relevancy = relevancy.is_string() ? relevancy.get<std::string>() : std::string();
    m_dialog1 = Dialog::getADialog_C(member(row, "dialog1"));
    m_dialog2 = Dialog::getADialog_C(member(row, "dialog2"));
    m_endDialog = Dialog::getADialog_C(member(row, "endDialog"));
    for (const Json& label : member(row, "choose"))
        m_chooseArray.push_back(label.is_string() ? label.get<std::string>() : std::string());
    for (const Json& reply : member(row, "branch")) m_branchDialogArray.push_back(Dialog::getADialog_C(reply));
    for (const Json& change : member(row, "effect")) {
        std::string type;
        int value = 0;
        if (change.is_array() && change.size() == 2) {
            if (change[0].is_string()) type = change[0].get<std::string>();
            value = common::asWholeNumber(change[1]).value_or(0);
        }
        m_effectArrray.push_back(TravelHolidayAddInfo::create(type, value));
    }
    return true;
}

std::vector<TravelHoliday::Ptr> TravelHoliday::getTravelHolidayInsetArray() {
    const auto& flags = OverallSituationEvent::m_OverallSituationEventArray();
    const int firstTravelFlag = Bad_Ending_Count + World_Ending_Count + Profession_Ending_Count + Marriage_Ending_Count;
    std::vector<Ptr> entries;
    for (int i = 1; i <= Trip_Count; ++i) {
        // Read by position: trip index i - 1 stands at 118 + i in the cross-play list.
        const size_t position = size_t(firstTravelFlag + i);
        const bool played = position <= flags.size() && flags[position - 1]->getEventStatus() == 1;
        auto entry = std::make_shared<TravelHoliday>();
        entry->m_id = i - 1;
        if (played) {
            entry->m_insetName = TextTables::listText(DataRegistry::OtherTxt, "travelHoliday", i).value_or(LockedName);
            entry->m_insetPath = insetPath(i - 1);
        } else {
            entry->m_insetName = LockedName;
            entry->m_insetPath = LockedPicture;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace game
