/*
 * Holds the diet table and plays the short scene that follows a change of diet. The scene puts its
 * dialogue box straight on the running scene and makes itself the box's delegate; the end of the
 * dialogue arrives at getBackAction, which removes the layer, leaves the street or garden if one
 * is open and shows the home screen again. The month's body effects do not depend on the scene:
 * they read the saved diet afresh through currentDietIndex.
 */
#include "home/kitchen_layer.h"

#include "engine/director.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "home/game_main_function_menu_layer.h"
#include "home/girl_layer.h"
#include "home/home_chrome.h"
#include "home/main_person_info_layer.h"
#include "home/street_hubs.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "story/dialog_box_layer.h"

namespace game {

using namespace engine;

const std::array<Diet, KitchenLayer::DietCount> KitchenLayer::Diets = {{
    {45, -2, -4, 5, "粗茶淡饭"},
    {85, -1, -1, 4, "家常便饭"},
    {120, 3, 1, 3, "荤素搭配"},
    {160, 6, 2, 2, "顿顿好菜"},
}};

// The range is checked before the cast, since -1 as a size_t would index far past the table. Both
// -1 and 4 give row 2, with its food cost of 120.
const Diet& KitchenLayer::dietOf(int index) {
    return Diets[size_t(index >= 0 && index < DietCount ? index : NewGameDiet)];
}

int KitchenLayer::currentDietIndex() {
    int index = Property::sharedProperty()->getDietIndex();
    if (index >= 0 && index < DietCount) return index;
    logf("diet %d does not exist; the household eats diet %d", index, NewGameDiet);
    return NewGameDiet;
}

Ptr<KitchenLayer> KitchenLayer::create(int dietIndex) { return makeNode<KitchenLayer>(dietIndex); }

bool KitchenLayer::init(int dietIndex) {
    if (!Layer::init()) return false;
    setName("KitchenLayer");
    auto background = Sprite::create(Background);
    background->setName("kitchen");
    background->setPosition(WIDTH / 2, HEIGHT / 2);
    background->setScale(2);
    addChild(background);

    // The key table is a plain array without a check of its own, so the index is settled first: 7
    // plays kitchen2.
    const int index = dietIndex >= 0 && dietIndex < DietCount ? dietIndex : NewGameDiet;
    const DialogueKey& key = kKitchenDialogue[index];
    auto box = DialogBoxLayer::create_A(Dialog::create(key.fileName, key.key)->getDialogs_A(), {WIDTH * 0.5f, 0});
    DialogBoxLayer::setDelegate(selfAs<KitchenLayer>());
    if (auto scene = Director::shared().getRunningScene(); scene && box) scene->addChild(box, DialogBoxZ);
    return true;
}

void KitchenLayer::getBackAction() {
    // Keeps the layer alive until the function ends, although removeFromParent may let go of its
    // last other reference.
    auto keep = self();
    removeFromParent();
    auto scene = Director::shared().getRunningScene();
    auto menu = GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer();
    if (menu && menu->m_isGoStreet) {
        // Mended: the street's own way home, so the status display comes back to its place and
        // shows the money again, as when the player walks home.
        menu->getBackAction();
        if (scene) scene->removeChildByTag(GoStreetLayerTag);
    }
    if (StreetHubs::isGarden) {
        if (scene) scene->removeChildByTag(GardenLayerTag);
        // Cleared together with the layer, because the attribute sheet reads this flag to decide
        // whether there is a garden to hide or show.
        StreetHubs::isGarden = false;
    }
    if (menu) menu->closeFamilyRoom();
    HomeChrome::setVisible(true);
    Girl::sharedGirl()->loadGirlExpression();
    GirlLayer::showAtHome();
}

void KitchenLayer::changeGirlPhysicalpowerWeight() {
    const Diet& diet = dietOf(currentDietIndex());
    Property::sharedProperty()->setPhysicalpower(diet.physicalpower);
    auto* household = MainPersonInfo::sharedMainPersonInfo();
    household->setWeight(diet.weight);
    // One draw decides both, so stature and bust grow together or not at all. With a growthChance
    // of 5 the draw is 0 to 4, and only 0 passes.
    if (Random::range(0, diet.growthChance - 1) == 0) {
        household->setStature(1);
        household->setBust(1);
    }
}

}  // namespace game
