/*
 * Fills the function slots through which other layers reach the home screen. The lambdas capture
 * nothing and look up the shared layers only when called, so registering makes no layer and the
 * links keep working after a layer is dropped and made anew.
 */
#include "home/home_services.h"

#include "engine/director.h"

#include "foundation/main_menu_stub.h"
#include "home/bags_goods_grid_layer.h"
#include "home/bags_layer.h"
#include "home/game_main_scene.h"
#include "home/first_time_guides.h"
#include "home/function_menu_links.h"
#include "home/game_main_background_layer.h"
#include "home/game_main_function_menu_layer.h"
#include "home/girl_layer.h"
#include "home/home_chrome.h"
#include "home/main_person_info_layer.h"
#include "home/property_layer.h"
#include "home/schedule_layer.h"
#include "model/main_person_info.h"
#include "story/home_view_links.h"
#include "story/month_event.h"

namespace game {

void registerHomeServices() {
    // The non-creating accessors: a dialogue opened before the home screen exists (the front
    // end, a test) has nothing to hide.
    HomeViewLinks::getSharedMainPersonInfoLayer = [] { return engine::Ptr<engine::Node>(MainPersonInfoLayer::getSharedMainPersonInfoLayer()); };
    HomeViewLinks::getSharedGirlLayer = [] { return engine::Ptr<engine::Node>(GirlLayer::getSharedGirlLayer()); };
    HomeViewLinks::getSharedGameMainFunctionMenuLayer = [] {
        return engine::Ptr<engine::Node>(GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer());
    };
    HomeViewLinks::getSharedGameMainBackgroundLayer = [] {
        return engine::Ptr<engine::Node>(GameMainBackgroundLayer::getSharedGameMainBackgroundLayer());
    };
    // The link and the background layer each define this tag; a change to just one of them stops
    // the build instead of making lookups by tag miss the room picture.
    static_assert(HomeViewLinks::RoomPictureTag == GameMainBackgroundLayer::RoomPictureTag);
    // Without a room the month is dropped and not kept for later.
    HomeViewLinks::setSeasonByMonth = [](int month) {
        if (auto room = GameMainBackgroundLayer::getSharedGameMainBackgroundLayer()) room->setSeasonByMonth(month);
    };
    HomeViewLinks::createMainGuideLayer = [] { return engine::Ptr<engine::Node>(MainGuideLayer::create()); };
    // Any part other than Both reaches the status display alone; the function menu has its own
    // link below.
    HomeViewLinks::setHomeChromeVisible = [](HomeViewLinks::Chrome part, bool visible) {
        if (part == HomeViewLinks::Chrome::Both) HomeChrome::setVisible(visible);
        else HomeChrome::setStatusDisplayVisible(visible);
    };
    // Year and month are read when the event runs, so it follows the calendar as it stands then.
    HomeScreenLinks::runMonthEvent = [] {
        auto* info = MainPersonInfo::sharedMainPersonInfo();
        MonthEvent::executeEvent(info->getNumberYear(), info->getRealMonth());
    };
    HomeScreenLinks::setFunctionMenuVisible = [](bool visible) {
        if (auto menu = GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer()) menu->setVisible(visible);
    };
    HomeScreenLinks::createPropertySheet = [] { return engine::Ptr<engine::Node>(PropertyLayer::create()); };
    // The opener is passed by a static call on ScheduleLayer and not through create, so it is
    // handed over again for each plan opened here.
    FunctionMenuLinks::createScheduleLayer = [](const FunctionMenuLinks::Delegate& opener) {
        auto plan = ScheduleLayer::create();
        ScheduleLayer::setDelegate(opener);
        return engine::Ptr<engine::Node>(plan);
    };
    FunctionMenuLinks::createBagsLayer = [] { return engine::Ptr<engine::Node>(BagsLayer::create()); };
    // Every main menu and every new play starts without the last play's menu and bag grid.
    setDropFunctionMenuHook([] {
        GameMainFunctionMenuLayer::purge();
        BagsGoodsGridLayer::purge();
    });
    // Replaces the window's plain closing with the scene's answer, which decides for each request
    // whether to take it.
    engine::Director::shared().setCloseRequestHandler(GameMainScene::answerCloseRequest);
}

}  // namespace game
