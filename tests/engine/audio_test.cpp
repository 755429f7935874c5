/*
 * Exercises the shared AudioEngine by what it records and reports, not by what is heard: its list
 * of calls, the ids it hands out and the lines in the log. The fixture writes small sound files
 * into a fresh folder, puts that folder first on the FileUtils search path and starts the engine
 * headless, so a test can name files by relative path. Engine, search path and log outlive a
 * single test, which is why set-up clears the records and tear-down puts both volumes back to 1.
 * One test restarts the engine with a device to reach real decoding.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files.h"
#include "engine/log.h"

using namespace engine;

namespace {

// A short, valid 8 kHz mono 16-bit WAV file of silence.
std::string tinyWav() {
    // 800 samples at 8000 a second last a tenth of a second; at two bytes each they take 1600
    // bytes.
    const uint32_t samples = 800, dataBytes = samples * 2;
    std::string w;
    // WAV numbers are little-endian, so the low byte goes first whatever the host's order: 1636
    // (0x664) is written as 64 06 00 00.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w += static_cast<char>(v >> (8 * i) & 0xFF); };
    auto u16 = [&](uint16_t v) { w += static_cast<char>(v & 0xFF); w += static_cast<char>(v >> 8); };
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the fmt chunk, 8 for the
    // data header, then the samples, hence 36 + 1600.
    w += "RIFF"; u32(36 + dataBytes); w += "WAVE";
    // In order: chunk size, PCM, one channel, sample rate, bytes per second (8000 * 2), bytes per
    // frame, bits per sample. These must agree with each other and with dataBytes if the sample
    // layout changes.
    w += "fmt "; u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
    w += "data"; u32(dataBytes); w.append(dataBytes, '\0');
    return w;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/jh_audio_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        // A folder name of its own each time: a bad path is logged once per run, not per test.
        m_sub = std::filesystem::path(m_dir).filename().string();
        std::filesystem::create_directories(m_dir + "/" + m_sub);
        auto& files = FileUtils::shared();
        files.writeFile(m_dir + "/" + path("theme.wav"), tinyWav());
        files.writeFile(m_dir + "/" + path("street.wav"), tinyWav());
        files.writeFile(m_dir + "/" + path("empty.mp3"), "");
        files.writeFile(m_dir + "/" + path("broken.mp3"), "not a sound at all");
        // Tear-down leaves the entry on the path, so the newest folder goes in front of those of
        // earlier tests.
        files.addSearchPath(m_dir, /*front=*/true);
        AudioEngine::shared().init(/*headless=*/true);
        AudioEngine::shared().clearCalls();
        logrec::clear();
    }
    void TearDown() override {
        AudioEngine::shared().shutdown();
        AudioEngine::shared().setBackgroundMusicVolume(1);
        AudioEngine::shared().setEffectsVolume(1);
        // Comes after the volume setters because those are recorded as calls too.
        AudioEngine::shared().clearCalls();
        std::filesystem::remove_all(m_dir);
    }
    // Counts lines holding the text, not occurrences: a line naming it twice adds one.
    static size_t logCount(const std::string& text) {
        size_t n = 0;
        for (const auto& l : logrec::lines()) n += l.find(text) != std::string::npos;
        return n;
    }
    std::string path(const std::string& name) const { return m_sub + "/" + name; }
    std::string m_dir, m_sub;
};

}  // namespace

TEST_F(AudioTest, RecordsMusicChangesAndVolumes) {
    auto& audio = AudioEngine::shared();
    EXPECT_FALSE(audio.hasDevice());
    audio.setBackgroundMusicVolume(0.4f);
    audio.playBackgroundMusic(path("theme.wav"), true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic(path("street.wav"), false);
    // Volumes are clamped to 0..1, and the clamped value is what gets recorded: 1.5 becomes 1.0
    // and -0.5 becomes 0.0.
    audio.setBackgroundMusicVolume(1.5f);
    audio.setEffectsVolume(-0.5f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    // An id of 0 means nothing was started; the same file played twice still gets two different
    // ids.
    unsigned a = audio.playEffect(path("theme.wav"));
    unsigned b = audio.playEffect(path("theme.wav"), true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    audio.stopAllEffects();
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    struct Expected {
        const char* op;
        std::string path;
        bool loop;
        // Music calls carry the music volume and effect calls the effects volume at that moment,
        // so the last two rows differ: 0.0 for the effects, 1.0 for the music.
        float volume;
    };
    const Expected expected[] = {
        {"setBackgroundMusicVolume", "", false, 0.4f},
        {"playBackgroundMusic", path("theme.wav"), true, 0.4f},
        {"playBackgroundMusic", path("street.wav"), false, 0.4f},
        {"setBackgroundMusicVolume", "", false, 1.0f},
        {"setEffectsVolume", "", false, 0.0f},
        {"playEffect", path("theme.wav"), false, 0.0f},
        {"playEffect", path("theme.wav"), true, 0.0f},
        {"stopAllEffects", "", false, 0.0f},
        {"stopBackgroundMusic", "", false, 1.0f},
    };
    const auto& calls = audio.calls();
    // Fatal on purpose: the loop below indexes expected by the size of calls.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].op, expected[i].op);
        EXPECT_EQ(calls[i].path, expected[i].path);
        EXPECT_EQ(calls[i].loop, expected[i].loop);
        EXPECT_FLOAT_EQ(calls[i].volume, expected[i].volume);
    }
}

TEST_F(AudioTest, MissingOrUnreadableFilePlaysNothingAndIsLoggedOnce) {
    auto& audio = AudioEngine::shared();
    audio.playBackgroundMusic(path("theme.wav"), true);
    audio.playBackgroundMusic(path("missing.mp3"), true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());  // the old music stopped, nothing new started
    audio.playBackgroundMusic(path("missing.mp3"), true);
    // The music call has already logged this path, so the effect must not add a second line: the
    // once-only rule spans both kinds of call.
    EXPECT_EQ(audio.playEffect(path("missing.mp3")), 0u);
    EXPECT_EQ(audio.playEffect(path("empty.mp3")), 0u);
    EXPECT_EQ(audio.playEffect(path("empty.mp3")), 0u);
    EXPECT_EQ(audio.playEffect(""), 0u);

    EXPECT_EQ(logCount(path("missing.mp3")), 1u);
    EXPECT_EQ(logCount(path("empty.mp3")), 1u);
    // Three music calls and four effect calls, the one with an empty path included.
    EXPECT_EQ(audio.calls().size(), 7u);  // every call is recorded all the same
}

TEST_F(AudioTest, WithAnAudioDevicePlaysRealFilesAndSkipsUndecodableOnes) {
    // SDL's dummy driver stands in for a sound card.
    ::setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    auto& audio = AudioEngine::shared();
    // Replaces the headless start made by SetUp, without a shutdown in between.
    audio.init(/*headless=*/false);
    if (!audio.hasDevice()) GTEST_SKIP() << "no audio device could be opened";

    audio.setEffectsVolume(0.5f);
    audio.playBackgroundMusic(path("theme.wav"), true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_NE(audio.playEffect(path("street.wav")), 0u);
    EXPECT_NE(audio.playEffect(path("street.wav")), 0u);  // cached the second time

    EXPECT_EQ(audio.playEffect(path("broken.mp3")), 0u);
    EXPECT_EQ(audio.playEffect(path("broken.mp3")), 0u);
    audio.playBackgroundMusic(path("broken.mp3"), false);
    // The theme was playing until now; a file that cannot be decoded still ends the music before
    // it.
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(logCount(path("broken.mp3")), 1u);

    audio.stopAllEffects();
    // One volume change, two music calls, four effects and one stop make eight.
    EXPECT_EQ(audio.calls().size(), 8u);
    // TearDown shuts down again, so a second shutdown has to be harmless.
    audio.shutdown();
    EXPECT_FALSE(audio.hasDevice());
}
