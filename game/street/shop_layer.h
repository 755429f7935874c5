// The one shop grid of the game. Every seller builds one as a child of its own screen — the
// shop fronts of the street and the garden, the bakery, the salon, the travelling merchant and
// the four town shops — and hands it a title, a kind key and the goods to show:
//
//     auto shop = ShopLayer::create("铁匠铺", "smithy", makeGoodsList(Smithy::getDefaultSmithy()));
//     screen->addChild(shop);
//
// The shop shows the title, the money and the goods in pages of 6 x 5 cells (a swipe of more
// than 200 points turns the page). A tapped item opens the goods pop-up (GoodsExplainLayer),
// which buys, sells, serves a meal or cuts the girl's hair and then calls the shop back, so that
// the item can leave the list. The kind decides whether a bought item leaves the list, whether
// the rest is written back into the slot save (the town shops) and whether a purchase counts as
// one from the travelling merchant. The shop has no close button: it goes with its holder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "model/goods/goods.h"
#include "story/back_action_delegate.h"
#include "street/goods_explain_layer.h"

namespace game {

// A list of goods of any kind, shared: the shop uses the very list it is given, so the gem
// lane's stock loses an item the moment the shop does.
using GoodsList = std::shared_ptr<std::vector<GoodsPtr>>;

// A new list holding the items of a typed list (the goods model's offers), in order.
template <class T>
GoodsList makeGoodsList(const std::vector<std::shared_ptr<T>>& items) {
    auto list = std::make_shared<std::vector<GoodsPtr>>();
    list->reserve(items.size());
    for (const auto& item : items)
        if (item) list->push_back(item);
    return list;
}

// The kind key of a shop. The plain keys only label it ("food", "earrings", "necklace",
// "clothing", "groceries", "hair", "smithy", "prop"); with these five a bought item leaves the
// list: the travelling merchant's and the four town shops', whose key is also the slot-save
// key of their stock record.
using ShopKind = std::string;
inline constexpr const char* Once_Goods = "onceGoods";
inline constexpr const char* Ye_Shi_Jie = "yeshijie";
inline constexpr const char* Shi_Guang_Wu = "shiguangwu";
inline constexpr const char* Ming_Gu_Wu = "mingguwu";
inline constexpr const char* Tian_Zhu_Fang = "tianzhufang";
bool isTownShopKind(const std::string& kind);

class ShopLayer : public engine::Layer, public BackActionDelegate, public ShoppingDelegate {
public:
    static constexpr int Columns = 6;
    static constexpr int Rows = 5;
    static constexpr int CellsPerPage = Columns * Rows;
    static constexpr float CellSize = 80;
    static constexpr float DotStep = 40;
    // A swipe turns a page when it moves further than this, sideways.
    static constexpr float SwipeDistance = 200;
    // The tap cells' menu, and the swipe watcher that sees every touch before anything else.
    static constexpr int CellMenuPriority = 10;
    static constexpr int SwipePriority = -1000;
    // The tag the pawnshop and the gem lane give their shop.
    static constexpr int PropShopTag = 23;

    // goods may be nothing (the clothing loft at 18): an empty grid. The mode is how the shop
    // trades (the pawnshop and the gem lane are told theirs by their fronts); every pop-up it
    // opens is told it with the kind.
    static engine::Ptr<ShopLayer> create(const std::string& title, const ShopKind& kind, GoodsList goods,
                                         ShopMode mode = ShopMode::Buy);

    // The stock of a town shop from its slot-save record: clothes, necklaces, earrings, the
    // `prop` ids as treasures, then groceries, then props, then weapons and armour, each group
    // in the saved order.
    static GoodsList townShopGoods(const std::string& key);

    using engine::Layer::init;
    bool init(const std::string& title, const ShopKind& kind, GoodsList goods, ShopMode mode);
    const char* className() const override { return "ShopLayer"; }

    // Opens the pop-up for goods number index (from 1) shown in cell (0 to 29).
    void showGoodsInfo(int index, int cell);
    // The pop-up's call after a completed purchase or sale.
    void removeShopGoods() override;
    // Rewrites the town shop stock record under key from the list, in list order.
    void changeSpecialShopUserData(const std::string& key);
    // The pop-up has closed (or the haircut dialogue has ended): the selection frame goes.
    void getBackAction() override;

    const std::string& getTitle() const { return m_title; }
    const ShopKind& getGoodsType() const { return m_goodsType; }
    ShopMode getMode() const { return m_mode; }
    const GoodsList& getGoodsArray() const { return m_goodsArray; }
    int getCurrentPage() const { return m_currentPage; }
    const GoodsPtr& getCurGoods() const { return m_curGoods; }
    // The number of pages the list fills (at least 1).
    int pageCount() const;
    engine::Ptr<engine::Node> getGridLayer() const { return m_gridLayer; }
    engine::Ptr<engine::Sprite> getSelectionFrame() const { return m_selectSp; }
    engine::Ptr<engine::Sprite> getCurrentDot() const { return m_curDotSp; }
    const std::vector<engine::Ptr<engine::Sprite>>& getPageDots() const { return m_dotSps; }
    // The centre of cell (0 to 29) in the shop's own space.
    static engine::Vec2 cellCentre(int cell);

private:
    std::string m_title;
    ShopKind m_goodsType;
    ShopMode m_mode = ShopMode::Buy;
    GoodsList m_goodsArray;
    int m_currentPage = 0;
    GoodsPtr m_curGoods;
    engine::Ptr<engine::Sprite> m_selectSp, m_curDotSp;
    std::vector<engine::Ptr<engine::Sprite>> m_dotSps;
    engine::Ptr<engine::Node> m_gridLayer;
    engine::Ptr<engine::Menu> m_cellMenu;
    engine::Vec2 m_touchBegan;
    bool m_lastTouchWasDrag = false;

    int goodsCount() const { return m_goodsArray ? static_cast<int>(m_goodsArray->size()) : 0; }
    void addBoards();
    void addPageDots();
    void addTapCells();
    void addSwipeWatcher();
    void onSwipeEnded(engine::Vec2 end);
    void drawGrid();
};

}  // namespace game
