// How the adventure's screens play their scenes: every dialogue of the adventure comes from
// "json/data/risk.data" and goes up on the running scene at DialogBoxZ, with the opener as the
// boxes' one delegate; a question keeps its last box on screen under a choice overlay and the
// overlay's button takes it away. The keys every adventure screen plays are listed here, so the
// data check proves each is in the table with its form.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"
#include "story/dialog_box_layer.h"
#include "story/dialogue_keys.h"

namespace game {

inline constexpr const char* RiskDataFile = "json/data/risk.data";

// Where a speaker's portrait stands: at the left edge (the map, the way home and the camp) or
// centred at the bottom (the encounters' own scenes and their mornings).
engine::Vec2 leftEdgePortrait();
engine::Vec2 centredPortrait();

// The lines of a risk.data key as stored.
DialogList riskDialog(const std::string& key);
// The texts of a list of the adventure table (button labels, day names), in order; and a text
// of the shared text table.
std::vector<std::string> riskTexts(const char* key);
std::string otherText(const char* key);

// Puts lines up with the delegate; the delegate's getBackAction() runs after the last tap.
// Returns the box of the first line.
engine::Ptr<DialogBoxLayer> playDialog(const DialogList& lines, engine::Vec2 portrait,
                                       const engine::Ptr<BackActionDelegate>& delegate);
// The same, but the box of the last line stays on screen (the question under a choice); the
// delegate is called when it has been read, and removeQuestion() takes it away.
engine::Ptr<DialogBoxLayer> askQuestion(const DialogList& lines, engine::Vec2 portrait,
                                        const engine::Ptr<BackActionDelegate>& delegate);
void removeQuestion();

// Makes the node take every touch at the priority while it is on the running scene (the
// choice overlay, the night).
void swallowEveryTouch(engine::Node& node, int priority);

// The keys of risk.data that the map, the way home, the camp and the night, the story rules
// and the treasure and hot-spring encounters play.
std::span<const DialogueKey> adventureMapDialogue();
// The keys of the monster encounter and its fight.
std::span<const DialogueKey> monsterEncounterDialogue();

}  // namespace game
