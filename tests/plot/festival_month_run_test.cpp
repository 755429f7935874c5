// The festivals in a seeded month run from the home screen: the plan confirmed, the days run,
// and on its day the runner opens the festival, which stops the day ticker, plays the festival
// music, gives the month back exactly once when it ends and leaves the scene; the month then
// runs to its end without opening it again.
#include "engine/notifications.h"
#include "foundation/music.h"
#include "foundation/option_services.h"
#include "home/month_fixture.h"
#include "plot/competition_layer.h"
#include "plot/new_year_layer.h"
#include "plot/plot_services.h"
#include "plot/question_layer.h"
#include "story/choice_overlay.h"

namespace {

using engine::Ptr;

class FestivalMonthRunTest : public monthtest::MonthTest {
protected:
    void SetUp() override {
        MonthTest::SetUp();
        game::registerPlotServices();
    }
    // Plays whatever the festival shows until it leaves the scene: every line, the first
    // contest, the small envelope, the first answer.
    void playFestival(const std::string& name) {
        for (int guard = 0; guard < 400 && engine::findByName(name); ++guard) {
            if (auto box = dialogueBox(); box && !engine::findByName("ChoiceOverlay")) {
                for (int t = 0; t < 400 && !box->isTextComplete(); ++t) wait(0.05);
                engine::tapNode(engine::findByName(box, "tapStrip"));
            } else if (auto contest = engine::findByName("contest1")) {
                engine::tapNode(contest);
            } else if (auto envelope = engine::findByName("smallEnvelope")) {
                engine::tapNode(envelope);
            } else if (auto answer = engine::findByName("answer1")) {
                engine::tapNode(answer);
            }
            frame();
        }
        ASSERT_FALSE(engine::findByName(name)) << name << " did not end";
    }
    // Plays a day's dialogue; a plot scene's question (the month's launch chain, the girl's
    // birthday) is answered with its last button.
    void playTheDay() {
        if (auto overlay = std::dynamic_pointer_cast<game::ChoiceOverlay>(engine::findByName("ChoiceOverlay"))) {
            engine::tapNode(overlay->getMenu()->getChildren().back());
            frame();
        } else if (dialogueBox()) {
            playThroughDialogue();
        } else {
            wait(0.05);
        }
    }
};

TEST_F(FestivalMonthRunTest, EachFestivalDayPlaysTheFestivalMusicAndResumesTheMonthOnce) {
    struct Case {
        int month, day;
        const char* scene;
    };
    const Case cases[] = {{8, 15, "QuestionLayer"}, {9, 9, "CompetitionLayer"}, {12, 30, "NewYearLayer"}};
    const auto festivalMusic = game::common::getMusicPath("music", game::festival::MusicId);
    ASSERT_TRUE(festivalMusic);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        engine::Random::seed(uint32_t(c.month));
        hometest::dropPlay();
        writeSlotSave([&](jhtest::Spot record) {
            record["mainData"]["year"] = 8;
            record["mainData"]["month"] = c.month;
            record["mainData"]["day"] = 1;
        });
        continuePlay();
        game::OptionServices::setGameSpeed(3);
        openPlan();
        fillWorks(1, 1, 1);
        auto r = startRun();
        ASSERT_TRUE(r);
        int executes = 0;
        engine::NotificationCenter::shared().addObserver(this, game::EXECUTE_EVENT, [&] { ++executes; });

        // The days run, with whatever each day plays, up to the festival.
        for (int guard = 0; guard < 4000 && !engine::findByName(c.scene); ++guard) playTheDay();
        ASSERT_TRUE(engine::findByName(c.scene));
        EXPECT_EQ(r->getCurDay(), c.day);
        EXPECT_FALSE(r->isTicking());
        EXPECT_EQ(lastMusic(), std::make_pair(*festivalMusic, true));

        const int before = executes;
        playFestival(c.scene);
        EXPECT_EQ(executes - before, 1);
        EXPECT_TRUE(r->isTicking() || r->isFinished());

        // The rest of the month, and no festival again.
        for (int guard = 0; guard < 4000 && !r->isFinished(); ++guard) {
            EXPECT_FALSE(engine::findByName(c.scene));
            playTheDay();
        }
        EXPECT_TRUE(r->isFinished());
        engine::NotificationCenter::shared().removeAllObservers(this);
    }
}

}  // namespace
