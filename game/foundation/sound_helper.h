// Music and effects of the whole game, over the engine's audio. One volume serves music and
// effects alike; every change of it is written into the current slot-save record, but a loaded
// save's volume is never applied (each start sets the template's).
#pragma once

#include <optional>
#include <string>

namespace game {

class SoundHelper {
public:
    // Starts the file as the background music in place of any music playing; loops when loop
    // is true. Given nothing (a look-up that found no row) it logs and leaves the music as it is.
    static void playBGM(const std::optional<std::string>& path, bool loop = false);
    static void stopBGM();
    // Plays the file once over the music and other effects; nothing is logged and not played.
    static void playEffect(const std::optional<std::string>& path);
    static void stopAllEffect();

    // Sets the one volume (0 to 1), stores it as musicVolume of DataRegistry::DefaultTxt and
    // gives it to the engine's effects and music.
    static void setMusicVolume(double volume);
    static double getMusicVolume();

    // The current volume; 0.4 until something sets it.
    static double musicVolume;
};

}  // namespace game
