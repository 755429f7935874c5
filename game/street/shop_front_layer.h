// The shop fronts: full-screen places around one shop grid — the scene picture, the
// shopkeeper's figure, the shop with its title, kind and goods, and a close button. On the
// first visit the shopkeeper's dialogue plays. Six stand on the street (canteen, earring shop,
// gold loft, clothing loft, north-south goods, smithy); the pawnshop and the gem lane of the
// garden are fronts of the same family (street/pawnshop_layer.h, street/gem_lane_layer.h).
//
// Each front is one row of data (ShopFrontRow) read by ShopFrontLayer. An opener:
//     opener->setVisible(false);
//     auto front = SmithyLayer::create();
//     SmithyLayer::setDelegate(opener);      // class-wide, the last call wins, held weakly
//     scene->addChild(front, ShopFrontLayer::ScreenZ);
// and its getBackAction runs when the player closes the front.
//
// A front builds either at once (its dialogue, if due, plays over the finished front and sets
// its first-visit flag when it starts) or after the dialogue (while the dialogue plays only the
// scene picture stands; the shopkeeper, the shop and the close button come when it ends, and
// then the flag is set).
#pragma once

#include <string>

#include "engine/sprite.h"
#include "story/back_action_delegate.h"
#include "story/dialogue_keys.h"
#include "street/place_screen.h"
#include "street/shop_layer.h"
#include "street/street_dialog.h"

namespace game {

// Written with named fields; a field left out takes the default here.
struct ShopFrontRow {
    const char* className;         // the screen's root name
    const char* titleList;         // the list of GostreetstringsTxt that holds the title
    int titleEntry;                // its entry, counted from 1
    const char* kind;              // the shop's kind key
    GoodsList (*goods)();          // the goods, fresh at each opening
    const char* scenePicture;      // drawn at twice its size, centred
    const char* keeperPicture;     // the shopkeeper's figure, anchored at its lower-left corner
    float keeperLeft = 0;          // its left edge before 0.5 x OFFSET (also the dialogue's portrait)
    const char* firstVisitFlag;    // the story flag of the first visit
    const char* dialogueKey;       // the first-visit dialogue of the street's table
    bool buildsAfterDialogue = false;
    int keeperTag = engine::kInvalidTag;  // the figure's tag
    int shopTag = engine::kInvalidTag;    // the shop's tag
    ShopMode mode = ShopMode::Buy;  // how its shop trades (the pawnshop, the gem lane)
};

// The first-visit dialogue of every front, and the canteen's meeting.
inline constexpr DialogueKey kShopFrontDialogue[] = {
    {StreetDialogFile, "canteen", DialogForm::LineList},
    {StreetDialogFile, "meetQinJianquan", DialogForm::LineList},
    {StreetDialogFile, "earringLoft", DialogForm::LineList},
    {StreetDialogFile, "goldLoft", DialogForm::LineList},
    {StreetDialogFile, "greatloft", DialogForm::LineList},
    {StreetDialogFile, "northSouthGoods", DialogForm::LineList},
    {StreetDialogFile, "smithy", DialogForm::LineList},
    {StreetDialogFile, "pawnshop", DialogForm::LineList},
    {StreetDialogFile, "gemLane", DialogForm::LineList},
};

class ShopFrontLayer : public engine::Layer, public BackActionDelegate {
public:
    // Where openers add a front on the running scene.
    static constexpr int ScreenZ = 3;
    static constexpr float SceneScale = 2;

    // The end of the first-visit dialogue: a front that builds after it builds the rest.
    void getBackAction() override;
    const char* className() const override { return m_row ? m_row->className : "ShopFrontLayer"; }

    const ShopFrontRow& getRow() const { return *m_row; }
    engine::Ptr<ShopLayer> getShop() const { return m_shop; }
    engine::Ptr<engine::Sprite> getKeeper() const { return m_keeper; }
    engine::Ptr<engine::Menu> getCloseMenu() const { return m_closeMenu; }

    // The row's title text.
    static std::string titleOf(const ShopFrontRow& row);
    // Where the front's dialogue shows its portraits: the shopkeeper's left edge, at height 0.
    static engine::Vec2 portraitPoint(const ShopFrontRow& row);

protected:
    // Builds the front of the row (the subclasses' init).
    bool build(const ShopFrontRow& row);
    // The class-wide opener of the concrete front.
    virtual engine::Ptr<BackActionDelegate> opener() const = 0;
    // The first-visit step of a front that builds at once (the canteen has its own).
    virtual void firstVisitStep();
    virtual std::string keeperPicture() const { return m_row->keeperPicture; }
    virtual GoodsList goods() const { return m_row->goods(); }
    // Plays a dialogue of the street's table at the front's portrait point, the front as
    // delegate.
    void playDialogue(const char* key);
    // The shopkeeper, the shop and the close button.
    void addKeeperShopAndClose();

private:
    const ShopFrontRow* m_row = nullptr;
    engine::Ptr<engine::Sprite> m_keeper;
    engine::Ptr<ShopLayer> m_shop;
    engine::Ptr<engine::Menu> m_closeMenu;

    void close();
};

// The concrete fronts: each class has its own class-wide opener.
template <class Self>
class ShopFront : public ClassWideOpener<Self, ShopFrontLayer> {
public:
    static engine::Ptr<Self> create() { return engine::makeNode<Self>(); }
};

// The canteen (一品楼): dishes; also where the girl first meets Qin Jianquan.
class CanteenLayer : public ShopFront<CanteenLayer> {
public:
    static const ShopFrontRow Row;
    bool init() override { return build(Row); }

protected:
    void firstVisitStep() override;
    std::string keeperPicture() const override;
};

// The earring shop (耳饰店).
class EarringLoftLayer : public ShopFront<EarringLoftLayer> {
public:
    static const ShopFrontRow Row;
    bool init() override { return build(Row); }
};

// The gold loft (金玉轩): necklaces.
class GoldLoftLayer : public ShopFront<GoldLoftLayer> {
public:
    static const ShopFrontRow Row;
    bool init() override { return build(Row); }
};

// The clothing loft (锦绣阁): clothes by the girl's age; none at 18.
class GreateLoftLayer : public ShopFront<GreateLoftLayer> {
public:
    static const ShopFrontRow Row;
    bool init() override { return build(Row); }
};

// The north-south goods store (南北货): the month's groceries.
class NorthSouthGoodsLayer : public ShopFront<NorthSouthGoodsLayer> {
public:
    static const ShopFrontRow Row;
    bool init() override { return build(Row); }
};

// The smithy (铁匠铺): weapons and armour.
class SmithyLayer : public ShopFront<SmithyLayer> {
public:
    static const ShopFrontRow Row;
    static constexpr int KeeperTag = 55;
    bool init() override { return build(Row); }
};

}  // namespace game
