/*
 * Builds the pop-up for one item, then carries out the trade, meal or haircut its action button
 * starts. A tap goes through onAction to sell() or buy(), buy() branches on the kind of goods, and
 * finish() closes the pop-up whatever the outcome. The trades write straight to shared state: the
 * money, the bag's static lists, the gem lane's stock and the story events that limit or count
 * purchases. A dialogue may outlast the pop-up on screen, so a static reference keeps it alive
 * until getBackAction(). Both delegates must be set before the button is tapped.
 */
#include "street/goods_explain_layer.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/text_tables.h"
#include "home/girl_layer.h"
#include "model/bags_goods_layer.h"
#include "model/goods/food.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "story/dialog_box_layer.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/gem_lane_layer.h"
#include "street/shop_layer.h"

namespace game {

using namespace engine;

Weak<BackActionDelegate> GoodsExplainLayer::m_delegate;
Weak<ShoppingDelegate> GoodsExplainLayer::m_shoppingDelegate;
// A strong reference, unlike the two delegates above: it owns the pop-up between playOwnDialogue()
// and getBackAction(). There is one slot, so a second dialogue would replace the first holder.
Ptr<GoodsExplainLayer> GoodsExplainLayer::s_awaitingDialogue;

namespace {

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kSaleMagenta{255, 0, 255};

// The factor counts halves of the sale price, which keeps the sum in integers. For a sale price of
// 15, "general" pays 2 * 15 / 2 = 15, "evil" 4 * 15 / 2 = 30 and "precious" 3 * 15 / 2 = 22,
// rounded down from 22.5. The refused row never reaches the payment.
const GoodsExplainLayer::PawnDeal kPawnDeals[] = {
    {"general", 2, nullptr, false},
    {"evil", 4, "pawnshopEvil", false},
    {"precious", 3, "pawnshopPrecious", false},
    {"expensive", 0, "pawnshopExpensive", true},
};

// These kinds go into the bag's prop or equipment list. Clothes, jewellery, hair and meals take
// other branches in buy().
bool isCarried(const std::string& t) {
    return t == "prop" || t == "groceries" || t == "treasures" || t == "weapon" || t == "equip";
}
bool isSmithy(const std::string& t) { return t == "weapon" || t == "equip"; }

// A key with no entry in the table is shown as itself, so a tip is never blank for want of a text.
std::string other(const char* key) { return TextTables::text(DataRegistry::OtherTxt, key).value_or(key); }

// The price label of a prop or a smithy good ("" for the other kinds).
std::string labelOf(const Goods& item) {
    // An empty label matches no row of kPawnDeals, so sell() leaves goods of other kinds in the
    // bag.
    if (auto p = dynamic_cast<const Prop*>(&item)) return p->getLabel();
    if (auto s = dynamic_cast<const Smithy*>(&item)) return s->getLabel();
    return "";
}

// Takes the very object out of a list; false when the list does not hold it.
template <class T>
bool removeObject(std::vector<std::shared_ptr<T>>& list, const Goods* item) {
    // Compares addresses after a cast to the common base, not names or IDs, so another item with
    // the same data stays in the list. At most one entry goes.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& g) { return static_cast<const Goods*>(g.get()) == item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// With no running scene the node is not attached, and it is freed once the caller's reference
// ends.
void addToRunningScene(const Ptr<Node>& node, int z) {
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(node, z);
}

}  // namespace

// --- building ---

Ptr<GoodsExplainLayer> GoodsExplainLayer::make(const GoodsPtr& item, const GoodsOpening& opening) {
    // init() dereferences the item unchecked, so null has to stop here; every create function
    // returns null for it.
    if (!item) return nullptr;
    return makeNode<GoodsExplainLayer>(item, opening);
}
Ptr<GoodsExplainLayer> GoodsExplainLayer::createClothes(const GoodsPtr& item, const GoodsOpening& opening) {
    return make(item, opening);
}
Ptr<GoodsExplainLayer> GoodsExplainLayer::createDecoration(const GoodsPtr& item, const GoodsOpening& opening) {
    return make(item, opening);
}
Ptr<GoodsExplainLayer> GoodsExplainLayer::createHair(const GoodsPtr& item, const GoodsOpening& opening) {
    return make(item, opening);
}
Ptr<GoodsExplainLayer> GoodsExplainLayer::createFood(const GoodsPtr& item, const GoodsOpening& opening) {
    return make(item, opening);
}
Ptr<GoodsExplainLayer> GoodsExplainLayer::createSmithy(const GoodsPtr& item, const GoodsOpening& opening) {
    return make(item, opening);
}
Ptr<GoodsExplainLayer> GoodsExplainLayer::createProp(const GoodsPtr& item, const GoodsOpening& opening) {
    return make(item, opening);
}

void GoodsExplainLayer::setDelegate(const Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }
void GoodsExplainLayer::setShoppingDelegate(const Ptr<ShoppingDelegate>& delegate) { m_shoppingDelegate = delegate; }

bool GoodsExplainLayer::init(const GoodsPtr& item, const GoodsOpening& opening) {
    const std::string& type = item->getGoodsType();
    m_operationType = type == "food" || type == "bakery" ? "eat" : "buy";
    // Must be stored before the first pawnMode() call below, which reads it for the button and
    // again for the information rows.
    m_opening = opening;
    auto onAct = [this](MenuItem*) { onAction(); };
    Ptr<MenuItem> action;
    // The pawnshop is tested first because m_operationType knows only "eat" and "buy" and is set
    // from the goods kind even there.
    if (pawnMode())
        action = button("images/Bags/Prop/sell.png", "images/Bags/Prop/sell-anxia.png", "sell", onAct);
    else if (m_operationType == "eat")
        action = button("images/Bags/Prop/eat.png", "images/Bags/Prop/eat.png", "eat", onAct);
    else
        action = button("images/Bags/Prop/buy.png", "images/Bags/Prop/buy-anxia.png", "buy", onAct);
    auto close = button("images/Bags/Prop/Guanbi.png", "images/Bags/Prop/GuanbiAnxia.png", "closeGoods",
                        [this](MenuItem*) { onClose(); });
    if (!initCard(item, infoRows(*item, pawnMode()), action, close)) return false;
    setName("GoodsExplainLayer");
    return true;
}

// In pawn mode the second line is replaced, not added: a sale price of 50 gives the "sell" text
// followed by ":50". This is the plain sale price, before the factor of the label's deal. An item
// with fewer than two lines has nothing to replace and keeps the normal rows.
std::vector<GoodsExplainLayer::InfoRow> GoodsExplainLayer::infoRows(Goods& item, bool pawnMode) {
    auto lines = item.getAllInfo();
    if (!pawnMode || lines.size() < 2)
        return ItemCardLayer::infoRows(lines, laterLinesColor(item.getGoodsType()));
    char buf[32];
    std::snprintf(buf, sizeof buf, ":%d", item.getSell());
    lines[1] = other("sell") + buf;
    return ItemCardLayer::infoRows(lines, laterLinesColor(item.getGoodsType()), kSaleMagenta);
}

Color3B GoodsExplainLayer::nameColor(const std::string& type) {
    // No colour is given the smithy's goods here: they keep the plain white.
    return isSmithy(type) ? kWhite : ItemCardLayer::nameColor(type);
}

Ptr<MenuItem> GoodsExplainLayer::button(const std::string& word, const std::string& wordPressed, const char* name,
                                        MenuItem::Callback cb) {
    auto item = createMenuItem(word, wordPressed, std::move(cb));
    item->setName(name);
    return item;
}

// --- buttons ---

void GoodsExplainLayer::onAction() {
    // finish() takes the pop-up off its parent, which may hold the last reference; this one keeps
    // the object valid until the method returns.
    auto keep = selfAs<GoodsExplainLayer>();
    if (pawnMode()) sell();
    else buy();
    // Runs after failures too: lack of money, an item already owned or a refused deal also closes
    // the pop-up.
    finish();
}

void GoodsExplainLayer::onClose() {
    auto keep = selfAs<GoodsExplainLayer>();
    finish();
}

void GoodsExplainLayer::finish() {
    // The shop is told while the pop-up is still attached. The parent is checked afterwards, since
    // the shop's handler may already have removed it.
    if (auto d = m_delegate.lock()) d->getBackAction();
    if (getParent()) removeFromParent();
}

// --- buying ---

bool GoodsExplainLayer::pay() {
    // setMoney() takes a change, not a new total, hence the minus sign here and the plain sum in
    // sell(). Money equal to the price is enough: 100 against a price of 100 passes and leaves 0.
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    const int price = m_Goods->getPrice();
    if (info->getNumberMoney() < price) {
        createTooltip(other("lessMoney"));
        return false;
    }
    info->setMoney(-price);
    return true;
}

void GoodsExplainLayer::buy() {
    // Comes before any payment, so an item already owned costs nothing.
    if (BagsGoodsLayer::isHadGoods(*m_Goods)) {
        createTooltip(other("haveGoods"));
        return;
    }
    if (m_operationType == "eat") {
        eat();
        return;
    }
    if (!pay()) return;
    const std::string& type = m_Goods->getGoodsType();
    // A haircut ends here, without the success tip or removeShopGoods(), so the style stays in the
    // shop's list.
    if (type == "hair") {
        cutHair();
        return;
    }
    if (isCarried(type)) {
        if (isSmithy(type)) {
            if (auto s = std::dynamic_pointer_cast<Smithy>(m_Goods)) BagsGoodsLayer::m_EquipArray.push_back(s);
        } else if (auto p = std::dynamic_pointer_cast<Prop>(m_Goods)) {
            BagsGoodsLayer::m_PropArray.push_back(p);
        }
        // The stock holds the very objects that sell() pushed into it, so buying one back moves
        // that same object to the bag and the address comparison finds it.
        if (m_opening.mode == ShopMode::Recycle && GemLaneLayer::sellPropArray)
            removeObject(*GemLaneLayer::sellPropArray, m_Goods.get());
        if (m_opening.shopKind == Once_Goods)
            if (auto count = GameEvent::getEventByEventName(First_StrangeUncle_ShoppingTime_Count))
                count->setEventStatus(count->getEventStatus() + 1);
    } else if (type == "clothes") {
        if (auto c = std::dynamic_pointer_cast<Clothing>(m_Goods)) BagsGoodsLayer::m_ClothingArray.push_back(c);
    } else if (type == "earrings" || type == "necklace") {
        if (auto d = std::dynamic_pointer_cast<Decorations>(m_Goods)) BagsGoodsLayer::m_DecorationsArray.push_back(d);
    }
    createTooltip(other("buySucceed"));
    // Called last, when the item is already in the bag and out of the gem lane's stock.
    if (auto shop = m_shoppingDelegate.lock()) shop->removeShopGoods();
}

void GoodsExplainLayer::eat() {
    const bool canteen = m_Goods->getGoodsType() == "food";
    // The canteen and the bakery each have their own flag, so a meal in one does not use up the
    // other. The flag is read before pay(), so a missing flag or a second meal costs nothing.
    auto flag = GameEvent::getEventByEventName(canteen ? Every_Month_Eat : First_Nosh_PM);
    if (!flag) {
        log("goods pop-up: no story flags, no meal");
        return;
    }
    if (flag->getEventStatus() != 0) {
        playOwnDialogue(Dialog::create(StreetDialogFile, canteen ? "ate" : "ateBakery")->getDialogs_A(), {0, 0});
        return;
    }
    if (!pay()) return;
    auto dish = std::dynamic_pointer_cast<Dish>(m_Goods);
    if (dish) dish->addProperty();
    flag->setEventStatus(1);

    auto lines = makeDialogList();
    if (auto order = Dialog::getADialog_A(StreetDialogFile, canteen ? "order" : "orderBakery")) {
        // The dish's name is appended to the order line, so that text has to end where the name
        // belongs.
        order->setTalk(order->getTalk() + m_Goods->getGoodsName());
        lines->push_back(order);
    }
    auto meal = Dialog::create(StreetDialogFile, canteen ? "eat" : "eatBakery")->getDialogs_A();
    lines->insert(lines->end(), meal->begin(), meal->end());
    // The fourth line closes its bracket on what the meal took off her fatigue.
    if (lines->size() >= 4) {
        // The index counts the order line: with it present, this is the third line of the meal
        // dialogue. A fatigue value of 5 appends "5)", and a dish without one appends "0)".
        auto& fourth = (*lines)[3];
        int fatigue = dish ? dish->getFatigue().value_or(0) : 0;
        fourth->setTalk(fourth->getTalk() + std::to_string(fatigue) + ")");
    }
    playOwnDialogue(lines, {0, 0});
}

void GoodsExplainLayer::cutHair() {
    auto salonOpen = GameEvent::getEventByEventName(First_Enter_Salon_9_2_after);
    const char* bg = salonOpen && salonOpen->getEventStatus() == 1 ? "images/gameScene/ChangJing_38.png"
                                                                   : "images/gameScene/ChangJing_11.png";
    auto box = DialogBoxLayer::create_A(Dialog::create(StreetDialogFile, "salonToilet")->getDialogs_B(bg),
                                        {10 + 0.5f * OFFSET, 0});
    // The haircut's end goes to the shop, which takes its selection frame away.
    DialogBoxLayer::setDelegate(m_delegate.lock());
    addToRunningScene(box, DialogBoxZ);

    auto hair = std::dynamic_pointer_cast<Hair>(m_Goods);
    if (!hair) return;
    // The new hair is set as soon as the box is up, without waiting for the dialogue to end.
    Girl::sharedGirl()->setHair(hair->getFrame(), hair->getID());
    BagsGoodsLayer::changeBagHair(hair);
    if (auto count = GameEvent::getEventByEventName(Haircut_Count)) count->setEventStatus(count->getEventStatus() + 1);
}

// --- selling ---

const GoodsExplainLayer::PawnDeal* GoodsExplainLayer::pawnDeal(const std::string& label) {
    // Labels must match exactly; the null for an unknown one makes sell() stop before money or
    // lists change.
    for (const auto& d : kPawnDeals)
        if (label == d.label) return &d;
    return nullptr;
}

void GoodsExplainLayer::sell() {
    const std::string label = labelOf(*m_Goods);
    const PawnDeal* deal = pawnDeal(label);
    // A label the pawnshop does not know would take the item for nothing: it stays in the bag.
    if (!deal) {
        log("pawnshop: no deal for the label \"" + label + "\" of " + m_Goods->getGoodsName() + "; it stays in the bag");
        return;
    }
    auto playDeal = [this](const char* key) {
        auto lines = Dialog::create(StreetDialogFile, key)->getDialogs_A();
        // The item's name goes in front of the pawnbroker's first line, so that text must read on
        // from a name.
        if (!lines->empty()) lines->front()->setTalk(m_Goods->getGoodsName() + lines->front()->getTalk());
        playOwnDialogue(lines, {0.5f * OFFSET, 0});
    };
    // Returns before the payment and the list changes, so a refused item stays in the bag and the
    // shop's list is left alone.
    if (deal->refused) {
        playDeal(deal->dialogueKey);
        return;
    }
    MainPersonInfo::sharedMainPersonInfo()->setMoney(pawnPrice(*deal, m_Goods->getSell()));
    if (deal->dialogueKey) playDeal(deal->dialogueKey);
    else createTooltip(other("sell") + m_Goods->getGoodsName());

    // The stock is created on first need, so a sale works even if the gem lane has not set it up
    // yet.
    if (!GemLaneLayer::sellPropArray) GemLaneLayer::initGemLaneSellPropArray();
    GemLaneLayer::sellPropArray->push_back(m_Goods);
    if (isSmithy(m_Goods->getGoodsType())) removeObject(BagsGoodsLayer::m_EquipArray, m_Goods.get());
    else removeObject(BagsGoodsLayer::m_PropArray, m_Goods.get());
    if (auto shop = m_shoppingDelegate.lock()) shop->removeShopGoods();
}

// --- dialogue and tips ---

void GoodsExplainLayer::playOwnDialogue(const DialogList& lines, Vec2 portrait) {
    auto self = selfAs<GoodsExplainLayer>();
    // Taken before finish() removes the pop-up from the scene; without it the box's weak delegate
    // would expire and getBackAction() would not run.
    s_awaitingDialogue = self;
    auto box = DialogBoxLayer::create_A(lines, portrait);
    DialogBoxLayer::setDelegate(self);
    addToRunningScene(box, DialogBoxZ);
}

void GoodsExplainLayer::getBackAction() {
    // The pop-up lives on this reference until the end of the call.
    Ptr<GoodsExplainLayer> keep;
    // Moving the reference into a local empties the slot, so isAwaitingDialogue() turns false, yet
    // the object survives the lines below. Only the pop-up that holds the slot may clear it.
    if (s_awaitingDialogue.get() == this) keep = std::move(s_awaitingDialogue);
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setVisible(true);
    Girl::sharedGirl()->loadGirlExpression();
    if (getParent()) removeFromParent();
}

void GoodsExplainLayer::createTooltip(const std::string& text) {
    auto bar = Sprite::create("images/Common/tishitiao.png");
    bar->setName("shopTip");
    // Lets the label fade together with the bar; otherwise the text would stay opaque until
    // RemoveSelf takes both away.
    bar->setCascadeOpacityEnabled(true);
    auto label = Label::create(text, MVFONT, 25);
    label->setPosition(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
    bar->addChild(label);
    bar->setPosition(0.5f * WIDTH, 0.8f * HEIGHT);
    bar->runAction(Sequence::create({FadeOut::create(1), RemoveSelf::create()}));
    // Attached to the scene and not to the pop-up, so the tip outlives finish(), which removes the
    // pop-up right after a purchase.
    addToRunningScene(bar, TipZ);
}

}  // namespace game
