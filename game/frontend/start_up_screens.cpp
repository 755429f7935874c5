/*
 * Fills the function slots through which other modules open these screens, so those modules need
 * not include the screens' headers. Registering builds none of the layers in the lambdas: each is
 * made when its slot is called. A slot has to be filled before its caller uses it, which is why
 * this runs ahead of the first scene.
 */
#include "frontend/start_up_screens.h"

#include "foundation/main_menu_stub.h"
#include "foundation/start_up_links.h"
#include "frontend/achieve_layer.h"
#include "frontend/company_logo_layer.h"
#include "frontend/illustrated_layer.h"
#include "frontend/init_anime_layer.h"
#include "frontend/main_menu_layer.h"
#include "frontend/main_menu_links.h"
#include "frontend/main_set_layer.h"
#include "frontend/titles_play_layer.h"
#include "frontend/return_menu_layer.h"
#include "frontend/setup_layer.h"
#include "frontend/workroom_logo_layer.h"
#include "home/attendance_layer.h"
#include "home/dressing_room_layer.h"
#include "home/function_menu_links.h"
#include "story/ending_links.h"

namespace game {

void registerStartUpScreens() {
    // The main menu's achievements screen and gallery; the gallery opens from home too.
    registerAchieveLayer();
    registerIllustratedLayer();
    StartUpLinks::createWorkroomLogoLayer = [] { return WorkroomLogoLayer::create(); };
    StartUpLinks::createCompanyLogoLayer = [] { return CompanyLogoLayer::create(); };
    StartUpLinks::createTitlesPlayLayer = [] { return TitlesPlayLayer::create(); };
    StartUpLinks::createInitAnimeFirstLayer = [] { return InitAnimeLayer::create(1); };
    StartUpLinks::createMainSetLayer = [] { return MainSetLayer::create(); };
    setMainMenuFactory([] { return MainMenuLayer::create(); });
    FunctionMenuLinks::createSetupLayer = [] { return SetupLayer::create(); };
    MainMenuLinks::createAttendanceLayer = [] { return engine::Ptr<engine::Node>(AttendanceLayer::create()); };
    // The return type is spelled out so that the wardrobe's pointer converts to the node pointer
    // the slot returns.
    MainMenuLinks::createDressingRoomLayer = [](const MainMenuLinks::Opener& menu) -> engine::Ptr<engine::Node> {
        auto wardrobe = DressingRoomLayer::create();
        // The delegate belongs to the class, not to one wardrobe, and is replaced at each opening.
        // If no wardrobe could be made, the earlier delegate stays and the caller gets null.
        if (wardrobe) DressingRoomLayer::setDelegate(menu);
        return wardrobe;
    };
    EndingLinks::releasAllResource = [] { ReturnMenuLayer::releasAllResource(); };
}

}  // namespace game
