// The four residences of the garden: their pictures and buttons; Hong Zhan's never speaking
// first; the Qin mansion's introduction before its story dialogue and that dialogue's gates;
// Jing Xian's story dialogue and Dun Er's of month 1 of year 12; the horse ring once a month
// with the year's horse and Shuang Er's favour, and after Dun Er has left; the back button.
#include "street/visit_fixture.h"

#include <functional>

namespace {

using namespace game;
using engine::Ptr;
using streettest::VisitTest;

// Adds two readers of what a residence shows and a helper that makes the Qin story due, on top of
// the shared visit fixture. A case sets date, flags and favour first and opens the residence
// afterwards, then reads the dialogue box and the flags.
class MansionTest : public VisitTest {
protected:
    void SetUp() override {
        VisitTest::SetUp();
        // Year 10, month 3 lies outside the months of year 12 in which the cases expect story
        // dialogue, so a case that wants one sets its own date.
        setDate(10, 3);
    }
    static std::string scenePicture(const Ptr<engine::Node>& place) {
        auto p = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(place, "scenePicture"));
        // A missing node and a node that is not a sprite both give an empty string, so the
        // comparison with the expected path fails instead of the test crashing.
        return p ? p->getSource() : "";
    }
    static std::string caption(const Ptr<engine::Node>& button) {
        // Looks at direct children only and takes the first label. The button itself must not be
        // null, which is why callers check it first.
        for (const auto& c : button->getChildren())
            if (auto l = std::dynamic_pointer_cast<engine::Label>(c)) return l->getString();
        return "";
    }
    // The Qin mansion's story dialogue, all its conditions met but the one a case changes.
    static void qinStoryDue() {
        // Favour 6 is the lowest that passes: the cases below expect silence at 5. The helper
        // leaves First_Enter_QinFu and First_Qin_CastFor_Der alone, so each caller decides whether
        // the introduction or the story has already been seen.
        setDate(12, 7);
        PlayTest::setFlag(First_Jing_Unhappy_Der_Marry, 1);
        setFavour(Qin_JianQuan, 6);
    }
};

TEST_F(MansionTest, EachShowsItsPictureItsFriendsButtonAndTheBackButton) {
    // Set before the first residence is built, because the loop expects Dun Er's house to have its
    // ring button.
    PlayTest::setFlag(First_Open_HorseRing, 1);
    struct Case {
        // The fixture comes in as an argument since these lambdas capture nothing. Returning the
        // base type lets one table hold four different layer classes.
        std::function<Ptr<MansionLayer>(MansionTest&)> enter;
        const char* screen;
        const char* picture;
        const char* button;
    };
    const Case cases[] = {
        {[](MansionTest& t) -> Ptr<MansionLayer> { return t.enterVisit<NanSanSuoLayer>(); }, "NanSanSuoLayer",
         "images/gameScene/ChangJing_62.png", "弘瞻"},
        {[](MansionTest& t) -> Ptr<MansionLayer> { return t.enterVisit<QinFuLayer>(); }, "QinFuLayer",
         "images/gameScene/ChangJing_44.png", "秦涧泉"},
        {[](MansionTest& t) -> Ptr<MansionLayer> { return t.enterVisit<YuanBoFuLayer>(); }, "YuanBoFuLayer",
         "images/gameScene/ChangJing_32.png", "墩儿"},
        {[](MansionTest& t) -> Ptr<MansionLayer> { return t.enterVisit<YunQiWeiFuLayer>(); }, "YunQiWeiFuLayer",
         "images/gameScene/ChangJing_33.png", "景娴"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        auto place = c.enter(*this);
        EXPECT_EQ(place->getName(), c.screen);
        EXPECT_EQ(scenePicture(place), c.picture);
        EXPECT_FLOAT_EQ(engine::findByName(place, "scenePicture")->getScale(), 2);
        auto chat = engine::findByName(place, "chat");
        ASSERT_TRUE(chat);
        EXPECT_EQ(caption(chat), c.button);
        EXPECT_EQ(chat->getAnchorPoint(), (engine::Vec2{1, 1}));
        // With the anchor at the top right corner, the button keeps its distance from the edge
        // whatever the width of its caption. On a screen 640 high its top would be at 590.
        EXPECT_EQ(chat->getPosition(), (engine::Vec2{WIDTH - 30, HEIGHT - 50}));
        auto back = engine::findByName(place, "back");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getAnchorPoint(), (engine::Vec2{1, 0}));
        EXPECT_EQ(back->getPosition(), (engine::Vec2{WIDTH - 30, 30}));
        auto ring = engine::findByName(place, "horseRing");
        // One comparison checks both directions: the ring must exist in YuanBoFuLayer and must be
        // absent from the other three. The std::string makes this a comparison of text, not of
        // pointers.
        EXPECT_EQ(bool(ring), std::string(c.screen) == "YuanBoFuLayer");
        if (ring) {
            EXPECT_EQ(caption(ring), "马圈");
            EXPECT_EQ(ring->getPosition(), (engine::Vec2{WIDTH - 30, HEIGHT - 110}));
        }
        place->removeFromParent();
    }
    // No horse ring before the story opens it.
    PlayTest::setFlag(First_Open_HorseRing, 0);
    // The flag is cleared before a new house is entered, so the missing button is judged on a
    // freshly built layer.
    auto derHouse = enterVisit<YuanBoFuLayer>();
    EXPECT_FALSE(engine::findByName(derHouse, "horseRing"));
}

TEST_F(MansionTest, HongZhansResidenceNeverSpeaksFirst) {
    // The dates include the two months of year 12 in which the other residences have story
    // dialogue. No introduction flag is set either, so a first-visit introduction would also show
    // up here.
    for (auto [year, month] : {std::pair{12, 1}, {12, 7}, {13, 2}}) {
        setDate(year, month);
        auto place = openVisit<NanSanSuoLayer>();
        EXPECT_FALSE(box());
        place->removeFromParent();
    }
}

TEST_F(MansionTest, TheQinMansionsIntroductionComesFirstAndItsStoryDialogueHasItsGates) {
    // The first visit in the very month: only the introduction.
    qinStoryDue();
    // Both dialogues are possible at this point: the story conditions are met and
    // First_Enter_QinFu is still unset. The introduction has to win.
    auto place = openVisit<QinFuLayer>();
    ASSERT_TRUE(box() && box()->getNPCSp());
    EXPECT_EQ(box()->getNPCSp()->getPosition(), (engine::Vec2{OFFSET * 0.5f, 0}));
    EXPECT_EQ(playTalks(), talks("qinFu"));
    EXPECT_EQ(flag(First_Enter_QinFu), 1);
    // The story flag must stay 0, otherwise the introduction would use up a dialogue the player
    // never saw.
    EXPECT_EQ(flag(First_Qin_CastFor_Der), 0);
    place->removeFromParent();

    struct Case {
        const char* what;
        // Runs after the due state has been restored, so each failing row differs from it in one
        // condition only, and that condition must explain the silence.
        std::function<void()> change;
        bool plays;
        int flagAfter;
    };
    const Case cases[] = {
        {"Jing Xian has not spoken yet", [] { PlayTest::setFlag(First_Jing_Unhappy_Der_Marry, 0); }, false, 0},
        {"favour 5", [] { setFavour(Qin_JianQuan, 5); }, false, 0},
        {"month 8", [] { setDate(12, 8); }, false, 0},
        {"year 11", [] { setDate(11, 7); }, false, 0},
        {"all met, favour above", [] { setFavour(Qin_JianQuan, 9); }, true, 1},
        // Played, and moved on by the later story.
        {"already played", [] { PlayTest::setFlag(First_Qin_CastFor_Der, 2); }, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qinStoryDue();
        // Reset before change() and not after it, because the last row puts 2 in this same flag.
        // That row shows that a value beyond 1 also counts as played and is not set back to 1.
        PlayTest::setFlag(First_Qin_CastFor_Der, 0);
        c.change();
        place = openVisit<QinFuLayer>();
        // An empty list stands for no dialogue at all, so a single unexpected line fails the row.
        EXPECT_EQ(playTalks(), c.plays ? talks("First_Qin_CastFor_Der") : std::vector<std::string>{});
        EXPECT_EQ(flag(First_Qin_CastFor_Der), c.flagAfter);
        place->removeFromParent();
    }
}

TEST_F(MansionTest, AMonthsTalkCanRaiseQinJianquansFavourToTheStoryDialoguesGate) {
    qinStoryDue();
    PlayTest::setFlag(First_Enter_QinFu, 1);
    // One point below the gate, so the first visit must not play the story and the month's talk
    // has exactly one point to add.
    setFavour(Qin_JianQuan, 5);
    auto place = enterVisit<QinFuLayer>();
    EXPECT_EQ(flag(First_Qin_CastFor_Der), 0);
    tap("chat");
    playTalks();
    EXPECT_EQ(favour(Qin_JianQuan), 6);
    place->removeFromParent();
    // The house is left and opened anew, with date and flags unchanged. The favour gained from the
    // talk, 5 to 6, is what now lets the story dialogue play.
    openVisit<QinFuLayer>();
    EXPECT_EQ(playTalks(), talks("First_Qin_CastFor_Der"));
}

TEST_F(MansionTest, InMonth7OfYear12TheQinMansionAfterJingXiansPlaysBoth) {
    setDate(12, 7);
    // Both introductions are marked as seen because an unseen one would play in place of the
    // story. The third flag is the meeting with Dun Er that Jing Xian's dialogue requires.
    for (const char* f : {First_Enter_QinFu, First_Enter_YunQiWeiFu, First_Der_Unhappy_Risk}) PlayTest::setFlag(f, 1);
    setFavour(Qin_JianQuan, 6);
    setFavour(Jing_Xian, 15);
    auto qin = openVisit<QinFuLayer>();
    // Silent although month and favour fit: Jing Xian's flag is still 0.
    EXPECT_TRUE(playTalks().empty());
    qin->removeFromParent();
    auto jing = openVisit<YunQiWeiFuLayer>();
    ASSERT_TRUE(box() && box()->getNPCSp());
    EXPECT_EQ(box()->getNPCSp()->getPosition(), (engine::Vec2{WIDTH * 0.5f, 0}));
    EXPECT_EQ(playTalks(), talks("First_Jing_Unhappy_Der_Marry"));
    // This flag is the link between the houses. Set by her dialogue, it opens the Qin mansion's in
    // the same month.
    EXPECT_EQ(flag(First_Jing_Unhappy_Der_Marry), 1);
    jing->removeFromParent();
    openVisit<QinFuLayer>();
    EXPECT_EQ(playTalks(), talks("First_Qin_CastFor_Der"));
}

TEST_F(MansionTest, JingXiansStoryDialogueNeedsHerFavourOf15AndDunErsMeetingOnTheRoad) {
    struct Case {
        const char* what;
        int favour;
        int derUnhappy;
        int month;
        bool plays;
    };
    // Favour 14 against 15 fixes the gate's edge. The last two rows use 20, so that favour cannot
    // be the reason for their silence.
    const Case cases[] = {
        {"all met", 15, 1, 7, true},     {"favour 14", 14, 1, 7, false}, {"no meeting with Dun Er", 20, 0, 7, false},
        {"month 6", 20, 1, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setDate(12, c.month);
        PlayTest::setFlag(First_Enter_YunQiWeiFu, 1);
        // Cleared for each row, since the first row plays the dialogue and leaves the flag at 1,
        // while the later rows expect to find 0.
        PlayTest::setFlag(First_Jing_Unhappy_Der_Marry, 0);
        PlayTest::setFlag(First_Der_Unhappy_Risk, c.derUnhappy);
        setFavour(Jing_Xian, c.favour);
        auto place = openVisit<YunQiWeiFuLayer>();
        EXPECT_EQ(playTalks(), c.plays ? talks("First_Jing_Unhappy_Der_Marry") : std::vector<std::string>{});
        EXPECT_EQ(flag(First_Jing_Unhappy_Der_Marry), c.plays ? 1 : 0);
        place->removeFromParent();
    }
    // The first visit of all, in that month: the introduction only.
    PlayTest::setFlag(First_Enter_YunQiWeiFu, 0);
    PlayTest::setFlag(First_Jing_Unhappy_Der_Marry, 0);
    // The last row left favour 20 and the meeting flag at 1, so with month 7 every story condition
    // holds again. Only the unseen introduction keeps the story back.
    setDate(12, 7);
    auto place = openVisit<YunQiWeiFuLayer>();
    EXPECT_EQ(playTalks(), talks("yunQiWeiFu"));
    EXPECT_EQ(flag(First_Jing_Unhappy_Der_Marry), 0);
}

TEST_F(MansionTest, DunErsIntroductionThenInMonth1OfYear12HerBusyWordOnALaterVisit) {
    setDate(12, 1);
    // Three visits in the same month: the introduction, then the busy word, then nothing, since
    // both have been played.
    const std::vector<std::vector<std::string>> visits = {talks("yuanBoFu"), talks("First_Der_Busy_in12"), {}};
    for (const auto& expected : visits) {
        auto place = openVisit<YuanBoFuLayer>();
        EXPECT_EQ(playTalks(), expected);
        place->removeFromParent();
    }
    EXPECT_EQ(flag(First_Der_Busy_in12), 1);
    // Not in another month.
    PlayTest::setFlag(First_Der_Busy_in12, 0);
    // With the played flag back at 0, the month is the only thing left that can keep her silent.
    setDate(12, 2);
    openVisit<YuanBoFuLayer>();
    EXPECT_TRUE(playTalks().empty());
}

TEST_F(MansionTest, TheHorseRingOnceAMonthWithTheYearsHorseAndShuangErsFavourUntilDunErHasLeft) {
    PlayTest::setFlag(First_Open_HorseRing, 1);
    PlayTest::setFlag(First_Enter_YuanBoFu, 1);
    const auto servant = talks("horseRingServant");
    const auto before = talks("horseRing"), after = talks("horseRing2");
    const struct {
        int year;
        // The horse's number is the year less 7, held at 5: year 8 gives 1, year 12 gives 5, and
        // year 13 stays at 5.
        int horse;
    } years[] = {{8, 1}, {9, 2}, {10, 3}, {11, 4}, {12, 5}, {13, 5}};
    int shuangEr = favour(Shuang_Er);
    for (const auto& y : years) {
        SCOPED_TRACE(y.year);
        setDate(y.year, 5);
        // Cleared by hand so that each round counts as a month in which the ring has not been
        // visited.
        PlayTest::setFlag(Every_Month_HorseRing, 0);
        auto place = enterVisit<YuanBoFuLayer>();
        tap("horseRing");
        EXPECT_EQ(flag(Every_Month_HorseRing), 1);
        // The expected favour is a running total, one point more per year. The macro evaluates its
        // argument once, so the increment happens once.
        EXPECT_EQ(favour(Shuang_Er), ++shuangEr);
        const std::string horse = "images/event/YangMa_" + std::to_string(y.horse) + ".png";
        ASSERT_TRUE(box() && box()->getNPCSp());
        EXPECT_EQ(box()->getNPCSp()->getPosition(), (engine::Vec2{WIDTH * 0.5f, 0}));
        auto lines = playLines();
        // Must hold before the indexing below. With 3 lines before and 2 after, 6 are expected and
        // the servant's stands at index 3.
        ASSERT_EQ(lines.size(), before.size() + 1 + after.size());
        for (const auto& l : lines) EXPECT_EQ(l->getBackground(), horse);
        auto shown = talksOf(lines);
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + long(before.size())), before);
        // The servant says one line out of a list, and whichever it is will do.
        EXPECT_NE(std::find(servant.begin(), servant.end(), shown[before.size()]), servant.end());
        EXPECT_EQ(std::vector<std::string>(shown.end() - long(after.size()), shown.end()), after);
        // Again this month: no favour.
        tap("horseRing");
        EXPECT_EQ(playTalks(), talks("horseRing3"));
        EXPECT_EQ(favour(Shuang_Er), shuangEr);
        place->removeFromParent();
    }
    // Dun Er has left: the ring is empty, from the first visit of a month on.
    PlayTest::setFlag(First_Der_Leave, 1);
    // With the monthly flag at 0 the ring would normally give favour, so the result shows that Dun
    // Er's leaving takes precedence.
    PlayTest::setFlag(Every_Month_HorseRing, 0);
    enterVisit<YuanBoFuLayer>();
    // The second tap must bring the same lines as the first, not those of a repeated visit,
    // because the monthly flag is never set here.
    for (int k = 0; k < 2; ++k) {
        tap("horseRing");
        EXPECT_EQ(playTalks(), talks("HorseNotInHome"));
    }
    EXPECT_EQ(flag(Every_Month_HorseRing), 0);
    EXPECT_EQ(favour(Shuang_Er), shuangEr);
}

TEST_F(MansionTest, TheBackButtonHandsBackAtOnceAndTheMansionGoesAfterItsAnimation) {
    PlayTest::setFlag(First_Enter_QinFu, 1);
    auto place = enterVisit<QinFuLayer>();
    auto back = engine::findByName(place, "back");
    tap("back");
    EXPECT_EQ(opener->backs, 1);
    // The button is disabled as soon as it is used, so the further tap below cannot hand back a
    // second time.
    EXPECT_FALSE(std::static_pointer_cast<engine::MenuItem>(back)->isEnabled());
    engine::tapNode(back);
    // Long enough for the closing animation to finish; only then has the mansion left its parent.
    wait(0.35);
    EXPECT_EQ(opener->backs, 1);
    EXPECT_FALSE(place->getParent());
}

}  // namespace
