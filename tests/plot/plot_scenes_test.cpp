// The scenes beside the branching pattern's plain members: the fortune-teller's reading and
// prediction, Dun Er's haircut, the noblewoman's men on the road, the travelling merchant and
// the girl's birthday.
#include <map>
#include <set>

#include "engine/files.h"
#include "engine/notifications.h"
#include "engine/random.h"
#include "model/property.h"
#include "plot/dun_er_hair_cut_layer.h"
#include "plot/fortunetelling_layer.h"
#include "plot/girl_birthday_layer.h"
#include "plot/meet_businessman_layer.h"
#include "plot/meet_noblewomen_in_risk.h"
#include "plot/plot_dialogue.h"
#include "plot_scene_fixture.h"
#include "story/ending.h"
#include "story/event.h"
#include "story/overall_situation_event.h"
#include "street/go_street_layer.h"
#include "street/shop_layer.h"
#include "support/json_spot.h"

namespace {

using namespace game;
using engine::Ptr;
using jhtest::Spot;
using plottest::PlotSceneTest;

// A line as the box shows it: the girl, named 小桃 here, in place of her mark.
std::string shown(std::string text) {
    // Each pass searches from the start again, so a line with several marks has them all replaced.
    // The loop ends because the name put in does not contain the mark; 8 is the length of
    // "girlName".
    for (size_t at = text.find("girlName"); at != std::string::npos; at = text.find("girlName")) text.replace(at, 8, "小桃");
    return text;
}
// A dialogue table's entry; null when there is none.
Spot entryOf(const char* file, const char* key) {
    // Static, so that the empty document behind a missing entry's Spot outlives the call.
    static const jhtest::Doc none;
    const Json* e = DialogTables::entry(file, key);
    return e ? Spot(*e) : none.root();
}
// Reads entries that are arrays of rows. A missing entry, one of another shape or a line past the
// last row gives an empty string instead of an access out of range. An entry that is a single row,
// such as chooseDunErHair, has to be read through entryOf.
std::string talkOf(const char* file, const char* key, size_t line) {
    const Spot rows = entryOf(file, key);
    return rows.isArray() && line < rows.size() ? shown(rows[line]["talk"].asText()) : "";
}

// Statuses stand in the array's own order, so two snapshots can be compared as whole vectors and a
// change to one event shows up as a mismatch.
std::vector<int> crossPlayStatuses() {
    std::vector<int> v;
    for (const auto& e : OverallSituationEvent::m_OverallSituationEventArray()) v.push_back(e->getEventStatus());
    return v;
}

// --- the fortune-teller ---

class FortunetellingTest : public PlotSceneTest {
protected:
    // Opens the scene as the daily runner does and plays its intro up to the question.
    Ptr<FortunetellingLayer> openToQuestion() {
        // The flag is raised before the scene is created, and the delegate is in place before the
        // dialogue is played, so the hand-back reaches the test's opener.
        setFlag(First_Fortune_Telling, 1);
        auto s = FortunetellingLayer::create();
        FortunetellingLayer::setDelegate(opener);
        attach(s);
        playDialogue();
        // EXPECT and not ASSERT, because gtest's fatal assertions can only stand in functions that
        // return void. Callers check the returned pointer themselves.
        EXPECT_TRUE(overlay());
        return s;
    }
};

// Runs the prediction and the real judge on the same state, once for each profession profile, and
// compares their words. The profiles and the ending table must have the same number of rows, so a
// row added to one needs its partner in the other.
TEST_F(FortunetellingTest, ThePredictionIsTheWordOfTheRowTheProfessionJudgeChoosesAndRecordsNothing) {
    static const jhtest::Doc profiles = [] {
        // A resource that cannot be read gives an empty document, which the size check below
        // reports before the loop is reached.
        auto text = engine::FileUtils::shared().readResource("json/data/endingProfiles.json");
        return text ? jhtest::Doc::parse(*text) : jhtest::Doc();
    }();
    const Spot rows = Spot(*DataRegistry::EndingTxt)["professionEnding"];
    ASSERT_EQ(profiles["profession"].size(), rows.size());
    std::set<std::string> words;
    for (const auto& p : profiles["profession"].elements()) {
        SCOPED_TRACE(p["name"].asText());
        // gtest has already called SetUp once for the test; calling it again here gives each
        // profile a fresh play, so no state carries over from the profile before. SetUp and
        // TearDown must therefore both bear being called twice in a row, here and in the other
        // tests that loop this way.
        SetUp();
        // The base values go in first and the profile's own second, so a key named in both ends
        // with the profile's value.
        for (const auto& key : profiles["base"].keys()) setStateKey(key, int(profiles["base"][key].asInt()));
        for (const auto& key : p["set"].keys()) setStateKey(key, int(p["set"][key].asInt()));
        const auto before = crossPlayStatuses();
        const std::string word = FortunetellingLayer::getFortunetellingName();
        // Compared before the judge below runs, so a changed status can only come from the
        // prediction.
        EXPECT_EQ(crossPlayStatuses(), before);
        // The judge, asked for the same state, ends on the same row and the same word.
        auto ending = Ending::judgeWorldEnding();
        ending->judgeProfessionEnding();
        EXPECT_EQ(ending->getProfessionName(), p["name"].asText());
        EXPECT_EQ(word, ending->getFortunetelling());
        words.insert(word);
        TearDown();
    }
    // A state no earlier row holds is foretold by the last row.
    SetUp();
    // The fresh play gets no profile at all, so the expected word is read from index size - 1, the
    // table's last row. This last SetUp is paired with the TearDown that gtest calls after the
    // test.
    EXPECT_EQ(FortunetellingLayer::getFortunetellingName(), rows[rows.size() - 1]["ending"]["fortunetelling"].asText());
    // The set drops repeated words, so this asks for at least 61 different predictions and would
    // catch a judge that lands on the same few rows.
    EXPECT_GT(words.size(), 60u);
}

// Works out the reading's success from the seed beforehand, then lets the scene make the same draw
// and checks lines and money against it.
TEST_F(FortunetellingTest, ASuccessfulReadingCostsTheFeeOnceAndForetellsAFailedOneCostsNothing) {
    int successes = 0, failures = 0;
    // Seeds 1 to 4 are tried in any case; after that the loop goes on only until both outcomes
    // have been seen, and stops at 12. With a success at seed 1 and the first failure at seed 6,
    // it ends after seed 6.
    for (uint32_t seed = 1; seed <= 12 && (successes == 0 || failures == 0 || seed <= 4); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SetUp();
        setMoney(300);  // less than the fee: the money may go below zero
        ASSERT_TRUE(openToQuestion());
        engine::Random::seed(seed);
        // This takes the draw the scene is expected to make first. The comparison is strict, so a
        // draw equal to SuccessChance is a failure.
        const bool success = engine::Random::range(0, 99) < FortunetellingLayer::SuccessChance;
        // The generator is wound back so that the scene meets the same draw. The prediction is
        // read between this and the tap, so it must take no number itself, or the scene's draw
        // would no longer match the success worked out above.
        engine::Random::seed(seed);
        const std::string word = FortunetellingLayer::getFortunetellingName();
        choose("choice1");
        std::vector<std::string> lines = playDialogue();
        const Spot branch = entryOf(PlotDialogFiles::Daily, "First_Fortune_Telling")["branch"][0];
        // The strict comparison makes sure that lines[branch.size()] exists: a branch of two rows
        // fills indices 0 and 1 and leaves the outcome at index 2.
        ASSERT_GT(lines.size(), branch.size());
        // The branch comes first, then the reading's outcome.
        EXPECT_EQ(lines.front(), shown(branch[0]["talk"].asText()));
        const std::string outcome = lines[branch.size()];
        if (success) {
            ++successes;
            // The predicted word is joined to the end of the success line, so the box must show
            // both as one text. The failure line below carries no word.
            EXPECT_EQ(outcome, talkOf(PlotDialogFiles::Daily, "First_Fortune_Telling_Success", 0) + word);
            EXPECT_EQ(money(), 300 - FortunetellingLayer::Fee);
        } else {
            ++failures;
            EXPECT_EQ(outcome, talkOf(PlotDialogFiles::Daily, "First_Fortune_Telling_Fail", 0));
            EXPECT_EQ(money(), 300);
        }
        EXPECT_EQ(opener->backs, 1);
        TearDown();
    }
    EXPECT_GT(successes, 0);
    EXPECT_GT(failures, 0);
}

// Shows that no random number was used by comparing the generator's next value with the first one
// of the same seed. Had the tap taken a draw, the next value would be the second of the sequence,
// and the wide range makes a chance match unlikely.
TEST_F(FortunetellingTest, TheOtherAnswerDrawsNothingAndChargesNothing) {
    ASSERT_TRUE(openToQuestion());
    const double before = money();
    engine::Random::seed(5);
    const int firstDraw = engine::Random::range(0, 1'000'000);
    engine::Random::seed(5);
    choose("choice2");
    // Read before the rest of the dialogue is played, so the check covers the tap alone.
    EXPECT_EQ(engine::Random::range(0, 1'000'000), firstDraw);
    EXPECT_EQ(money(), before);
    playDialogue();
    EXPECT_EQ(opener->backs, 1);
}

// --- Dun Er's haircut ---

TEST_F(PlotSceneTest, EachHaircutAnswerPlaysItsOwnLinesAndChangesNothing) {
    // The order matters: the index is the button's tag, and the entry at that index is the
    // dialogue key whose lines the answer must play.
    const char* answers[] = {"haircutPublicity", "haircutAvantGarde", "haircutConservative"};
    for (int tag = 0; tag < 3; ++tag) {
        SCOPED_TRACE(answers[tag]);
        SetUp();
        setFlag(First_DunEr_Haircut, 1);
        // The delegate set before create stays: this scene does not clear it.
        DunErHairCutLayer::setDelegate(opener);
        auto s = DunErHairCutLayer::create();
        attach(s, 0);
        // Types out the first line without leaving it. playDialogue then starts from the same box,
        // finds it complete and taps on from there to the question.
        EXPECT_EQ(finishLine(), talkOf(PlotDialogFiles::Street, "firstDunErHaircut", 0));
        playDialogue();
        // The question: one line that follows the girl's name, its portrait at the left edge.
        auto question = box();
        ASSERT_TRUE(question && overlay());
        // The question's entry is a single row and not an array, so its text is read directly. The
        // name is put in front by the scene and is not a mark inside the text, which is why
        // shown() is not used.
        EXPECT_EQ(finishLine(), "小桃" + entryOf(PlotDialogFiles::Street, "chooseDunErHair")["talk"].asText());
        ASSERT_TRUE(question->getNPCSp());
        EXPECT_EQ(question->getNPCSp()->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(question->getNPCSp()->getPosition(), engine::Vec2(0, 0));
        // Three buttons tagged 0 to 2, labelled from the text table, centred at 0.6 of the height.
        auto menu = overlay()->getMenu();
        EXPECT_EQ(menu->getPosition(), engine::Vec2(WIDTH * 0.5f, HEIGHT * 0.6f));
        const char* labels[] = {"张扬", "前卫", "保守"};
        for (int t = 0; t < 3; ++t) {
            auto b = overlay()->getButton(t);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->getName(), "haircut" + std::to_string(t));
            EXPECT_TRUE(engine::findLabel(b, labels[t]));
        }
        // The snapshots are taken with the question already up, so they measure the answer and
        // what follows it, not the opening of the scene.
        const double moneyBefore = money();
        std::vector<int> attributes;
        for (const auto& key : Property::propertyKeys()) attributes.push_back(value(key));
        std::vector<int> flags;
        for (const auto& e : GameEvent::m_GameEventArray()) flags.push_back(e->getEventStatus());
        // -1 stands for a null m_Hair, so that having none before and after also compares equal.
        const int hair = BagsGoodsLayer::m_Hair ? BagsGoodsLayer::m_Hair->getID() : -1;
        const size_t hairs = BagsGoodsLayer::m_HairArray.size();

        choose("haircut" + std::to_string(tag));
        // The test's own pointer keeps the question's box alive after it has left the stage, so
        // its parent can still be asked for.
        EXPECT_FALSE(question->getParent());
        auto lines = playDialogue();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), talkOf(PlotDialogFiles::Street, answers[tag], 0));
        EXPECT_EQ(opener->backs, 1);
        // Together with the next check this fixes the order of the ending: the delegate is told
        // while the scene still has a parent, and the scene is removed after that.
        EXPECT_TRUE(opener->sceneWasAttached);
        EXPECT_FALSE(s->getParent());
        EXPECT_EQ(money(), moneyBefore);
        std::vector<int> attributesAfter;
        for (const auto& key : Property::propertyKeys()) attributesAfter.push_back(value(key));
        EXPECT_EQ(attributesAfter, attributes);
        std::vector<int> flagsAfter;
        for (const auto& e : GameEvent::m_GameEventArray()) flagsAfter.push_back(e->getEventStatus());
        EXPECT_EQ(flagsAfter, flags);
        EXPECT_EQ(BagsGoodsLayer::m_Hair ? BagsGoodsLayer::m_Hair->getID() : -1, hair);
        EXPECT_EQ(BagsGoodsLayer::m_HairArray.size(), hairs);
        TearDown();
    }
}

// Enters the street in the month of each plot scene and follows it to its end. Here the plot scene
// must report to the street hub, while the test's opener is the hub's own delegate.
TEST_F(PlotSceneTest, TheStreetsEntryOpensTheHaircutAndTheFacelessManWithTheHubAsDelegate) {
    struct Entry {
        int year, month;
        const char* flag;
        const char* scene;
        const char* answer;
    };
    const Entry entries[] = {{8, 6, First_DunEr_Haircut, "DunErHairCutLayer", "haircut1"},
                             {11, 11, First_Meet_WuMian_OnStreet, "MeetWuMianOnStreetLayer", "choice3"}};
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.scene);
        SetUp();
        auto* info = MainPersonInfo::sharedMainPersonInfo();
        // The date is set before the hub is created and added, because the street's entry picks
        // the plot scene by it: year 8, month 6 brings the haircut, year 11, month 11 the faceless
        // man.
        info->setYear(e.year);
        info->setMonth(e.month);
        auto hub = GoStreetLayer::create();
        ASSERT_TRUE(hub);
        GoStreetLayer::setDelegate(opener);
        scene->addChild(hub, 2, GoStreetLayerTag);
        EXPECT_EQ(flag(e.flag), 1);
        auto plot = engine::findByName(scene, e.scene);
        ASSERT_TRUE(plot);
        EXPECT_EQ(plot->getParent(), scene.get());
        EXPECT_EQ(plot->getZOrder(), GoStreetLayer::PlotSceneZ);
        // While the plot scene is up the street's table must take no touches; the same check is
        // turned round after the hand-back.
        EXPECT_FALSE(engine::isTouchable(hub->getTableView()));
        playDialogue();
        choose(e.answer);
        playDialogue();
        // Handed back to the street, which shows itself again; the street's own opener is not told.
        EXPECT_FALSE(plot->getParent());
        EXPECT_TRUE(engine::isTouchable(hub->getTableView()));
        // Zero shows that the plot scene's hand-back stopped at the hub. A count of 1 would mean
        // that the street had been closed as well.
        EXPECT_EQ(opener->backs, 0);
        TearDown();
    }
}

// --- the noblewoman's men ---

TEST_F(PlotSceneTest, TheWayOutOfTheNoblewomansAmbushFollowsItsPrecedence) {
    const std::string picture = "images/event/Tu_7.png";
    struct Case {
        int qiu;    // First_QXY_BeDriven_Event
        int wushu;  // the martial-arts grade
        const char* outcome;
    };
    // Qiu Xingyu before her own fight, her fight before the even chance.
    const Case cases[] = {{1, 30, "First_Meet_noblewomen_Risk1"}, {1, 0, "First_Meet_noblewomen_Risk1"},
                          {2, 21, "First_Meet_noblewomen_Risk4"}, {0, 50, "First_Meet_noblewomen_Risk4"}};
    // The case {1, 30} meets both conditions and must still end on Risk1, so Qiu Xingyu is asked
    // about first. Statuses 0 and 2 both fail his condition. Grade 21 is enough for Risk4, while
    // the next test shows that 20 is not.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outcome) + " wushu " + std::to_string(c.wushu));
        SetUp();
        setFlag(First_QXY_BeDriven_Event, c.qiu);
        setStateKey("wushu", c.wushu);
        setFlag(First_Meet_noblewomen_Risk, 1);
        auto s = MeetNoblewomenInRisk::open(opener, picture);
        attach(s, 4);
        // Every line plays over the place's picture.
        ASSERT_TRUE(box() && box()->getBgSp());
        EXPECT_EQ(box()->getBgSp()->getTexture()->path(), picture);
        auto lines = playDialogue();
        // The intro's row count is the index of the first outcome line, since playDialogue returns
        // the intro and the outcome in one list.
        const size_t intro = entryOf(PlotDialogFiles::Risk, "First_Meet_noblewomen_Risk").size();
        ASSERT_GT(lines.size(), intro);
        EXPECT_EQ(lines[intro], talkOf(PlotDialogFiles::Risk, c.outcome, 0));
        EXPECT_EQ(opener->backs, 1);
        EXPECT_FALSE(s->getParent());
        // None of these cases may end in capture, which would raise this flag.
        EXPECT_EQ(flag(First_Girl_Lost), 0);
        TearDown();
    }
}

// Status 2 and grade 20 rule out both sure escapes, so the outcome is left to the draw. The fixed
// seeds make the run repeatable, but a change in how many numbers are drawn before the outcome can
// shift which seeds give which result.
TEST_F(PlotSceneTest, AtGradeTwentyTheStewardOrCaptureAndACaptureEndsTheGame) {
    int rescued = 0, caught = 0;
    for (uint32_t seed = 1; seed <= 16 && (rescued == 0 || caught == 0); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SetUp();
        setFlag(First_QXY_BeDriven_Event, 2);
        setStateKey("wushu", 20);
        // Seeded before the scene is opened, so it makes no difference at which point of the scene
        // the number is drawn.
        engine::Random::seed(seed);
        auto s = MeetNoblewomenInRisk::open(opener, "images/event/Tu_3.png");
        attach(s, 4);
        auto lines = playDialogue();
        const size_t intro = entryOf(PlotDialogFiles::Risk, "First_Meet_noblewomen_Risk").size();
        ASSERT_GT(lines.size(), intro);
        // The outcome is recognised by the line shown, not worked out from the seed. Any line
        // other than the steward's must be the capture's, or the check in the other branch fails.
        if (lines[intro] == talkOf(PlotDialogFiles::Risk, "First_Meet_noblewomen_Risk2", 0)) {
            ++rescued;
            EXPECT_EQ(opener->backs, 1);
            EXPECT_EQ(flag(First_Girl_Lost), 0);
        } else {
            ++caught;
            EXPECT_EQ(lines[intro], talkOf(PlotDialogFiles::Risk, "First_Meet_noblewomen_Risk3", 0));
            // Lost: the ending takes over, the scene stays and never hands back.
            EXPECT_EQ(flag(First_Girl_Lost), 1);
            EXPECT_EQ(OverallSituationEvent::getEventByEventName("badEnding2")->getEventStatus(), 1);
            EXPECT_TRUE(engine::findByName(scene, "EndingLayer"));
            // SetUp clears the recorded audio calls, so the music found here was started in this
            // seed's play and not in an earlier one.
            EXPECT_TRUE(playedLooping(6));
            EXPECT_TRUE(s->getParent());
            // Ten more frames give a delayed hand-back the chance to show itself before the count
            // is checked.
            for (int i = 0; i < 10; ++i) frame();
            EXPECT_EQ(opener->backs, 0);
        }
        TearDown();
    }
    EXPECT_GT(rescued, 0);
    EXPECT_GT(caught, 0);
}

// --- the travelling merchant ---

class MeetBusinessmanTest : public PlotSceneTest {
protected:
    // The base set-up comes first because it makes the fresh play that the money is then written
    // to. The large sum keeps the purchases affordable.
    void SetUp() override {
        PlotSceneTest::SetUp();
        engine::NotificationCenter::shared().addObserver(this, PAUSE_EVENT, [this] { ++pauses; });
        setMoney(100000);
    }
    void TearDown() override {
        // The observer's callback holds this fixture's address, so it must be gone before the
        // fixture is destroyed.
        engine::NotificationCenter::shared().removeAllObservers(this);
        PlotSceneTest::TearDown();
    }
    Ptr<MeetBusinessmanLayer> openToQuestion() {
        setFlag(First_Meet_Businessman_1, 1);
        auto m = MeetBusinessmanLayer::create();
        MeetBusinessmanLayer::setDailyDelegate(opener);
        attach(m);
        playDialogue();
        EXPECT_TRUE(overlay());
        return m;
    }
    // Counts each PAUSE_EVENT from SetUp until the observer is removed; it is not set back within
    // a test.
    int pauses = 0;
};

// Checks the draw by itself first, then that a visit with the same seed puts the same goods on
// sale.
TEST_F(MeetBusinessmanTest, EveryVisitOffersThirtyEightDistinctGoodsOfHisList) {
    std::set<int> list;
    for (const auto& id : Spot(*DataRegistry::ShopDefaultTxt)["mysteriousBusinessman"].elements()) list.insert(int(id.asInt()));
    std::vector<int> firstVisit;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        engine::Random::seed(seed);
        auto offer = MeetBusinessmanLayer::drawOffer();
        EXPECT_EQ(offer.size(), 38u);
        // A set drops repeats, so 38 entries here mean that no good was offered twice.
        EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).size(), 38u);
        for (int id : offer) EXPECT_TRUE(list.count(id)) << id;
        // The first seed's offer is kept and each later one must differ from it. Vectors compare
        // in order, so the same goods in another order would also count as different.
        if (seed == 1) firstVisit = offer;
        else EXPECT_NE(offer, firstVisit);
    }
    // The table is left as it was.
    EXPECT_EQ(Spot(*DataRegistry::ShopDefaultTxt)["mysteriousBusinessman"].size(), list.size());

    // The visit's shop holds them: treasures, then groceries, then props, in the order drawn.
    engine::Random::seed(9);
    auto offer = MeetBusinessmanLayer::drawOffer();
    // Seeded again so that the visit repeats the draw just made; this holds only while opening the
    // scene takes no number before the offer.
    engine::Random::seed(9);
    auto m = openToQuestion();
    auto shop = std::dynamic_pointer_cast<ShopLayer>(m->getShop());
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->getTitle(), "神秘商人");
    EXPECT_EQ(shop->getGoodsType(), Once_Goods);
    // Within this test the name hides the helper function shown().
    std::vector<int> shown;
    for (const auto& g : *shop->getGoodsArray()) shown.push_back(g->getID());
    std::vector<int> expected;
    // The kinds form the outer loop, which groups the goods by kind and keeps the drawn order
    // within each. If a prop, a treasure and another prop are drawn in that order, the shop lists
    // the treasure, then the first prop, then the second.
    for (const char* kind : {"treasures", "groceries", "prop"})
        for (int id : offer)
            if (Prop::getPropOrGroceriesOrTreasuresById(kind, id)) expected.push_back(id);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(pauses, 1);
}

TEST_F(MeetBusinessmanTest, LookingKeepsTheShopOpenAPurchaseLeavesTheOfferAndCountsAndTheCloseHandsBackOnce) {
    auto m = openToQuestion();
    ASSERT_TRUE(m);
    // While the question is up neither the close button nor the goods take a tap.
    engine::tapNode(engine::findByName(m, "close"));
    // The shop already exists behind the question, so its cells can be found and tapped; the tap
    // must open no explanation.
    engine::tapNode(engine::findByName(m, "goodsCell0"));
    EXPECT_EQ(opener->backs, 0);
    EXPECT_TRUE(m->getParent());
    EXPECT_FALSE(engine::findByName(scene, "GoodsExplainLayer"));
    auto shop = std::dynamic_pointer_cast<ShopLayer>(m->getShop());
    ASSERT_TRUE(shop);
    choose("browse");
    EXPECT_FALSE(overlay());
    EXPECT_FALSE(box());
    EXPECT_EQ(GirlLayer::getSharedGirlLayer()->getZOrder(), -1);
    EXPECT_EQ(opener->backs, 0);

    // Two purchases: each leaves the offer and counts one.
    for (int n = 1; n <= 2; ++n) {
        const size_t offered = shop->getGoodsArray()->size();
        // The id is copied before the tap, because the good leaves the front of the array when it
        // is bought. The second round reads the front again and so buys a different good.
        const int id = shop->getGoodsArray()->front()->getID();
        const int owned = countProps(id);
        engine::tapNode(engine::findByName(shop, "goodsCell0"));
        auto buy = engine::findByName(scene, "buy");
        ASSERT_TRUE(buy);
        engine::tapNode(buy);
        frame();
        EXPECT_EQ(shop->getGoodsArray()->size(), offered - 1);
        EXPECT_EQ(countProps(id), owned + 1);
        // A new play starts this count at 0, so after the nth purchase it equals n.
        EXPECT_EQ(flag(First_StrangeUncle_ShoppingTime_Count), n);
    }
    EXPECT_LT(money(), 100000);
    for (int i = 0; i < 30; ++i) frame();

    engine::tapNode(engine::findByName(m, "close"));
    EXPECT_EQ(opener->backs, 1);
    EXPECT_FALSE(m->getParent());
    // The test still holds the layer after it has left the stage, so this can check that its
    // children were let go as well.
    EXPECT_EQ(m->getChildrenCount(), 0u);
    EXPECT_FALSE(GirlLayer::getSharedGirlLayer()->isVisible());
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(opener->backs, 1);
}

// Unlike the look round the shop, refusing needs no close button and no further dialogue: the
// single tap must hand back and clear the question, the box and the girl's figure.
TEST_F(MeetBusinessmanTest, DecliningEndsTheVisitAtOnceAndHandsBackOnce) {
    auto m = openToQuestion();
    ASSERT_TRUE(m);
    auto o = overlay();
    EXPECT_EQ(o->getButton(MeetBusinessmanLayer::BrowseTag)->getName(), "browse");
    EXPECT_TRUE(engine::findLabel(o->getButton(MeetBusinessmanLayer::BrowseTag), "看看"));
    EXPECT_TRUE(engine::findLabel(o->getButton(MeetBusinessmanLayer::DeclineTag), "不"));
    choose("decline");
    EXPECT_EQ(opener->backs, 1);
    EXPECT_FALSE(m->getParent());
    EXPECT_FALSE(overlay());
    EXPECT_FALSE(box());
    EXPECT_FALSE(GirlLayer::getSharedGirlLayer()->isVisible());
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(opener->backs, 1);
    EXPECT_EQ(flag(First_StrangeUncle_ShoppingTime_Count), 0);
}

TEST_F(MeetBusinessmanTest, WithoutTheStreetsShopTheMerchantStillTalksAndTakesHisLeave) {
    // The link is static and shared with the other tests, so it is kept here and put back at the
    // end. It must be empty before the scene is opened, as the shop is asked for by the time the
    // question is up.
    auto shop = PlotLinks::createShop;
    PlotLinks::createShop = nullptr;
    auto m = openToQuestion();
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->getShop());
    EXPECT_TRUE(logHas("plot: no shop has been registered"));
    choose("browse");
    // The close button is found under the merchant's layer although there is no shop, so leaving
    // does not depend on the shop being there.
    engine::tapNode(engine::findByName(m, "close"));
    EXPECT_EQ(opener->backs, 1);
    PlotLinks::createShop = shop;
}

// --- the girl's birthday ---

TEST_F(PlotSceneTest, EachMealCostsItsPriceRestsHerAndEndsOnItsOwnLine) {
    struct Meal {
        int tag;
        double money, fatigueAfter;  // from 100 money and 100 fatigue
    };
    // 400 from 100 leaves -300; fatigue stops at 0.
    const Meal meals[] = {{0, 70, 80}, {1, 20, 45}, {2, -100, 0}, {3, -300, 0}};
    // Each row gives the totals after the meal. Tag 0 takes 30 money and 20 fatigue (100 to 70,
    // 100 to 80), tag 1 takes 80 and 55, and tag 2 takes 200, which leaves -100.
    for (const Meal& meal : meals) {
        SCOPED_TRACE("meal " + std::to_string(meal.tag));
        SetUp();
        setMoney(100);
        setFatigue(100);
        auto b = GirlBirthdayLayer::open(opener);
        ASSERT_TRUE(b);
        // Set by hand in place of attach(), because this controller puts its boxes on the running
        // scene without becoming a child of it.
        opener->scene = b;
        EXPECT_EQ(finishLine(), talkOf(PlotDialogFiles::Daily, "girlBirthday1", 0));
        playDialogue();
        auto o = overlay();
        ASSERT_TRUE(o);
        // Four meals, tags 0 to 3, 20 apart, over the question's pictures.
        EXPECT_EQ(o->getZOrder(), DialogBoxZ);
        EXPECT_EQ(o->getMenu()->getChildrenCount(), 4u);
        const engine::Rect first = engine::screenBox(o->getButton(0)), second = engine::screenBox(o->getButton(1));
        // The y axis points up, so the gap runs from the first button's lower edge to the second
        // one's upper edge, with the first on top.
        EXPECT_NEAR(first.minY() - second.maxY(), 20, 0.5);
        EXPECT_TRUE(engine::findLabel(o->getButton(3), "蟹黄春面【400】"));
        choose("meal" + std::to_string(meal.tag));
        // Checked straight after the tap, so the price and the rest must be applied with the
        // choice and not at the end of the dialogue.
        EXPECT_EQ(money(), meal.money);
        EXPECT_EQ(fatigue(), meal.fatigueAfter);
        auto lines = playDialogue();
        const size_t after = entryOf(PlotDialogFiles::Daily, "girlBirthday3").size();
        // The whole of girlBirthday3 plays for each meal, then a single row of girlBirthday4
        // chosen by the meal's tag, hence one line more than the first entry holds.
        ASSERT_EQ(lines.size(), after + 1);
        EXPECT_EQ(lines.back(), talkOf(PlotDialogFiles::Daily, "girlBirthday4", size_t(meal.tag)));
        // The closing line hands back to the runner; the controller was never on the stage.
        EXPECT_EQ(opener->backs, 1);
        EXPECT_FALSE(opener->sceneWasAttached);
        EXPECT_FALSE(b->getParent());
        TearDown();
    }
}

}  // namespace
