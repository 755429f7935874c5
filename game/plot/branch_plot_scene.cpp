/*
 * Plays a branching scene from its row: an intro box, a question with choice buttons, then the
 * chosen answer. Each box is given this scene as its opener, so getBackAction drives the steps,
 * with m_isFirst and m_isSecond telling which one has ended. Choosing applies the row's effects
 * before the answer is shown, and the end of the answer hands control back to the scene's opener.
 */
#include "plot/branch_plot_scene.h"

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "model/bags_goods_layer.h"
#include "model/game_data_handle.h"
#include "model/goods/clothing.h"
#include "model/goods/prop.h"
#include "model/main_person_info.h"
#include "plot/plot_dialogue.h"
#include "story/game_event.h"

namespace game {

using namespace engine;

ChoiceOverlay::Look BranchPlotScene::plotButton() {
    return {"images/fighting/duihuaAnniu.png", "images/fighting/duihuaAnniu_anxia.png", 28};
}
ChoiceOverlay::Look BranchPlotScene::commonButton() { return ChoiceOverlay::Look{}; }
ChoiceOverlay::Look BranchPlotScene::wishButton() {
    return {"images/festival/chongyangjieAnniu.png", "images/festival/chongyangjieAnniu_anxia.png", 28};
}

// Two columns, filled row by row from index 0: index 3 is row 1, column 1, so its corner is at x
// 450 + OFFSET, y 458.
Vec2 BranchPlotScene::wishButtonTopLeft(int index) {
    const int row = index / 2, column = index % 2;
    return {140 + OFFSET + 310.0f * float(column), 555 - 97.0f * float(row)};
}

const BranchPlotRow* BranchPlotScene::rowOf(const std::string& className) {
    for (const auto& row : members())
        if (className == row.className) return &row;
    return nullptr;
}

void BranchPlotScene::applyEffects(const PlotEffects& effects) {
    // One scope serves the whole list, and the effects run in the row's order.
    const BeatScope scope = BeatScope::now();
    for (const BeatEffect& e : effects) e.apply(scope);
}

bool BranchPlotScene::build(const BranchPlotRow& row) {
    if (!Layer::init()) return false;
    // Only the address is kept, so the row must outlive the scene.
    m_row = &row;
    setName(row.className);
    setBranchDialog(BranchDialog::create(row.fileName, row.key));
    if (std::string fault = entryFault(); !fault.empty()) {
        // Nothing checks the entry as it plays: a fault found here would leave the day hanging,
        // so the scene gives up and hands back at the end of an empty box, on the next frame.
        logf("plot scene: %s cannot play \"%s\" of %s: %s", row.className.c_str(), row.key.c_str(), row.fileName.c_str(),
             fault.c_str());
        m_isBroken = true;
        showBox(makeDialogList());
    } else {
        // A mismatch is only logged: a label without a choice still plays its answer, but changes
        // nothing.
        if (m_branchDialog->getChooseArray().size() != row.choices.size())
            logf("plot scene: \"%s\" of %s has %zu labels for %zu choices", row.key.c_str(), row.fileName.c_str(),
                 m_branchDialog->getChooseArray().size(), row.choices.size());
        loadFirstDialog();
    }
    m_isSecond = false;
    return true;
}

std::string BranchPlotScene::entryFault() const {
    if (m_branchDialog->getDialogArray1()->empty()) return "no intro";
    if (m_branchDialog->getDialogArray2()->empty()) return "no question";
    const auto& labels = m_branchDialog->getChooseArray();
    if (labels.empty()) return "no labels";
    // Answers are numbered from 1, one for each label: three labels need answers 1, 2 and 3.
    for (size_t k = 1; k <= labels.size(); ++k)
        if (m_branchDialog->getBranchDialog(int(k))->empty()) return "no answer " + std::to_string(k);
    return "";
}

Ptr<DialogBoxLayer> BranchPlotScene::showBox(const DialogList& lines) {
    return showPlotBox(lines, selfAs<BranchPlotScene>());
}

void BranchPlotScene::loadFirstDialog() {
    m_isFirst = true;
    showBox(m_branchDialog->getDialogArray1());
}

// Between the question and the choice both flags are false, so a call then does nothing and the
// scene goes on waiting for a button.
void BranchPlotScene::getBackAction() {
    if (m_isBroken) {
        handBack();
        return;
    }
    if (m_isFirst) {
        loadSecondDialog();
        createChooseLayer();
        m_isFirst = false;
    }
    if (m_isSecond) handBack();
}

void BranchPlotScene::loadSecondDialog() { m_dialogLayer = showBox(m_branchDialog->getDialogArray2()); }

void BranchPlotScene::createChooseLayer() {
    ChoiceOverlay::Options ask;
    ask.buttons = ChoiceOverlay::labelled(m_branchDialog->getChooseArray());
    ask.look = m_row->look;
    // Tags start at 1 to match the answer numbers; chooseAnswer takes 1 off to index the row's
    // choices.
    ask.firstTag = 1;
    if (m_row->wishGrid) ask.layout.topLeft = &wishButtonTopLeft;
    auto me = selfAs<BranchPlotScene>();
    // The callback holds the scene weakly, so the overlay does not keep it alive, and a choice
    // made after the scene has gone does nothing.
    Weak<BranchPlotScene> weak = me;
    m_chooseLayer = ChoiceOverlay::open(ask, [weak](int k) {
        auto scene = weak.lock();
        if (!scene) return;
        // The overlay has gone with its buttons; the question box goes too.
        if (auto question = scene->m_dialogLayer.lock()) question->removeFromParent();
        // Set before the answer plays, so that the end of its box reaches handBack.
        scene->m_isSecond = true;
        scene->chooseAnswer(k);
    });
}

// Virtual: a member may act on a choice itself and return without playing the answer, as
// MeetLSNLayer does.
void BranchPlotScene::chooseAnswer(int k) {
    if (k >= 1 && size_t(k) <= m_row->choices.size()) applyEffects(m_row->choices[size_t(k - 1)]);
    loadBranchDialog(k);
}

void BranchPlotScene::loadBranchDialog(int k) { playBranch(m_branchDialog->getBranchDialog(k)); }

void BranchPlotScene::playBranch(const DialogList& lines) { m_dialogLayer = showBox(lines); }

void BranchPlotScene::handBack() {
    // Holds a reference for the rest of the call: the opener may let go of this scene while it
    // takes over, and removeFromParent still needs the object.
    auto keep = self();
    if (auto delegate = opener())
        delegate->getBackAction();
    else
        logf("plot scene: %s has no opener to hand back to", className());
    removeFromParent();
}

}  // namespace game
