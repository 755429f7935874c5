/*
 * Turns the rows of the trip table into trip objects and builds the gallery's list of trips.
 * readTrips parses the table into plain rows, kTrips serves them to init, and create hands out an
 * object once init has turned the row's lines into dialogues. The gallery takes another path: it
 * skips the rows and works from the cross-play flags, so its entries carry no dialogue. Both paths
 * number the trips from 0.
 */
#include "story/travel_holiday.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "foundation/table_rows.h"
#include "foundation/text_tables.h"
#include "story/dialog_rows.h"
#include "story/event.h"
#include "story/overall_situation_event.h"

namespace game {

using Json = nlohmann::json;

namespace {

// One trip as the table writes it: a line, a question of two answers with a reply and an
// effect for each, and a closing line. A row a lenient read finds no record is nothing.
struct TripRow {
    std::string relevancy;
    DialogRow dialog1, dialog2, endDialog;
    // Labels, replies and effects run in parallel: position 0 of each belongs to the first answer,
    // position 1 to the second.
    std::vector<std::string> labels;
    DialogRows replies;
    std::vector<std::pair<std::string, int>> effects;
};
using TripRows = std::vector<std::optional<TripRow>>;

// One row a season of the girl's six years.
TripRows readTrips(const RowRead& table) {
    TripRows trips;
    table.field("travelHoliday").sized(24).each([&](const RowRead& row) {
        // The empty slot keeps the place of a row that is no record, because a trip is found by
        // its position: if row 3 were dropped, trip 4 would be served as index 3.
        if (!row.strict() && !row.isRecord()) {
            trips.emplace_back();
            return;
        }
        TripRow trip;
        row.whole("id");  // the trip is its place in the list
        trip.relevancy = row.text("relevancy");
        trip.dialog1 = readDialogLine(row.field("dialog1"));
        trip.dialog2 = readDialogLine(row.field("dialog2"));
        trip.endDialog = readDialogLine(row.field("endDialog"));
        row.field("choose").sized(2);
        trip.labels = row.texts("choose");
        row.field("branch").sized(2).each([&](const RowRead& reply) { trip.replies.push_back(readDialogLine(reply)); });
        row.field("effect").sized(2).each([&](const RowRead& change) {
            if (change.strict()) {
                change.sized(2);
                change.at(0).asText();
                change.at(1).asWhole();
            }
            // This tolerant read runs in both modes. A pair it cannot use still adds an effect,
            // with an empty type and 0, so that the effects stay in step with the answers.
            std::string type;
            int value = 0;
            if (const Json* c = change.json(); c && c->is_array() && c->size() == 2) {
                if ((*c)[0].is_string()) type = (*c)[0].get<std::string>();
                value = common::asWholeNumber((*c)[1]).value_or(0);
            }
            trip.effects.emplace_back(type, value);
        });
        trips.push_back(std::move(trip));
    });
    return trips;
}

const TableRows<TripRows> kTrips(DataRegistry::TravelHolidayTxt, "travelHoliday", readTrips);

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
    // Index 3 gives images/event/LvYou_3.png. Even the longest int makes a path of 34 characters,
    // which fits the buffer.
    std::snprintf(path, sizeof path, InsetFormat, index);
    return path;
}

bool TravelHoliday::init(int index) {
    const TripRows& rows = kTrips.rows();
    // The size test must come before the subscript: with 24 rows, index 24 stops there. The last
    // test catches the empty slots readTrips leaves.
    if (index < 0 || size_t(index) >= rows.size() || !rows[size_t(index)]) {
        engine::log("travel holiday: no trip row for index " + std::to_string(index));
        return false;
    }
    const TripRow& row = *rows[size_t(index)];
    m_id = index;
    m_relevancy = row.relevancy;
    m_dialog1 = Dialog::lineFromRow(row.dialog1);
    m_dialog2 = Dialog::lineFromRow(row.dialog2);
    m_endDialog = Dialog::lineFromRow(row.endDialog);
    m_chooseArray = row.labels;
    // Replies and effects are appended, so init expects a fresh object, as create gives it.
    for (const DialogRow& reply : row.replies) m_branchDialogArray.push_back(Dialog::lineFromRow(reply));
    for (const auto& [type, value] : row.effects) m_effectArrray.push_back(TravelHolidayAddInfo::create(type, value));
    return true;
}

std::vector<TravelHoliday::Ptr> TravelHoliday::getTravelHolidayInsetArray() {
    const auto& flags = OverallSituationEvent::m_OverallSituationEventArray();
    // The cross-play list holds the four groups of endings before the trips, so a change to one of
    // these counts moves the place of every trip flag.
    const int firstTravelFlag = Bad_Ending_Count + World_Ending_Count + Profession_Ending_Count + Marriage_Ending_Count;
    std::vector<Ptr> entries;
    for (int i = 1; i <= Trip_Count; ++i) {
        // Read by position: trip index i - 1 stands at 118 + i in the cross-play list.
        const size_t position = size_t(firstTravelFlag + i);
        // For i = 1 the position is 119, counted from 1, hence element 118. The size test comes
        // first, so a list too short for a trip leaves it locked instead of being read past its
        // end.
        const bool played = position <= flags.size() && flags[position - 1]->getEventStatus() == 1;
        auto entry = std::make_shared<TravelHoliday>();
        entry->m_id = i - 1;
        if (played) {
            // A played trip without a caption in the table shows the locked name but still gets
            // its own picture.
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
