// What the three festival scenes of the month run share (the Double Ninth contest, the
// Mid-Autumn quiz and New Year's Eve): each takes the month over when it starts (the pause
// notification and the festival music), plays its dialogues from the daily table with itself
// as the boxes' delegate, and gives the month back when it ends (the execute notification);
// it never calls its opener. The scenes are made by the daily runner's festival step.
#pragma once

#include "engine/sprite.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"
#include "story/dialog_box_layer.h"

namespace game::festival {

inline constexpr const char* DailyFile = "json/data/daily.data";
// The festivals' music, of the kind "music".
inline constexpr int MusicId = 25;

// Posts PAUSE_EVENT, then stops the background music and plays the festival music, looped,
// so that it replaces what the day ticker puts on when it pauses.
void pauseMonth();
// Posts EXECUTE_EVENT: the day ticker goes on with the month.
void resumeMonth();

// The festival ground "images/gameScene/ChangJing_22.png" at scale 2, centred on the screen.
engine::Ptr<engine::Sprite> background();

// Every line of a daily entry.
DialogList lines(const char* key);
// One line drawn uniformly from the first `first` lines of a daily entry (fewer when the entry
// is shorter); nothing when the entry has none.
DialogPtr oneOfFirst(const char* key, size_t first);
// Appends every line of `more` to `lines`.
void append(const DialogList& lines, const DialogList& more);

// Plays lines in a dialogue box with its portraits at `point`, on the running scene at
// DialogBoxZ, with `delegate` as every box's delegate. The box, or nothing without a scene.
engine::Ptr<DialogBoxLayer> play(const DialogList& lines, engine::Vec2 point,
                                 const engine::Ptr<BackActionDelegate>& delegate);

// The girl's home figure shown again; with atOrderOne also put back at drawing order 1 of the
// running scene.
void showGirlFigure(bool atOrderOne);

}  // namespace game::festival
