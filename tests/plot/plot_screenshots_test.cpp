// Screenshots of the plot scenes' questions at 1136 x 640 and 853 x 640: a question with its
// buttons (two, and the axe's three), the dragon girl's grid, the merchant's shop and the
// birthday meals. Each is checked to stand on the screen with its buttons apart and every
// label inside its button.
#include <cstdlib>
#include <filesystem>

#include "plot/branch_plot_members.h"
#include "plot/girl_birthday_layer.h"
#include "plot/meet_businessman_layer.h"
#include "plot_scene_fixture.h"
#include "story/event.h"

namespace {

using namespace game;
using engine::Ptr;

class PlotScreenshotsTest : public plottest::PlotSceneTest {
protected:
    // The usual size is put back after the stage is cleared, so a test that ended on the narrow
    // screen does not pass it on to the next.
    void TearDown() override {
        PlotSceneTest::TearDown();
        jhtest::useScreen(1136, 640);
    }
    // The size is changed first, so that SetUp builds the new scene for it. SetUp clears the stage
    // itself, which is why this can be called again without a TearDown between.
    void useScreen(int w, int h) {
        jhtest::useScreen(w, h);
        SetUp();
    }
    static void shoot(const std::string& name, int w, int h) {
        // One step lets the stage take in the latest changes before the picture is made.
        engine::Director::shared().step(0.05);
        const char* dir = std::getenv("JH_SHOT_DIR");
        // JH_SHOT_DIR chooses the folder, which must exist; without it the system's temporary
        // folder is used. The question at the first size is saved as plot_question_1136x640.png.
        std::string path = std::string(dir ? dir : std::filesystem::temp_directory_path().string()) + "/plot_" + name +
                           "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        ASSERT_TRUE(engine::Director::shared().screenshot(path)) << path;
        jhtest::expectReadableScreen(path);
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    // The half unit on each side allows for rounding in the computed boxes.
    static void expectOnScreen(const Ptr<engine::Node>& n, const std::string& what) {
        ASSERT_TRUE(n) << what;
        engine::Rect b = engine::screenBox(n);
        EXPECT_GE(b.minX(), -0.5f) << what;
        EXPECT_LE(b.maxX(), WIDTH + 0.5f) << what;
        EXPECT_GE(b.minY(), -0.5f) << what;
        EXPECT_LE(b.maxY(), HEIGHT + 0.5f) << what;
    }
    // Every button on screen, apart from the others and above the dialogue box's frame, with
    // its label inside it.
    void expectButtonsLaidOut() {
        auto o = overlay();
        ASSERT_TRUE(o);
        const auto& buttons = o->getMenu()->getChildren();
        ASSERT_FALSE(buttons.empty());
        // The tap strip stands for the dialogue box's area, so a box must be on show when this is
        // called.
        const engine::Rect frame = engine::screenBox(engine::findByName(box(), "tapStrip"));
        for (size_t i = 0; i < buttons.size(); ++i) {
            const engine::Rect b = engine::screenBox(buttons[i]);
            expectOnScreen(buttons[i], buttons[i]->getName());
            EXPECT_GE(b.minY(), frame.maxY() - 0.5f) << buttons[i]->getName() << " over the text";
            auto label = engine::findByName(buttons[i], "choiceLabel");
            ASSERT_TRUE(label);
            const engine::Rect l = engine::screenBox(label);
            EXPECT_GE(l.minX(), b.minX() - 0.5f) << buttons[i]->getName();
            EXPECT_LE(l.maxX(), b.maxX() + 0.5f) << buttons[i]->getName();
            // Starting at i + 1 compares each pair once and no button with itself: three buttons
            // give 0-1, 0-2 and 1-2.
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(b.intersects(engine::screenBox(buttons[j]))) << buttons[i]->getName() << " " << buttons[j]->getName();
        }
    }
    void openToQuestion(const Ptr<engine::Node>& s) {
        attach(s);
        playDialogue();
        // playDialogue stops as soon as the choice is up and leaves the question's own line
        // unfinished, so it is typed out here for the picture.
        finishLine();
    }
};

TEST_F(PlotScreenshotsTest, TheQuestionsWithTheirButtons) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        useScreen(w, h);
        openToQuestion(XiangChuQuLayer::open(opener));
        expectButtonsLaidOut();
        shoot("question", w, h);

        // Starting over for each question removes the one before, so overlay() and box() can only
        // find the new one.
        useScreen(w, h);
        openToQuestion(GoldSilverAxeLayer::open(opener));
        expectButtonsLaidOut();
        shoot("axe", w, h);

        useScreen(w, h);
        openToQuestion(LongNvWishLayer::open(opener));
        expectButtonsLaidOut();
        shoot("wish_grid", w, h);

        useScreen(w, h);
        auto b = GirlBirthdayLayer::open(opener);
        // The birthday's controller is not added to the scene, so openToQuestion, which attaches
        // its node, cannot be used and its steps are repeated here.
        opener->scene = b;
        playDialogue();
        finishLine();
        expectButtonsLaidOut();
        shoot("meals", w, h);
        TearDown();
    }
}

TEST_F(PlotScreenshotsTest, TheMerchantsShop) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        useScreen(w, h);
        setMoney(5000);
        auto m = MeetBusinessmanLayer::open(opener);
        openToQuestion(m);
        // The question's layout is checked before the tap on "browse", which takes the overlay and
        // the box away; the shop can be measured only after that.
        expectButtonsLaidOut();
        shoot("merchant_question", w, h);
        choose("browse");
        // open() hands back a more general pointer, so it is cast to reach getShop().
        auto shop = std::dynamic_pointer_cast<MeetBusinessmanLayer>(m)->getShop();
        ASSERT_TRUE(shop);
        // The parts are looked up by name under the shop; one that is not found fails in
        // expectOnScreen with its name in the message.
        for (const char* part : {"shopTitle", "shopMoneyBoard", "goodsCell0", "goodsCell5", "goodsCell24", "goodsCell29"})
            expectOnScreen(engine::findByName(shop, part), part);
        auto close = engine::findByName(m, "close");
        expectOnScreen(close, "close");
        // The board belongs to the shop and the close button is found through the merchant's
        // layer, so the two are placed separately and could meet on the narrower screen.
        EXPECT_FALSE(engine::screenBox(engine::findByName(shop, "shopMoneyBoard")).intersects(engine::screenBox(close)));
        // The merchant stands left of the grid.
        EXPECT_LE(engine::screenBox(engine::findByName(m, "merchantPortrait")).maxX(),
                  engine::screenBox(engine::findByName(shop, "goodsCell0")).minX() + 0.5f);
        shoot("merchant_shop", w, h);
        TearDown();
    }
}

}  // namespace
