// The ending: the check at and around its limits, the regular sequence with its plates,
// portrait and panel, the ratings by their bands, the record update once per finished game,
// the record sent and its reply, save and return, and the ending list's button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/common.h"
#include "foundation/save_data.h"
#include "plot/ending_fixture.h"
#include "story/overall_situation_event.h"
#include "story/story_links.h"

namespace {

using engine::Director;
using engine::Ptr;
using game::EndingLayer;
using jhtest::Spot;

class EndingLayerTest : public endtest::EndingTestBase {};

// Reads the status held by OverallSituationEvent, whereas the fixture's storyFlag asks GameEvent.
// The two are separate sets of flags, so a name must be looked up in the right one.
int crossPlay(const std::string& name) { return game::OverallSituationEvent::getEventByEventName(name)->getEventStatus(); }
// Wraps the registry's loaded table, so expected texts come from the same data the controller
// reads. The registry must be filled before this is called, as the pointer is dereferenced
// unchecked.
Spot endingTable() { return Spot(*game::DataRegistry::EndingTxt); }

// Each row plays one state through the check. Together the rows fix both the limits and the order
// of precedence: illness, then debt, then the lost girl, then the regular end.
TEST_F(EndingLayerTest, TheEndingCheckAtAndAroundItsLimits) {
    struct Case {
        int ill;
        double money;
        int lost;
        int year, month;
        const char* dialogue;  // nullptr: the game goes on
        // nullptr beside a dialogue marks the regular end, which raises none of the three
        // bad-ending flags; the early-ending checks below are chosen by this field.
        const char* flag;
        const char* why;
    };
    // The limits are tested in pairs on either side: 120 and 121 ill days, money of -3000 and
    // -3001. Rows where several conditions hold show which one wins.
    const Case cases[] = {
        {120, 0, 0, 10, 5, nullptr, nullptr, "120 ill days start nothing"},
        {121, 0, 0, 10, 5, "illEnding", "badEnding0", "121 start the illness ending"},
        {121, -5000, 1, 14, 2, "illEnding", "badEnding0", "illness first, even in the last month, in debt, lost"},
        {0, -3000, 0, 10, 5, nullptr, nullptr, "money of exactly -3000 starts nothing"},
        {0, -3001, 0, 10, 5, "ganchuJingcheng", "badEnding1", "one less starts the debt ending"},
        {0, -3001, 1, 10, 5, "ganchuJingcheng", "badEnding1", "debt before the girl lost"},
        {0, 0, 1, 14, 2, "lostEnding", "badEnding2", "the girl lost in the last month: the lost ending"},
        {0, 0, 0, 14, 2, "ending1", nullptr, "the regular end"},
        {0, 0, 0, 14, 1, nullptr, nullptr, "month 1 of year 14 goes on"},
        {0, 0, 0, 14, 3, nullptr, nullptr, "so does month 3"},
        {0, 0, 0, 13, 2, nullptr, nullptr, "and month 2 of another year"},
    };
    // The rows share one scene and one set of models, so each starts by emptying the scene and
    // setting the event data up anew. Without that, controller() and box() could return the
    // previous row's nodes, and an earlier bad-ending flag would still read 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        scene->removeAllChildren();
        game::Event::initEventData(false);
        // The flags are set after initEventData, which would otherwise undo them.
        setFlag("Girl_Ill_Count", c.ill);
        setFlag("First_Girl_Lost", c.lost);
        setMoney(c.money);
        setCalendar(c.year, c.month);
        const bool ends = EndingLayer::judgeEnding();
        EXPECT_EQ(ends, c.dialogue != nullptr);
        // Looks at all three flags, not just the expected one: the row with 121 ill days, debt and
        // the girl lost must raise badEnding0 and leave badEnding1 and badEnding2 at 0.
        for (const char* f : {"badEnding0", "badEnding1", "badEnding2"})
            EXPECT_EQ(crossPlay(f), c.flag && std::string(c.flag) == f ? 1 : 0) << f;
        // When the game goes on, the check must leave no trace in the scene, neither a controller
        // nor a dialogue box.
        if (!c.dialogue) {
            EXPECT_EQ(scene->getChildrenCount(), 0u);
            continue;
        }
        auto ctl = controller();
        ASSERT_TRUE(ctl);
        EXPECT_EQ(ctl->getZOrder(), 4);
        EXPECT_EQ(ctl->getName(), "EndingLayer");
        auto b = box();
        ASSERT_TRUE(b);
        EXPECT_EQ(b->getZOrder(), game::DialogBoxZ);
        // The dialogue hands control back through this static delegate, so it has to be the new
        // controller. The cast compares the same base-class address that the delegate holds.
        EXPECT_EQ(game::DialogBoxLayer::getDelegate().get(), static_cast<game::BackActionDelegate*>(ctl.get()));
        EXPECT_EQ(b->getDialog()->getTalk(), endingTable()[c.dialogue][0]["talk"].asText());
        const bool early = c.flag != nullptr;
        EXPECT_EQ(ctl->m_isBagEnding, early);
        // A regular end starts at step 1 and works through its dialogues. An early one starts at
        // step 7, a single dialogue away from the panel.
        EXPECT_EQ(step(ctl), early ? 7 : 1);
        if (early) {
            // The table's order is not that of the flag numbers: badEnding0 takes entry 2,
            // badEnding1 entry 1 and badEnding2 entry 3. Entries count from 1, hence the index of
            // entry - 1 below.
            int entry = std::string(c.flag) == "badEnding0" ? 2 : std::string(c.flag) == "badEnding1" ? 1 : 3;
            EXPECT_EQ(ctl->getProfessionEnding(), endingTable()["badProfessionEnding"][entry - 1].asText());
            EXPECT_EQ(ctl->getMarriageEnding(), "无婚姻");
        }
    }
}

TEST_F(EndingLayerTest, TheLastMonthSetsTheFlagsOfTheOwnedPacksOnly) {
    // Pairs a shop entry, counted from 1, with its story flag. The numbers have gaps, so the entry
    // cannot be worked out from the position in this list.
    const std::pair<int, const char*> packs[] = {
        {13, "Buy_Duner_ExtentPackage"},    {14, "Buy_LiConger_ExtentPackage"}, {18, "Buy_HongZhan_ExtentPackage"},
        {19, "Buy_HongLi_ExtentPackage"},   {20, "Buy_HongZhou_ExtentPackage"}, {21, "Buy_ZhuXiaoliu_ExtentPackage"},
        {22, "Buy_JingXian_ExtentPackage"}, {24, "Buy_GuNanjue_ExtentPackage"},
    };
    setCalendar(14, 2);
    // None owned: every flag stays as it was.
    setFlag("Buy_HongLi_ExtentPackage", 1);
    // The flag set by hand must survive with its pack not owned: the check raises flags and does
    // not clear them.
    ASSERT_TRUE(EndingLayer::judgeEnding());
    for (const auto& [entry, flag] : packs) EXPECT_EQ(storyFlag(flag), std::string(flag) == "Buy_HongLi_ExtentPackage") << flag;

    scene->removeAllChildren();
    // Also drops the Buy_HongLi flag set in the first half, which the last loop expects to be 0
    // again.
    game::Event::initEventData(false);
    // shopMall is indexed from 0 while the entries count from 1, so entry 13 is at index 12.
    jhtest::currentRecord()["shopMall"][12] = 1;  // entry 13
    jhtest::currentRecord()["shopMall"][23] = 1;  // entry 24
    jhtest::currentRecord()["shopMall"][14] = 1;  // entry 15 is no pack
    ASSERT_TRUE(EndingLayer::judgeEnding());
    // The bool is compared as 0 or 1: the flags of entries 13 and 24 must read 1 and the other six
    // 0.
    for (const auto& [entry, flag] : packs) EXPECT_EQ(storyFlag(flag), entry == 13 || entry == 24) << flag;
}

TEST_F(EndingLayerTest, TheMonthRunnerAsksThroughTheStorysLink) {
    // SetUp has already registered the services, so the link is emptied here to reach the
    // unregistered case.
    game::StoryLinks::judgeEnding = nullptr;
    // An empty link must answer false, so the month goes on, and leave a log line naming what was
    // asked for. SetUp clears the log last, so the line can come only from this call.
    EXPECT_FALSE(game::StoryLinks::ask(game::StoryLinks::judgeEnding, "ending check"));
    EXPECT_TRUE(engine::logrec::contains("story: no ending check has been registered"));
    // Registering again refills the link; the same question now reaches the real check and puts a
    // controller in the scene.
    game::registerPlotServices();
    setFlag("Girl_Ill_Count", 121);
    EXPECT_TRUE(game::StoryLinks::ask(game::StoryLinks::judgeEnding, "ending check"));
    EXPECT_TRUE(controller());
}

TEST_F(EndingLayerTest, TheRegularEndPlaysWorldProfessionAndMarriageUnderTheirPlates) {
    takeProfile("marriage", "嫁给渔夫");  // buyu above 15: the fisher girl, married to a fisherman
    setCalendar(14, 2);
    ASSERT_TRUE(EndingLayer::judgeEnding());
    auto ctl = controller();
    // Looks the plate up afresh at each call, since plates come and go between dialogues; a kept
    // pointer would hide that one had been removed.
    auto plate = [&] { return scene->getChildByTag(EndingLayer::Hint_Tag); };
    auto plateName = [&] {
        auto l = std::dynamic_pointer_cast<engine::Label>(engine::findByName(plate(), "hintName"));
        return l ? l->getString() : "";
    };
    auto portrait = [&] { return scene->getChildByTag(EndingLayer::Profession_NPC_Tag); };

    // Each finishDialogue taps one dialogue through until the controller's step changes, so the
    // seven calls in this test must stay in the order of the sequence: opening, world, "ending2",
    // profession, "ending3", "ending4", marriage.
    finishDialogue();  // "ending1": the world verdict under its plate
    ASSERT_TRUE(ctl->getEnding());
    EXPECT_EQ(ctl->getEnding()->getWorldName(), "雍正盛世");
    ASSERT_TRUE(plate());
    EXPECT_EQ(plateName(), "雍正盛世");
    EXPECT_EQ(plate()->getZOrder(), 13);
    EXPECT_EQ(plate()->getAnchorPoint(), (engine::Vec2{1, 1}));
    EXPECT_EQ(plate()->getPosition(), (engine::Vec2{game::WIDTH - 10, game::HEIGHT - 20}));
    EXPECT_EQ(box()->getDialog()->getInset(), "images/gameScene/ChangJing_31.png");
    EXPECT_EQ(crossPlay("worldEnding1"), 1);

    finishDialogue();  // the world's lines: the plate goes, "ending2"
    EXPECT_FALSE(plate());
    EXPECT_EQ(box()->getDialog()->getTalk(), endingTable()["ending2"][0]["talk"].asText());

    finishDialogue();  // the profession with its portrait
    EXPECT_EQ(ctl->getProfessionEnding(), "渔家女");
    EXPECT_EQ(plateName(), "渔家女");
    ASSERT_TRUE(portrait());
    EXPECT_EQ(portrait()->getZOrder(), 8);
    EXPECT_EQ(portrait()->getPosition(), (engine::Vec2{game::WIDTH / 2, game::HEIGHT / 2}));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Sprite>(portrait())->getSource(), ctl->getEnding()->getProfessionAddress());
    // The box must be drawn above the portrait, or the picture would cover the text.
    EXPECT_GT(box()->getZOrder(), portrait()->getZOrder());

    finishDialogue();  // "ending3": portrait and plate stay
    EXPECT_TRUE(portrait());
    EXPECT_TRUE(plate());
    finishDialogue();  // "ending4": both go
    EXPECT_FALSE(portrait());
    EXPECT_FALSE(plate());

    finishDialogue();  // the marriage under its plate
    EXPECT_EQ(ctl->getMarriageEnding(), "嫁给渔夫");
    EXPECT_EQ(plateName(), "嫁给渔夫");

    finishDialogue();  // the panel: background, no plate, panel rows, end menu
    EXPECT_FALSE(plate());
    // The step falls back to 0 once no dialogue is left to wait for; the controller itself stays
    // in the scene and carries the panel and the menu.
    EXPECT_EQ(step(ctl), 0);
    auto bg = engine::findByName(ctl, "endingBackground");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->getParent(), ctl.get());
    auto panel = ctl->getEndListSp();
    EXPECT_EQ(panel->getZOrder(), 2);
    EXPECT_EQ(panel->getAnchorPoint(), (engine::Vec2{0.5f, 1}));
    EXPECT_EQ(panel->getPosition(), (engine::Vec2{game::WIDTH / 2, game::HEIGHT - 27}));
    EXPECT_EQ(rowText(ctl, 1), "小桃的游戏结局是：渔家女。婚姻结局是：嫁给渔夫");
    EXPECT_EQ(rowText(ctl, 3), "你可以查询本游戏数十种结局中，该结局属于什么级别。");
    // Rows lie 30 apart from the top down: 180, 150 and 120 for rows 1 to 3.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(engine::findByName(panel, "endingRow" + std::to_string(row))->getPositionY(), 210 - 30 * row);
    auto menu = ctl->getMenu();
    EXPECT_EQ(menu->getZOrder(), 1);
    auto look = engine::findByName(menu, "lookEndingList");
    auto back = engine::findByName(menu, "saveAndReturn");
    auto upload = engine::findByName(menu, "upload");
    // The two lower buttons stand on either side of the middle, each at half its own width plus
    // 13, so their places follow the size of their images.
    EXPECT_EQ(look->getPosition(), (engine::Vec2{game::WIDTH / 2 - look->getContentSize().width / 2 - 13, 95}));
    EXPECT_EQ(back->getPosition(), (engine::Vec2{game::WIDTH / 2 + back->getContentSize().width / 2 + 13, 95}));
    EXPECT_EQ(upload->getPosition(), (engine::Vec2{game::WIDTH / 2, 160}));
    EXPECT_EQ(crossPlay("professionEnding62"), 1);
    // The index runs on from the special rows to the normal ones and counts from 0: 14 + 24 - 1 =
    // 37.
    EXPECT_EQ(crossPlay("marriageEnding37"), 1);  // 14 special rows, then normal row 24
    // The record is sent on reaching the panel, before any tap on the upload button.
    EXPECT_EQ(pushes.size(), 1u);
}

TEST_F(EndingLayerTest, AnEarlyEndingGoesStraightToThePanelWithoutAPlate) {
    setFlag("Girl_Ill_Count", 121);
    ASSERT_TRUE(EndingLayer::judgeEnding());
    auto ctl = controller();
    // One dialogue is enough here, against seven for the regular end.
    finishDialogue();
    EXPECT_FALSE(scene->getChildByTag(EndingLayer::Hint_Tag));
    ASSERT_TRUE(ctl->getEndListSp());
    EXPECT_EQ(rowText(ctl, 1), "小桃的游戏结局是：卧病不起。婚姻结局是：无婚姻");
    ASSERT_EQ(pushes.size(), 1u);
    // The pushed record is one string with its fields parted by "|"; the third holds the marriage
    // text, which an early ending must fill as well.
    EXPECT_EQ(game::common::split(pushes[0], "|").value()[2], "无婚姻");
}

TEST_F(EndingLayerTest, RatingsByTheirBands) {
    struct Stature {
        int weight, bust, entry;
    };
    // The samples sit on the edges of the bands: weight 131 gives entry 1, 130 gives entry 2. At
    // weights 106 and 91 the bust decides as well: 106 with a bust of 106 is entry 3, with 105
    // entry 4.
    for (const auto& s : {Stature{131, 70, 1}, {130, 70, 2}, {116, 70, 2}, {106, 106, 3}, {106, 105, 4},
                          {91, 101, 5}, {91, 100, 6}, {81, 120, 7}, {80, 120, 8}})
        EXPECT_EQ(EndingLayer::statureEntry(s.weight, s.bust), s.entry) << s.weight << " " << s.bust;
    struct Band {
        int value, entry;
    };
    // A band starts one above its round limit, so 351 is entry 1 and 350 is still entry 2. The
    // last entry takes what remains, down to 0.
    for (const auto& b : {Band{351, 1}, {350, 2}, {221, 2}, {151, 3}, {101, 4}, {51, 5}, {50, 6}, {0, 6}})
        EXPECT_EQ(EndingLayer::combatEntry(b.value), b.entry) << b.value;
    for (const auto& b : {Band{991, 1}, {990, 2}, {801, 2}, {601, 3}, {401, 4}, {251, 5}, {101, 6}, {100, 7}})
        EXPECT_EQ(EndingLayer::reputationEntry(b.value), b.entry) << b.value;

    // The panel shows the texts of the girl's base values.
    auto* info = game::MainPersonInfo::sharedMainPersonInfo();
    // The setters take a change, not a new value, so the difference from the present value is
    // passed to land on 106 exactly.
    info->setWeight(106 - info->getNumberWeight());
    info->setBust(106 - info->getNumberBust());
    info->setReputation(991 - info->getNumberReputation());
    setAttribute("actualCombat", 51);
    setFlag("Girl_Ill_Count", 121);
    ASSERT_TRUE(EndingLayer::judgeEnding());
    finishDialogue();
    // Weight and bust of 106 give stature entry 3, which is index 2 of the table; combat of 51 is
    // entry 5 and reputation of 991 entry 1.
    EXPECT_EQ(rowText(controller(), 2), "身材评价：" + endingTable()["statureEnding"][2].asText() + "。战斗评价：战士。声望评价：青史留名");
}

TEST_F(EndingLayerTest, TheRecordUpdateCountsEachFinishedGameOnce) {
    // A view into the live record, not a copy: writes through it change what the ending will
    // update, and later reads see the result.
    const Spot record = jhtest::currentRecord();
    achievement(12)["condition"][0][1] = 10;
    // Both lists are replaced outright, with 121 and 41 entries, so the counts do not depend on
    // what the starting record holds.
    record["ClothesID"].setJson("[]");
    for (int i = 0; i < 121; ++i) record["ClothesID"].push(i);
    record["HairID"].setJson("[]");
    for (int i = 0; i < 41; ++i) record["HairID"].push(i);
    // Achievement 4 lacks only "国师"; achievement 1 lacks more.
    for (int c = 0; c < 3; ++c) achievement(4)["condition"][size_t(c)][1] = 1;
    takeProfile("profession", "国师");
    setCalendar(14, 2);
    ASSERT_TRUE(EndingLayer::judgeEnding());
    playToPanel();
    // Stops here if the profile leads to another profession, since the checks that follow all rest
    // on this one.
    ASSERT_EQ(controller()->getProfessionEnding(), "国师");

    // "国师" is marked in both achievements that count it.
    EXPECT_TRUE(achievement(1)["condition"][1].is(R"(["国师", 1])"));
    EXPECT_TRUE(achievement(4)["condition"][3].is(R"(["国师", 1])"));
    // An achievement is reached when its last open condition is marked. Number 4 had three set
    // beforehand and gets its fourth now; number 1 gets the same mark but still has others open.
    EXPECT_EQ(achievement(4)["isAchieve"].asInt(), 1);
    EXPECT_EQ(achievement(1)["isAchieve"].asInt(), 0);
    EXPECT_EQ(achievement(6)["isAchieve"].asInt(), 0);  // holds no condition: nothing grants it
    for (int id : {13, 14, 15}) EXPECT_EQ(achievement(id)["isAchieve"].asInt(), 1) << id;
    // One finished game adds one, 10 to 11, which is still short of the goal.
    EXPECT_EQ(achievement(12)["condition"][0][1].asInt(), 11);
    EXPECT_EQ(achievement(12)["isAchieve"].asInt(), 0);
    // Reaching an achievement sets isAchieve alone; isGet is a separate mark that the ending
    // leaves at 0.
    for (int id : {1, 4, 12, 13}) EXPECT_EQ(achievement(id)["isGet"].asInt(), 0) << id;
    EXPECT_TRUE(record["chahua"].is("[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]")) << record["chahua"].dump();  // 国师 opens no illustration
    ASSERT_EQ(record["overallSituationEvent"].size(), 453u);
    EXPECT_EQ(record["overallSituationEvent"][5 + 18].asInt(), 1);  // professionEnding18
    // The file holds what memory holds.
    const jhtest::Doc onDisk = jhtest::globalRecordOnDisk();
    ASSERT_FALSE(onDisk.isNull());
    // Comparing the whole dumps shows that the file was written after the last change to the
    // record, not somewhere between the updates.
    EXPECT_EQ(onDisk.dump(), record.dump());

    // A refused upload; the retry sends again and changes nothing of the record.
    answerPush(1, std::nullopt);
    EXPECT_TRUE(engine::findLabel("上传失败，请重新上传！"));
    // hadUpdata stays 0 after a refusal, and that is what lets the next tap on the button send
    // again.
    EXPECT_EQ(EndingLayer::hadUpdata, 0);
    engine::tapNode(engine::findByName(controller(), "upload"));
    EXPECT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[1], pushes[0]);
    // Still 11: the update belongs to reaching the panel, not to sending, so a retry does not
    // count the game twice.
    EXPECT_EQ(achievement(12)["condition"][0][1].asInt(), 11);
}

TEST_F(EndingLayerTest, AGlobalRecordThatCannotBeWrittenStillLeavesThePanelAndTheUpload) {
    // The record's file cannot be replaced: a folder stands in its place.
    std::filesystem::create_directory(game::common::globalRecordPath());
    setFlag("Girl_Ill_Count", 121);
    ASSERT_TRUE(EndingLayer::judgeEnding());
    finishDialogue();
    // The failed write is logged and the sequence carries on to the panel, the menu and the push.
    EXPECT_TRUE(engine::logrec::contains("ending: the global record could not be written"));
    ASSERT_TRUE(controller()->getEndListSp());
    EXPECT_TRUE(controller()->getMenu());
    EXPECT_EQ(pushes.size(), 1u);
    // What the play reached stays in memory for the next write.
    EXPECT_EQ(jhtest::currentRecord()["overallSituationEvent"][0].asInt(), 1);
}

TEST_F(EndingLayerTest, TheFiftyFirstFinishedGameReachesAchievementTwelve) {
    // One short of the goal, so this single ending takes the counter from 50 to 51 and reaches the
    // achievement.
    achievement(12)["condition"][0][1] = 50;
    // Cleared first, so that the 1 read later can come only from this ending.
    jhtest::currentRecord()["chahua"][2] = 0;
    takeProfile("profession", "经营发屋");
    setCalendar(14, 2);
    ASSERT_TRUE(EndingLayer::judgeEnding());
    playToPanel();
    EXPECT_EQ(achievement(12)["condition"][0][1].asInt(), 51);
    EXPECT_EQ(achievement(12)["isAchieve"].asInt(), 1);
    EXPECT_EQ(jhtest::currentRecord()["chahua"][2].asInt(), 1);  // the third illustration name

    // Once reached, the counter stays.
    scene->removeAllChildren();
    game::Event::initEventData(false);
    setFlag("Girl_Ill_Count", 121);
    ASSERT_TRUE(EndingLayer::judgeEnding());
    finishDialogue();
    // A second finished game would make it 52 if the counter still ran after the achievement was
    // reached.
    EXPECT_EQ(achievement(12)["condition"][0][1].asInt(), 51);
}

TEST_F(EndingLayerTest, TheRecordNamesThePlatformLastAndAndroidCountsTheEnding) {
    struct Case {
        const char* platform;
        const char* last;
        size_t events;
    };
    // The platform's name is not copied as it stands: "ios" is sent as "apple", and "windows"
    // gives an empty field like no platform at all. Of these four, only "android" also raises the
    // analytics event.
    for (const auto& c : {Case{"", "", 0}, {"windows", "", 0}, {"android", "android", 1}, {"ios", "apple", 0}}) {
        SCOPED_TRACE(c.platform);
        scene->removeAllChildren();
        // The recorders gather over the whole test, so they are emptied for each platform to let
        // index 0 and the counts below speak of this round alone.
        pushes.clear();
        analytics.clear();
        game::Event::initEventData(false);
        engine::Device::setPlatform(c.platform);
        setMoney(-3001);
        ASSERT_TRUE(EndingLayer::judgeEnding());
        finishDialogue();
        ASSERT_EQ(pushes.size(), 1u);
        auto parts = game::common::split(pushes[0], "|").value();
        // Seven fields even where the last is empty: the split must keep the empty text after the
        // final "|".
        ASSERT_EQ(parts.size(), 7u);
        EXPECT_EQ(parts[0], "小桃");
        EXPECT_EQ(parts[1], "负债离京");
        EXPECT_EQ(parts[6], c.last);
        EXPECT_EQ(analytics.size(), c.events);
        if (c.events) {
            EXPECT_EQ(analytics[0], "Ending_Event");
        }
    }
}

TEST_F(EndingLayerTest, AnAcceptedUploadIsNotSentAgainAndAReplyOfAnotherStatusIsAFailure) {
    setFlag("Girl_Ill_Count", 121);
    ASSERT_TRUE(EndingLayer::judgeEnding());
    finishDialogue();
    // Completed, but not with status 200: no body, so not taken.
    answerPush(0, std::nullopt);
    EXPECT_EQ(EndingLayer::hadUpdata, 0);
    EXPECT_TRUE(engine::findLabel("上传失败，请重新上传！"));
    engine::tapNode(engine::findByName(controller(), "upload"));
    ASSERT_EQ(pushes.size(), 2u);
    answerPush(0, std::string("ok"));
    EXPECT_EQ(EndingLayer::hadUpdata, 1);
    // The tip must have run out before the next tap, or the check that no failure is shown would
    // find the old one.
    Director::shared().step(1.5);  // the failure tip has gone
    EXPECT_FALSE(engine::findLabel("上传失败，请重新上传！"));
    engine::tapNode(engine::findByName(controller(), "upload"));
    // With hadUpdata at 1 the button sends nothing more and answers with a tip, so the count stays
    // at 2.
    EXPECT_EQ(pushes.size(), 2u);
    EXPECT_TRUE(engine::findLabel("结局已上传！"));
}

TEST_F(EndingLayerTest, SaveAndReturnDeletesTheSlotSaveOnly) {
    // Makes a slot save first, so that its absence at the end proves a deletion.
    game::common::SaveUserData();
    ASSERT_TRUE(game::common::hasSlotSave());
    setFlag("Girl_Ill_Count", 121);
    ASSERT_TRUE(EndingLayer::judgeEnding());
    finishDialogue();
    answerPush(0, std::string("ok"));
    // The upload has to be accepted first; otherwise the flag would already be 0 and its reset on
    // leaving could not be seen.
    ASSERT_EQ(EndingLayer::hadUpdata, 1);
    engine::tapNode(engine::findByName(controller(), "saveAndReturn"));
    EXPECT_EQ(EndingLayer::hadUpdata, 0);
    EXPECT_FALSE(game::common::hasSlotSave());
    // The global record, written on reaching the panel, outlives the play and must not go with the
    // slot save.
    EXPECT_TRUE(engine::FileUtils::shared().exists(game::common::globalRecordPath()));
    EXPECT_EQ(returnsToMenu, 1);
    EXPECT_FALSE(controller());

    // With no slot save the return goes on all the same.
    setFlag("Girl_Ill_Count", 121);
    ASSERT_TRUE(EndingLayer::judgeEnding());
    finishDialogue();
    // No reply has been given this time, so leaving does not wait for an accepted upload either.
    engine::tapNode(engine::findByName(controller(), "saveAndReturn"));
    EXPECT_EQ(returnsToMenu, 2);
    EXPECT_FALSE(controller());
}

TEST_F(EndingLayerTest, ScreenshotsOfTheProfessionAndThePanelAtBothSizes) {
    const char* dir = std::getenv("JH_SHOT_DIR");
    const std::string folder = dir ? dir : std::filesystem::temp_directory_path().string();
    auto shot = [&](const std::string& name) {
        std::string path = folder + "/" + name + ".png";
        // An ASSERT inside the lambda leaves the lambda, not the test: after a failed shot the
        // remaining steps still run.
        ASSERT_TRUE(Director::shared().screenshot(path));
        jhtest::expectReadableScreen(path);
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    };
    for (auto [w, h] : {std::pair{1136, 640}, {853, 640}}) {
        jhtest::useScreen(w, h);
        // The fixture's scene member has to be replaced too, because controller() and box() search
        // its children.
        scene = engine::Scene::create();
        Director::shared().replaceScene(scene);
        Director::shared().step(1.0 / 60);
        game::Event::initEventData(false);
        takeProfile("profession", "煤矿商人");
        setCalendar(14, 2);
        ASSERT_TRUE(EndingLayer::judgeEnding());
        // Three dialogues lead to the profession with its portrait: the opening, the world verdict
        // and "ending2".
        for (int i = 0; i < 3; ++i) finishDialogue();
        Director::shared().step(1.0);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        shot("ending_profession_" + size);
        // Goes on from the profession, as playToPanel plays whatever dialogues are left until the
        // panel exists.
        playToPanel();
        Director::shared().step(0.1);
        shot("ending_panel_" + size);
    }
    // The screen size outlasts the loop, which ends at 853 wide, so the wide size is put back for
    // the tests that follow.
    jhtest::useScreen(1136, 640);
}

}  // namespace
