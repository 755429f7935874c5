/*
 * Creates the setup's root and lets its pages reach one another without holding pointers. The
 * static helpers go through the weak s_last, so once the root is gone they find nothing and do
 * nothing.
 */
#include "frontend/main_set_layer.h"

#include "engine/sprite.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "frontend/frontend_ui.h"
#include "frontend/set_name_layer.h"

namespace game {

using namespace engine;

Weak<MainSetLayer> MainSetLayer::s_last;
std::string MainSetLayer::s_fatherName, MainSetLayer::s_fatherMonth, MainSetLayer::s_fatherDays;
std::string MainSetLayer::s_girlName, MainSetLayer::s_girlMonth, MainSetLayer::s_girlDays, MainSetLayer::s_girlAnimal;

Ptr<MainSetLayer> MainSetLayer::create() {
    auto root = makeNode<MainSetLayer>();
    if (root) s_last = root;
    return root;
}

bool MainSetLayer::init() {
    if (!Layer::init()) return false;
    setName("MainSetLayer");
    SoundHelper::playBGM(common::getMusicPath("music", SetupMusic), true);
    // The texts are static and outlive a root, so they are emptied before the father page is made.
    s_fatherName = s_fatherMonth = s_fatherDays = "";
    s_girlName = s_girlMonth = s_girlDays = s_girlAnimal = "";
    addChild(frontend::fullScreen(Sprite::create(kBackground)), 0);
    auto father = SetFatherLayer::create();
    if (!father) return false;
    addChild(father, FatherPageZ, FatherPageTag);
    return true;
}

Ptr<Node> MainSetLayer::pageByTag(int tag) {
    auto root = last();
    return root ? root->getChildByTag(tag) : nullptr;
}

void MainSetLayer::showPage(int tag) {
    if (auto page = pageByTag(tag)) page->setVisible(true);
}

// PopUpZ (0) lies below the daughter page (2), so that page must be hidden for a pop-up to be
// seen.
void MainSetLayer::addPopUp(const Ptr<Node>& page) {
    auto root = last();
    if (root && page) root->addChild(page, PopUpZ);
}

}  // namespace game
