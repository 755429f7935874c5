#include "street/goods_explain_layer.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/text_tables.h"
#include "home/captioned_picture.h"
#include "home/girl_layer.h"
#include "model/bags_goods_layer.h"
#include "model/goods/food.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "story/dialog_box_layer.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/gem_lane_layer.h"
#include "street/pawnshop_layer.h"
#include "street/shop_layer.h"

namespace game {

using namespace engine;

Weak<BackActionDelegate> GoodsExplainLayer::m_delegate;
Weak<ShoppingDelegate> GoodsExplainLayer::m_shoppingDelegate;
Ptr<GoodsExplainLayer> GoodsExplainLayer::s_awaitingDialogue;

namespace {

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kGreen{0, 204, 0};
constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kBlue{51, 153, 204};
constexpr Color3B kTagOrange{255, 138, 0};
constexpr Color3B kPriceOrange{255, 153, 0};
constexpr Color3B kSaleMagenta{255, 0, 255};
constexpr float kFontSize = 20;
constexpr float kTextLeft = 24;
constexpr float kIndent = 20;

const GoodsExplainLayer::PawnDeal kPawnDeals[] = {
    {"general", 2, nullptr, false},
    {"evil", 4, "pawnshopEvil", false},
    {"precious", 3, "pawnshopPrecious", false},
    {"expensive", 0, "pawnshopExpensive", true},
};

bool isWearable(const std::string& t) { return t == "hair" || t == "clothes" || t == "earrings" || t == "necklace"; }
bool isCarried(const std::string& t) {
    return t == "prop" || t == "groceries" || t == "treasures" || t == "weapon" || t == "equip";
}
bool isSmithy(const std::string& t) { return t == "weapon" || t == "equip"; }

std::string other(const char* key) { return TextTables::text(DataRegistry::OtherTxt, key).value_or(key); }

// The price label of a prop or a smithy good ("" for the other kinds).
std::string labelOf(const Goods& item) {
    if (auto p = dynamic_cast<const Prop*>(&item)) return p->getLabel();
    if (auto s = dynamic_cast<const Smithy*>(&item)) return s->getLabel();
    return "";
}

// Takes the very object out of a list; false when the list does not hold it.
template <class T>
bool removeObject(std::vector<std::shared_ptr<T>>& list, const Goods* item) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& g) { return static_cast<const Goods*>(g.get()) == item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void addToRunningScene(const Ptr<Node>& node, int z) {
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(node, z);
}

}  // namespace

// --- building ---

Ptr<GoodsExplainLayer> GoodsExplainLayer::make(const GoodsPtr& item) {
    if (!item) return nullptr;
    return makeNode<GoodsExplainLayer>(item);
}
Ptr<GoodsExplainLayer> GoodsExplainLayer::createClothes(const GoodsPtr& item) { return make(item); }
Ptr<GoodsExplainLayer> GoodsExplainLayer::createDecoration(const GoodsPtr& item) { return make(item); }
Ptr<GoodsExplainLayer> GoodsExplainLayer::createHair(const GoodsPtr& item) { return make(item); }
Ptr<GoodsExplainLayer> GoodsExplainLayer::createFood(const GoodsPtr& item) { return make(item); }
Ptr<GoodsExplainLayer> GoodsExplainLayer::createSmithy(const GoodsPtr& item) { return make(item); }
Ptr<GoodsExplainLayer> GoodsExplainLayer::createProp(const GoodsPtr& item) { return make(item); }

void GoodsExplainLayer::setDelegate(const Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }
void GoodsExplainLayer::setShoppingDelegate(const Ptr<ShoppingDelegate>& delegate) { m_shoppingDelegate = delegate; }

bool GoodsExplainLayer::init(const GoodsPtr& item) {
    if (!LayerColor::init({0, 0, 0, 125}, WIDTH, HEIGHT)) return false;
    setName("GoodsExplainLayer");
    m_goods = item;
    const std::string& type = item->getGoodsType();
    m_operationType = type == "food" || type == "bakery" ? "eat" : "buy";
    m_pawnMode = PawnshopLayer::isSell;
    m_rows = infoRows(*item, m_pawnMode);

    TouchListener swallow;
    swallow.priority = SwallowPriority;
    swallow.swallowTouches = true;
    swallow.onTouchBegan = [](const Touch&) { return true; };
    addTouchListener(swallow);
    build();
    return true;
}

std::vector<GoodsExplainLayer::InfoRow> GoodsExplainLayer::infoRows(Goods& item, bool pawnMode) {
    const std::string& type = item.getGoodsType();
    Color3B effects = isWearable(type) ? kGreen : isSmithy(type) || type == "prop" ? kBlue : kWhite;
    std::vector<InfoRow> rows;
    auto lines = item.getAllInfo();
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string text = lines[i];
        Color3B color = i == 0 ? kWhite : i == 1 ? kPriceOrange : effects;
        if (i == 1 && pawnMode) {
            char buf[32];
            std::snprintf(buf, sizeof buf, ":%d", item.getSell());
            text = other("sell") + buf;
            color = kSaleMagenta;
        }
        auto cut = common::cutAtWholeCharacter(text, common::ItemCardLineBytes);
        rows.push_back({cut.head, color, false});
        if (!cut.rest.empty()) rows.push_back({cut.rest, kWhite, true});
    }
    return rows;
}

Color3B GoodsExplainLayer::nameColor(const std::string& type) {
    if (type == "hair" || type == "clothes") return kGreen;
    if (type == "earrings" || type == "necklace") return kYellow;
    return kWhite;  // props and groceries; and, as no colour is given them, every other kind
}

Ptr<MenuItem> GoodsExplainLayer::button(const std::string& word, const std::string& wordPressed, const char* name,
                                        MenuItem::Callback cb) {
    auto item = MenuItemSprite::create(captionedPicture("images/Bags/Prop/Anniu.png", word),
                                       captionedPicture("images/Bags/Prop/AnniuAnxia.png", wordPressed),
                                       std::move(cb));
    item->setName(name);
    return item;
}

void GoodsExplainLayer::build() {
    // The card: header, one strip per row, footer, stacked downward and centred on the screen.
    auto card = Node::create();
    card->setName("goodsCard");
    addChild(card);
    auto header = Sprite::create("images/Bags/Prop/Shang.png");
    auto footer = Sprite::create("images/Bags/Prop/Xia.png");
    const float stripHeight = RowStep;
    const float total = header->getContentSize().height + stripHeight * float(m_rows.size()) +
                        footer->getContentSize().height;
    float top = HEIGHT / 2 + total / 2;
    const float x = WIDTH / 2;

    header->setName("goodsHeader");
    header->setAnchorPoint({0.5f, 1});
    header->setPosition(x, top);
    card->addChild(header);
    Size hs = header->getContentSize();
    auto cell = Sprite::create("images/Bags/Wupinge.png");
    cell->setPosition(60, hs.height / 2);
    header->addChild(cell);
    auto icon = Sprite::create(BagsGoodsLayer::iconPath(*m_goods));
    icon->setName("goodsIcon");
    icon->setPosition(cell->getPosition());
    header->addChild(icon);
    auto name = Label::create(m_goods->getGoodsName(), MVFONT, kFontSize);
    name->setName("goodsName");
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(115, hs.height / 2 + 18);
    name->setColor(nameColor(m_goods->getGoodsType()));
    header->addChild(name);
    if (auto tag = TextTables::goodsTypeTag(m_goods->getGoodsType())) {
        auto tagLabel = Label::create(*tag, MVFONT, kFontSize);
        tagLabel->setName("goodsKind");
        tagLabel->setAnchorPoint({0, 0.5f});
        tagLabel->setPosition(115, hs.height / 2 - 18);
        tagLabel->setColor(kTagOrange);
        header->addChild(tagLabel);
    }
    top -= hs.height;

    for (const auto& row : m_rows) {
        auto strip = Sprite::create("images/Bags/Prop/Zhong.png");
        strip->setName("infoStrip");
        strip->setAnchorPoint({0.5f, 1});
        strip->setPosition(x, top);
        card->addChild(strip);
        auto text = Label::create(row.text, MVFONT, kFontSize);
        text->setName("infoLine");
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(kTextLeft + (row.continuation ? kIndent : 0), strip->getContentSize().height / 2);
        text->setColor(row.color);
        strip->addChild(text);
        top -= stripHeight;
    }

    footer->setName("goodsFooter");
    footer->setAnchorPoint({0.5f, 1});
    footer->setPosition(x, top);
    card->addChild(footer);
    Size fs = footer->getContentSize();
    Ptr<MenuItem> action;
    auto onAct = [this](MenuItem*) { onAction(); };
    if (m_pawnMode)
        action = button("images/Bags/Prop/sell.png", "images/Bags/Prop/sell-anxia.png", "sell", onAct);
    else if (m_operationType == "eat")
        action = button("images/Bags/Prop/eat.png", "images/Bags/Prop/eat.png", "eat", onAct);
    else
        action = button("images/Bags/Prop/buy.png", "images/Bags/Prop/buy-anxia.png", "buy", onAct);
    action->setPosition(fs.width * 0.3f, fs.height / 2);
    auto close = button("images/Bags/Prop/Guanbi.png", "images/Bags/Prop/GuanbiAnxia.png", "closeGoods",
                        [this](MenuItem*) { onClose(); });
    close->setPosition(fs.width * 0.7f, fs.height / 2);
    auto menu = Menu::create({action, close});
    menu->setName("goodsMenu");
    menu->setPosition(0, 0);
    menu->setTouchPriority(MenuPriority);
    footer->addChild(menu);
}

// --- buttons ---

void GoodsExplainLayer::onAction() {
    auto keep = selfAs<GoodsExplainLayer>();
    if (PawnshopLayer::isSell) sell();
    else buy();
    finish();
}

void GoodsExplainLayer::onClose() {
    auto keep = selfAs<GoodsExplainLayer>();
    finish();
}

void GoodsExplainLayer::finish() {
    if (auto d = m_delegate.lock()) d->getBackAction();
    if (getParent()) removeFromParent();
}

// --- buying ---

bool GoodsExplainLayer::pay() {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    const int price = m_goods->getPrice();
    if (info->getNumberMoney() < price) {
        createTooltip(other("lessMoney"));
        return false;
    }
    info->setMoney(-price);
    return true;
}

void GoodsExplainLayer::buy() {
    if (BagsGoodsLayer::isHadGoods(*m_goods)) {
        createTooltip(other("haveGoods"));
        return;
    }
    if (m_operationType == "eat") {
        eat();
        return;
    }
    if (!pay()) return;
    const std::string& type = m_goods->getGoodsType();
    if (type == "hair") {
        cutHair();
        return;
    }
    if (isCarried(type)) {
        if (isSmithy(type)) {
            if (auto s = std::dynamic_pointer_cast<Smithy>(m_goods)) BagsGoodsLayer::m_EquipArray.push_back(s);
        } else if (auto p = std::dynamic_pointer_cast<Prop>(m_goods)) {
            BagsGoodsLayer::m_PropArray.push_back(p);
        }
        if (GemLaneLayer::isRecycle && GemLaneLayer::sellPropArray)
            removeObject(*GemLaneLayer::sellPropArray, m_goods.get());
        if (ShopLayer::CurGoodType == Once_Goods)
            if (auto count = GameEvent::getEventByEventName(First_StrangeUncle_ShoppingTime_Count))
                count->setEventStatus(count->getEventStatus() + 1);
    } else if (type == "clothes") {
        if (auto c = std::dynamic_pointer_cast<Clothing>(m_goods)) BagsGoodsLayer::m_ClothingArray.push_back(c);
    } else if (type == "earrings" || type == "necklace") {
        if (auto d = std::dynamic_pointer_cast<Decorations>(m_goods)) BagsGoodsLayer::m_DecorationsArray.push_back(d);
    }
    createTooltip(other("buySucceed"));
    if (auto shop = m_shoppingDelegate.lock()) shop->removeShopGoods();
}

void GoodsExplainLayer::eat() {
    const bool canteen = m_goods->getGoodsType() == "food";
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
    auto dish = std::dynamic_pointer_cast<Dish>(m_goods);
    if (dish) dish->addProperty();
    flag->setEventStatus(1);

    auto lines = makeDialogList();
    if (auto order = Dialog::getADialog_A(StreetDialogFile, canteen ? "order" : "orderBakery")) {
        order->setTalk(order->getTalk() + m_goods->getGoodsName());
        lines->push_back(order);
    }
    auto meal = Dialog::create(StreetDialogFile, canteen ? "eat" : "eatBakery")->getDialogs_A();
    lines->insert(lines->end(), meal->begin(), meal->end());
    // The fourth line closes its bracket on what the meal took off her fatigue.
    if (lines->size() >= 4) {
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

    auto hair = std::dynamic_pointer_cast<Hair>(m_goods);
    if (!hair) return;
    Girl::sharedGirl()->setHair(hair->getFrame(), hair->getID());
    BagsGoodsLayer::changeBagHair(hair);
    if (auto count = GameEvent::getEventByEventName(Haircut_Count)) count->setEventStatus(count->getEventStatus() + 1);
}

// --- selling ---

const GoodsExplainLayer::PawnDeal* GoodsExplainLayer::pawnDeal(const std::string& label) {
    for (const auto& d : kPawnDeals)
        if (label == d.label) return &d;
    return nullptr;
}

void GoodsExplainLayer::sell() {
    const std::string label = labelOf(*m_goods);
    const PawnDeal* deal = pawnDeal(label);
    // A label the pawnshop does not know would take the item for nothing: it stays in the bag.
    if (!deal) {
        log("pawnshop: no deal for the label \"" + label + "\" of " + m_goods->getGoodsName() + "; it stays in the bag");
        return;
    }
    auto playDeal = [this](const char* key) {
        auto lines = Dialog::create(StreetDialogFile, key)->getDialogs_A();
        if (!lines->empty()) lines->front()->setTalk(m_goods->getGoodsName() + lines->front()->getTalk());
        playOwnDialogue(lines, {0.5f * OFFSET, 0});
    };
    if (deal->refused) {
        playDeal(deal->dialogueKey);
        return;
    }
    MainPersonInfo::sharedMainPersonInfo()->setMoney(pawnPrice(*deal, m_goods->getSell()));
    if (deal->dialogueKey) playDeal(deal->dialogueKey);
    else createTooltip(other("sell") + m_goods->getGoodsName());

    if (!GemLaneLayer::sellPropArray) GemLaneLayer::initGemLaneSellPropArray();
    GemLaneLayer::sellPropArray->push_back(m_goods);
    if (isSmithy(m_goods->getGoodsType())) removeObject(BagsGoodsLayer::m_EquipArray, m_goods.get());
    else removeObject(BagsGoodsLayer::m_PropArray, m_goods.get());
    if (auto shop = m_shoppingDelegate.lock()) shop->removeShopGoods();
}

// --- dialogue and tips ---

void GoodsExplainLayer::playOwnDialogue(const DialogList& lines, Vec2 portrait) {
    auto self = selfAs<GoodsExplainLayer>();
    s_awaitingDialogue = self;
    auto box = DialogBoxLayer::create_A(lines, portrait);
    DialogBoxLayer::setDelegate(self);
    addToRunningScene(box, DialogBoxZ);
}

void GoodsExplainLayer::getBackAction() {
    // The pop-up lives on this reference until the end of the call.
    Ptr<GoodsExplainLayer> keep;
    if (s_awaitingDialogue.get() == this) keep = std::move(s_awaitingDialogue);
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setVisible(true);
    Girl::sharedGirl()->loadGirlExpression();
    if (getParent()) removeFromParent();
}

void GoodsExplainLayer::createTooltip(const std::string& text) {
    auto bar = Sprite::create("images/Common/tishitiao.png");
    bar->setName("shopTip");
    bar->setCascadeOpacityEnabled(true);
    auto label = Label::create(text, MVFONT, 25);
    label->setPosition(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
    bar->addChild(label);
    bar->setPosition(0.5f * WIDTH, 0.8f * HEIGHT);
    bar->runAction(Sequence::create({FadeOut::create(1), RemoveSelf::create()}));
    addToRunningScene(bar, TipZ);
}

}  // namespace game
