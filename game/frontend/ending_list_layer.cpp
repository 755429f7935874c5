/*
 * Asks the ranking service for its list as soon as the overlay is built and turns the reply into
 * lines of text. init() blocks the touches below, draws the backdrop and board, sends the request
 * and adds the close button. The reply arrives in onReply(), which decodes it and passes row after
 * row to drawLine(); m_lines is both the count of drawn lines and the position of the next one.
 * close() sets m_closed, which makes a late reply a no-op.
 */
#include "frontend/ending_list_layer.h"

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/json.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/option_services.h"
#include "frontend/main_menu_layer.h"
#include "frontend/main_menu_links.h"
#include "home/function_menu_links.h"
#include "online/net_game_ending.h"
#include "story/ending_links.h"

namespace game {

using namespace engine;

Weak<BackActionDelegate> EndingListLayer::m_delegate;

namespace {

constexpr const char* kBackdrop = "images/Common/mohu.png";
constexpr const char* kBoard = "images/ending/endingList.png";
constexpr float kCloseY = 60;
constexpr float kFailFade = 1.0f;
constexpr float kFailFontSize = 22;

Ptr<Sprite> captioned(const char* frame, const char* caption) {
    auto button = Sprite::create(frame);
    auto text = Sprite::create(caption);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(text);
    return button;
}

// A whole number in range, as a number of the row holds it.
std::optional<long long> wholeNumber(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    // 9e15 lies just under 2^53, up to which a double holds whole numbers exactly, and well inside
    // long long, so the cast is defined. A fraction is cut toward zero: 3.7 gives 3.
    if (!std::isfinite(d) || std::fabs(d) > 9e15) return std::nullopt;
    return static_cast<long long>(d);
}

}  // namespace

Ptr<EndingListLayer> EndingListLayer::create() { return makeNode<EndingListLayer>(); }

void EndingListLayer::setDelegate(const Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }

bool EndingListLayer::init() {
    if (!Layer::init()) return false;
    setName("EndingListLayer");

    // Nothing under the list answers while it is open.
    TouchListener claimAll;
    claimAll.priority = WaitPriority;
    claimAll.swallowTouches = true;
    // Claiming the touch is what makes swallowTouches take effect, so listeners of later priority
    // do not get it.
    claimAll.onTouchBegan = [](const Touch&) { return true; };
    addTouchListener(claimAll);

    for (const char* path : {kBackdrop, kBoard}) {
        auto sp = Sprite::create(path);
        // Compares addresses, not text. That works because the loop runs over these same two
        // constants.
        sp->setName(path == kBackdrop ? "backdrop" : "board");
        sp->setAnchorPoint({0.5f, 0.5f});
        sp->setPosition(WIDTH / 2, HEIGHT / 2);
        addChild(sp);
    }

    // The reply may come after the overlay is gone, so the callback holds it weakly and does
    // nothing when the lock fails.
    Weak<EndingListLayer> weak = selfAs<EndingListLayer>();
    netGameEnding().getEndinglist([weak](int code, const std::string& text, const std::optional<std::string>& body) {
        if (auto self = weak.lock()) self->onReply(code, text, body);
    });

    auto close = MenuItemSprite::create(captioned("images/Common/anniuC.png", "images/Common/guanbi.png"),
                                        captioned("images/Common/anniuC-anxia.png", "images/Common/guanbi-anxia.png"),
                                        [this](MenuItem*) { this->close(); });
    close->setName("close");
    close->setAnchorPoint({0.5f, 0.5f});
    close->setPosition(WIDTH / 2, kCloseY);
    auto menu = Menu::create({close});
    menu->setName("closeMenu");
    menu->setPosition(0, 0);
    // Before the overlay's own claim and the busy overlay of the request.
    menu->setTouchPriority(WaitPriority - 1);
    addChild(menu, 1);
    return true;
}

void EndingListLayer::onReply(int errorCode, const std::string& errorText, const std::optional<std::string>& body) {
    // A list that has closed has nothing to draw on.
    if (m_closed) return;
    // Both conditions are needed for the notice: an error code with an empty text goes on to the
    // body check below.
    if (errorCode != 0 && !errorText.empty()) {
        OptionServices::showTipBar(LoadFailed, kFailFontSize, kFailFade);
        return;
    }
    if (!body) {
        log("ranking list: the reply carries no body");
        return;
    }
    try {
        // The assignment happens only after decoding and parsing succeed, so a throw leaves
        // m_requestData as it was. A reply that parses but is not a list is still kept and can be
        // read through getRequestData().
        m_requestData = std::make_shared<const nlohmann::json>(engine::parseJson(common::urldecode(*body), "ranking list"));
    } catch (const std::exception& e) {
        log(std::string("ranking list: the reply is not JSON: ") + e.what());
        return;
    }
    if (!m_requestData->is_array()) {
        log("ranking list: the reply is not a list");
        return;
    }
    for (const auto& row : *m_requestData) {
        // The cap counts drawn lines, not rows read, so a skipped row uses up no place. With
        // twelve rows of which the second is malformed, rows 1 and 3 to 11 are drawn and the loop
        // stops at row 12.
        if (m_lines == MaxLines) {
            log("ranking list: rows after the tenth are not shown");
            break;
        }
        drawLine(row);
    }
}

void EndingListLayer::drawLine(const nlohmann::json& row) {
    std::optional<long long> rank, time;
    if (row.is_array() && row.size() == 3) {
        rank = wholeNumber(row[0]);
        time = wholeNumber(row[1]);
    }
    // The order matters: rank and time are set only for an array of three, so row[2] is not
    // touched for any other shape.
    if (!rank || !time || !row[2].is_string()) {
        log("ranking list: a row that is not [number, number, text] is skipped: " + row.dump());
        return;
    }
    auto parts = common::split(row[2].get<std::string>(), "|").value_or(std::vector<std::string>{});
    std::string cells[8];
    cells[0] = std::to_string(*rank);
    // Parts fill cells 1 to 6 in order and further parts are dropped. "a|b" sets cells 1 and 2 and
    // leaves 3 to 6 empty.
    for (size_t p = 0; p < 6 && p < parts.size(); ++p) cells[p + 1] = parts[p];
    cells[7] = timeText(*time);

    auto line = Node::create();
    line->setName("line" + std::to_string(m_lines + 1));
    // Lines go downward: the first stands at 480, the tenth at 480 - 39 * 9 = 129.
    const float y = FirstLineY - LineStep * float(m_lines);
    for (int c = 0; c < 8; ++c) {
        auto label = Label::create(cells[c], MVFONT, CellFontSize);
        label->setName("cell" + std::to_string(c + 1));
        label->setColor({0, 0, 0});
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(OFFSET + ColumnX[c], y);
        line->addChild(label);
    }
    addChild(line, 1);
    ++m_lines;
}

std::string EndingListLayer::timeText(long long unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A time the C library cannot convert gives an empty cell instead of a wrong date.
    if (!localtime_r(&t, &local)) return "";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

void EndingListLayer::close() {
    // The flag is set before the opener is called, so a reply arriving from then on is ignored.
    // The removal stays last because it may release the last reference to this object.
    m_closed = true;
    if (auto opener = m_delegate.lock()) opener->getBackAction();
    removeFromParent();
}

void registerEndingListLayer() {
    // The opener is stored for the class, not for the instance, so making a second list redirects
    // the back action of one still open.
    auto withOpener = [](const Ptr<BackActionDelegate>& opener) -> Ptr<Node> {
        auto list = EndingListLayer::create();
        EndingListLayer::setDelegate(opener);
        return list;
    };
    EndingLinks::createEndingListLayer = withOpener;
    FunctionMenuLinks::createEndingListLayer = withOpener;
    // The main menu's link has its own opener type, so it needs a wrapper that converts the
    // pointer to a BackActionDelegate.
    MainMenuLinks::createEndingListLayer = [withOpener](const MainMenuLinks::Opener& menu) { return withOpener(menu); };
}

}  // namespace game
