// The panel the bag and the wardrobe share: the picture on the right of the screen, its row of
// kind tabs with the selected tab's marker, its close button, and the blurred backdrop the two
// screens lay over the scene behind the figure. Every horizontal place is shifted by
// 1.5 x OFFSET on screens wider than the design, as the goods grid is.
#pragma once

#include <string>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "home/captioned_picture.h"

namespace game {

struct BagPanel {
    // Before the shift: the panel is centred under the grid's middle, the tabs run above the
    // grid, the close button in the lowest row.
    static constexpr engine::Vec2 Centre{570, 320};
    static constexpr float TabsY = 590;
    static constexpr float TabStep = 105;
    static constexpr float CloseX = 760;
    static constexpr const char* Picture = "images/Bags/BeibaoDiban.png";
    static constexpr const char* Backdrop = "images/Common/mohu.png";
    // The backdrop's drawing order on the running scene.
    static constexpr int BackdropZ = 2;

    // One kind tab: its control's name, icon, marker icon and the kind it shows.
    struct Tab {
        const char* name;
        const char* icon;
        const char* selectedIcon;
        const char* kind;
    };

    static float shift() { return 1.5f * OFFSET; }
    // The centre of tab i of the five, left to right.
    static engine::Vec2 tabPosition(int tab) { return {Centre.x + shift() + TabStep * float(tab - 2), TabsY}; }

    static engine::Ptr<engine::Sprite> panel(const std::string& name) {
        auto p = engine::Sprite::create(Picture);
        p->setName(name);
        p->setPosition(Centre.x + shift(), Centre.y);
        return p;
    }
    // Over the scene, centred, with the tag the item cards show again when they end.
    static void addBackdrop(engine::Node& scene, const std::string& name) {
        auto backdrop = engine::Sprite::create(Backdrop);
        backdrop->setName(name);
        backdrop->setPosition(WIDTH / 2, HEIGHT / 2);
        scene.addChild(backdrop, BackdropZ, BlurBgTag);
    }
    // The tab face with the kind's icon, the same when pressed.
    static engine::Ptr<engine::MenuItemSprite> tabButton(const Tab& tab, int place, engine::MenuItem::Callback onTap) {
        auto item = engine::MenuItemSprite::create(captionedPicture("images/Bags/Anniu.png", tab.icon),
                                                   captionedPicture("images/Bags/Anniu.png", tab.icon), std::move(onTap));
        item->setName(tab.name);
        item->setPosition(tabPosition(place));
        return item;
    }
    // Laid over the selected tab; it takes no touches, so the tab beneath still answers.
    static engine::Ptr<engine::Sprite> tabMarker(const Tab& tab, int place) {
        auto marker = captionedPicture("images/Bags/AnniuXuanzhong.png", tab.selectedIcon);
        marker->setName("selectedTab");
        marker->setPosition(tabPosition(place));
        return marker;
    }
    static engine::Ptr<engine::MenuItemSprite> closeButton(float y, engine::MenuItem::Callback onTap) {
        auto item =
            engine::MenuItemSprite::create(captionedPicture("images/Bags/Anniu1.png", "images/Common/guanbi.png"),
                                           captionedPicture("images/Bags/AnniuAnxia1.png", "images/Common/guanbi-anxia.png"),
                                           std::move(onTap));
        item->setName("close");
        item->setPosition(CloseX + shift(), y);
        return item;
    }
};

}  // namespace game
