/*
 * Defines the menu's links, which start empty; a caller must test a link first, because calling an
 * empty std::function throws std::bad_function_call.
 */
#include "home/function_menu_links.h"

namespace game {

FunctionMenuLinks::ScreenWithDelegate FunctionMenuLinks::createGoStreetLayer;
FunctionMenuLinks::ScreenWithDelegate FunctionMenuLinks::createIllustratedLayer;
FunctionMenuLinks::ScreenWithDelegate FunctionMenuLinks::createEndingListLayer;
FunctionMenuLinks::Screen FunctionMenuLinks::createSetupLayer;
FunctionMenuLinks::DiamondShop FunctionMenuLinks::diamondShop;
FunctionMenuLinks::ScreenWithDelegate FunctionMenuLinks::createScheduleLayer;
FunctionMenuLinks::Screen FunctionMenuLinks::createBagsLayer;

}  // namespace game
