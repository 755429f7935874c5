/*
 * Reads the month anew on each call and keeps nothing; a value above 9 falls into season 4.
 */
#include "model/game_data_handle.h"

#include "model/main_person_info.h"

namespace game {

std::string GameDataHandle::getSeasonBgString() {
    int month = MainPersonInfo::sharedMainPersonInfo()->getRealMonth();
    int season = month <= 3 ? 1 : month <= 7 ? 2 : month <= 9 ? 3 : 4;
    return "images/gameScene/ChangJing_1_" + std::to_string(season) + ".png";
}

}  // namespace game
