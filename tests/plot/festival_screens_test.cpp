// Screenshots of the festival screens at both sizes, for a person to look at: the contest's
// grid of buttons and its ranking board, the quiz with three answers and with two, and the
// choice of envelopes. Each is also checked to stand whole on the screen. They are written to
// JH_SHOT_DIR when it is set, else to the system's temporary folder.
#include <cstdlib>
#include <filesystem>

#include "festival_fixture.h"

namespace {

using namespace festtest;
using engine::Director;

class FestivalScreensTest : public FestivalTest {
protected:
    void TearDown() override {
        FestivalTest::TearDown();
        jhtest::useScreen(1136, 640);
    }
    void shot(const std::string& name) {
        const char* dir = std::getenv("JH_SHOT_DIR");
        const std::string path = (dir ? dir : std::filesystem::temp_directory_path().string()) + "/" + name + "_" +
                                 std::to_string(int(game::WIDTH)) + "x" + std::to_string(int(game::HEIGHT)) + ".png";
        Director::shared().step(1.0);
        ASSERT_TRUE(Director::shared().screenshot(path));
        jhtest::expectReadableScreen(path);
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    // The node stands whole inside the screen.
    static void onScreen(const Ptr<engine::Node>& n) {
        ASSERT_TRUE(n);
        engine::Rect r = engine::screenBox(n);
        EXPECT_GE(r.minX(), -0.5f) << n->getName();
        EXPECT_LE(r.maxX(), game::WIDTH + 0.5f) << n->getName();
        EXPECT_GE(r.minY(), -0.5f) << n->getName();
        EXPECT_LE(r.maxY(), game::HEIGHT + 0.5f) << n->getName();
    }
    void atEachSize(const std::function<void()>& screens) {
        for (auto [w, h] : {std::pair{1136, 640}, {853, 640}}) {
            SCOPED_TRACE(w);
            jhtest::useScreen(w, h);
            newScene();
            game::Event::initEventData(false);
            screens();
        }
    }
};

TEST_F(FestivalScreensTest, TheContestsGridAndRankingBoard) {
    atEachSize([&] {
        setAttribute("courage", 150);
        setAttribute("skill", 80);
        auto c = openFestival<game::CompetitionLayer>(Festival::DoubleNinth, 8);
        toChoice();
        for (int k = 1; k <= 7; ++k) onScreen(engine::findByName(chooseLayer(), "contest" + std::to_string(k)));
        shot("contest_grid");
        engine::tapNode(engine::findByName(chooseLayer(), "contest2"));
        advanceUntil([&] { return c->m_isEnding; });
        EXPECT_EQ(c->m_rank, 3);
        for (int row = 1; row <= 6; ++row) onScreen(engine::findByName(c, "rankingRow" + std::to_string(row)));
        shot("contest_board");
    });
}

TEST_F(FestivalScreensTest, TheQuizWithThreeAnswersAndWithTwo) {
    atEachSize([&] {
        for (int year : {8, 9}) {
            newScene();
            auto q = openFestival<game::QuestionLayer>(Festival::MidAutumn, year);
            advanceUntil([&] { return !box() && q->getBaseboard(); });
            onScreen(q->getBaseboard());
            onScreen(engine::findByName(q, "titlePlate"));
            // An answer, so a mark stands on the board too.
            engine::tapNode(engine::findByName(q->getBaseboard(), "answer1"));
            advanceUntil([&] { return !box(); });
            Director::shared().step(3);
            shot(year == 8 ? "quiz_choice" : "quiz_true_false");
        }
    });
}

TEST_F(FestivalScreensTest, TheChoiceOfEnvelopes) {
    atEachSize([&] {
        openFestival<game::NewYearLayer>(Festival::NewYear, 8);
        toChoice();
        onScreen(engine::findByName(chooseLayer(), "smallEnvelope"));
        onScreen(engine::findByName(chooseLayer(), "largeEnvelope"));
        shot("new_year_choice");
    });
}

}  // namespace
