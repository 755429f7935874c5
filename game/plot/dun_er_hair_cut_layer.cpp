/*
 * Plays a three-step talk on one flag: init opens Dun Er's first dialogue, its end brings up the
 * question with the three answers, and the end of the chosen answer's dialogue hands back to the
 * opener and removes the layer. The boxes report through getBackAction, while the choice overlay
 * reports through its own callback.
 */
#include "plot/dun_er_hair_cut_layer.h"

#include "foundation/config.h"
#include "foundation/text_tables.h"
#include "model/girl.h"
#include "plot/plot_dialogue.h"

namespace game {

using namespace engine;

namespace {

// The answers' dialogues, by button tag.
constexpr const char* kAnswers[] = {"haircutPublicity", "haircutAvantGarde", "haircutConservative"};

}  // namespace

Ptr<DunErHairCutLayer> DunErHairCutLayer::create() { return makeNode<DunErHairCutLayer>(); }

Ptr<Node> DunErHairCutLayer::open(const Ptr<BackActionDelegate>& opener) {
    auto scene = create();
    setDelegate(opener);
    return scene;
}

bool DunErHairCutLayer::init() {
    if (!Layer::init()) return false;
    setName("DunErHairCutLayer");
    m_isFirst = true;
    // This box is already up when create returns, so the opener is set while the dialogue is on
    // screen.
    showBox(Dialog::create(PlotDialogFiles::Street, "firstDunErHaircut")->getDialogs_A(), {WIDTH * 0.5f, 0});
    return true;
}

Ptr<DialogBoxLayer> DunErHairCutLayer::showBox(const DialogList& lines, Vec2 point) {
    return showPlotBox(lines, selfAs<DunErHairCutLayer>(), point);
}

void DunErHairCutLayer::getBackAction() {
    if (m_isFirst) {
        askTheCut();
        return;
    }
    // Keeps the layer alive through the opener's callback and its own removal. The opener is
    // called first, while the layer is still attached.
    auto keep = self();
    if (auto opener = m_delegate.lock()) opener->getBackAction();
    removeFromParent();
}

void DunErHairCutLayer::askTheCut() {
    m_isFirst = false;
    auto lines = makeDialogList();
    if (auto question = Dialog::getADialog_A(PlotDialogFiles::Street, "chooseDunErHair")) {
        // The girl's name is put in front of the question's text.
        question->setTalk(Girl::sharedGirl()->getName() + question->getTalk());
        lines->push_back(question);
    }
    m_dialogLayer = showBox(lines, AnswerPoint);

    ChoiceOverlay::Options ask;
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i) labels.push_back(TextTables::choiceText(DataRegistry::OtherTxt, "DunErHaircut", i).value_or(""));
    ask.buttons = ChoiceOverlay::labelled(labels, "haircut", 0);
    // Tags start at 0, so that a tag is directly an index into kAnswers.
    ask.firstTag = 0;
    ask.layout.centre = Vec2{WIDTH * 0.5f, HEIGHT * 0.6f};
    // Held weakly, so a tap that arrives after the layer has gone does nothing.
    Weak<DunErHairCutLayer> weak = selfAs<DunErHairCutLayer>();
    m_chooseLayer = ChoiceOverlay::open(ask, [weak](int tag) {
        if (auto me = weak.lock()) me->answer(tag);
    });
}

void DunErHairCutLayer::answer(int tag) {
    if (auto question = m_dialogLayer.lock()) question->removeFromParent();
    // A tag outside 0 to 2 plays the first answer.
    const char* key = tag >= 0 && tag < 3 ? kAnswers[tag] : kAnswers[0];
    m_dialogLayer = showBox(Dialog::create(PlotDialogFiles::Street, key)->getDialogs_A(), AnswerPoint);
}

}  // namespace game
