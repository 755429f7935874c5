/*
 * Passes the visibility on to the two shared home layers, each looked up afresh at every call and
 * skipped when it does not exist, so either can change without the other.
 */
#include "home/home_chrome.h"

#include "home/game_main_function_menu_layer.h"
#include "home/main_person_info_layer.h"

namespace game {

void HomeChrome::setVisible(bool visible) {
    setFunctionMenuVisible(visible);
    setStatusDisplayVisible(visible);
}

void HomeChrome::setStatusDisplayVisible(bool visible) {
    if (auto status = MainPersonInfoLayer::getSharedMainPersonInfoLayer()) status->setVisible(visible);
}

void HomeChrome::setFunctionMenuVisible(bool visible) {
    if (auto menu = GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer()) menu->setVisible(visible);
}

}  // namespace game
