// The wardrobe of the main menu, used outside play: a figure of the girl of her own, dressed in
// the hairstyles, clothes, earrings and necklaces recorded from the bag across plays, shown at
// 12, 14 or 16 and photographed. Beside the figure, the bag's panel with five tabs (props,
// which the wardrobe has not, hairstyles, clothes, earrings, necklaces), the recorded goods
// (home/dressing_room_goods_layer.h), the three age buttons, the camera and the close button.
//
// The wardrobe only reads: it writes no file, changes no model of a play and not the global
// record, and plays no music of its own.
//
// The main menu hides itself, makes it, tells it whom to show again, and puts it on the
// running scene:
//     auto wardrobe = DressingRoomLayer::create();
//     DressingRoomLayer::setDelegate(mainMenu);
//     scene->addChild(wardrobe, 3, DressingRoomLayerTag);
// The wardrobe itself puts on the scene the blurred backdrop (2, tag BlurBgTag), its grid (4;
// its cards and the camera come at the same order and cover it) and the figure (5, above the
// dimming of a card and the camera's picture), and takes them away when it closes.
#pragma once

#include <memory>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "home/bag_panel.h"
#include "home/girl_layer.h"
#include "model/girl.h"

namespace game {

class DressingRoomLayer : public engine::Layer {
public:
    // On the running scene.
    static constexpr int BackdropZ = BagPanel::BackdropZ;
    static constexpr int FigureZ = 5;
    static constexpr float FigureX = -280;
    static constexpr const char* Backdrop = BagPanel::Backdrop;
    static constexpr const char* NoPropsText = "试衣间没有道具功能！";
    // The tags of the age buttons and the camera, told apart by one handler.
    enum ButtonTag { Age12Tag = 1, Age14Tag = 2, Age16Tag = 3, CameraTag = 4 };

    // The five tabs and the kind each asks the grid for; none for the props tab, which only
    // says that the wardrobe has no props.
    using Tab = BagPanel::Tab;
    static const Tab Tabs[5];

    // The wardrobe, fully built with its backdrop, figure and grid on the running scene; nothing
    // when there is no running scene.
    static engine::Ptr<DressingRoomLayer> create();
    // The screen made visible again when the wardrobe closes (held weakly; the last call wins).
    static void setDelegate(const engine::Ptr<engine::Node>& opener);
    // The try-on girl and her figure while a wardrobe is open; nothing before and after.
    static std::shared_ptr<Girl> getGirl() { return m_Girl; }
    static engine::Ptr<GirlLayer> getGirlLayer() { return m_GirlLayer; }

    bool init() override;
    const char* className() const override { return "DressingRoomLayer"; }

    // The selected tab's marker.
    engine::Ptr<engine::Sprite> m_pSprite;

    // A tab's tap (0 to 4).
    void chooseTab(int tab);
    // An age button's or the camera's tap, by its tag.
    void menuCallback(int tag);
    // Dresses her at 12, 14 or 16 in the basic set.
    void chooseAge(int age);
    void openCamera();
    // The close button's tap.
    void close();
    bool isClosing() const { return m_closing; }

private:
    engine::Ptr<engine::Menu> m_Menu;
    bool m_closing = false;

    static engine::Weak<engine::Node> m_delegate;
    static std::shared_ptr<Girl> m_Girl;
    static engine::Ptr<GirlLayer> m_GirlLayer;

    void createMenu();
    void createSelectSp(int tab);
    // What the last close leaves: the figure, the grid and their pictures go.
    static void dropTryOn();
};

}  // namespace game
