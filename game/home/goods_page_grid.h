// The paged goods grid of the bag and of the wardrobe: pages of 4 rows x 6 goods in a
// horizontal table view one page wide, a dot per page, 24 fixed invisible tap targets over the
// visible page, the selection frame, and a snap area that settles every released drag on the
// nearest page.
//
// What differs between the two grids is left to the one built on this: which list it shows,
// the age test behind the disabled mark, what a counted tap opens (its item card) and what it
// does on every tap first. Both hand a card's end back the same way (getBackAction).
//
// Touches: the snap area sees every touch first (-1000) and swallows none; the table view (0)
// tells the grid when a page is touched, so the tap targets (10) show, and when a touch turns
// into a drag, so they hide; a tap counts only while they show, so a drag never opens an item.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/table_view.h"
#include "model/goods/goods.h"
#include "story/back_action_delegate.h"

namespace game {

// The goods a grid shows: one of its owner's lists itself (not a copy), read as it stands at
// every draw, or no list at all.
class GoodsListView {
public:
    GoodsListView() = default;
    template <class T>
    static GoodsListView of(const std::vector<std::shared_ptr<T>>* list) {
        GoodsListView view;
        if (!list) return view;
        view.m_size = [list] { return list->size(); };
        view.m_at = [list](size_t i) { return i < list->size() ? GoodsPtr((*list)[i]) : GoodsPtr(); };
        return view;
    }
    bool exists() const { return bool(m_size); }
    size_t size() const { return m_size ? m_size() : 0; }
    // Nothing past the end.
    GoodsPtr at(size_t i) const { return m_at ? m_at(i) : GoodsPtr(); }

private:
    std::function<size_t()> m_size;
    std::function<GoodsPtr(size_t)> m_at;
};

class GoodsPageGrid : public engine::Layer,
                      public BackActionDelegate,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    static constexpr int BAGS_ROW = 4;
    static constexpr int BAGS_COL = 6;
    static constexpr int CellsPerPage = BAGS_ROW * BAGS_COL;
    static constexpr float CellSize = 80;
    static constexpr float PageWidth = 480;  // w, the width of the view
    static constexpr float PageHeight = 400;
    static constexpr float DotStep = 40;
    static constexpr float SnapSeconds = 0.1f;
    static constexpr int SnapPriority = -1000;
    static constexpr int TapTargetPriority = 10;
    // Drawing orders inside the grid.
    enum GridZ { PagesZ = 0, DotsZ = 1, TapTargetsZ = 1, MarkZ = 2 };

    ~GoodsPageGrid() override;

    // --- the list shown ---
    const GoodsListView& getGoodsArray() const { return m_GoodsArray; }
    // Another list: the dots are made again (page 0), the pages reload and the view goes back
    // to the first page within 0.1 s.
    void showList(GoodsListView list);
    // The same list again or changed: the pages reload where they are; the scroll rule keeps
    // the current page within the new page count, and the dots follow the count.
    void reloadPages(GoodsListView list);
    void reloadPages();
    // Reloads the pages and puts the view at the current page at once (the last page when the
    // current one no longer exists).
    void initTableView();
    // Puts the current-page dot over the dot of the current page.
    void setDotSpPosition();
    engine::Ptr<engine::TableView> getTableView() const { return m_TempTableView; }

    int getCurrentPage() const { return m_CurrentPage; }
    // 1 for no list or an empty one, else one a 24 goods.
    int pageCount() const;
    // The page rule: the page nearest a content offset; an offset exactly halfway between two
    // pages counts as the further one. Every page follows it, however long the list.
    static int pageOf(float offsetX);

    // The dots as drawn (none for a single page) and the current-page dot.
    const std::vector<engine::Ptr<engine::Sprite>>& getDotArray() const { return m_DotArray; }
    engine::Ptr<engine::Sprite> getDotSp() const { return m_DotSp; }
    engine::Ptr<engine::Menu> getGoodsMenu() const { return m_GoodsMenu; }
    engine::Ptr<engine::Sprite> getPitchOnSp() const { return m_PitchOnSp; }
    // The centre of tap target s (0 to 23, row by row from the top left).
    engine::Vec2 cellCentre(int target) const;
    void showSelectionAt(engine::Vec2 centre);

    // An item card's hand-back: the selection frame goes and the blurred backdrop shows again.
    void getBackAction() override;

    // --- the table view's questions and reports ---
    engine::Size cellSize(engine::TableView*) override;
    size_t numberOfCells(engine::TableView*) override;
    engine::Ptr<engine::TableViewCell> cellAtIndex(engine::TableView* table, size_t idx) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void tableCellHighlight(engine::TableView*, engine::TableViewCell*) override;
    void tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override;

protected:
    // Builds the grid with its pages' lower-left corner and the first dot's place, showing the
    // given list from its first page.
    bool initGrid(engine::Vec2 pagesOrigin, engine::Vec2 firstDot, GoodsListView list);

    // Whether the item carries no disabled mark.
    virtual bool fitsAge(const Goods& item) const = 0;
    // Every tap on a target, before it is counted.
    virtual void beforeTap() {}
    // A counted tap on an item: opens its card; false when none opened.
    virtual bool openGoods(const GoodsPtr& item) = 0;

private:
    GoodsListView m_GoodsArray;
    int m_CurrentPage = 0;
    engine::Ptr<engine::TableView> m_TempTableView;
    engine::Ptr<engine::Menu> m_GoodsMenu;
    engine::Ptr<engine::Sprite> m_PitchOnSp;
    std::vector<engine::Ptr<engine::Sprite>> m_DotArray;
    engine::Ptr<engine::Sprite> m_DotSp;
    engine::Ptr<engine::Node> m_SnapArea;
    engine::Vec2 m_PagesOrigin, m_FirstDot;
    bool m_Clamping = false;

    void loadSelectSp();
    // The dots anew, from page 0.
    void createDot();
    // The dots for the page count, leaving the current page where it is (within the count).
    void makeDots();
    void createBagsMenu();
    void createTableView();
    void fillPage(engine::TableViewCell& cell, int page);
    void onTapTarget(int target);
    void snap();
    engine::Vec2 dotPosition(int page) const;
};

}  // namespace game
