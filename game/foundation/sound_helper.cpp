/*
 * Forwards music and effect requests to the engine's audio, dropping those without a path.
 * setMusicVolume() keeps three holders of the volume in step: the static musicVolume, the
 * slot-save record and the engine. Writing musicVolume directly would leave the other two behind.
 */
#include "foundation/sound_helper.h"

#include <nlohmann/json.hpp>

#include "engine/audio.h"
#include "engine/log.h"
#include "foundation/data_registry.h"

namespace game {

using namespace engine;

double SoundHelper::musicVolume = 0.4;

void SoundHelper::playBGM(const std::optional<std::string>& path, bool loop) {
    if (!path) {
        log("SoundHelper: no music to play; the music goes on unchanged");
        return;
    }
    AudioEngine::shared().playBackgroundMusic(*path, loop);
}

void SoundHelper::stopBGM() { AudioEngine::shared().stopBackgroundMusic(); }

void SoundHelper::playEffect(const std::optional<std::string>& path) {
    if (!path) {
        log("SoundHelper: no effect to play");
        return;
    }
    AudioEngine::shared().playEffect(*path);
}

void SoundHelper::stopAllEffect() { AudioEngine::shared().stopAllEffects(); }

void SoundHelper::setMusicVolume(double volume) {
    musicVolume = volume;
    Json& record = DataRegistry::DefaultTxt;
    // A null record turns into an object at its first key. Any other kind is passed over, because
    // a text key on a list or number throws; the volume still reaches the engine.
    if (record.is_null() || record.is_object()) record["musicVolume"] = volume;
    auto& audio = AudioEngine::shared();
    audio.setEffectsVolume(static_cast<float>(volume));
    audio.setBackgroundMusicVolume(static_cast<float>(volume));
}

double SoundHelper::getMusicVolume() { return musicVolume; }

}  // namespace game
