// The imperial notices: once a year, in month 7, a task goes up on the city gate's board that
// asks for minimum values of the girl's attributes, grades or other state and pays a reward
// when she reports in time; an unanswered notice comes down in month 3. The notices are the
// rows of the notice table (res/jsondata/huangbang.json, list `huangbang`):
//   {"id": position - 1, "rank": 0 | 1 | 2, "info": text shown on the board,
//    "condition": [[state key, minimum], ...], "add": [[state key, value], ...]}
// Rank 0 is drawn in years 8 and 9, rank 1 in 10 and 11, rank 2 from year 12. The story flag
// Every_Year_HuangBang holds the open notice's id, -1 while none is open.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class HuangBangCondition {
public:
    using Ptr = std::shared_ptr<HuangBangCondition>;
    static Ptr create(const std::string& name, int value) { return std::make_shared<HuangBangCondition>(name, value); }
    HuangBangCondition(std::string name, int value) : m_name(std::move(name)), m_conditionValue(value) {}
    const std::string& getName() const { return m_name; }
    int getConditionValue() const { return m_conditionValue; }

private:
    std::string m_name;
    int m_conditionValue;
};

class HuangBangAdd {
public:
    using Ptr = std::shared_ptr<HuangBangAdd>;
    static Ptr create(const std::string& name, int value) { return std::make_shared<HuangBangAdd>(name, value); }
    HuangBangAdd(std::string name, int value) : m_name(std::move(name)), m_addValue(value) {}
    const std::string& getName() const { return m_name; }
    int getAddValue() const { return m_addValue; }

private:
    std::string m_name;
    int m_addValue;
};

class HuangBang {
public:
    using Ptr = std::shared_ptr<HuangBang>;

    // The rank of a game year: 0 up to year 9, 1 in years 10 and 11, 2 from year 12.
    static int rankOfYear(int year);
    // The id of a notice drawn uniformly among the rows of the current year's rank; -1 (logged)
    // when the table holds none of that rank.
    static int getRandomHuangIdBangByRank();
    // The open notice: the row at position Every_Year_HuangBang + 1. Nothing while no notice
    // is open, and nothing (logged) when the table has no row there.
    static Ptr create();

    // True when every condition holds: the key's effective value (worn goods included) is at
    // least the minimum. A notice without conditions is always met.
    bool isMeetConditions() const;
    // Pays the reward, pair by pair, through the state keys.
    void huangBangadd() const;

    int getID() const { return m_id; }
    int getRank() const { return m_rank; }
    const std::string& getInfo() const { return m_info; }
    const std::vector<HuangBangCondition::Ptr>& getConditionArray() const { return m_conditionArray; }
    const std::vector<HuangBangAdd::Ptr>& getAddArray() const { return m_addArray; }

private:
    int m_id = -1;
    int m_rank = 0;
    std::string m_info;
    std::vector<HuangBangCondition::Ptr> m_conditionArray;
    std::vector<HuangBangAdd::Ptr> m_addArray;
};

}  // namespace game
