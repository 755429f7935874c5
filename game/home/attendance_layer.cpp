/*
 * Lays out the sign-in panel, asks the server for the week and turns the answer into marks on the
 * cells. init builds the background, the menu and the cells and sends the request last; showMarks
 * then works out the done cells and today's cell from the reply. A tap runs through ClickCallback
 * to the server, and the cell is marked when the reply comes back. Both requests go out through
 * AttendanceLinks, and their callbacks hold the panel weakly, so a reply that arrives after the
 * panel is gone does nothing.
 */
#include "home/attendance_layer.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/touch.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "home/attendance_links.h"

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = 28;           // the title's, the hint's and the close button's distance from the edges
// Cells step by width plus gap, 136 + 35 = 171; layOutCells starts a new row when less than that
// is left.
constexpr float kCellWidth = 136;
constexpr float kCellGap = 35;
constexpr float kRowStep = 170;
constexpr float kFirstRowAbove = 50;  // the first row's centre line above the background's middle
constexpr float kCursorStart = 10;
constexpr float kAmountBelow = 35;
constexpr float kLabelAbove = 25;
constexpr float kDigitWidth = 20;
constexpr float kDigitHeight = 24;
constexpr float kLabelSize = 24;

std::string picture(const std::string& name) { return std::string(AttendanceLayer::Folder) + name; }

// One clock shared by every panel, made on first use; while it is empty, now() reads the device
// time.
AttendanceLayer::Clock& clock() {
    static AttendanceLayer::Clock c;
    return c;
}

// A reply field as a whole number; anything else, or nothing, reads as 0.
int64_t wholeField(const nlohmann::json& reply, const char* key) {
    if (!reply.is_object()) return 0;
    auto it = reply.find(key);
    // A string such as "7" or a fraction such as 7.0 is not an integer here, so it reads as 0 like
    // a missing field.
    if (it == reply.end() || !it->is_number_integer()) return 0;
    return it->get<int64_t>();
}

// The amount as the sign "x.png" followed by digits cut from the strip "0-9.png", centred as
// one group on (0, 0) of the returned node.
Ptr<Node> amountGroup(const std::string& amount) {
    auto group = Node::create();
    group->setName("amount");
    auto times = Sprite::create(picture("x.png"));
    // Two digits after a sign w wide take w + 40, so the group starts at -(w + 40) / 2. Every
    // character is counted, so the centring holds for amounts made of digits alone.
    float width = times->getContentSize().width + kDigitWidth * float(amount.size());
    float x = -width / 2;
    times->setAnchorPoint({0, 0.5f});
    times->setPosition(x, 0);
    group->addChild(times);
    x += times->getContentSize().width;
    for (char c : amount) {
        if (c < '0' || c > '9') continue;
        auto digit = Sprite::create(picture("0-9.png"));
        // Digit d is the slice of the strip that starts at 20 x d: '3' shows 60 to 80.
        digit->setTextureRect({kDigitWidth * float(c - '0'), 0, kDigitWidth, kDigitHeight});
        digit->setAnchorPoint({0, 0.5f});
        digit->setPosition(x, 0);
        group->addChild(digit);
        x += kDigitWidth;
    }
    return group;
}

}  // namespace

// --- a day cell ---

bool AttendanceItem::init(const Info& info, Callback onTap) {
    if (!MenuItemImage::init(picture(info.cell), std::string(), std::string(), std::move(onTap))) return false;
    const Size s = getContentSize();
    auto diamond = Sprite::create(picture(info.diamond));
    diamond->setPosition(s.width / 2, s.height / 2);
    // Drawing orders 1, 2 and 3 put the done mark over the diamond, amount and label, and the
    // today marker over them all.
    addChild(diamond, 1);
    auto amount = amountGroup(info.amount);
    amount->setPosition(s.width / 2, s.height / 2 - kAmountBelow);
    addChild(amount, 1);
    auto label = Label::create(info.label, MVFONT, kLabelSize);
    label->setName("dayLabel");
    label->setPosition(s.width / 2, s.height + kLabelAbove);
    addChild(label, 1);
    return true;
}

void AttendanceItem::setState(int state) {
    // The old mark is taken off before anything else, so a second call with 1 cannot stack two
    // marks.
    if (m_flag) m_flag->removeFromParent();
    m_flag = nullptr;
    if (state != 1) return;
    const Size s = getContentSize();
    auto back = Sprite::create(picture("donebg.png"));
    back->setName("doneMark");
    back->setPosition(s.width / 2, s.height / 2);
    auto done = Sprite::create(picture("done.png"));
    done->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
    // done.png hangs on its backing, so removing m_flag takes both pictures off.
    back->addChild(done);
    addChild(back, 2);
    m_flag = back;
}

void AttendanceItem::isToday(bool today) {
    if (!today) {
        if (m_today) m_today->removeFromParent();
        m_today = nullptr;
        return;
    }
    if (m_today) return;
    auto marker = Sprite::create(picture("today.png"));
    marker->setName("todayMark");
    marker->setPosition(0, getContentSize().height);
    addChild(marker, 3);
    m_today = marker;
}

// --- the panel ---

const std::vector<AttendanceItem::Info>& AttendanceLayer::itemInfo() {
    static const std::vector<AttendanceItem::Info> info = {
        {"第一天", "cell.png", "diamond1.png", "10"}, {"第二天", "cell.png", "diamond1.png", "10"},
        {"第三天", "cell.png", "diamond1.png", "20"}, {"第四天", "cell.png", "diamond1.png", "25"},
        {"第五天", "cell.png", "diamond2.png", "30"}, {"第六天", "cell.png", "diamond2.png", "35"},
        {"第七天", "cell.png", "diamond2.png", "40"},
    };
    return info;
}

// Setting an empty Clock brings the device time back.
void AttendanceLayer::setClock(Clock c) { clock() = std::move(c); }

int64_t AttendanceLayer::now() { return clock() ? clock()() : int64_t(std::time(nullptr)); }

// 86400, a midnight, gives (86400 + 86399) / 86400 = 1, and one second later gives 2.
int64_t AttendanceLayer::dayOf(int64_t x) {
    // Integer division rounds toward zero, which is the ceiling below zero.
    return x > 0 ? (x + SecondsPerDay - 1) / SecondsPerDay : x / SecondsPerDay;
}

// With 3 days signed, the last at 100 (day 1), a now of 86400 is still day 1 and gives cell 3,
// while 86401 is day 2 and gives cell 4. With 7 signed and a day gone the result is 8, which
// showMarks leaves unmarked.
int64_t AttendanceLayer::todayCell(int64_t signedDays, int64_t lastSignIn, int64_t nowSeconds) {
    return dayOf(nowSeconds) - dayOf(lastSignIn) >= 1 ? signedDays + 1 : signedDays;
}

Ptr<AttendanceLayer> AttendanceLayer::create() { return makeNode<AttendanceLayer>(); }

bool AttendanceLayer::init() {
    if (!Layer::init()) return false;
    setName("AttendanceLayer");
    bg = Sprite::create(picture("bg.png"));
    bg->setName("attendanceBg");
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(bg);
    const Size b = bg->getContentSize();

    tag = Sprite::create(picture("tag.png"));
    tag->setAnchorPoint({0.5f, 1});
    tag->setPosition(b.width / 2, b.height - kEdge);
    bg->addChild(tag);

    prompt = Sprite::create(picture("prompt.png"));
    prompt->setPosition(b.width / 2, prompt->getContentSize().height + kEdge);
    bg->addChild(prompt);

    auto closeItem = MenuItemImage::create(picture("close.png"), picture("close1.png"), [this](MenuItem*) { onClose(); });
    closeItem->setName("close");
    closeItem->setAnchorPoint({1, 1});
    closeItem->setPosition(b.width - kEdge, b.height - kEdge);
    close = closeItem;
    menu = Menu::create({closeItem});
    menu->setName("attendanceMenu");
    menu->setPosition(0, 0);
    bg->addChild(menu);
    // The order matters: the cells go into the menu, onTouch sets that menu's priority, and update
    // comes last so that items is full even if a reply comes back at once.
    layOutCells();
    onTouch();
    update();
    return true;
}

// The cursor is the right edge of the last cell placed. On a background 800 wide the first four
// cells end at 181, 352, 523 and 694; the 106 left is under 171, so cell 5 opens a second row.
void AttendanceLayer::layOutCells() {
    const Size b = bg->getContentSize();
    float cursor = kCursorStart;
    float rowY = b.height / 2 + kFirstRowAbove;
    const auto& info = itemInfo();
    for (int i = 1; i <= Days; ++i) {
        if (b.width - cursor < kCellGap + kCellWidth) {
            // Cells i to 7 go on a new row, centred on the background.
            rowY -= kRowStep;
            // Days - i is the number of cells after this one. For i = 5 the cursor is w/2 - 171 -
            // 68 - 35, which centres cells 5, 6 and 7 at w/2 - 171, w/2 and w/2 + 171.
            cursor = b.width / 2 - (kCellGap + kCellWidth) * float(Days - i) / 2 - kCellWidth / 2 - kCellGap;
        }
        Weak<AttendanceLayer> weak = selfAs<AttendanceLayer>();
        auto item = makeNode<AttendanceItem>(info[size_t(i - 1)], [weak, i](MenuItem* it) {
            if (auto me = weak.lock()) me->ClickCallback(i, static_cast<AttendanceItem*>(it));
        });
        item->setName("day" + std::to_string(i));
        const float right = cursor + kCellGap + kCellWidth;
        item->setPosition(right - kCellWidth / 2, rowY);
        cursor = right;
        menu->addItem(item, 0, i);
        items.push_back(item);
    }
}

void AttendanceLayer::onTouch() {
    // Every touch the panel's own buttons leave goes no further while it is open. The menu, a
    // child registered after this handler, hears a touch first at the same priority.
    TouchListener claimAll;
    claimAll.priority = SwallowPriority;
    claimAll.swallowTouches = true;
    claimAll.onTouchBegan = [](const Touch&) { return true; };
    addTouchListener(claimAll);
    menu->setTouchPriority(SwallowPriority);
}

void AttendanceLayer::update() {
    // Without a link the panel stays open with no marks.
    if (!AttendanceLinks::has(AttendanceLinks::updateUserInfo)) return;
    Weak<AttendanceLayer> weak = selfAs<AttendanceLayer>();
    AttendanceLinks::updateUserInfo([weak](const nlohmann::json& reply) {
        if (auto me = weak.lock()) me->showMarks(reply);
    });
}

void AttendanceLayer::showMarks(const nlohmann::json& reply) {
    const int64_t n = wholeField(reply, "Attendance");
    const int64_t t = wholeField(reply, "AttendanceTime");
    if (n == Days) reachSevenDays();
    // A reply without the two fields reads as 0 and 0, which puts the today marker on cell 1 and
    // no done mark anywhere.
    const int64_t today = todayCell(n, t, now());
    if (today >= 1 && today <= Days) items[size_t(today - 1)]->isToday(true);
    // The min keeps a count above 7 inside items; a count of 0 or less marks nothing.
    for (int64_t k = 1; k <= std::min<int64_t>(n, Days); ++k) items[size_t(k - 1)]->setState(1);
}

void AttendanceLayer::reachSevenDays() {
    // Held by reference, so the change below lands in the global record itself, which is what gets
    // saved.
    Json& list = DataRegistry::RecordTxt["Achieve"];
    if (!list.is_array()) return;
    for (Json& entry : list) {
        if (!entry.is_object() || entry.value("ID", -1) != AchievementId) continue;
        // Every reply with seven days signed comes through here; an entry already set is left
        // without another save.
        if (entry.value("isAchieve", 0) == 1) return;
        entry["isAchieve"] = 1;
        // Mended: written at once, so the achievement is not lost if the game ends before the
        // global record is next written.
        common::SaveUserRecordData();
        return;
    }
    log("sign-in: the global record has no achievement 5");
}

void AttendanceLayer::ClickCallback(int tagNumber, AttendanceItem*) {
    if (!AttendanceLinks::has(AttendanceLinks::attendance)) return;
    // The server decides whether the day counts: a refusal never calls back.
    Weak<AttendanceLayer> weak = selfAs<AttendanceLayer>();
    AttendanceLinks::attendance(tagNumber, [weak, tagNumber](const nlohmann::json&) {
        // The reply's content is not read: its arrival is the yes, and the tapped cell then gets
        // its mark. The number is checked because it indexes items.
        if (auto me = weak.lock(); me && tagNumber >= 1 && tagNumber <= Days) me->items[size_t(tagNumber - 1)]->setState(1);
    });
}

void AttendanceLayer::onClose() {
    // Removal can drop the last reference to the panel while its own button's callback is still
    // running; keep holds it until the return.
    auto keep = self();
    removeFromParent();
}

}  // namespace game
