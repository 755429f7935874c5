// The diamond shop. Diamonds, the game server's currency, buy a box of coins for the running
// play and goods owned across plays: clothing, hairstyle and jewellery packs that widen the
// shops' stock, character extension packs that open story lines, and home scenes for the next
// new game. The server keeps the balance and the owned goods; the shop reads both with message
// 10 (`Coin`, `Shoping`), buys with message 7 and, when it closes, saves the whole game and
// copies the owned goods into the global record's `shopMall` flags, where the rest of the game
// reads them.
//
// The home function menu's diamond-shop button (Android and Windows) asks for message 10,
// keeps the reply's balance and owned map, hides the status display and itself, and adds the
// shop made from them to the running scene at drawing order 3 (registerOnlineServices fills
// the menu's link). Closing shows both again.
//
// What comes from the server is taken with care: a `Coin` that is not a whole number reads as
// 0, a `Shoping` that is not a record as an empty map, an `OK` other than the number 1 as not
// bought; of the owned map only keys 1 to 34 with the values 0 and 1 reach the global record.
#pragma once

#include <string>
#include <vector>

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/table_view.h"
#include "online/shop_mall_row.h"

namespace game {

class ShopMallLayer : public engine::Layer,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    // The tabs along the bottom, left to right.
    struct Tab {
        const char* type;      // m_type
        const char* caption;   // the caption picture in the tab's frame
        const char* name;      // the tab button's node name
        std::vector<int> ids;  // the rows it shows, in list order
    };
    static const std::vector<Tab>& tabs();
    // The analytics event sent after a purchase of the good on Android; "" for none.
    static std::string purchaseEvent(int id);

    // The notices of createTooltip.
    enum Notice { AlreadyBought = 1, Bought = 2, SceneChosen = 3, TooFewDiamonds = 4 };
    static std::string noticeText(int kind);

    static constexpr int CoinBoxID = 1;          // the box of coins: bought again and again
    static constexpr int CoinBoxMoney = 10000;   // what one box adds to the running play
    static constexpr int DefaultSceneID = 27;    // the home every play may start in: owned, free
    static constexpr int OwnedGoodsCount = 34;   // the global record's `shopMall` flags

    // Touch priorities: the tabs before everything (the busy overlay and the purchase prompt
    // included, so the tabs themselves hold still while either is up), then the cells' and the
    // shop's buttons (the menus' default), the list, and the shop's cover, which keeps every
    // other touch from the home screen beneath.
    static constexpr int TabPriority = -1001;
    static constexpr int ListPriority = -127;
    static constexpr int CoverPriority = -126;

    // The list and its cells (design points); the cells hold two goods side by side.
    static constexpr float ListWidth = 780;
    static constexpr float ListHeight = 470;
    static constexpr float ListBottom = 90;
    static constexpr float CellHeight = 235;
    static constexpr float TabStep = 15;  // between the tabs
    // The knob keeps this far from either end of its track.
    static constexpr float KnobMargin = 15;

    static constexpr float NameFontSize = 23;
    static constexpr float NoteFontSize = 23;
    static constexpr float PriceFontSize = 25;
    static constexpr float BalanceFontSize = 25;
    static constexpr float PromptFontSize = 26;
    static constexpr float NoticeFontSize = 20;

    // The shop with the balance and the owned map the home function menu kept from its
    // message 10 (none before its first reply: no diamonds, nothing owned). The caller adds it.
    static engine::Ptr<ShopMallLayer> create();
    // The shop with that balance and owned map: the "All" tab, the background, the menus and
    // the list.
    static engine::Ptr<ShopMallLayer> create(int diamondNum, const nlohmann::json& shopingMallTable);
    using engine::Layer::init;
    bool init(int diamondNum, const nlohmann::json& shopingMallTable);
    const char* className() const override { return "ShopMallLayer"; }

    // Message 10: on the reply the owned map, the balance label and the balance follow it. The
    // list is not drawn again.
    void update();
    // A notice on the tip bar: 1 bought already, 2 bought, 3 a home scene chosen, 4 too few
    // diamonds (the purchase still goes to the server, which decides).
    static void createTooltip(int kind);

    // Entry k of the global record's `shopMall` (list place k - 1) takes the owned map's value
    // for the key k, the list growing with 0s when k lies past its end. The map comes from the
    // server: an entry whose key is not a whole number 1 to 34 written in digits, or whose value
    // is not 0 or 1, is left out with a log line.
    static void mergeOwnedGoods(const nlohmann::json& owned, nlohmann::json& shopMall);

    // The scroll indicator's state, shared by every shop: `first` makes the next scroll report
    // take the list's offset as the reference; the ratio turns offsets into the knob's travel.
    static bool first;
    static float m_offsetY;
    static float m_ratio;

    int getMoneyNum() const { return m_MoneyNum; }
    const nlohmann::json& getShopMallTable() const { return *m_ShopMallTable; }
    const std::string& getType() const { return m_type; }
    const std::vector<ShopMallRow>& getDataArray() const { return m_dataArray; }
    int getCurrentGoodID() const { return m_CurrentGoodID; }
    float getContentOffsetY() const { return m_ContentOffsetY; }
    engine::Ptr<engine::TableView> getList() const { return m_table; }

    engine::Size cellSize(engine::TableView* table) override;
    size_t numberOfCells(engine::TableView* table) override;
    engine::Ptr<engine::TableViewCell> cellAtIndex(engine::TableView* table, size_t idx) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    // What a cell half offers for its good.
    enum class Action { Buy, Bought, Use, InUse };

    int m_MoneyNum = 0;
    std::shared_ptr<const nlohmann::json> m_ShopMallTable;  // the owned map, a record (set by init)
    std::string m_type;
    std::vector<ShopMallRow> m_dataArray;
    int m_CurrentGoodID = 0;
    float m_ContentOffsetY = 0;

    engine::Ptr<engine::Label> m_MoneyLabel;
    engine::Ptr<engine::TableView> m_table;
    engine::Ptr<engine::Node> m_bonus;      // the attribute-bonus toggle and its mark
    engine::Ptr<engine::Sprite> m_bonusMark;
    engine::Ptr<engine::Sprite> m_track;
    engine::Ptr<engine::Sprite> m_knob;
    engine::Weak<engine::Node> m_prompt;    // the purchase prompt while it is up

    void buildBackground();
    void buildMenus();
    void buildScrollIndicator();
    void selectTab(const Tab& tab);
    // A new list showing its top.
    void buildList();

    bool isSceneTab() const { return m_type == "Scene"; }
    bool owns(int id) const;
    Action actionFor(const ShopMallRow& row) const;
    // A cell half: the row's good, or an empty goods frame when there is none.
    engine::Ptr<engine::Node> makeHalf(const ShopMallRow* row);
    // Puts the button (or the in-use mark) for the action on the half.
    void setAction(const engine::Ptr<engine::Node>& half, const ShopMallRow& row, Action action);
    // The half of the good on show, if its cell is in sight.
    engine::Ptr<engine::Node> liveHalf(int id) const;
    // True when a button's centre lies inside the list's view: a cell cut by the view's edge
    // keeps its hidden part from taking taps.
    bool inSight(engine::MenuItem* item) const;
    // True while the purchase prompt or the busy overlay is up.
    bool busy() const;

    void openPurchasePrompt(int id);
    void confirmPurchase();
    // The bought good's button changes in place.
    void onPurchaseReply(int id);
    void useScene(int id);
    void toggleBonus();
    void close();
    void placeKnob(float offsetY);
};

}  // namespace game
