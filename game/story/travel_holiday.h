// The special trips of the travel holiday: one for every season of the girl's six years (24 in
// all, trip index = (game year - 8) x 4 + season), each a scene line, a question with two
// answers, a reply and an effect for each answer and a closing line, read from the rows of
// TravelHolidayTxt.travelHoliday (row index + 1 is trip index). Also the gallery's list of the
// 24 trips, each open once the cross-play flag "firstLvYou<index>" records that the trip has
// played in some game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "story/dialog.h"

namespace game {

// One answer's change: a state key and the signed value the activity applies through
// GameDataHandle::setValueByKey.
class TravelHolidayAddInfo {
public:
    using Ptr = std::shared_ptr<TravelHolidayAddInfo>;
    static Ptr create(const std::string& type, int value);

    const std::string& getAddType() const { return m_addType; }
    void setAddType(const std::string& type) { m_addType = type; }
    int getAddValue() const { return m_addValue; }
    void setAddValue(int value) { m_addValue = value; }

private:
    std::string m_addType;
    int m_addValue = 0;
};

class TravelHoliday {
public:
    using Ptr = std::shared_ptr<TravelHoliday>;

    static constexpr int Trip_Count = 24;
    static constexpr const char* FileName = "json/data/travelHoliday.data";
    static constexpr const char* InsetFormat = "images/event/LvYou_%d.png";
    // A trip of the gallery not played in any game yet.
    static constexpr const char* LockedName = "--";
    static constexpr const char* LockedPicture = "images/npcHead/TouXiang_35_0.png";

    // The trip of that index (0 to 23), or nothing (logged) when the table has no such row.
    static Ptr create(int index);
    // The gallery's 24 entries in trip-index order: caption and picture only.
    static std::vector<Ptr> getTravelHolidayInsetArray();
    // The inset picture of a trip index.
    static std::string insetPath(int index);

    // Fills the record from the row at position index + 1; false when there is none.
    bool init(int index);

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    const std::string& getRelevancy() const { return m_relevancy; }
    void setRelevancy(const std::string& key) { m_relevancy = key; }
    const DialogPtr& getDialog1() const { return m_dialog1; }
    void setDialog1(DialogPtr line) { m_dialog1 = std::move(line); }
    const DialogPtr& getDialog2() const { return m_dialog2; }
    void setDialog2(DialogPtr line) { m_dialog2 = std::move(line); }
    const DialogPtr& getEndDialog() const { return m_endDialog; }
    void setEndDialog(DialogPtr line) { m_endDialog = std::move(line); }
    const std::string& getInsetName() const { return m_insetName; }
    void setInsetName(const std::string& name) { m_insetName = name; }
    const std::string& getInsetPath() const { return m_insetPath; }
    void setInsetPath(const std::string& path) { m_insetPath = path; }
    // The two answer labels, the reply line of each and the effect of each, in answer order.
    const std::vector<std::string>& getChooseArray() const { return m_chooseArray; }
    const std::vector<DialogPtr>& getBranchDialogArray() const { return m_branchDialogArray; }
    const std::vector<TravelHolidayAddInfo::Ptr>& getEffectArray() const { return m_effectArrray; }

private:
    int m_id = 0;
    std::string m_relevancy;
    DialogPtr m_dialog1, m_dialog2, m_endDialog;
    std::vector<std::string> m_chooseArray;
    std::vector<DialogPtr> m_branchDialogArray;
    std::vector<TravelHolidayAddInfo::Ptr> m_effectArrray;
    std::string m_insetName, m_insetPath;
};

}  // namespace game
