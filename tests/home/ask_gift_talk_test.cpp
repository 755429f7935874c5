// The gift-asking talk as a component, the way any place holds it: the ask alone (a place that
// keeps its own month, as the imperial household), the steps it reports for each end of a
// dialogue, the choice overlay's two buttons, the reply's portrait point, and a question line
// its table lacks still answered by the buttons.
#include <gtest/gtest.h>

#include <optional>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "home/ask_gift_play.h"
#include "home/ask_gift_talk.h"
#include "home/girl_layer.h"
#include "home/home_services.h"
#include "home/main_person_info_layer.h"
#include "model/play_fixture.h"
#include "story/dialog_box_layer.h"
#include "story/dialog_tables.h"
#include "support/game_screen.h"

namespace {

using namespace game;
using engine::Ptr;
using Step = AskGiftTalk::Step;

// Kept at file scope because row() hands out its c_str(), which must stay valid as long as a talk
// uses the row.
const std::string kFile = std::string(JH_SOURCE_DIR) + "/tests/home/fixtures/gift_talk.json";

// A place holding the talk: every end of a dialogue goes to the talk first.
class Place : public engine::Layer, public BackActionDelegate {
public:
    // Empty until hold() fills it, since the talk is built with a pointer to the place that holds
    // it. getBackAction reads it unchecked, so hold() must come before any dialogue ends.
    std::optional<AskGiftTalk> talk;
    std::vector<Step> steps;
    void getBackAction() override { steps.push_back(talk->getBackAction()); }
};

// The values go in by position, so their order must follow the fields of Member. Just the reply
// point and the question line vary; passing a key the table lacks gives the case without a
// question box.
AskGiftTalk::Member row(AskGiftTalk::ReplyPoint reply, const char* question = "ask2") {
    return {Hong_Zhou, "wood",  nullptr,   kFile.c_str(), nullptr,   nullptr, 0,     "ask", "ask1",
            question,  "hongZhou", "gave", "refused",     reply,     0,       nullptr};
}

class AskGiftTalkTest : public playtest::PlayTest {
protected:
    // This hides the base class's static function of the same name, so that one has to be called
    // by hand, and first.
    static void SetUpTestSuite() {
        PlayTest::SetUpTestSuite();
        game::loadScreenSize();
        registerHomeServices();
    }
    // The shared layers, the dialogue tables and the bag are static and would carry over from the
    // test before. The purge comes before sharedGirlLayer, so the scene gets a layer made for this
    // test.
    void SetUp() override {
        PlayTest::SetUp();
        jhtest::resetStage();
        GirlLayer::purge();
        MainPersonInfoLayer::purge();
        DialogTables::reset();
        scene = engine::Scene::create();
        engine::Director::shared().replaceScene(scene);
        scene->addChild(GirlLayer::sharedGirlLayer(Girl::sharedGirl()), 1);
        BagsGoodsLayer::m_PropArray.clear();
        place = engine::makeNode<Place>();
        scene->addChild(place, 3);
    }
    // Undoes the set-up in reverse: the stage lets go of the shared layers before they are purged,
    // and the base class ends last.
    void TearDown() override {
        jhtest::resetStage();
        GirlLayer::purge();
        MainPersonInfoLayer::purge();
        PlayTest::TearDown();
    }
    // emplace destroys any earlier talk first, so each call starts a new one. The place's list of
    // steps is not part of the talk and has to be cleared apart.
    void hold(const AskGiftTalk::Member& m) { place->talk.emplace(m, place); }
    static void frame() { engine::Director::shared().step(1.0 / 60); }
    Ptr<DialogBoxLayer> box() const {
        for (const auto& n : scene->getChildren())
            if (auto b = std::dynamic_pointer_cast<DialogBoxLayer>(n)) return b;
        return nullptr;
    }
    std::vector<std::string> play() { return hometest::playUntilQuestion(scene); }
    // Puts the goods in the bag and returns the same pointer, so a test can check that the talk
    // chose this very object.
    static PropPtr wood(int id = 125) {
        auto p = Prop::getPropOrGroceriesOrTreasuresById("groceries", id);
        BagsGoodsLayer::m_PropArray.push_back(p);
        return p;
    }

    Ptr<engine::Scene> scene;
    Ptr<Place> place;
};

TEST_F(AskGiftTalkTest, AskedAloneWithoutGoodsOfTheKindItPlaysNothingAndChangesNothing) {
    hold(row(AskGiftTalk::ReplyPoint::Centre));
    // The bag is not empty here: it holds goods of another kind, so the refusal comes from the
    // kind and not from an empty list.
    BagsGoodsLayer::m_PropArray.push_back(Prop::getPropOrGroceriesOrTreasuresById("groceries", 100));
    const int favour = FriendlyNPC::getFriendlyNPCByName(Hong_Zhou)->getFriendlyAttr();
    EXPECT_FALSE(place->talk->loadAskFirstDialog());
    EXPECT_FALSE(box());
    EXPECT_FALSE(place->talk->isAskGift());
    EXPECT_EQ(FriendlyNPC::getFriendlyNPCByName(Hong_Zhou)->getFriendlyAttr(), favour);
}

TEST_F(AskGiftTalkTest, TheStepsOfAnAskTheOverlaysButtonsAndTheReplysPortraitPoint) {
    struct Case {
        AskGiftTalk::ReplyPoint reply;
        const char* button;
        const char* replyKey;
        int giftsAfter;
    };
    const Case cases[] = {
        {AskGiftTalk::ReplyPoint::Centre, "giveGift", "多谢！", 1},
        {AskGiftTalk::ReplyPoint::Corner, "keepGift", "那就算了。", 1},
    };
    // The same person serves both cases and the loop does not set his gift count back. The second
    // case therefore starts from the 1 checked at the end of the first, and keeping the gift must
    // leave it at 1.
    auto zhou = FriendlyNPC::getFriendlyNPCByName(Hong_Zhou);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        hold(row(c.reply));
        place->steps.clear();
        auto gift = wood();
        ASSERT_TRUE(place->talk->loadAskFirstDialog());
        EXPECT_EQ(place->talk->getProp(), gift);
        // The ask alone leaves favour to its place.
        EXPECT_EQ(zhou->getFriendlyAttr(), 0);
        // Two talks and not three: play() stops once the overlay is up, so the question's own box
        // stays open and is not in the list.
        EXPECT_EQ(play(), (std::vector<std::string>{"（他在看我的包袱……）", "你带着的" + gift->getGoodsName() + "，我很喜欢呢~"}));
        EXPECT_EQ(place->steps, std::vector<Step>{Step::Question});

        auto overlay = place->talk->getChooseLayer();
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay, scene->getChildByName("ChoiceOverlay"));
        EXPECT_EQ(overlay->getZOrder(), DialogBoxZ + 1);
        EXPECT_EQ(place->talk->getDialogLayer(), box());
        EXPECT_EQ(box()->getDialog()->getTalk(), "要把 " + gift->getGoodsName() + " 赠送给弘昼吗？");
        auto menu = std::dynamic_pointer_cast<engine::Menu>(engine::findByName(overlay, "choiceMenu"));
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->getPosition(), (engine::Vec2{WIDTH * 0.5f, HEIGHT * 0.6f}));
        auto give = engine::findByName(menu, "giveGift"), keep = engine::findByName(menu, "keepGift");
        ASSERT_TRUE(give && keep);
        EXPECT_EQ(give->getTag(), AskGiftTalk::GiveTag);
        EXPECT_EQ(keep->getTag(), AskGiftTalk::KeepTag);
        EXPECT_TRUE(engine::findLabel(give, "赠送"));
        EXPECT_TRUE(engine::findLabel(keep, "不"));
        // One column, the give button on top, 15 apart.
        EXPECT_FLOAT_EQ(give->worldBoundingBox().minY() - keep->worldBoundingBox().maxY(), 15);
        const auto g = give->worldBoundingBox();
        EXPECT_FLOAT_EQ((g.minX() + g.maxX()) / 2, WIDTH * 0.5f);

        engine::tapNode(std::string(c.button) == "giveGift" ? give : keep);
        EXPECT_FALSE(place->talk->getChooseLayer());
        // The overlay must be gone before the reply is played, because play() returns at once
        // while a ChoiceOverlay is on the stage.
        EXPECT_FALSE(scene->getChildByName("ChoiceOverlay"));
        ASSERT_TRUE(box() && box()->getNPCSp());
        const engine::Vec2 point = c.reply == AskGiftTalk::ReplyPoint::Corner ? engine::Vec2{0, 0}
                                                                               : engine::Vec2{WIDTH * 0.5f, 0};
        EXPECT_EQ(box()->getNPCSp()->getPosition(), point);
        EXPECT_EQ(play(), std::vector<std::string>{c.replyKey});
        EXPECT_EQ(place->steps, (std::vector<Step>{Step::Question, Step::Over}));
        EXPECT_EQ(zhou->getSendGiftAttr(), c.giftsAfter);

        // A dialogue of the place's own is no business of the talk's.
        auto lines = Dialog::create(kFile, "other")->getDialogs_A();
        scene->addChild(DialogBoxLayer::create_A(lines, {0, 0}), DialogBoxZ);
        // Sends the end of this box through Place::getBackAction as well, so the talk is asked
        // about a dialogue it did not start and must answer NotTheTalks.
        DialogBoxLayer::setDelegate(place);
        play();
        EXPECT_EQ(place->steps.back(), Step::NotTheTalks);
        // A kept gift is still in the bag, and the next case must find just its own.
        BagsGoodsLayer::m_PropArray.clear();
    }
}

TEST_F(AskGiftTalkTest, AQuestionLineTheTableLacksLeavesTheButtonsToAnswer) {
    hold(row(AskGiftTalk::ReplyPoint::Centre, "noSuchLine"));
    auto gift = wood(131);
    ASSERT_TRUE(place->talk->loadAskFirstDialog());
    play();
    ASSERT_TRUE(place->talk->getChooseLayer());
    // The overlay opens although no question box could be made, so the buttons are the one way on
    // from here.
    EXPECT_FALSE(box());
    EXPECT_FALSE(place->talk->getDialogLayer());
    engine::tapNode(engine::findByName(scene, "giveGift"));
    EXPECT_EQ(play(), std::vector<std::string>{"多谢！"});
    // Giving takes the goods out of the bag, even when the question was not shown.
    EXPECT_TRUE(BagsGoodsLayer::m_PropArray.empty());
    EXPECT_EQ(place->steps, (std::vector<Step>{Step::Question, Step::Over}));
}

}  // namespace
