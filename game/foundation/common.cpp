/*
 * Supplies helpers for text, JSON files, touch blocking and the quit prompt. The text functions
 * keep no state and work on bytes, with cutAtWholeCharacter built on utf8CharacterLength. The
 * prompt's state lives in a QuitKeyLayer held by the scene; the free prompt functions find that
 * layer among the scene's children and act on it, so they fail quietly when it is absent.
 */
#include "foundation/common.h"

#include <nlohmann/json.hpp>

#include "engine/device.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "foundation/config.h"

namespace game::common {

using namespace engine;

std::optional<std::string> CC_TARGET_PLATFORM() {
    std::string p = Device::platform();
    if (p == "windows" || p == "mac" || p == "android" || p == "ios") return p;
    return std::nullopt;
}

// Matches are taken left to right and do not overlap: "a,,b" split by "," gives "a", "" and "b",
// and "aaa" split by "aa" gives "" and "a".
std::optional<std::vector<std::string>> split(std::string_view text, std::string_view separator) {
    if (separator.empty()) return std::nullopt;
    std::vector<std::string> fields;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(separator, from);
        if (at == std::string_view::npos) break;
        fields.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    // What follows the last separator is always a field, even when empty; this is why an empty
    // text still gives one.
    fields.emplace_back(text.substr(from));
    return fields;
}

namespace {
bool isPlain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == ' ';
}
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string urlencode(std::string_view value) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    for (char ch : value) {
        // The unsigned value keeps bytes from 0x80 up from becoming negative indexes into kHex.
        // Byte 0xC3 gives digits 12 and 3, so "%C3".
        auto c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            out += "%0D%0A";
        } else if (c == ' ') {
            out += '+';
        } else if (isPlain(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The text made by dump lives until the whole expression ends, long enough for the view of it. A
// plus sign in an exponent is escaped as "%2B", so decoding does not turn it into a space.
std::string urlencodeReal(double value) { return urlencode(std::string_view(nlohmann::json(value).dump())); }

// Works in two passes, because an escaped CR LF only becomes visible once the escapes have been
// turned into bytes.
std::string urldecode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            // Both digits must lie inside the text: "%41" becomes "A", while a trailing "%4" is
            // copied unchanged. The extra step of 2 passes over the digits.
            bytes += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            bytes += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            bytes += c;
        }
    }
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Only the CR of a CR LF pair is dropped; a lone CR stays.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        out += bytes[i];
    }
    return out;
}

size_t utf8CharacterLength(std::string_view text, size_t pos) {
    if (pos >= text.size()) return 0;
    auto lead = static_cast<unsigned char>(text[pos]);
    // Leads below 0xC0 cover ASCII and stray continuation bytes. 0xE4 asks for 3 bytes, but the
    // loop below stops early at the end of the text or at a byte that is not a continuation: E4 B8
    // at the end counts 2.
    size_t want = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
    size_t n = 1;
    while (n < want && pos + n < text.size() && (static_cast<unsigned char>(text[pos + n]) & 0xC0) == 0x80) ++n;
    return n;
}

TextCut cutAtWholeCharacter(std::string_view text, size_t maxBytes) {
    size_t end = 0;
    // A step of 0 marks the end of the text and stops the loop. With three-byte characters and
    // maxBytes 4, the head takes 3 bytes. If even the first character does not fit, the head is
    // empty and the rest is the whole text, so a caller that cuts repeatedly must allow for no
    // progress.
    for (size_t step; (step = utf8CharacterLength(text, end)) > 0 && end + step <= maxBytes;) end += step;
    return {std::string(text.substr(0, end)), std::string(text.substr(end))};
}

std::optional<nlohmann::json> readJson(const std::string& path) {
    auto& files = FileUtils::shared();
    std::string full = files.fullPathForFilename(path);
    std::optional<std::string> text;
    if (!full.empty()) text = files.readFile(full);
    // The path as given is the second attempt, used when the look-up finds nothing or the found
    // file cannot be read.
    if (!text) text = files.readFile(path);
    if (!text) {
        log(path + "不存在");
        return std::nullopt;
    }
    std::string joined;
    joined.reserve(text->size());
    // Dropping raw line ends lets a string value run over several lines, which the parser would
    // otherwise reject. An escaped \n inside a string is two ordinary characters and survives.
    for (size_t i = 0; i < text->size(); ++i) {
        char c = (*text)[i];
        if (c == '\n') continue;
        if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') continue;
        joined += c;
    }
    try {
        return nlohmann::json::parse(joined);
    } catch (const nlohmann::json::exception& e) {
        log(path + " 不是有效的JSON: " + e.what());
        return std::nullopt;
    }
}

// --- the back-key quit layer ---

namespace {

// The scene tree owns the prompt and this layer only watches it through a weak pointer, so a
// prompt that has been destroyed in any way counts as closed.
class QuitKeyLayer : public Layer {
public:
    static Ptr<QuitKeyLayer> create() { return makeNode<QuitKeyLayer>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setName("QuitLayer");
        // Other platforms skip just the key listener; the layer still exists, so openQuitPrompt
        // can use it there.
        if (CC_TARGET_PLATFORM() != "android") return true;
        KeyListener keys;
        keys.onBack = [this] {
            log("return");
            if (!m_dialog.lock()) openDialog();
        };
        keys.onMenu = [] { log("menu"); };
        addKeyListener(keys);
        return true;
    }
    const char* className() const override { return "QuitLayer"; }

    bool isDialogOpen() const { return m_dialog.lock() != nullptr; }
    bool closeDialog() {
        // The local strong pointer keeps the prompt alive while it is being detached.
        auto d = m_dialog.lock();
        m_dialog.reset();
        if (!d) return false;
        d->removeFromParent();
        return true;
    }
    // Does not check for an open prompt itself: the back key and openQuitPrompt both test first,
    // and a new caller must do the same or two prompts would stack.
    void openDialog() {
        auto shade = LayerColor::create({0, 0, 0, 100});
        shade->setName("quitDialog");
        shade->setPosition(0, 0);
        // Claims every touch that reaches the shade, so listeners with higher priority numbers,
        // such as the dialogue box at -300, get none while the prompt is up.
        TouchListener swallow;
        swallow.priority = DialogBoxChoosePriority;
        swallow.swallowTouches = true;
        swallow.onTouchBegan = [](const Touch&) { return true; };
        shade->addTouchListener(swallow);

        auto frame = Sprite::create("images/Common/duihuakuang.png");
        frame->setPosition(WIDTH / 2, HEIGHT / 2);
        shade->addChild(frame);
        Size fs = frame->getContentSize();

        auto text = Label::create("确定退出？", MVFONT, 35);
        text->setAnchorPoint({0.5f, 0.5f});
        text->setPosition(fs.width / 2, fs.height / 2 + 50);
        frame->addChild(text);

        auto button = [](const std::string& caption, const std::string& pressedCaption) {
            auto normal = Sprite::create("images/Common/anniu.png");
            auto cap = Sprite::create(caption);
            cap->setPosition(normal->getContentSize().width / 2, normal->getContentSize().height / 2);
            normal->addChild(cap);
            auto pressed = Sprite::create("images/Common/anniu-anxia.png");
            auto capDown = Sprite::create(pressedCaption);
            capDown->setPosition(pressed->getContentSize().width / 2, pressed->getContentSize().height / 2);
            pressed->addChild(capDown);
            return std::pair<Ptr<Node>, Ptr<Node>>(normal, pressed);
        };
        auto [okN, okP] = button("images/Common/queding.png", "images/Common/queding-anxia.png");
        auto ok = MenuItemSprite::create(okN, okP, [](MenuItem*) { Director::shared().end(); });
        ok->setName("quitOk");
        ok->setPosition(165, 80);
        auto [noN, noP] = button("images/Common/quxiao.png", "images/Common/quxiao-anxia.png");
        // The cancel item sits inside the shade, so a strong pointer in its callback would make
        // the shade keep itself alive.
        Weak<Node> weakShade = shade;
        auto cancel = MenuItemSprite::create(noN, noP, [this, weakShade](MenuItem*) {
            if (auto d = weakShade.lock()) d->removeFromParent();
            m_dialog.reset();
        });
        cancel->setName("quitCancel");
        cancel->setPosition(405, 80);
        auto menu = Menu::create({ok, cancel});
        menu->setPosition(0, 0);
        menu->setTouchPriority(DialogBoxChoosePriority);
        frame->addChild(menu);

        addChild(shade);
        m_dialog = shade;
    }

private:
    Weak<Node> m_dialog;
};

// Searches direct children only and returns the first match, or null. The pointer does not own the
// layer, so use it only while the scene holds it.
QuitKeyLayer* quitLayerOf(const Ptr<Node>& scene) {
    if (!scene) return nullptr;
    for (const auto& c : scene->getChildren())
        if (auto* q = dynamic_cast<QuitKeyLayer*>(c.get())) return q;
    return nullptr;
}

CallLayer makeCallLayer(Size size, Color4B color, std::function<void()> onTap) {
    auto layer = LayerColor::create(color, size.width, size.height);
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    MenuItem::Callback cb;
    // Without a handler the callback stays empty; wrapping an empty function would throw when the
    // item is tapped.
    if (onTap) cb = [onTap](MenuItem*) { onTap(); };
    auto item = MenuItemSprite::create(layer, nullptr, cb);
    item->setAnchorPoint({0, 0});
    item->setPosition(0, 0);
    auto menu = Menu::create({item});
    menu->setTouchPriority(NoCallPriority);
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    menu->setContentSize(size);
    return {menu, item};
}

}  // namespace

Ptr<Layer> Android_quitCallback() { return QuitKeyLayer::create(); }

// A false result covers both a scene without a quit layer and a prompt already up;
// isQuitPromptOpen tells them apart.
bool openQuitPrompt(const Ptr<Node>& scene) {
    auto* quit = quitLayerOf(scene);
    if (!quit || quit->isDialogOpen()) return false;
    quit->openDialog();
    return true;
}

bool isQuitPromptOpen(const Ptr<Node>& scene) {
    auto* quit = quitLayerOf(scene);
    return quit && quit->isDialogOpen();
}

bool closeQuitPrompt(const Ptr<Node>& scene) {
    auto* quit = quitLayerOf(scene);
    return quit && quit->closeDialog();
}

CallLayer noCallLayer(Size size, std::function<void()> onTap) {
    return makeCallLayer(size, {0, 0, 0, 100}, std::move(onTap));
}

CallLayer noColorCallLayer(Size size, std::function<void()> onTap) {
    return makeCallLayer(size, {0, 0, 0, 0}, std::move(onTap));
}

}  // namespace game::common
