// Screen constants, drawing orders, touch priorities and the two month-run notifications.
//
// Every screen places itself with WIDTH, HEIGHT and OFFSET: the visible size of the view in
// design points (640 high and at least 853 wide, origin at the bottom left; taller than 640
// only on a screen narrower than 4:3) and the shift that centres the 853-point design on a
// wider screen. They are read once from the engine, before the first scene
// (Config::loadScreenSize); until then they hold the 853 x 640 design.
#pragma once

#include "engine/types.h"

namespace game {
inline namespace Config {

// --- screen ---
inline float WIDTH = 853;
inline float HEIGHT = 640;
inline float OFFSET = 0;  // (WIDTH - 853) / 2, not rounded
constexpr float DESIGN_WIDTH = 853;
// Reads WIDTH, HEIGHT and OFFSET from the engine's visible size.
void loadScreenSize();

// --- fonts ---
inline constexpr const char* MVFONT = "FZCuYuan-M03S.ttf";
inline constexpr const char* SHOPMALLFONT = "FZCuYuan-M03S.ttf";

// Size of the adventure's small inset pictures.
inline constexpr engine::Size Small_Image_Size{569, 320};

// --- drawing orders ---
constexpr int DialogBoxBgZ = 5;           // a dialogue's background picture
constexpr int DialogBoxNPCZ = 6;          // a dialogue portrait
constexpr int DialogBoxInsetZ = 7;        // a dialogue's inset picture
constexpr int DialogBoxZ = 9;             // the dialogue box, most layers opened over the home
constexpr int DialogBoxChooseLayerZ = 11; // a choice overlay
constexpr int WaitLayerZ = 10;            // the busy overlay on the running scene
constexpr int TooltipZ = 12;              // tip bars on the running scene
constexpr int QuitLayerZ = 100;           // the back-key quit layer of a scene

// --- touch priorities (a lower number receives a touch first) ---
constexpr int DialogBoxPriority = -300;        // the dialogue box
constexpr int DialogBoxMenuPriority = -320;    // the dialogue box's menus
constexpr int DialogBoxChoosePriority = -350;  // choice overlays, modal prompts, the quit dialog
constexpr int WaitPriority = -500;             // the busy overlay
constexpr int NoCallPriority = -1000;          // the touch blockers' menus

// --- notifications of the month run ---
inline constexpr const char* EXECUTE_EVENT = "executeEvent";  // resume the month run
inline constexpr const char* PAUSE_EVENT = "pauseEvent";      // pause the month run

// Fixed tags of children of the running scene that other screens look up.
enum SceneChildTag {
    GoStreetLayerTag = 11,
    GardenLayerTag = 12,
    FatherRoomLayerTag = 21,
    BrotherRoomLayerTag = 22,
    DressingRoomLayerTag = 40,
    BagsLayerTag = 41,
    BlurBgTag = 301,
    RiskMapLayerTag = 411,
};

}  // namespace Config
}  // namespace game
