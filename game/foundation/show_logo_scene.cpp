#include "foundation/show_logo_scene.h"

#include <nlohmann/json.hpp>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/main_menu_scene.h"
#include "foundation/music.h"
#include "foundation/save_data.h"
#include "foundation/sound_helper.h"
#include "foundation/start_up_links.h"

namespace game {

using namespace engine;

Ptr<ShowLogoScene> ShowLogoScene::createScene() { return makeNode<ShowLogoScene>(); }

bool ShowLogoScene::init() {
    if (!Scene::init()) return false;
    setName("ShowLogoScene");

    // Both save templates are checked before any save is read or written: a template that is
    // not of its form stops start-up here, naming its file, instead of going over a record.
    DataRegistry::defaultTemplate();
    DataRegistry::recordTemplate();
    common::removeStrayTemporaries();

    // Early loads: the music table, the slot-save template as the current record, the start
    // volume and the logo music, then the diamond-shop and achievement tables.
    DataRegistry::MusicTxt = loadDataTable("music");
    common::useSlotSaveTemplate();
    double volume = 0.4;
    if (auto it = DataRegistry::DefaultTxt.find("musicVolume");
        it != DataRegistry::DefaultTxt.end() && it->is_number())
        volume = it->get<double>();
    SoundHelper::setMusicVolume(volume);
    SoundHelper::playBGM(common::getMusicPath("music", kLogoMusic), true);
    DataRegistry::loadLogoTables();

    // The pictures, bottom up. Each logo layer holds its one picture; every child gets its own
    // copy of the sequence.
    m_workroom = StartUpLinks::make(StartUpLinks::createWorkroomLogoLayer, "studio logo layer");
    if (m_workroom) {
        addChild(m_workroom, WorkroomZ);
        for (const auto& child : m_workroom->getChildren())
            child->runAction(Sequence::create({DelayTime::create(kWorkroomShown), FadeTo::create(kFade, kWorkroomDimmed),
                                               CallFunc::create([] { RemoveLayerCallBack(); })}));
    }
    m_company = StartUpLinks::make(StartUpLinks::createCompanyLogoLayer, "publisher logo layer");
    if (m_company) {
        addChild(m_company, CompanyZ);
        for (const auto& child : m_company->getChildren())
            child->runAction(Sequence::create({DelayTime::create(kCompanyShown), FadeOut::create(kFade)}));
    }
    auto splash = Sprite::create(kSplash);
    splash->setScale(kSplashScale);
    splash->setPosition(WIDTH / 2, HEIGHT / 2);
    splash->setName("splash");
    splash->runAction(Sequence::create({DelayTime::create(kSplashShown), FadeOut::create(kFade)}));
    addChild(splash, SplashZ);
    m_splash = splash;

    // Without a studio logo nothing would end the sequence: the scene ends it itself.
    if (!m_workroom || m_workroom->getChildren().empty())
        runAction(Sequence::create({DelayTime::create(kWorkroomShown + kFade), CallFunc::create([] { RemoveLayerCallBack(); })}));

    // The global record (read, or made and written) and the device identifier.
    common::loadGlobalRecordAtStartup();
    return true;
}

void ShowLogoScene::RemoveLayerCallBack() { LoadNextScene(); }

void ShowLogoScene::LoadNextScene() {
    auto next = MainMenuScene::createScene();
    if (next) Director::shared().replaceScene(next);
}

}  // namespace game
