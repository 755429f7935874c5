// The first-time guides: the attribute-sheet, plan-screen and street guides take the first
// touch, on their pictures and elsewhere, ahead of the menus and dialogue layers beneath, and
// go; the home guide only shows its picture.
#include "foundation/common.h"
#include "home/first_time_guides.h"
#include "home/home_fixture.h"

namespace {

using namespace game;
using engine::Ptr;
using engine::Vec2;

class FirstTimeGuidesTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        scene = nullptr;
        stage = engine::Scene::create();
        engine::Director::shared().replaceScene(stage);
        frame();
    }
    // A screen beneath the guide: a button over the middle of the screen (where the guides'
    // pictures are) and one in the bottom-left corner, in a menu at the default priority, and
    // a dialogue-like handler just after the guide's priority that claims whatever reaches it.
    Ptr<engine::Layer> screenBeneath(int guidePriority) {
        auto layer = engine::Layer::create();
        auto middle = engine::MenuItemImage::create("images/Common/anniu.png", "images/Common/anniu.png",
                                                    [this](engine::MenuItem*) { ++middleTaps; });
        middle->setPosition(WIDTH / 2, HEIGHT / 2);
        auto corner = engine::MenuItemImage::create("images/Common/anniu.png", "images/Common/anniu.png",
                                                    [this](engine::MenuItem*) { ++cornerTaps; });
        corner->setAnchorPoint({0, 0});
        corner->setPosition(2, 2);
        auto menu = engine::Menu::create({middle, corner});
        menu->setPosition(0, 0);
        layer->addChild(menu, 0);
        engine::TouchListener dialogue;
        dialogue.priority = guidePriority + 1;
        dialogue.onTouchBegan = [this](const engine::Touch&) {
            ++dialogueTouches;
            return false;  // looks only, so the menu still gets what passes the guide
        };
        layer->addTouchListener(dialogue);
        return layer;
    }
    int middleTaps = 0, cornerTaps = 0, dialogueTouches = 0;
    Ptr<engine::Scene> stage;
};

TEST_F(FirstTimeGuidesTest, TheFirstTouchOnlyRemovesTheGuideOnItsPictureOrElsewhere) {
    struct Case {
        const char* name;
        std::function<Ptr<TapAwayGuideLayer>()> create;
        int priority;
        bool onThePicture;  // where the first touch lands
    };
    const Case cases[] = {
        {"PropsGuid", [] { return PropsGuid::create(); }, -500, true},
        {"PropsGuid", [] { return PropsGuid::create(); }, -500, false},
        {"SchduleGuideLayer", [] { return SchduleGuideLayer::create(); }, -1500, true},
        {"SchduleGuideLayer", [] { return SchduleGuideLayer::create(); }, -1500, false},
        {"StreetGuideLayer", [] { return StreetGuideLayer::create(); }, -500, true},
        {"StreetGuideLayer", [] { return StreetGuideLayer::create(); }, -500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.onThePicture ? " on its picture" : " elsewhere"));
        stage->removeAllChildren();
        middleTaps = cornerTaps = dialogueTouches = 0;
        auto beneath = screenBeneath(c.priority);
        auto guide = c.create();
        ASSERT_TRUE(guide);
        EXPECT_EQ(guide->getName(), c.name);
        EXPECT_EQ(guide->getTouchPriority(), c.priority);
        if (std::string(c.name) == "StreetGuideLayer") {
            // The street hub holds it between its background and its controls.
            beneath->addChild(engine::Sprite::create("images/gameScene/ChangJing_1_1.png"), -2);
            beneath->addChild(guide, -1);
            stage->addChild(beneath, 2);
        } else {
            stage->addChild(beneath, 4);
            stage->addChild(guide, 5);
        }
        frame();
        Vec2 at = c.onThePicture ? Vec2{WIDTH / 2, HEIGHT / 2} : Vec2{10, 10};

        engine::tapAt(at);
        EXPECT_FALSE(guide->getParent());
        EXPECT_EQ(middleTaps + cornerTaps, 0);
        EXPECT_EQ(dialogueTouches, 0);
        frame();

        engine::tapAt(at);
        EXPECT_EQ(c.onThePicture ? middleTaps : cornerTaps, 1);
        EXPECT_EQ(dialogueTouches, 1);
    }
}

TEST_F(FirstTimeGuidesTest, GuidesShowTheirPicturesWhereTheyBelong) {
    auto centred = [](const Ptr<engine::Node>& guide, const char* path) {
        ASSERT_GE(guide->getChildrenCount(), 1u);
        auto sp = std::static_pointer_cast<engine::Sprite>(guide->getChildren()[0]);
        EXPECT_EQ(sp->getSource(), path);
        EXPECT_EQ(sp->getPosition(), Vec2(WIDTH / 2, HEIGHT / 2));
        EXPECT_EQ(sp->getAnchorPoint(), Vec2(0.5f, 0.5f));
    };
    centred(MainGuideLayer::create(), "images/NewGurid/xinshouzhidao.png");
    centred(PropsGuid::create(), "images/NewGurid/props.png");
    centred(SchduleGuideLayer::create(), "images/NewGurid/schdule.png");
    auto street = StreetGuideLayer::create();
    centred(street, "images/NewGurid/alphabg.png");
    struct Hint {
        const char* path;
        Vec2 anchor, point;
    };
    const Hint hints[] = {{"images/NewGurid/homefont.png", {0.5f, 0}, {WIDTH / 2 - 148, 90}},
                          {"images/NewGurid/gofont.png", {1, 0}, {WIDTH - 215, HEIGHT - 220}},
                          {"images/NewGurid/anotherfont.png", {1, 0}, {WIDTH + 5, 85}}};
    ASSERT_EQ(street->getChildrenCount(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        auto sp = std::static_pointer_cast<engine::Sprite>(street->getChildren()[i + 1]);
        EXPECT_EQ(sp->getSource(), hints[i].path);
        EXPECT_EQ(sp->getAnchorPoint(), hints[i].anchor);
        EXPECT_EQ(sp->getPosition(), hints[i].point);
    }
    EXPECT_STREQ(PropsGuid::UserDefaultKey, "firstprops");
    EXPECT_STREQ(SchduleGuideLayer::UserDefaultKey, "firstschedule");
}

TEST_F(FirstTimeGuidesTest, TheHomeGuideLeavesTouchesToTheCatcherItsOpenerLays) {
    auto beneath = screenBeneath(-500);
    stage->addChild(beneath, 3);
    auto guide = MainGuideLayer::create();
    stage->addChild(guide, 10);
    frame();
    engine::tapAt({WIDTH / 2, HEIGHT / 2});
    EXPECT_EQ(middleTaps, 1);
    EXPECT_TRUE(guide->getParent());

    // The month runner's catcher at order 4 takes the tap and removes the guide.
    int caught = 0;
    auto catcher = common::noColorCallLayer({WIDTH, HEIGHT}, [&] {
        ++caught;
        guide->removeFromParent();
    });
    stage->addChild(catcher.menu, 4);
    frame();
    engine::tapAt({WIDTH / 2, HEIGHT / 2});
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(middleTaps, 1);
    EXPECT_FALSE(guide->getParent());
}

}  // namespace
