/*
 * Puts a plot scene's dialogue box on the running scene and directs its end to the delegate.
 */
#include "plot/plot_dialogue.h"

#include "engine/director.h"
#include "engine/log.h"
#include "foundation/config.h"

namespace game {

engine::Ptr<DialogBoxLayer> showPlotBox(const DialogList& lines, const engine::Ptr<BackActionDelegate>& delegate) {
    return showPlotBox(lines, delegate, {WIDTH * 0.5f, 0});
}

engine::Ptr<DialogBoxLayer> showPlotBox(const DialogList& lines, const engine::Ptr<BackActionDelegate>& delegate,
                                        engine::Vec2 point) {
    auto box = DialogBoxLayer::create_A(lines, point);
    DialogBoxLayer::setDelegate(delegate);
    // With no running scene the box is still returned, but nothing shows it and only the caller's
    // reference keeps it.
    if (auto scene = engine::Director::shared().getRunningScene())
        scene->addChild(box, DialogBoxZ);
    else
        engine::log("plot scene: no running scene for its dialogue");
    return box;
}

}  // namespace game
