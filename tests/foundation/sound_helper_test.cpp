#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/music.h"
#include "foundation/registry_fixture.h"
#include "foundation/sound_helper.h"
#include "support/test_env.h"

namespace {

using engine::AudioEngine;
using game::DataRegistry;
using game::SoundHelper;
using game::common::getMusicPath;

// The slot-save template as the logo scene makes it the current record.
jhtest::Doc logoSlotTemplate() {
    if (engine::FileUtils::shared().isFileExist("jsondata/default.json"))
        return jhtest::Doc(*game::loadDataTable("default"));
    // Until the template table is in the tree: its one key that matters here.
    return jhtest::Doc::parse(R"({"musicVolume": 0.4})");
}

// What the logo scene does for sound, in its order.
void startUp() {
    DataRegistry::MusicTxt = game::loadDataTable("music");
    jhtest::setCurrentSlot(logoSlotTemplate());
    SoundHelper::setMusicVolume(jhtest::currentSlot()["musicVolume"].asNumber());
    SoundHelper::playBGM(getMusicPath("music", 27), true);
}

// What the opening scene does for sound, in its order.
void openingScene() {
    SoundHelper::playBGM(getMusicPath("music", 12), true);
    SoundHelper::setMusicVolume(0.2);
}

class SoundHelperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { jhtest::useSourceResources(); }
    void SetUp() override {
        m_record = jhtest::Doc(DataRegistry::DefaultTxt);
        m_music = DataRegistry::MusicTxt;
        m_volume = SoundHelper::musicVolume;
        DataRegistry::MusicTxt = game::loadDataTable("music");
        AudioEngine::shared().init(true);
        AudioEngine::shared().clearCalls();
    }
    void TearDown() override {
        jhtest::setCurrentSlot(m_record);
        DataRegistry::MusicTxt = m_music;
        SoundHelper::setMusicVolume(m_volume);
        jhtest::setCurrentSlot(m_record);
        AudioEngine::shared().clearCalls();
    }

    static const std::vector<AudioEngine::Call>& calls() { return AudioEngine::shared().calls(); }
    static void expectVolumes(double v) {
        EXPECT_DOUBLE_EQ(SoundHelper::getMusicVolume(), v);
        EXPECT_FLOAT_EQ(AudioEngine::shared().getBackgroundMusicVolume(), float(v));
        EXPECT_FLOAT_EQ(AudioEngine::shared().getEffectsVolume(), float(v));
    }

private:
    jhtest::Doc m_record;
    game::DataTable m_music;
    double m_volume = 0;
};

TEST_F(SoundHelperTest, StartUpSetsTheTemplateVolumeThenLoopsTheLogoMusic) {
    startUp();
    ASSERT_EQ(calls().size(), 3u);
    EXPECT_EQ(calls()[0].op, "setEffectsVolume");
    EXPECT_FLOAT_EQ(calls()[0].volume, 0.4f);
    EXPECT_EQ(calls()[1].op, "setBackgroundMusicVolume");
    EXPECT_FLOAT_EQ(calls()[1].volume, 0.4f);
    EXPECT_EQ(calls()[2].op, "playBackgroundMusic");
    EXPECT_EQ(calls()[2].path, "musics/music/YinYue_25.mp3");
    EXPECT_TRUE(calls()[2].loop);
    EXPECT_FLOAT_EQ(calls()[2].volume, 0.4f);
    expectVolumes(0.4);
}

TEST_F(SoundHelperTest, OpeningSceneLoopsItsMusicAndStoresVolumePointTwo) {
    startUp();
    AudioEngine::shared().clearCalls();
    openingScene();
    ASSERT_EQ(calls().size(), 3u);
    EXPECT_EQ(calls()[0].op, "playBackgroundMusic");
    EXPECT_EQ(calls()[0].path, "musics/music/YinYue_12.mp3");
    EXPECT_TRUE(calls()[0].loop);
    EXPECT_EQ(calls()[1].op, "setEffectsVolume");
    EXPECT_FLOAT_EQ(calls()[1].volume, 0.2f);
    EXPECT_EQ(calls()[2].op, "setBackgroundMusicVolume");
    EXPECT_FLOAT_EQ(calls()[2].volume, 0.2f);
    EXPECT_EQ(jhtest::currentSlot()["musicVolume"].asNumber(), 0.2);
    expectVolumes(0.2);
}

TEST_F(SoundHelperTest, SaveWithVolumeZeroStillStartsAtPointFour) {
    // One play: the opening scene, then the player mutes everything.
    startUp();
    openingScene();
    SoundHelper::setMusicVolume(0);
    expectVolumes(0);
    const jhtest::Doc saved(DataRegistry::DefaultTxt);  // the record as the save writes it
    ASSERT_EQ(saved["musicVolume"].asNumber(), 0);

    // Next launch: start-up, then the loader makes the saved record the current one.
    AudioEngine::shared().clearCalls();
    startUp();
    jhtest::setCurrentSlot(saved);
    expectVolumes(0.4);
    for (const auto& c : calls()) {
        if (c.op == "setEffectsVolume" || c.op == "setBackgroundMusicVolume") {
            EXPECT_FLOAT_EQ(c.volume, 0.4f);
        }
    }
    // The record keeps what was saved until the next change of volume.
    EXPECT_EQ(jhtest::currentSlot()["musicVolume"].asNumber(), 0);
    SoundHelper::setMusicVolume(0.6);
    EXPECT_EQ(jhtest::currentSlot()["musicVolume"].asNumber(), 0.6);
}

TEST_F(SoundHelperTest, PlayingAndStoppingReachTheEngine) {
    SoundHelper::playBGM("musics/music/YinYue_8.mp3");
    SoundHelper::playEffect(getMusicPath("dub", 3));
    SoundHelper::stopAllEffect();
    SoundHelper::stopBGM();
    ASSERT_EQ(calls().size(), 4u);
    EXPECT_EQ(calls()[0].op, "playBackgroundMusic");
    EXPECT_FALSE(calls()[0].loop);  // once unless asked to loop
    EXPECT_EQ(calls()[1].op, "playEffect");
    EXPECT_EQ(calls()[1].path, "musics/dub/pianTou/3.mp3");
    EXPECT_FALSE(calls()[1].loop);
    EXPECT_EQ(calls()[2].op, "stopAllEffects");
    EXPECT_EQ(calls()[3].op, "stopBackgroundMusic");
}

TEST_F(SoundHelperTest, PlayingNothingLeavesTheMusicPlaying) {
    SoundHelper::playBGM(getMusicPath("music", 8), true);
    AudioEngine::shared().clearCalls();
    engine::logrec::clear();
    SoundHelper::playBGM(getMusicPath("music", 99), true);
    SoundHelper::playEffect(getMusicPath("soundEffect", 99));
    EXPECT_TRUE(calls().empty());  // the music playing is neither stopped nor replaced
    EXPECT_TRUE(engine::logrec::contains("SoundHelper"));
}

}  // namespace
