/*
 * Shows a scrolling list of professions beside a page that displays the tapped one's title and
 * conditions, with a slider that follows the list. init lays out the page, list, track and slider
 * and loads the list last, because that first load reports the starting offset from which the
 * slider's ratio is worked out. The table then asks this layer for its cells and passes it touches
 * and scrolling. Closing shows the father's room again, if it is still on the scene, and shrinks
 * the guide away.
 */
#include "home/father_guide_layer.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "foundation/children_close.h"
#include "foundation/config.h"
#include "foundation/text_tables.h"
#include "home/father_room_layer.h"
#include "home/scroll_slider.h"

namespace game {

using namespace engine;

namespace {

// Places are measured from the edges named beside them; the code subtracts those taken from the
// top or right, since y grows upwards and x to the right.
constexpr float kTop = 40;          // between the screen's top and the page's and frame's tops
constexpr float kPageLeft = 30;     // from the design's left edge
constexpr float kFrameRight = 50;   // from the design's right edge
constexpr float kTrackRight = 22;   // the track's centre, from the design's right edge
constexpr float kCloseBottom = 12;
constexpr float kTitleSize = 30;
constexpr float kTextSize = 22;
constexpr float kJobSize = 24;
constexpr float kTitleTop = 40;     // from the page's top: the title's centre
constexpr float kTextTop = 90;      // from the page's top: the text's top-left corner
const Color3B kTextGrey{80, 80, 80};

}  // namespace

Weak<FatherRoomLayer> FatherGuideLayer::m_delegate;
// True until the list's first scroll report has been taken as the slider's reference. This and the
// two values below belong to the class and outlive a guide, so init has to set it again.
bool FatherGuideLayer::first = true;
// The list's offset at its start and the slider's ratio drawn from it, both fixed at the first
// report and used for each later one.
float FatherGuideLayer::m_offsetY = 0;
float FatherGuideLayer::m_ratio = 0;

Ptr<FatherGuideLayer> FatherGuideLayer::create() { return makeNode<FatherGuideLayer>(); }

void FatherGuideLayer::setDelegate(const Ptr<FatherRoomLayer>& room) { m_delegate = room; }

bool FatherGuideLayer::init() {
    if (!Layer::init()) return false;
    setName("FatherGuideLayer");
    first = true;
    // Read once per opening; numberOfCells answers with this value, and the rows behind it are
    // numbered from 1.
    m_rowCount = TextTables::strategyRowCount();

    // The shade is added second, so it lies over the backdrop.
    for (const char* picture : {Backdrop, Shade}) {
        auto sp = Sprite::create(picture);
        sp->setPosition(WIDTH / 2, HEIGHT / 2);
        addChild(sp);
    }

    // The page, with its empty title and text until a profession is tapped.
    auto page = Sprite::create(Page);
    page->setName("guidePage");
    page->setAnchorPoint({0, 1});
    page->setPosition(OFFSET + kPageLeft, HEIGHT - kTop);
    addChild(page);
    const Size pageSize = page->getContentSize();
    m_titleLabel = Label::create("", MVFONT, kTitleSize);
    m_titleLabel->setName("guideTitle");
    m_titleLabel->setColor(kTextGrey);
    // The labels are children of the page, so their places count from its bottom-left corner, and
    // a distance from the top is taken off its height.
    m_titleLabel->setPosition(pageSize.width / 2, pageSize.height - kTitleTop);
    page->addChild(m_titleLabel);
    m_InfoLabel = Label::create("", MVFONT, kTextSize, {TextWidth, TextHeight}, TextHAlignment::Left, TextVAlignment::Top);
    m_InfoLabel->setName("guideInfo");
    m_InfoLabel->setColor(kTextGrey);
    m_InfoLabel->setAnchorPoint({0, 1});
    m_InfoLabel->setPosition((pageSize.width - TextWidth) / 2, pageSize.height - kTextTop);
    page->addChild(m_InfoLabel);

    // The list inside its frame.
    auto frame = Sprite::create(ListFrame);
    frame->setName("guideFrame");
    frame->setAnchorPoint({1, 1});
    frame->setPosition(OFFSET + 853 - kFrameRight, HEIGHT - kTop);
    addChild(frame);
    const Size frameSize = frame->getContentSize();
    // This bar is never added to anything; it serves to measure the plate, so that a cell is as
    // wide as the plate and CellGap taller.
    auto bar = Sprite::create(NameBar);
    m_cellSize = {bar->getContentSize().width, bar->getContentSize().height + CellGap};
    // The inset is taken off twice in each direction, once per side, which together with the
    // position below leaves an even border inside the frame.
    m_list = TableView::create(this, {frameSize.width - 2 * ListInset, frameSize.height - 2 * ListInset});
    m_list->setName("guideList");
    m_list->setDirection(ScrollDirection::Vertical);
    m_list->setDelegate(this);
    m_list->setPosition(ListInset, ListInset);
    frame->addChild(m_list);

    // The track beside the frame, level with the list, and its slider.
    auto track = Sprite::create(Track);
    track->setName("guideTrack");
    // Kept because scrollViewDidScroll needs the track's height at each report, the first of which
    // comes from the reload at the end of init.
    m_drawSlipSize = track->getContentSize();
    track->setPosition(OFFSET + 853 - kTrackRight, HEIGHT - kTop - frameSize.height / 2);
    addChild(track);
    m_slidingBlock = Sprite::create(Slider);
    m_slidingBlock->setName("guideSlider");
    m_slidingBlock->setPosition(m_drawSlipSize.width / 2, m_drawSlipSize.height - scrollslider::Margin);
    track->addChild(m_slidingBlock);

    auto closeButton = MenuItemImage::create("images/Illustrated/guanbi.png", "images/Illustrated/guanbi-anxia.png",
                                             [this](MenuItem*) { close(); });
    closeButton->setName("close");
    closeButton->setAnchorPoint({1, 0});
    closeButton->setPosition(OFFSET + 853 - kFrameRight, kCloseBottom);
    m_closeMenu = Menu::create({closeButton});
    m_closeMenu->setPosition(0, 0);
    addChild(m_closeMenu);

    // The first report is the list's placement at its start.
    m_list->reloadData();
    return true;
}

// --- the list ---

size_t FatherGuideLayer::numberOfCells(TableView*) { return size_t(m_rowCount); }

// Cells are reused while scrolling, so the plate and the label are made once per cell, and the
// name, the job text and the plate's picture are set at each call.
Ptr<TableViewCell> FatherGuideLayer::cellAtIndex(TableView* table, size_t idx) {
    auto cell = table->dequeueCell();
    if (!cell) {
        cell = TableViewCell::create();
        auto plate = Sprite::create(NameBar);
        plate->setPosition(m_cellSize.width / 2, m_cellSize.height / 2);
        cell->addChild(plate, 0, PlateTag);
        auto job = Label::create("", MVFONT, kJobSize);
        job->setPosition(m_cellSize.width / 2, m_cellSize.height / 2);
        cell->addChild(job, 1, JobTag);
    }
    cell->setName("guideRow" + std::to_string(idx + 1));
    // Table indexes start at 0 and rows at 1, so idx 0 reads row 1. A missing row gives an empty
    // label rather than the text of the cell's former row.
    auto row = TextTables::strategyRow(int(idx) + 1);
    if (auto job = std::static_pointer_cast<Label>(cell->getChildByTag(JobTag))) job->setString(row ? row->Job : "");
    // A reused cell may still wear the pressed plate, so the normal one is put back.
    if (auto plate = std::static_pointer_cast<Sprite>(cell->getChildByTag(PlateTag))) plate->setTexture(NameBar);
    return cell;
}

void FatherGuideLayer::tableCellTouched(TableView*, TableViewCell* cell) { showInfo(int(cell->getIdx())); }

void FatherGuideLayer::tableCellHighlight(TableView*, TableViewCell* cell) {
    if (auto plate = std::static_pointer_cast<Sprite>(cell->getChildByTag(PlateTag))) plate->setTexture(NameBarPressed);
}

void FatherGuideLayer::tableCellUnhighlight(TableView*, TableViewCell* cell) {
    if (auto plate = std::static_pointer_cast<Sprite>(cell->getChildByTag(PlateTag))) plate->setTexture(NameBar);
}

// Takes the table's index, from 0. If there is no such row, the page keeps what it showed before.
void FatherGuideLayer::showInfo(int index) {
    auto row = TextTables::strategyRow(index + 1);
    if (!row) return;
    m_titleLabel->setString(row->Job);
    m_InfoLabel->setString(row->Condition);
}

// --- the slider ---

void FatherGuideLayer::scrollViewDidScroll(ScrollView* view) {
    const float offset = view->getContentOffset().y;
    const float h = m_drawSlipSize.height;
    // The first report sets the reference, and the slider is then placed from that same offset.
    // Later reports leave m_offsetY and m_ratio alone and are measured against them.
    if (first) {
        m_offsetY = offset;
        m_ratio = scrollslider::ratio(h, m_offsetY);
        first = false;
    }
    // The list gets its delegate before the slider exists, hence the check.
    if (m_slidingBlock)
        m_slidingBlock->setPosition(m_drawSlipSize.width / 2, scrollslider::y(h, m_ratio, m_offsetY, offset));
}

// --- closing ---

void FatherGuideLayer::close() {
    // The disabled menu doubles as the mark that closing has begun, so a second call does not
    // start another animation.
    if (!m_closeMenu->isEnabled()) return;
    m_closeMenu->setEnabled(false);
    // The room comes back only if it is still the one on the scene: a room switched away from
    // while the guide was open has gone.
    auto room = m_delegate.lock();
    auto scene = Director::shared().getRunningScene();
    // Being alive is not enough: the room must hang directly on the running scene and be the very
    // node found under the tag, since a newer room may have taken its place there.
    if (room && scene && room->getParent() == scene.get() && scene->getChildByTag(FatherRoomLayerTag) == room)
        room->setVisible(true);
    ChildrenClose::closeChildren(self());
    // Held weakly so that the pending action does not keep the guide alive; if the guide has gone
    // before the shrinking ends, nothing is left to remove.
    Weak<Node> weak = self();
    runAction(Sequence::create({ScaleTo::create(ChildrenClose::kDuration, ChildrenClose::kScale), CallFunc::create([weak] {
                                    if (auto me = weak.lock()) me->removeFromParent();
                                })}));
}

}  // namespace game
