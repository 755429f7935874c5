// The month runner on the home screen: the ending check first (music 6 and nothing else when
// an ending begins), the monthly reset and the dated lapses, December's lines in their order
// with both files written as the records stand and the factions grown once, the wrong-season
// clothes, the rebellion warning at its bound, the new game's home scene and the first month's
// guide with its rerun, the imperial notices of months 3 and 7, and the season banner over the
// month's box.
#include <filesystem>

#include "engine/files.h"
#include "foundation/music.h"
#include "foundation/registry_fixture.h"
#include "engine/testing.h"
#include "home/home_fixture.h"
#include "model/goods/clothing.h"
#include "plot/plot_services.h"
#include "plot/season_layer.h"
#include "story/faction.h"
#include "story/huang_bang.h"
#include "story/month_event.h"
#include "story/runner_fixture.h"
#include "support/json_spot.h"

namespace {

using namespace game;
using runnertest::box;
using runnertest::entryTexts;
using runnertest::readChain;

// Expected lines are looked up in this table by key through entryTexts, so a reworded line in the
// data needs no change here.
constexpr const char* kMonthEvent = "json/data/monthEvent.data";

// Wraps the home-screen fixture so that a test can start any month directly. startMonth runs the
// month runner, readChain then taps its lines away and returns them, and flag and setFlag look at
// the event states the runner changes.
class MonthEventTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        registerHomeServices();
        registerPlotServices();
        // Set after registerPlotServices, which fills the same link with the real ending check and
        // would otherwise overwrite this one. The lambda reads the member at call time, so a test
        // can switch the ending on after SetUp.
        StoryLinks::judgeEnding = [this] { return endingBegins; };
    }
    void TearDown() override {
        // Puts the real ending check back, since the lambda from SetUp points into this fixture
        // and must not outlive it.
        registerPlotServices();
        HomeTest::TearDown();
    }
    static void setCalendar(int year, int month) {
        auto* info = MainPersonInfo::sharedMainPersonInfo();
        info->setYear(year);
        info->setMonth(month);
    }
    // The month starts as the month end starts it: the calendar stands at the new month.
    static void startMonth(int year, int month) {
        setCalendar(year, month);
        MonthEvent::executeEvent(year, month);
    }
    static int flag(const char* name) { return GameEvent::getEventByEventName(name)->getEventStatus(); }
    static void setFlag(const char* name, int v) { GameEvent::getEventByEventName(name)->setEventStatus(v); }
    // A file that cannot be read gives an empty string, the same as an empty file.
    static std::string fileText(const std::string& path) { return engine::FileUtils::shared().readFile(path).value_or(""); }
    // True when part occurs in texts as one unbroken run in the same order; lines before and after
    // it do not matter. An empty part is found in any texts that are not empty.
    static bool has(const std::vector<std::string>& texts, const std::vector<std::string>& part) {
        return std::search(texts.begin(), texts.end(), part.begin(), part.end()) != texts.end();
    }

    bool endingBegins = false;
};

TEST_F(MonthEventTest, AnEndingThatBeginsStopsTheMonthAtOnce) {
    homeScreen();
    // Serves as a witness: the monthly reset clears this flag, so finding it still at 1 shows that
    // the runner stopped before the reset. December is used because it is the month that would
    // also write the slot save.
    setFlag(Every_Month_Eat, 1);
    std::string slot = fileText(common::slotSavePath());
    endingBegins = true;
    startMonth(9, 12);
    EXPECT_EQ(lastMusic().second, true);
    EXPECT_EQ(lastMusic().first, common::getMusicPath("music", MonthEvent::EndingMusicId).value_or("?"));
    EXPECT_EQ(flag(Every_Month_Eat), 1);
    EXPECT_FALSE(box());
    EXPECT_EQ(fileText(common::slotSavePath()), slot) << "nothing written";
    EXPECT_FALSE(MonthEvent::getRunningMonthEvent());
}

TEST_F(MonthEventTest, TheMonthlyResetAndTheDatedLapses) {
    homeScreen();
    // All three flags start at the opposite of what the reset leaves, 1, 1 and 0, so a reset that
    // does nothing cannot pass.
    setFlag(Every_Month_Eat, 1);
    setFlag(First_Nosh_PM, 1);
    setFlag(Every_Month_NeiWuFu_OpenClose, 0);
    startMonth(9, 2);
    EXPECT_EQ(flag(Every_Month_Eat), 0);
    EXPECT_EQ(flag(First_Nosh_PM), 0);
    EXPECT_EQ(flag(Every_Month_NeiWuFu_OpenClose), 1) << "the audience is open again";
    readChain();
    struct Case {
        int year, month;
        const char* lapses;  // nullptr: none of the three
    };
    // The first three rows pair a month of year 8 with the one flag that lapses in it. The last
    // repeats July a year later, where none may lapse, so a check on the month alone would fail.
    const Case cases[] = {{8, 2, First_Meet_Barber}, {8, 3, First_Father_Barber_Dispute}, {8, 7, First_DunEr_Haircut},
                          {9, 7, nullptr}};
    for (const auto& c : cases) {
        // Cleared for every row, because a flag left at 1 by the row before would look like a
        // lapse of this month.
        for (const char* f : {First_Meet_Barber, First_Father_Barber_Dispute, First_DunEr_Haircut}) setFlag(f, 0);
        startMonth(c.year, c.month);
        readChain();
        for (const char* f : {First_Meet_Barber, First_Father_Barber_Dispute, First_DunEr_Haircut})
            EXPECT_EQ(flag(f), c.lapses && std::string(f) == c.lapses ? 1 : 0) << c.year << "/" << c.month << " " << f;
    }
}

TEST_F(MonthEventTest, DecemberWritesBothFilesAsTheRecordsStandAndGrowsTheFactionsOnce) {
    homeScreen();
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    // The models move on after the last save; December writes the records, not the models.
    info->setMoney(777);
    Property::sharedProperty()->setCharm(40);
    // Changed in the record itself, so reading 0 back from disk shows that the record in memory
    // was what got written.
    jhtest::currentRecord()["isOpenAddProperty"] = 0;
    // Taken after the models were changed and before the month runs. Had December collected the
    // models first, the money of 777 would make the written slot differ from this text.
    const std::string slotBefore = jhtest::currentSlot().dump();
    // The factions grow by one yearly draw: the same draw, replayed, gives the same strengths.
    auto strengths = [] {
        std::vector<int> s;
        for (int slot = 0; slot < 6; ++slot) s.push_back(flag(Faction::strengthFlagName(slot).c_str()));
        return s;
    };
    auto before = strengths();
    // Rehearses the yearly growth to learn its result. The same seed is set again just before the
    // month starts, so the runner must meet the faction draw at the same point of the random
    // sequence; a draw added ahead of it would shift the numbers.
    engine::Random::seed(21);
    auto increments = Faction::getDefasultTempStrength();
    Faction::addStrengthEveryYear(increments);
    auto grownOnce = strengths();
    // Undoes the rehearsal, so that the month grows the factions from the same starting strengths
    // and not from ones already grown.
    for (int slot = 0; slot < 6; ++slot) setFlag(Faction::strengthFlagName(slot).c_str(), before[size_t(slot)]);
    // Without a visible growth the later comparison would also hold for a month that never grew
    // them.
    ASSERT_NE(grownOnce, before);

    engine::Random::seed(21);
    startMonth(9, 12);
    EXPECT_EQ(strengths(), grownOnce);
    const jhtest::Doc slot = jhtest::slotSaveOnDisk();
    ASSERT_FALSE(slot.isNull());
    EXPECT_EQ(slot.dump(), slotBefore) << "the slot save as the record stood: the models were not asked";
    EXPECT_EQ(slot.dump(), jhtest::currentSlot().dump());
    const jhtest::Doc record = jhtest::globalRecordOnDisk();
    ASSERT_FALSE(record.isNull());
    EXPECT_EQ(record.dump(), jhtest::currentRecord().dump());
    EXPECT_EQ(record["isOpenAddProperty"].asInt(), 0);
    // Its reminder asks the family to save the year themselves.
    EXPECT_TRUE(has(readChain(), entryTexts(kMonthEvent, {"saveByYouself"})));
}

TEST_F(MonthEventTest, ADecemberWriteThatFailsIsLoggedAndTheMonthGoesOn) {
    homeScreen();
    std::filesystem::remove(common::slotSavePath());
    std::filesystem::create_directory(common::slotSavePath());  // the file cannot be replaced
    // Emptied first, so that the message found below must come from this month.
    engine::logrec::clear();
    startMonth(9, 12);
    EXPECT_TRUE(engine::logrec::contains("month runner: the December write failed"));
    EXPECT_TRUE(has(readChain(), entryTexts(kMonthEvent, {"saveByYouself"})));
    // Removes the empty directory standing under the save's name, so that a later write can create
    // a file there again.
    std::filesystem::remove(common::slotSavePath());
}

TEST_F(MonthEventTest, DecembersLinesComeInStepOrder) {
    homeScreen();
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    info->setGirlIll();
    info->setIsHealing(true);
    // Treason at the warning bound, the illness, the trip from home and the summer clothes checked
    // below bring up one December line or group of lines apiece, so that a single month shows
    // their whole order.
    Property::sharedProperty()->setTreason(180);
    Property::sharedProperty()->setisLeaveHome(true);
    Property::sharedProperty()->setLeaveHomeDay(4);
    ASSERT_EQ(BagsGoodsLayer::m_Clothes->getSeason(), "summer");
    // The age and the gift state prepare the last line, Dun Er's gown.
    Girl::sharedGirl()->setAge(13);
    FriendlyNPC::getFriendlyNPCByName(Dun_Er)->setSendGiftAttr(2);
    double fatigue = info->getNumberFatigue();
    startMonth(9, 12);

    auto shown = readChain();
    auto ill = entryTexts(kMonthEvent, {"illHint"});
    ASSERT_GT(shown.size(), ill.size());
    // The illHint lines come first and one girlIll line drawn at random follows, so it is picked
    // by position: after two illHint lines it would be shown[2]. The size check above keeps this
    // index in range.
    auto drawn = shown[ill.size()];
    auto girlIll = entryTexts(kMonthEvent, {"girlIll"});
    // Which line was drawn is not known, so it is checked for membership and then placed into the
    // expected list as it was shown.
    EXPECT_NE(std::find(girlIll.begin(), girlIll.end(), drawn), girlIll.end());
    std::vector<std::string> expected = ill;
    expected.push_back(drawn);
    for (const auto& t : entryTexts(kMonthEvent, {"studyBadHint", "saveByYouself", "goHomeHint", "coldHint",
                                                  "tanzilaibao", "First_DunEr_Send_YHLF"}))
        expected.push_back(t);
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(info->getIsHealing());
    EXPECT_FALSE(Property::sharedProperty()->getisLeaveHome());
    EXPECT_EQ(Property::sharedProperty()->getLeaveHomeDay(), 0);
    // The 20 points are the price of wearing summer clothes in winter, the same step the next test
    // checks as 50 to 70.
    EXPECT_DOUBLE_EQ(info->getNumberFatigue(), fatigue + 20);
    EXPECT_EQ(flag(First_DunEr_Send_YHLF), 1);
    EXPECT_EQ(BagsGoodsLayer::m_ClothingArray.back()->getID(), 5);
    // The hand-back gives the home screen back.
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(status()->isVisible());
    EXPECT_TRUE(GirlLayer::getSharedGirlLayer()->isVisible());
    EXPECT_EQ(GirlLayer::getSharedGirlLayer()->getZOrder(), 1);
    // Dun Er's gown comes once.
    startMonth(10, 12);
    readChain();
    EXPECT_EQ(BagsGoodsLayer::m_ClothingArray.back()->getID(), 5);
    int gowns = 0;
    // The comparison adds 1 for each gown with ID 5 and 0 for other clothes. Counting the whole
    // wardrobe also catches a second gown that is not last in the array.
    for (const auto& c : BagsGoodsLayer::m_ClothingArray) gowns += c->getID() == 5;
    EXPECT_EQ(gowns, 1);
}

TEST_F(MonthEventTest, ClothesOfTheWrongSeasonAndTheRebellionWarningAtTheirBounds) {
    homeScreen();
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    struct Case {
        int month;
        int clothesId;  // 0 summer clothes, 1 winter clothes
        int treason;
        std::vector<std::string> keys;
    };
    // Keys stand in the order the box must show them. The rows at 179 and 180 sit on both sides of
    // the rebellion bound, and the last row has winter clothes in February, which bring no line
    // and no fatigue.
    const Case cases[] = {
        {12, 0, 0, {"saveByYouself", "coldHint", "tanzilaibao"}},
        {12, 1, 0, {"saveByYouself", "tanzilaibao"}},
        {5, 1, 0, {"hotHint", "everyYearDuanWuJie"}},
        {6, 1, 179, {"hotHint"}},
        {6, 0, 180, {"studyBadHint"}},
        {2, 1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + " " + std::to_string(c.clothesId));
        BagsGoodsLayer::m_Clothes = Clothing::getClothesByID(c.clothesId);
        auto* property = Property::sharedProperty();
        // setTreason adds to the value held, so the difference is passed: going from the row at
        // 179 to the row at 180 passes 1, and the last row passes -180.
        property->setTreason(c.treason - property->getTreason());
        // Starts every row from 50, or the 20 points of one row would carry over into the next.
        info->setInitFatigue(50);
        startMonth(9, c.month);
        std::vector<std::string> expected;
        for (const auto& k : c.keys)
            for (const auto& t : entryTexts(kMonthEvent, {k})) expected.push_back(t);
        if (c.keys.empty()) {
            EXPECT_FALSE(box()) << "a month with nothing to say leaves the home screen alone";
        } else {
            EXPECT_EQ(readChain(), expected);
        }
        bool wrong = std::find(c.keys.begin(), c.keys.end(), "coldHint") != c.keys.end() ||
                     std::find(c.keys.begin(), c.keys.end(), "hotHint") != c.keys.end();
        EXPECT_DOUBLE_EQ(info->getNumberFatigue(), wrong ? 70 : 50);
    }
}

TEST_F(MonthEventTest, ANewGameMovesIntoItsHomeSceneAndTheFirstMonthsGuideRunsTheMonthAgain) {
    struct Case {
        const char* scene;  // as the record holds it, in JSON
        int becomes;
        int addProperty;
        const char* father;
        int money;  // added
        int bonus;
    };
    // The expected scene also fixes curScene, which is 26 lower: 30 gives 4, and the fallback 27
    // gives 1. The "99" row has addProperty on and still expects no bonus, so the switch alone
    // does not grant it.
    const Case cases[] = {{"30", 30, 1, "林大山", 1000, 25},
                          {"32", 32, 0, MonthEvent::LuckyFatherName, 3200 + 500, 0},
                          // An edited record: the plain home.
                          {"99", 27, 1, "林大山", 0, 0},
                          {R"("三十")", 27, 1, "林大山", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        jhtest::resetStage();
        hometest::dropPlay();
        jhtest::setCurrentRecord(jhtest::recordTemplate());
        // Stored as raw JSON so that the last row puts a string where a number is expected.
        jhtest::currentRecord()["nextUseSceneID"].setJson(c.scene);
        jhtest::currentRecord()["isOpenAddProperty"] = c.addProperty;
        // The new game as newPlay() starts it, looked at before its first frame.
        jhtest::setCurrentSlot(jhtest::slotTemplate());
        Event::initEventData(true);
        dropFunctionMenuSingleton();
        Girl::sharedGirl()->setName("小满");
        Father::sharedFather()->setName(c.father);
        scene = GameMainScene::create();
        auto* info = MainPersonInfo::sharedMainPersonInfo();
        // The starting values are read after the scene is created but before it runs, so what the
        // first month adds shows up as the difference.
        double money = info->getNumberMoney();
        int charm = Property::sharedProperty()->getCharm();
        int stature = info->getNumberStature();
        engine::Director::shared().replaceScene(scene);
        wait(0.05);  // the room runs the first month 0.01 s after it entered

        EXPECT_EQ(jhtest::currentSlot()["curScene"].asInt(), c.becomes - 26);
        EXPECT_EQ(jhtest::currentRecord()["currentSceneID"].asInt(), c.becomes);
        auto room = GameMainBackgroundLayer::getSharedGameMainBackgroundLayer();
        auto picture = std::dynamic_pointer_cast<engine::Sprite>(room->getChildByTag(GameMainBackgroundLayer::RoomPictureTag));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->getSource(), GameMainBackgroundLayer::roomPicturePath(c.becomes - 26));
        EXPECT_EQ(Property::sharedProperty()->getCharm(), charm + c.bonus);
        // Stature stops at 180: a girl of 170 with a bonus of 25 ends at 180, not 195. Charm above
        // is compared without a cap.
        EXPECT_EQ(info->getNumberStature(), std::min(180, stature + c.bonus));
        EXPECT_FALSE(engine::findByName("SeasonLayer")) << "a play begins in spring without a banner";

        EXPECT_EQ(readChain(), entryTexts(kMonthEvent, {"startExplain"}));
        EXPECT_DOUBLE_EQ(info->getNumberMoney(), money + c.money);
        EXPECT_EQ(flag(First_Start_Explain), 1);
        auto guide = engine::findByName("MainGuideLayer");
        ASSERT_TRUE(guide);
        EXPECT_EQ(guide->getZOrder(), MonthEvent::MainGuideZ);
        auto catcher = engine::findByName(MonthEvent::GuideCatcherName);
        ASSERT_TRUE(catcher);
        EXPECT_TRUE(engine::isTouchable(catcher)) << "a script taps it by name";
        ASSERT_TRUE(catcher->getParent());
        EXPECT_EQ(catcher->getParent()->getZOrder(), MonthEvent::GuideCatcherZ);

        // A tap anywhere: the guide goes, and the month runs again without the new game's lines.
        setFlag(Every_Month_Eat, 1);
        engine::tapAt({WIDTH / 2, HEIGHT / 2});
        frame();
        EXPECT_FALSE(engine::findByName("MainGuideLayer"));
        EXPECT_FALSE(engine::findByName(MonthEvent::GuideCatcherName));
        EXPECT_EQ(flag(Every_Month_Eat), 0);
        EXPECT_FALSE(box()) << "nothing else is due in the first month";
        EXPECT_DOUBLE_EQ(info->getNumberMoney(), money + c.money);
        EXPECT_TRUE(menu()->isVisible());
    }
}

TEST_F(MonthEventTest, NoticesArePostedInJulyAndComeDownInMarch) {
    homeScreen();
    auto rankOf = [](int id) {
        return int(jhtest::Spot(*DataRegistry::HuangBangTxt)["huangbang"][size_t(id)]["rank"].asInt());
    };
    // July replaces a notice still open.
    setFlag(Every_Year_HuangBang, 20);
    startMonth(9, 7);
    int posted = flag(Every_Year_HuangBang);
    // Must come before rankOf, which uses the flag as an index into the notice list; the -1 that
    // stands for no open notice would turn into a huge index.
    ASSERT_GE(posted, 0);
    EXPECT_EQ(rankOf(posted), 0);
    EXPECT_TRUE(has(readChain(), entryTexts(kMonthEvent, {"huangbangTask"})));
    auto notice = HuangBang::create();
    // The notice is built from the flag alone, so its ID must match the posted one, and after
    // March sets the flag to -1 nothing is created.
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->getID(), posted);

    startMonth(10, 3);
    EXPECT_EQ(flag(Every_Year_HuangBang), -1);
    EXPECT_EQ(readChain(), entryTexts(kMonthEvent, {"jieHuangBang"}));
    EXPECT_FALSE(HuangBang::create());
    // March without an open notice says nothing of notices (and nothing else is due).
    startMonth(11, 3);
    EXPECT_FALSE(box());
}

TEST_F(MonthEventTest, TheSeasonBannerRisesOverTheMonthsBoxAndLetsTapsThrough) {
    homeScreen();
    struct Case {
        int year, month;
        const char* picture;  // nullptr: no banner
    };
    // Banners belong to months 1, 4, 8 and 10. The first row is the opening month of a play, which
    // has none, and the last is a month in which no season begins.
    const Case cases[] = {{8, 1, nullptr},
                          {9, 1, "images/gameScene/spring.png"},
                          {9, 4, "images/gameScene/summer.png"},
                          {9, 8, "images/gameScene/autumn.png"},
                          {9, 10, "images/gameScene/winter.png"},
                          {9, 2, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month));
        startMonth(c.year, c.month);
        // The banner's times are measured from here, so the frames spent on typing out the box do
        // not shift the half-way check.
        const double start = engine::Director::shared().getTotalTime();
        auto banner = engine::findByName("SeasonLayer");
        if (!c.picture) {
            EXPECT_FALSE(banner);
            readChain();
            continue;
        }
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->getZOrder(), DialogBoxChooseLayerZ);
        auto picture = std::dynamic_pointer_cast<engine::Sprite>(banner->getChildren().at(0));
        EXPECT_EQ(picture->getSource(), c.picture);
        EXPECT_FLOAT_EQ(picture->getPositionY(), HEIGHT * 0.7f);
        // The banner takes no touch: the box beneath takes its taps while the banner plays.
        EXPECT_FALSE(engine::isTouchable(picture));
        EXPECT_FALSE(banner->hasActiveTouchListener());
        auto first = box();
        ASSERT_TRUE(first);
        // Waits for the line to finish, because a tap on a line still being typed does not move
        // the box on.
        for (int i = 0; i < 60 && !first->isTextComplete(); ++i) frame();
        ASSERT_TRUE(first->isTextComplete());
        engine::tapNode(engine::findByName(first, "tapStrip"));
        frame();
        EXPECT_NE(box(), first);
        // Half way it has risen half way and faded half way.
        ASSERT_LT(engine::Director::shared().getTotalTime() - start, 0.5);
        wait(start + 0.6 - engine::Director::shared().getTotalTime());
        EXPECT_NEAR(picture->getPositionY(), HEIGHT * 0.75f, 4);
        // Half of 255 is about 128. A full fade in 1.2 s loses about 212 a second, so the margin
        // of 14 allows for roughly 0.07 s of frame steps.
        EXPECT_NEAR(picture->getOpacity(), 128, 14);
        wait(0.6);
        EXPECT_FALSE(engine::findByName("SeasonLayer")) << "gone after 1.2 s";
        readChain();
    }
}

TEST_F(MonthEventTest, ScreenshotsOfTheBannerOverTheMonthsBox) {
    for (auto [w, h] : hometest::kScreens) {
        SCOPED_TRACE(w);
        // Set before the home screen is built, so that the scene is laid out for this size;
        // dropPlay at the end of the pass lets the next size start afresh.
        jhtest::useScreen(w, h);
        homeScreen();
        startMonth(9, 4);
        // A third of the way through the banner's 1.2 s, so it has risen a little and is still
        // there for the picture.
        wait(0.4);
        auto banner = engine::findByName("SeasonLayer");
        ASSERT_TRUE(banner);
        auto screenBox = engine::screenBox(banner->getChildren().at(0));
        EXPECT_GE(screenBox.origin.x, 0);
        EXPECT_LE(screenBox.origin.x + screenBox.size.width, WIDTH);
        EXPECT_LE(screenBox.origin.y + screenBox.size.height, HEIGHT);
        engine::Director::shared().screenshot(hometest::shotPath("season_banner_" + std::to_string(w) + ".png"));
        jhtest::expectReadableScreen("season_banner_" + std::to_string(w));
        readChain();
        hometest::dropPlay();
    }
    // The screen size outlasts the test, so it is put back for the ones that follow.
    jhtest::useScreen(1136, 640);
}

}  // namespace
