// The settings panel's options page: the music slider, the game-speed slider (inverted: its
// right end is the fastest speed), the account switch and the return to the main menu. The
// class also answers for the three services the rest of the game calls without the page: the
// whole-game save, the game speed and the tip bar.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/slider.h"
#include "foundation/option_services.h"

namespace game {

class OptionLayer : public engine::Layer {
public:
    // The speed slider's scale: slider value = SpeedSum - game speed.
    static constexpr float SpeedSum = 15;
    static constexpr int ReturnMenuLayerZ = 5;
    // On the settings panel: above its left menu (2).
    static constexpr int PanelReturnMenuLayerZ = 5;

    static engine::Ptr<OptionLayer> create();
    bool init() override;
    const char* className() const override { return "OptionLayer"; }

    void accountCallback();
    void returnCallback();

    engine::Ptr<engine::Slider> getMusicSlider() const { return m_musicSlider; }
    engine::Ptr<engine::Slider> getSpeedSlider() const { return m_speedSlider; }

    // --- the class services ---
    static inline double& gameSpeed = OptionServices::gameSpeed;
    static nlohmann::json& saveData();
    static double getGameSpeed() { return OptionServices::getGameSpeed(); }
    static void createTooltip(const std::string& key) { OptionServices::createTooltip(key); }

private:
    engine::Ptr<engine::Slider> m_musicSlider, m_speedSlider;
};

}  // namespace game
