/*
 * Builds dialogue boxes from the adventure's tables and puts them on the running scene with one
 * delegate to call back. playDialog and askQuestion differ only in the kind of box they create;
 * both go through putUp, which gives the box the shared tag that removeQuestion later looks for.
 * The two key tables name each dialogue with the form it is stored in.
 */
#include "adventure/adventure_dialogue.h"

#include "engine/director.h"
#include "foundation/config.h"
#include "foundation/text_tables.h"
#include "story/dialog_box_layer.h"

namespace game {

using namespace engine;

namespace {

// The form must match how the entry is stored: LineList for a list of lines, SingleLine for one
// line. A key newly played by these screens needs a row here.
constexpr DialogueKey kMapDialogue[] = {
    // the map
    {RiskDataFile, "startRisk", DialogForm::LineList},
    {RiskDataFile, "goTown", DialogForm::LineList},
    {RiskDataFile, "goBackTown", DialogForm::LineList},
    {RiskDataFile, "isGoTown", DialogForm::LineList},
    {RiskDataFile, "beRobbed", DialogForm::LineList},
    // the way home
    {RiskDataFile, "backCity", DialogForm::LineList},
    {RiskDataFile, "backCity1", DialogForm::LineList},
    {RiskDataFile, "backCity3", DialogForm::LineList},
    // the camp and the morning after the night
    {RiskDataFile, "backCity2", DialogForm::LineList},
    {RiskDataFile, "newDay", DialogForm::LineList},
    {RiskDataFile, "backCity4", DialogForm::LineList},
    // the treasure and the hot spring
    {RiskDataFile, "findTreasure", DialogForm::LineList},
    {RiskDataFile, "hotSpring", DialogForm::LineList},
};

// Talk results and the goods gained are single lines, unlike the rest, so a row copied from its
// neighbour may need its form changed.
constexpr DialogueKey kMonsterDialogue[] = {
    {RiskDataFile, "meetMonsterNPC1", DialogForm::LineList},
    {RiskDataFile, "meetMonsterNPC2", DialogForm::LineList},
    {RiskDataFile, "talkFail", DialogForm::SingleLine},
    {RiskDataFile, "talkSpecial", DialogForm::SingleLine},
    {RiskDataFile, "talkSuccess", DialogForm::SingleLine},
    {RiskDataFile, "strikeTalk", DialogForm::LineList},
    {RiskDataFile, "eludeSuccess", DialogForm::LineList},
    {RiskDataFile, "eludeFail", DialogForm::LineList},
    {RiskDataFile, "fightGainGoods", DialogForm::SingleLine},
    {RiskDataFile, "fightGainPicture", DialogForm::LineList},
    // one line of each of the three results is drawn
    {RiskDataFile, "fightResult0", DialogForm::LineList},
    {RiskDataFile, "fightResult1", DialogForm::LineList},
    {RiskDataFile, "fightResult2", DialogForm::LineList},
    {RiskDataFile, "fightFail0", DialogForm::LineList},
    {RiskDataFile, "fightFail1", DialogForm::LineList},
    {RiskDataFile, "girlEscapeSuccess", DialogForm::LineList},
    {RiskDataFile, "girlEscapeFail", DialogForm::LineList},
};

Ptr<DialogBoxLayer> putUp(const Ptr<DialogBoxLayer>& box, const Ptr<BackActionDelegate>& delegate) {
    auto scene = Director::shared().getRunningScene();
    // Without a running scene the box is returned without being added, and the current delegate
    // stays as it was.
    if (!scene || !box) return box;
    // Tagged like the boxes a chain adds, so that a question's last box is found the same way
    // whether it had one line or several.
    scene->addChild(box, DialogBoxZ, DialogBoxLayer::DialogLayer_Tag);
    // The delegate is set on the class, not on this box, so the latest dialogue put up decides who
    // is called back.
    DialogBoxLayer::setDelegate(delegate);
    return box;
}

}  // namespace

Vec2 leftEdgePortrait() { return {0, 0}; }
Vec2 centredPortrait() { return {WIDTH * 0.5f, 0}; }

DialogList riskDialog(const std::string& key) { return Dialog::create(RiskDataFile, key)->getDialogs_A(); }

std::vector<std::string> riskTexts(const char* key) {
    std::vector<std::string> v;
    const DataTable& t = DataRegistry::RiskTxt;
    // Table lists count from 1 and the vector from 0: text 1 lands in v[0], text 3 in v[2]. A
    // missing text becomes an empty string instead of being skipped, so later texts keep their
    // positions.
    for (int i = 1, n = TextTables::listSize(t, key); i <= n; ++i) v.push_back(TextTables::listText(t, key, i).value_or(""));
    return v;
}

std::string otherText(const char* key) { return TextTables::text(DataRegistry::OtherTxt, key).value_or(""); }

Ptr<DialogBoxLayer> playDialog(const DialogList& lines, Vec2 portrait, const Ptr<BackActionDelegate>& delegate) {
    return putUp(DialogBoxLayer::create_A(lines, portrait), delegate);
}

Ptr<DialogBoxLayer> askQuestion(const DialogList& lines, Vec2 portrait, const Ptr<BackActionDelegate>& delegate) {
    return putUp(DialogBoxLayer::create_B(lines, portrait, false), delegate);
}

void removeQuestion() {
    // The box is found by tag alone, so call this before putting up the next dialogue, whose box
    // carries the same tag.
    if (auto scene = Director::shared().getRunningScene()) scene->removeChildByTag(DialogBoxLayer::DialogLayer_Tag);
}

void swallowEveryTouch(Node& node, int priority) {
    TouchListener claimAll;
    claimAll.priority = priority;
    claimAll.swallowTouches = true;
    // Returning true claims the touch, and with swallowTouches set a claimed touch goes no
    // further. The listener belongs to the node, so there is no separate handle to release.
    claimAll.onTouchBegan = [](const Touch&) { return true; };
    node.addTouchListener(claimAll);
}

// The span points into a constant table with static storage, so callers may keep it.
std::span<const DialogueKey> adventureMapDialogue() { return kMapDialogue; }
std::span<const DialogueKey> monsterEncounterDialogue() { return kMonsterDialogue; }

}  // namespace game
