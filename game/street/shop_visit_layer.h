// The two shops of the street with a talk: the bakery (西点屋), where the girl eats Western
// pastries once a month and, once she has met Yu LianCheng on the road, talks with him; and the
// salon (美发屋), where Meng Sanjian cuts her hair, shows her the mirror and, once they have had
// tea together, talks with her. Each shows its keeper's figure beside the generic shop, a close
// button, and round buttons at the lower left for the mirror and the chat.
//
// The bakery is opened as the street's fronts are (create, then setDelegate with the hub); the
// salon takes its opener in create, because in the first two months of year 8 it is closed and
// its closing dialogue hands straight back to the hub.
#pragma once

#include "engine/menu.h"
#include "engine/sprite.h"
#include "street/place_screen.h"
#include "street/shop_layer.h"
#include "street/street_dialog.h"
#include "street/visit_layer.h"

namespace game {

// Dialogue of the two shops besides the talks' and the bakery's entry rows' (street/street_rules.h).
inline constexpr DialogueKey kShopVisitDialogue[] = {
    {StreetDialogFile, "FirstEnterSalon83Ago", DialogForm::LineList},
    {StreetDialogFile, "salonDecorate", DialogForm::LineList},
    {StreetDialogFile, "FirstEnterSalon92after", DialogForm::LineList},
    {StreetDialogFile, "salonMirror", DialogForm::LineList},
};

// Figure, shop, close button, round buttons and background of both shops.
class ShopVisitLayer : public VisitLayer {
public:
    // Tags of the round buttons.
    static constexpr int MirrorTag = 0;
    static constexpr int ChatTag = 1;
    static constexpr float FigureLeft = 10;

    engine::Ptr<ShopLayer> getShopLayer() const { return m_shopLayer; }
    engine::Ptr<engine::Sprite> getPerson() const { return m_person; }

protected:
    engine::Ptr<ShopLayer> m_shopLayer;
    engine::Ptr<engine::Sprite> m_person;
    engine::Ptr<engine::Menu> m_menu;

    // loadPerson: the keeper's figure, its lower-left corner at (10 + OFFSET / 2, 0).
    void loadPerson(const char* picture);
    // loadGoods: the shop over the goods.
    void loadGoods(const std::string& title, const std::string& kind, GoodsList goods);
    void createCloseMenu();
    // A round button at the lower left, row k from the bottom.
    void addMenuItem(int k, int tag, const char* name, const char* icon, const char* pressedIcon);
    void loadBg(const char* picture);
    // A round button's tap.
    virtual void onMenuItem(int tag) = 0;
};

class BakeryHouseLayer : public ClassWideOpener<BakeryHouseLayer, ShopVisitLayer> {
public:
    static const AskGiftTalk::Member Talk;

    static engine::Ptr<BakeryHouseLayer> create() { return engine::makeNode<BakeryHouseLayer>(); }

    bool init() override;
    const char* className() const override { return "BakeryHouseLayer"; }

protected:
    void onMenuItem(int tag) override;

private:
    void loadDialog();
};

class SalonLayer : public ClassWideOpener<SalonLayer, ShopVisitLayer> {
public:
    static const AskGiftTalk::Member Talk;

    // The opener is stored first: the closed salon's dialogue hands back to it.
    static engine::Ptr<SalonLayer> create(const engine::Ptr<BackActionDelegate>& opener) {
        setDelegate(opener);
        return engine::makeNode<SalonLayer>();
    }
    // Months 1 and 2 of year 8, while the shop is being decorated.
    static bool isClosed();

    bool init() override;
    const char* className() const override { return "SalonLayer"; }

    bool isClosedVisit() const { return m_isClosed; }

protected:
    void onMenuItem(int tag) override;
    void onDialogueEnd() override;

private:
    bool m_isClosed = false;
    void loadSalonMirrorDialog();
};

}  // namespace game
