/*
 * Plays the opening story as eight pages, each a layer that puts the next in its place. init
 * starts the voice-over and sets up the touches, the picture and an empty label; from onEnter a
 * timer calls typeStep, which adds one character a tick. m_Finished decides what a touch does:
 * before the text is complete it completes it, afterwards its end calls leave. leave adds the next
 * page to the running scene or, after the last, goes on to the setup.
 */
#include "frontend/init_anime_layer.h"

#include <array>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/init_animate_scene.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "foundation/text_tables.h"
#include "frontend/main_set_layer.h"

namespace game {

using namespace engine;

namespace {
// Corners: x = fraction of WIDTH + offset, y = HEIGHT - value.
constexpr std::array<InitAnimeLayer::Page, InitAnimeLayer::PageCount> kPages{{
    {"InitAnimeFirstLayer", "p1", "images/init/init1.png", 0, 0.101f, 0, 68},
    {"InitAnimeSecondLayer", "p2", "images/init/init2.png", 1, 0.03125f, 0, 46},
    {"InitAnimeThirdLayer", "p3", "images/init/init3.png", 2, 0.03125f, 0, 46},
    {"InitAnimeFourthLayer", "p4", "images/init/init4.png", 3, 0.101f, 0, 68},
    {"InitAnimeFifthLayer", "p5", "images/init/init5.png", 4, 0.404f, -40, 68},
    {"InitAnimeSixthLayer", "p6", "images/init/init6.png", 5, 0.436f, -60, 22},
    {"InitAnimeSeventhLayer", "p7", "images/init/init7.png", 6, 0.235f, 0, 63},
    // The last page shows the seventh picture again.
    {"InitAnimeEighthLayer", "p8", "images/init/init7.png", 7, 0.235f, 0, 63},
}};
}  // namespace

const InitAnimeLayer::Page& InitAnimeLayer::page(int number) {
    // Pages count from 1 and the table from 0. A number out of range is clamped here (0 gives the
    // first page, 12 the eighth), while create refuses it.
    return kPages[size_t(std::clamp(number, 1, PageCount) - 1)];
}

Ptr<InitAnimeLayer> InitAnimeLayer::create(int number) {
    if (number < 1 || number > PageCount) return nullptr;
    return makeNode<InitAnimeLayer>(number);
}

bool InitAnimeLayer::init(int number) {
    if (!Layer::init()) return false;
    m_Page = number;
    setName(page(number).className);
    SoundHelper::playEffect(common::getMusicPath("dub", page(number).dub));

    TouchListener touch;
    touch.priority = TouchPriority;
    touch.swallowTouches = true;
    touch.onTouchBegan = [this](const Touch& t) {
        if (m_touchId >= 0) return false;  // one touch at a time
        if (!m_Finished) {
            // Completes the text; the touch is not taken, so its end does nothing.
            completeText();
            return false;
        }
        // From here this touch owns the page: m_touchId is 0 or more while it is down and -1
        // otherwise, and other touches are refused until it ends.
        m_IsControl = true;
        m_touchId = t.id;
        return true;
    };
    // Serves both the end and the cancelling of a touch, so a cancelled one turns the page as
    // well. leave comes last because the page may be destroyed when it returns.
    auto ended = [this](const Touch& t) {
        if (t.id != m_touchId) return;
        m_touchId = -1;
        if (m_IsControl) leave();
    };
    touch.onTouchEnded = ended;
    touch.onTouchCancelled = ended;
    addTouchListener(touch);

    AddBackground();
    // Must run within init: it sets m_Txt and m_Finished, by which onEnter decides whether to
    // start the timer.
    AddText();
    return true;
}

void InitAnimeLayer::AddBackground() {
    const Page& p = page(m_Page);
    auto picture = Sprite::create(p.picture);
    picture->setPosition(WIDTH / 2, HEIGHT / 2);
    picture->setName("picture");
    addChild(picture);
    // The corner is the frame's upper left, from which the frame hangs down. Page 5, for example,
    // has it at x = 0.404 * WIDTH - 40, y = HEIGHT - 68.
    Vec2 corner{p.cornerXFraction * WIDTH + p.cornerXOffset, HEIGHT - p.cornerYFromTop};
    auto frame = Sprite::create("images/init/frame.png");
    frame->setAnchorPoint({0, 1});
    frame->setPosition(corner);
    frame->setName("textFrame");
    addChild(frame, 1);
    auto mouse = Sprite::create("images/init/mouse.png");
    mouse->setPosition(corner.x + 500, corner.y - 156);
    addChild(mouse, 1);
}

void InitAnimeLayer::AddText() {
    const Page& p = page(m_Page);
    // The same corner as in AddBackground; the two sums must stay alike or the text leaves its
    // frame.
    Vec2 corner{p.cornerXFraction * WIDTH + p.cornerXOffset, HEIGHT - p.cornerYFromTop};
    m_TxtTTF = Label::create("", MVFONT, kFontSize, {500, 150}, TextHAlignment::Left, TextVAlignment::Top);
    m_TxtTTF->setColor(colors::Black);
    m_TxtTTF->setAnchorPoint({0, 0});
    // The label is anchored at its lower left and is 150 high, so its top lies 46 below the corner
    // (196 - 150).
    m_TxtTTF->setPosition(corner.x + 20, corner.y - 196);
    m_TxtTTF->setName("narration");
    addChild(m_TxtTTF, 3);
    auto text = TextTables::text(DataRegistry::StoryTxt, p.textKey);
    if (!text) log(std::string("opening story: StoryTxt has no text \"") + p.textKey + "\"");
    m_Txt = withLineBreaks(text.value_or(""));
    // With a missing or empty text the page counts as finished: no timer starts and the first
    // touch turns the page.
    m_Finished = m_Txt.empty();
}

void InitAnimeLayer::onEnter() {
    Layer::onEnter();
    // A page that enters again goes on typing from m_Index, as onExit stops only the timer and
    // leaves the text's progress.
    if (!m_Finished) schedule([this](float) { typeStep(); }, TypingInterval, TypingTimer);
}

void InitAnimeLayer::onExit() {
    unschedule(TypingTimer);
    SoundHelper::stopAllEffect();
    Layer::onExit();
}

void InitAnimeLayer::typeStep() {
    if (m_Finished) return;
    // m_Index counts bytes, but each step takes a whole UTF-8 character, so the label is not given
    // a broken one. In "a月" the first step moves it by 1, the second by 3.
    size_t len = common::utf8CharacterLength(m_Txt, m_Index);
    m_Temp += m_Txt.substr(m_Index, len);
    m_Index += len;
    m_TxtTTF->setString(m_Temp);
    if (m_Index >= m_Txt.size()) {
        m_Finished = true;
        unschedule(TypingTimer);
    }
}

void InitAnimeLayer::completeText() {
    m_Temp = m_Txt;
    // Moved to the end along with the text, so that the index and the shown text still agree.
    m_Index = m_Txt.size();
    m_TxtTTF->setString(m_Temp);
    m_Finished = true;
    unschedule(TypingTimer);
}

void InitAnimeLayer::leave() {
    auto scene = Director::shared().getRunningScene();
    // Removal may drop the last other reference, and m_Page is still read below.
    auto keep = self();
    // Must come before the next page is made: onExit stops all effects, and would cut off the
    // voice-over that the next page starts in its init.
    removeFromParent();  // stops the typing and the voice-over
    if (!scene) return;
    if (m_Page < PageCount) {
        // Below the skip button's layer.
        if (auto next = create(m_Page + 1)) scene->addChild(next, 0);
        return;
    }
    // The opening scene's own clearing: skip button, quit layer and all, then the setup.
    if (auto opening = std::dynamic_pointer_cast<InitAnimateScene>(scene)) {
        opening->skip();
        return;
    }
    // Under any other kind of scene the page does the clearing itself and puts the setup there.
    scene->removeAllChildren();
    if (auto setup = MainSetLayer::create()) scene->addChild(setup);
}

}  // namespace game
