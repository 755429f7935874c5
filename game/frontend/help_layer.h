// The settings panel's help page: two pictures side by side in a horizontal view that always
// comes to rest on one of them, with two dots showing which.
#pragma once

#include "engine/scroll_view.h"
#include "engine/sprite.h"

namespace game {

inline constexpr float Page_Width = 589;
inline constexpr int Page_Count = 2;

class HelpLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr float ViewHeight = 395;
    static constexpr float SnapSeconds = 0.1f;
    static constexpr float DotSpacing = 40;
    static constexpr int TouchPriority = 1;

    static engine::Ptr<HelpLayer> create();
    bool init() override;
    const char* className() const override { return "HelpLayer"; }

    // Keeps the offset within the two pages.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    // At the end of a touch: slides to the page the offset is nearer to.
    void snapToPage();
    // 0 or 1: the page the current dot marks.
    int getMarkedPage() const { return m_markedPage; }
    engine::Ptr<engine::ScrollView> getScrollView() const { return m_scrollView; }

private:
    engine::Ptr<engine::ScrollView> m_scrollView;
    engine::Ptr<engine::Sprite> m_dotSp;
    engine::Vec2 m_dots[Page_Count];
    int m_markedPage = 0;
};

}  // namespace game
