/*
 * Builds an item's card: a header with icon, name and kind, one strip for each row of text, and a
 * bottom piece with the buttons. infoRows first turns the item's text lines into coloured rows,
 * and initCard then stacks the pieces. A running top edge passes through loadGoodsHead and
 * loadGoodsInfo, each lowering it by what it placed, so the next piece starts where the last one
 * ended.
 */
#include "home/item_card_layer.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/text_tables.h"
#include "home/captioned_picture.h"
#include "model/bags_goods_layer.h"

namespace game {

using namespace engine;

namespace {
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kGreen{0, 204, 0};
constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kBlue{51, 153, 204};
constexpr Color3B kTagOrange{255, 138, 0};
constexpr float kCellX = 60;    // the goods cell's centre in the header
constexpr float kTextX = 115;   // name and kind tag start here
constexpr float kTextGap = 18;  // above and below the header's middle
constexpr float kStripTextX = 24;
constexpr float kIndent = 20;
constexpr float kActionX = 0.3f, kCloseX = 0.7f;  // of the bottom piece's width

bool isWearable(const std::string& t) { return t == "hair" || t == "clothes" || t == "necklace" || t == "earrings"; }
bool isSmithy(const std::string& t) { return t == "weapon" || t == "equip"; }
}  // namespace

// Colour goes by the line and not by the row: the first line is white, the second takes secondLine
// and the others laterLines. A line over the byte limit gives a second row, white and indented,
// whose text is not cut again. Three lines with a long second one make four rows: white,
// secondLine, white, laterLines.
std::vector<ItemCardLayer::InfoRow> ItemCardLayer::infoRows(const std::vector<std::string>& lines, Color3B laterLines,
                                                            Color3B secondLine) {
    std::vector<InfoRow> rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        Color3B color = i == 0 ? kWhite : i == 1 ? secondLine : laterLines;
        auto cut = common::cutAtWholeCharacter(lines[i], common::ItemCardLineBytes);
        rows.push_back({cut.head, color, false});
        if (!cut.rest.empty()) rows.push_back({cut.rest, kWhite, true});
    }
    return rows;
}

// Differs from laterLinesColor on purpose of type: a necklace has a yellow name over green lines,
// and a prop a white name over blue ones. Unknown types are white in both.
Color3B ItemCardLayer::nameColor(const std::string& t) {
    if (t == "hair" || t == "clothes") return kGreen;
    if (t == "necklace" || t == "earrings") return kYellow;
    if (isSmithy(t)) return kBlue;
    return kWhite;
}

Color3B ItemCardLayer::laterLinesColor(const std::string& t) {
    if (isWearable(t)) return kGreen;
    if (isSmithy(t) || t == "prop") return kBlue;
    return kWhite;
}

Ptr<MenuItemSprite> ItemCardLayer::createMenuItem(const std::string& label, const std::string& pressedLabel,
                                                  MenuItem::Callback onTap) {
    return MenuItemSprite::create(captionedPicture("images/Bags/Prop/Anniu.png", label),
                                  captionedPicture("images/Bags/Prop/AnniuAnxia.png", pressedLabel), std::move(onTap));
}

// The action button may be missing, but without an item or a close button the card fails before
// anything is built. m_Goods, m_GoodsType and m_Rows must be set before the loaders run, since
// those read them.
bool ItemCardLayer::initCard(const GoodsPtr& item, std::vector<InfoRow> rows, Ptr<MenuItem> action,
                             Ptr<MenuItem> close) {
    if (!item || !close || !LayerColor::init({0, 0, 0, 125}, WIDTH, HEIGHT)) return false;
    m_Goods = item;
    m_GoodsType = item->getGoodsType();
    m_Rows = std::move(rows);

    TouchListener modal;
    modal.priority = SwallowPriority;
    modal.swallowTouches = true;
    // A card hidden while its dialogue plays leaves the touches to the dialogue.
    modal.onTouchBegan = [this](const Touch&) { return isVisibleInTree(); };
    addTouchListener(modal);

    // Header, strips and bottom piece stacked downward, the whole card centred on the screen.
    auto card = Node::create();
    card->setName("goodsCard");
    addChild(card);
    auto header = Sprite::create("images/Bags/Prop/Shang.png");
    auto footer = Sprite::create("images/Bags/Prop/Xia.png");
    const float total = header->getContentSize().height + StripStep * float(m_Rows.size()) +
                        footer->getContentSize().height;
    // Say the header is 90 high, the footer 60 and three rows step by 30: the total is 240, so the
    // top starts 120 above the middle. It stands at 30 after the header and at -60 after the
    // strips, and the footer ends at -120, which centres the card.
    float top = HEIGHT / 2 + total / 2;
    loadGoodsHead(*card, header, top);
    loadGoodsInfo(*card, top);

    footer->setName("goodsFooter");
    footer->setAnchorPoint({0.5f, 1});
    footer->setPosition(WIDTH / 2, top);
    card->addChild(footer);
    Size fs = footer->getContentSize();
    auto menu = Menu::create();
    menu->setName("goodsMenu");
    menu->setPosition(0, 0);
    menu->setTouchPriority(MenuPriority);
    // Button places are in the footer's own coordinates, as the menu sits at its origin. A card
    // without an action keeps its close button at 0.7 of the width and does not centre it.
    if (action) {
        action->setPosition(fs.width * kActionX, fs.height / 2);
        menu->addItem(action);
    }
    close->setPosition(fs.width * kCloseX, fs.height / 2);
    menu->addItem(close);
    footer->addChild(menu);
    return true;
}

void ItemCardLayer::loadGoodsHead(Node& card, const Ptr<Sprite>& header, float& top) {
    header->setName("goodsHeader");
    header->setAnchorPoint({0.5f, 1});
    header->setPosition(WIDTH / 2, top);
    card.addChild(header);
    Size hs = header->getContentSize();
    auto cell = Sprite::create("images/Bags/Wupinge.png");
    cell->setPosition(kCellX, hs.height / 2);
    header->addChild(cell);
    auto icon = Sprite::create(BagsGoodsLayer::iconPath(*m_Goods));
    icon->setName("goodsIcon");
    // The icon is a child of the header, like the cell, so the cell's position can be used as it
    // is.
    icon->setPosition(cell->getPosition());
    header->addChild(icon);
    auto name = Label::create(m_Goods->getGoodsName(), MVFONT, FontSize);
    name->setName("goodsName");
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(kTextX, hs.height / 2 + kTextGap);
    name->setColor(headerNameColor());
    header->addChild(name);
    // A type without a tag in the text table gets no kind label, and the name keeps its raised
    // place.
    if (auto tag = TextTables::goodsTypeTag(m_GoodsType)) {
        auto kind = Label::create(*tag, MVFONT, FontSize);
        kind->setName("goodsKind");
        kind->setAnchorPoint({0, 0.5f});
        kind->setPosition(kTextX, hs.height / 2 - kTextGap);
        kind->setColor(kTagOrange);
        header->addChild(kind);
    }
    top -= hs.height;
}

void ItemCardLayer::loadGoodsInfo(Node& card, float& top) {
    for (const auto& row : m_Rows) {
        auto strip = Sprite::create("images/Bags/Prop/Zhong.png");
        strip->setName("infoStrip");
        strip->setAnchorPoint({0.5f, 1});
        strip->setPosition(WIDTH / 2, top);
        card.addChild(strip);
        auto text = Label::create(row.text, MVFONT, FontSize);
        text->setName("infoLine");
        text->setAnchorPoint({0, 0.5f});
        // The text starts at 24, or at 44 for the rest of a cut line, which marks it as belonging
        // to the row above.
        text->setPosition(kStripTextX + (row.continuation ? kIndent : 0), strip->getContentSize().height / 2);
        text->setColor(row.color);
        strip->addChild(text);
        // Moves by StripStep and not by the picture's height. The total in initCard counts the
        // rows with the same step, so the two must change together or the card goes off centre.
        top -= StripStep;
    }
}

}  // namespace game
