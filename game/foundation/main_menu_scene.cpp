/*
 * Builds the title scene: the quit layer goes in first, and when StartUpLinks::make gives no title
 * the scene is returned without one.
 */
#include "foundation/main_menu_scene.h"

#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/start_up_links.h"

namespace game {

using namespace engine;

Ptr<Scene> MainMenuScene::createScene() {
    auto scene = Scene::create();
    scene->setName("MainMenuScene");
    scene->addChild(common::Android_quitCallback(), QuitLayerZ);
    if (auto title = StartUpLinks::make(StartUpLinks::createTitlesPlayLayer, "title layer")) scene->addChild(title, TitleZ);
    return scene;
}

}  // namespace game
