// The player's own character: his name and birthday.
#pragma once

#include <string>

namespace game {

class Father {
public:
    // Made on first use; init loads mainData.father of the current slot-save record.
    static Father* sharedFather();
    // Drops the record (return to the main menu).
    static void purge();

    bool init();

    const std::string& getName() const { return m_Name; }
    void setName(const std::string& name);
    int getDay() const { return m_Day; }
    void setDay(int day);
    int getMonth() const { return m_Month; }
    void setMonth(int month);

    // Writes day, month and name into mainData.father and logs them.
    void saveFatherData();

private:
    std::string m_Name;
    int m_Day = 0;
    int m_Month = 0;
};

}  // namespace game
