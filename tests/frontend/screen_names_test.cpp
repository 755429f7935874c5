// Every screen that exists names its root node after its class, and every control the player
// can touch on it after its role, so scripts (`tap @name`) and tests reach them by name.
#include <gtest/gtest.h>

#include <functional>

#include "adventure/back_city_layer.h"
#include "adventure/find_treasure_layer.h"
#include "adventure/guan_di_miao_layer.h"
#include "adventure/gui_fei_xiang_yu_layer.h"
#include "adventure/hot_spring_layer.h"
#include "adventure/jiu_li_fang_layer.h"
#include "adventure/meet_npc_layer.h"
#include "adventure/qxy_be_driven_layer.h"
#include "adventure/rest_layer.h"
#include "adventure/risk_map_layer.h"
#include "adventure/shi_guang_wu_layer.h"
#include "adventure/tian_ji_fu_layer.h"
#include "adventure/tong_chi_fang_layer.h"
#include "adventure/town_hubs.h"
#include "adventure/town_shop_layer.h"
#include "adventure/town_story_spots.h"
#include "adventure/town_talks.h"
#include "adventure/travel_holiday_layer.h"
#include "adventure/yi_hong_yuan_layer.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "engine/notifications.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "engine/touch.h"
#include "foundation/common.h"
#include "foundation/data_registry.h"
#include "foundation/init_animate_scene.h"
#include "foundation/loading_layer.h"
#include "foundation/main_menu_stub.h"
#include "foundation/save_data.h"
#include "foundation/show_logo_scene.h"
#include "foundation/wait_layer.h"
#include "frontend/achieve_layer.h"
#include "frontend/company_logo_layer.h"
#include "frontend/help_layer.h"
#include "frontend/illustrated_info_layer.h"
#include "frontend/illustrated_layer.h"
#include "frontend/info_confirm_layer.h"
#include "frontend/init_anime_layer.h"
#include "frontend/main_menu_layer.h"
#include "frontend/main_set_layer.h"
#include "frontend/option_layer.h"
#include "frontend/restart_layer.h"
#include "frontend/return_menu_layer.h"
#include "frontend/set_month_layer.h"
#include "frontend/set_name_layer.h"
#include "frontend/setup_layer.h"
#include "frontend/start_up_screens.h"
#include "frontend/titles_play_layer.h"
#include "frontend/workroom_logo_layer.h"
#include "home/attendance_layer.h"
#include "home/bags_goods_explain_layer.h"
#include "home/bags_goods_grid_layer.h"
#include "home/bags_layer.h"
#include "home/brother_room_layer.h"
#include "home/brother_room_talks.h"
#include "home/camera_layer.h"
#include "home/dressing_room_goods_explain_layer.h"
#include "home/dressing_room_goods_layer.h"
#include "home/dressing_room_layer.h"
#include "home/game_main_background_layer.h"
#include "home/father_guide_layer.h"
#include "home/father_room_layer.h"
#include "home/father_room_talks.h"
#include "home/girl_layer.h"
#include "home/kitchen_layer.h"
#include "home/main_person_info_layer.h"
#include "home/month_diet_layer.h"
#include "home/property_layer.h"
#include "home/schedule_daily_layer.h"
#include "home/schedule_info_cell.h"
#include "home/schedule_layer.h"
#include "home/schedule_plan_layer.h"
#include "model/bags_goods_layer.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/risk_map_info.h"
#include "model/schedule_plan.h"
#include "plot/branch_plot_members.h"
#include "plot/competition_layer.h"
#include "plot/dun_er_hair_cut_layer.h"
#include "plot/fortunetelling_layer.h"
#include "plot/girl_birthday_layer.h"
#include "plot/meet_businessman_layer.h"
#include "plot/meet_noblewomen_in_risk.h"
#include "plot/new_year_layer.h"
#include "plot/question_layer.h"
#include "plot/season_layer.h"
#include "story/choice_overlay.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/city_gate_layer.h"
#include "street/dog_race_layers.h"
#include "street/garden_layer.h"
#include "street/go_street_layer.h"
#include "street/hospital_layer.h"
#include "street/imperial_house_layer.h"
#include "street/kwun_yam_temple_layer.h"
#include "street/li_chun_park_layer.h"
#include "street/mansion_layers.h"
#include "street/shop_visit_layer.h"
#include "support/game_screen.h"

namespace {

using namespace engine;

// The controls of a screen: menu items, and nodes with a touch handler of their own below the
// root (the root's own handler, as the busy overlay's, is the screen's).
void collectControls(const Ptr<Node>& n, bool isRoot, std::vector<Ptr<Node>>& out) {
    // Two ways to count as a control. A MenuItem counts wherever it stands, with no look at its
    // listener. Another node counts only below the root, with an active touch listener, and if it
    // is not a Menu: the Menu is the container, and its items are picked up one by one as the walk
    // goes on into its children.
    if (dynamic_cast<MenuItem*>(n.get()) || (!isRoot && !dynamic_cast<Menu*>(n.get()) && n->hasActiveTouchListener()))
        out.push_back(n);
    // The flag is false from the first level of children down, so the exemption covers the
    // starting node alone. Children are visited whether or not their parent was collected, so a
    // control nested inside another is reported too. There is no test for visibility: a hidden
    // menu item needs a name as well.
    for (const auto& c : n->getChildren()) collectControls(c, false, out);
}

// Works through a table of expected names and makers. Each root is built on a fresh scene,
// compared with its name, put on the stage if it is not there yet, run for one frame and searched
// for nameless controls. A new screen needs one row, or one row for each state that brings up
// different controls, since only controls present after that frame are checked.
TEST(ScreenNames, EveryScreenNamesItsRootAfterItsClassAndEveryControlAfterItsRole) {
    jhtest::initGameHeadless();
    jhtest::resetStage();
    // A fixed seed makes whatever draws on this generator come out alike in every run, so a
    // nameless control in a random layout can be found again.
    engine::Random::seed(3);
    game::registerStartUpScreens();
    // Tables come before the makers run, because several rows fetch an entry by a fixed id and use
    // the result without a check, as with getRiskMapInfoById(1) and getHairByID(12).
    game::DataRegistry::loadAllTables();
    // The play state starts from the slot template, so the screens are built from a known record
    // and not from a play left by an earlier test.
    game::common::useSlotSaveTemplate();
    // The event data set up here is shared by the rows below and is released after the loop.
    game::Event::initEventData(true);
    struct Screen {
        // Compared both with the class name the node reports and with the name it carries in the
        // tree. Two rows may share it: the stub menu and the real one are both expected to be
        // MainMenuLayer.
        const char* className;
        // Kept as a function so that nothing is built while the table is being filled. The loop
        // calls it after clearing the stage, which lets a maker rely on a running scene being
        // there.
        std::function<Ptr<Node>()> make;
    };
    // Rows run from top to bottom in one process, and what they change in statics and shared
    // models is not put back by the loop. A row should therefore set the state it depends on, and
    // moving a row can change what a later one sees.
    const Screen screens[] = {
        {"ShowLogoScene", [] { return Ptr<Node>(game::ShowLogoScene::createScene()); }},
        {"WorkroomLogoLayer", [] { return Ptr<Node>(game::WorkroomLogoLayer::create()); }},
        {"CompanyLogoLayer", [] { return Ptr<Node>(game::CompanyLogoLayer::create()); }},
        {"TitlesPlayLayer", [] { return Ptr<Node>(game::TitlesPlayLayer::create()); }},
        {"LoadingLayer", [] { return Ptr<Node>(game::LoadingLayer::create()); }},
        {"MainMenuLayer", [] { return Ptr<Node>(game::MainMenuStubLayer::create()); }},
        {"WaitLayer", [] { return Ptr<Node>(game::WaitLayer::create()); }},
        {"InitAnimateScene", [] { return Ptr<Node>(game::InitAnimateScene::create()); }},
        {"MainSetLayer", [] { return Ptr<Node>(game::MainSetLayer::create()); }},
        {"MainMenuLayer", [] { return Ptr<Node>(game::MainMenuLayer::create()); }},
        {"RestartLayer", [] { return Ptr<Node>(game::RestartLayer::create()); }},
        {"InitAnimeFirstLayer", [] { return Ptr<Node>(game::InitAnimeLayer::create(1)); }},
        {"InitAnimeEighthLayer", [] { return Ptr<Node>(game::InitAnimeLayer::create(8)); }},
        {"SetFatherLayer", [] { return Ptr<Node>(game::SetFatherLayer::create()); }},
        {"SetGirlLayer", [] { return Ptr<Node>(game::SetGirlLayer::create()); }},
        {"DialogLayer", [] { return Ptr<Node>(game::DialogLayer::create()); }},
        {"SetMonthFatherLayer", [] { return Ptr<Node>(game::SetMonthFatherLayer::create()); }},
        {"SetMonthGirlLayer", [] { return Ptr<Node>(game::SetMonthGirlLayer::create()); }},
        {"InfoConfirmLayer", [] { return Ptr<Node>(game::InfoConfirmLayer::create()); }},
        {"SetupLayer", [] { return Ptr<Node>(game::SetupLayer::create()); }},
        {"OptionLayer", [] { return Ptr<Node>(game::OptionLayer::create()); }},
        {"VersionLayer", [] { return Ptr<Node>(game::VersionLayer::create()); }},
        {"ProducerLayer", [] { return Ptr<Node>(game::ProducerLayer::create()); }},
        {"HelpLayer", [] { return Ptr<Node>(game::HelpLayer::create()); }},
        {"ReturnMenuLayer", [] { return Ptr<Node>(game::ReturnMenuLayer::create()); }},
        {"AchieveLayer", [] { return Ptr<Node>(game::AchieveLayer::create()); }},
        {"IllustratedLayer", [] { return Ptr<Node>(game::IllustratedLayer::create()); }},
        {"IllustratedInfoLayer", [] {
             // A picture page with its frame open.
             auto page = game::IllustratedInfoLayer::create(game::IllustratedKind::renWu);
             // Opens the first entry before the page is handed over, so the search covers the open
             // frame and not just the list.
             page->showEntry(0);
             return Ptr<Node>(page);
         }},
        {"QuitLayer", [] {
             // On Android, with its prompt open.
             Device::setPlatform("android");
             // The platform is set before the callback is made and stays until the key has been
             // handled, so both steps run as on Android.
             auto layer = game::common::Android_quitCallback();
             // The key goes to the shared dispatcher and not to the layer itself, so the layer is
             // put on the stage before it is sent. Having a parent already, it is not added a
             // second time by the loop.
             Director::shared().getRunningScene()->addChild(layer);
             TouchDispatcher::shared().key(Key::Back);
             // Undone inside the row, or the screens built after this one would still run as on
             // Android.
             Device::setPlatform("");
             return Ptr<Node>(layer);
         }},
        {"GameMainBackgroundLayer", [] { return Ptr<Node>(game::GameMainBackgroundLayer::sharedGameMainBackgroundLayer()); }},
        {"GirlLayer", [] { return Ptr<Node>(game::GirlLayer::create(game::Girl::sharedGirl())); }},
        {"MainPersonInfoLayer", [] { return Ptr<Node>(game::MainPersonInfoLayer::sharedMainPersonInfoLayer()); }},
        {"SeasonLayer", [] { return Ptr<Node>(game::SeasonLayer::create()); }},
        {"ScheduleLayer", [] { return Ptr<Node>(game::ScheduleLayer::create()); }},
        {"SchedulePlanLayer", [] { return Ptr<Node>(game::SchedulePlanLayer::create("work")); }},
        {"ScheduleDailyLayer", [] {
             // Finished, with its rows and its confirm button.
             auto housework = game::SchedulePlan::getSchedulePlanArrayByType("work").front();
             // Three days under the keys 1, 2 and 3 all share the first plan of type "work".
             // Taking front() requires that list to hold at least one plan.
             auto run = game::ScheduleDailyLayer::create({{"1", housework}, {"2", housework}, {"3", housework}});
             // The run has to hang on the running scene before it starts, because the director's
             // step below is what moves it on. The loop then finds it with a parent and leaves it
             // in place.
             Director::shared().getRunningScene()->addChild(run);
             run->onExecute();
             // One long step of 4 in place of a single frame carries the run to its end. Stopping
             // earlier would leave the closing controls out of the search.
             Director::shared().step(4);
             return Ptr<Node>(run);
         }},
        {"ScheduleInfoCell", [] {
             // The row is written by hand, so the cell can be checked without playing through a
             // schedule first.
             auto row = game::SchedulePlanText::create("一月初一日", "日曜日", "家务:表现平平", "", "", "", 0);
             return Ptr<Node>(game::ScheduleInfoCell::create(row, {720, 82}));
         }},
        {"MonthDietLayer", [] { return Ptr<Node>(game::MonthDietLayer::create()); }},
        {"KitchenLayer", [] { return Ptr<Node>(game::KitchenLayer::create(1)); }},
        {"PropertyLayer", [] { return Ptr<Node>(game::PropertyLayer::create()); }},
        {"BagsLayer", [] {
             // Fills the shared goods lists before the bag is built. The two explain-card rows
             // further down read m_Hair and m_PropArray without loading them, so this row has to
             // stay above them.
             game::BagsGoodsLayer::shareBagsGoodsLayerFromSlotSave();
             return Ptr<Node>(game::BagsLayer::create());
         }},
        {"BagsGoodsGridLayer", [] {
             // The grid is one shared instance, which may still hang on the bag made by the row
             // before.
             auto grid = game::BagsGoodsGridLayer::sharedBagsGoodsGrid();
             // Detached so that the loop can add it to the current scene; with its old parent it
             // would be passed over and checked off the stage. A null grid skips this and is
             // reported by the loop's ASSERT_NE.
             if (grid) grid->removeFromParent(false);
             return Ptr<Node>(grid);
         }},
        {"BagsGoodsExplainLayer", [] {
             // A worn item's card: the record button and the close button.
             game::BagsGoodsExplainLayer::m_isShowUseBtn = false;
             // The two flags are statics of the class, not arguments of the maker, so they must be
             // set before the card is created. They outlive the row, which is why both card rows
             // set both of them.
             game::BagsGoodsExplainLayer::m_RecordBtn = true;
             return Ptr<Node>(game::BagsGoodsExplainLayer::createHair(game::BagsGoodsLayer::m_Hair));
         }},
        {"BagsGoodsExplainLayer", [] {
             // A listed item's card: the use button.
             game::BagsGoodsExplainLayer::m_isShowUseBtn = true;
             // Turned off by hand, as the worn item's row has just left it on.
             game::BagsGoodsExplainLayer::m_RecordBtn = false;
             // Needs at least one prop in the bag: front() on an empty list is undefined.
             return Ptr<Node>(game::BagsGoodsExplainLayer::createProp(game::BagsGoodsLayer::m_PropArray.front()));
         }},
        {"DressingRoomLayer", [] { return Ptr<Node>(game::DressingRoomLayer::create()); }},
        {"DressingRoomGoodsLayer", [] {
             // Called for its side effect alone. Building the dressing room sets up the shared
             // goods grid fetched on the next line, and the returned layer is not kept.
             game::DressingRoomLayer::create();
             auto grid = game::DressingRoomGoodsLayer::getSharedDressingRoomGoodsLayer();
             // Taken off the dressing room it was built for, so that the loop can put it on the
             // current scene as a root of its own.
             if (grid) grid->removeFromParent();
             return Ptr<Node>(grid);
         }},
        {"DressingRoomGoodsExplainLayer", [] {
             // Set in the row itself, so the card does not depend on what earlier screens left in
             // the flag.
             game::DressingRoomGoodsExplainLayer::m_isShowUseBtn = true;
             return Ptr<Node>(game::DressingRoomGoodsExplainLayer::createHair(game::Hair::getHairByID(12)));
         }},
        {"CameraLayer", [] {
             // On Android, with its share button.
             Device::setPlatform("android");
             // Only the creation runs as on Android, since the share button is decided there. The
             // platform is put back before the loop steps its frame.
             auto camera = game::CameraLayer::create();
             Device::setPlatform("");
             return Ptr<Node>(camera);
         }},
        {"GoStreetLayer", [] { return Ptr<Node>(game::GoStreetLayer::create()); }},
        {"GardenLayer", [] { return Ptr<Node>(game::GardenLayer::create()); }},
        {"HospitalLayer", [] { return Ptr<Node>(game::HospitalLayer::create()); }},
        {"RiskMapLayer", [] { return Ptr<Node>(game::RiskMapLayer::create()); }},
        {"BackCityLayer", [] { return Ptr<Node>(game::BackCityLayer::create()); }},
        {"FindTreasureLayer", [] { return Ptr<Node>(game::FindTreasureLayer::create(*game::RiskMapInfo::getRiskMapInfoById(1))); }},
        {"HotSpringLayer", [] { return Ptr<Node>(game::HotSpringLayer::create(*game::RiskMapInfo::getRiskMapInfoById(1))); }},
        {"MeetNPCLayer", [] { return Ptr<Node>(game::MeetNPCLayer::create(*game::RiskMapInfo::getRiskMapInfoById(1))); }},
        {"FatherRoomLayer", [] { return Ptr<Node>(engine::makeNode<game::FatherRoomLayer>()); }},
        {"CriticismLayer", [] { return Ptr<Node>(game::CriticismLayer::create()); }},
        {"SmallTalkLayer", [] { return Ptr<Node>(game::SmallTalkLayer::create()); }},
        {"PinMoneyLayer", [] {
             // With its question and choice up.
             auto pin = game::PinMoneyLayer::create();
             // Calls the handler directly in place of a tap, which moves the talk on to its
             // question before the search.
             pin->getBackAction();
             return Ptr<Node>(pin);
         }},
        {"FatherGuideLayer", [] { return Ptr<Node>(game::FatherGuideLayer::create()); }},
        {"BrotherRoomLayer", [] { return Ptr<Node>(engine::makeNode<game::BrotherRoomLayer>()); }},
        {"BrotherTalkLayer", [] { return Ptr<Node>(game::BrotherTalkLayer::create()); }},
        {"FactionEventLayer", [] { return Ptr<Node>(game::FactionEventLayer::create()); }},
        {"AttendanceLayer", [] { return Ptr<Node>(game::AttendanceLayer::create()); }},
        // The plot scenes draw nothing under their roots but the merchant; their questions lay
        // the choice overlay on the running scene.
        {"ChoiceOverlay", [] {
             game::ChoiceOverlay::Options ask;
             // Two labelled buttons are enough to give the overlay controls to be searched. It has
             // a row of its own because an overlay laid on the running scene is not under the root
             // of the screen that asked.
             ask.buttons = game::ChoiceOverlay::labelled({"是", "否"});
             // The callback does nothing, as this test chooses neither button.
             return Ptr<Node>(game::ChoiceOverlay::create(ask, [](int) {}));
         }},
        {"RestLayer", [] { return Ptr<Node>(game::RestLayer::create()); }},
        {"TravelHolidayLayer", [] { return Ptr<Node>(game::TravelHolidayLayer::create()); }},
        {"CompetitionLayer", [] { return Ptr<Node>(game::CompetitionLayer::create()); }},
        {"QuestionLayer", [] { return Ptr<Node>(game::QuestionLayer::create()); }},
        {"NewYearLayer", [] { return Ptr<Node>(game::NewYearLayer::create()); }},
        {"BakeryHouseLayer", [] {
             // Open, with every button the visits can show.
             game::Event::initEventData(true);
             // Set after the event data has been started anew, along with the three events below.
             // Neither the year nor the events are put back by this row, so the rows that follow
             // are built in year 10 as well.
             game::MainPersonInfo::sharedMainPersonInfo()->setYear(10);
             // Each name must exist in the event data, for the result of the lookup is used
             // without a null check.
             for (const char* f : {game::First_Meet_YLC_Risk, game::First_MSJ_Salon_DrinkTea, game::First_Open_HorseRing})
                 game::GameEvent::getEventByEventName(f)->setEventStatus(1);
             return Ptr<Node>(game::BakeryHouseLayer::create());
         }},
        {"SalonLayer", [] { return Ptr<Node>(game::SalonLayer::create(nullptr)); }},
        {"NanSanSuoLayer", [] { return Ptr<Node>(game::NanSanSuoLayer::create()); }},
        {"QinFuLayer", [] { return Ptr<Node>(game::QinFuLayer::create()); }},
        {"YuanBoFuLayer", [] { return Ptr<Node>(game::YuanBoFuLayer::create()); }},
        {"YunQiWeiFuLayer", [] { return Ptr<Node>(game::YunQiWeiFuLayer::create()); }},
        {"XiangChuQuLayer", [] { return Ptr<Node>(game::XiangChuQuLayer::create()); }},
        {"LongNvWishLayer", [] { return Ptr<Node>(game::LongNvWishLayer::create()); }},
        {"FortunetellingLayer", [] { return Ptr<Node>(game::FortunetellingLayer::create()); }},
        {"MeetLSNLayer", [] { return Ptr<Node>(game::MeetLSNLayer::create()); }},
        {"DunErHairCutLayer", [] { return Ptr<Node>(game::DunErHairCutLayer::create()); }},
        {"MeetNoblewomenInRisk", [] { return Ptr<Node>(game::MeetNoblewomenInRisk::create("images/event/Tu_1.png")); }},
        {"MeetBusinessmanLayer", [] { return Ptr<Node>(game::MeetBusinessmanLayer::create()); }},
        {"GirlBirthdayLayer", [] { return Ptr<Node>(game::GirlBirthdayLayer::create()); }},
        {"KwunYamTempleLayer", [] { return Ptr<Node>(game::KwunYamTempleLayer::create()); }},
        {"RuoBaiDuoJieTalkLayer", [] { return Ptr<Node>(game::RuoBaiDuoJieTalkLayer::create()); }},
        {"LiChunParkLayer", [] { return Ptr<Node>(game::LiChunParkLayer::create()); }},
        {"DogRaceParkOuterLayer", [] { return Ptr<Node>(game::DogRaceParkOuterLayer::create()); }},
        {"DogRaceParkInnerLayer", [] { return Ptr<Node>(game::DogRaceParkInnerLayer::create()); }},
        {"CityGateLayer", [] { return Ptr<Node>(game::CityGateLayer::create()); }},
        {"ImperialHouseLayer", [] { return Ptr<Node>(game::ImperialHouseLayer::create()); }},
        {"HongZhouPuDaoNvZhuLayer", [] { return Ptr<Node>(game::HongZhouPuDaoNvZhuLayer::create()); }},
        {"LSNHelpServerLayer", [] { return Ptr<Node>(game::LSNHelpServerLayer::create()); }},
        {"LuGongGongSendMoneyLayer", [] { return Ptr<Node>(game::LuGongGongSendMoneyLayer::create()); }},
        {"YunHaiTownLayer", [] { return Ptr<Node>(game::YunHaiTownLayer::create()); }},
        {"HeiShuiTownLayer", [] { return Ptr<Node>(game::HeiShuiTownLayer::create()); }},
        {"XiangHeTownLayer", [] { return Ptr<Node>(game::XiangHeTownLayer::create()); }},
        {"YiTownLayer", [] { return Ptr<Node>(game::YiTownLayer::create()); }},
        {"OldHouseLayer", [] { return Ptr<Node>(game::OldHouseLayer::create()); }},
        {"TongTianXiangLayer", [] { return Ptr<Node>(game::TongTianXiangLayer::create()); }},
        {"BaiLianGuanLayer", [] { return Ptr<Node>(game::BaiLianGuanLayer::create()); }},
        {"GuanDiMiaoLayer", [] { return Ptr<Node>(game::GuanDiMiaoLayer::create()); }},
        {"QXYBeDrivenLayer", [] { return Ptr<Node>(game::QXYBeDrivenLayer::create()); }},
        {"ShiGuangWuLayer", [] { return Ptr<Node>(game::ShiGuangWuLayer::create()); }},
        {"YeShiJieLayer", [] { return Ptr<Node>(game::YeShiJieLayer::create()); }},
        {"MingGuWuLayer", [] { return Ptr<Node>(game::MingGuWuLayer::create()); }},
        {"TianZhuFangLayer", [] { return Ptr<Node>(game::TianZhuFangLayer::create()); }},
        {"TongChiFangLayer", [] { return Ptr<Node>(game::TongChiFangLayer::create()); }},
        {"YiHongYuanLayer", [] { return Ptr<Node>(game::YiHongYuanLayer::create()); }},
        {"GuiFeiXiangYuLayer", [] { return Ptr<Node>(game::GuiFeiXiangYuLayer::create()); }},
        {"JiuLiFangLayer", [] { return Ptr<Node>(game::JiuLiFangLayer::create()); }},
        {"TianJiFuLayer", [] { return Ptr<Node>(game::TianJiFuLayer::create()); }},
        {"LiCongerTalkLayer", [] { return Ptr<Node>(game::LiCongerTalkLayer::create()); }},
        {"ZhuXiaoLiuTalkLayer", [] { return Ptr<Node>(game::ZhuXiaoLiuTalkLayer::create()); }},
    };
    for (const Screen& s : screens) {
        // Adds the row's class name to each failure message in this pass; the expectations are
        // shared, so their line alone would not tell which screen failed.
        SCOPED_TRACE(s.className);
        // Clears what the screen before left on the stage, so one row's nodes do not mix with the
        // next one's.
        jhtest::resetStage();
        // An empty scene must be running before make() is called: the quit prompt and the daily
        // schedule add themselves to it inside their makers.
        Director::shared().replaceScene(Scene::create());
        Ptr<Node> root = s.make();
        // An assertion and not an expectation, because the lines below dereference the root. The
        // shared grids are handed over even when null, so this is where a missing one shows up.
        ASSERT_NE(root, nullptr);
        // The class name is a C string, so its text is compared and not its address. The next line
        // checks the node's own name, the one that scripts and findByName go by, which could
        // differ from it.
        EXPECT_STREQ(root->className(), s.className);
        EXPECT_EQ(root->getName(), s.className);
        // Three cases. A plain layer without a parent, such as HelpLayer, is added to the empty
        // scene. A root that is itself a scene, such as InitAnimateScene, replaces it. A layer
        // that its maker has already placed, such as QuitLayer, matches neither branch and stays
        // where it is.
        if (!root->getParent() && !std::dynamic_pointer_cast<Scene>(root))
            Director::shared().getRunningScene()->addChild(root);
        else if (auto scene = std::dynamic_pointer_cast<Scene>(root))
            Director::shared().replaceScene(scene);
        // One frame with the root on the stage, so that controls made or listeners switched on as
        // the screen enters are there for the search.
        Director::shared().step(Director::kFrame);
        std::vector<Ptr<Node>> controls;
        // Passing true keeps a root that takes touches over its whole area from counting as a
        // control; its name has been checked above. The search covers this root's own tree and not
        // the rest of the scene.
        collectControls(root, true, controls);
        // An expectation, so one run lists all the nameless controls of all the screens. It asks
        // only that the name is not empty: whether it is unique or fits the role is not tested.
        for (const auto& c : controls) EXPECT_FALSE(c->getName().empty()) << "a " << c->className() << " without a name";
    }
    game::Event::releaseEventData();
    // The shared layers and models outlive the scenes they were shown in. Purging them lets a
    // later test in the same program start with new ones and not with the state these rows left.
    game::BagsGoodsGridLayer::purge();
    game::DressingRoomGoodsLayer::purge();
    game::BagsGoodsLayer::purge();
    game::GameMainBackgroundLayer::purge();
    game::MainPersonInfoLayer::purge();
    game::Girl::purge();
    game::Event::releaseEventData();
    // Drops the subscriptions still held by the shared center, so a notification posted by a later
    // test does not reach a screen made here.
    engine::NotificationCenter::shared().clear();
    // The last row's scene is still running when the loop ends; this takes it down.
    jhtest::resetStage();
}

}  // namespace
