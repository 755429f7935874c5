// The branching plot scenes: one-off story moments that play an intro, ask a question with one
// button per answer, apply the chosen answer's effects and play its branch before handing back
// to whoever opened them (the daily runner, the street, the adventure's encounters and towns).
//
// BranchPlotScene is the one controller; each scene is a row of data (BranchPlotRow: its
// dialogue file and key, the effects of each choice in button order, the button pictures and
// the layout) and a small class of its own name with its own class-wide opener
// (branch_plot_members.h). The controller draws nothing: its dialogue boxes, their pictures
// and the choice overlay go straight onto the running scene. An opener:
//     flag->setEventStatus(1);                        // the scene's own flag, before create
//     auto scene = XiangChuQuLayer::create();         // the intro is on screen
//     XiangChuQuLayer::setDelegate(opener);           // after create: create clears it
//     runningScene->addChild(scene, 3);               // keeps it alive until it leaves
// and its getBackAction() runs once, after the chosen branch's last line, while the scene is
// still attached; the scene then removes itself.
//
// An entry its table lacks, or one with an empty intro, question, set of labels or branch of a
// label, cannot play: the scene logs it and hands back on the next frame, so the day goes on.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/branch_dialog.h"
#include "story/choice_overlay.h"
#include "story/dialog_box_layer.h"
#include "story/story_beat.h"

namespace game {

// The effects of one choice, in the rule language's words (story/story_beat.h): flags set,
// signed changes that the models clamp (attributes 0..999, fatigue 0..400, money not below
// -9999), with a draw where a change says so, goods into the bag, a prop out of it, healing.
using PlotEffects = std::vector<BeatEffect>;

// One scene's row of res/jsondata/plotScenes.json:
//   {"row": n, "scene": class name, "file": dialogue data file, "key": its branching entry,
//    "buttons": "plot" | "common" | "wish", "wishGrid": true, "choices": [[effect...], ...]}
struct BranchPlotRow {
    std::string className;
    std::string fileName;
    std::string key;
    // One list per choice, in button order (choice k, counted from 1, is entry k - 1); the
    // entry has as many labels.
    std::vector<PlotEffects> choices;
    ChoiceOverlay::Look look;
    // The dragon girl's grid of wishes in place of the centred column.
    bool wishGrid = false;
};

class BranchPlotScene : public engine::Layer, public BackActionDelegate {
public:
    // The buttons of most scenes, and of the three that use the common ones.
    static ChoiceOverlay::Look plotButton();
    static ChoiceOverlay::Look commonButton();
    static ChoiceOverlay::Look wishButton();
    // Where the k-th wish button (from 0) stands: its top-left corner.
    static engine::Vec2 wishButtonTopLeft(int index);

    // Every member, in one table (plotScenes.json `members`), read once; a row with a fault is
    // logged, naming the table, the row and the field, and left out.
    static const std::vector<BranchPlotRow>& members();
    // The rows of another list of plotScenes.json (`adventure`: the scene Qiu Xingyu's shop
    // opens), read the same way.
    static const std::vector<BranchPlotRow>& shippedRows(const std::string& list);
    // Reads rows of the file's form; problems name the table, the row and the field.
    static std::vector<BranchPlotRow> readRows(const Json& rows, const std::string& where,
                                               std::vector<std::string>& problems);
    // The member of that class name, or nothing.
    static const BranchPlotRow* rowOf(const std::string& className);

    // Applies effects in order.
    static void applyEffects(const PlotEffects& effects);

    // The end of one of the scene's dialogues.
    void getBackAction() override;
    const char* className() const override { return m_row ? m_row->className.c_str() : "BranchPlotScene"; }

    const BranchPlotRow& getRow() const { return *m_row; }
    void setBranchDialog(BranchDialog::Ptr b) { m_branchDialog = std::move(b); }
    BranchDialog::Ptr getBranchDialog() const { return m_branchDialog; }
    bool isFirst() const { return m_isFirst; }
    bool isSecond() const { return m_isSecond; }
    // The question box while the choice is pending, then the branch's first box.
    engine::Ptr<DialogBoxLayer> getDialogLayer() const { return m_dialogLayer.lock(); }
    engine::Ptr<ChoiceOverlay> getChooseLayer() const { return m_chooseLayer.lock(); }

protected:
    // The init of the members: loads the entry and starts the intro.
    bool build(const BranchPlotRow& row);
    // The class-wide opener of the concrete scene.
    virtual engine::Ptr<BackActionDelegate> opener() const = 0;

    void loadFirstDialog();
    void loadSecondDialog();
    void createChooseLayer();
    // Choice k was tapped (its buttons and the question are gone): the effects, then the
    // branch. Members with more to do at the choice override it.
    virtual void chooseAnswer(int k);
    void loadBranchDialog(int k);
    // Plays lines as the branch; its end hands back.
    void playBranch(const DialogList& lines);
    // The opener's getBackAction, then the scene leaves the running scene.
    void handBack();

private:
    const BranchPlotRow* m_row = nullptr;
    BranchDialog::Ptr m_branchDialog;
    bool m_isFirst = false;
    bool m_isSecond = false;
    // The entry cannot play: the scene hands back at the next dialogue end.
    bool m_isBroken = false;
    engine::Weak<DialogBoxLayer> m_dialogLayer;
    engine::Weak<ChoiceOverlay> m_chooseLayer;

    // What keeps the entry from playing, or "".
    std::string entryFault() const;
    // A box over lines at the portrait point (WIDTH / 2, 0) with the scene as its delegate.
    engine::Ptr<DialogBoxLayer> showBox(const DialogList& lines);
};

// The concrete members: each has its own class-wide opener, held weakly, cleared by create.
template <class Self>
class BranchPlotMember : public BranchPlotScene {
public:
    static engine::Ptr<Self> create() { return engine::makeNode<Self>(); }
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }
    // create, then setDelegate(opener): the scene as its openers make it.
    static engine::Ptr<engine::Node> open(const engine::Ptr<BackActionDelegate>& opener) {
        auto scene = create();
        setDelegate(opener);
        return scene;
    }

    bool init() override {
        const BranchPlotRow* row = rowOf(Self::ClassName);
        if (!row || !build(*row)) return false;
        m_delegate.reset();
        return true;
    }

protected:
    engine::Ptr<BackActionDelegate> opener() const override { return m_delegate.lock(); }

private:
    static inline engine::Weak<BackActionDelegate> m_delegate;
};

}  // namespace game
