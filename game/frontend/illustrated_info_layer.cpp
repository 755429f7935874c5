/*
 * Shows one book of the gallery: a scrolling list of names on one side and the chosen entry on the
 * other. init() turns the game's records of the given kind into a flat list of entries, and the
 * table then reads only that list. A tap on a row goes through showEntry() to one of three
 * displays, which share m_goodsBgSp as the holder of the current picture. That holder is made on
 * first use, so a null pointer means that nothing has been shown yet. Scroll reports move the
 * block on the track, and in the picture books a double tap on the frame zooms it.
 */
#include "frontend/illustrated_info_layer.h"

#include <cstdio>
#include <ctime>

#include "engine/actions.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "foundation/children_close.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "frontend/illustrated_layer.h"
#include "home/scroll_slider.h"
#include "model/goods/prop.h"
#include "model/goods/smithy.h"
#include "model/monster.h"
#include "model/npc.h"
#include "story/ending.h"
#include "story/travel_holiday.h"

namespace game {

using namespace engine;

// The scroll calibration is static and so outlives a page. init() sets this flag again, so that
// each new page calibrates for its own list.
bool IllustratedInfoLayer::first = true;
float IllustratedInfoLayer::m_offsetY = 0;
float IllustratedInfoLayer::m_ratio = 0;
// While no clock has been set, now() uses the system time.
IllustratedInfoLayer::Clock IllustratedInfoLayer::s_clock;

namespace {

// Where the page's parts stand on the 853-wide middle.
constexpr float BoardLeft = 25, ListRight = 828, TopGap = 10;
constexpr float TrackGap = 10;
constexpr Vec2 CloseAt{773, 50};
// The goods page: the frame and the explanation, as fractions of the board.
constexpr Vec2 GoodsFrameAt{0.5f, 0.7f}, ExplainAt{0.5f, 0.4f};
constexpr float ExplainWidth = 0.85f;
// Ending pictures drawn at half size: the tall figures of the ending sequence.
constexpr const char* HalfSizeEndings[] = {"JieJu", "DaiJia", "JieHun_9.png", "JieHun_10.png", "HunJia_wu_2.png",
                                           "JieHun_15.png"};

// The format must hold exactly one int conversion, because snprintf cannot check it against the
// argument. A path of more than 95 characters is cut, not written past the buffer.
std::string numbered(const char* format, int n) {
    char text[96];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// The name itself is the marker, so an entry whose real name equals Default_Name would count as
// locked. showPicture() relies on this test.
bool IllustratedEntry::isLocked() const { return name == Default_Name; }

// The resting place of the picture frame. Leaving the zoom puts the frame back here.
Vec2 IllustratedInfoLayer::Default_P() { return {310 + OFFSET, 370}; }

void IllustratedInfoLayer::setClock(Clock clock) { s_clock = std::move(clock); }

// Whole seconds, which sets how finely the double tap can be timed.
long long IllustratedInfoLayer::now() { return s_clock ? s_clock() : static_cast<long long>(std::time(nullptr)); }

Ptr<IllustratedInfoLayer> IllustratedInfoLayer::create(const std::string& kind) {
    return makeNode<IllustratedInfoLayer>(kind);
}

// The kinds listed here are those showPicture() draws. For any other kind the null result makes it
// return before it builds a frame.
const char* IllustratedInfoLayer::framePictureOf(const std::string& kind) {
    if (kind == IllustratedKind::chengXi) return "images/gameScene/ChangJing_7.png";
    if (kind == IllustratedKind::renWu) return "images/gameScene/ChangJing_22.png";
    if (kind == IllustratedKind::jieJu) return "images/gameScene/ChangJing_1_1.png";
    if (kind == IllustratedKind::chaHua) return "images/gameScene/ChangJing_27.png";
    return nullptr;
}

// The scale is chosen by a substring of the path: any path containing "DaiJia" gets 0.5, one that
// matches no part keeps the entry's default scale.
IllustratedEntry IllustratedInfoLayer::endingPicture(const std::string& path) {
    IllustratedEntry entry;
    entry.picture = path;
    for (const char* part : HalfSizeEndings)
        if (contains(path, part)) entry.pictureScale = 0.5f;
    // The test uses the original path, so the replacement picture keeps the scale chosen for the
    // original.
    if (contains(path, HongzhouEnding)) entry.picture = HongzhouEndingShown;
    return entry;
}

std::vector<IllustratedEntry> IllustratedInfoLayer::entriesOf(const std::string& kind) {
    std::vector<IllustratedEntry> entries;
    if (kind == IllustratedKind::tianGong) {
        // Generic, so that goods of both lists pass through the same three getters.
        auto add = [&](const auto& goods) {
            IllustratedEntry e;
            e.name = goods->getGoodsName();
            e.icon = goods->getIcon();
            e.explain = goods->getExplain();
            entries.push_back(std::move(e));
        };
        // The order of the two loops is the order of the rows: the smithy's goods follow the last
        // prop.
        for (const auto& g : Prop::getAllProp()) add(g);
        for (const auto& g : Smithy::getAllSmithyArray()) add(g);
    } else if (kind == IllustratedKind::guiShen) {
        for (const auto& m : Monster::getMonsterArray()) {
            IllustratedEntry e;
            e.name = m.getName();
            // Monsters carry a picture number instead of a path; showMonster() builds the path
            // from it.
            e.pictureNumber = m.getMonsterSkin();
            entries.push_back(std::move(e));
        }
    } else if (kind == IllustratedKind::chengXi) {
        for (const auto& trip : TravelHoliday::getTravelHolidayInsetArray()) {
            IllustratedEntry e;
            e.name = trip->getInsetName();
            e.picture = trip->getInsetPath();
            entries.push_back(std::move(e));
        }
    } else if (kind == IllustratedKind::renWu) {
        for (const auto& npc : NPC::getAllNPC()) {
            IllustratedEntry e;
            e.name = npc.getName();
            e.picture = npc.getNPCStr();
            e.pictureScale = 0.5f;
            entries.push_back(std::move(e));
        }
    } else if (kind == IllustratedKind::jieJu) {
        for (const auto& ending : Ending::getEndingIncludeArray()) {
            // The helper fills in the picture and its scale, so only the name is left to set.
            IllustratedEntry e = endingPicture(ending->getPathStr());
            e.name = ending->getName();
            entries.push_back(std::move(e));
        }
    } else if (kind == IllustratedKind::chaHua) {
        for (const auto& picture : Ending::getChahuaArray()) {
            IllustratedEntry e;
            e.name = picture->getName();
            e.picture = picture->getPathStr();
            entries.push_back(std::move(e));
        }
    } else {
        // An unknown kind gives an empty list. The page still opens and can be closed, but has no
        // row to tap.
        log("gallery: no book of kind " + kind);
    }
    return entries;
}

bool IllustratedInfoLayer::init(const std::string& kind) {
    if (!Layer::init()) return false;
    setName("IllustratedInfoLayer");
    // Seen before the list and the buttons, which still get the same touches.
    TouchListener listener;
    listener.priority = TouchPriority;
    listener.swallowTouches = false;
    listener.onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    addTouchListener(listener);
    // Must come before createList(), whose reload already sends the first scroll report.
    first = true;
    m_isFirstInTouch = false;
    m_isBig = false;
    m_type = kind;

    // Filled before createList(), since the table reads its rows from this array while it loads.
    m_dataArray = entriesOf(kind);
    // The book's own title, which setTitle() puts before the entry's name. A missing text leaves
    // it empty.
    m_titleType = TextTables::text(DataRegistry::OtherTxt, kind).value_or("");

    loadBg();
    createList();
    createMenu();
    return true;
}

void IllustratedInfoLayer::loadBg() {
    auto backdrop = Sprite::create(Backdrop);
    backdrop->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(backdrop, 0);
    m_illustratedBg = Sprite::create(Board);
    m_illustratedBg->setName("board");
    // Anchored at its top left corner, so the board hangs from the top edge whatever its picture's
    // height.
    m_illustratedBg->setAnchorPoint({0, 1});
    m_illustratedBg->setPosition(OFFSET + BoardLeft, HEIGHT - TopGap);
    addChild(m_illustratedBg, 0);
    const Size board = m_illustratedBg->getContentSize();
    m_titleLabel = Label::create("", MVFONT, TitleFontSize);
    m_titleLabel->setName("title");
    m_titleLabel->setColor(colors::Black);
    m_titleLabel->setAnchorPoint({0.5f, 1});
    m_titleLabel->setPosition(board.width / 2, board.height - EdgeGap);
    m_illustratedBg->addChild(m_titleLabel);
}

void IllustratedInfoLayer::createList() {
    auto frame = Sprite::create(ListFrame);
    frame->setName("listFrame");
    frame->setAnchorPoint({1, 1});
    frame->setPosition(OFFSET + ListRight, HEIGHT - TopGap);
    addChild(frame, 1);
    const Size frameSize = frame->getContentSize();
    const Size view{frameSize.width - 2 * ListInset, frameSize.height - 2 * ListInset};
    // The sprite is made only to measure the plate's height. The size must be known before the
    // table loads, because cellAtIndex() passes it to the rows.
    m_cellSize = {view.width, Sprite::create(NamePlate)->getContentSize().height};

    m_tableView = TableView::create(this, view);
    m_tableView->setName("entryList");
    m_tableView->setDirection(ScrollDirection::Vertical);
    m_tableView->setPosition(ListInset, ListInset);
    frame->addChild(m_tableView);

    m_slidingTrack = Sprite::create(Track);
    m_slidingTrack->setName("slidingTrack");
    m_slidingTrack->setAnchorPoint({0.5f, 0});
    // The frame is anchored at its top right corner, so its x is its right edge, and its y less
    // its height is its bottom edge. The track therefore stands TrackGap to the right of the
    // frame, its foot level with the bottom of the list's view.
    m_slidingTrack->setPosition(frame->getPositionX() + TrackGap, frame->getPositionY() - frameSize.height + ListInset);
    addChild(m_slidingTrack, 1);
    // The track's size and the block have to exist before the reload below, because the scroll
    // report it causes uses both.
    m_drawSlipSize = m_slidingTrack->getContentSize();
    m_slidingBlock = Sprite::create(Block);
    m_slidingBlock->setName("slidingBlock");
    // At the track's bottom until the list's first scroll report.
    m_slidingBlock->setPosition(m_drawSlipSize.width / 2, 0);
    m_slidingTrack->addChild(m_slidingBlock);

    // The delegate first: the load's report is the page's first.
    m_tableView->setDelegate(this);
    m_tableView->reloadData();
}

void IllustratedInfoLayer::createMenu() {
    auto close = MenuItemImage::create(CloseNormal, ClosePressed, [this](MenuItem*) { closeCallback(); });
    close->setName("close");
    close->setPosition(OFFSET + CloseAt.x, CloseAt.y);
    auto menu = Menu::create({close});
    menu->setName("pageMenu");
    menu->setPosition(0, 0);
    addChild(menu, 3);
}

Ptr<TableViewCell> IllustratedInfoLayer::cellAtIndex(TableView* table, size_t idx) {
    // Row names count from 1 while the index counts from 0. An index past the end gives a row with
    // an empty name instead of an invalid read.
    return nameplaterow::cell(table, m_cellSize, RowFontSize, "row" + std::to_string(idx + 1),
                              idx < m_dataArray.size() ? m_dataArray[idx].name : "");
}

void IllustratedInfoLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    // A tap that lands during the closing animation must not rebuild the detail.
    if (!m_closing) showEntry(cell->getIdx());
}

void IllustratedInfoLayer::tableCellHighlight(TableView*, TableViewCell* cell) { nameplaterow::setTouched(cell, true); }

void IllustratedInfoLayer::tableCellUnhighlight(TableView*, TableViewCell* cell) { nameplaterow::setTouched(cell, false); }

// --- the scroll indicator ---

void IllustratedInfoLayer::scrollViewDidScroll(ScrollView* view) {
    const float y = view->getContentOffset().y;
    // Calibration comes first because placeBlock() computes the block's place from m_offsetY and
    // m_ratio.
    scrollslider::calibrate(first, m_offsetY, m_ratio, m_drawSlipSize.height, y, BlockMargin);
    placeBlock(y);
}

void IllustratedInfoLayer::placeBlock(float offsetY) {
    const float y = scrollslider::y(m_drawSlipSize.height, m_ratio, m_offsetY, offsetY, BlockMargin);
    // The block is a child of the track, so half the track's width centres it and y is measured
    // along the track itself.
    m_slidingBlock->setPosition(m_drawSlipSize.width / 2, y);
}

// --- the detail ---

void IllustratedInfoLayer::setTitle(const std::string& name) {
    m_titleLabel->setString(m_titleType + " " + name);
}

void IllustratedInfoLayer::showEntry(size_t position) {
    // Positions come from table cells, so one past the end is ignored.
    if (position >= m_dataArray.size()) return;
    const IllustratedEntry& entry = m_dataArray[position];
    if (m_type == IllustratedKind::tianGong)
        showGoods(entry);
    else if (m_type == IllustratedKind::guiShen)
        showMonster(entry);
    else
        showPicture(entry);
}

void IllustratedInfoLayer::showGoods(const IllustratedEntry& entry) {
    const Size board = m_illustratedBg->getContentSize();
    // The frame and the explanation are built together on the first entry and reused afterwards,
    // so later entries change only their contents.
    if (!m_goodsBgSp) {
        m_goodsBgSp = Sprite::create(GoodsFrame);
        m_goodsBgSp->setName("goodsFrame");
        m_goodsBgSp->setPosition(board.width * GoodsFrameAt.x, board.height * GoodsFrameAt.y);
        m_illustratedBg->addChild(m_goodsBgSp);
        m_goodsExplainLabel = Label::create("", MVFONT, ExplainFontSize);
        m_goodsExplainLabel->setName("explain");
        m_goodsExplainLabel->setColor(colors::Black);
        m_goodsExplainLabel->setDimensions({board.width * ExplainWidth, 0});
        m_goodsExplainLabel->setHorizontalAlignment(TextHAlignment::Center);
        m_goodsExplainLabel->setPosition(board.width * ExplainAt.x, board.height * ExplainAt.y);
        m_illustratedBg->addChild(m_goodsExplainLabel);
    }
    // Drops the previous icon. The explanation is a child of the board, not of this frame, so it
    // survives and only gets a new text.
    m_goodsBgSp->removeAllChildren();
    auto icon = Sprite::create(numbered(IconFormat, entry.icon));
    icon->setName("icon");
    icon->setPosition(m_goodsBgSp->getContentSize().width / 2, m_goodsBgSp->getContentSize().height / 2);
    m_goodsBgSp->addChild(icon);
    m_goodsExplainLabel->setString(entry.explain);
    setTitle(entry.name);
}

void IllustratedInfoLayer::showMonster(const IllustratedEntry& entry) {
    if (!m_goodsBgSp) {
        const Size board = m_illustratedBg->getContentSize();
        // A sprite without a picture of its own serves as the holder, so the monster's picture can
        // be swapped without placing it again.
        m_goodsBgSp = Sprite::create();
        m_goodsBgSp->setName("monsterHolder");
        m_goodsBgSp->setPosition(board.width / 2, board.height / 2);
        m_illustratedBg->addChild(m_goodsBgSp);
    }
    // Cleared before the new picture is made, so a failure does not leave the previous monster on
    // show.
    m_goodsBgSp->removeAllChildren();
    // A missing picture is a placeholder, which counts as loaded: only a sprite that could
    // not be made at all leaves the holder empty and the title as it was.
    auto picture = Sprite::create(numbered(MonsterFormat, entry.pictureNumber));
    if (!picture) return;
    picture->setName("picture");
    picture->setPosition(0, 0);
    m_goodsBgSp->addChild(picture);
    setTitle(entry.name);
}

void IllustratedInfoLayer::showPicture(const IllustratedEntry& entry) {
    // An entry not reached yet leaves the frame, its picture and the title as they were.
    if (entry.isLocked()) return;
    if (!m_goodsBgSp) {
        const char* framePicture = framePictureOf(m_type);
        // Returning here leaves m_goodsBgSp null, so onTouchBegan() goes on ignoring touches.
        if (!framePicture) return;
        m_goodsBgSp = Sprite::create(framePicture);
        m_goodsBgSp->setName("pictureFrame");
        m_goodsBgSp->setPosition(Default_P());
        m_goodsBgSp->setScale(FrameScale);
        // Added to the page and not to the board, because Default_P() and the zoomed position are
        // both in page coordinates.
        addChild(m_goodsBgSp, FrameZ);
        // Made once together with the frame, so picking more entries does not pile up hints.
        auto hint = Label::create(TextTables::text(DataRegistry::OtherTxt, "doubleClick").value_or(""), MVFONT,
                                  HintFontSize);
        hint->setName("doubleClickHint");
        hint->setColor(colors::Black);
        hint->setAnchorPoint({0.5f, 0});
        hint->setPosition(m_illustratedBg->getContentSize().width / 2, EdgeGap);
        m_illustratedBg->addChild(hint);
    }
    // Only the contents are replaced. The frame's scale and place stay, so a zoomed frame remains
    // zoomed when another entry is picked.
    m_goodsBgSp->removeAllChildren();
    auto picture = Sprite::create(entry.picture);
    picture->setName("picture");
    // Anchored at the bottom centre, so pictures of different heights all stand on the frame's
    // lower edge.
    picture->setAnchorPoint({0.5f, 0});
    picture->setPosition(m_goodsBgSp->getContentSize().width / 2, 0);
    picture->setScale(entry.pictureScale);
    m_goodsBgSp->addChild(picture);
    setTitle(entry.name);
}

// --- the double tap ---

bool IllustratedInfoLayer::onTouchBegan(const Touch& touch) {
    if (!m_goodsBgSp) return false;
    // Goods and monsters have no zoom, so these two kinds leave before the tap timing.
    if (m_type == IllustratedKind::tianGong || m_type == IllustratedKind::guiShen) return true;
    if (!m_goodsBgSp->worldBoundingBox().containsPoint(touch.getLocation())) {
        // A touch outside the frame breaks the pair: the next tap on the frame counts as a first
        // one.
        m_isFirstInTouch = false;
        return false;
    }
    const long long t = now();
    if (!m_isFirstInTouch) {
        m_startTime = t;
        m_isFirstInTouch = true;
    } else if (t - m_startTime <= 1) {
        m_isBig = !m_isBig;
        m_goodsBgSp->setScale(m_isBig ? ZoomScale : FrameScale);
        // The zoomed frame moves to the middle of the screen; the way back restores both scale and
        // place.
        m_goodsBgSp->setPosition(m_isBig ? Vec2{WIDTH / 2, HEIGHT / 2} : Default_P());
        m_startTime = t;
        m_isFirstInTouch = false;
    } else {
        m_startTime = t;
    }
    return true;
}

// --- closing ---

void IllustratedInfoLayer::closeCallback() {
    // A second tap on the button during the animation must not start another closing sequence.
    if (m_closing) return;
    m_closing = true;
    m_tableView->setTouchEnabled(false);
    ChildrenClose::closeChildren(selfAs<IllustratedInfoLayer>());
    // The callback runs after the shrinking has ended. In it the shelf's menu is shown again
    // before the removal, because getParent() no longer finds the shelf once the page is detached.
    // Under any other parent the cast gives null and the page is simply removed.
    runAction(Sequence::create({ScaleTo::create(ChildrenClose::kDuration, ChildrenClose::kScale), CallFunc::create([this] {
                                    if (auto shelf = dynamic_cast<IllustratedLayer*>(getParent()))
                                        shelf->setMenuIsVisible(true);
                                    removeFromParent();
                                })}));
}

}  // namespace game
