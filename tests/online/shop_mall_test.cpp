// The diamond shop against the stand-in server, on Windows (Android for the analytics events):
// the tabs and their cells, buying with its prompt and every kind of reply, the home scenes and
// the attribute bonus, the scroll knob, and the closing with its save and its merge of the
// server's owned-goods map into the global record.
#include <filesystem>

#include "engine/label.h"
#include "engine/testing.h"
#include "foundation/common.h"
#include "foundation/save_data.h"
#include "home/home_fixture.h"
#include "model/play_fixture.h"
#include "online/net_user.h"
#include "online/online_services.h"
#include "online/online_fixture.h"
#include "online/shop_mall_layer.h"
#include "story/home_view_links.h"

using namespace game;
using engine::Director;
using engine::findByName;
using engine::Ptr;
using jhtest::currentRecord;
using jhtest::Doc;
using jhtest::Spot;
using jhtest::StandInServer;

namespace {

class ShopMallTest : public jhtest::OnlineTest {
protected:
    static void SetUpTestSuite() {
        jhtest::initGameHeadless();
        DataRegistry::loadAllTables();
        registerStoryServices();
    }

    void SetUp() override {
        OnlineTest::SetUp();
        engine::Device::setPlatform("windows");
        registerHomeServices();
        registerOnlineServices();
        homeScreen();
    }

    void TearDown() override {
        shop.reset();
        hometest::dropPlay();
        hometest::clearLinks();
        OnlineTest::TearDown();
    }

    // A play under way on the home screen: the new-game record with its first month played, the
    // models, then the game scene with the function menu and the status display.
    void homeScreen() {
        hometest::dropPlay();
        jhtest::setCurrentSlot(jhtest::slotTemplate());
        playtest::startPlay();
        GameEvent::getEventByEventName(First_Start_Explain)->setEventStatus(1);
        Director::shared().replaceScene(GameMainScene::create());
        Director::shared().step(1.0 / 60);
    }
    static Ptr<engine::Node> status() { return MainPersonInfoLayer::getSharedMainPersonInfoLayer(); }
    static Ptr<engine::Node> menu() { return GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer(); }

    // The server's account: its balance and owned goods (JSON text), as message 10 reports them.
    void account(int coin, const std::string& owned) {
        Doc reply = Doc::parse(R"({"c": 1, "Attendance": 0, "AttendanceTime": 0})");
        reply["Coin"] = coin;
        reply["Shoping"].setJson(owned);
        server->setReply(10, reply);
    }

    // The function menu's diamond-shop button, on the sub-menu slid out: message 10, then the
    // shop on its reply.
    Ptr<ShopMallLayer> openShop() {
        if (!GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer()->m_OtherMenu->isVisible()) {
            tap("other");
            Director::shared().step(GameMainFunctionMenuLayer::SlideTime + 0.05);
        }
        tap("diamondShop");
        EXPECT_TRUE(stepUntil([] { return findByName("ShopMallLayer") != nullptr; }));
        shop = std::static_pointer_cast<ShopMallLayer>(findByName("ShopMallLayer"));
        return shop;
    }

    void tap(const std::string& name) {
        auto node = findByName(Director::shared().getRunningScene(), name);
        ASSERT_TRUE(node) << name;
        engine::tapNode(node);
    }

    // The list's cell holding the good in sight, scrolled so that the cell is the view's top.
    Ptr<engine::Node> half(int id) {
        const auto& rows = shop->getDataArray();
        size_t at = 0;
        while (at < rows.size() && rows[at].ID != id) ++at;
        EXPECT_LT(at, rows.size()) << "good " << id << " is not on the " << shop->getType() << " tab";
        auto list = shop->getList();
        float y = list->getViewSize().height - list->getContainerSize().height + float(at / 2) * ShopMallLayer::CellHeight;
        list->setContentOffset({0, std::min(0.f, y)});
        return findByName(list, "item" + std::to_string(id));
    }

    // What the half offers: "buy", "bought", "use", "inUse" (the mark) or "" (nothing).
    static std::string actionOf(const Ptr<engine::Node>& h) {
        auto a = h ? h->getChildByName("action") : nullptr;
        if (!a) return "";
        if (std::string(a->className()) == "Sprite") return "inUse";
        for (const auto& c : a->getChildren())
            if (!c->getName().empty()) return c->getName();
        return "?";
    }
    static bool priceShown(const Ptr<engine::Node>& h) {
        auto p = h->getChildByName("price");
        return p && p->isVisible() && h->getChildByName("priceDiamond")->isVisible();
    }

    // Taps the good's button (its tab chosen first) and, when it opens the prompt, OK.
    void buy(int id, const char* tab) {
        tap(tab);
        auto h = half(id);
        ASSERT_TRUE(h);
        engine::tapNode(findByName(h, "buy"));
        tap("confirmPurchase");
        // The purchase's reply, then the refresh it sends.
        ASSERT_TRUE(settle());
        ASSERT_TRUE(settle());
    }

    std::vector<int> typesReceived() const {
        std::vector<int> types;
        for (const auto& r : server->received()) types.push_back(int(r.record["c"].intOr(-1)));
        return types;
    }
    static bool noticeShown(int kind) {
        return findByName(Director::shared().getRunningScene(), "shopMallNotice" + std::to_string(kind)) != nullptr;
    }
    float knobY() const { return findByName(shop, "scrollKnob")->getPosition().y; }
    float trackHeight() const { return findByName(shop, "scrollTrack")->getContentSize().height; }

    Ptr<ShopMallLayer> shop;
};

// The function menu's button opens the shop on the user-info reply, over the hidden status
// display and menu; a failed request opens nothing (a transport error says "载入失败").
TEST_F(ShopMallTest, TheMenusButtonOpensTheShopOnlyOnAGoodUserInfoReply) {
    openShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->getParent(), Director::shared().getRunningScene().get());
    EXPECT_EQ(shop->getZOrder(), 3);
    EXPECT_FALSE(status()->isVisible());
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(shop->getMoneyNum(), 120);
    EXPECT_EQ(Spot(shop->getShopMallTable()).dump(), R"({"27":1})");
    EXPECT_EQ(typesReceived(), std::vector<int>{10});
    EXPECT_FALSE(engine::logrec::contains("no diamond shop has been registered"));

    for (bool transport : {false, true}) {
        SCOPED_TRACE(transport);
        homeScreen();
        if (transport)
            useServerAt(StandInServer::refusedUrl());
        else
            server->setMode(10, StandInServer::Mode::FailedCode);
        tap("other");
        Director::shared().step(GameMainFunctionMenuLayer::SlideTime + 0.05);
        tap("diamondShop");
        ASSERT_TRUE(settle());
        Director::shared().step(0.1);
        EXPECT_FALSE(findByName("ShopMallLayer"));
        EXPECT_TRUE(menu()->isVisible());
        EXPECT_EQ(findByName(NetUser::kTipName) != nullptr, transport);
        EXPECT_EQ(engine::findLabel("载入失败") != nullptr, transport);
    }
}

TEST_F(ShopMallTest, EachTabShowsItsRowsTwoToACell) {
    openShop();
    EXPECT_EQ(shop->getType(), "All");
    struct Case {
        const char* tab;
        const char* type;
        std::vector<int> ids;
        size_t cells;
        bool toggle;  // the attribute-bonus toggle
    };
    const Case cases[] = {
        {"tabScene", "Scene", {27, 28, 29, 30, 31, 32}, 3, true},
        {"tabPeople", "People", {13, 14, 18, 19, 20, 21, 22, 24}, 4, false},
        // 17 rows: the ninth cell has an empty right half.
        {"tabClothes", "Clothes", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 23, 25, 26}, 9, false},
        {"tabAll", "All", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}, 13,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        tap(c.tab);
        EXPECT_EQ(shop->getType(), c.type);
        std::vector<int> shown;
        for (const auto& r : shop->getDataArray()) shown.push_back(r.ID);
        EXPECT_EQ(shown, c.ids);
        EXPECT_EQ(shop->getList()->numberOfCells(), c.cells);
        EXPECT_EQ(findByName(shop, "bonus")->isVisible(), c.toggle);
        // Cell k: the rows 2k+1 on the left and 2k+2 on the right.
        for (size_t k = 0; k < c.cells; ++k) {
            auto left = half(c.ids[2 * k]);
            ASSERT_TRUE(left);
            auto cell = shop->getList()->cellAtIndex(k);
            ASSERT_TRUE(cell);
            EXPECT_EQ(left->getParent(), cell.get());
            auto right = 2 * k + 1 < c.ids.size() ? findByName(cell, "item" + std::to_string(c.ids[2 * k + 1]))
                                                  : findByName(cell, "emptyItem");
            ASSERT_TRUE(right) << "cell " << k;
            EXPECT_LT(left->getPosition().x, right->getPosition().x);
        }
    }
    // The Clothes tab's odd last cell: good 26 and an empty goods frame with nothing on it.
    tap("tabClothes");
    auto last = half(26)->getParent();
    auto empty = findByName(last->self(), "emptyItem");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->getChildren().empty());
}

TEST_F(ShopMallTest, AGoodsHalfShowsItsBadgesNoteAndPriceAndWhetherItIsOwned) {
    // Owned on the server: good 5; the box of coins, reported owned, stays for sale.
    account(500, R"({"5": 1, "6": 0, "1": 1, "27": 1})");
    openShop();
    auto h3 = half(3);  // "汉服包": HOT only, 320 diamonds
    EXPECT_TRUE(h3->getChildByName("hotBadge"));
    EXPECT_FALSE(h3->getChildByName("saleBadge"));
    EXPECT_EQ(std::static_pointer_cast<engine::Label>(h3->getChildByName("price"))->getString(), "320");
    EXPECT_TRUE(priceShown(h3));
    auto h11 = half(11);
    EXPECT_TRUE(h11->getChildByName("saleBadge"));
    EXPECT_FALSE(h11->getChildByName("hotBadge"));
    auto h1 = half(1);
    EXPECT_FALSE(h1->getChildByName("hotBadge"));
    EXPECT_FALSE(h1->getChildByName("saleBadge"));
    EXPECT_EQ(std::static_pointer_cast<engine::Label>(h1->getChildByName("note"))->getString(),
              "购买10000铜钱        （当局可用）");
    EXPECT_EQ(actionOf(h1), "buy");
    EXPECT_EQ(actionOf(half(5)), "bought");
    EXPECT_EQ(actionOf(half(6)), "buy");
    EXPECT_EQ(std::static_pointer_cast<engine::Label>(findByName(shop, "diamondBalance"))->getString(), "500");

    // A bought button tells so and sends nothing.
    size_t sent = server->receivedCount();
    engine::tapNode(findByName(half(5), "bought"));
    EXPECT_TRUE(noticeShown(ShopMallLayer::AlreadyBought));
    EXPECT_TRUE(engine::findLabel("该物品已购买！"));
    EXPECT_FALSE(findByName(Director::shared().getRunningScene(), "purchasePrompt"));
    Director::shared().step(0.1);
    EXPECT_EQ(server->receivedCount(), sent);
}

// What the server sends is outside input: a balance or a map of the wrong kind reads as 0 and
// as nothing owned.
TEST_F(ShopMallTest, AMistypedBalanceOrOwnedMapReadsAsNothing) {
    server->setReply(10, R"({"c": 1, "Coin": "很多", "Shoping": [1, 1, 1]})");
    openShop();
    EXPECT_EQ(shop->getMoneyNum(), 0);
    EXPECT_EQ(Spot(shop->getShopMallTable()).dump(), "{}");
    EXPECT_EQ(actionOf(half(3)), "buy");
    // The refresh after a purchase reads the same way: no `Coin`, a text for the map.
    server->setReply(10, R"({"c": 1, "Shoping": "3"})");
    buy(3, "tabAll");
    EXPECT_EQ(shop->getMoneyNum(), 0);
    EXPECT_EQ(Spot(shop->getShopMallTable()).dump(), "{}");
}

TEST_F(ShopMallTest, ThePromptAsksAndCancelSendsNothing) {
    openShop();
    size_t sent = server->receivedCount();
    engine::tapNode(findByName(half(4), "buy"));
    EXPECT_EQ(shop->getCurrentGoodID(), 4);
    auto prompt = findByName(Director::shared().getRunningScene(), "purchasePrompt");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->getZOrder(), DialogBoxZ);
    EXPECT_TRUE(engine::findLabel("确定购买？"));
    // The prompt holds everything beneath it still: the tabs, the close button, the list.
    tap("tabScene");
    tap("close");
    EXPECT_EQ(shop->getType(), "All");
    EXPECT_TRUE(shop->getParent());
    tap("cancelPurchase");
    Director::shared().step(0.1);
    EXPECT_FALSE(findByName(Director::shared().getRunningScene(), "purchasePrompt"));
    EXPECT_EQ(server->receivedCount(), sent);
    EXPECT_EQ(actionOf(half(4)), "buy");
}

// A cell cut by the list's lower edge: the button whose middle lies outside the view takes no
// tap there, below the list; one in sight does.
TEST_F(ShopMallTest, AButtonCutOffByTheListsEdgeTakesNoTap) {
    openShop();
    auto list = shop->getList();
    list->setContentOffset({0, list->minContainerOffset().y + 180});
    auto cut = findByName(list, "item5");  // the third cell's left half, its bottom out of sight
    ASSERT_TRUE(cut);
    auto button = findByName(cut, "buy");
    engine::Rect r = button->worldBoundingBox();
    ASSERT_LT(r.minY() + r.size.height / 2, ShopMallLayer::ListBottom);
    engine::tapNode(button);
    EXPECT_FALSE(findByName("purchasePrompt"));
    engine::tapNode(findByName(findByName(list, "item1"), "buy"));
    EXPECT_TRUE(findByName("purchasePrompt"));
}

// The bought good's button turns in place, in the left half of a cell and in the right one;
// then the shop reads the new balance and owned map with message 10.
TEST_F(ShopMallTest, AGoodReplyTurnsThatHalfsButtonInPlace) {
    struct Case {
        const char* tab;
        int id;
        int neighbour;  // the other half of the same cell, which stays as it was
        bool left;
    };
    const Case cases[] = {{"tabPeople", 18, 19, true}, {"tabClothes", 3, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        homeScreen();
        server = std::make_unique<StandInServer>(jhtest::kTestSalt);
        useServerAt(server->baseUrl());
        openShop();
        tap(c.tab);
        auto h = half(c.id);
        auto list = shop->getList();
        float middle = list->getViewSize().width / 2;
        EXPECT_EQ(h->getPosition().x < middle, c.left);
        // After the purchase the server holds 20 diamonds fewer and the good.
        account(100, R"({"27": 1, ")" + std::to_string(c.id) + R"(": 1})");
        engine::tapNode(findByName(h, "buy"));
        tap("confirmPurchase");
        // The prompt goes at once; the overlay holds the shop while the purchase is in flight,
        // and the tabs do not move under it.
        EXPECT_FALSE(findByName(Director::shared().getRunningScene(), "purchasePrompt"));
        EXPECT_EQ(overlaysOnScene(), 1);
        tap("tabAll");
        EXPECT_EQ(shop->getType(), std::string(c.tab) == "tabPeople" ? "People" : "Clothes");
        ASSERT_TRUE(settle());
        ASSERT_TRUE(settle());
        auto buyRequest = server->received().at(1);
        EXPECT_EQ(buyRequest.problem, "");
        EXPECT_EQ(buyRequest.record["c"].asInt(), 7);
        EXPECT_EQ(buyRequest.record["p"].dump(), R"({"ItemID":)" + std::to_string(c.id) + "}");
        EXPECT_EQ(typesReceived(), (std::vector<int>{10, 7, 10}));
        // The same half, still in sight, now says bought; its neighbour is untouched.
        EXPECT_EQ(findByName(list, "item" + std::to_string(c.id)), h);
        EXPECT_EQ(actionOf(h), "bought");
        EXPECT_EQ(actionOf(findByName(list, "item" + std::to_string(c.neighbour))), "buy");
        EXPECT_TRUE(noticeShown(ShopMallLayer::Bought));
        EXPECT_TRUE(engine::findLabel("购买成功！"));
        EXPECT_EQ(shop->getMoneyNum(), 100);
        EXPECT_EQ(std::static_pointer_cast<engine::Label>(findByName(shop, "diamondBalance"))->getString(), "100");
        EXPECT_EQ(Spot(shop->getShopMallTable())[std::to_string(c.id)].asInt(), 1);
        // Nothing reaches the global record before the shop closes.
        EXPECT_EQ(currentRecord()["shopMall"][c.id - 1].asInt(), 0);
    }
}

// Any other `OK`, or a failed reply, leaves the shop as it was: no notice, no refresh.
TEST_F(ShopMallTest, AnotherOkOrAFailedReplyChangesNothing) {
    struct Case {
        const char* name;
        const char* reply;  // JSON text
        StandInServer::Mode mode;
    };
    const Case cases[] = {
        {"ok0", R"({"c": 1, "OK": 0})", StandInServer::Mode::Good},
        {"noOk", R"({"c": 1})", StandInServer::Mode::Good},
        {"okAsText", R"({"c": 1, "OK": "1"})", StandInServer::Mode::Good},
        {"okAsTrue", R"({"c": 1, "OK": true})", StandInServer::Mode::Good},
        {"ok2", R"({"c": 1, "OK": 2})", StandInServer::Mode::Good},
        {"failedCode", R"({"c": 1, "OK": 1})", StandInServer::Mode::FailedCode},
        {"notJson", R"({"c": 1, "OK": 1})", StandInServer::Mode::NotJson},
        {"status500", R"({"c": 1, "OK": 1})", StandInServer::Mode::Status500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        homeScreen();
        server = std::make_unique<StandInServer>(jhtest::kTestSalt);
        useServerAt(server->baseUrl());
        engine::logrec::clear();
        openShop();
        server->setReply(7, c.reply);
        server->setMode(7, c.mode);
        double money = MainPersonInfo::sharedMainPersonInfo()->getNumberMoney();
        buy(3, "tabAll");
        buy(1, "tabAll");
        EXPECT_EQ(typesReceived(), (std::vector<int>{10, 7, 7}));
        EXPECT_EQ(actionOf(half(3)), "buy");
        EXPECT_FALSE(noticeShown(ShopMallLayer::Bought));
        EXPECT_EQ(shop->getMoneyNum(), 120);
        EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getNumberMoney(), money);
        EXPECT_EQ(overlaysOnScene(), 0);
    }
}

TEST_F(ShopMallTest, ALowBalanceIsToldAndThePurchaseStillGoes) {
    struct Case {
        int coin;
        bool told;
    };
    // Good 3 costs 320: only a balance below the price is told.
    for (const Case c : {Case{100, true}, Case{320, false}}) {
        SCOPED_TRACE(c.coin);
        homeScreen();
        server = std::make_unique<StandInServer>(jhtest::kTestSalt);
        useServerAt(server->baseUrl());
        account(c.coin, R"({"27": 1})");
        openShop();
        engine::tapNode(findByName(half(3), "buy"));
        tap("confirmPurchase");
        EXPECT_EQ(noticeShown(ShopMallLayer::TooFewDiamonds), c.told);
        EXPECT_EQ(engine::findLabel("钻石不足，请先补充！") != nullptr, c.told);
        ASSERT_TRUE(settle());
        ASSERT_TRUE(settle());
        // The server decides; here it sells.
        EXPECT_EQ(typesReceived(), (std::vector<int>{10, 7, 10}));
        EXPECT_EQ(actionOf(half(3)), "bought");
    }
}

TEST_F(ShopMallTest, TheCoinBoxAddsTenThousandEachTimeAndStaysForSale) {
    openShop();
    auto* household = MainPersonInfo::sharedMainPersonInfo();
    double before = household->getNumberMoney();
    buy(1, "tabAll");
    EXPECT_EQ(household->getNumberMoney(), before + 10000);
    EXPECT_TRUE(noticeShown(ShopMallLayer::Bought));
    EXPECT_EQ(actionOf(half(1)), "buy");
    buy(1, "tabAll");
    EXPECT_EQ(household->getNumberMoney(), before + 20000);
    EXPECT_EQ(actionOf(half(1)), "buy");
    EXPECT_EQ(typesReceived(), (std::vector<int>{10, 7, 10, 7, 10}));
}

// The home scenes: the free default scene, an owned scene and one for sale; buying turns the
// buy button into the use button; using moves the in-use mark at once and keeps the list where
// it stood.
TEST_F(ShopMallTest, HomeScenesAreBoughtAndChosenForTheNextNewGame) {
    account(1000, R"({"27": 1, "29": 1, "31": 1})");
    openShop();
    tap("tabScene");
    auto h27 = half(27);
    EXPECT_EQ(actionOf(h27), "inUse");
    EXPECT_FALSE(priceShown(h27));
    EXPECT_FALSE(h27->getChildByName("note"));
    EXPECT_EQ(actionOf(half(28)), "buy");
    EXPECT_TRUE(priceShown(half(28)));
    EXPECT_EQ(actionOf(half(29)), "use");
    EXPECT_FALSE(priceShown(half(29)));

    // Bought: the use button in place, the price gone.
    account(880, R"({"27": 1, "28": 1, "29": 1, "31": 1})");
    auto h28 = half(28);
    engine::tapNode(findByName(h28, "buy"));
    tap("confirmPurchase");
    ASSERT_TRUE(settle());
    ASSERT_TRUE(settle());
    EXPECT_EQ(findByName(shop->getList(), "item28"), h28);
    EXPECT_EQ(actionOf(h28), "use");
    EXPECT_FALSE(priceShown(h28));

    // Choosing a scene: the record at once, notice 3, the mark moved, the list where it stood.
    auto h31 = half(31);  // the end of the list
    float offset = shop->getList()->getContentOffset().y;
    float knob = knobY();
    EXPECT_EQ(offset, 0);
    engine::tapNode(findByName(h31, "use"));
    EXPECT_EQ(currentRecord()["nextUseSceneID"].asInt(), 31);
    EXPECT_TRUE(noticeShown(ShopMallLayer::SceneChosen));
    EXPECT_TRUE(engine::findLabel("友情提示：使用的场景只会在新的一局体现噢！"));
    EXPECT_EQ(shop->getList()->getContentOffset().y, offset);
    EXPECT_EQ(shop->getContentOffsetY(), offset);
    EXPECT_EQ(knobY(), knob);
    EXPECT_EQ(actionOf(findByName(shop->getList(), "item31")), "inUse");
    EXPECT_FALSE(priceShown(findByName(shop->getList(), "item31")));
    EXPECT_EQ(actionOf(half(27)), "use");
    EXPECT_FALSE(priceShown(half(27)));
    // Choosing is no purchase.
    EXPECT_EQ(typesReceived(), (std::vector<int>{10, 7, 10}));
}

TEST_F(ShopMallTest, TheBonusToggleShowsTheRecordAndWritesIt) {
    currentRecord()["isOpenAddProperty"] = 0;
    openShop();
    auto mark = findByName(shop, "bonusMark");
    EXPECT_FALSE(mark->isVisible());
    EXPECT_FALSE(findByName(shop, "bonus")->isVisible());
    tap("tabScene");
    EXPECT_TRUE(findByName(shop, "bonus")->isVisible());
    tap("bonusToggle");
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(currentRecord()["isOpenAddProperty"].asInt(), 1);
    tap("bonusToggle");
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(currentRecord()["isOpenAddProperty"].asInt(), 0);
    tap("tabPeople");
    EXPECT_FALSE(findByName(shop, "bonus")->isVisible());

    tap("close");
    currentRecord()["isOpenAddProperty"] = 1;
    openShop();
    EXPECT_TRUE(findByName(shop, "bonusMark")->isVisible());
}

// Closing: the whole game saved, the server's owned map merged into the global record (its bad
// entries left out), that record written, the home screen's status display and menu shown.
TEST_F(ShopMallTest, ClosingSavesMergesWritesTheRecordAndShowsTheMenus) {
    account(120, R"({"5": 1, "6": 0, "27": 1, "34": 1, "1e9": 1, "-1": 1,
                     "0": 1, "35": 1, "1000000": 1, "abc": 1, "": 1, " 7": 1,
                     "3": 2, "4": "1", "8": true, "9": -1, "10": 0.5})");
    currentRecord()["shopMall"][5] = 1;  // good 6, which the server says is not owned
    currentRecord()["shopMall"][3] = 1;  // good 4, whose entry is of the wrong kind
    MainPersonInfo::sharedMainPersonInfo()->setMoney(-321);
    const double money = MainPersonInfo::sharedMainPersonInfo()->getNumberMoney();
    openShop();
    tap("tabScene");
    tap("close");

    Doc slot = jhtest::slotSaveOnDisk();
    ASSERT_FALSE(slot.isNull());
    EXPECT_EQ(slot.dump(), jhtest::currentSlot().dump());
    EXPECT_EQ(slot["mainData"]["girl"]["mainProperty"][6].asNumber(), money);

    Doc record = jhtest::recordTemplate();
    Spot expected = record["shopMall"];
    expected[4] = 1;   // good 5
    expected[3] = 1;   // good 4 kept: "1" as text is left out
    expected[33] = 1;  // good 34
    Spot owned = currentRecord()["shopMall"];
    EXPECT_EQ(owned.dump(), expected.dump());
    EXPECT_EQ(owned.size(), 34u);
    EXPECT_EQ(jhtest::globalRecordOnDisk().dump(), currentRecord().dump());
    for (const char* bad : {"\"1e9\": 1", "\"-1\": 1", "\"0\": 1", "\"35\": 1", "\"1000000\": 1", "\"abc\": 1",
                            "\"\": 1", "\" 7\": 1", "\"3\": 2", "\"4\": \"1\"", "\"8\": true", "\"9\": -1",
                            "\"10\": 0.5"})
        EXPECT_TRUE(engine::logrec::contains("the owned-goods entry " + std::string(bad) + " is left out")) << bad;

    EXPECT_TRUE(status()->isVisible());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_FALSE(shop->getParent());
    EXPECT_FALSE(findByName(Director::shared().getRunningScene(), "ShopMallLayer"));
}

// A purchase reaches the record only when the shop closes, from the server's map as refreshed.
TEST_F(ShopMallTest, ABoughtGoodReachesTheRecordWhenTheShopCloses) {
    openShop();
    account(0, R"({"27": 1, "16": 1})");
    buy(16, "tabClothes");
    EXPECT_EQ(currentRecord()["shopMall"][15].asInt(), 0);
    EXPECT_TRUE(jhtest::globalRecordOnDisk().isNull());  // nothing written yet
    tap("close");
    EXPECT_EQ(currentRecord()["shopMall"][15].asInt(), 1);
    Doc onDisk = jhtest::globalRecordOnDisk();
    EXPECT_EQ(onDisk["shopMall"][15].asInt(), 1);
}

// A whole-game save that cannot be written ends the closing there: the error is logged, the
// shop stays up with the server's map, and nothing reaches the global record until a close
// that can save.
TEST_F(ShopMallTest, AFailedSaveLeavesTheShopUpAndTheRecordUntouched) {
    account(120, R"({"27": 1, "7": 1})");
    openShop();
    std::filesystem::create_directories(common::slotSavePath());  // a folder where the file goes
    tap("close");
    EXPECT_TRUE(anyErrorFramed());
    EXPECT_TRUE(shop->getParent());
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(currentRecord()["shopMall"][6].asInt(), 0);
    EXPECT_FALSE(std::filesystem::exists(common::globalRecordPath()));

    std::filesystem::remove(common::slotSavePath());
    tap("close");
    EXPECT_FALSE(shop->getParent());
    Doc onDisk = jhtest::globalRecordOnDisk();
    EXPECT_EQ(onDisk["shopMall"][6].asInt(), 1);
}

TEST_F(ShopMallTest, TheMergeGrowsAShortListAndTakesOnlyRecords) {
    Doc list = Doc::parse("[0, 1]");
    ShopMallLayer::mergeOwnedGoods(Doc::parse(R"({"5": 1, "1": 1})").raw(), list.raw());
    EXPECT_EQ(list.dump(), "[1,1,0,0,1]");
    ShopMallLayer::mergeOwnedGoods(Doc::parse("[0, 0]").raw(), list.raw());
    EXPECT_EQ(list.dump(), "[1,1,0,0,1]");
    Doc notAList = Doc::parse(R"("x")");
    ShopMallLayer::mergeOwnedGoods(Doc::parse(R"({"2": 1})").raw(), notAList.raw());
    EXPECT_EQ(notAList.dump(), "[0,1]");
}

// The next new game reads the chosen scene and the bonus switch from the global record: both
// stand in the file once the shop has closed, and a fresh start reads them back.
TEST_F(ShopMallTest, TheChosenSceneAndBonusStandInTheRecordFile) {
    account(1000, R"({"27": 1, "30": 1})");
    openShop();
    tap("tabScene");
    engine::tapNode(findByName(half(30), "use"));
    tap("bonusToggle");
    EXPECT_EQ(currentRecord()["nextUseSceneID"].asInt(), 30);
    EXPECT_EQ(currentRecord()["isOpenAddProperty"].asInt(), 0);
    tap("close");
    Doc disk = jhtest::globalRecordOnDisk();
    EXPECT_EQ(disk["nextUseSceneID"].asInt(), 30);
    EXPECT_EQ(disk["isOpenAddProperty"].asInt(), 0);
    EXPECT_EQ(disk["currentSceneID"].asInt(), 27);  // the running play's scene is the new game's to set

    jhtest::setCurrentRecord(jhtest::recordTemplate());
    common::loadGlobalRecordAtStartup();
    EXPECT_EQ(currentRecord()["nextUseSceneID"].asInt(), 30);
    EXPECT_EQ(currentRecord()["isOpenAddProperty"].asInt(), 0);
}

TEST_F(ShopMallTest, AnalyticsEventsGoOutOnAndroidOnly) {
    struct Case {
        int id;
        const char* tab;
        const char* event;
    };
    const Case cases[] = {
        {1, "tabAll", "TongQianXiang"},      {3, "tabClothes", "Cloth_HanFu"},   {25, "tabClothes", "Cloth_HunSha"},
        {18, "tabPeople", "People_HongZhan"}, {22, "tabPeople", "People_JianXian"}, {28, "tabScene", "House_ZhongShang"},
        {31, "tabScene", "House_GaoJi"},     {32, "tabScene", "House_GaoJi"},
    };
    for (const char* platform : {"android", "windows"}) {
        SCOPED_TRACE(platform);
        homeScreen();
        engine::NativeBridge::shared().clearCallLog();
        engine::logrec::clear();
        engine::Device::setPlatform(platform);
        openShop();
        for (const auto& c : cases) buy(c.id, c.tab);
        const bool android = std::string(platform) == "android";
        int events = 0;
        for (const auto& call : engine::NativeBridge::shared().callLog()) events += call == "GameHelperBridge.EventInfo/1";
        EXPECT_EQ(events, android ? int(std::size(cases)) : 0);
        for (const auto& c : cases)
            EXPECT_EQ(engine::logrec::contains(std::string("EventName ") + c.event), android) << c.event;
    }
}

TEST_F(ShopMallTest, TheKnobTracksTheListShown) {
    openShop();
    const float h = trackHeight();
    auto list = shop->getList();
    EXPECT_FLOAT_EQ(knobY(), h - 15);  // the top of the list
    list->setContentOffset({0, 0});    // its end
    EXPECT_FLOAT_EQ(knobY(), 15);
    list->setContentOffset({0, list->minContainerOffset().y / 2});
    EXPECT_NEAR(knobY(), h / 2, 0.01);
    // A drag on a picture, clear of the buttons, moves the knob with the list; one past the
    // top holds it there.
    const float top = list->minContainerOffset().y;
    engine::dragFromTo({list->getPosition().x + 100, 150}, {list->getPosition().x + 100, 500});
    float y = list->getContentOffset().y;
    EXPECT_GT(y, top / 2);
    EXPECT_NEAR(knobY(), h - 15 - (h - 30) * (y - top) / -top, 0.01);
    for (int i = 0; i < 10; ++i) engine::dragFromTo({list->getPosition().x + 100, 500}, {list->getPosition().x + 100, 100});
    EXPECT_EQ(list->getContentOffset().y, top);
    EXPECT_FLOAT_EQ(knobY(), h - 15);

    // Another tab shows its top and takes a new reference; the same tab again does so too.
    tap("tabScene");
    EXPECT_FLOAT_EQ(knobY(), h - 15);
    shop->getList()->setContentOffset({0, 0});
    EXPECT_FLOAT_EQ(knobY(), 15);
    tap("tabScene");
    EXPECT_FLOAT_EQ(knobY(), h - 15);
    EXPECT_LT(shop->getList()->getContentOffset().y, 0);

    // A shop opened again starts from its own list.
    tap("close");
    openShop();
    EXPECT_FLOAT_EQ(knobY(), h - 15);
    tap("tabPeople");
    shop->getList()->setContentOffset({0, shop->getList()->minContainerOffset().y / 2});
    EXPECT_NEAR(knobY(), h / 2, 0.01);
}

// A list that fits its view rests at the offset 0 and does not scroll: the knob stays at the
// top instead of being placed by a division by that offset.
TEST_F(ShopMallTest, TheKnobOfAListThatFitsStaysAtTheTop) {
    DataTable shipped = DataRegistry::ShopMallTxt;
    jhtest::editTable(DataRegistry::ShopMallTxt, [](Spot goods) {
        while (goods.size() > 30) goods.erase(goods.size() - 1);  // the scenes 27 to 30: two cells, the view's height
    });
    openShop();
    tap("tabScene");
    EXPECT_EQ(shop->getList()->getContentOffset().y, 0);
    EXPECT_EQ(ShopMallLayer::m_ratio, 0);
    EXPECT_FLOAT_EQ(knobY(), trackHeight() - 15);
    shop->getList()->setContentOffset({0, -50});
    EXPECT_FLOAT_EQ(knobY(), trackHeight() - 15);
    // The goods the catalogue lacks are left out, and said so.
    EXPECT_EQ(shop->getDataArray().size(), 4u);
    EXPECT_TRUE(engine::logrec::contains("diamond shop: the catalogue has no good 31"));
    DataRegistry::ShopMallTxt = shipped;
}

// The refresh after a purchase failing: the button has turned, the balance and the owned map
// stay as they were until the next refresh.
TEST_F(ShopMallTest, AFailedRefreshKeepsTheOldBalance) {
    openShop();
    server->setMode(10, StandInServer::Mode::FailedCode);
    buy(3, "tabAll");
    EXPECT_EQ(typesReceived(), (std::vector<int>{10, 7, 10}));
    EXPECT_EQ(actionOf(half(3)), "bought");
    EXPECT_EQ(shop->getMoneyNum(), 120);
    EXPECT_EQ(std::static_pointer_cast<engine::Label>(findByName(shop, "diamondBalance"))->getString(), "120");
    EXPECT_EQ(Spot(shop->getShopMallTable()).dump(), R"({"27":1})");
    EXPECT_TRUE(framedError("请求返回错误"));
}

// The All and Scene tabs and the prompt, at the default size and at the narrowest: every part
// on screen and inside the 853-point middle (the knob's track at the screen's right edge), the
// tabs clear of the balance, and the pictures kept.
TEST_F(ShopMallTest, ScreenshotsOfTheTabsAndThePrompt) {
    const char* dir = std::getenv("JH_SHOT_DIR");
    std::string folder = dir ? dir : std::filesystem::temp_directory_path().string();
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(w);
        jhtest::useScreen(w, h);
        homeScreen();
        account(900, R"({"27": 1, "5": 1, "29": 1})");
        openShop();
        auto shot = [&](const std::string& what) {
            Director::shared().step(0.1);
            std::string path = folder + "/shop_mall_" + what + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            ASSERT_TRUE(Director::shared().screenshot(path));
            jhtest::expectReadableScreen(path);
            EXPECT_GT(std::filesystem::file_size(path), 1000u);
        };
        shot("all");
        for (const char* part : {"tabAll", "tabScene", "tabPeople", "tabClothes", "balanceBox", "close", "shopList",
                                 "shopMallTitle"}) {
            engine::Rect r = findByName(shop, part)->worldBoundingBox();
            EXPECT_GE(r.minX(), OFFSET) << part;
            EXPECT_LE(r.maxX(), OFFSET + DESIGN_WIDTH) << part;
            EXPECT_GE(r.minY(), 0) << part;
            EXPECT_LE(r.maxY(), HEIGHT) << part;
        }
        engine::Rect track = findByName(shop, "scrollTrack")->worldBoundingBox();
        EXPECT_LE(track.maxX(), WIDTH);
        EXPECT_GE(track.minX(), findByName(shop, "shopList")->worldBoundingBox().maxX());
        EXPECT_FALSE(findByName(shop, "tabClothes")->worldBoundingBox().intersects(
            findByName(shop, "balanceBox")->worldBoundingBox()));
        // Every note fits its box of 200 by 100.
        for (const auto& row : std::vector<ShopMallRow>(shop->getDataArray())) {
            auto note = std::static_pointer_cast<engine::Label>(half(row.ID)->getChildByName("note"));
            EXPECT_LE(note->getContentSize().height, 100) << row.ID << " " << note->getLineCount();
            EXPECT_LE(note->getContentSize().width, 200) << row.ID;
        }
        tap("tabScene");
        shot("scene");
        engine::Rect toggle = findByName(shop, "bonusToggle")->worldBoundingBox();
        EXPECT_FALSE(toggle.intersects(findByName(shop, "shopMallTitle")->worldBoundingBox()));
        EXPECT_FALSE(toggle.intersects(findByName(shop, "shopList")->worldBoundingBox()));
        engine::tapNode(findByName(half(28), "buy"));
        shot("prompt");
        tap("cancelPurchase");
    }
    jhtest::useScreen(1136, 640);
}

}  // namespace
