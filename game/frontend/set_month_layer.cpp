/*
 * Builds a picker from the columns its subclass supplies and keeps the chosen texts, the box
 * labels and the list views in vectors that share the column index. A touched row passes through
 * touchRow, which changes the text, the box and the committed number together. Sure hands the
 * texts to the setup page and leaves at once, while close puts the copied numbers back and leaves
 * after a delay. Both bring back the page that pageTag names.
 */
#include "frontend/set_month_layer.h"

#include "engine/actions.h"
#include "engine/sprite.h"
#include "foundation/children_close.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "frontend/frontend_ui.h"
#include "frontend/main_set_layer.h"
#include "frontend/set_name_layer.h"

namespace game {

using namespace engine;

namespace {
// The row callbacks find a cell's picture and text again by these tags, so they must differ from
// each other.
constexpr int RowPictureTag = 1;
constexpr int RowTextTag = 2;
// The columns' tops and the buttons' row.
constexpr float HeadingY = 570, ListTop = 530, ButtonRowY = 90;
}  // namespace

// Entries count from 1, like the committed numbers. A number without an entry gives an empty text.
std::string SetMonthLayer::entry(const char* listKey, int number) {
    return TextTables::listText(DataRegistry::SetPersonInfoTxt, listKey, number).value_or("");
}

bool SetMonthLayer::init() {
    if (!Layer::init()) return false;
    setName(className());
    const auto& cols = columns();
    // Centres the group of columns: two stand 125 to the left and right of the middle, three stand
    // at -250, 0 and +250 from it.
    const float firstX = WIDTH / 2 - ColumnStep * float(cols.size() - 1) / 2;
    for (size_t c = 0; c < cols.size(); ++c) {
        // The copy is taken while the column is being built, before a touch can change the
        // committed number, so closeCallback has the opening value to go back to.
        const Column& col = cols[c];
        *col.copy = *col.committed;
        m_chosen.push_back(entry(col.listKey, *col.committed));
        const float x = firstX + ColumnStep * float(c);

        auto heading = Sprite::create(std::string("images/RollFrame/") + col.heading);
        heading->setPosition(x - 55, HeadingY);
        addChild(heading);
        auto box = Sprite::create("images/RollFrame/BlackFrame.png");
        box->setPosition(x + 50, HeadingY);
        addChild(box);
        auto label = Label::create(m_chosen.back(), MVFONT, kBoxFontSize);
        label->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
        label->setName(std::string(col.name) + "Chosen");
        box->addChild(label);
        m_boxes.push_back(label);

        // The list is placed by its lower left corner, the pictures behind it by their centre. The
        // corner lies at x - 110 and 530 - 350 = 180, so the pictures stand at a height of 180 +
        // 175 = 355.
        const Vec2 listCorner{x - ListSize.width / 2, ListTop - ListSize.height};
        auto frame = Sprite::create("images/RollFrame/layer_bg.png");
        frame->setPosition(x, listCorner.y + ListSize.height / 2);
        addChild(frame);
        auto rollBg = Sprite::create("images/RollFrame/roll_bg.png");
        rollBg->setPosition(x, listCorner.y + ListSize.height / 2);
        addChild(rollBg);
        auto table = TableView::create(this, ListSize);
        table->setName(col.name);
        table->setDirection(ScrollDirection::Vertical);
        table->setDelegate(this);
        table->setPosition(listCorner);
        addChild(table, 1);
        // columnOf identifies a list by its place in this vector, so lists must be added in column
        // order, and each before reloadData asks for its rows.
        m_lists.push_back(table);
        table->reloadData();  // opens at its top row, whatever the choice
        auto shadeTop = Sprite::create("images/RollFrame/black_1.png");
        // The top shade hangs down from the list's upper edge and the bottom one stands on its
        // lower edge. Both lie at z 2, over the list at 1.
        shadeTop->setAnchorPoint({0.5f, 1});
        shadeTop->setPosition(x, ListTop);
        addChild(shadeTop, 2);
        auto shadeBottom = Sprite::create("images/RollFrame/black_2.png");
        shadeBottom->setAnchorPoint({0.5f, 0});
        shadeBottom->setPosition(x, listCorner.y);
        addChild(shadeBottom, 2);
    }

    auto sure = frontend::captionedItem("sure", frontend::captioned("images/RollFrame/button.png", "images/RollFrame/sure.png"),
                                        frontend::captioned("images/RollFrame/button_down.png", "images/RollFrame/sure.png"),
                                        [this](MenuItem*) { sureCallback(); });
    auto close = frontend::captionedItem("close", frontend::captioned("images/RollFrame/button.png", "images/RollFrame/close.png"),
                                         frontend::captioned("images/RollFrame/button_down.png", "images/RollFrame/close.png"),
                                         [this](MenuItem*) { closeCallback(); });
    m_menu = Menu::create({sure, close});
    m_menu->alignItemsHorizontally(120);
    m_menu->setPosition(WIDTH / 2, ButtonRowY);
    addChild(m_menu, 3);

    // What the lists and buttons leave, the picker takes, so nothing beneath it reacts.
    TouchListener blocker;
    blocker.priority = TouchPriority;
    blocker.swallowTouches = true;
    blocker.onTouchBegan = [this](const Touch&) { return isVisibleInTree(); };
    addTouchListener(blocker);
    return true;
}

// A list that is not found gives m_lists.size(). Once init is done that equals the number of
// columns, so the range checks in the callers turn it away.
size_t SetMonthLayer::columnOf(TableView* table) const {
    for (size_t c = 0; c < m_lists.size(); ++c)
        if (m_lists[c].get() == table) return c;
    return m_lists.size();
}

size_t SetMonthLayer::numberOfCells(TableView* table) {
    size_t c = columnOf(table);
    if (c >= columns().size()) return 0;
    return size_t(TextTables::listSize(DataRegistry::SetPersonInfoTxt, columns()[c].listKey));
}

Ptr<TableViewCell> SetMonthLayer::cellAtIndex(TableView* table, size_t idx) {
    size_t c = columnOf(table);
    if (c >= columns().size()) return nullptr;
    auto cell = table->dequeueCell();
    // Only a new cell gets its two children; a reused one still has them. What depends on the row
    // is set further down for both.
    if (!cell) {
        cell = TableViewCell::create();
        auto picture = Sprite::create(kRowNormal);
        picture->setPosition(ListSize.width / 2, RowHeight / 2);
        cell->addChild(picture, 0, RowPictureTag);
        auto text = Label::create("", MVFONT, kRowFontSize);
        text->setColor(colors::Black);
        text->setPosition(ListSize.width / 2, RowHeight / 2);
        cell->addChild(text, 1, RowTextTag);
    }
    // Row n always shows entry n of its list, however the cells are reused.
    int row = int(idx) + 1;
    cell->setName(std::string(columns()[c].name) + "Row" + std::to_string(row));
    // The casts are unchecked, so the child under each tag must keep the type it was created with.
    std::static_pointer_cast<Label>(cell->getChildByTag(RowTextTag))->setString(entry(columns()[c].listKey, row));
    // A reused cell may still show the selected picture from its former row.
    std::static_pointer_cast<Sprite>(cell->getChildByTag(RowPictureTag))->setTexture(kRowNormal);
    return cell;
}

// Cell indexes count from 0 and rows from 1: a touch on index 4 chooses row 5.
void SetMonthLayer::tableCellTouched(TableView* table, TableViewCell* cell) {
    if (m_closing) return;
    touchRow(columnOf(table), int(cell->getIdx()) + 1);
}

// Highlighting changes the picture alone; the choice is made in tableCellTouched.
void SetMonthLayer::tableCellHighlight(TableView*, TableViewCell* cell) {
    if (auto picture = std::static_pointer_cast<Sprite>(cell->getChildByTag(RowPictureTag))) picture->setTexture(kRowSelected);
}

void SetMonthLayer::tableCellUnhighlight(TableView*, TableViewCell* cell) {
    if (auto picture = std::static_pointer_cast<Sprite>(cell->getChildByTag(RowPictureTag))) picture->setTexture(kRowNormal);
}

// Only the column is checked, so the caller must pass a row the list has. On the father picker,
// tableCellTouchedAnimal asks for column 2 where only 0 and 1 exist, and nothing happens.
void SetMonthLayer::touchRow(size_t column, int row) {
    if (m_closing || column >= columns().size()) return;
    const Column& col = columns()[column];
    m_chosen[column] = entry(col.listKey, row);
    m_boxes[column]->setString(m_chosen[column]);
    *col.committed = row;
}

// The numbers were committed row by row, so just the texts remain to be passed on. The page
// receives them before it is shown.
void SetMonthLayer::sureCallback() {
    if (m_closing) return;
    handBack();
    MainSetLayer::showPage(pageTag());
    auto keep = self();
    removeFromParent();
}

void SetMonthLayer::closeCallback() {
    if (m_closing) return;
    // With the picker opened on month 3 and moved to 7, this sets the month to 3 again. The page
    // needs no change, since it has not been given the new text.
    for (const Column& col : columns()) *col.committed = *col.copy;
    // From here on rows, sure and close do nothing, so the restored numbers stay and a second tap
    // cannot start another closing.
    m_closing = true;
    m_menu->setEnabled(false);
    for (const auto& list : m_lists) list->setTouchEnabled(false);
    ChildrenClose::closeChildren(self());
    // The removal waits for the closing time of ChildrenClose; removing the layer at once would
    // cut the fade off.
    runAction(Sequence::create({DelayTime::create(ChildrenClose::kDuration),
                                CallFunc::create([this] { RemoveLayerCallBack(); })}));
}

// Called from the layer's own action, so the local reference has to hold the layer until the
// function ends.
void SetMonthLayer::RemoveLayerCallBack() {
    MainSetLayer::showPage(pageTag());
    auto keep = self();
    removeFromParent();
}

// --- the father picker ---

int SetMonthFatherLayer::m_FatherMonth = 1;
// The value 1 is a list's first entry. SetFatherLayer::drawNumbers overwrites the committed pair
// when a father page is made.
int SetMonthFatherLayer::m_FatherDay = 1;
// The copies belong to the class, not to one picker; init writes them anew at each opening.
int SetMonthFatherLayer::m_FatherMonthTemp = 1;
int SetMonthFatherLayer::m_FatherDayTemp = 1;

Ptr<SetMonthFatherLayer> SetMonthFatherLayer::create() { return makeNode<SetMonthFatherLayer>(); }

const std::vector<SetMonthLayer::Column>& SetMonthFatherLayer::columns() const {
    // One table serves all father pickers, which works because it points at static members. The
    // order is binding: handBack and the tableCellTouched methods count on month at 0 and day at
    // 1.
    static const std::vector<Column> c{
        {"month", "month.png", "monthList", &m_FatherMonth, &m_FatherMonthTemp},
        {"day", "day.png", "dayList", &m_FatherDay, &m_FatherDayTemp},
    };
    return c;
}

int SetMonthFatherLayer::pageTag() const { return MainSetLayer::FatherPageTag; }

void SetMonthFatherLayer::handBack() {
    // If the page is already gone the texts are dropped, though the numbers stay committed.
    if (auto page = SetFatherLayer::last()) page->setMonthAndDayStr(chosenText(0), chosenText(1));
}

// --- the daughter picker ---

int SetMonthGirlLayer::m_GirlMonth = 1;
int SetMonthGirlLayer::m_GirlDay = 1;
int SetMonthGirlLayer::m_GirlAnimal = 1;
int SetMonthGirlLayer::m_GirlMonthTemp = 1;
int SetMonthGirlLayer::m_GirlDayTemp = 1;
int SetMonthGirlLayer::m_GirlAnimalTemp = 1;

Ptr<SetMonthGirlLayer> SetMonthGirlLayer::create() { return makeNode<SetMonthGirlLayer>(); }

const std::vector<SetMonthLayer::Column>& SetMonthGirlLayer::columns() const {
    // The zodiac must stay third, as handBack reads it as chosenText(2).
    static const std::vector<Column> c{
        {"month", "month.png", "monthList", &m_GirlMonth, &m_GirlMonthTemp},
        {"day", "day.png", "dayList", &m_GirlDay, &m_GirlDayTemp},
        {"animals", "animal.png", "zodiacList", &m_GirlAnimal, &m_GirlAnimalTemp},
    };
    return c;
}

int SetMonthGirlLayer::pageTag() const { return MainSetLayer::GirlPageTag; }

void SetMonthGirlLayer::handBack() {
    if (auto page = SetGirlLayer::last()) page->setMonthAndDayStr(chosenText(0), chosenText(1), chosenText(2));
}

}  // namespace game
