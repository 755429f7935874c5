/*
 * Plays one line of the monthDiet list and charges the food, with a single diet index choosing
 * both, so the words and the cost belong together. All of this happens while the layer is being
 * built; afterwards it only waits as the dialogue box's delegate for the call that starts the run.
 */
#include "home/month_diet_layer.h"

#include "engine/director.h"
#include "engine/notifications.h"
#include "foundation/config.h"
#include "home/girl_layer.h"
#include "home/kitchen_layer.h"
#include "model/main_person_info.h"
#include "story/dialog_box_layer.h"

namespace game {

using namespace engine;

Ptr<MonthDietLayer> MonthDietLayer::create() { return makeNode<MonthDietLayer>(); }

bool MonthDietLayer::init() {
    if (!Layer::init()) return false;
    setName("MonthDietLayer");
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setVisible(false);

    const int diet = KitchenLayer::currentDietIndex();
    const DialogueKey& key = kMonthDietDialogue[0];
    auto lines = Dialog::create(key.fileName, key.key)->getDialogs_A();
    // Only this diet's line; a table without it leaves the box nothing to show, and the box
    // then hands back at once.
    DialogPtr line = size_t(diet) < lines->size() ? (*lines)[size_t(diet)] : nullptr;
    auto box = DialogBoxLayer::create_A(makeDialogList(line ? DialogArray{line} : DialogArray{}), {WIDTH * 0.5f, 0});
    DialogBoxLayer::setDelegate(selfAs<MonthDietLayer>());
    if (auto scene = Director::shared().getRunningScene(); scene && box) scene->addChild(box, DialogBoxZ);

    // setMoney takes a change, hence the minus: diet 3 passes -160. The charge is made here,
    // without waiting for the dialogue to end.
    MainPersonInfo::sharedMainPersonInfo()->setMoney(-KitchenLayer::dietOf(diet).foodCost);
    return true;
}

void MonthDietLayer::getBackAction() {
    // Holds the layer through the notification and its own removal.
    auto keep = self();
    NotificationCenter::shared().post(EXECUTE_EVENT);
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setVisible(true);
    removeFromParent();
}

}  // namespace game
