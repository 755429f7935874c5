/*
 * Builds the home screen's figure, status display and room, then changes the models behind them
 * and checks that the sprites and labels follow. A test starts from an empty running scene with
 * the layer singletons purged, makes layers through their shared accessors or create, and usually
 * adds them to the scene so that entry, taps and frame steps take effect. Expected places for the
 * figure come from the coordinate table, shifted for the screen width. Calls leading out of these
 * layers go through HomeScreenLinks, which tests fill with lambdas that count or record. Screen
 * size is shared state, so tests that change it put it back at the end.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/director.h"
#include "foundation/config.h"
#include "engine/files.h"
#include "engine/sprite.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "foundation/registry_fixture.h"
#include "home/game_main_background_layer.h"
#include "home/girl_layer.h"
#include "home/main_person_info_layer.h"
#include "model/household_fixture.h"
#include "story/event.h"
#include "story/game_event.h"

using namespace game;
using engine::Ptr;
using engine::Vec2;

namespace {

// The layers under test are process-wide singletons, so they are purged both before and after a
// test; otherwise a test would be handed the layer built for the one before it, still showing that
// test's models.
class HomeViewTest : public hhtest::HouseholdTest {
protected:
    // The new scene is installed last, after the old views are gone, so it is the running scene
    // when a test body starts adding layers.
    void SetUp() override {
        HouseholdTest::SetUp();
        jhtest::resetStage();
        clearHomeView();
        scene = engine::Scene::create();
        engine::Director::shared().replaceScene(scene);
    }
    // Undoes SetUp in reverse: views go before the base fixture tears down what lies beneath them.
    void TearDown() override {
        clearHomeView();
        jhtest::resetStage();
        HouseholdTest::TearDown();
    }
    // A new empty scene with none of the home screen's models or layers left from the last one.
    void freshHomeScene() {
        // Goes further than clearHomeView by dropping the models too, but leaves the story flags
        // and the links as they are.
        hhtest::purgeModels();
        GirlLayer::purge();
        MainPersonInfoLayer::purge();
        GameMainBackgroundLayer::purge();
        scene = engine::Scene::create();
        engine::Director::shared().replaceScene(scene);
    }
    // No home screen singletons, no story flags and none of the home screen's links.
    static void clearHomeView() {
        GirlLayer::purge();
        MainPersonInfoLayer::purge();
        GameMainBackgroundLayer::purge();
        Event::releaseEventData();
        // The lambdas put here by tests capture the test body's locals by reference. They must be
        // cleared before the next test, or a later call would reach variables that no longer
        // exist.
        HomeScreenLinks::runMonthEvent = nullptr;
        HomeScreenLinks::setFunctionMenuVisible = nullptr;
        HomeScreenLinks::createPropertySheet = nullptr;
    }
    // Looks up the [x, y] pair stored under a picture's path. The y counts down from the top of
    // the screen, so callers subtract it from the height. The table must already be loaded, since
    // the pointer is dereferenced here.
    static Vec2 row(const std::string& path) {
        const jhtest::Spot t(*DataRegistry::GirlCoordinateTxt);
        return {float(t[path][0].asNumber()), float(t[path][1].asNumber())};
    }
    static float width() { return engine::Director::shared().getVisibleSize().width; }
    static float height() { return engine::Director::shared().getVisibleSize().height; }
    // Half of the width beyond the 853-point middle: 141.5 on a screen 1136 wide, 0 on one 853
    // wide.
    static float offset() { return (width() - 853) / 2; }

    Ptr<engine::Scene> scene;
};

// Places are worked out from the table instead of being written out part by part, so edited rows
// do not break the loop; the one fixed row at the end guards the table reading itself.
TEST_F(HomeViewTest, FigurePartsArePlacedByTheirRows) {
    ASSERT_TRUE(DataRegistry::GirlCoordinateTxt);
    Girl* girl = Girl::sharedGirl();
    girl->setHair(34, 3);
    // getSharedGirlLayer just reports the singleton and may give null, while sharedGirlLayer
    // builds it on the first call.
    EXPECT_EQ(GirlLayer::getSharedGirlLayer(), nullptr);
    auto figure = GirlLayer::sharedGirlLayer(girl);
    EXPECT_EQ(GirlLayer::sharedGirlLayer(Girl::create().get()), figure);  // later calls ignore the girl
    scene->addChild(figure, 1);
    engine::Director::shared().step(1.0 / 60);

    struct Part {
        Ptr<engine::Sprite> sprite;
        std::string path;
        int z;
    };
    // Hair is 34 because of setHair above; the other numbers are what the shared girl wears at the
    // start. The table runs in z order, so index i must match child i with z equal to i + 1.
    const Part parts[] = {
        {figure->getBodySp(), "images/Dialog/Person/12/shenzi/1.png", 1},
        {figure->getNecklaceSp(), "images/Dialog/Person/12/xianglian/2.png", 2},
        {figure->getClothesSp(), "images/Dialog/Person/12/yifu/1.png", 3},
        {figure->getHeadSp(), "images/Dialog/Person/12/tou/1.png", 4},
        {figure->getExpressionSp(), "images/Dialog/Person/12/biaoqing/0.png", 5},
        {figure->getHairSp(), "images/Dialog/Person/12/toufa/34.png", 6},
        {figure->getEarringsSp(), "images/Dialog/Person/12/erhuan/1.png", 7},
    };
    // A fatal check, because the loop below indexes the children up to 6 and a shorter list would
    // be read past its end.
    ASSERT_EQ(figure->getChildrenCount(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        const Part& p = parts[i];
        SCOPED_TRACE(p.path);
        ASSERT_TRUE(p.sprite);
        EXPECT_EQ(p.sprite->getSource(), p.path);
        EXPECT_EQ(p.sprite->getZOrder(), p.z);
        EXPECT_EQ(figure->getChildren()[i], p.sprite);  // drawn bottom to top in this order
        Vec2 r = row(p.path);
        // The anchor (0, 1) makes the position the picture's top-left corner, so the row's x
        // shifts with the screen's centre and its y is flipped from top-down to bottom-up.
        Vec2 want{r.x - 142.5f + offset(), height() - r.y};
        EXPECT_EQ(p.sprite->getAnchorPoint(), Vec2(0, 1));
        EXPECT_FLOAT_EQ(p.sprite->getPositionX(), want.x);
        EXPECT_FLOAT_EQ(p.sprite->getPositionY(), want.y);
        // Its top-left corner on the screen.
        auto box = p.sprite->worldBoundingBox();
        EXPECT_FLOAT_EQ(box.minX(), want.x);
        EXPECT_FLOAT_EQ(box.maxY(), want.y);
    }
    // A telling row: the body of picture age 12 at [503, 354].
    EXPECT_FLOAT_EQ(figure->getBodySp()->getPositionX(), 503 - 142.5f + offset());
    // On a 1136 by 640 screen this puts the corner at x = 503 - 142.5 + 141.5 = 502 and y = 640 -
    // 354 = 286.
    EXPECT_FLOAT_EQ(figure->getBodySp()->getPositionY(), height() - 354);
}

TEST_F(HomeViewTest, FigureStaysOnTheCentredRoomOnAWideScreen) {
    // The size globals are changed directly here, so the expectations use WIDTH, HEIGHT and the
    // literal 100 rather than the width(), height() and offset() helpers, which ask the Director.
    // The checks below are non-fatal, so a failed one still reaches the lines that restore the
    // globals.
    const float w = WIDTH, h = HEIGHT, o = OFFSET;
    WIDTH = 1053;
    OFFSET = (WIDTH - 853) / 2;
    // The layer must be created after the globals change, because the parts take their places
    // while it is being built.
    auto figure = GirlLayer::create(Girl::sharedGirl());
    Vec2 r = row("images/Dialog/Person/12/toufa/1.png");
    EXPECT_FLOAT_EQ(figure->getHairSp()->getPositionX(), r.x - 142.5f + 100);
    // The same place measured from the screen's centre. With a width of 1053, 100 - 142.5 and
    // 526.5 - 569 both give -42.5, which is why the figure keeps to a room centred on the screen.
    EXPECT_FLOAT_EQ(figure->getHairSp()->getPositionX(), r.x - 569 + WIDTH / 2);
    EXPECT_FLOAT_EQ(figure->getHairSp()->getPositionY(), HEIGHT - r.y);
    WIDTH = w;
    HEIGHT = h;
    OFFSET = o;
}

TEST_F(HomeViewTest, PartsAreReplacedAndOlderPicturesFollowTheAge) {
    Girl* girl = Girl::sharedGirl();
    auto figure = GirlLayer::sharedGirlLayer(girl);
    scene->addChild(figure, 1);
    // Holding the old sprite keeps it alive after its removal. Its parent can then be checked, and
    // the new sprite cannot turn up at the same address and pass for the old one.
    auto oldClothes = figure->getClothesSp();
    girl->setClothes(41, 5);
    // The figure reacts to the model's setter by itself; nothing here calls the layer. The count
    // staying at 7 shows that the part was swapped and not stacked on top.
    EXPECT_NE(figure->getClothesSp(), oldClothes);
    EXPECT_EQ(oldClothes->getParent(), nullptr);
    EXPECT_EQ(figure->getChildrenCount(), 7u);
    Vec2 r = row("images/Dialog/Person/12/yifu/41.png");
    EXPECT_FLOAT_EQ(figure->getClothesSp()->getPositionY(), height() - r.y);

    // A new age changes the folder in the picture paths, from 12 to 16, so the parts are redrawn
    // and placed by the rows of the new folder.
    girl->setAge(16);
    EXPECT_EQ(figure->getChildrenCount(), 7u);
    EXPECT_EQ(figure->getHeadSp()->getSource(), "images/Dialog/Person/16/tou/1.png");
    r = row("images/Dialog/Person/16/tou/1.png");
    EXPECT_FLOAT_EQ(figure->getHeadSp()->getPositionX(), r.x - 142.5f + offset());
}

TEST_F(HomeViewTest, APictureWithoutARowIsLoggedOnceAndDrawnAtItsPartsPlace) {
    Girl* girl = Girl::sharedGirl();
    auto figure = GirlLayer::sharedGirlLayer(girl);
    scene->addChild(figure, 1);
    // Lines from building the figure are dropped first, so the count below covers just the two
    // setEarrings calls.
    engine::logrec::clear();
    // The log is once a process: a picture of its own for each run keeps the test repeatable.
    static int run = 0;
    // The counter outlives a single run: a repeat in the same process uses 9877 after 9876, a
    // picture that has not been logged yet.
    const int id = 9876 + run++;
    girl->setEarrings(id, 1);
    // The same picture again: it is still missing its row, but must not add a second line to the
    // log.
    girl->setEarrings(id, 1);
    int told = 0;
    const std::string line = "no placement for images/Dialog/Person/12/erhuan/" + std::to_string(id) + ".png";
    for (auto& l : engine::logrec::lines()) told += l.find(line) != std::string::npos;
    EXPECT_EQ(told, 1);
    // The fallback is the row of the same part's picture 1 at the same age, so the unknown
    // earrings hang where earrings/1 would.
    Vec2 r = row("images/Dialog/Person/12/erhuan/1.png");
    EXPECT_FLOAT_EQ(figure->getEarringsSp()->getPositionX(), r.x - 142.5f + offset());
    EXPECT_FLOAT_EQ(figure->getEarringsSp()->getPositionY(), height() - r.y);
    // Draws a frame with the unplaced picture still on the figure.
    engine::Director::shared().step(1.0 / 60);
}

TEST_F(HomeViewTest, TryOnFigureIsSeparate) {
    auto home = GirlLayer::sharedGirlLayer(Girl::sharedGirl());
    auto tryOnGirl = Girl::create();
    // create ties a figure to the girl passed in and leaves the shared layer alone. Ageing this
    // second girl must therefore change one figure and not the other, and the shared accessor must
    // still return the home figure.
    auto tryOn = GirlLayer::create(tryOnGirl.get());
    ASSERT_TRUE(tryOn);
    EXPECT_NE(tryOn, home);
    tryOnGirl->setAge(14);
    EXPECT_EQ(tryOn->getBodySp()->getSource(), "images/Dialog/Person/14/shenzi/1.png");
    EXPECT_EQ(home->getBodySp()->getSource(), "images/Dialog/Person/12/shenzi/1.png");
    EXPECT_EQ(GirlLayer::getSharedGirlLayer(), home);
    GirlLayer::purge();
    EXPECT_EQ(GirlLayer::getSharedGirlLayer(), nullptr);
}

TEST_F(HomeViewTest, StatusDisplayShowsTheHouseholdsLines) {
    Girl::sharedGirl()->setName("小满");
    auto status = MainPersonInfoLayer::sharedMainPersonInfoLayer();
    EXPECT_EQ(MainPersonInfoLayer::sharedMainPersonInfoLayer(), status);
    scene->addChild(status, 3);
    engine::Director::shared().step(1.0 / 60);
    // These are the lines of a fresh household. Visibility is checked through the whole tree,
    // since a label under a hidden parent would still be found by its text.
    for (const char* text : {"雍正八年", "一月初一", "日曜日", "小满", "疲劳:0", "金钱:1500"}) {
        auto label = engine::findLabel(status, text);
        ASSERT_TRUE(label) << text;
        EXPECT_TRUE(label->isVisibleInTree()) << text;
    }
    auto reputation = engine::findLabel(status, "声望:10");
    ASSERT_TRUE(reputation);
    // Reputation is built but hidden, and it shares its position with the money label; showing
    // both at once would print one over the other.
    EXPECT_FALSE(reputation->isVisible());
    EXPECT_EQ(status->getReputationLabel(), reputation);
    EXPECT_EQ(status->getMoneyLabel()->getPosition(), reputation->getPosition());

    // The model re-texts its labels; the bar follows fatigue / the illness limit, at most 1.
    setPhysicalpowerTo(100);
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    // With no fatigue the bar has zero width. Its anchor is the middle of its left edge, so
    // scaling x makes it grow to the right.
    EXPECT_FLOAT_EQ(status->getTiredValueSp()->getScaleX(), 0.0f);
    EXPECT_EQ(status->getTiredValueSp()->getAnchorPoint(), Vec2(0, 0.5f));
    m->setFatigue(101);
    // setMoney adds to the balance instead of replacing it: 1500 + (-1535) leaves -35, and the
    // label must show the minus sign.
    m->setMoney(-35 - 1500);
    // With physical power at 100 the illness limit is 201.99, so 101 fills about half of the bar.
    // The later 250 would give about 1.24 and is capped at 1.
    EXPECT_FLOAT_EQ(status->getTiredValueSp()->getScaleX(), float(101 / 201.99));
    EXPECT_TRUE(engine::findLabel(status, "疲劳:101"));
    EXPECT_TRUE(engine::findLabel(status, "金钱:-35"));
    m->setFatigue(250);
    EXPECT_FLOAT_EQ(status->getTiredValueSp()->getScaleX(), 1.0f);
}

TEST_F(HomeViewTest, SharedLabelsMoveBetweenScreens) {
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    auto shop = engine::Layer::create();
    // The model owns this label and lends it to whichever screen asks. There is one label, not a
    // copy for each screen.
    auto number = m->getMoneyNumberLabel();
    EXPECT_EQ(number->getAnchorPoint(), Vec2(0, 0));
    shop->addChild(number);
    // Leaves the label altered, as a screen's animation might, so that the next request has
    // something to reset.
    number->setScale(2);
    number->setOpacity(0);
    // The amount is added, 1500 + 250 = 1750, and the label follows while it sits on the shop's
    // layer.
    m->setMoney(250);
    EXPECT_EQ(number->getString(), "1750");

    // Another screen takes it: off the shop, full size and opacity again.
    auto bag = engine::Layer::create();
    // Asking again is what detaches the label from the shop and restores its scale and opacity, so
    // a screen must ask each time it opens and not keep an old pointer.
    auto again = m->getMoneyNumberLabel();
    EXPECT_EQ(again, number);
    EXPECT_EQ(again->getParent(), nullptr);
    EXPECT_FLOAT_EQ(again->getScale(), 1.0f);
    EXPECT_EQ(again->getOpacity(), 255);
    bag->addChild(again);
    EXPECT_EQ(shop->getChildrenCount(), 0u);
    EXPECT_EQ(m->getYearLabel()->getAnchorPoint(), Vec2(0, 1));
}

TEST_F(HomeViewTest, BuildingTheStatusDisplayRechecksIllness) {
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    // The save has to be written before initMainPersonInfoData reads it. A fatigue of 300 is past
    // the illness limit, yet loading alone does not make the person ill.
    jhtest::currentSlot()["mainData"]["girl"]["mainProperty"].setJson("[12, 10, 300]");
    m->initMainPersonInfoData();  // fatigue stored as it stands, no rules yet
    EXPECT_FALSE(m->getIsIll());
    auto status = MainPersonInfoLayer::sharedMainPersonInfoLayer();
    // Building the display applies the illness rule to the loaded fatigue, and the bar is already
    // capped at full width.
    EXPECT_TRUE(m->getIsIll());
    EXPECT_FLOAT_EQ(status->getTiredValueSp()->getScaleX(), 1.0f);
}

TEST_F(HomeViewTest, PortraitOpensTheAttributeSheet) {
    Ptr<engine::Node> sheet;
    std::vector<bool> menuShown;
    // The display asks this link for the sheet and adds the result to the scene itself, which is
    // why the parent and z are checked below although the lambda sets neither.
    HomeScreenLinks::createPropertySheet = [&] {
        sheet = engine::Layer::create();
        return sheet;
    };
    HomeScreenLinks::setFunctionMenuVisible = [&](bool v) { menuShown.push_back(v); };
    auto status = MainPersonInfoLayer::sharedMainPersonInfoLayer();
    scene->addChild(status, 3);
    engine::Director::shared().step(1.0 / 60);
    engine::tapNode(status->getPortraitButton());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->getParent(), scene.get());
    // One above the status display's 3, so the sheet covers it. The display also hides itself and
    // asks once for the menu to be hidden.
    EXPECT_EQ(sheet->getZOrder(), 4);
    EXPECT_FALSE(status->isVisible());
    EXPECT_EQ(menuShown, std::vector<bool>{false});
}

TEST_F(HomeViewTest, SeasonFollowsTheMonth) {
    auto room = GameMainBackgroundLayer::sharedGameMainBackgroundLayer();
    scene->addChild(room, 0);
    auto picture = room->getChildByTag(GameMainBackgroundLayer::RoomPictureTag);
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::static_pointer_cast<engine::Sprite>(picture)->getSource(), "images/Dialog/RoomBg/fangjian_1.png");
    EXPECT_EQ(picture->getZOrder(), 1);
    // The room picture comes from the save's curScene as soon as the layer is built, but there is
    // no season until setSeasonByMonth is called.
    EXPECT_EQ(room->getCurrentSeason(), GameMainBackgroundLayer::Season::None);

    struct Case {
        int month;
        bool redraws;
        const char* flowerpot;
        const char* view;
    };
    // The rows run in order on one room, so redraws depends on the row before: month 3 follows 2
    // and stays spring, while 4 changes to summer. Months 1 to 3 are spring, 4 to 7 summer and 8
    // to 9 autumn; 10, 12 and the out-of-range 0 and 13 all count as winter.
    const Case cases[] = {
        {2, true, "huapen1", "fangjianChun"}, {3, false, "huapen1", "fangjianChun"},
        {4, true, "huapen2", "fangjianXia"},  {5, false, "huapen2", "fangjianXia"},
        {6, false, "huapen2", "fangjianXia"}, {7, false, "huapen2", "fangjianXia"},
        {8, true, "huapen3", "fangjianQiu"},  {9, false, "huapen3", "fangjianQiu"},
        {10, true, "huapen4", "fangjianDong"}, {0, false, "huapen4", "fangjianDong"},
        {13, false, "huapen4", "fangjianDong"}, {12, false, "huapen4", "fangjianDong"},
        {1, true, "huapen1", "fangjianChun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        auto pot = room->getFlowerpotSp(), view = room->getSeasonSp();
        // No story flags are loaded in this test, so the redraw of spring that an unstarted new
        // game gets does not come into play, and month 3 leaves the sprites alone.
        room->setSeasonByMonth(c.month);
        EXPECT_EQ(room->getFlowerpotSp() != pot, c.redraws);
        EXPECT_EQ(room->getSeasonSp() != view, c.redraws);
        EXPECT_EQ(room->getFlowerpotSp()->getSource(), std::string("images/Dialog/RoomBg/") + c.flowerpot + ".png");
        EXPECT_EQ(room->getSeasonSp()->getSource(), std::string("images/Dialog/RoomBg/") + c.view + ".png");
    }
    // The season view beneath the room, its top-right corner 569 points right of the centre.
    auto view = room->getSeasonSp();
    EXPECT_EQ(view->getZOrder(), 0);
    EXPECT_EQ(view->getAnchorPoint(), Vec2(1, 1));
    // At a width of 1136 this is 568 + 569 = 1137, one point past the right edge.
    EXPECT_FLOAT_EQ(view->getPositionX(), width() / 2 + 569);
    EXPECT_FLOAT_EQ(view->getPositionY(), height());
    EXPECT_EQ(room->getFlowerpotSp()->getZOrder(), 2);
    EXPECT_EQ(room->getFlowerpotSp()->getPosition(), Vec2(204, 169));
}

TEST_F(HomeViewTest, FlowerpotSitsOnTheRoomsPoint) {
    struct Case {
        int room;
        bool drawn;
        Vec2 point;
        bool mirrored;
    };
    // Rooms 7 and 0 have no point of their own, so they get no pot and the getter gives null;
    // callers must check it.
    const Case cases[] = {{1, true, {204, 169}, false}, {2, true, {1045, 14}, true},  {3, true, {202, 166}, false},
                          {4, true, {-3, 73}, false},   {5, true, {210, 163}, false}, {6, true, {207, 166}, false},
                          {7, false, {}, false},        {0, false, {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        // curScene is read when the layer is built, so the old room has to be purged before the
        // save's value can count.
        GameMainBackgroundLayer::purge();
        jhtest::currentSlot()["curScene"] = c.room;
        auto room = GameMainBackgroundLayer::sharedGameMainBackgroundLayer();
        room->setSeasonByMonth(6);
        auto pot = room->getFlowerpotSp();
        ASSERT_EQ(bool(pot), c.drawn);
        if (!pot) continue;
        EXPECT_EQ(pot->getPosition(), c.point);
        EXPECT_EQ(pot->getAnchorPoint(), Vec2(0, 0));
        // Mirroring is a negative x scale. With the anchor at the left edge, room 2's pot
        // therefore reaches left from x = 1045 and not right.
        EXPECT_EQ(pot->getScaleX() < 0, c.mirrored);
    }
}

TEST_F(HomeViewTest, NewGameStartsTheFirstMonthOnEntry) {
    int runs = 0;
    std::vector<bool> menuShown;
    Event::initEventData(true);
    auto flag = GameEvent::getEventByEventName(First_Start_Explain);
    ASSERT_TRUE(flag);
    // Status 0 marks a new game whose opening has not run; both the redraw of spring and the start
    // on entry depend on it.
    ASSERT_EQ(flag->getEventStatus(), 0);
    HomeScreenLinks::runMonthEvent = [&] {
        ++runs;
        flag->setEventStatus(1);  // the opening lines have played
    };
    HomeScreenLinks::setFunctionMenuVisible = [&](bool v) { menuShown.push_back(v); };
    auto room = GameMainBackgroundLayer::sharedGameMainBackgroundLayer();
    room->setSeasonByMonth(1);
    // The sprite is held so that a redrawn pot cannot reuse its address and look unchanged.
    auto pot = room->getFlowerpotSp();
    room->setSeasonByMonth(1);  // spring again while the new game has not started: redrawn
    EXPECT_NE(room->getFlowerpotSp(), pot);

    auto status = MainPersonInfoLayer::sharedMainPersonInfoLayer();
    scene->addChild(status, 3);
    // Adding the room to the running scene triggers its entry at once: the status display and the
    // menu are hidden in this call. The month runner is only scheduled, so runs stays 0 until a
    // frame steps time forward.
    scene->addChild(room, 0);
    EXPECT_FALSE(status->isVisible());
    EXPECT_EQ(menuShown, std::vector<bool>{false});
    EXPECT_EQ(runs, 0);
    engine::Director::shared().step(0.05);
    EXPECT_EQ(runs, 1);
    // A second step of the same length shows that the runner was scheduled once and does not
    // repeat.
    engine::Director::shared().step(0.05);
    EXPECT_EQ(runs, 1);

    pot = room->getFlowerpotSp();
    room->setSeasonByMonth(1);  // started: spring is not drawn again
    EXPECT_EQ(room->getFlowerpotSp(), pot);
}

TEST_F(HomeViewTest, ContinuedGameEntersQuietly) {
    int runs = 0;
    std::vector<bool> menuShown;
    Event::initEventData(false);
    // The one difference that matters from the new game is this flag at 1: entry then hides
    // nothing and schedules nothing.
    GameEvent::getEventByEventName(First_Start_Explain)->setEventStatus(1);
    HomeScreenLinks::runMonthEvent = [&] { ++runs; };
    HomeScreenLinks::setFunctionMenuVisible = [&](bool v) { menuShown.push_back(v); };
    auto status = MainPersonInfoLayer::sharedMainPersonInfoLayer();
    scene->addChild(status, 3);
    scene->addChild(GameMainBackgroundLayer::sharedGameMainBackgroundLayer(), 0);
    // Twice the step that sets off the runner in a new game, so a wrongly scheduled run would have
    // shown up.
    engine::Director::shared().step(0.1);
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(menuShown.empty());
    EXPECT_EQ(runs, 0);
}

// Stand-in pictures sized as the placeholders are (the sizes the art is laid out for), so the
// shot shows the figure's shape in plain colours: tinted rectangles written under a temporary
// resource folder.
void writeStandInArt(const std::string& root) {
    struct Art {
        const char* path;
        Uint8 r, g, b, a;
    };
    const Art art[] = {
        {"images/Dialog/RoomBg/fangjian_1.png", 150, 120, 90, 255},
        {"images/Dialog/RoomBg/fangjianChun.png", 140, 200, 140, 255},
        {"images/Dialog/RoomBg/huapen1.png", 200, 120, 160, 255},
        {"images/Dialog/Person/12/shenzi/1.png", 240, 210, 190, 255},
        {"images/Dialog/Person/12/xianglian/2.png", 230, 200, 60, 255},
        {"images/Dialog/Person/12/yifu/1.png", 90, 120, 200, 235},
        {"images/Dialog/Person/12/tou/1.png", 250, 225, 205, 255},
        {"images/Dialog/Person/12/biaoqing/0.png", 255, 190, 180, 220},
        {"images/Dialog/Person/12/toufa/1.png", 60, 40, 30, 240},
        {"images/Dialog/Person/12/erhuan/1.png", 250, 230, 90, 230},
        {"images/Room/touxiang.png", 200, 170, 130, 255},
        {"images/Room/shuxing.png", 70, 60, 90, 220},
        {"images/Room/pilaozhi-di.png", 60, 60, 60, 255},
        {"images/Room/sekuai.png", 220, 80, 60, 255},
        {"images/Room/pilaozhi-ding.png", 255, 255, 255, 60},
    };
    for (const Art& a : art) {
        // Using the placeholder's size keeps the layout the same whether the art or the
        // placeholder is drawn; the screenshot test compares the two later.
        engine::Size size = engine::TextureCache::shared().placeholderSize(a.path);
        int w = int(size.width), h = int(size.height);
        auto file = std::filesystem::path(root) / a.path;
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // In a helper a fatal check returns from the helper alone, so the test that called it
        // carries on.
        ASSERT_TRUE(s);
        // SDL_FillRect stores the alpha value and does not blend, so a part with alpha 235 really
        // is translucent in the PNG.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, a.r, a.g, a.b, a.a));
        // Four strips two pixels wide along the sides, opaque and at half brightness, so the
        // outline of a part still shows where parts overlap.
        SDL_Rect edges[4] = {{0, 0, w, 2}, {0, h - 2, w, 2}, {0, 0, 2, h}, {w - 2, 0, 2, h}};
        for (auto& e : edges) SDL_FillRect(s, &e, SDL_MapRGBA(s->format, a.r / 2, a.g / 2, a.b / 2, 255));
        EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
    }
}

// The screen sizes every home test that looks at the whole screen runs at: the default
// 16:9 window and the 853-point middle alone.
const std::pair<int, int> kScreens[] = {{1136, 640}, {853, 640}};

TEST_F(HomeViewTest, FigureStandsInTheRoomAtEveryAgeAndScreen) {
    for (auto [w, h] : kScreens) {
        jhtest::useScreen(w, h);
        for (int age : {12, 14, 16}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", picture age " + std::to_string(age));
            // The layers are laid out for the screen size at the time they are built, so they are
            // made anew after each useScreen.
            GirlLayer::purge();
            GameMainBackgroundLayer::purge();
            scene = engine::Scene::create();
            engine::Director::shared().replaceScene(scene);
            auto room = GameMainBackgroundLayer::sharedGameMainBackgroundLayer();
            scene->addChild(room, 0);
            // A girl of its own for each age, so ageing one does not carry over to the next round
            // or to the shared girl.
            auto girl = Girl::create();
            girl->setAge(age);
            auto figure = GirlLayer::create(girl.get());
            scene->addChild(figure, 1);
            engine::Director::shared().step(1.0 / 60);
            ASSERT_EQ(figure->getBodySp()->getSource(), "images/Dialog/Person/" + std::to_string(age) + "/shenzi/1.png");

            engine::Rect roomBox = room->getChildByTag(GameMainBackgroundLayer::RoomPictureTag)->worldBoundingBox();
            // The room picture covers the screen, centred.
            EXPECT_LE(roomBox.minX(), 0);
            EXPECT_GE(roomBox.maxX(), WIDTH);
            EXPECT_FLOAT_EQ(roomBox.minY(), 0);
            EXPECT_FLOAT_EQ(roomBox.maxY(), HEIGHT);
            // Starts from an inside-out box, so the first part sets all four edges and the others
            // widen it.
            float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
            for (const auto& part : figure->getChildren()) {
                engine::Rect b = part->worldBoundingBox();
                left = std::min(left, b.minX());
                right = std::max(right, b.maxX());
                bottom = std::min(bottom, b.minY());
                top = std::max(top, b.maxY());
            }
            // Inside the room and inside the 853-point middle, so no screen cuts her off.
            EXPECT_GE(left, std::max(roomBox.minX(), OFFSET));
            // At a width of 1136 the middle runs from 141.5 to 994.5; at 853 it is the whole
            // screen.
            EXPECT_LE(right, std::min(roomBox.maxX(), OFFSET + DESIGN_WIDTH));
            // Her feet near the room's bottom edge, her head well below its top.
            EXPECT_GE(bottom, roomBox.minY());
            EXPECT_LE(bottom, roomBox.minY() + 24);
            // The room's top equals the screen height of 640, so the highest part may reach 540 at
            // most.
            EXPECT_LE(top, roomBox.maxY() - 100);
        }
    }
    // Later tests count on the default size, which useScreen would otherwise leave at 853.
    jhtest::useScreen(1136, 640);
}

TEST_F(HomeViewTest, EveryRoomsFlowerpotStaysOnEveryScreen) {
    for (auto [w, h] : kScreens) {
        jhtest::useScreen(w, h);
        for (int r = 1; r <= 6; ++r) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", room " + std::to_string(r));
            GameMainBackgroundLayer::purge();
            jhtest::currentSlot()["curScene"] = r;
            auto room = GameMainBackgroundLayer::sharedGameMainBackgroundLayer();
            room->setSeasonByMonth(6);
            auto pot = room->getFlowerpotSp();
            ASSERT_TRUE(pot);
            engine::Rect b = engine::screenBox(pot);
            EXPECT_GE(b.minX(), -3);  // room 4's pot leans 3 points past the left edge on every screen
            EXPECT_LE(b.maxX(), WIDTH);
            EXPECT_GE(b.minY(), 0);
            // Room 2's mirrored pot, in the right half, keeps its 91 points from the right edge.
            if (r == 2) {
                // Its x is tied to the right edge: 1136 - 91 = 1045, the point in the room table,
                // and 853 - 91 = 762 on the narrow screen.
                EXPECT_FLOAT_EQ(pot->getPositionX(), WIDTH - 91);
            }
        }
    }
    jhtest::useScreen(1136, 640);
}

TEST_F(HomeViewTest, ScreenshotOfTheHomeScreen) {
    std::string art = jhtest::makeTempDir("jhart");
    writeStandInArt(art);
    // The art is written before its folder is searched, and the folder goes to the front so that
    // its pictures win over others with the same path.
    engine::FileUtils::shared().addSearchPath(art, /*front*/ true);
    for (auto [w, h] : kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        // The models' labels were made for the picture just closed: fresh models, fresh labels.
        freshHomeScene();
        Girl* girl = Girl::sharedGirl();
        girl->setName("小满");
        auto room = GameMainBackgroundLayer::sharedGameMainBackgroundLayer();
        room->setSeasonByMonth(MainPersonInfo::sharedMainPersonInfo()->getRealMonth());
        scene->addChild(room, 0);
        scene->addChild(GirlLayer::sharedGirlLayer(girl), 1);
        // A fatigue above zero gives the bar some width; at 0 it would be missing from the
        // picture.
        MainPersonInfo::sharedMainPersonInfo()->setFatigue(80);
        auto status = MainPersonInfoLayer::sharedMainPersonInfoLayer();
        scene->addChild(status, 3);
        engine::Director::shared().step(0.1);
        // The variable picks the folder for the pictures; getenv gives null when it is unset, and
        // the system's temporary folder is used instead. The size in the name keeps the two shots
        // apart.
        const char* dir = std::getenv("JH_SHOT_DIR");
        std::string path = std::string(dir ? dir : std::filesystem::temp_directory_path().string()) + "/home_screen_" +
                           std::to_string(w) + "x" + std::to_string(h) + ".png";
        ASSERT_TRUE(engine::Director::shared().screenshot(path));
        jhtest::expectReadableScreen(path);
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        // The parts keep the sizes of their pictures, placed as the table says.
        auto body = GirlLayer::getSharedGirlLayer()->getBodySp();
        // Shows that the picture was loaded from the art folder; with a placeholder the size check
        // below would prove nothing.
        EXPECT_FALSE(body->getTexture()->isPlaceholder());
        EXPECT_EQ(body->getContentSize(), engine::TextureCache::shared().placeholderSize(body->getSource()));
        // The status display stays inside the 853-point middle, below the screen's top.
        std::vector<Ptr<engine::Node>> parts{status->getPortraitButton()};
        for (const auto& part : status->getChildren())
            if (part->isVisible() && std::string(part->className()) != "Menu") parts.push_back(part);
        for (const auto& part : parts) {
            engine::Rect b = part->worldBoundingBox();
            EXPECT_GE(b.minX(), OFFSET) << part->className();
            EXPECT_LE(b.maxX(), OFFSET + DESIGN_WIDTH) << part->className();
            EXPECT_LE(b.maxY(), HEIGHT) << part->className();
        }
    }
    // The art goes with the screen built on it: later screens of this binary are shot with the
    // stand-in sheet's pictures, which the art would hide.
    freshHomeScene();
    // The order matters: the scene showing the art is replaced and a frame is run, then the folder
    // leaves the search path, and last the cache is emptied so that the next load looks the
    // pictures up afresh.
    engine::Director::shared().step(1.0 / 60);
    engine::FileUtils::shared().removeSearchPath(art);
    engine::TextureCache::shared().removeAll();
    jhtest::useScreen(1136, 640);
}

}  // namespace
