// The game speed read from the slot save, held to its range, and the tip bar's second on the
// running scene.
#include "foundation/option_services.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::OptionServices;

// Adds to the stage fixture the text table that tooltips read and a slot record that starts from
// the template in each test.
class OptionServicesTest : public jhtest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The flag is static, so the table is read once per process, while the slot record is
        // renewed for every test.
        static bool loaded = false;
        if (!loaded) DataRegistry::OtherTxt = game::loadDataTable("other"), loaded = true;
        jhtest::setCurrentSlot(jhtest::slotTemplate());
    }
};

TEST_F(OptionServicesTest, TheSpeedComesFromTheRecordHeldToThreeToTwelve) {
    struct Case {
        const char* what;
        const char* stored;  // the JSON text of gameSpeed; nullptr: none in the record
        // Smaller is faster: values under 3 are held to 3 and values over 12 to 12. A missing or
        // non-numeric entry also gives 3.
        double speed;
    } cases[] = {
        {"the template", "3", 3},
        {"a fraction the slider left", "7.35", 7.35},
        {"the slowest", "12", 12},
        {"too fast", "1", 3},
        {"below zero", "-4.5", 3},
        {"too slow", "20", 12},
        {"just past the end", "12.01", 12},
        {"not a number", R"("fast")", 3},
        {"missing", nullptr, 3},
    };
    // The handle refers to the registry's record itself, so what is written through it is what
    // getGameSpeed reads.
    const jhtest::Spot slot = jhtest::currentSlot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.stored)
            slot.erase("gameSpeed");
        else
            slot["gameSpeed"].setJson(c.stored);
        // 99 is outside the range, so the second check passes only if getGameSpeed also stores the
        // value it returns.
        OptionServices::gameSpeed = 99;
        EXPECT_DOUBLE_EQ(OptionServices::getGameSpeed(), c.speed);
        EXPECT_DOUBLE_EQ(OptionServices::gameSpeed, c.speed);
    }
    // The day ticker's interval at 7.35.
    slot["gameSpeed"] = 7.35;
    EXPECT_NEAR(0.03 * OptionServices::getGameSpeed(), 0.2205, 1e-12);
    // The slider writes both, held to the range.
    OptionServices::setGameSpeed(15 - 4.25);
    // 15 - 4.25 is 10.75, inside the range, so the record and the static field both take it
    // unchanged.
    EXPECT_DOUBLE_EQ(slot["gameSpeed"].asNumber(), 10.75);
    EXPECT_DOUBLE_EQ(OptionServices::gameSpeed, 10.75);
    OptionServices::setGameSpeed(2);
    // 2 is below the range and comes back as 3.
    EXPECT_DOUBLE_EQ(OptionServices::getGameSpeed(), 3);
}

TEST_F(OptionServicesTest, TheTipBarShowsItsFullSecondAfterItsScreenCloses) {
    // A screen asks for the notice and closes at once.
    auto screen = engine::Layer::create();
    scene->addChild(screen, 3);
    OptionServices::createTooltip("saveSuccess");
    // The bar must hang on the running scene; as a child of this screen it would go with it.
    screen->removeFromParent();
    screen.reset();

    auto bar = engine::findByName(OptionServices::TooltipName);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getParent(), scene.get());
    EXPECT_EQ(bar->getZOrder(), game::TooltipZ);
    EXPECT_FLOAT_EQ(bar->getPosition().x, 0.5f * game::WIDTH);
    EXPECT_FLOAT_EQ(bar->getPosition().y, 0.8f * game::HEIGHT);
    EXPECT_TRUE(engine::findLabel("存档成功"));
    auto& d = engine::Director::shared();
    d.step(0.5);
    EXPECT_EQ(bar->getOpacity(), 255);  // faded in
    // Now at 0.95 s: the bar still exists but has almost faded. The next step of 0.1 s takes it to
    // 1.05 s, past its second, and it must be gone.
    d.step(0.45);
    ASSERT_TRUE(engine::findByName(OptionServices::TooltipName));
    EXPECT_LT(bar->getOpacity(), 40);  // nearly faded out
    d.step(0.1);
    EXPECT_FALSE(engine::findByName(OptionServices::TooltipName));
}

TEST_F(OptionServicesTest, AKeyThatOtherTxtLacksShowsNothing) {
    // An unknown key is passed over quietly: no empty bar and no exception.
    OptionServices::createTooltip("noSuchNotice");
    EXPECT_FALSE(engine::findByName(OptionServices::TooltipName));
}

}  // namespace
