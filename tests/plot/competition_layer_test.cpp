// The Double Ninth contest through the runner's festival step: scores, places and prizes
// across the years, the ranking board, the first win of a play against a later one, the
// choice overlay, and the month taken and given back once.
#include <set>

#include "festival_fixture.h"
#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/goods/goods.h"

namespace {

using namespace festtest;
using engine::Director;
using game::CompetitionLayer;

// Drives one contest through its stages, and the helpers depend on that order: openContest, then
// toResult, which waits for the choice and taps a button, then toEnd, which plays on until the
// layer has left the scene.
class CompetitionTest : public FestivalTest {
protected:
    Ptr<CompetitionLayer> openContest(int year) { return openFestival<CompetitionLayer>(Festival::DoubleNinth, year); }
    // Contests are numbered from 1, as the buttons are. The frame stepped after the tap lets the
    // layer act on it. A failed ASSERT here leaves only this helper, so the calling test runs on.
    void choose(int contest) {
        auto button = engine::findByName(chooseLayer(), "contest" + std::to_string(contest));
        ASSERT_TRUE(button);
        engine::tapNode(button);
        Director::shared().step(1.0 / 60);
    }
    // Plays the contest up to the result line on show.
    void toResult(const Ptr<CompetitionLayer>& c, int contest) {
        toChoice();
        choose(contest);
        // m_isEnding is the signal that the result line is up; rank, prizes and board are all
        // checked at this point.
        advanceUntil([&] { return c->m_isEnding; });
    }
    void toEnd(const Ptr<CompetitionLayer>& c) {
        // The caller's Ptr keeps the layer alive after it leaves the scene, so its parent can
        // still be asked for here.
        advanceUntil([&] { return !c->getParent(); });
    }
    static std::string labelText(const Ptr<engine::Node>& root, const std::string& name) {
        auto l = std::dynamic_pointer_cast<engine::Label>(engine::findByName(root, name));
        return l ? l->getString() : "<none>";
    }
    static std::string other(const char* key, int position) {
        // Callers pass positions counted from 1. An absent entry becomes an empty string.
        return game::TextTables::listText(game::DataRegistry::OtherTxt, key, position).value_or("");
    }
    static std::set<std::string> rivalNames() {
        std::set<std::string> names;
        for (const auto& n : jhtest::Spot(*game::DataRegistry::OtherTxt)["matchGirlName"].elements()) names.insert(n.asText());
        return names;
    }
    // The names on the board, row by row (empty for a row without one).
    static std::vector<std::string> boardNames(const Ptr<CompetitionLayer>& c) {
        std::vector<std::string> names;
        for (int row = 1; row <= 6; ++row) {
            std::string text = labelText(c, "rankingRow" + std::to_string(row));
            const std::string label = other("matchRanking", row) + " ";
            // rfind with position 0 is a prefix test: the row must begin with its ranking label
            // and a space.
            EXPECT_EQ(text.rfind(label, 0), 0u) << text;
            // What follows the prefix is the name. The min matters because substr throws when its
            // start lies past the end; a row shorter than its prefix gives an empty name instead.
            names.push_back(text.substr(std::min(label.size(), text.size())));
        }
        return names;
    }
};

TEST_F(CompetitionTest, TheContestsAreTheirAttributesAndLessons) {
    // The order counts as well as the content: button k + 1 plays Contests[k].
    const std::array<std::array<const char*, 3>, 7> told = {{{"ceremony", "temperament", "lifa"},
                                                            {"courage", "skill", "mashu"},
                                                            {"affine", "skill", "pengren"},
                                                            {"selfconfidence", "feel", "shuhua"},
                                                            {"physicalpower", "muscle", "wushu"},
                                                            {"eloquence", "charm", "wudao"},
                                                            {"belief", "wakan", "maoshan"}}};
    for (size_t k = 0; k < 7; ++k) {
        const auto& c = CompetitionLayer::Contests[k];
        EXPECT_STREQ(c.firstAttribute, told[k][0]);
        EXPECT_STREQ(c.secondAttribute, told[k][1]);
        EXPECT_STREQ(c.lessonKey, told[k][2]);
        // The table holds each lesson twice, as key and as id, and the two must name the same
        // lesson.
        EXPECT_EQ(game::GameDataHandle::studyId(c.lessonKey), c.lessonId) << c.lessonKey;
    }
    // The bars of year 8, and later years as multiples of them.
    const int year8[] = {200, 192, 184, 176, 168, 160};
    for (int place = 1; place <= 6; ++place) {
        EXPECT_EQ(CompetitionLayer::bar(place, 8), year8[place - 1]);
        // The factor is the year less 7. Year 13 gives 6, so its first bar is 6 * 200 = 1200; year
        // 9 gives 2, so its fifth is 2 * 168 = 336.
        EXPECT_EQ(CompetitionLayer::bar(place, 13), 6 * year8[place - 1]);
    }
}

TEST_F(CompetitionTest, ScoresPlacesAndPrizesAcrossTheYears) {
    struct Case {
        int year, contest;
        int first, second, grade;
        // Place 7 stands for not placed. Money and reputation are the gains, not the totals.
        int place, money, reputation;
        const char* what;
    };
    // The year 11 row traced: the bars are four times those of year 8, so the third is 736. The
    // first attribute of 600 counts as 440, the second adds 247 and grade 5 adds 50, which makes
    // 737. That beats 736 but not the second bar of 768, hence third place.
    const Case cases[] = {
        {8, 1, 100, 100, 0, 2, 1000, 80, "a score equal to the first bar does not beat it"},
        {8, 1, 101, 100, 0, 1, 2000, 120, "one above the first bar wins"},
        {8, 1, 500, 500, 12, 1, 2000, 120, "inputs above the cap of 110 count 110 each (grade 12 too)"},
        {8, 1, 80, 80, 0, 7, 0, 0, "equal to the last bar: no place, no prize"},
        {8, 1, 81, 80, 0, 6, 100, 30, "just above the last bar"},
        {9, 3, 220, 120, 0, 5, 100, 40, "the cooks' contest scores skill (340 against 336)"},
        {10, 5, 330, 247, 0, 2, 1000, 80, "year 10: 577 beats 576"},
        {11, 4, 600, 247, 5, 3, 500, 60, "year 11: the cap is 440; 737 beats 736"},
        {12, 2, 500, 420, 0, 4, 200, 50, "the riders' contest scores skill too; 920 equals the third bar"},
        {13, 6, 999, 400, 10, 2, 1000, 80, "year 13: the cap is 660; 1160 against 1152"},
        {13, 7, 660, 500, 5, 1, 2000, 120, "year 13: 1210 beats 1200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newScene();
        // Several rows share year 8 and the runner opens a year's contest only once, so the event
        // data start afresh for every row.
        game::Event::initEventData(false);
        const auto& contest = CompetitionLayer::Contests[size_t(c.contest - 1)];
        // These are all the attributes the seven contests use. With the rest at 0, a contest that
        // read the wrong one would miss its expected place.
        for (const char* key : {"ceremony", "temperament", "courage", "skill", "affine", "selfconfidence", "feel",
                                "physicalpower", "muscle", "eloquence", "charm", "belief", "wakan"})
            setAttribute(key, 0);
        setStateKey("reputation", 0);
        setAttribute(contest.firstAttribute, c.first);
        setAttribute(contest.secondAttribute, c.second);
        setStateKey(contest.lessonKey, c.grade);
        const double money0 = money();
        const int reputation0 = reputation();
        auto layer = openContest(c.year);
        toResult(layer, c.contest);
        EXPECT_EQ(layer->m_rank, c.place);
        // The prize is already paid while the result line is on show, not when the contest closes.
        EXPECT_EQ(money() - money0, c.money);
        EXPECT_EQ(reputation() - reputation0, c.reputation);
        // The result line for the place is on show: winner, placed or not placed.
        const auto results = talks("chongyangjie5");
        ASSERT_TRUE(box());
        EXPECT_EQ(box()->getDialog()->getTalk(), results[c.place == 1 ? 0 : c.place == 7 ? 2 : 1]);
        // The board: the contest's name, then six rows; the girl in the row of her place only.
        EXPECT_EQ(labelText(layer, "rankingTitle"), other("matchName", c.contest));
        auto names = boardNames(layer);
        // Place 7 matches no row, so an unplaced girl must not appear on the board at all.
        for (int row = 1; row <= 6; ++row) EXPECT_EQ(names[size_t(row - 1)] == "小桃", row == c.place) << "row " << row;
        toEnd(layer);
    }
}

TEST_F(CompetitionTest, TheScoreTakesNoBonusOfWornGoods) {
    // A garment with ceremony +40 would carry 200 over the first bar; the contest sees 200.
    game::BagsGoodsLayer::m_Clothes = std::dynamic_pointer_cast<game::Clothing>(game::getGoodsByTypeAndId("clothes", 19));
    ASSERT_TRUE(game::BagsGoodsLayer::m_Clothes);
    setAttribute("ceremony", 100);
    setAttribute("temperament", 100);
    setStateKey("lifa", 0);
    // Proves that the garment really raises the worn value. Without this the test could pass with
    // a garment that does nothing.
    ASSERT_EQ(game::GameDataHandle::getTempValueByKey("ceremony"), 140);
    auto layer = openContest(8);
    toResult(layer, 1);
    // 100 + 100 only equals the first bar of 200, which gives second place; with the garment 240
    // would have won.
    EXPECT_EQ(layer->m_rank, 2);
}

TEST_F(CompetitionTest, TheRegistrationReadsOnIntoTheGirlsNameAndTheWaitingLine) {
    auto layer = openContest(8);
    toChoice();
    choose(4);
    EXPECT_EQ(layer->m_chooseIndex, 4);
    // Drops what was shown up to the choice, so that only the lines after the tap are compared.
    shown.clear();
    advanceUntil([&] { return layer->m_isEnding; });
    std::vector<std::string> expected = talks("chongyangjie2");
    // The registration line is put together from three pieces: the entry's first line, the girl's
    // name and the text for contest 4.
    expected.push_back(talks("chongyangjie3")[0] + "小桃" + other("match", 4));
    for (const auto& t : talks("chongyangjie4")) expected.push_back(t);
    EXPECT_EQ(shown, expected);
}

TEST_F(CompetitionTest, TheFirstWinOfAPlayAgainstALaterOne) {
    struct Case {
        int year;
        int ceremony;
        const char* closingEntry;  // nullptr: only the closing lines
        int flagAfter;
        const char* what;
    };
    // The rows depend on their order. The event data are not reset between them, so the win of
    // year 9 sets the flag that makes year 10 a later win.
    const Case cases[] = {
        {8, 100, nullptr, 0, "second place: neither line, the flag stays 0"},
        {9, 300, "chongyangjie7", 1, "the first win of the play"},
        {10, 400, "chongyangjie8", 1, "a later win"},
        {11, 500, "chongyangjie8", 1, "and another"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newScene();
        setAttribute("ceremony", c.ceremony);
        setAttribute("temperament", c.ceremony);
        setStateKey("lifa", 0);
        auto layer = openContest(c.year);
        toResult(layer, 1);
        // Passes the result line before the record is cleared, because the expected list starts
        // with the closing lines.
        advance();  // the result line
        shown.clear();
        toEnd(layer);
        std::vector<std::string> expected = c.closingEntry ? talks(c.closingEntry) : std::vector<std::string>{};
        for (const auto& t : talks("chongyangjie6")) expected.push_back(t);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(flag(game::First_ChongYanJie_First), c.flagAfter);
    }
}

TEST_F(CompetitionTest, RivalsAreDistinctAndDrawnFromTheWholeListEveryTime) {
    const auto all = rivalNames();
    std::set<std::string> seen;
    setCalendar(8, 9);
    // Made directly and not through the runner, so that getGirlRank can be called again and again
    // without playing the dialogue.
    auto layer = CompetitionLayer::create();
    scene->addChild(layer, game::DialogBoxZ);
    // Stands in for the tap on a button; getGirlRank needs a chosen contest.
    layer->m_chooseIndex = 1;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        // A fixed seed for each round makes a failing draw repeatable.
        engine::Random::seed(seed);
        // Scores that put the girl first, in the middle and nowhere.
        setAttribute("ceremony", seed % 3 == 0 ? 0 : seed % 3 == 1 ? 110 : 90);
        setAttribute("temperament", 100);
        // Clears the last round's board, whose rows carry the same names and could be found in
        // place of the new ones.
        layer->removeAllChildren();
        layer->getGirlRank();
        std::set<std::string> board;
        for (const auto& name : boardNames(layer)) {
            if (name == "小桃") continue;
            EXPECT_TRUE(all.count(name)) << name;
            EXPECT_TRUE(board.insert(name).second) << "shown twice: " << name;
            seen.insert(name);
        }
        // The girl takes one of the six rows when she is placed, which leaves five for rivals.
        EXPECT_EQ(board.size(), layer->m_rank == CompetitionLayer::NotPlaced ? 6u : 5u);
    }
    // Every name must turn up within the 80 rounds. A much longer list of rivals might need more
    // seeds.
    EXPECT_EQ(seen, all);
    layer->removeFromParent();
}

TEST_F(CompetitionTest, AShortListOfRivalsLeavesRowsEmptyAndNeverRepeats) {
    const auto shipped = game::DataRegistry::OtherTxt;
    jhtest::editTable(game::DataRegistry::OtherTxt, [](jhtest::Spot t) { t["matchGirlName"].setJson(R"(["柳如眉", "苏婉清"])"); });
    setCalendar(8, 9);
    auto layer = CompetitionLayer::create();
    scene->addChild(layer, game::DialogBoxZ);
    layer->m_chooseIndex = 2;
    setAttribute("courage", 0);
    setAttribute("skill", 0);
    // A score of 0 beats no bar, so all six rows call for a rival and the two names cannot fill
    // them.
    EXPECT_EQ(layer->getGirlRank(), CompetitionLayer::NotPlaced);
    auto names = boardNames(layer);
    // The table is shared with the other tests. Only EXPECT checks stand between the edit and this
    // line, since a failed ASSERT would return with the short list still in place.
    game::DataRegistry::OtherTxt = shipped;
    // A multiset keeps repeats, so a rival shown twice would count 2. The counts below add up to
    // the six rows.
    std::multiset<std::string> filled(names.begin(), names.end());
    EXPECT_EQ(filled.count("柳如眉"), 1u);
    EXPECT_EQ(filled.count("苏婉清"), 1u);
    EXPECT_EQ(filled.count(""), 4u);
    EXPECT_TRUE(engine::logrec::contains("contest: only 2 rival names for 6 rows"));
    layer->removeFromParent();
}

TEST_F(CompetitionTest, TheChoiceWaitsUnderTheOverlayWithItsButtonsInTwoColumns) {
    auto layer = openContest(8);
    toChoice();
    auto kept = layer->getDialogLayer();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->getZOrder(), game::DialogBoxZ);
    EXPECT_EQ(chooseLayer()->getZOrder(), game::DialogBoxZ + 1);
    // The festival ground stands behind the call to choose, inside its box.
    auto ground = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(kept, "festivalBackground"));
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->getSource(), "images/gameScene/ChangJing_22.png");
    EXPECT_LT(ground->getZOrder(), 0);
    // Taps on the dialogue and beside the buttons change nothing.
    for (int i = 0; i < 120; ++i) Director::shared().step(1.0 / 60);
    engine::tapNode(engine::findByName(kept, "tapStrip"));
    engine::tapAt({game::OFFSET + 60, 30});
    engine::tapAt({game::WIDTH - 20, game::HEIGHT - 20});
    Director::shared().step(0.5);
    // The same box object, not merely some box: a tap that moved the dialogue on would have
    // replaced it.
    EXPECT_EQ(layer->getDialogLayer(), kept);
    EXPECT_TRUE(chooseLayer());
    EXPECT_EQ(pauses, 1);
    // Button k: row k / 2, column k mod 2, its top-left corner at the told point.
    for (int k = 0; k < 7; ++k) {
        auto button = engine::findByName(chooseLayer(), "contest" + std::to_string(k + 1));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->getTag(), k + 1);
        EXPECT_TRUE(engine::isTouchable(button));
        // The y axis points up, so the top edge is the origin's y plus the height.
        engine::Rect r = engine::screenBox(button);
        EXPECT_FLOAT_EQ(r.origin.x, 140 + game::OFFSET + 310 * float(k % 2)) << k;
        // k / 2 is a whole-number division made before the cast, so both buttons of a row share a
        // height. Button 4 has k = 3: row 1, column 1, x = 450 + OFFSET and y = 458.
        EXPECT_FLOAT_EQ(r.origin.y + r.size.height, 555 - 97 * float(k / 2)) << k;
    }
}

TEST_F(CompetitionTest, TheMonthIsTakenOnceAndGivenBackOnceAndTheLayerIsGone) {
    // Both attributes count 110 at most in year 8, and 220 still beats the first bar of 200, so
    // this run wins.
    setAttribute("ceremony", 300);
    setAttribute("temperament", 300);
    auto layer = openContest(8);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(countMusic(game::festival::MusicId), 1);
    EXPECT_EQ(flag(game::First_Chong_Yang_1), 1);
    // The runner opens each year's contest once.
    EXPECT_FALSE(runFestivalStep(Festival::DoubleNinth));
    // Starts at a count that cannot occur, so the check below also fails if the hook never runs.
    int layersAtExecute = -1;
    onExecute = [&] { layersAtExecute = int(engine::findAllByClass(scene, "CompetitionLayer").size()); };
    toResult(layer, 1);
    EXPECT_FALSE(layer->getChildren().empty());
    advance();
    // The closing lines play without the board.
    EXPECT_TRUE(layer->getChildren().empty());
    toEnd(layer);
    EXPECT_EQ(pauses, 1);
    // Checked after the layer has gone, so a second resume during its removal would show here.
    EXPECT_EQ(executes, 1);
    EXPECT_EQ(layersAtExecute, 1);  // the month resumes, then the layer leaves
    EXPECT_FALSE(onScene<CompetitionLayer>());
    EXPECT_FALSE(chooseLayer());
    EXPECT_FALSE(box());
    auto girl = game::GirlLayer::getSharedGirlLayer();
    EXPECT_TRUE(girl->isVisible());
    EXPECT_EQ(girl->getZOrder(), 1);
    // Nothing stopped the festival music.
    EXPECT_EQ(countMusic(game::festival::MusicId), 1);
}

}  // namespace
