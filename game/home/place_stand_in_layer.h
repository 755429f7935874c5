// What the home function menu opens in the stead of a place that is not built yet (see
// home/function_menu_links.h): the place's name over a dimmed screen and a close button that
// closes it as the place itself would. A family room's stand-in has no close button and lets
// every touch through, because the room switcher over it is how the player leaves.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"

namespace game {

class PlaceStandInLayer : public engine::Layer {
public:
    // A modal stand-in claims every touch just before the menus of the screen beneath, as the
    // item cards do, and takes its own close button's touches before that.
    static constexpr int ClaimPriority = -129;
    static constexpr int ClosePriority = -130;

    // With onClose: modal, with the close button `close`, which removes the stand-in and then
    // runs onClose. Without: the family room's form.
    static engine::Ptr<PlaceStandInLayer> create(const std::string& title, std::function<void()> onClose = {});
    using engine::Layer::init;
    bool init(const std::string& title, std::function<void()> onClose);
    const char* className() const override { return "PlaceStandInLayer"; }

    const std::string& getTitle() const { return m_Title; }

private:
    std::string m_Title;
    std::function<void()> m_OnClose;
};

}  // namespace game
