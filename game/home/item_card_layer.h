// The look every item card shares (the bag's, the wardrobe's and the shops' goods pop-up): a
// full-screen black layer at opacity 125 that claims and swallows every touch, with a card in
// its middle: the header (the goods cell with the item's icon, its name in its kind's colour,
// the kind tag in orange), one strip per information row, and the bottom piece with the action
// button on the left and the close button on the right, both in one menu that takes touches
// before the layer.
//
// A card built on this decides its rows and its buttons; the cut of a line is the same for
// all, and so are the colours but where a card gives its own (the shops' name colour, the
// pawnshop's offer line).
#pragma once

#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "model/goods/goods.h"

namespace game {

class ItemCardLayer : public engine::LayerColor {
public:
    static constexpr int SwallowPriority = -129;
    static constexpr int MenuPriority = -130;
    static constexpr float FontSize = 20;
    static constexpr float StripStep = 30;  // the strips stack downward this far apart
    // On the running scene.
    static constexpr int CardZ = 4;

    // One strip as drawn: a line's first strip is coloured; the rest of a line too long for
    // one strip goes on an indented strip below in the default white.
    struct InfoRow {
        std::string text;
        engine::Color3B color;
        bool continuation = false;
    };
    // Line 2's colour unless a card gives its own (the pawnshop shows its offer there).
    static constexpr engine::Color3B SecondLineColor{255, 153, 0};
    // The strips of an item's lines: line 1 white, line 2 in `secondLine`, later lines in
    // `laterLines`; each line cut at the last whole character within 42 bytes.
    static std::vector<InfoRow> infoRows(const std::vector<std::string>& lines, engine::Color3B laterLines,
                                         engine::Color3B secondLine = SecondLineColor);

    // The colours of a goods type: its name, and its information lines from the third on.
    static engine::Color3B nameColor(const std::string& goodsType);
    static engine::Color3B laterLinesColor(const std::string& goodsType);

    // A card button: the plate with the label picture centred on it (pressed: the pressed
    // plate with the pressed label).
    static engine::Ptr<engine::MenuItemSprite> createMenuItem(const std::string& label, const std::string& pressedLabel,
                                                              engine::MenuItem::Callback onTap);

    const GoodsPtr& getGoods() const { return m_Goods; }
    const std::string& getGoodsType() const { return m_GoodsType; }
    const std::vector<InfoRow>& getInfoRows() const { return m_Rows; }

protected:
    GoodsPtr m_Goods;
    std::string m_GoodsType;

    // The colour of the name in the header; a card whose kinds are coloured otherwise says so.
    // Asked while initCard builds the header, so a derived card's own answer counts.
    virtual engine::Color3B headerNameColor() const { return nameColor(m_GoodsType); }

    // The dimmed layer, its touch claim and the card with its rows; `action` may be nothing.
    bool initCard(const GoodsPtr& item, std::vector<InfoRow> rows, engine::Ptr<engine::MenuItem> action,
                  engine::Ptr<engine::MenuItem> close);

private:
    std::vector<InfoRow> m_Rows;

    void loadGoodsHead(engine::Node& card, const engine::Ptr<engine::Sprite>& header, float& top);
    void loadGoodsInfo(engine::Node& card, float& top);
};

}  // namespace game
