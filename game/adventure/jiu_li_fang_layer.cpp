/*
 * Runs one crafting visit: touching a row puts a recipe on the board, and the same pass decides
 * whether it can be made. m_isMeet carries that verdict from the slots through the reminder to the
 * make button, so those steps have a fixed order. Making swaps the goods, raises m_isLeave and
 * plays the closing lines, after which getBackAction hands back. From then on m_isLeave also
 * blocks the rows and the button. The scroll indicator works apart from this, on a scale kept in
 * statics.
 */
#include "adventure/jiu_li_fang_layer.h"

#include "adventure/adventure_dialogue.h"
#include "foundation/config.h"
#include "home/scroll_slider.h"
#include "model/bags_goods_layer.h"
#include "model/game_data_handle.h"
#include "model/main_person_info.h"
#include "story/event.h"
#include "street/place_screen.h"

namespace game {

using namespace engine;

namespace {

// The first key greets her while First_Enter_JiuLiFang is still 0, the second on later visits; the
// third closes a visit on which something was made.
constexpr const char* kFirstGreeting = "jiulifang";
constexpr const char* kGreeting = "jiulifang1";
constexpr const char* kMade = "jiulifangMake";

// The layout, in points from the 853-point middle's lower-left corner.
constexpr Vec2 kTitleTopLeft{20, 620};
constexpr Vec2 kBoardCentre{250, 330};
constexpr float kSlotStep = 125;  // from the board's centre to an ingredient's slot
constexpr float kSlotNameGap = 14;
constexpr float kSlotNameSize = 20;
constexpr Vec2 kRemindAt{30, 95};
constexpr float kRemindSize = 22;
constexpr Vec2 kCoinAt{48, 45};
constexpr Vec2 kMakeAt{426, 50};
// Unlike the points above, these count from the right and top edges: the list frame's upper-right
// corner lands at OFFSET + 803 and HEIGHT - 40.
constexpr float kListRight = 50, kListTop = 40;
constexpr float kTrackRight = 30;
constexpr float kRecipeNameSize = 24;
constexpr float kCellGap = 6;
// Tags 1 and 2 find the parts of a list row, 3 and 4 those of a board slot.
constexpr int kBarTag = 1, kNameTag = 2, kIconTag = 3, kSlotNameTag = 4;

// The bag's list that holds goods of that kind (worn and equipped goods are in none).
template <class F>
auto withBagList(const std::string& kind, F&& f) {
    // f gets the address of the chosen list and must return one type for all of them. A kind
    // outside these cases reaches f as a null list; the conditional in the last return gives that
    // null the list's pointer type.
    if (kind == "groceries" || kind == "prop" || kind == "treasures") return f(&BagsGoodsLayer::m_PropArray);
    if (kind == "weapon" || kind == "equip") return f(&BagsGoodsLayer::m_EquipArray);
    if (kind == "necklace" || kind == "earrings") return f(&BagsGoodsLayer::m_DecorationsArray);
    return f(kind == "clothes" ? &BagsGoodsLayer::m_ClothingArray : nullptr);
}

Vec2 middle(Vec2 p) { return {OFFSET + p.x, p.y}; }

}  // namespace

// Only an ingredient looks into the bag, and it does so on each call, so a name keeps the colour
// of the moment it was drawn.
Color3B JiuLiFangLayer::getMakeGoodsTextColor(const Goods& goods, MakeGoodsType role) {
    switch (role) {
        case MakeGoodsType::NeedGoods: return bagHolds(goods) ? Have : Missing;
        case MakeGoodsType::IsMakeGoods: return ToMake;
        case MakeGoodsType::FinallyGoods: return Made;
    }
    return Missing;
}

bool JiuLiFangLayer::bagHolds(const Goods& goods) {
    return withBagList(goods.getGoodsType(), [&](auto* list) { return BagsGoodsLayer::judgeHadGoods(list, goods); });
}

void JiuLiFangLayer::addKeys(std::vector<DialogueKey>& keys) {
    for (const char* key : {kFirstGreeting, kGreeting, kMade}) keys.push_back({RiskDataFile, key, DialogForm::LineList});
}

// The recipes are fetched first because the list view asks for their count while it is built. The
// greeting comes last, once the screen behind it stands.
bool JiuLiFangLayer::init() {
    if (!Layer::init()) return false;
    setName("JiuLiFangLayer");
    // The list stays as it is for the visit, whatever the grades do meanwhile.
    m_makeGoodsArray = MakeGoods::getMakeGoodsArrayByConditions();
    m_isMeet = m_isLeave = false;
    loadBg();
    createBoard();
    createMoney();
    createTableView();
    createMakeMenu();
    createMenu();
    loadDialog(PlaceScreen::flagStatus(First_Enter_JiuLiFang) == 0 ? kFirstGreeting : kGreeting);
    return true;
}

// --- the screen ---

void JiuLiFangLayer::loadBg() {
    auto bg = Sprite::create(Picture);
    bg->setName("workshopPicture");
    bg->setScale(2);
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(bg, -1);
}

void JiuLiFangLayer::createBoard() {
    m_titlePlate = Sprite::create("images/GoStreet/shoptitle.png");
    m_titlePlate->setName("makeTitle");
    m_titlePlate->setAnchorPoint({0, 1});
    m_titlePlate->setPosition(middle(kTitleTopLeft));
    addChild(m_titlePlate);
    const Size plate = m_titlePlate->getContentSize();
    m_titleLabel = Label::create("", MVFONT, 26);
    m_titleLabel->setName("makeTitleText");
    m_titleLabel->setPosition(plate.width / 2, plate.height / 2);
    m_titlePlate->addChild(m_titleLabel);

    m_board = Sprite::create(Board);
    m_board->setName("makeBoard");
    m_board->setPosition(middle(kBoardCentre));
    addChild(m_board);
    const Size b = m_board->getContentSize();
    const Vec2 c{b.width / 2, b.height / 2};
    // The order is the slot numbering, shared by a recipe's formula and m_slots. On a board of 400
    // by 400, c is (200, 200), so slot 0 sits at (200, 325) and slot 3 at (75, 200).
    const Vec2 places[SlotCount] = {{c.x, c.y + kSlotStep},
                                    {c.x + kSlotStep, c.y},
                                    {c.x, c.y - kSlotStep},
                                    {c.x - kSlotStep, c.y},
                                    c};
    for (int i = 0; i < SlotCount; ++i) {
        auto frame = Sprite::create(SlotFrame);
        frame->setName("slot" + std::to_string(i));
        frame->setPosition(places[i]);
        m_board->addChild(frame);
        m_slots.push_back(frame);
    }

    m_remindLabel = Label::create("", MVFONT, kRemindSize);
    m_remindLabel->setName("makeRemind");
    m_remindLabel->setAnchorPoint({0, 0.5f});
    m_remindLabel->setPosition(middle(kRemindAt));
    addChild(m_remindLabel);
}

void JiuLiFangLayer::createMoney() {
    auto coin = Sprite::create("images/Bags/Qianbi.png");
    coin->setName("coin");
    coin->setPosition(middle(kCoinAt));
    addChild(coin);
    // The household's one money label, which every change of money redraws.
    auto money = MainPersonInfo::sharedMainPersonInfo()->getMoneyNumberLabel();
    // Ten points right of the coin's edge: a coin 40 points wide puts the label at OFFSET + 78.
    money->setPosition(coin->getPositionX() + coin->getContentSize().width / 2 + 10,
                       coin->getPositionY() - money->getContentSize().height / 2);
    addChild(money);
}

void JiuLiFangLayer::createTableView() {
    auto frame = Sprite::create(ListFrame);
    frame->setName("recipeFrame");
    frame->setAnchorPoint({1, 1});
    frame->setPosition(OFFSET + 853 - kListRight, HEIGHT - kListTop);
    addChild(frame);
    const Size frameSize = frame->getContentSize();
    auto bar = Sprite::create(RecipeBar);
    // The bar is loaded here just to be measured. cellSize hands this value out, so it has to be
    // set before reloadData; a bar 50 points high gives rows of 56.
    m_cellSize = {bar->getContentSize().width, bar->getContentSize().height + kCellGap};
    m_list = TableView::create(this, {frameSize.width - 2 * ListInset, frameSize.height - 2 * ListInset});
    m_list->setName("recipeList");
    m_list->setDirection(ScrollDirection::Vertical);
    m_list->setDelegate(this);
    m_list->setPosition(ListInset, ListInset);
    frame->addChild(m_list);

    // Track and block have to exist before reloadData below: the first scroll report reads the
    // track's height to fix a scale that is then kept.
    m_track = Sprite::create(Track);
    m_track->setName("recipeTrack");
    m_track->setPosition(OFFSET + 853 - kTrackRight, HEIGHT - kListTop - frameSize.height / 2);
    addChild(m_track);
    m_slidingBlock = Sprite::create(Block);
    m_slidingBlock->setName("recipeSlider");
    m_slidingBlock->setPosition(m_track->getContentSize().width / 2, m_track->getContentSize().height - scrollslider::Margin);
    m_track->addChild(m_slidingBlock);
    // The first report is the list's placement at its start.
    m_list->reloadData();
}

void JiuLiFangLayer::createMakeMenu() {
    auto item = MenuItemImage::create(MakeButton, MakeButtonPressed, [this](MenuItem*) { makeGoods(); });
    item->setName("make");
    item->setPosition(middle(kMakeAt));
    // Hidden until a recipe passes its tests; showMakeGoodsCell sets the visibility anew for each
    // recipe.
    item->setVisible(false);
    m_makeButton = item;
    auto menu = Menu::create({item});
    menu->setName("makeMenu");
    menu->setPosition(0, 0);
    addChild(menu, 1);
}

void JiuLiFangLayer::createMenu() {
    // The menu becomes a child of this layer, so a strong pointer in its callback would keep the
    // layer alive in a circle.
    Weak<JiuLiFangLayer> weak = selfAs<JiuLiFangLayer>();
    // Straight back to the town, without a closing animation.
    addChild(PlaceScreen::createCloseMenu([weak] {
                 if (auto me = weak.lock()) me->handBack();
             }),
             1);
}

void JiuLiFangLayer::loadDialog(const char* key) { playCentred(riskDialog(key)); }

// After the greeting m_isLeave is still false, so the flag is set and the screen stays; after the
// closing lines the visit is handed back too. A call that comes after the hand-back changes
// nothing, not even the flag.
void JiuLiFangLayer::getBackAction() {
    if (m_handedBack) return;
    PlaceScreen::setFlag(First_Enter_JiuLiFang, 1);
    if (m_isLeave) handBack();
}

// --- the list ---

Ptr<TableViewCell> JiuLiFangLayer::cellAtIndex(TableView* table, size_t idx) {
    // The parts are built only when no used row is free; whatever depends on idx is set below for
    // new and reused rows alike.
    auto cell = table->dequeueCell();
    if (!cell) {
        cell = TableViewCell::create();
        auto bar = Sprite::create(RecipeBar);
        bar->setPosition(m_cellSize.width / 2, m_cellSize.height / 2);
        cell->addChild(bar, 0, kBarTag);
        auto name = Label::create("", MVFONT, kRecipeNameSize);
        name->setPosition(m_cellSize.width / 2, m_cellSize.height / 2);
        cell->addChild(name, 1, kNameTag);
    }
    cell->setName("recipe" + std::to_string(idx + 1));
    const auto& formula = m_makeGoodsArray.at(idx).getFormulaArray();
    if (auto name = std::static_pointer_cast<Label>(cell->getChildByTag(kNameTag)))
        name->setString(formula.size() > ProductSlot ? formula[ProductSlot]->getGoodsName() : "");
    // A reused row may still carry the pressed picture, so the plain one is put back.
    if (auto bar = std::static_pointer_cast<Sprite>(cell->getChildByTag(kBarTag))) bar->setTexture(RecipeBar);
    return cell;
}

// Once a product is made the rows no longer answer, so the finished board stays until the visit
// ends.
void JiuLiFangLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    if (!m_isLeave) showMakeGoodsCell(int(cell->getIdx()));
}

void JiuLiFangLayer::tableCellHighlight(TableView*, TableViewCell* cell) {
    if (auto bar = std::static_pointer_cast<Sprite>(cell->getChildByTag(kBarTag))) bar->setTexture(RecipeBarPressed);
}

void JiuLiFangLayer::tableCellUnhighlight(TableView*, TableViewCell* cell) {
    if (auto bar = std::static_pointer_cast<Sprite>(cell->getChildByTag(kBarTag))) bar->setTexture(RecipeBar);
}

void JiuLiFangLayer::scrollViewDidScroll(ScrollView* view) {
    const float offset = view->getContentOffset().y;
    const float h = m_track ? m_track->getContentSize().height : 0;
    if (isFirst) {
        // A list that fits its frame has nothing to scroll: its scale is 0 and the block
        // stays at the top of the bar.
        offsetY = offset;
        ratio = scrollslider::ratio(h, offsetY);
        isFirst = false;
    }
    // The block's place comes from the present offset, measured against the kept first offset and
    // scaled by ratio.
    if (m_slidingBlock)
        m_slidingBlock->setPosition(m_track->getContentSize().width / 2, scrollslider::y(h, ratio, offsetY, offset));
}

// --- the board ---

void JiuLiFangLayer::clearBoard() {
    // The icon and the name go, the frames stay, since m_slots refers to them for the whole visit.
    for (const auto& frame : m_slots) {
        frame->removeChildByTag(kIconTag);
        frame->removeChildByTag(kSlotNameTag);
    }
}

Ptr<Label> JiuLiFangLayer::getSlotName(int slot) const {
    if (slot < 0 || slot >= int(m_slots.size())) return nullptr;
    return std::static_pointer_cast<Label>(m_slots[size_t(slot)]->getChildByTag(kSlotNameTag));
}

// m_isMeet starts true, a missing ingredient lowers it, the reminder lowers it when the fee is too
// high, and the button shows what is left. Setting the button any earlier would offer a recipe
// that fails a later test.
void JiuLiFangLayer::showMakeGoodsCell(int index) {
    if (index < 0 || size_t(index) >= m_makeGoodsArray.size()) return;
    m_isMeet = true;
    clearBoard();
    m_curMakeGoods = m_makeGoodsArray[size_t(index)];
    setMakeTitleLabel();
    for (int slot = 0; slot < SlotCount; ++slot) showMakeGoodsInfo(slot, m_slots[size_t(slot)], false);
    setMakeRemindLabel(false);
    m_makeButton->setVisible(m_isMeet);
}

void JiuLiFangLayer::showMakeGoodsInfo(int slot, const Ptr<Sprite>& frame, bool made) {
    const auto& formula = m_curMakeGoods->getFormulaArray();
    // A formula with fewer than five goods leaves the slots beyond it bare.
    if (size_t(slot) >= formula.size()) return;
    const Goods& goods = *formula[size_t(slot)];
    const MakeGoodsType role = slot != ProductSlot ? MakeGoodsType::NeedGoods
                               : made             ? MakeGoodsType::FinallyGoods
                                                  : MakeGoodsType::IsMakeGoods;
    const Size f = frame->getContentSize();
    auto icon = Sprite::create(BagsGoodsLayer::iconPath(goods));
    icon->setName("slotIcon" + std::to_string(slot));
    icon->setPosition(f.width / 2, f.height / 2);
    frame->addChild(icon, 0, kIconTag);
    auto name = Label::create(goods.getGoodsName(), MVFONT, kSlotNameSize);
    name->setName("slotName" + std::to_string(slot));
    name->setColor(getMakeGoodsTextColor(goods, role));
    name->setPosition(f.width / 2, -kSlotNameGap);
    frame->addChild(name, 1, kSlotNameTag);
    // The verdict is only lowered here, so one missing ingredient decides it whatever later slots
    // hold. The product is not tested.
    if (role == MakeGoodsType::NeedGoods && !bagHolds(goods)) m_isMeet = false;
}

void JiuLiFangLayer::setMakeTitleLabel() {
    const auto& formula = m_curMakeGoods->getFormulaArray();
    const std::string product = formula.size() > ProductSlot ? formula[ProductSlot]->getGoodsName() : "";
    m_titleLabel->setString(otherText("make") + " " + product);
}

void JiuLiFangLayer::setMakeRemindLabel(bool made) {
    const auto& formula = m_curMakeGoods->getFormulaArray();
    if (made) {
        m_remindLabel->setString(formula[ProductSlot]->getGoodsName() + " " + otherText("makeSucceed"));
        return;
    }
    // Missing goods are reported ahead of missing money; the fee is then not looked at.
    if (!m_isMeet) {
        m_remindLabel->setString(otherText("noEnoughGoods"));
        return;
    }
    const int fee = m_curMakeGoods->getPrice();
    // Money equal to the fee is enough: with a fee of 100, holding 100 passes and holding 99
    // lowers m_isMeet, which hides the button.
    if (fee > MainPersonInfo::sharedMainPersonInfo()->getNumberMoney()) {
        m_isMeet = false;
        m_remindLabel->setString(otherText("noEnoughMoney"));
        return;
    }
    m_remindLabel->setString(otherText("makeMoney") + ":" + std::to_string(fee));
}

// --- making ---

void JiuLiFangLayer::makeGoods() {
    // The button stays visible and m_isMeet stays true after a product is made, so it is m_isLeave
    // that stops a second press from taking ingredients again.
    if (m_isLeave || !m_isMeet || !m_curMakeGoods) return;
    clearBoard();
    setMakeRemindLabel(true);
    showMakeGoodsInfo(ProductSlot, m_slots[ProductSlot], true);
    removeBagsGoodsAndAddGoods();
    createMakeGoodsDialog();
    // setMoney is given a change, hence the minus sign: a fee of 100 passes -100.
    MainPersonInfo::sharedMainPersonInfo()->setMoney(-m_curMakeGoods->getPrice());
}

void JiuLiFangLayer::removeBagsGoodsAndAddGoods() {
    const auto& formula = m_curMakeGoods->getFormulaArray();
    // Slots 0 to 3 are the ingredients; the loop stops short of the product in slot 4.
    for (int i = 0; i < ProductSlot; ++i) {
        const Goods& ingredient = *formula[size_t(i)];
        withBagList(ingredient.getGoodsType(), [&](auto* list) { BagsGoodsLayer::removeBagGoods(list, ingredient); });
    }
    // A new goods of the product's kind and id, even when the bag holds one already.
    const Goods& product = *formula[ProductSlot];
    GameDataHandle::setValueByKey(product.getGoodsType(), product.getID());
}

void JiuLiFangLayer::createMakeGoodsDialog() {
    DialogList lines = riskDialog(kMade);
    if (!lines->empty()) {
        auto& last = lines->back();
        last->setTalk(m_curMakeGoods->getFormulaArray()[ProductSlot]->getGoodsName() + last->getTalk());
    }
    // Raised before the lines play, because the getBackAction at their end hands back only when it
    // is set.
    m_isLeave = true;
    playCentred(lines);
}

}  // namespace game
