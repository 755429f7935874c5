/*
 * Shows the loading screen, fills the data registry stage by stage and then opens the main menu.
 * init builds the picture and starts one timed sequence whose steps call loadingResourse; each
 * call loads a stage and moves the bar on by ten percent. When the bar reaches 100, enterNextLayer
 * prepares the slot record and story flags and puts the menu in the running scene. A table error
 * ends the run in stopWithError instead, with its message on the screen. Stage, progress and error
 * text are static, so init must reset them for every new screen.
 */
#include "foundation/loading_layer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "foundation/main_menu_stub.h"
#include "foundation/save_data.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kAtlas = "images/loading/LoadingPic.plist";
constexpr const char* kGirlAtlas = "images/loading/grilrun.plist";
constexpr const char* kGirlTexture = "images/loading/grilrun.png";
constexpr int kStageCount = 10;
constexpr float kFirstStageDelay = 1.0f;
constexpr float kStageInterval = 0.12f;
constexpr float kBarMove = 0.1f;
constexpr float kBarHeight = 140;
constexpr float kPanelFromTop = 84;
constexpr int kStagesActionTag = 5101;
// How many zeros a story-flag list without a 442nd entry gets.
constexpr size_t kStoryFlagsAdded = 58;
// The longest list that still gets the added zeros: 441 flags become 499, while 442 or more stay
// as they are.
constexpr size_t kStoryFlagsBefore = 441;

// A node that shows only what lies inside its own rectangle.
class ClipNode : public Node {
public:
    static Ptr<ClipNode> create(Size size) {
        auto n = makeNode<ClipNode>();
        n->setContentSize(size);
        return n;
    }
    const char* className() const override { return "ClipNode"; }
    void visit(Renderer& r, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) override {
        if (!isVisible()) return;
        Affine world = parentWorld * nodeToParentTransform();
        // Two opposite corners are carried into world space, and the minimum and absolute
        // difference below still give a proper rectangle when a negative scale swaps them.
        Vec2 a = world.apply({0, 0});
        Vec2 b = world.apply({m_size.width, m_size.height});
        r.pushClip(Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)));
        // Gets the parent's transform, not world, because the base visit applies this node's own
        // transform itself. The clip is popped right after, so nodes drawn later are not cut.
        Node::visit(r, parentWorld, parentOpacity, parentColor);
        r.popClip();
    }
};

// Moves a loading bar's percentage from where it stands to a target.
class ProgressTo : public ActionInterval {
public:
    ProgressTo(float d, float to) : ActionInterval(d), m_to(to) {}
    static Ptr<ProgressTo> create(float d, float to) { return std::make_shared<ProgressTo>(d, to); }
    // The start value is read when the action begins, not when it is made. If a move was stopped
    // at 14, the next one goes on from 14 without a jump. On a node that is not a LoadingBar the
    // action does nothing.
    void startWithTarget(Node* t) override {
        ActionInterval::startWithTarget(t);
        auto* bar = dynamic_cast<LoadingBar*>(t);
        m_from = bar ? bar->getPercentage() : 0;
    }
    void update(float t) override {
        // t runs from 0 to 1, so a move from 10 to 20 stands at 15 when t is 0.5.
        if (auto* bar = dynamic_cast<LoadingBar*>(m_target)) bar->setPercentage(m_from + (m_to - m_from) * t);
    }
    Ptr<Action> clone() const override { return create(m_duration, m_to); }

private:
    float m_from = 0, m_to;
};

// Holds one builder for the whole process, so it can be registered before any loading screen
// exists. It is empty until then, which buildStoryFlags checks.
LoadingLayer::StoryFlagBuilder& storyFlagBuilder() {
    static LoadingLayer::StoryFlagBuilder b;
    return b;
}

}  // namespace

// --- the bar ---

Ptr<LoadingBar> LoadingBar::create(const std::string& frameName) {
    auto bar = std::make_shared<LoadingBar>();
    bar->initWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(frameName));
    bar->m_source = frameName;
    return bar;
}

// The clamp keeps the cut in draw within the frame: 120 is stored as 100 and -5 as 0.
void LoadingBar::setPercentage(float p) { m_percentage = std::clamp(p, 0.0f, 100.0f); }

void LoadingBar::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    if (!m_frame || !m_frame->texture || m_percentage <= 0) return;
    if (m_frame->rotated || m_percentage >= 100) {
        if (m_percentage >= 100) Sprite::draw(r, world, opacity, color);
        return;
    }
    const auto& f = *m_frame;
    Rect src = f.rect;
    // Only the source width shrinks, and the same size is drawn, so the picture is cropped from
    // the right and not squeezed: 30 percent of a 200-wide frame shows its left 60.
    src.size.width = f.rect.size.width * m_percentage / 100;
    // An atlas frame may have had its empty border trimmed, so the piece is moved to where it lay
    // in the full picture. With an original width of 100, a trimmed width of 80 and an offset of
    // 5, ox is 10 + 5 = 15.
    float ox = (f.originalSize.width - f.rect.size.width) / 2 + f.offset.x;
    float oy = (f.originalSize.height - f.rect.size.height) / 2 + f.offset.y;
    Affine shifted = world;
    // Carries the point (ox, oy) through the bar's transform, so the shift follows its scale and
    // rotation.
    shifted.tx = world.a * ox + world.c * oy + world.tx;
    shifted.ty = world.b * ox + world.d * oy + world.ty;
    r.drawTexture(*f.texture, src, src.size, shifted, {color.r, color.g, color.b, opacity});
}

// --- the screen ---

int LoadingLayer::m_stage = 1;
float LoadingLayer::m_targetValue = 0;
float LoadingLayer::m_previousValue = 0;
std::string LoadingLayer::m_loadError;

Ptr<LoadingLayer> LoadingLayer::create() { return makeNode<LoadingLayer>(); }

bool LoadingLayer::init() {
    if (!Layer::init()) return false;
    setName("LoadingLayer");
    // These values outlive the screen. Without the reset, a second run would start past the last
    // stage and load nothing.
    m_stage = 1;
    m_targetValue = 0;
    m_previousValue = 0;
    m_loadError.clear();

    auto& frames = SpriteFrameCache::shared();
    // Both atlases must be in the cache before the sprites below ask for their frames by name.
    frames.addSpriteFramesWithFile(kAtlas);
    frames.addSpriteFramesWithFile(kGirlAtlas, kGirlTexture);
    Size win = Director::shared().getVisibleSize();

    auto bg = Sprite::createWithSpriteFrameName("zhucaidanBeijingtu.png");
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setPosition({win.width / 2, win.height / 2});
    addChild(bg, 0);

    // The panel hangs from 84 points below the top edge and holds the running girl.
    auto panel = Sprite::createWithSpriteFrameName("diban.png");
    panel->setAnchorPoint({0.5f, 1});
    panel->setPosition({win.width / 2, win.height - kPanelFromTop});
    panel->setName("panel");
    addChild(panel, 1);
    Size ps = panel->getContentSize();

    auto picture = Sprite::createWithSpriteFrameName("beijingtu2.png");
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition({ps.width / 2, ps.height / 2});
    panel->addChild(picture, 0);

    auto stripPiece = SpriteFrameCache::shared().spriteFrameByName("beijingtu1.png");
    Size pieceSize = stripPiece ? stripPiece->originalSize : Size{};
    auto clip = ClipNode::create({kStripWidth, pieceSize.height});
    clip->setPosition({(ps.width - kStripWidth) / 2, (ps.height - pieceSize.height) / 2});
    clip->setName("stripClip");
    panel->addChild(clip, 1);
    m_strip = Node::create();
    m_strip->setName("strip");
    // Three copies lie side by side, beginning one width left of the origin, so the strip can move
    // right without baring the left of the window. With pieces 300 wide they stand at -300, 0 and
    // 300.
    for (int i = 0; i < 3; ++i) {
        auto piece = Sprite::createWithSpriteFrameName("beijingtu1.png");
        piece->setAnchorPoint({0, 0});
        piece->setPosition({(i - 1) * pieceSize.width, 0});
        m_strip->addChild(piece);
    }
    clip->addChild(m_strip);

    auto caption = Sprite::createWithSpriteFrameName("nuliJiazai.png");
    caption->setAnchorPoint({0.5f, 0});
    caption->setPosition({ps.width / 2, 12});
    panel->addChild(caption, 2);

    // A batch node draws its children from one texture, so the girl's frames must come from
    // kGirlTexture.
    auto girlBatch = SpriteBatchNode::create(kGirlTexture);
    girlBatch->setName("girlRun");
    panel->addChild(girlBatch, 3);
    std::vector<Ptr<SpriteFrame>> run;
    for (int i = 1; i <= 8; ++i) run.push_back(frames.spriteFrameByName("girlrun000" + std::to_string(i) + ".png"));
    auto girl = Sprite::createWithSpriteFrame(run.front());
    girl->setAnchorPoint({0.5f, 0.5f});
    girl->setPosition({ps.width / 2, ps.height / 2});
    girl->setName("girl");
    girlBatch->addChild(girl);
    // Eight frames of 0.1 s make a running cycle of 0.8 s.
    girl->runAction(RepeatForever::create(Animate::create(run, 0.1f)));

    // The progress bar at height 140: its ground below, the filling bar, its top, the cursor.
    auto ground = Sprite::createWithSpriteFrameName("loading-di.png");
    ground->setAnchorPoint({0.5f, 0.5f});
    ground->setPosition({win.width / 2, kBarHeight});
    addChild(ground, 2);
    m_bar = LoadingBar::create("sekuai.png");
    m_bar->setName("progressBar");
    Size bs = m_bar->getContentSize();
    m_bar->setAnchorPoint({0, 0.5f});
    // The anchor is at the left edge, so half the width is taken off to centre the bar: 400 wide
    // on a 640 screen starts at 120.
    m_bar->setPosition({win.width / 2 - bs.width / 2, kBarHeight});
    m_bar->setPercentage(0);
    addChild(m_bar, 3);
    auto top = Sprite::createWithSpriteFrameName("loading-ding.png");
    top->setAnchorPoint({0.5f, 0.5f});
    top->setPosition({win.width / 2, kBarHeight});
    addChild(top, 4);
    m_cursor = Sprite::createWithSpriteFrameName("guangbiao.png");
    m_cursor->setAnchorPoint({0.5f, 0.5f});
    // The cursor is a child of the bar, so its x runs from 0 to the bar's width and not across the
    // screen.
    m_cursor->setPosition({0, bs.height / 2});
    m_cursor->setName("cursor");
    m_bar->addChild(m_cursor, 1);

    // Stage 1 one second after the screen is made, each next stage 0.12 s after the one
    // before. One sequence keeps the stages on that grid whatever the frame length.
    std::vector<Ptr<Action>> steps;
    // The delays add up, so the tenth stage is due 1 + 9 x 0.12 = 2.08 s after the sequence
    // starts.
    for (int n = 1; n <= kStageCount; ++n) {
        steps.push_back(DelayTime::create(n == 1 ? kFirstStageDelay : kStageInterval));
        steps.push_back(CallFunc::create([this] { loadingResourse(); }));
    }
    auto stages = Sequence::create(std::move(steps));
    stages->setTag(kStagesActionTag);
    runAction(stages);
    return true;
}

void LoadingLayer::onEnter() {
    Layer::onEnter();
    // Started on entering and stopped in onExit, so the timer runs only while the layer is on
    // stage.
    schedule([this](float) { moveStrip(); }, kStripInterval, kStripTimer);
}

void LoadingLayer::onExit() {
    unschedule(kStripTimer);
    Layer::onExit();
}

void LoadingLayer::moveStrip() {
    if (!m_strip) return;
    // The wrap is tested before each move. Every move lasts one timer interval, so the steps join
    // into an even motion.
    if (m_strip->getPositionX() >= kStripWrap) m_strip->setPositionX(-1);
    m_strip->runAction(MoveBy::create(kStripInterval, {kStripStep, 0}));
}

void LoadingLayer::loadingResourse() {
    // Does nothing once all stages are done or after a failed one.
    if (m_stage > kStageCount || !m_loadError.empty()) return;
    int n = m_stage;
    // For stage 3 this gives 20 and 30, the two ends of the cursor's move.
    m_previousValue = 10.0f * float(n - 1);
    m_targetValue = 10.0f * float(n);
    try {
        loadStage(n);
    } catch (const DataTableError& e) {
        // Returning here leaves m_stage and the bar at the last stage that loaded whole.
        stopWithError(e.what());
        return;
    }
    refreshProgress();
    ++m_stage;
}

void LoadingLayer::refreshProgress() {
    if (!m_bar || !m_cursor) return;
    // Stops a move that is still under way, so that two actions do not set the percentage at once.
    m_bar->stopAllActions();
    if (m_targetValue < 100) {
        m_bar->runAction(ProgressTo::create(kBarMove, m_targetValue));
    } else {
        // The menu is entered from the end of the sequence, after the bar has filled, and not
        // straight from the tenth load.
        m_bar->runAction(Sequence::create({ProgressTo::create(kBarMove, 100), CallFunc::create([this] { enterNextLayer(); })}));
    }
    float width = m_bar->getContentSize().width, half = m_bar->getContentSize().height / 2;
    m_cursor->stopAllActions();
    // Unlike the bar, the cursor is set to the exact previous value first: on a 400-wide bar,
    // stage 3 takes it from 80 to 120.
    m_cursor->setPosition({width * m_previousValue / 100, half});
    m_cursor->runAction(MoveTo::create(kBarMove, {width * m_targetValue / 100, half}));
}

void LoadingLayer::stopWithError(const std::string& message) {
    m_loadError = message;
    // Removes the remaining steps of the sequence by tag. No menu follows, so the layer stays up
    // and carries the message.
    stopActionByTag(kStagesActionTag);
    engine::reportError("游戏数据读取失败，无法启动: " + message);
    auto label = Label::create("游戏数据读取失败：\n" + message, "FZCuYuan-M03S.ttf", 16,
                               {Director::shared().getVisibleSize().width - 40, 0}, TextHAlignment::Center);
    label->setAnchorPoint({0.5f, 0.5f});
    Size win = Director::shared().getVisibleSize();
    label->setPosition({win.width / 2, 70});
    label->setName("loadError");
    addChild(label, 10);
}

void LoadingLayer::extendStoryFlagList() {
    Json& record = DefaultTxt;
    if (!record.is_object()) return;
    auto it = record.find("gameEvent");
    if (it == record.end() || !it->is_array()) return;
    if (it->size() > kStoryFlagsBefore) return;
    // The zeros go at the end, so flags already saved keep their positions.
    for (size_t i = 0; i < kStoryFlagsAdded; ++i) it->push_back(0);
}

// The order matters: the save is read, its flag list is extended, and only then are the flags
// built. False means there is no save, and enterNextLayer then takes the template.
bool LoadingLayer::readSlotSave() {
    if (!common::hasSlotSave()) return false;
    common::getNativeData();
    extendStoryFlagList();
    buildStoryFlags(false);
    return true;
}

// Replaces any builder set before; passing an empty one brings back the log line in
// buildStoryFlags.
void LoadingLayer::setStoryFlagBuilder(StoryFlagBuilder builder) { storyFlagBuilder() = std::move(builder); }

void LoadingLayer::buildStoryFlags(bool newGame) {
    if (storyFlagBuilder())
        storyFlagBuilder()(newGame);
    else
        engine::log("no story-flag builder registered: story flags not built");
}

void LoadingLayer::enterNextLayer() {
    if (!readSlotSave()) {
        common::useSlotSaveTemplate();
        buildStoryFlags(true);
    }
    // Removing the layer from its parent may drop the last other reference while this method is
    // still running, so one is held to the end.
    Ptr<Node> keep = self();
    removeFromParent();
    dropFunctionMenuSingleton();
    // The scene is asked of the director because the layer no longer has a parent here. With no
    // running scene or no menu, nothing is added.
    if (auto scene = Director::shared().getRunningScene()) {
        if (auto menu = createMainMenuLayer()) scene->addChild(menu);
    }
}

}  // namespace game
