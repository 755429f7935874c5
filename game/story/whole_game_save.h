// The whole-game save of the home menu's save button and of the diamond shop's closing: every
// model of the running play copies itself into the slot-save record, the slot-save file is
// written, the cross-play flags go into the global record and that file is written last.
#pragma once

#include <nlohmann/json_fwd.hpp>


namespace game {

struct WholeGameSave {
    // In this order: the bag, the story flags (with the cross-play flags and monster counters),
    // the father, the favour characters, the gem lane's stock, the girl, the calendar and
    // household values, the attributes and the activities; then the slot-save file; then the
    // global record's `overallSituationEvent` is replaced by the cross-play statuses (when they
    // exist) and its file written. Returns the slot-save record.
    //
    // A file that cannot be written throws (engine::FileError) and the later steps do not run:
    // the caller's "saved" notice is not shown; the record keeps the copies already made.
    static nlohmann::json& saveData();
};

}  // namespace game
