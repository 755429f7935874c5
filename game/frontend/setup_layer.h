// The in-game settings panel, opened from the home screen's other-functions menu (which hides
// the status display and the function menu first): a left menu of pages (options, version,
// credits, help) and close, and the chosen page on the right board. Close shows the status
// display and the function menu again and saves nothing.
#pragma once

#include <functional>

#include "engine/menu.h"
#include "engine/sprite.h"

namespace game {

class SetupLayer : public engine::Layer {
public:
    static engine::Ptr<SetupLayer> create();
    bool init() override;
    const char* className() const override { return "SetupLayer"; }

    enum class Page { Options, Version, Credits, Help };
    // Moves the highlight to the page's item, removes the page shown and shows a new one.
    void showPage(Page page);
    void closeCallback();

    engine::Ptr<engine::Node> getRightLayer() const { return m_rightLayer; }
    engine::Ptr<engine::Sprite> getRightBoard() const { return m_rightBgSp; }
    engine::Ptr<engine::Sprite> getSelection() const { return m_selectSp; }

private:
    engine::Ptr<engine::Sprite> m_leftBgSp, m_rightBgSp, m_selectSp;
    engine::Ptr<engine::Menu> m_pMenu;
    engine::Ptr<engine::Node> m_rightLayer;
};

// The version page and the credits page: one left-aligned text of OtherTxt each.
class TextPageLayer : public engine::Layer {
public:
    static constexpr float kFontSize = 24;
    using engine::Layer::init;
    bool init(const char* className, const char* textKey);
    const char* className() const override { return m_className; }

private:
    const char* m_className = "TextPageLayer";
};

class VersionLayer : public TextPageLayer {
public:
    static engine::Ptr<VersionLayer> create() { return engine::makeNode<VersionLayer>("VersionLayer", "imprint"); }
};

class ProducerLayer : public TextPageLayer {
public:
    static engine::Ptr<ProducerLayer> create() { return engine::makeNode<ProducerLayer>("ProducerLayer", "producer"); }
};

}  // namespace game
