// What the father's and the brother's rooms have in common: the column of room buttons at the
// right edge, the rooms' dialogue boxes, and the home screen around an interaction.
//
// While a family room is shown the girl's figure stays hidden. A dialogue box shows her again
// after its last line, so every room interaction hides her again as it hands back; the status
// display and the function menu, which a dialogue box hides, come back at the same time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"

namespace game::familyroom {

// The room's own dialogue file.
inline constexpr const char* MonthEventFile = "json/data/monthEvent.data";

// Every room button: the plate with the button's icon centred on it.
inline constexpr const char* ButtonPlate = "images/Room/newRoom/hudongAnniu.png";
inline constexpr const char* ButtonPlatePressed = "images/Room/newRoom/hudongAnniu-down.png";
inline constexpr float ButtonGap = 5;
inline constexpr float ColumnRightMargin = 10;  // between the buttons and the screen's right edge
inline constexpr float ColumnTop = 620;         // the top button's top edge

struct RoomButton {
    const char* name;  // the control's role
    const char* icon;
    const char* pressedIcon;
    std::function<void()> onTap;
};

// The column, its buttons tagged 1 upwards from the top, each in its place.
engine::Ptr<engine::Menu> buttonColumn(const std::vector<RoomButton>& buttons);
// The centre of the column's place `place` (0 at the top) for a button of that size.
engine::Vec2 buttonPlace(int place, engine::Size buttonSize);

// Plays the lines in a dialogue box on the running scene at z, its portraits standing on the
// floor at the screen's centre, with the delegate. The box, or nothing without a scene.
engine::Ptr<engine::Node> playDialogue(const DialogList& lines, const engine::Ptr<BackActionDelegate>& delegate,
                                       int z);
engine::Ptr<engine::Node> playDialogue(const DialogList& lines, const engine::Ptr<BackActionDelegate>& delegate);
// The whole line list of a key of the room's dialogue file.
DialogList lines(const std::string& key);

// An interaction opens: the girl's figure, the function menu and the status display hidden.
void hideHomeScreen();
// A room dialogue has handed back: the function menu and the status display shown, the girl's
// figure hidden again.
void backInRoom();
// The close of an interaction (a criticism, chat, pocket money, talk or errand): the controller
// removed, the girl's mood face drawn anew, the function menu and the status display shown, the
// month's family-room interaction marked, and the girl's figure left hidden. The caller then
// shows its room.
void closeInteraction(const engine::Ptr<engine::Node>& controller);

// Adds one to a story flag's status (a counter or a strength); false when the flag does not exist.
bool addToFlag(const char* name, int amount);
// A story flag's status, 0 for a flag that does not exist (logged).
int flagStatus(const char* name);
void setFlag(const char* name, int status);

}  // namespace game::familyroom
