/*
 * Shows the achievements as a sideways list of cards and lets the player claim those reached. The
 * cards' ids and names come from the typed rows of the achievement table, while their state comes
 * from the player's record, where an id picks the entry. init lays out the board, then the menu,
 * then the list, and the list asks back for its cells through numberOfCells and cellAtIndex. A
 * claim is marked in the record, shown on the card, saved, and only then sent to the server.
 * Closing makes the opener, held weakly in a static, visible again.
 */
#include "frontend/achieve_layer.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/option_services.h"
#include "foundation/save_data.h"
#include "foundation/table_rows.h"
#include "frontend/frontend_ui.h"
#include "frontend/main_menu_layer.h"
#include "frontend/main_menu_links.h"
#include "online/net_achievement.h"

namespace game {

using namespace engine;
using Json = nlohmann::json;

Weak<Node> AchieveLayer::m_delegate;

namespace {

// The children of a card, by tag.
constexpr int FrameTag = 1, PlateTag = 2, ClaimMenuTag = 3;
constexpr int BoxTag = 1, BadgeTag = 2;
// Room between the title and the list.
constexpr float TitleClearance = 50;
constexpr float ArrowGap = 30;

// An achievement's card as the list shows it: its id (the ID text in digits, from 1; nothing
// for any other) and its name. A row a lenient read finds no record keeps its card, nameless.
struct AchieveRow {
    std::optional<int> id;
    std::string name;
};

// The whole text must be used up by the number: "12" gives 12, "12a" stops after two of three
// characters and gives nothing, and "0" fails the lower bound. An empty or overflowing text makes
// stoi throw, which also ends as nothing.
std::optional<int> idOf(const Json* v) {
    if (!v || !v->is_string()) return std::nullopt;
    const std::string& text = v->get_ref<const std::string&>();
    try {
        size_t used = 0;
        int id = std::stoi(text, &used);
        if (used == text.size() && id >= 1) return id;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::vector<AchieveRow> readAchievements(const RowRead& table) {
    std::vector<AchieveRow> rows;
    // Results that are dropped here are read for their check alone: in a strict load a missing or
    // mistyped field throws, while in a lenient read these calls have no effect. Adding such a
    // call makes that field compulsory in every row of the table.
    table.field("achieve").each([&](const RowRead& row) {
        // The numbers of a row are written as texts.
        for (const char* k : {"GetDiamondNum", "GetGoodNum", "isGetTag"}) row.text(k);
        row.whole("other");
        row.whole("tag");
        // Only the rows that give a garment name it.
        for (const char* garment : {"GetGoodID", "GetGoodName"})
            if (row.has(garment)) row.text(garment);
        AchieveRow r;
        row.text("ID");
        r.name = row.text("Name");
        // A lenient read may hand over a null or non-record place, so json() is searched only
        // after this check. The ID is taken from the JSON itself because idOf needs to tell a text
        // from other kinds, which row.text would turn into an empty string.
        if (row.isRecord()) {
            auto it = row.json()->find("ID");
            if (it != row.json()->end()) r.id = idOf(&*it);
        }
        rows.push_back(std::move(r));
    });
    return rows;
}

const TableRows<std::vector<AchieveRow>> kAchievements(DataRegistry::AchieveTxt, "achieve", readAchievements);

const std::vector<AchieveRow>& achieveRows() { return kAchievements.rows(); }

std::string rowName(size_t row) {
    const auto& rows = achieveRows();
    return row < rows.size() ? rows[row].name : std::string();
}

// A flag that is absent counts as not set, so an entry lacking "isAchieve" reads as not achieved.
bool isOne(const Json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && common::asWholeNumber(*it) == 1;
}

}  // namespace

Ptr<AchieveLayer> AchieveLayer::create() { return makeNode<AchieveLayer>(); }

// The opener is shared by the whole class and held weakly: a later call replaces it, and an opener
// already gone is simply not shown again on closing.
void AchieveLayer::setDelegate(const Ptr<Node>& opener) { m_delegate = opener; }

void AchieveLayer::createTooltip(int kind) {
    if (kind == 1) OptionServices::showTipBar(ClaimedNotice);
}

std::optional<int> AchieveLayer::idOfRow(size_t row) {
    const auto& rows = achieveRows();
    return row < rows.size() ? rows[row].id : std::nullopt;
}

// Ids count from 1 and the "Achieve" list from 0, so id 3 is entry 2, and an id past the list's
// end gives nullptr. The pointer leads into the live record, not a copy: claimCallback writes
// through it, and it must not be kept across changes to the list.
Json* AchieveLayer::progressOf(int id) {
    Json& record = DataRegistry::RecordTxt;
    if (id < 1 || !record.is_object()) return nullptr;
    auto it = record.find("Achieve");
    if (it == record.end() || !it->is_array() || size_t(id) > it->size()) return nullptr;
    Json& entry = (*it)[size_t(id - 1)];
    return entry.is_object() ? &entry : nullptr;
}

std::optional<AchieveLayer::State> AchieveLayer::stateOf(int id) {
    const Json* entry = progressOf(id);
    if (!entry) return std::nullopt;
    // Tested before "isGet", so an entry marked as claimed but not as achieved still reads as
    // NotAchieved.
    if (!isOne(*entry, "isAchieve")) return State::NotAchieved;
    return isOne(*entry, "isGet") ? State::Claimed : State::Achieved;
}

bool AchieveLayer::init() {
    if (!Layer::init()) return false;
    setName("AchieveLayer");
    // Must come first: it creates the board and stores its size, and both the menu and the list
    // are placed from that size and added to that board.
    loadBg();
    createMenu();
    createList();
    return true;
}

void AchieveLayer::loadBg() {
    addChild(frontend::fullScreen(Sprite::create(Background)), 0);
    m_DiBgSp = Sprite::create(Board);
    m_DiBgSp->setName("board");
    m_DiBgSp->setAnchorPoint({0.5f, 0});
    m_DiBgSp->setPosition(WIDTH / 2, BoardBottom);
    addChild(m_DiBgSp, 1);
    m_DiSize = m_DiBgSp->getContentSize();
    auto title = Sprite::create(Title);
    title->setPosition(m_DiSize.width / 2, m_DiSize.height - TitleBelowTop);
    m_DiBgSp->addChild(title);
}

void AchieveLayer::createMenu() {
    auto close = MenuItemImage::create(CloseNormal, ClosePressed, [this](MenuItem*) { closeCallback(); });
    close->setName("close");
    close->setPosition(m_DiSize.width, m_DiSize.height);
    // The arrows only show that the list runs on to either side.
    const float arrowY = listBottom() + ListSize.height / 2;
    auto mirrored = [](const char* path) {
        auto face = Sprite::create(path);
        face->setFlipX(true);
        return face;
    };
    auto left = MenuItemSprite::create(mirrored(ArrowNormal), mirrored(ArrowPressed));
    left->setName("leftArrow");
    left->setPosition(listLeft() - ArrowGap, arrowY);
    auto right = MenuItemSprite::create(Sprite::create(ArrowNormal), Sprite::create(ArrowPressed));
    right->setName("rightArrow");
    right->setPosition(listLeft() + ListSize.width + ArrowGap, arrowY);
    auto menu = Menu::create({close, left, right});
    menu->setName("achieveMenu");
    // With the menu at the board's origin, the positions of its items are plain board coordinates.
    menu->setPosition(0, 0);
    m_DiBgSp->addChild(menu, 2);
}

float AchieveLayer::listLeft() const { return (m_DiSize.width - ListSize.width) / 2; }

float AchieveLayer::listBottom() const {
    return m_DiSize.height - TitleBelowTop - TitleClearance - ListSize.height;
}

// Judges by the centre of the item's box, edges included: a button half scrolled out still answers
// while its centre lies within the list, and stops once the centre has left it.
bool AchieveLayer::isInView(MenuItem* item) const {
    Rect r = item->worldBoundingBox();
    Vec2 local = m_TableView->convertToNodeSpace({r.minX() + r.size.width / 2, r.minY() + r.size.height / 2});
    return local.x >= 0 && local.x <= ListSize.width && local.y >= 0 && local.y <= ListSize.height;
}

void AchieveLayer::createList() {
    m_TableView = TableView::create(this, ListSize);
    m_TableView->setName("achieveList");
    m_TableView->setDirection(ScrollDirection::Horizontal);
    m_TableView->setDelegate(this);
    m_TableView->setPosition(listLeft(), listBottom());
    m_DiBgSp->addChild(m_TableView, 1);
    m_TableView->reloadData();
}

size_t AchieveLayer::numberOfCells(TableView*) { return achieveRows().size(); }

Ptr<TableViewCell> AchieveLayer::cellAtIndex(TableView* table, size_t idx) {
    // A dequeued cell still carries the card of another row, which is why fillCell clears and
    // rebuilds everything, the cell's name included.
    auto cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    fillCell(cell, idx);
    return cell;
}

void AchieveLayer::fillCell(const Ptr<TableViewCell>& cell, size_t row) {
    cell->removeAllChildren();
    const std::optional<int> id = idOfRow(row);
    // A row without an id or a progress entry is drawn as not achieved, which also disables its
    // claim button below.
    const State state = id ? stateOf(*id).value_or(State::NotAchieved) : State::NotAchieved;
    if (!id || !stateOf(*id)) log("achievements: row " + std::to_string(row + 1) + " names no progress entry");
    // Row index 3 with id 7 is named "achieve7"; without a usable id it becomes "achieverow4", so
    // names stay distinct from those made of ids.
    const std::string suffix = id ? std::to_string(*id) : "row" + std::to_string(row + 1);
    cell->setName("achieve" + suffix);
    const float centreX = CellWidth / 2;

    auto frame = Sprite::create(CardFrame);
    frame->setAnchorPoint({0.5f, 0});
    frame->setPosition(centreX, FrameBottom);
    cell->addChild(frame, 0, FrameTag);
    const Size frameSize = frame->getContentSize();

    auto plate = Sprite::create(NamePlate);
    plate->setAnchorPoint({0.5f, 0});
    plate->setPosition(centreX, PlateBottom);
    cell->addChild(plate, 0, PlateTag);
    auto name = Label::create(rowName(row), MVFONT, NameFontSize);
    name->setName("name");
    name->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(name);

    auto box = Sprite::create(state == State::Claimed ? OpenBox : ClosedBox);
    box->setName("box");
    box->setPosition(frameSize.width / 2, frameSize.height / 2);
    frame->addChild(box, 0, BoxTag);

    // The cell is captured weakly because it owns the menu, and through it this callback; a strong
    // pointer would form a cycle that keeps the cell alive for good. The id is captured by value,
    // so the button stays tied to its achievement rather than to a row position.
    auto claim = MenuItemImage::create(ClaimNormal, ClaimPressed, [this, id, weakCell = Weak<TableViewCell>(cell)](MenuItem* item) {
        // A button scrolled out of the list's view is drawn nowhere and answers nothing.
        if (!id || !m_TableView || !weakCell.lock() || !isInView(item)) return;
        claimCallback(*id);
    });
    claim->setName("claim" + suffix);
    claim->setTag(id.value_or(0));
    claim->setAnchorPoint({0.5f, 0});
    claim->setPosition(centreX, ButtonBottom);
    auto claimMenu = Menu::create({claim});
    claimMenu->setName("claimMenu");
    claimMenu->setPosition(0, 0);
    // Not reached yet: the button shows but takes no touch.
    claimMenu->setEnabled(state != State::NotAchieved);
    cell->addChild(claimMenu, 1, ClaimMenuTag);

    // A claimed card gets no badge at all, the same look claimCallback gives a card it updates in
    // place.
    if (state != State::Claimed) {
        auto badge = Sprite::create(state == State::Achieved ? AchievedBadge : NotAchievedBadge);
        badge->setName("badge");
        badge->setPosition(frameSize.width, frameSize.height);
        frame->addChild(badge, 1, BadgeTag);
    }
}

void AchieveLayer::claimCallback(int id) {
    auto state = stateOf(id);
    if (state == State::Claimed) {
        createTooltip(1);
        return;
    }
    // Also catches an id without a progress entry, since an empty optional never equals Achieved;
    // past this line progressOf is known to give an entry.
    if (state != State::Achieved) return;
    (*progressOf(id))["isGet"] = 1;
    // The card shows the claim at once: the open box, no badge.
    for (size_t k = 0; k < m_TableView->numberOfCells(); ++k) {
        // A row without an id never equals the claimed one. The loop does not stop at the first
        // match, so rows sharing an id are all updated.
        if (idOfRow(k) != id) continue;
        // A row may have no cell at the moment; it needs no update, as fillCell reads the new
        // state from the record when the cell is built.
        if (auto cell = m_TableView->cellAtIndex(k)) {
            if (auto frame = cell->getChildByTag(FrameTag)) {
                if (auto box = std::dynamic_pointer_cast<Sprite>(frame->getChildByTag(BoxTag))) box->setTexture(OpenBox);
                if (auto badge = frame->getChildByTag(BadgeTag)) badge->removeFromParent();
            }
        }
    }
    // Written before anything is sent, so the claim stands whatever the server does.
    common::SaveUserRecordData();
    // The second request is sent from the reply to the first, so the two stay in order. The
    // callbacks capture only the id and not the layer, so the screen may be closed before a reply
    // arrives.
    netAchievement().makeAchievement(id, [id](const HttpMsgReply&) {
        netAchievement().getAchievement(id, [](const HttpMsgReply&) {});
    });
}

void AchieveLayer::closeCallback() {
    // Holds the layer until the function returns: removeFromParent may drop the last other
    // reference while the close button's callback is still running.
    auto keep = selfAs<AchieveLayer>();
    if (auto opener = m_delegate.lock()) opener->setVisible(true);
    removeFromParent();
}

// Installs the factory through which the main menu opens this screen; the menu passed in becomes
// the opener that closeCallback shows again.
void registerAchieveLayer() {
    MainMenuLinks::createAchieveLayer = [](const MainMenuLinks::Opener& menu) -> Ptr<Node> {
        auto screen = AchieveLayer::create();
        AchieveLayer::setDelegate(menu);
        return screen;
    };
}

}  // namespace game
