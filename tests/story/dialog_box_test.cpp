// The dialogue box, headless on a stage that holds the home screen's girl figure and status
// display: chains of boxes, typing, display marks, pictures, the girl as her own portrait, the
// favour badge, the kept last box, the toggle, the weakly held delegate and missing lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "foundation/registry_fixture.h"
#include "home/girl_layer.h"
#include "home/home_services.h"
#include "home/main_person_info_layer.h"
#include "model/friendly_npc.h"
#include "story/dialog_box_layer.h"
#include "story/dialogue_fixture.h"
#include "support/game_screen.h"

namespace {

using engine::Director;
using engine::Ptr;
using engine::Vec2;
using game::Dialog;
using game::DialogBoxLayer;
using game::DialogList;

// An opener that counts its call-backs.
class Opener : public game::BackActionDelegate {
public:
    int backs = 0;
    void getBackAction() override { ++backs; }
};

// Each test plays boxes on a fresh scene with the girl figure at z 1 and the status display at z
// 3. Time moves only when a test steps the director, so typing and taps come in a fixed order.
class DialogBoxTest : public dtest::DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        // The stage and both shared layers are cleared first, so that the layers fetched below are
        // new ones and carry nothing over from the test before.
        jhtest::resetStage();
        game::GirlLayer::purge();
        game::MainPersonInfoLayer::purge();
        game::registerHomeServices();
        game::Girl::sharedGirl()->setName("小桃");
        scene = engine::Scene::create();
        Director::shared().replaceScene(scene);
        girl = game::GirlLayer::sharedGirlLayer(game::Girl::sharedGirl());
        scene->addChild(girl, 1);
        status = game::MainPersonInfoLayer::sharedMainPersonInfoLayer();
        scene->addChild(status, 3);
        opener = std::make_shared<Opener>();
        // The box holds its delegate weakly, so the opener field is what keeps it alive; resetting
        // that field stands for an opener that has gone.
        DialogBoxLayer::setDelegate(opener);
    }
    void TearDown() override {
        jhtest::resetStage();
        game::GirlLayer::purge();
        game::MainPersonInfoLayer::purge();
        DialogueTest::TearDown();
    }

    // The boxes take their lines out of this very list, so a test keeps it to see how many are
    // left.
    DialogList lines(const char* key) { return Dialog::create(dtest::kDaily, key)->getDialogs_A(); }
    // Makes a box and puts it on the scene, as an opener does. With removeLast false the box of
    // the last line stays after its tap.
    Ptr<DialogBoxLayer> open(const DialogList& list, Vec2 point = {game::WIDTH * 0.5f, 0}, bool removeLast = true) {
        auto box = DialogBoxLayer::create_B(list, point, removeLast);
        scene->addChild(box, game::DialogBoxZ);
        return box;
    }
    // The boxes on the running scene.
    std::vector<Ptr<DialogBoxLayer>> boxes() const {
        std::vector<Ptr<DialogBoxLayer>> v;
        for (const auto& n : scene->getChildren())
            if (auto b = std::dynamic_pointer_cast<DialogBoxLayer>(n)) v.push_back(b);
        return v;
    }
    // Gives null unless exactly one box stands on the scene, so a check on the result also shows
    // that the previous box went when the next one came.
    Ptr<DialogBoxLayer> box() const {
        auto v = boxes();
        return v.size() == 1 ? v[0] : nullptr;
    }
    // Gives up after 600 frames, ten seconds of game time, so a line that never completes fails in
    // the caller's checks and does not hang the run.
    static void typeAll(const Ptr<DialogBoxLayer>& b) {
        for (int i = 0; i < 600 && !b->isTextComplete(); ++i) Director::shared().step(1.0 / 60);
    }
    static void tapStrip(const Ptr<DialogBoxLayer>& b) { engine::tapNode(engine::findByName(b, "tapStrip")); }
    static void frame() { Director::shared().step(1.0 / 60); }

    Ptr<engine::Scene> scene;
    Ptr<game::GirlLayer> girl;
    Ptr<game::MainPersonInfoLayer> status;
    std::shared_ptr<Opener> opener;
};

TEST_F(DialogBoxTest, ThreeLinesPlayAsThreeTaggedBoxesThenOneBackAction) {
    auto list = lines("threeLines");
    DialogBoxLayer::create_A(list, {0, 0});  // a box made and dropped leaves nothing behind
    auto first = DialogBoxLayer::create_A(list, {game::WIDTH * 0.5f, 0});
    scene->addChild(first, game::DialogBoxZ);
    std::vector<std::string> shown;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i + 1);
        auto b = box();
        ASSERT_TRUE(b);
        EXPECT_EQ(b->getName(), "DialogBoxLayer");
        EXPECT_EQ(b->getZOrder(), game::DialogBoxZ);
        // The first box is added by the test and has no tag. The later ones are added by the chain
        // itself, which tags them so that an opener can find them.
        EXPECT_EQ(b->getTag(), i == 0 ? engine::kInvalidTag : DialogBoxLayer::DialogLayer_Tag);
        // A line leaves the list on its tap and not when it is shown, so the sizes are 3, 2 and 1
        // as the three boxes come up.
        EXPECT_EQ(list->size(), 3 - i);  // the caller's own list, consumed as it goes
        EXPECT_FALSE(status->isVisible());
        typeAll(b);
        shown.push_back(b->getTextLabel()->getString());
        // Read before each tap, the last one included: finished typing alone must not hand control
        // back.
        EXPECT_EQ(opener->backs, 0);
        tapStrip(b);
    }
    frame();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(opener->backs, 1);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(shown, (std::vector<std::string>{"正月里，京城的街上张灯结彩。", "爹爹，小桃想去看花灯！", "嘻嘻，我也去！"}));
    EXPECT_EQ(scene->getChildrenCount(), 2u);  // the figure and the status display: nothing left behind
    EXPECT_FALSE(status->isVisible());  // the screen that takes over shows it again
    // The pictures went with their boxes.
    EXPECT_FALSE(engine::findByName(scene, "dialogBackground"));
    EXPECT_FALSE(engine::findByName(scene, "dialogInset"));
    EXPECT_FALSE(engine::findByName(scene, "dialogPortrait"));
}

TEST_F(DialogBoxTest, TapsWhileTypingDoNothing) {
    auto list = lines("threeLines");
    auto b = open(list);
    // One frame is enough for the box to start typing and far too short for the whole first line.
    frame();
    ASSERT_FALSE(b->isTextComplete());
    for (int i = 0; i < 3; ++i) tapStrip(b);
    EXPECT_EQ(box(), b);
    EXPECT_EQ(list->size(), 3u);
    typeAll(b);
    tapStrip(b);
    EXPECT_NE(box(), b);
    EXPECT_EQ(list->size(), 2u);

    // A line without text is complete at once and goes on the first tap.
    auto empty = game::makeDialogList({Dialog::createNPCDialog(2, 0, "")});
    // boxes() returns a copy, so removing nodes while walking it is fine. Removing a box this way
    // makes no back action: the count below is 1, from the empty line's tap alone.
    for (auto& old : boxes()) old->removeFromParent();
    auto quiet = open(empty);
    EXPECT_TRUE(quiet->isTextComplete());
    tapStrip(quiet);
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(opener->backs, 1);
}

TEST_F(DialogBoxTest, TypesOneWholeCharacterPerStepAtTheGameSpeed) {
    // The interval is in seconds per character, so a higher gameSpeed types more slowly.
    EXPECT_DOUBLE_EQ(DialogBoxLayer::typingInterval(3), 0.01);
    EXPECT_DOUBLE_EQ(DialogBoxLayer::typingInterval(12), 0.0496);
    // Characters of one to four bytes, and a line break.
    const std::vector<std::string> chars = {"a", "é", "中", "😀", "\n", "b", "文", "😀", "é"};
    std::string text;
    for (const auto& c : chars) text += c;
    for (double speed : {3.0, 12.0}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        // Set before the box opens, so that the whole line is typed at this speed.
        jhtest::currentSlot()["gameSpeed"] = speed;
        for (auto& old : boxes()) old->removeFromParent();
        auto b = open(game::makeDialogList({Dialog::createNPCDialog(2, 0, text)}));
        const double interval = DialogBoxLayer::typingInterval(speed);
        std::string want;
        // Sixty frames leave room to spare: nine characters are due by frame 6 at speed 3 and by
        // frame 27 at speed 12.
        for (int f = 1; f <= 60; ++f) {
            frame();
            // Characters due after f frames. At speed 3 one frame is 1.67 intervals, so frames 1,
            // 2 and 3 show 1, 3 and 5 characters; at speed 12 the first comes on frame 3. The
            // small addend keeps a quotient that lands just under a whole number, such as
            // 4.9999999, from losing a character.
            size_t due = std::min(chars.size(), size_t(std::floor(f / 60.0 / interval + 1e-6)));
            want.clear();
            for (size_t k = 0; k < due; ++k) want += chars[k];
            // Compared byte for byte, so half of a multi-byte character would fail here.
            ASSERT_EQ(b->getTypedText(), want) << "frame " << f;
            if (due == chars.size()) break;
        }
        EXPECT_TRUE(b->isTextComplete());
        EXPECT_EQ(b->getTextLabel()->getString(), text);
    }
}

// A line is set once, on the lines it ends on: from its first typed character its wrap points
// are those of the whole line (nothing reflows as it types), the label shows what is typed so
// far, and the whole line is drawn into a picture only that once.
TEST_F(DialogBoxTest, ALineIsSetOnceAndTypingRevealsItWithoutReflowing) {
    // 264 characters of Chinese and English mixed, enough for three lines or more, with wraps
    // possible both between Chinese characters and at spaces.
    std::string text;
    for (int i = 0; i < 12; ++i) text += "京城的街上张灯结彩，hello world ";
    auto b = open(game::makeDialogList({Dialog::createNPCDialog(2, 0, text)}));
    auto label = b->getTextLabel();
    // Copied before the first frame, so that each later frame is held against the layout the box
    // started with.
    const auto lines = label->getLines();
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (const auto& l : lines) joined += l;
    EXPECT_GT(joined.size(), text.size() * 9 / 10);  // only breaking spaces go
    for (int f = 0; f < 2000 && !b->isTextComplete(); ++f) {
        frame();
        ASSERT_EQ(label->getLines(), lines) << "frame " << f;
        // Both lengths are in bytes, so the label's shown part has to end exactly where the typed
        // text ends.
        ASSERT_EQ(label->getShownLength(), b->getTypedText().size()) << "frame " << f;
    }
    EXPECT_TRUE(b->isTextComplete());
    EXPECT_EQ(label->getString(), text);
    EXPECT_EQ(label->getRenderCount(), 1u);
}

TEST_F(DialogBoxTest, DisplayMarksAreReplacedWhenTheLineIsShown) {
    auto list = lines("marks");
    // The list keeps the raw marks; only the box's own text has them replaced. The doubled
    // backslash is a single one in the text and becomes a line break.
    EXPECT_EQ((*list)[0]->getTalk(), "girlName有girlMoney两银子，tempFactionName\\最厉害。");
    auto b = open(list);
    // setMoney adds, so this takes 300 away after the box was opened. The line still says 1500,
    // which shows that the marks were filled in when the box was made and not as the text is
    // typed.
    game::MainPersonInfo::sharedMainPersonInfo()->setMoney(-300);  // the money as the box was made
    typeAll(b);
    EXPECT_EQ(b->getShownText(), "小桃有1500两银子，丐帮\n最厉害。");
    EXPECT_EQ(b->getTextLabel()->getString(), "小桃有1500两银子，丐帮\n最厉害。");
    EXPECT_EQ(b->getTextLabel()->getLineCount(), 2);
}

TEST_F(DialogBoxTest, GirlFigureStandsAsHerPortraitAndHidesForTheNarrator) {
    auto list = lines("threeLines");
    // The entry's three lines have the narrator, the girl and another speaker in turn, so the
    // figure goes from hidden to portrait and back to hidden.
    auto b = open(list);
    // The narrator: no face, no name plate, no figure; a portrait only of the empty figure.
    EXPECT_FALSE(girl->isVisible());
    EXPECT_FALSE(engine::findByName(b, "face"));
    EXPECT_FALSE(engine::findByName(b, "namePlate"));
    typeAll(b);
    tapStrip(b);

    b = box();
    ASSERT_TRUE(b);
    EXPECT_TRUE(girl->isVisible());
    // While she speaks, her figure is lifted to the layer where portraits stand. The next
    // speaker's box has to put it back at 1.
    EXPECT_EQ(girl->getZOrder(), game::DialogBoxNPCZ);
    EXPECT_FALSE(b->getNPCSp());  // her figure is her portrait
    EXPECT_EQ(game::Girl::sharedGirl()->getExpression(), 1);
    EXPECT_TRUE(engine::findLabel(b, "小桃"));
    typeAll(b);
    tapStrip(b);

    b = box();
    ASSERT_TRUE(b);
    EXPECT_FALSE(girl->isVisible());
    EXPECT_EQ(girl->getZOrder(), 1);
    ASSERT_TRUE(b->getNPCSp());
    EXPECT_EQ(b->getNPCSp()->getSource(), "images/npc/LiHui_48.png");
    typeAll(b);
    tapStrip(b);

    // Checked without a frame in between: the tap on the last line itself brings the figure back.
    EXPECT_TRUE(girl->isVisible());
    EXPECT_EQ(girl->getZOrder(), 1);
    EXPECT_EQ(game::Girl::sharedGirl()->getExpression(), 1);  // she keeps the last face shown
}

TEST_F(DialogBoxTest, PicturesStandOnTheRunningSceneAndPortraitsOnTheirPoint) {
    auto b = open(lines("pictures"), {game::WIDTH * 0.5f, 0});
    frame();
    ASSERT_TRUE(b->getBgSp() && b->getInsetSp() && b->getNPCSp());
    // The pictures are children of the scene and not of the box, so they do not go with it by
    // themselves; the box has to take them down when it leaves.
    EXPECT_EQ(b->getBgSp()->getParent(), scene.get());
    EXPECT_EQ(b->getBgSp()->getZOrder(), game::DialogBoxBgZ);
    EXPECT_EQ(b->getInsetSp()->getZOrder(), game::DialogBoxInsetZ);
    EXPECT_EQ(b->getNPCSp()->getZOrder(), game::DialogBoxNPCZ);
    EXPECT_FLOAT_EQ(b->getBgSp()->getScale(), 2);
    EXPECT_EQ(b->getBgSp()->getPosition(), Vec2(game::WIDTH / 2, game::HEIGHT / 2));
    // Measured in world coordinates, so the picture's own anchor and scale do not matter to the
    // check.
    auto portrait = b->getNPCSp()->worldBoundingBox();
    EXPECT_FLOAT_EQ(portrait.minY(), 0);
    EXPECT_FLOAT_EQ((portrait.minX() + portrait.maxX()) / 2, game::WIDTH * 0.5f);  // bottom centre on the point

    // The opener removing the box takes its pictures away too.
    b->removeFromParent();
    EXPECT_FALSE(engine::findByName(scene, "dialogBackground"));
    EXPECT_FALSE(engine::findByName(scene, "dialogPortrait"));

    // The point {0, 0} is a special case. Set by its bottom centre there, the portrait would have
    // its left half off the screen, so it is set by its bottom-left corner.
    b = open(lines("pictures"), {0, 0});
    portrait = b->getNPCSp()->worldBoundingBox();
    EXPECT_FLOAT_EQ(portrait.minX(), 0);  // bottom-left corner in the screen's corner
    EXPECT_FLOAT_EQ(portrait.minY(), 0);
}

TEST_F(DialogBoxTest, FavourBadgeForTheBefriendableSpeakers) {
    struct Case {
        int speaker;
        int favour;  // given to Dun Er
        bool shown;
    };
    // Speaker 49 is Dun Er, whose badge needs a favour above 0. In the last two cases he has 5,
    // but someone else is speaking, so no badge may show.
    const Case cases[] = {{49, 1, true}, {49, 0, false}, {2, 5, false}, {33, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speaker " << c.speaker << " favour " << c.favour);
        game::FriendlyNPC::getFriendlyNPCByName(game::Dun_Er)->setFriendlyAttr(c.favour);
        for (auto& old : boxes()) old->removeFromParent();
        auto b = open(game::makeDialogList({Dialog::createNPCDialog(c.speaker, 0, "嗯")}));
        EXPECT_EQ(b->getFriendlySp()->isVisible(), c.shown);
        EXPECT_EQ(b->getFriendlyLabel()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(b->getFriendlyLabel()->getString(), std::to_string(c.favour));
        }
    }
    // Each of the seventeen by its own favour.
    for (const auto& m : game::FriendlyNPC::members()) {
        game::FriendlyNPC::getFriendlyNPCByName(m.name)->setFriendlyAttr(3);
        // These boxes never reach the scene, so the badge must already be right when the box is
        // created.
        auto b = DialogBoxLayer::create_A(game::makeDialogList({Dialog::createNPCDialog(m.speakerId, 0, "嗯")}), {0, 0});
        EXPECT_TRUE(b->getFriendlySp()->isVisible()) << m.name;
    }
}

TEST_F(DialogBoxTest, KeptLastBoxStaysAfterItsTapAndAnswersAgain) {
    auto list = lines("threeLines");
    // Two lines are left, so the kept box is the second one, made and tagged by the chain.
    list->pop_back();
    open(list, {game::WIDTH * 0.5f, 0}, false);
    for (int i = 0; i < 2; ++i) {
        auto b = box();
        ASSERT_TRUE(b);
        typeAll(b);
        tapStrip(b);
    }
    frame();
    auto kept = box();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->getTag(), DialogBoxLayer::DialogLayer_Tag);
    EXPECT_EQ(opener->backs, 1);
    EXPECT_TRUE(list->empty());
    // A kept box has no line left to play, yet each further tap hands back again. An opener has to
    // expect more than one call while the box stands.
    tapStrip(kept);
    EXPECT_EQ(opener->backs, 2);
    EXPECT_EQ(box(), kept);
    // Removal by tag works because this box came from the chain; the first box of a list has no
    // tag.
    scene->removeChildByTag(DialogBoxLayer::DialogLayer_Tag);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DialogBoxTest, ToggleHidesTheBodyAndTheDialogueWaits) {
    auto list = lines("threeLines");
    auto b = open(list);
    auto toggle = engine::findByName(b, "toggle");
    ASSERT_TRUE(toggle);
    // Hiding the body moves the toggle down from y 147 to 20, where it can still be tapped to
    // bring the body back.
    engine::tapNode(toggle);
    EXPECT_FALSE(b->isBodyShown());
    EXPECT_FALSE(b->getDialogSp()->isVisible());
    EXPECT_FLOAT_EQ(toggle->getPositionY(), 20);
    typeAll(b);  // typing goes on while hidden
    EXPECT_TRUE(b->isTextComplete());
    // A tap by position and not by node, so it goes through the normal touch path. The line is
    // complete by now, so only the hidden strip keeps the dialogue from moving on.
    engine::tapAt({game::WIDTH / 2, 40});  // where the strip was
    EXPECT_EQ(list->size(), 3u);
    EXPECT_EQ(box(), b);
    // Only the body hides; the scene's background stays in view.
    EXPECT_TRUE(b->getBgSp()->isVisible());

    engine::tapNode(toggle);
    EXPECT_TRUE(b->getDialogSp()->isVisible());
    EXPECT_FLOAT_EQ(toggle->getPositionY(), 147);
    // The line was finished while hidden, so one tap after showing the body again is enough.
    tapStrip(b);
    EXPECT_EQ(list->size(), 2u);
}

TEST_F(DialogBoxTest, TheBoxSwallowsTouchesForWhatLiesBelow) {
    int below = 0;
    auto under = engine::Layer::create();
    engine::TouchListener l;
    l.priority = 0;
    // Counts the touch and claims it, since the raised count is above 0. Any touch the box lets
    // through would therefore be seen here.
    l.onTouchBegan = [&](const engine::Touch&) { return ++below > 0; };
    under->addTouchListener(l);
    scene->addChild(under, 0);
    open(lines("threeLines"));
    // The middle of the screen lies away from the text strip: the box must take touches
    // everywhere, not just where it reacts to them.
    engine::tapAt({game::WIDTH / 2, game::HEIGHT / 2});
    EXPECT_EQ(below, 0);
}

TEST_F(DialogBoxTest, ABoxWhoseOpenerHasGoneEndsQuietly) {
    auto list = game::makeDialogList({Dialog::createNPCDialog(2, 0, "嗯")});
    auto b = open(list);
    // Drops the only strong reference, so the box finds no delegate at its last tap. It still has
    // to remove itself and show the girl again.
    opener.reset();
    typeAll(b);
    tapStrip(b);
    frame();
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(girl->isVisible());
}

TEST_F(DialogBoxTest, AMissingDialogueHandsBackAtOnce) {
    // An unknown key still gives a list, only an empty one, so the opener needs no check of its
    // own before making the box.
    auto list = Dialog::create(dtest::kDaily, "noSuchScene")->getDialogs_A();
    auto b = DialogBoxLayer::create_A(list, {0, 0});
    scene->addChild(b, game::DialogBoxZ);
    EXPECT_EQ(opener->backs, 0);  // not before the opener has set it up
    // Two frames and a count of exactly 1 show that the hand-back comes from the running scene and
    // is not repeated on the next frame.
    frame();
    frame();
    EXPECT_EQ(opener->backs, 1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(engine::logrec::contains("dialogue: no entry \"noSuchScene\" in json/data/daily.data"));
    EXPECT_TRUE(engine::logrec::contains("dialogue box: no line to show"));
}

TEST_F(DialogBoxTest, PlaysTheLinesSoundOnce) {
    // Calls recorded earlier would be counted too, so the record is emptied before the box opens.
    engine::AudioEngine::shared().clearCalls();
    open(lines("threeLines"));
    // Two boxes are typed out and tapped away and the third is left standing, so all three have
    // been shown when the plays are counted.
    for (int i = 0; i < 2; ++i) {
        typeAll(box());
        tapStrip(box());
    }
    int plays = 0;
    // Adds 1 for each call that matches both the operation and the path, and 0 for the others.
    for (const auto& c : engine::AudioEngine::shared().calls())
        plays += c.op == "playEffect" && c.path == "musics/soundEffect/YinXiao_3.mp3";
    EXPECT_EQ(plays, 1);
}

// A question as the screens that ask one lay it: the box of the question line kept, a black
// layer at alpha 100 over it and one button per choice, stacked 15 points apart and centred.
Ptr<engine::Layer> choiceOverlay(const std::vector<std::string>& labels) {
    auto overlay = engine::LayerColor::create({0, 0, 0, 100}, game::WIDTH, game::HEIGHT);
    auto menu = engine::Menu::create();
    // With the menu at the origin, the positions of its buttons are screen coordinates.
    menu->setPosition(0, 0);
    std::vector<Ptr<engine::MenuItem>> items;
    float height = 0;
    for (const auto& text : labels) {
        auto item = engine::MenuItemImage::create("images/Common/duihuaanniu.png", "images/Common/duihuaanniu-anxia.png");
        auto label = engine::Label::create(text, game::MVFONT, 24);
        label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        item->addChild(label);
        item->setName("choice");
        // The gap is added for every button except the first, so three buttons of height h give 3h
        // + 30.
        height += item->getContentSize().height + (items.empty() ? 0 : 15);
        items.push_back(item);
    }
    // Half the stack's height above the middle of the screen. Each button is then placed by its
    // centre, and top moves down by its height and the gap of 15.
    float top = game::HEIGHT / 2 + height / 2;
    for (const auto& item : items) {
        item->setPosition(game::WIDTH / 2, top - item->getContentSize().height / 2);
        top -= item->getContentSize().height + 15;
        menu->addItem(item);
    }
    overlay->addChild(menu);
    return overlay;
}

TEST_F(DialogBoxTest, ScreenshotsOfABoxWithPortraitBackgroundAndAChoice) {
    // Two widths at the same height: the narrow one is where parts of the box would first run off
    // the side or into each other.
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        // The figure's and the status display's labels belong to the picture just closed.
        hhtest::purgeModels();
        game::GirlLayer::purge();
        game::MainPersonInfoLayer::purge();
        // The models were purged just above, so the name has to be given again before the figure
        // and the text use it.
        game::Girl::sharedGirl()->setName("小桃");
        // The fixture's scene is replaced too, since open() adds its box to that field.
        scene = engine::Scene::create();
        Director::shared().replaceScene(scene);
        scene->addChild(game::GirlLayer::sharedGirlLayer(game::Girl::sharedGirl()), 1);
        scene->addChild(game::MainPersonInfoLayer::sharedMainPersonInfoLayer(), 3);

        game::FriendlyNPC::getFriendlyNPCByName(game::Dun_Er)->setFriendlyAttr(12);
        auto line = Dialog::createNPCDialog(49, 0, "girlName，今儿庙会可热闹了，咱们一块儿去瞧瞧吧！\\听说还有耍猴的呢。");
        line->setBackground("images/gameScene/ChangJing_1_1.png");
        line->setInset("images/event/MiaoHui_1.png");
        auto b = open(game::makeDialogList({line}), {game::OFFSET * 0.5f, 0}, false);
        // The line has to be typed out first, or the picture and the text bounds below would cover
        // only part of it.
        typeAll(b);
        std::string suffix = "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        // JH_SHOT_DIR chooses the folder for the pictures; without it they go to the system's
        // temporary folder.
        const char* dir = std::getenv("JH_SHOT_DIR");
        std::string base = std::string(dir ? dir : std::filesystem::temp_directory_path().string());
        ASSERT_TRUE(Director::shared().screenshot(base + "/dialog_box" + suffix));
        jhtest::expectReadableScreen("dialog_box" + suffix);
        // Laid over the box, which stays on the scene, so both are there for the layout checks
        // below.
        scene->addChild(choiceOverlay({"去", "不去", "改日再说"}), game::DialogBoxChooseLayerZ);
        frame();
        ASSERT_TRUE(Director::shared().screenshot(base + "/dialog_box_choice" + suffix));
        jhtest::expectReadableScreen("dialog_box_choice" + suffix);

        // Everything the player touches is on the screen; the body stays on its bottom edge,
        // clear of the choices; the portrait stands on the screen's floor within its height.
        for (const char* name : {"tapStrip", "toggle", "camera", "frameLeft", "frameRight", "namePlate", "dialogText"}) {
            auto r = engine::findByName(b, name)->worldBoundingBox();
            EXPECT_GE(r.minX(), 0) << name;
            EXPECT_LE(r.maxX(), game::WIDTH) << name;
            EXPECT_GE(r.minY(), 0) << name;
            EXPECT_LE(r.maxY(), game::HEIGHT) << name;
        }
        // The highest edge of any part of the body, the favour badge included. Each choice has to
        // lie wholly above it, or a button would cover the box.
        float bodyTop = 0;
        for (const char* name : {"frameLeft", "namePlate", "favourBadge", "favourNumber", "toggle"})
            bodyTop = std::max(bodyTop, engine::findByName(b, name)->worldBoundingBox().maxY());
        for (const auto& choice : engine::findAllByClass(scene, "MenuItemImage")) {
            // Other buttons on the scene may be of the same class, so only those named by
            // choiceOverlay count.
            if (choice->getName() != "choice") continue;
            EXPECT_GT(choice->worldBoundingBox().minY(), bodyTop);
        }
        auto portrait = b->getNPCSp()->worldBoundingBox();
        EXPECT_FLOAT_EQ(portrait.minY(), 0);
        EXPECT_LE(portrait.maxY(), game::HEIGHT);
        EXPECT_GE(portrait.minX(), 0);
        // The text's lines end inside the strip, left of the right frame.
        auto text = engine::findByName(b, "dialogText")->worldBoundingBox();
        // A line that is too wide would run under the right frame, so the text's box has to end
        // before that frame begins.
        EXPECT_LE(text.maxX(), engine::findByName(b, "frameRight")->worldBoundingBox().minX());
        EXPECT_GE(text.minY(), 0);
        b->removeFromParent();
        frame();
    }
    // The screen size outlives the test, so it goes back to 1136 by 640 for those that run
    // afterwards.
    jhtest::useScreen(1136, 640);
}

}  // namespace
