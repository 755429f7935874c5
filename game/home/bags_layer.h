// The bag screen: over the home room a blurred backdrop, the girl's figure beside a panel with
// five kind tabs (props, hair, clothing, decorations, equipment), the household's money and a
// close button; the bag's grid (home/bags_goods_grid_layer.h) lies over the panel.
//
// The home menu makes it, gives it the tag BagsLayerTag and adds it to the running scene at
// drawing order 3; the screen itself puts the backdrop (2) and the grid (4) on the scene and
// takes them away when it closes, then shows the status display and the home menu again.
#pragma once

#include <string>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "home/bag_panel.h"

namespace game {

class BagsLayer : public engine::Layer {
public:
    // On the running scene.
    static constexpr int BackdropZ = 2;
    static constexpr int FigureZ = 3;
    static constexpr float FigureX = -280;
    static constexpr const char* Backdrop = BagPanel::Backdrop;

    // The five tabs and the kind each asks the grid for.
    using Tab = BagPanel::Tab;
    static const Tab Tabs[5];

    // Nothing when the play has no bag.
    static engine::Ptr<BagsLayer> create();
    bool init() override;
    const char* className() const override { return "BagsLayer"; }

    // The selected tab's marker.
    engine::Ptr<engine::Sprite> m_pSprite;

    // A tab's tap (0 to 4): the marker moves to it and the grid shows its kind.
    void chooseTab(int tab);
    // The close button's tap.
    void close();
    bool isClosing() const { return m_closing; }

private:
    engine::Ptr<engine::Menu> m_Menu;
    bool m_closing = false;

    void loadPanel();
    void createMenu();
    void createSelectSp(int tab);
};

}  // namespace game
