// The father's career guide: every profession of the guide table in a list on the right, and
// on the left the page that shows the tapped profession's requirements. The father's room
// hides itself and adds the guide at order 5; the guide's close shows the room again and goes.
//
// The guide lies over the home screen without taking the touches around its list and its
// close button, so the room switcher beneath still works. A room switched away from while the
// guide is open has been removed: the close then shows nothing.
#pragma once

#include <string>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/table_view.h"

namespace game {

class FatherRoomLayer;

class FatherGuideLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int PlateTag = 1;
    static constexpr int JobTag = 2;
    static constexpr float ListInset = 12;
    static constexpr float TextWidth = 430;
    static constexpr float TextHeight = 270;
    static constexpr float CellGap = 4;  // between two name bars
    static constexpr const char* Backdrop = "images/Common/mohu.png";
    static constexpr const char* Shade = "images/Common/heidi.png";
    static constexpr const char* Page = "images/Illustrated/fuqinzhidaodi.png";
    static constexpr const char* ListFrame = "images/Illustrated/di.png";
    static constexpr const char* NameBar = "images/Illustrated/mingzilan.png";
    static constexpr const char* NameBarPressed = "images/Illustrated/mingzilan-xuanzhong.png";
    static constexpr const char* Track = "images/Illustrated/huatiao.png";
    static constexpr const char* Slider = "images/Illustrated/huakuai.png";

    static engine::Ptr<FatherGuideLayer> create();
    static void setDelegate(const engine::Ptr<FatherRoomLayer>& room);
    bool init() override;
    const char* className() const override { return "FatherGuideLayer"; }

    // Shows row `index` (from 0) of the guide table: its profession as the title, its
    // requirements as the text.
    void showInfo(int index);
    void close();

    engine::Ptr<engine::Label> getTitleLabel() const { return m_titleLabel; }
    engine::Ptr<engine::Label> getInfoLabel() const { return m_InfoLabel; }
    engine::Ptr<engine::Sprite> getSlidingBlock() const { return m_slidingBlock; }
    engine::Ptr<engine::TableView> getList() const { return m_list; }
    engine::Size getDrawSlipSize() const { return m_drawSlipSize; }

    // The list's rows.
    engine::Size cellSize(engine::TableView*) override { return m_cellSize; }
    size_t numberOfCells(engine::TableView*) override;
    engine::Ptr<engine::TableViewCell> cellAtIndex(engine::TableView* table, size_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) override;
    // Every scroll report places the slider; the first, the list's placement at its top,
    // calibrates it.
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    static engine::Weak<FatherRoomLayer> m_delegate;
    static bool first;
    static float m_offsetY;
    static float m_ratio;

    engine::Ptr<engine::Label> m_titleLabel;
    engine::Ptr<engine::Label> m_InfoLabel;
    engine::Ptr<engine::Sprite> m_slidingBlock;
    engine::Ptr<engine::TableView> m_list;
    engine::Ptr<engine::Menu> m_closeMenu;
    engine::Size m_drawSlipSize;
    engine::Size m_cellSize;
    int m_rowCount = 0;
};

}  // namespace game
