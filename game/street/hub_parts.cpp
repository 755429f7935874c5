/*
 * Builds the pieces that several street screens share and reads their text lists, keeping no state
 * of its own. Callers add the pieces to their own node, and showChildren relies on the caller
 * having given the picture BackgroundTag when adding it, as background sets only a name.
 */
#include "street/hub_parts.h"

#include "foundation/config.h"
#include "foundation/text_tables.h"

namespace game {

using namespace engine;

Ptr<Sprite> HubParts::background(const std::string& path) {
    auto bg = Sprite::create(path);
    bg->setName("background");
    bg->setScale(2);
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    return bg;
}

std::vector<Ptr<MenuItem>> HubParts::bottomButtons(Taps taps) {
    struct Button {
        const char* name;
        const char* normal;
        const char* pressed;
        float left;
        std::function<void()> tap;
    };
    const Button buttons[] = {
        {"stroll", "xianguang.png", "xianguang-anxia.png", 240, std::move(taps.stroll)},
        {"evaluate", "pingjia.png", "pingjia-anxia.png", 368, std::move(taps.evaluate)},
        {"goHome", "huijia.png", "huijia-anxia.png", 496, std::move(taps.goHome)},
    };
    std::vector<Ptr<MenuItem>> items;
    for (const Button& b : buttons) {
        // Each item keeps its own copy of the callback, because the array ends with this call. An
        // empty callback makes the tap do nothing.
        auto item = MenuItemImage::createWithFrames(b.normal, b.pressed, [tap = b.tap](MenuItem*) {
            if (tap) tap();
        });
        item->setName(b.name);
        item->setAnchorPoint({0, 0});
        item->setPosition(b.left + OFFSET, 20);
        items.push_back(item);
    }
    return items;
}

void HubParts::showChildren(Node& hub, ScrollView* list, bool shown) {
    for (const auto& child : hub.getChildren()) child->setVisible(shown || child->getTag() == BackgroundTag);
    if (list) list->setTouchEnabled(shown);
}

std::vector<std::string> HubParts::textList(const char* key) {
    std::vector<std::string> texts;
    const auto& table = DataRegistry::GostreetstringsTxt;
    // Entries are numbered from 1, so entry i lands at index i - 1; a missing text becomes an
    // empty string so that later ones keep their places.
    for (int i = 1, n = TextTables::listSize(table, key); i <= n; ++i)
        texts.push_back(TextTables::listText(table, key, i).value_or(""));
    return texts;
}

}  // namespace game
