// Background music and sound effects over SDL2_mixer.
//
// Paths are resources, found through FileUtils' search paths. A file that is missing or that
// cannot be read or decoded plays nothing; it is logged once per path for the whole run.
// Every command is also kept in a record (calls()) so tests can see what was asked for.
// In headless mode, or when no audio device opens, the record is all that happens.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class AudioEngine {
public:
    static AudioEngine& shared();

    // Opens the audio device unless headless. Calling it again first shuts down.
    void init(bool headless);
    // Stops everything and closes the device; later commands are only recorded.
    void shutdown();
    // True when sound really reaches a device (not headless, device opened).
    bool hasDevice() const { return m_device; }

    // Starts the file as the music in place of any music playing; plays once unless loop.
    // When the file cannot be played the old music stops all the same.
    void playBackgroundMusic(const std::string& path, bool loop);
    void stopBackgroundMusic();
    // True while music started by playBackgroundMusic is playing. Without a device, music
    // that was started counts as playing until it is stopped.
    bool isBackgroundMusicPlaying();

    // Plays the file as an effect over the music and other effects. Returns an id (> 0) for
    // the effect, or 0 when nothing plays.
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopAllEffects();

    // Volumes from 0 to 1; other values are clamped. Both start at 1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

    // One recorded command. op is the method's name ("playBackgroundMusic", "stopBackgroundMusic",
    // "playEffect", "stopAllEffects", "setBackgroundMusicVolume", "setEffectsVolume"); path is as
    // given (empty for stops and volumes); volume is the volume set, or for a play the volume it
    // plays at.
    struct Call {
        std::string op;
        std::string path;
        bool loop = false;
        float volume = 0;
    };
    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

private:
    AudioEngine() = default;
    ~AudioEngine();

    // The full path of a playable file, or "" (logged once) when there is none.
    std::string resolve(const std::string& path);
    void reportOnce(const std::string& path, const std::string& why);
    void haltMusic();
    void freeMusic();

    bool m_device = false;
    bool m_sdlAudio = false;
    bool m_musicStarted = false;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    unsigned m_nextEffectId = 1;
    _Mix_Music* m_music = nullptr;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::set<std::string> m_reported;
    std::vector<Call> m_calls;
};

}  // namespace engine
