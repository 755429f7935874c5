// Dialogue lines and their builders: the entry forms, pictures by builder, the speaker
// overrides by expression, year and month, the alternative-inset carry-over, missing keys.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/log.h"
#include "engine/random.h"
#include "model/father.h"
#include "model/girl.h"
#include "story/dialog.h"
#include "story/dialog_tables.h"
#include "story/dialogue_fixture.h"
#include "support/json_spot.h"

namespace {

using game::Dialog;
using game::DialogTables;
using jhtest::Doc;

// Checks the way from a table entry to finished dialogue lines. A test names a scene of the
// fixture's daily table, calls one of the builders and reads speaker, pictures, face and text back
// from the lines; others build a line straight from a speaker number or a JSON row. The game's
// calendar is shared state that steers season pictures and some portraits, so tests that depend on
// it set it before they build. Tests of random draws repeat the draw and collect the results in a
// set, and the larger case lists run through one loop with a trace naming the case.
class DialogTest : public dtest::DialogueTest {};

TEST_F(DialogTest, LineListGivesEveryRowInOrderWithItsSpeakerAndPictures) {
    auto lines = Dialog::create(dtest::kDaily, "threeLines")->getDialogs_A();
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ(talks(lines), (std::vector<std::string>{"正月里，京城的街上张灯结彩。", "爹爹，girlName想去看花灯！", "嘻嘻，我也去！"}));
    // These are references into lines held by the list, so lines has to stay alive while they are
    // read.
    const auto& narrator = *(*lines)[0];
    EXPECT_EQ(narrator.getNPCID(), 33);
    EXPECT_EQ(narrator.getName(), "none");
    EXPECT_EQ(narrator.getNPC(), Dialog::NoFigurePortrait);
    EXPECT_EQ(narrator.getBackground(), "images/gameScene/ChangJing_1_1.png");
    const auto& girl = *(*lines)[1];
    EXPECT_EQ(girl.getNPCID(), 0);
    EXPECT_EQ(girl.getExpression(), 1);
    EXPECT_EQ(girl.getInset(), "images/event/HuaDeng.png");
    EXPECT_EQ(girl.getTalk(), "爹爹，girlName想去看花灯！");  // marks stay until the box shows the line
    const auto& dunEr = *(*lines)[2];
    EXPECT_EQ(dunEr.getName(), "墩儿");
    EXPECT_EQ(dunEr.getHead(), 51);
    EXPECT_EQ(dunEr.getMusicPath(), "musics/soundEffect/YinXiao_3.mp3");
    EXPECT_EQ(narrator.getMusicPath(), "");
    // A sound id written as 3.0 is a whole number to the tables' form, and so to the line.
    const Doc written = Doc::parse(R"({"id": 49, "expression": 0, "talk": "嗯", "music": ["soundEffect", 3.0]})");
    EXPECT_EQ(Dialog::getADialog_C(written.raw())->getMusicPath(), "musics/soundEffect/YinXiao_3.mp3");

    // Every call builds new lines.
    auto again = Dialog::create(dtest::kDaily, "threeLines")->getDialogs_A();
    // Compares the pointers, not the contents. The first list is still alive, so a new line cannot
    // happen to get an old address.
    EXPECT_NE((*again)[0], (*lines)[0]);
}

TEST_F(DialogTest, EachBuilderPlacesTheRowsPicturesItsOwnWay) {
    auto loader = Dialog::create(dtest::kDaily, "pictures");
    struct Case {
        const char* what;
        game::DialogList lines;
        std::vector<std::string> bg, inset;
    };
    // Has to come before the case list, because the builders run while that array is being filled
    // and the season builder reads the month. Month 8 gives picture 3.
    setCalendar(9, 8);
    const std::string autumn = "images/gameScene/ChangJing_1_3.png";
    // The expected pictures stand in row order. In the fixture, row 0 has both pictures, row 1 has
    // them as empty strings and row 2 lacks the keys; both of the latter must read as an empty
    // path when the builder adds nothing.
    const Case cases[] = {
        {"as stored", loader->getDialogs_A(), {"images/gameScene/ChangJing_9.png", "", ""}, {"images/event/A.png", "", ""}},
        {"a given background", loader->getDialogs_B("images/gameScene/X.png"),
         {"images/gameScene/X.png", "images/gameScene/X.png", "images/gameScene/X.png"},
         {"images/event/A.png", "", ""}},
        {"a given inset", loader->getDialogsByInset("images/event/I.png"),
         {"images/gameScene/ChangJing_9.png", "", ""},
         {"images/event/I.png", "images/event/I.png", "images/event/I.png"}},
        // the inset only where the row has no background of its own
        {"inset after background", loader->getDialogsByInsetPriorityBg("images/event/I.png"),
         {"images/gameScene/ChangJing_9.png", "", ""},
         {"", "images/event/I.png", "images/event/I.png"}},
        {"season", loader->getSeasonBackgroundDialog(), {autumn, autumn, autumn}, {"images/event/A.png", "", ""}},
        // the rows' own pictures are dropped
        {"rows passed in", Dialog::getDialogs_C(*DialogTables::entry(dtest::kDaily, "pictures"), "images/event/E.png"),
         {"", "", ""},
         {"images/event/E.png", "images/event/E.png", "images/event/E.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.lines->size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ((*c.lines)[i]->getBackground(), c.bg[i]) << "line " << i;
            EXPECT_EQ((*c.lines)[i]->getInset(), c.inset[i]) << "line " << i;
        }
    }
}

TEST_F(DialogTest, SeasonPictureFollowsTheMonth) {
    // The first and last month of each span: 1 to 3, 4 to 7, 8 to 9 and 10 to 12. The spans differ
    // in length, so dividing the month by three would not give the picture.
    const std::pair<int, int> months[] = {{1, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {9, 3}, {10, 4}, {12, 4}};
    for (auto [month, picture] : months) {
        setCalendar(10, month);
        EXPECT_EQ(Dialog::seasonBackground(), "images/gameScene/ChangJing_1_" + std::to_string(picture) + ".png")
            << "month " << month;
        EXPECT_EQ(Dialog::createSeasonBackgroundGirdDialog(0, "嗯")->getBackground(), Dialog::seasonBackground());
    }
}

TEST_F(DialogTest, AlternativesGiveAllLinesOfExactlyOne) {
    std::set<std::string> firsts;
    // With even draws, the chance that 60 rounds miss one of the three alternatives is about 3 *
    // (2/3)^60, below one in a billion.
    for (int i = 0; i < 60; ++i) {
        auto lines = Dialog::create(dtest::kDaily, "alternatives")->getRandomDialogs();
        ASSERT_FALSE(lines->empty());
        std::string first = (*lines)[0]->getTalk();
        firsts.insert(first);
        // The fixture's alternatives have one, two and three lines, so the first line's text fixes
        // the length that must follow.
        size_t want = first == "甲一" ? 1 : first == "乙一" ? 2 : 3;
        ASSERT_EQ(lines->size(), want) << first;
        // the lines all come from the alternative of the first
        for (const auto& d : *lines) EXPECT_EQ(d->getTalk().substr(0, 3), first.substr(0, 3));
    }
    EXPECT_EQ(firsts.size(), 3u);  // each alternative comes up
}

TEST_F(DialogTest, FactionAlternativesDrawASpeakerPerLineOverTheSeason) {
    setCalendar(8, 5);
    // The first row lists the ids 62, 77 and 63 and the second only 60, so the first speaker
    // varies between rounds while the second stays fixed. Comparing whole sets at the end shows
    // both that each listed speaker comes up and that no other does.
    std::set<int> speakers;
    for (int i = 0; i < 60; ++i) {
        auto lines = Dialog::create(dtest::kDaily, "factionTalk")->getFactionEventDialog();
        ASSERT_EQ(lines->size(), 2u);
        speakers.insert((*lines)[0]->getNPCID());
        EXPECT_EQ((*lines)[1]->getNPCID(), 60);
        EXPECT_EQ((*lines)[1]->getName(), "白莲教徒");
        EXPECT_EQ((*lines)[0]->getBackground(), "images/gameScene/ChangJing_1_2.png");
        EXPECT_EQ((*lines)[0]->getInset(), "images/event/B.png");
    }
    EXPECT_EQ(speakers, (std::set<int>{62, 77, 63}));
}

TEST_F(DialogTest, SingleLinesAndLinesDrawnFromAList) {
    auto one = Dialog::getADialog_A(dtest::kDaily, "oneLine");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->getName(), "秦涧泉");
    EXPECT_EQ(one->getNPC(), 79);  // his costume 1
    // The row stores expression 1. For this speaker it selects the costume, seen in portrait 79,
    // and the face itself ends as 0.
    EXPECT_EQ(one->getExpression(), 0);

    std::set<std::string> drawn;
    // The lines are drawn from a list of three; with even draws, 40 rounds miss one of them less
    // than once in a million runs.
    for (int i = 0; i < 40; ++i) {
        auto d = Dialog::randomDialog_B(dtest::kDaily, "threeLines", "images/gameScene/Y.png");
        ASSERT_TRUE(d);
        EXPECT_EQ(d->getBackground(), "images/gameScene/Y.png");
        drawn.insert(d->getTalk());
        EXPECT_TRUE(Dialog::randomDialog_A(dtest::kDaily, "threeLines"));
    }
    EXPECT_EQ(drawn.size(), 3u);

    const Doc row = Doc::parse(R"({"id": 8, "expression": 2, "talk": "把脉看看。", "bg": "b.png", "inset": "i.png"})");
    // Takes the row itself, with no table or key involved, and keeps both pictures as written.
    auto fromRow = Dialog::getADialog_C(row.raw());
    EXPECT_EQ(fromRow->getName(), "安神医");
    EXPECT_EQ(fromRow->getBackground(), "b.png");
    EXPECT_EQ(fromRow->getInset(), "i.png");
}

TEST_F(DialogTest, AMissingKeyOrAWrongFormGivesNothingAndOneLogLine) {
    struct Case {
        const char* what;
        // Kept as a function so that the lookup runs inside the loop, after the log is cleared. A
        // result worked out while the array is filled would leave its log line behind too early to
        // be counted.
        std::function<bool()> empty;
        std::string line;
    };
    const std::string missing = "dialogue: no entry \"noSuchScene\" in json/data/daily.data";
    const Case cases[] = {
        {"line list", [] { return Dialog::create(dtest::kDaily, "noSuchScene")->getDialogs_A()->empty(); }, missing},
        {"alternatives", [] { return Dialog::create(dtest::kDaily, "noSuchScene")->getRandomDialogs()->empty(); }, missing},
        {"single line", [] { return !Dialog::getADialog_A(dtest::kDaily, "noSuchScene"); }, missing},
        {"drawn line", [] { return !Dialog::randomDialog_A(dtest::kDaily, "noSuchScene"); }, missing},
        {"another file", [] { return Dialog::create("json/data/nothing.data", "x")->getDialogs_A()->empty(); },
         "json/data/nothing.data不存在"},
        {"single line as a list", [] { return !Dialog::getADialog_A(dtest::kDaily, "threeLines"); },
         "dialogue: entry \"threeLines\" in json/data/daily.data is not a single line"},
        {"list as alternatives", [] { return Dialog::create(dtest::kDaily, "threeLines")->getRandomDialogs()->empty(); },
         "dialogue: entry \"threeLines\" in json/data/daily.data is not a list of alternatives"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases expect the same text, so without clearing, the second of them would count
        // two hits. It also means the message must be logged anew for each failed lookup.
        engine::logrec::clear();
        EXPECT_TRUE(c.empty());
        int hits = 0;
        // A match adds 1 and anything else 0. Only whole-line matches count, so unrelated log
        // lines do no harm.
        for (const auto& l : engine::logrec::lines()) hits += l == c.line;
        EXPECT_EQ(hits, 1) << c.line;
    }
}

TEST_F(DialogTest, SpeakerOverridesByExpressionYearAndMonth) {
    // The first four numbers are what goes in, the rest what the line must answer.
    struct Case {
        int speaker, expression, year, month;
        int portrait, head, face;
        const char* name;  // nullptr: the speaker table's
    };
    // Several rows sit on either side of a date limit. Speaker 49 with expression 0 has portrait
    // 48 in month 8 of year 13 and 148 in month 9; in year 14 it is 49 in month 2 and 149 in month
    // 10, and the head changes from 51 to 86. Expression 30 gives 97 under both of its dates, so
    // there the costume outranks the calendar.
    const Case cases[] = {
        {3, 5, 8, 1, 32, 6, 5, nullptr},           // the father has no figure and keeps his face
        {49, 30, 9, 3, 97, 51, 0, nullptr},        // Dun Er's costume 30 whatever the date
        {49, 30, 14, 10, 97, 51, 0, nullptr},
        {49, 0, 13, 8, 48, 51, 0, nullptr},        // before the autumn of year 14 ...
        {49, 0, 13, 9, 148, 51, 0, nullptr},
        {49, 0, 14, 2, 49, 86, 0, nullptr},        // ... and from year 14 on, grown up
        {49, 0, 14, 10, 149, 86, 0, nullptr},
        {101, 30, 11, 1, 135, 111, 0, "少年"},     // Hong Zhan in disguise
        {101, 0, 10, 1, 135, 109, 0, nullptr},     // before year 11: the table's portrait
        {101, 0, 11, 5, 136, 111, 0, nullptr},
        {4, 31, 9, 1, 106, 37, 0, nullptr},
        {4, 0, 10, 1, 82, 87, 0, nullptr},
        {48, 2, 14, 9, 151, 88, 0, nullptr},
        {68, 1, 8, 1, 137, 72, 0, "吕姑姑"},
        {40, 1, 8, 1, 110, 43, 0, "大叔"},
        {108, 3, 8, 1, 145, 113, 0, nullptr},
        {53, 2, 8, 1, 93, 77, 0, "虞姬"},
        {53, 42, 8, 1, 139, 77, 0, "程梦蝶"},
        {54, 31, 8, 1, 91, 55, 0, "项羽"},         // his role names from the text table
        {54, 12, 8, 1, 134, 55, 0, "司马相如"},
        {54, 42, 8, 1, 55, 55, 0, "段小四"},        // no role: only the face goes to 0
        {2, 7, 8, 1, 2, 5, 7, nullptr},            // anyone else as the table has them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speaker " << c.speaker << " face " << c.expression << " in " << c.year
                                        << "/" << c.month);
        // The date goes in before the line is made, and each case sets its own, since the calendar
        // keeps the values of the case before.
        setCalendar(c.year, c.month);
        auto d = Dialog::createNPCDialog(c.speaker, c.expression, "……");
        EXPECT_EQ(d->getNPC(), c.portrait);
        EXPECT_EQ(d->getHead(), c.head);
        EXPECT_EQ(d->getExpression(), c.face);
        // Null is skipped, not compared: comparing a std::string with a null pointer is undefined.
        if (c.name) {
            EXPECT_EQ(d->getName(), c.name);
        }
    }
    // Every listed character but the father ends with face 0, from a table row as well.
    for (int speaker : {4, 10, 13, 40, 48, 49, 53, 54, 59, 68, 75, 101, 108}) {
        // The row asks for face 6, so a 0 at the end can only come from the speaker's override.
        Doc row = Doc::parse(R"({"expression": 6, "talk": "嗯", "bg": "", "inset": ""})");
        row["id"] = speaker;
        EXPECT_EQ(Dialog::getADialog_C(row.raw())->getExpression(), 0) << speaker;
    }
    // Re-targeting a line takes the table's speaker without overrides.
    auto d = Dialog::createNPCDialog(2, 4, "是");
    // Speaker 49 would lose its face to an override, as in the loop above; the 4 that survives
    // shows that only the speaker was exchanged.
    d->changeNPCId(49);
    EXPECT_EQ(d->getNPC(), 48);
    EXPECT_EQ(d->getExpression(), 4);
    EXPECT_EQ(d->getTalk(), "是");
}

TEST_F(DialogTest, NamesFacesAndPortraitsOfTheLine) {
    game::Girl::sharedGirl()->setName("小桃");
    game::Father::sharedFather()->setName("林海");
    // The age selects the folder of her face pictures: age 14 with face 3 gives
    // 14age/biaoqing_3.png.
    game::Girl::sharedGirl()->setAge(14);
    auto figure = bindFigure();

    auto girl = Dialog::createGirdDialog_A(3, "哼");
    EXPECT_EQ(girl->getName(), "小桃");
    EXPECT_EQ(girl->getExpressionImage(), "images/Dialog/Expression/14age/biaoqing_3.png");
    EXPECT_EQ(game::Girl::sharedGirl()->getExpression(), 3);  // her figure takes the face
    EXPECT_EQ(girl->getBackground(), "");
    EXPECT_EQ(Dialog::createGirdDialog_B(0, "好", "b.png")->getBackground(), "b.png");

    // The father's paths are built from numbers instead: head 6 with face 1 gives
    // TouXiang_6_1.png, and portrait 32 gives LiHui_32.png.
    auto father = Dialog::createNPCDialog(3, 1, "乖");
    EXPECT_EQ(father->getName(), "林海");
    EXPECT_EQ(father->getExpressionImage(), "images/npcHead/TouXiang_6_1.png");
    EXPECT_EQ(father->getNPCImage(), "images/npc/LiHui_32.png");

    // A girl line named "none" is a narrator line.
    girl->setName("none");
    // The name set on the line wins over the girl's own name, which the same line gave before.
    EXPECT_EQ(girl->getName(), "none");
}

}  // namespace
