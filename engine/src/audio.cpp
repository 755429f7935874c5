/*
 * Plays one music track at a time and overlapping effects through SDL_mixer, and notes play, stop
 * and volume calls in m_calls whether or not there is a device. init opens the device; when it is
 * headless or the opening fails, m_device stays false and the same calls still look up their files
 * and keep their state, but make no sound. Play calls go through resolve, which logs a bad path
 * once. Volumes are kept here as 0 to 1 and turned into mixer units only when handed to the
 * device.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {

namespace {

float clampVolume(float v) {
    // Clamping NaN gives NaN back, which has no meaningful whole-number volume, so it becomes
    // silence.
    if (std::isnan(v)) return 0.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int mixVolume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

bool readable(const std::string& full) {
    std::ifstream in(full, std::ios::binary);
    // The peek also refuses an empty file, which opens without error but holds no sound.
    return in.good() && in.peek() != std::ifstream::traits_type::eof();
}

}  // namespace

AudioEngine& AudioEngine::shared() {
    static AudioEngine instance;
    return instance;
}

AudioEngine::~AudioEngine() {
    // The device, if any, is left to the process end; SDL may already be gone here.
}

void AudioEngine::init(bool headless) {
    // Lets init be called again: whatever an earlier call opened is closed first.
    shutdown();
    if (headless) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logf("audio: no audio device (%s); sound is off", SDL_GetError());
        return;
    }
    m_sdlAudio = true;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        logf("audio: Mix_OpenAudio failed (%s); sound is off", Mix_GetError());
        // Undoes the steps already taken, latest first, so a failed opening leaves nothing half
        // started.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_sdlAudio = false;
        return;
    }
    Mix_AllocateChannels(16);
    // Applies volumes that were set before the device was open.
    Mix_VolumeMusic(mixVolume(m_musicVolume));
    Mix_Volume(-1, mixVolume(m_effectsVolume));
    m_device = true;
}

void AudioEngine::freeMusic() {
    if (m_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
}

// The order matters: channels are halted before their chunks are freed, and music and chunks go
// before the device is closed. The two flags are separate because SDL audio can be up without an
// open mixer. Calling it twice does nothing more.
void AudioEngine::shutdown() {
    m_musicStarted = false;
    if (m_device) {
        Mix_HaltChannel(-1);
        freeMusic();
        for (auto& [path, chunk] : m_chunks) Mix_FreeChunk(chunk);
        m_chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        m_device = false;
    }
    if (m_sdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_sdlAudio = false;
    }
}

void AudioEngine::reportOnce(const std::string& path, const std::string& why) {
    // insert reports true only for a new path, so a sound asked for every frame is logged once.
    // The set is keyed by path alone: after "missing", another problem with the same path isn't
    // logged.
    if (m_reported.insert(path).second) log("audio: " + why + ": " + path);
}

// Returns the full path, or an empty string after reporting. It runs without a device too, so
// headless runs also reveal missing sounds.
std::string AudioEngine::resolve(const std::string& path) {
    std::string full = path.empty() ? std::string() : FileUtils::shared().fullPathForFilename(path);
    if (full.empty()) {
        reportOnce(path, "sound file missing");
        return {};
    }
    if (!readable(full)) {
        reportOnce(path, "sound file unreadable");
        return {};
    }
    return full;
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    m_calls.push_back({"playBackgroundMusic", path, loop, m_musicVolume});
    // The old track stops first, so it doesn't play on when the new one turns out to be missing.
    haltMusic();

    std::string full = resolve(path);
    if (full.empty()) return;
    if (!m_device) {
        // With no device this flag alone stands for the playing track, so even an unlooped one
        // counts as playing until it is stopped or replaced.
        m_musicStarted = true;
        return;
    }
    m_music = Mix_LoadMUS(full.c_str());
    if (!m_music) {
        reportOnce(path, std::string("sound file not playable (") + Mix_GetError() + ")");
        return;
    }
    // For music, -1 repeats without end and 1 plays once.
    if (Mix_PlayMusic(m_music, loop ? -1 : 1) != 0) {
        logf("audio: cannot play %s (%s)", path.c_str(), Mix_GetError());
        freeMusic();
        return;
    }
    m_musicStarted = true;
}

void AudioEngine::stopBackgroundMusic() {
    m_calls.push_back({"stopBackgroundMusic", "", false, m_musicVolume});
    haltMusic();
}

void AudioEngine::haltMusic() {
    m_musicStarted = false;
    if (m_device) freeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() {
    if (!m_musicStarted) return false;
    // With a device the mixer is asked as well, because an unlooped track ends by itself while
    // m_musicStarted stays set.
    if (m_device) return m_music && Mix_PlayingMusic() != 0;
    return true;
}

// Returns 0 when the effect can't be played, otherwise a number from a running counter, which
// isn't the mixer channel. Without a device a readable file still gets a number.
unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    m_calls.push_back({"playEffect", path, loop, m_effectsVolume});
    std::string full = resolve(path);
    if (full.empty()) return 0;
    if (m_device) {
        Mix_Chunk* chunk = nullptr;
        auto it = m_chunks.find(full);
        if (it != m_chunks.end()) {
            chunk = it->second;
        } else {
            chunk = Mix_LoadWAV(full.c_str());
            if (!chunk) {
                reportOnce(path, std::string("sound file not playable (") + Mix_GetError() + ")");
                return 0;
            }
            // Loaded effects are kept by full path until shutdown, so each file is decoded once
            // and later plays start from memory.
            m_chunks.emplace(full, chunk);
        }
        // For effects the count means extra repeats, so 0 plays once, unlike the 1 used for music.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            // Every channel busy: the effect is dropped, as a mixer does.
            return 0;
        }
        Mix_Volume(channel, mixVolume(m_effectsVolume));
    }
    return m_nextEffectId++;
}

void AudioEngine::stopAllEffects() {
    m_calls.push_back({"stopAllEffects", "", false, m_effectsVolume});
    if (m_device) Mix_HaltChannel(-1);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    // Notes the clamped volume, not the one asked for: a call with 1.5 is recorded as 1.
    m_calls.push_back({"setBackgroundMusicVolume", "", false, m_musicVolume});
    if (m_device) Mix_VolumeMusic(mixVolume(m_musicVolume));
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    m_calls.push_back({"setEffectsVolume", "", false, m_effectsVolume});
    if (m_device) Mix_Volume(-1, mixVolume(m_effectsVolume));
}

}  // namespace engine
