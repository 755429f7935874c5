// What the street and garden hubs share on screen: the picture behind them (tagged so that
// hiding the hub's children leaves it), the three buttons along the bottom — a stroll, the
// month's evaluation, going home — and the texts of GostreetstringsTxt's lists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"

namespace game {

struct HubParts {
    static constexpr int BackgroundTag = 11;

    // The picture at twice its size, centred, named "background".
    static engine::Ptr<engine::Sprite> background(const std::string& path);

    struct Taps {
        std::function<void()> stroll, evaluate, goHome;
    };
    // The buttons "stroll", "evaluate" and "goHome" (frames of the street's atlas), their
    // lower-left corners at 240, 368 and 496 from the left of the design and 20 up.
    static std::vector<engine::Ptr<engine::MenuItem>> bottomButtons(Taps taps);

    // Hides every child of the hub but its background, the place list untouchable; or shows
    // them all, the list touchable.
    static void showChildren(engine::Node& hub, engine::ScrollView* list, bool shown);

    // The texts of a list of GostreetstringsTxt, in order (none when there is no such list).
    static std::vector<std::string> textList(const char* key);
};

}  // namespace game
