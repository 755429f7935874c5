// The gem lane's stock belongs to the streets, above the story engine, yet the game scene, the
// whole-game save and the return to the main menu must reach it. The streets fill this link
// (registerStreetServices, street/street_services.h); an empty step logs a line and does
// nothing, so a save keeps the slot save's gem-lane lists as they were loaded.
#pragma once

#include <functional>

namespace game {

struct GemLaneLink {
    using Step = std::function<void()>;
    static Step initGemLaneSellPropArray;  // the game scene: build the stock (once per play)
    static Step saveData;                  // the whole-game save: the stock into the slot save
    static Step releaseData;               // the return to the main menu: drop the stock

    static void init() { run(initGemLaneSellPropArray, "initGemLaneSellPropArray"); }
    static void save() { run(saveData, "saveData"); }
    static void release() { run(releaseData, "releaseData"); }

private:
    static void run(const Step& step, const char* what);
};

}  // namespace game
