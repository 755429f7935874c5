/*
 * Shows a list of goods as a paged grid, opens a pop-up for the tapped item and takes traded items
 * out of the stock. A touch watcher turns the pages and notes whether the last touch was a drag;
 * the fixed tap cells read that note and the current page to find the item. showGoodsInfo()
 * remembers the item if a trade should use it up, and removeShopGoods() later erases it and
 * redraws the grid. For town shops the remaining stock is then written back to the record from
 * which townShopGoods() builds the list.
 */
#include "street/shop_layer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "model/bags_goods_layer.h"
#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/goods_tables.h"
#include "model/goods/prop.h"
#include "model/goods/smithy.h"
#include "model/main_person_info.h"

namespace game {

using namespace engine;


namespace {

// The shop's frame in the 853-point design (the layer itself is shifted by 1.5 x OFFSET).
constexpr float kGridLeft = 345;
constexpr float kGridTop = 560;
constexpr float kCentreX = kGridLeft + ShopLayer::Columns * ShopLayer::CellSize / 2;
constexpr Vec2 kTitleBoard{kCentreX, 602};
constexpr float kDotsY = 140;
constexpr Vec2 kBottomBoard{505, 72};

// The selection mark lies under the tap cells and still shows, because the cells are fully
// transparent. The current-page marker covers the plain dot beneath it.
enum ShopZ { BoardZ = 0, GridZ = 1, SelectionZ = 2, CellMenuZ = 3, DotZ = 3, MarkerZ = 4 };

// The slot-save list of a town shop's stock record that an item goes to; "" for the kinds the
// town shops never sell.
const char* townStockList(const std::string& type) {
    // Several types share a list, matching the fields townShopGoods() reads: the ID of a groceries
    // item is stored under "prop" and is looked up there again at the next opening.
    if (type == "clothes") return "clothing";
    if (type == "earrings") return "earrings";
    if (type == "necklace") return "necklace";
    if (type == "weapon" || type == "equip") return "equip";
    if (type == "groceries" || type == "prop" || type == "treasures") return "prop";
    return "";
}

template <class T>
void append(std::vector<GoodsPtr>& to, const std::vector<std::shared_ptr<T>>& items) {
    for (const auto& i : items)
        if (i) to.push_back(i);
}

}  // namespace

bool isTownShopKind(const std::string& kind) {
    return kind == Ye_Shi_Jie || kind == Shi_Guang_Wu || kind == Ming_Gu_Wu || kind == Tian_Zhu_Fang;
}

Ptr<ShopLayer> ShopLayer::create(const std::string& title, const ShopKind& kind, GoodsList goods, ShopMode mode) {
    return makeNode<ShopLayer>(title, kind, std::move(goods), mode);
}

GoodsList ShopLayer::townShopGoods(const std::string& key) {
    auto list = std::make_shared<std::vector<GoodsPtr>>();
    // The conditional yields a copy, which the const reference keeps alive, so nothing here
    // changes the stored record.
    const Json& record = DataRegistry::DefaultTxt.contains(key) ? DataRegistry::DefaultTxt[key] : Json();
    auto ids = [&](const char* field) {
        // The field has to be checked first, because indexing a const JSON object with a missing
        // key is undefined. A missing field is passed on as a null pointer.
        return goodstables::idList(record.is_object() && record.contains(field) ? &record[field] : nullptr);
    };
    append(*list, Clothing::getDefaultClothingList(ids("clothing")));
    append(*list, Decorations::getDefaultDecorationsList(ids("necklace"), "necklace"));
    append(*list, Decorations::getDefaultDecorationsList(ids("earrings"), "earrings"));
    append(*list, Prop::getPropOrGroceriesOrTreasures(ids("prop")));
    append(*list, Smithy::getDefaultSmithyList(ids("equip")));
    return list;
}

bool ShopLayer::init(const std::string& title, const ShopKind& kind, GoodsList goods, ShopMode mode) {
    if (!Layer::init()) return false;
    setName("ShopLayer");
    m_title = title;
    m_goodsType = kind;
    m_mode = mode;
    // The goods must be in place before the helpers below run, since they count them for the dots
    // and read them for the grid.
    m_goodsArray = std::move(goods);
    m_currentPage = 0;
    m_curGoods = nullptr;
    setPosition(1.5f * OFFSET, 0);

    addBoards();
    addPageDots();
    addTapCells();
    addSwipeWatcher();
    drawGrid();
    return true;
}

void ShopLayer::addBoards() {
    auto title = Sprite::create("images/GoStreet/shoptitle.png");
    title->setName("shopTitle");
    title->setPosition(kTitleBoard);
    addChild(title, BoardZ);
    auto titleText = Label::create(m_title, MVFONT, 28);
    titleText->setName("shopTitleText");
    titleText->setPosition(title->getContentSize().width / 2, title->getContentSize().height / 2);
    title->addChild(titleText);

    auto bottom = Sprite::create("images/GoStreet/shangdianDibang.png");
    bottom->setName("shopMoneyBoard");
    bottom->setPosition(kBottomBoard);
    addChild(bottom, BoardZ);
    Size bs = bottom->getContentSize();
    auto coin = Sprite::create("images/Bags/Qianbi.png");
    coin->setPosition(30 + coin->getContentSize().width / 2, bs.height / 2);
    bottom->addChild(coin);
    // The household's one money label: every change of money redraws it, so the shown money
    // follows each purchase or sale at once.
    auto money = MainPersonInfo::sharedMainPersonInfo()->getMoneyNumberLabel();
    // Placed 12 points past the coin's right edge: a coin 40 wide has its centre at 50 and its
    // edge at 70, so the money goes to x = 82.
    money->setPosition(coin->getPositionX() + coin->getContentSize().width / 2 + 12,
                       bs.height / 2 - money->getContentSize().height / 2);
    bottom->addChild(money);
}

void ShopLayer::addPageDots() {
    m_curDotSp = Sprite::create("images/Bags/DangqianYuandian.png");
    m_curDotSp->setName("currentPageDot");
    addChild(m_curDotSp, MarkerZ);
    int n = goodsCount();
    // A single page leaves m_dotSps empty, which onSwipeEnded() tests before it reads the first
    // dot.
    if (n <= CellsPerPage) {
        m_curDotSp->setVisible(false);
        return;
    }
    // Rounds up: with 12 cells a page, 25 goods give (25 + 11) / 12 = 3 pages. The first of three
    // dots then lies one DotStep left of the centre, which centres the row.
    int pages = (n + CellsPerPage - 1) / CellsPerPage;
    float firstX = kCentreX - DotStep * (pages - 1) / 2;
    for (int p = 0; p < pages; ++p) {
        auto dot = Sprite::create("images/Bags/Yuandian.png");
        dot->setName("pageDot");
        dot->setPosition(firstX + DotStep * p, kDotsY);
        addChild(dot, DotZ);
        m_dotSps.push_back(dot);
    }
    m_curDotSp->setPosition(firstX, kDotsY);
}

// The cells are made once and serve every page, because the item is worked out at the tap and not
// when the cell is built.
void ShopLayer::addTapCells() {
    std::vector<Ptr<MenuItem>> cells;
    for (int c = 0; c < CellsPerPage; ++c) {
        auto area = LayerColor::create({0, 0, 0, 0}, CellSize, CellSize);
        auto cell = MenuItemSprite::create(area, nullptr, [this, c](MenuItem*) {
            // The menu fires the cell a finger comes up on, also at the end of a swipe; a
            // swipe only turns pages.
            if (m_lastTouchWasDrag) return;
            // Counts from 1 over all pages: with 12 cells a page, cell 2 of the second page is 2 +
            // 12 + 1 = 15. An empty cell gives an index past the count and does nothing.
            int index = c + CellsPerPage * m_currentPage + 1;
            if (index <= goodsCount()) showGoodsInfo(index, c);
        });
        cell->setName("goodsCell" + std::to_string(c));
        cell->setPosition(cellCentre(c));
        cells.push_back(cell);
    }
    m_cellMenu = Menu::create(cells);
    m_cellMenu->setName("goodsCells");
    m_cellMenu->setPosition(0, 0);
    m_cellMenu->setTouchPriority(CellMenuPriority);
    addChild(m_cellMenu, CellMenuZ);

    m_selectSp = Sprite::create("images/Bags/Prop/WupinXuanzhong.png");
    m_selectSp->setName("goodsSelection");
    m_selectSp->setVisible(false);
    addChild(m_selectSp, SelectionZ);
}

void ShopLayer::addSwipeWatcher() {
    // It sees every touch wherever it starts and swallows none, so the cells, the pop-up and
    // everything else still get theirs.
    TouchListener watch;
    // The watcher has to hear the end of a touch before the cell menu does; otherwise a cell would
    // judge the tap by the drag note of the previous touch.
    watch.priority = SwipePriority;
    watch.swallowTouches = false;
    watch.onTouchBegan = [this](const Touch& t) {
        m_touchBegan = convertToNodeSpace(t.location);
        return true;
    };
    watch.onTouchEnded = [this](const Touch& t) { onSwipeEnded(convertToNodeSpace(t.location)); };
    // A wheel notch turns a page: a swipe half as long again as the one that counts.
    watch.wheelDrag = [] { return Vec2{-1.5f * SwipeDistance, 0}; };
    addTouchListener(watch);
}

// Two separate measures are taken. Movement of more than half a cell in any direction cancels the
// tap, while only horizontal movement beyond SwipeDistance turns a page. A vertical drag therefore
// does neither.
void ShopLayer::onSwipeEnded(Vec2 end) {
    float d = m_touchBegan.x - end.x;
    m_lastTouchWasDrag = std::hypot(d, m_touchBegan.y - end.y) > CellSize / 2;
    int last = std::max(0, pageCount() - 1);
    // Both directions are clamped to the last page that exists now. If removals emptied page 2 and
    // last is 1, a swipe forward gives min(3, 1) = 1 and a swipe back gives 1 as well.
    if (d > SwipeDistance) m_currentPage = std::min(m_currentPage + 1, last);
    else if (-d > SwipeDistance) m_currentPage = std::min(std::max(m_currentPage - 1, 0), last);
    if (!m_dotSps.empty())
        m_curDotSp->setPosition(m_dotSps.front()->getPositionX() + DotStep * m_currentPage, kDotsY);
    drawGrid();
}

int ShopLayer::pageCount() const { return std::max(1, (goodsCount() + CellsPerPage - 1) / CellsPerPage); }

// Cells run left to right and then down. With 4 columns, cell 5 is row 1, column 1, so its centre
// is one and a half cells right of the grid's left edge and as far below its top.
Vec2 ShopLayer::cellCentre(int cell) {
    int row = cell / Columns, column = cell % Columns;
    return {kGridLeft + CellSize / 2 + CellSize * column, kGridTop - CellSize / 2 - CellSize * row};
}

void ShopLayer::drawGrid() {
    if (m_gridLayer) m_gridLayer->removeFromParent();
    m_gridLayer = Node::create();
    m_gridLayer->setName("goodsGrid");
    addChild(m_gridLayer, GridZ);
    int n = goodsCount();
    for (int c = 0; c < CellsPerPage; ++c) {
        Vec2 at = cellCentre(c);
        auto frame = Sprite::create("images/Bags/Wupinge.png");
        frame->setPosition(at);
        m_gridLayer->addChild(frame);
        int i = c + CellsPerPage * m_currentPage + 1;
        // Cells past the last item keep their empty frame. The test also has to come before the
        // list is read, or the index would run past its end.
        if (i > n) continue;
        const GoodsPtr& item = (*m_goodsArray)[size_t(i - 1)];
        if (!item) continue;
        auto icon = Sprite::create(BagsGoodsLayer::iconPath(*item));
        icon->setName("goodsIcon");
        icon->setPosition(at);
        m_gridLayer->addChild(icon);
        if (!BagsGoodsLayer::judgeGoodsAge(*item)) {
            // A misfit for her age is marked, and can still be bought.
            auto badge = Sprite::create("images/Bags/Prop/disabled.png");
            badge->setName("ageBadge");
            badge->setAnchorPoint({1, 0});
            badge->setPosition(at.x + CellSize / 2 - 4, at.y - CellSize / 2 + 4);
            m_gridLayer->addChild(badge);
        }
    }
}

void ShopLayer::showGoodsInfo(int index, int cell) {
    if (!m_goodsArray || index < 1 || index > goodsCount()) return;
    GoodsPtr item = (*m_goodsArray)[size_t(index - 1)];
    if (!item) return;
    const std::string& type = item->getGoodsType();
    Ptr<GoodsExplainLayer> popUp;
    const GoodsOpening opening{m_mode, m_goodsType};
    if (type == "clothes") popUp = GoodsExplainLayer::createClothes(item, opening);
    else if (type == "earrings" || type == "necklace") popUp = GoodsExplainLayer::createDecoration(item, opening);
    else if (type == "hair") popUp = GoodsExplainLayer::createHair(item, opening);
    else if (type == "food" || type == "bakery") popUp = GoodsExplainLayer::createFood(item, opening);
    else if (type == "weapon" || type == "equip") popUp = GoodsExplainLayer::createSmithy(item, opening);
    else if (type == "groceries" || type == "prop" || type == "treasures")
        popUp = GoodsExplainLayer::createProp(item, opening);
    // Leaving here keeps the selection mark and the remembered item as they were.
    if (!popUp) {
        log("shop: no pop-up for goods of type \"" + type + "\"");
        return;
    }
    auto self = selfAs<ShopLayer>();
    GoodsExplainLayer::setDelegate(self);
    GoodsExplainLayer::setShoppingDelegate(self);
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(popUp, GoodsExplainLayer::PopUpZ);

    m_selectSp->setPosition(cellCentre(cell));
    m_selectSp->setVisible(true);

    const bool carried = type == "weapon" || type == "equip" || type == "prop" || type == "groceries" ||
                         type == "treasures";
    const bool tradedFromStock = carried && m_mode != ShopMode::Buy;
    // Set anew at each tap, so an item remembered earlier cannot be removed by mistake. Clothes
    // tapped in an ordinary Buy shop give null and stay on offer after a purchase; a weapon in
    // another mode, or any item of a town shop or of kind Once_Goods, is remembered.
    m_curGoods = tradedFromStock || m_goodsType == Once_Goods || isTownShopKind(m_goodsType) ? item : nullptr;
}

void ShopLayer::removeShopGoods() {
    if (m_curGoods) {
        auto& list = *m_goodsArray;
        // Compares pointers, not contents, so an equal item held as another object stays. The list
        // exists here, because the remembered item was taken from it.
        auto it = std::find(list.begin(), list.end(), m_curGoods);
        if (it != list.end()) list.erase(it);
        // An emptied last page stays on show until the next swipe takes the player back.
        drawGrid();
        // Forgetting the item makes a second call remove nothing until another one is tapped.
        m_curGoods = nullptr;
    }
    // Comes after the erase, so that the record is written without the traded item.
    if (isTownShopKind(m_goodsType)) changeSpecialShopUserData(m_goodsType);
}

void ShopLayer::changeSpecialShopUserData(const std::string& key) {
    Json& record = DataRegistry::DefaultTxt[key];
    if (!record.is_object()) record = Json::object();
    // The lists are emptied and refilled from the goods still on offer. Without this step the
    // traded ID would stay and the others would be entered twice.
    for (const char* list : {"clothing", "earrings", "necklace", "equip", "prop"})
        if (record.contains(list)) record[list] = Json::array();
    if (!m_goodsArray) return;
    for (const auto& item : *m_goodsArray) {
        if (!item) continue;
        const char* list = townStockList(item->getGoodsType());
        // An item whose type has no list is not recorded. A list the record lacks is created by
        // the push, since pushing to a null JSON value turns it into an array.
        if (*list) record[list].push_back(item->getID());
    }
}

// Only the mark is cleared. The remembered item is left alone, so a removal reported after this
// call still finds it.
void ShopLayer::getBackAction() {
    if (m_selectSp) m_selectSp->setVisible(false);
}

}  // namespace game
