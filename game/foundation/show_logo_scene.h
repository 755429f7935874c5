// The scene the program starts in: the early loads, the channel splash, the publisher logo and
// the studio logo with their timed fades, then the title scene.
//
// Timeline from the scene's first frame: the splash is fully shown for 1.0 s and fades out in
// 0.4 s; the publisher logo below it for 2.4 s, fading out in 0.4 s; the studio logo at the
// bottom for 3.4 s, then fades to opacity 120 in 0.4 s, and at 3.8 s the title scene replaces
// this one at once. The scene takes no input.
#pragma once

#include "engine/node.h"
#include "foundation/save_data.h"

namespace game {

class ShowLogoScene : public engine::Scene {
public:
    // Settings of the save files.
    static constexpr int SaveWay = SaveFiles::SaveWay;
    static constexpr const char* UserName = SaveFiles::UserName;
    static constexpr const char* UserRecordName = SaveFiles::UserRecordName;

    static constexpr const char* kSplash = "images/qdLogo/shanpinghengban.jpg";
    static constexpr float kSplashScale = 1.5f;
    static constexpr float kSplashShown = 1.0f;
    static constexpr float kCompanyShown = 2.4f;
    static constexpr float kWorkroomShown = 3.4f;
    static constexpr float kFade = 0.4f;
    static constexpr uint8_t kWorkroomDimmed = 120;
    static constexpr int kLogoMusic = 27;
    // Drawing orders of the three pictures (studio at the bottom).
    enum { WorkroomZ = 0, CompanyZ = 1, SplashZ = 2 };

    // Runs the early loads and builds the logo sequence; nothing when a load fails.
    static engine::Ptr<ShowLogoScene> createScene();
    bool init() override;
    const char* className() const override { return "ShowLogoScene"; }

    // The end of the logo sequence: goes on to the title scene.
    static void RemoveLayerCallBack();
    // Replaces the running scene with a new title scene, without a transition.
    static void LoadNextScene();

    engine::Ptr<engine::Node> getSplash() const { return m_splash; }
    engine::Ptr<engine::Node> getCompanyLayer() const { return m_company; }
    engine::Ptr<engine::Node> getWorkroomLayer() const { return m_workroom; }

private:
    engine::Ptr<engine::Node> m_splash, m_company, m_workroom;
};

}  // namespace game
