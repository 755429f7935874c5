// State access by key: the one place where a string names a piece of the play's state.
#pragma once

#include <string>

namespace game {

class GameDataHandle {
public:
    // The season's street picture for the current month of the calendar: months 1 to 3
    // "images/gameScene/ChangJing_1_1.png", 4 to 7 "..._1_2.png", 8 and 9 "..._1_3.png",
    // 10 to 12 "..._1_4.png".
    static std::string getSeasonBgString();
};

}  // namespace game
