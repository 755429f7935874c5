// The loading screen that the title shows after a login, and (through DataRegistry) the
// process-wide registry of game data. It fills the registry in ten stages 0.12 s apart behind
// a progress bar, then reads the slot save (or keeps the template), rebuilds the story flags
// and hands over to the main menu.
//
// Timeline from create: stage 1 at 1.0 s, stage n at 1.0 + 0.12 (n - 1) s; each stage moves
// the bar from 10 (n - 1) % to 10 n % over 0.1 s; after stage 10's move the main menu comes.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/sprite.h"
#include "foundation/data_registry.h"

namespace game {

// The progress bar: the left part of its picture, percentage 0 to 100.
class LoadingBar : public engine::Sprite {
public:
    static engine::Ptr<LoadingBar> create(const std::string& frameName);
    void setPercentage(float p);
    float getPercentage() const { return m_percentage; }
    const char* className() const override { return "LoadingBar"; }
    void draw(engine::Renderer& r, const engine::Affine& world, uint8_t opacity, engine::Color3B color) override;

private:
    float m_percentage = 0;
};

class LoadingLayer : public engine::Layer, public DataRegistry {
public:
    static engine::Ptr<LoadingLayer> create();
    bool init() override;
    const char* className() const override { return "LoadingLayer"; }
    void onEnter() override;
    void onExit() override;

    // Runs the current stage and schedules the next one.
    void loadingResourse();
    // Moves the bar and the cursor to the current stage's value; at 100 ends the loading.
    void refreshProgress();
    // The step after the last stage: slot save, story flags, main menu.
    void enterNextLayer();

    // The slot-save read shared with the main menu's continue: when the file is there, reads
    // it (common::getNativeData), gives a gameEvent list without a 442nd entry 58 more zeros
    // and rebuilds the story flags (new-game flag clear). Returns false, doing nothing, when
    // there is no file.
    static bool readSlotSave();
    // The gameEvent list of the current slot-save record grows by 58 zeros when it has no
    // 442nd entry (a save of 441 flags thus reaches 499).
    static void extendStoryFlagList();

    // The story engine registers how the story flags are built (Event::initEventData).
    using StoryFlagBuilder = std::function<void(bool newGame)>;
    static void setStoryFlagBuilder(StoryFlagBuilder builder);
    static void buildStoryFlags(bool newGame);

    // Loader state, one loader at a time: the stage about to run (1 to 11), the bar's target
    // and previous values in percent.
    static int m_stage;
    static float m_targetValue;
    static float m_previousValue;
    // The error that stopped the loading, or "" (a table that cannot be read or parsed).
    static std::string m_loadError;

    // Strip timer: every 0.3 s the strip moves 20 points right; from 464 it jumps back to -1.
    static constexpr float kStripInterval = 0.3f;
    static constexpr float kStripStep = 20;
    static constexpr float kStripWrap = 464;
    static constexpr float kStripWidth = 484;
    static constexpr const char* kStripTimer = "loadingStrip";

    engine::Ptr<engine::Node> getStrip() const { return m_strip; }
    engine::Ptr<LoadingBar> getBar() const { return m_bar; }
    engine::Ptr<engine::Sprite> getCursor() const { return m_cursor; }

private:
    engine::Ptr<engine::Node> m_strip;
    engine::Ptr<LoadingBar> m_bar;
    engine::Ptr<engine::Sprite> m_cursor;
    void moveStrip();
    void stopWithError(const std::string& message);
};

}  // namespace game
