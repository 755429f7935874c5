/*
 * Shows the diamond shop over the home screen and carries a purchase from prompt to server reply.
 * selectTab copies a tab's goods into m_dataArray and rebuilds the table, whose cells are drawn by
 * makeHalf with the button that actionFor picks. A confirmed purchase that the server accepts
 * refreshes the balance and the owned map through update, and onPurchaseReply swaps the button in
 * place. Ownership stays in m_ShopMallTable until close merges it into the global record, whereas
 * the scene and bonus choices go into that record at once. Callbacks hold the shop weakly, because
 * a reply can arrive after it has closed.
 */
#include "online/shop_mall_layer.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "home/game_main_function_menu_layer.h"
#include "home/scroll_slider.h"
#include "model/main_person_info.h"
#include "online/net_transaction.h"
#include "online/net_user.h"
#include "online/sdk_common.h"
#include "online/tip_bar.h"
#include "story/home_view_links.h"
#include "story/whole_game_save.h"

namespace game {

using namespace engine;
using Json = nlohmann::json;

namespace {

// The shop's pictures.
constexpr const char* kBackground = "images/shopMall/beijing.png";  // the blurred room behind
constexpr const char* kPanel = "images/shopMall/mianban.png";
constexpr const char* kTitle = "images/shopMall/biaoti.png";
constexpr const char* kClose = "images/shopMall/guanbi.png";
constexpr const char* kClosePressed = "images/shopMall/guanbi-anxia.png";
constexpr const char* kTabFrame = "images/shopMall/biaoqian.png";
constexpr const char* kTabFramePressed = "images/shopMall/biaoqian-anxia.png";
constexpr const char* kBalanceBox = "images/shopMall/zuanshikuang.png";
constexpr const char* kDiamond = "images/shopMall/zuanshi.png";
constexpr const char* kSmallDiamond = "images/shopMall/zuanshi-xiao.png";
constexpr const char* kBonusButton = "images/shopMall/jiacheng.png";
constexpr const char* kBonusButtonPressed = "images/shopMall/jiacheng-anxia.png";
constexpr const char* kBonusMark = "images/shopMall/gou.png";
constexpr const char* kGoodsFrame = "images/shopMall/shangpinkuang.png";
constexpr const char* kButton = "images/shopMall/anniu.png";
constexpr const char* kButtonPressed = "images/shopMall/anniu-anxia.png";
constexpr const char* kBuyCaption = "images/shopMall/goumai.png";
constexpr const char* kBoughtCaption = "images/shopMall/yigou.png";
constexpr const char* kUseCaption = "images/shopMall/shiyong.png";
constexpr const char* kInUseMark = "images/shopMall/sence-S.png";
constexpr const char* kTrack = "images/shopMall/huadongtiao.png";
constexpr const char* kKnob = "images/shopMall/huakuai.png";
constexpr const char* kPromptBox = "images/Common/duihuakuang.png";
constexpr const char* kPromptButton = "images/Common/anniu.png";
constexpr const char* kPromptButtonPressed = "images/Common/anniu-anxia.png";

constexpr const char* kPromptText = "确定购买？";

// Node names of the parts a half is made of, so the button can be changed in place.
constexpr const char* kActionName = "action";
constexpr const char* kPriceDiamondName = "priceDiamond";
constexpr const char* kPriceName = "price";

std::string halfName(int id) { return "item" + std::to_string(id); }

// A button: its picture with a caption picture centred on it, pressed and not.
Ptr<MenuItemSprite> captionButton(const char* picture, const char* pressedPicture, const std::string& caption,
                                  const std::string& pressedCaption, MenuItem::Callback cb) {
    // Run once for each state, since a node has a single parent and the normal and pressed faces
    // therefore need their own base and caption sprites.
    auto face = [](const char* base, const std::string& cap) {
        auto s = Sprite::create(base);
        auto c = Sprite::create(cap);
        c->setPosition(s->getContentSize().width / 2, s->getContentSize().height / 2);
        s->addChild(c);
        return s;
    };
    return MenuItemSprite::create(face(picture, caption), face(pressedPicture, pressedCaption), std::move(cb));
}

// The pressed form of a caption picture: the same path with "-anxia" before ".png".
std::string pressedForm(const std::string& path) { return path.substr(0, path.size() - 4) + "-anxia.png"; }

// With the menu at (0, 0), the positions given to its items can be read as coordinates of the node
// the menu is added to.
Ptr<Menu> menuOf(std::vector<Ptr<MenuItem>> items) {
    auto menu = Menu::create(std::move(items));
    menu->setPosition(0, 0);
    return menu;
}

// The balance the server reports: a whole number; anything else reads as 0.
int diamondsIn(const Json& reply) {
    // The key is checked before it is read: operator[] on a const JSON object must not be given a
    // missing key.
    if (!reply.is_object() || !reply.contains("Coin")) return 0;
    return common::asWholeNumber(reply["Coin"]).value_or(0);
}

// The owned map the server reports: a record; anything else reads as an empty map.
std::shared_ptr<const Json> ownedMapIn(const Json& shoping) {
    if (shoping.is_object()) return std::make_shared<const Json>(shoping);
    // Null is the ordinary case of nothing reported and passes silently; an array, text or number
    // is logged. Either way the result points to a JSON object, so owns and close can dereference
    // it without a check.
    if (!shoping.is_null()) log("diamond shop: the owned-goods map is not a record (" + shoping.dump() + "); none is owned");
    return std::make_shared<const Json>(Json::object());
}

// A key of the owned map that names a good of the global record: digits only, 1 to 34.
std::optional<int> ownedGoodsKey(const std::string& key) {
    // Two characters are enough for 34 and also keep k at 99 or less, far from overflow. "12"
    // gives 1, then 1 * 10 + 2 = 12; "0" and "35" pass the digit test but fail the range check
    // below.
    if (key.empty() || key.size() > 2) return std::nullopt;
    int k = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        k = k * 10 + (c - '0');
    }
    if (k < 1 || k > ShopMallLayer::OwnedGoodsCount) return std::nullopt;
    return k;
}

// The scene and attribute-bonus choice of the next new game, as the global record holds it.
int recordNumber(const char* key, int fallback) {
    // Read afresh from the record at each call, so a choice just written by useScene or
    // toggleBonus is seen by the next cell drawn or shop opened.
    const Json& r = DataRegistry::RecordTxt;
    if (!r.is_object() || !r.contains(key)) return fallback;
    return common::asWholeNumber(r[key]).value_or(fallback);
}

}  // namespace

// These three are static and so outlive a single shop. selectTab sets first again for each list it
// builds, so that the knob is not placed by the reference of an earlier list.
bool ShopMallLayer::first = true;
float ShopMallLayer::m_offsetY = 0;
float ShopMallLayer::m_ratio = 0;

const std::vector<ShopMallLayer::Tab>& ShopMallLayer::tabs() {
    // The tab buttons made in buildMenus keep references to these elements, so the table has to
    // stay static and unchanged for as long as a shop can be open. The type text matters as well:
    // selectTab compares it with "Scene" to decide whether the bonus toggle is shown.
    static const std::vector<Tab> t = {
        {"All", "images/shopMall/quanbu.png", "tabAll",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
        {"Scene", "images/shopMall/changjing.png", "tabScene", {27, 28, 29, 30, 31, 32}},
        {"People", "images/shopMall/renwu.png", "tabPeople", {13, 14, 18, 19, 20, 21, 22, 24}},
        {"Clothes", "images/shopMall/fuzhuang.png", "tabClothes",
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 23, 25, 26}},
    };
    return t;
}

std::string ShopMallLayer::purchaseEvent(int id) {
    static const std::map<int, const char*> events = {
        {1, "TongQianXiang"},     {2, "Cloth_HeFu"},        {3, "Cloth_HanFu"},        {4, "Cloth_YinduFu"},
        {5, "Cloth_ReWu"},        {6, "Cloth_YongZhuang"},  {7, "Cloth_XianDai"},      {8, "Cloth_WanliFu"},
        {9, "Cloth_Faxing"},      {10, "Cloth_ShouShi"},    {11, "Cloth_XiaoFu"},      {12, "Cloth_ErHuan"},
        {13, "People_Duner"},     {14, "People_LiConger"},  {15, "Cloth_HanFu2"},      {16, "Cloth_DongMan"},
        {17, "Cloth_GuZhuang"},   {18, "People_HongZhan"},  {19, "People_HongLi"},     {20, "People_HongZhou"},
        {21, "People_ZhuxiaoLiu"}, {22, "People_JianXian"}, {23, "Cloth_OMeiDongMan"}, {24, "People_GuNanJue"},
        {25, "Cloth_HunSha"},     {26, "Cloth_ZhiYeFashi"}, {28, "House_ZhongShang"},  {29, "House_DaShang"},
        {30, "House_PuTong"},     {31, "House_GaoJi"},      {32, "House_GaoJi"},
    };
    auto it = events.find(id);
    // An id without an entry, such as 27, gives an empty string, which confirmPurchase takes to
    // mean that no event is to be sent.
    return it == events.end() ? std::string() : it->second;
}

std::string ShopMallLayer::noticeText(int kind) {
    switch (kind) {
        case AlreadyBought: return "该物品已购买！";
        case Bought: return "购买成功！";
        case SceneChosen: return "友情提示：使用的场景只会在新的一局体现噢！";
        case TooFewDiamonds: return "钻石不足，请先补充！";
        default: return "";
    }
}

void ShopMallLayer::createTooltip(int kind) {
    std::string text = noticeText(kind);
    // An unknown kind has no text and shows nothing.
    if (text.empty()) return;
    // The kind is part of the bar's name, so bars for different notices can be told apart.
    showTipBar(text, NoticeFontSize, "shopMallNotice" + std::to_string(kind));
}

// Good k is stored at index k - 1, and the array is padded with zeros up to that place. Merging
// {"3": 1} into [1] first pads it to [1, 0, 0] and then gives [1, 0, 1]. Goods the map does not
// name keep the value they had, while a reported 0 overwrites an earlier 1.
void ShopMallLayer::mergeOwnedGoods(const Json& owned, Json& shopMall) {
    // The record may have no list yet: close passes record["shopMall"], which creates a null entry
    // when the key is missing.
    if (!shopMall.is_array()) shopMall = Json::array();
    if (!owned.is_object()) return;
    for (auto it = owned.begin(); it != owned.end(); ++it) {
        auto k = ownedGoodsKey(it.key());
        auto v = common::asWholeNumber(it.value());
        if (!k || !v || (*v != 0 && *v != 1)) {
            // A bad entry is skipped by itself; the entries after it are still merged.
            log("diamond shop: the owned-goods entry " + Json(it.key()).dump() + ": " + it.value().dump() +
                " is left out (keys are the goods 1 to 34, values 0 or 1)");
            continue;
        }
        while (shopMall.size() < size_t(*k)) shopMall.push_back(0);
        shopMall[size_t(*k) - 1] = *v;
    }
}

// --- making the shop ---

Ptr<ShopMallLayer> ShopMallLayer::create() {
    auto menu = GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer();
    // Without the home menu there is nothing to take the figures from, so the shop opens with a
    // balance of 0 and no owned goods. No request is sent here; both values are replaced when
    // update gets a reply.
    if (!menu) return create(0, Json());
    return create(menu->getDiamondNum().value_or(0), menu->getShopingMallTable());
}

Ptr<ShopMallLayer> ShopMallLayer::create(int diamondNum, const Json& shopingMallTable) {
    return makeNode<ShopMallLayer>(diamondNum, shopingMallTable);
}

bool ShopMallLayer::init(int diamondNum, const Json& shopingMallTable) {
    if (!Layer::init()) return false;
    setName("ShopMallLayer");
    m_MoneyNum = diamondNum;
    m_ShopMallTable = ownedMapIn(shopingMallTable);

    // Every touch the shop's own controls leave goes no further: the home screen is beneath.
    TouchListener cover;
    cover.priority = CoverPriority;
    cover.swallowTouches = true;
    cover.onTouchBegan = [](const Touch&) { return true; };
    addTouchListener(cover);

    // The order matters. selectTab shows or hides m_bonus, which buildMenus creates, and its first
    // reload reports a scroll position that moves the knob made by buildScrollIndicator. The
    // balance and owned map are set above because the label and the cells read them while being
    // built.
    buildBackground();
    buildMenus();
    buildScrollIndicator();
    selectTab(tabs().front());
    return true;
}

void ShopMallLayer::buildBackground() {
    auto bg = Sprite::create(kBackground);
    bg->setName("shopMallBackground");
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(bg, 0);
    auto panel = Sprite::create(kPanel);
    panel->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(panel, 0);
    auto title = Sprite::create(kTitle);
    title->setName("shopMallTitle");
    title->setPosition(WIDTH / 2, HEIGHT - 40);
    addChild(title, 1);
}

void ShopMallLayer::buildMenus() {
    Weak<ShopMallLayer> weak = selfAs<ShopMallLayer>();
    // The list is centred in the design width. buildList works out the same left edge, so the tabs
    // and the balance box line up with the list's two sides.
    const float left = OFFSET + (DESIGN_WIDTH - ListWidth) / 2;
    const float right = left + ListWidth;

    // The close button at the panel's top right.
    auto closeItem = MenuItemImage::create(kClose, kClosePressed, [weak](MenuItem*) {
        if (auto shop = weak.lock()) shop->close();
    });
    closeItem->setName("close");
    closeItem->setPosition(OFFSET + DESIGN_WIDTH - 50, HEIGHT - 42);
    addChild(menuOf({closeItem}), 2);

    // The attribute-bonus toggle at the top left, shown on the "Scene" tab only; its mark
    // beside it while the chosen home scene's bonus is on.
    m_bonus = Node::create();
    m_bonus->setName("bonus");
    auto toggle = MenuItemImage::create(kBonusButton, kBonusButtonPressed, [weak](MenuItem*) {
        if (auto shop = weak.lock()) shop->toggleBonus();
    });
    toggle->setName("bonusToggle");
    toggle->setAnchorPoint({0, 0.5f});
    toggle->setPosition(left, HEIGHT - 42);
    m_bonus->addChild(menuOf({toggle}));
    m_bonusMark = Sprite::create(kBonusMark);
    m_bonusMark->setName("bonusMark");
    m_bonusMark->setAnchorPoint({0, 0.5f});
    m_bonusMark->setPosition(left + toggle->getContentSize().width + 10, HEIGHT - 42);
    // A record without this entry counts as 1, so the bonus starts switched on.
    m_bonusMark->setVisible(recordNumber("isOpenAddProperty", 1) == 1);
    m_bonus->addChild(m_bonusMark);
    addChild(m_bonus, 2);

    // The four tabs along the bottom, 15 apart.
    std::vector<Ptr<MenuItem>> tabItems;
    float x = left;
    for (const Tab& tab : tabs()) {
        // tab is captured by reference, which stays valid because it refers to the static table in
        // tabs(), not to a local copy.
        auto item = captionButton(kTabFrame, kTabFramePressed, tab.caption, tab.caption, [weak, &tab](MenuItem*) {
            auto shop = weak.lock();
            // Switching tabs replaces m_dataArray. If that happened under an open prompt,
            // confirmPurchase would look for the good's price among another tab's rows, so taps
            // are ignored while busy() holds.
            if (shop && !shop->busy()) shop->selectTab(tab);
        });
        item->setName(tab.name);
        // Anchored at the left middle, so x is a button's left edge and the next one starts one
        // button width plus TabStep further on.
        item->setAnchorPoint({0, 0.5f});
        item->setPosition(x, ListBottom / 2);
        x += item->getContentSize().width + TabStep;
        tabItems.push_back(item);
    }
    auto tabMenu = menuOf(tabItems);
    tabMenu->setTouchPriority(TabPriority);
    addChild(tabMenu, 2);

    // The balance: a large diamond and the number, at the right end of the bottom row.
    auto box = Sprite::create(kBalanceBox);
    box->setName("balanceBox");
    box->setAnchorPoint({1, 0.5f});
    box->setPosition(right, ListBottom / 2);
    Size bs = box->getContentSize();
    auto diamond = Sprite::create(kDiamond);
    diamond->setPosition(diamond->getContentSize().width / 2 + 8, bs.height / 2);
    box->addChild(diamond);
    m_MoneyLabel = Label::create(std::to_string(m_MoneyNum), SHOPMALLFONT, BalanceFontSize);
    m_MoneyLabel->setName("diamondBalance");
    m_MoneyLabel->setAnchorPoint({0, 0.5f});
    m_MoneyLabel->setPosition(diamond->getContentSize().width + 20, bs.height / 2);
    box->addChild(m_MoneyLabel);
    addChild(box, 2);
}

void ShopMallLayer::buildScrollIndicator() {
    m_track = Sprite::create(kTrack);
    m_track->setName("scrollTrack");
    m_track->setPosition(WIDTH - 16, ListBottom + ListHeight / 2);
    m_knob = Sprite::create(kKnob);
    m_knob->setName("scrollKnob");
    // The knob is a child of the track, which is why placeKnob works in the track's own
    // coordinates.
    m_track->addChild(m_knob);
    addChild(m_track, 2);
    placeKnob(0);
}

void ShopMallLayer::selectTab(const Tab& tab) {
    m_bonus->setVisible(std::string(tab.type) == "Scene");
    // Set before buildList, whose reload already reports a scroll position; scrollViewDidScroll
    // then calibrates for the new list.
    first = true;
    m_type = tab.type;
    // The rows are copied, so pointers into m_dataArray die here. makeHalf uses its row pointer
    // only while drawing, and button callbacks keep the id instead.
    m_dataArray.clear();
    for (int id : tab.ids) {
        if (auto row = ShopMallRow::byId(id))
            m_dataArray.push_back(*row);
        else
            log("diamond shop: the catalogue has no good " + std::to_string(id));
    }
    buildList();
}

void ShopMallLayer::buildList() {
    if (m_table) {
        // The old table is cut off from the shop before it is removed, so it cannot call back into
        // the shop if something else still holds it for a while.
        m_table->setDelegate(nullptr);
        m_table->setDataSource(nullptr);
        m_table->removeFromParent();
    }
    m_table = TableView::create(this, {ListWidth, ListHeight});
    m_table->setName("shopList");
    m_table->setDirection(ScrollDirection::Vertical);
    m_table->setPosition(OFFSET + (DESIGN_WIDTH - ListWidth) / 2, ListBottom);
    m_table->setTouchPriority(ListPriority);
    m_table->setDelegate(this);
    addChild(m_table, 1);
    // The first load shows the top and reports it, which takes the knob's reference.
    m_table->reloadData();
}

// --- the list ---

Size ShopMallLayer::cellSize(TableView*) { return {ListWidth, CellHeight}; }

// Two goods share a cell, rounded up: 26 goods make 13 cells, and 17 goods make (17 + 1) / 2 = 9.
size_t ShopMallLayer::numberOfCells(TableView*) { return (m_dataArray.size() + 1) / 2; }

Ptr<TableViewCell> ShopMallLayer::cellAtIndex(TableView* table, size_t idx) {
    auto cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // A reused cell still carries the halves of the goods it showed before. They have to go, or
    // liveHalf could find a half that no longer belongs there.
    cell->removeAllChildren();
    for (size_t side = 0; side < 2; ++side) {
        // With 17 goods, cell 8 covers positions 16 and 17. Position 17 is past the end, so its
        // right half gets a null row and is drawn as an empty frame.
        size_t at = 2 * idx + side;
        auto half = makeHalf(at < m_dataArray.size() ? &m_dataArray[at] : nullptr);
        // The halves are centred at one quarter and three quarters of the list width.
        half->setPosition(ListWidth / 4 + side * ListWidth / 2, CellHeight / 2);
        cell->addChild(half);
    }
    return cell;
}

bool ShopMallLayer::owns(int id) const {
    auto it = m_ShopMallTable->find(std::to_string(id));
    // A value that is not a whole number gives an empty optional, which does not equal 1, so the
    // good counts as not owned.
    return it != m_ShopMallTable->end() && common::asWholeNumber(*it) == 1;
}

ShopMallLayer::Action ShopMallLayer::actionFor(const ShopMallRow& row) const {
    if (!isSceneTab()) {
        // The box of coins keeps nothing: it stays for sale.
        return row.ID != CoinBoxID && owns(row.ID) ? Action::Bought : Action::Buy;
    }
    // Tested before ownership, so the chosen scene gets the in-use mark and no button. With 29
    // recorded and "30": 1 in the owned map, 29 is in use and 30 can be used. The default scene
    // needs no entry in the map.
    if (row.ID == recordNumber("nextUseSceneID", DefaultSceneID)) return Action::InUse;
    return row.ID == DefaultSceneID || owns(row.ID) ? Action::Use : Action::Buy;
}

Ptr<Node> ShopMallLayer::makeHalf(const ShopMallRow* row) {
    auto frame = Sprite::create(kGoodsFrame);
    if (!row) {
        frame->setName("emptyItem");
        return frame;
    }
    // The name carries the good's id, which is how liveHalf finds this half again after a
    // purchase.
    frame->setName(halfName(row->ID));
    Size fs = frame->getContentSize();

    auto picture = Sprite::create(row->picture());
    picture->setName("picture");
    picture->setPosition(80, fs.height / 2 + 20);
    frame->addChild(picture);

    auto name = Label::create(row->name, MVFONT, NameFontSize, {200, 30}, TextHAlignment::Left, TextVAlignment::Center);
    name->setName("name");
    name->setAnchorPoint({0, 1});
    name->setPosition(150, fs.height - 14);
    frame->addChild(name);

    if (!isSceneTab()) {
        float badgeX = 4;
        // badgeX moves on only past a badge that is drawn. With both flags set, the hot badge
        // starts at 4 plus the sale badge's width; a hot badge alone sits at 4.
        for (auto [on, path, badgeName] : {std::tuple{row->Onsale, ShopMallRow::SaleBadge, "saleBadge"},
                                           std::tuple{row->Hot, ShopMallRow::HotBadge, "hotBadge"}}) {
            if (!on) continue;
            auto badge = Sprite::create(path);
            badge->setName(badgeName);
            badge->setAnchorPoint({0, 1});
            badge->setPosition(badgeX, fs.height - 4);
            frame->addChild(badge, 2);
            badgeX += badge->getContentSize().width;
        }
        auto note = Label::create(row->note, MVFONT, NoteFontSize, {200, 100}, TextHAlignment::Left, TextVAlignment::Top);
        note->setName("note");
        note->setAnchorPoint({0, 1});
        note->setPosition(150, fs.height - 48);
        frame->addChild(note);
    }

    auto diamond = Sprite::create(kSmallDiamond);
    diamond->setName(kPriceDiamondName);
    diamond->setPosition(40, 36);
    frame->addChild(diamond);
    auto price = Label::create(std::to_string(row->price), MVFONT, PriceFontSize);
    price->setName(kPriceName);
    price->setAnchorPoint({0, 0.5f});
    price->setPosition(60, 36);
    frame->addChild(price);
    if (isSceneTab() && row->ID == DefaultSceneID) {
        diamond->setVisible(false);
        price->setVisible(false);
    }

    // Called last because it looks up the price and its diamond by name to hide them, so both must
    // already be children of the frame.
    setAction(frame, *row, actionFor(*row));
    return frame;
}

void ShopMallLayer::setAction(const Ptr<Node>& half, const ShopMallRow& row, Action action) {
    // The in-use mark and the button's menu share one name, so whichever is present is removed
    // before the new one is added. This lets onPurchaseReply change a half without redrawing its
    // cell.
    if (auto old = half->getChildByName(kActionName)) old->removeFromParent();
    Size fs = half->getContentSize();
    if (action == Action::InUse) {
        auto mark = Sprite::create(kInUseMark);
        mark->setName(kActionName);
        mark->setAnchorPoint({1, 0});
        mark->setPosition(fs.width - 6, 6);
        half->addChild(mark, 1);
    } else {
        Weak<ShopMallLayer> weak = selfAs<ShopMallLayer>();
        // The id is copied for the callback because row refers into m_dataArray, which the next
        // tab change clears.
        const int id = row.ID;
        static const std::map<Action, std::pair<const char*, const char*>> captions = {
            {Action::Buy, {kBuyCaption, "buy"}},
            {Action::Bought, {kBoughtCaption, "bought"}},
            {Action::Use, {kUseCaption, "use"}},
        };
        // The map has no entry for InUse, and at() would throw for it; the branch above takes that
        // case first.
        auto [caption, role] = captions.at(action);
        auto item = captionButton(kButton, kButtonPressed, caption, pressedForm(caption), [weak, id, action](MenuItem* it) {
            auto shop = weak.lock();
            // inSight turns away taps on a button that has been scrolled out of the list's view.
            if (!shop || !shop->inSight(it)) return;
            switch (action) {
                case Action::Buy: shop->openPurchasePrompt(id); break;
                case Action::Bought: createTooltip(AlreadyBought); break;
                case Action::Use: shop->useScene(id); break;
                case Action::InUse: break;
            }
        });
        item->setName(role);
        item->setPosition(fs.width - 80, 36);
        auto menu = menuOf({item});
        menu->setName(kActionName);
        half->addChild(menu, 1);
    }
    // A scene that is owned, or in use, shows no price.
    if (isSceneTab() && action != Action::Buy) {
        for (const char* n : {kPriceDiamondName, kPriceName})
            if (auto p = half->getChildByName(n)) p->setVisible(false);
    }
}

// Looks through the cells the table currently hands out. The result is null when the good has no
// cell on show or belongs to another tab, and callers must allow for that.
Ptr<Node> ShopMallLayer::liveHalf(int id) const {
    if (!m_table) return nullptr;
    for (size_t k = 0; k < m_table->numberOfCells(); ++k)
        if (auto cell = m_table->cellAtIndex(k))
            if (auto half = cell->getChildByName(halfName(id))) return half;
    return nullptr;
}

bool ShopMallLayer::inSight(MenuItem* item) const {
    if (!m_table || !item) return false;
    // The button's centre decides, not its edges. In the table's own coordinates it must lie
    // within the view, borders included: a centre at y = -5 is refused even if the button's upper
    // part still shows.
    Rect r = item->worldBoundingBox();
    Vec2 local = m_table->convertToNodeSpace({r.minX() + r.size.width / 2, r.minY() + r.size.height / 2});
    Size v = m_table->getViewSize();
    return local.x >= 0 && local.y >= 0 && local.x <= v.width && local.y <= v.height;
}

// True while a purchase prompt is up or the running scene has a WaitLayer among its direct
// children; deeper nodes are not searched.
bool ShopMallLayer::busy() const {
    if (m_prompt.lock()) return true;
    auto scene = Director::shared().getRunningScene();
    if (!scene) return false;
    for (const auto& child : scene->getChildren())
        if (std::string(child->className()) == "WaitLayer") return true;
    return false;
}

// --- buying ---

void ShopMallLayer::openPurchasePrompt(int id) {
    // Kept in the shop because the confirm button's callback carries no id; confirmPurchase reads
    // it from here.
    m_CurrentGoodID = id;
    auto scene = Director::shared().getRunningScene();
    if (!scene) return;

    auto shade = LayerColor::create({0, 0, 0, 100});
    shade->setName("purchasePrompt");
    TouchListener swallow;
    swallow.priority = DialogBoxChoosePriority;
    swallow.swallowTouches = true;
    swallow.onTouchBegan = [](const Touch&) { return true; };
    shade->addTouchListener(swallow);

    auto box = Sprite::create(kPromptBox);
    box->setPosition(WIDTH / 2, HEIGHT / 2);
    shade->addChild(box);
    Size bs = box->getContentSize();
    auto text = Label::create(kPromptText, MVFONT, PromptFontSize);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(bs.width / 2, bs.height / 2 + 50);
    box->addChild(text);

    Weak<ShopMallLayer> weak = selfAs<ShopMallLayer>();
    // Held weakly because the shade owns the box, the menu and this callback. A strong reference
    // would close that circle and keep the shade alive after its removal.
    Weak<Node> weakShade = shade;
    auto ok = captionButton(kPromptButton, kPromptButtonPressed, "images/Common/queding.png",
                            "images/Common/queding-anxia.png", [weak](MenuItem*) {
                                if (auto shop = weak.lock()) shop->confirmPurchase();
                            });
    ok->setName("confirmPurchase");
    ok->setPosition(165, 80);
    auto cancel = captionButton(kPromptButton, kPromptButtonPressed, "images/Common/quxiao.png",
                                "images/Common/quxiao-anxia.png", [weakShade](MenuItem*) {
                                    if (auto s = weakShade.lock()) s->removeFromParent();
                                });
    cancel->setName("cancelPurchase");
    cancel->setPosition(405, 80);
    auto menu = menuOf({ok, cancel});
    menu->setTouchPriority(DialogBoxChoosePriority);
    box->addChild(menu);

    // The prompt hangs on the scene, not on the shop, so removing the shop does not remove it. The
    // confirm button then finds no shop and does nothing, while cancel still works.
    scene->addChild(shade, DialogBoxZ);
    // A weak reference: the scene is the owner, so after a cancel m_prompt needs no reset for
    // busy() to see that the prompt has gone.
    m_prompt = shade;
}

void ShopMallLayer::confirmPurchase() {
    // Copied so that the reply handler works on this good even if another prompt has changed
    // m_CurrentGoodID by then.
    const int id = m_CurrentGoodID;
    auto row = std::find_if(m_dataArray.begin(), m_dataArray.end(), [id](const ShopMallRow& r) { return r.ID == id; });
    // The server decides: too few diamonds are only told.
    if (row != m_dataArray.end() && row->price > m_MoneyNum) createTooltip(TooFewDiamonds);
    Weak<ShopMallLayer> weak = selfAs<ShopMallLayer>();
    netTransaction().buy(id, [weak, id](const HttpMsgReply& reply) {
        // A refused purchase ends here: the button, the balance and the coins stay as they were,
        // and no event is sent.
        if (!replySaysOk(reply)) return;
        if (common::CC_TARGET_PLATFORM() == "android") {
            std::string event = purchaseEvent(id);
            if (!event.empty()) SDKCommon::AnalyticsSelfDefineEvent(event);
        }
        // The lock is held to the end of the handler, so the shop cannot be destroyed between the
        // steps below.
        auto shop = weak.lock();
        if (shop) shop->update();
        // The coins belong to the running play, whether or not the shop is still up.
        if (id == CoinBoxID) MainPersonInfo::sharedMainPersonInfo()->setMoney(CoinBoxMoney);
        if (shop) shop->onPurchaseReply(id);
        createTooltip(Bought);
    });
    // The prompt goes as soon as the request is handed over, without waiting for the server's
    // answer.
    if (auto shade = m_prompt.lock()) shade->removeFromParent();
    m_prompt.reset();
}

void ShopMallLayer::onPurchaseReply(int id) {
    if (id == CoinBoxID) return;  // its buy button stays
    auto half = liveHalf(id);
    auto row = std::find_if(m_dataArray.begin(), m_dataArray.end(), [id](const ShopMallRow& r) { return r.ID == id; });
    // With no half on show there is nothing to change; when the good is next drawn, actionFor
    // picks its button from the owned map.
    if (!half || row == m_dataArray.end()) return;
    // The action is set directly, not read from the owned map, because the map changes only when
    // the reply to update's own request arrives. A bought scene becomes usable but is not chosen
    // by the purchase.
    setAction(half, *row, isSceneTab() ? Action::Use : Action::Bought);
}

void ShopMallLayer::update() {
    Weak<ShopMallLayer> weak = selfAs<ShopMallLayer>();
    netUser().updateUserInfo([weak](const HttpMsgReply& reply) {
        auto shop = weak.lock();
        if (!shop) return;
        // The map is replaced whole, not merged, so goods missing from the reply no longer count
        // as owned here. A reply without "Shoping" gives an empty map. The list is not redrawn;
        // cells read the new map when they are next built.
        shop->m_ShopMallTable = ownedMapIn(reply.is_object() && reply.contains("Shoping") ? reply["Shoping"] : Json());
        shop->m_MoneyNum = diamondsIn(reply);
        shop->m_MoneyLabel->setString(std::to_string(shop->m_MoneyNum));
    });
}

// --- home scenes ---

void ShopMallLayer::useScene(int id) {
    // Written before the reload below, because actionFor reads this entry to decide which scene
    // carries the mark.
    DataRegistry::RecordTxt["nextUseSceneID"] = id;
    createTooltip(SceneChosen);
    // The same list drawn again where it stood, so the in-use mark moves to the chosen scene.
    if (m_table) m_table->reloadData();
}

void ShopMallLayer::toggleBonus() {
    // The mark's visibility serves as the toggle's state: a visible mark means on, so a tap hides
    // it and records 0, and the next tap shows it and records 1.
    bool on = !m_bonusMark->isVisible();
    m_bonusMark->setVisible(on);
    DataRegistry::RecordTxt["isOpenAddProperty"] = on ? 1 : 0;
}

// --- the scroll indicator ---

void ShopMallLayer::scrollViewDidScroll(ScrollView* view) {
    float y = view->getContentOffset().y;
    m_ContentOffsetY = y;
    // first is the flag selectTab raises for a new list. The reference values must be up to date
    // before placeKnob uses them on the next line.
    scrollslider::calibrate(first, m_offsetY, m_ratio, m_track->getContentSize().height, y, KnobMargin);
    placeKnob(y);
}

void ShopMallLayer::placeKnob(float offsetY) {
    const Size track = m_track->getContentSize();
    m_knob->setPosition(track.width / 2, scrollslider::heldY(track.height, m_ratio, m_offsetY, offsetY, KnobMargin));
}

// --- closing ---

void ShopMallLayer::close() {
    WholeGameSave::saveData();
    Json& record = DataRegistry::RecordTxt;
    // The merge has to come before SaveUserRecordData, or the goods bought in this visit would be
    // missing from what that call saves.
    mergeOwnedGoods(*m_ShopMallTable, record["shopMall"]);
    common::SaveUserRecordData();
    // The home screen's controls are switched back on before the shop is taken off it.
    HomeViewLinks::setChromeVisible(true);
    removeFromParent();
}

}  // namespace game
