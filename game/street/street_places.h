// The places that the street and garden hubs list, each found by the text its row shows (the
// labels of GostreetstringsTxt's streetArray, gardenArray, jingXianDunEr, qinJianquan and
// NanSanSuo). A hub opens a place as every place screen expects: made by its create(), told
// the hub through setDelegate, then added to the running scene at PlaceZ without a tag.
//
// A row whose text names no place (a data fault the data check rules out) makes its hub log a
// line and stay as it was.
#pragma once

#include <span>
#include <string_view>

#include "engine/node.h"
#include "story/back_action_delegate.h"

namespace game {

struct StreetPlace {
    const char* label;   // the row's text
    const char* screen;  // the place screen's class
    // Makes the screen and hands it the hub.
    engine::Ptr<engine::Node> (*open)(const engine::Ptr<BackActionDelegate>& hub);
};

struct StreetPlaces {
    // Where a hub adds a place screen on the running scene.
    static constexpr int PlaceZ = 3;

    static std::span<const StreetPlace> all();
    // The place of a row's text, or nothing.
    static const StreetPlace* byLabel(std::string_view label);
};

}  // namespace game
