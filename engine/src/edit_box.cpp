/*
 * Runs a one-line text field in the scene graph: a tap gives a box the focus, typed text comes in
 * through the Director's text input handler, and a label shows the result. At most one box has the
 * focus; g_focused points to it, and the handler passes text to whichever box that is.
 * beginEditing and endEditing keep g_focused, m_editing and the handler in step, so focus changes
 * go through them. Code that changes m_text, the placeholder or a colour calls refresh afterwards
 * to carry the change to the label.
 */
#include "engine/edit_box.h"

#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/renderer.h"

namespace engine {

namespace {
constexpr float kPadding = 6;
EditBox* g_focused = nullptr;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t countChars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

// The first max characters of s.
std::string firstChars(const std::string& s, size_t max) {
    // Cuts at the lead byte of character max + 1, so a multi-byte character is never split. With
    // max 2 and "aéb" (bytes a, two for é, b), the third lead byte is at index 3 and the result is
    // "aé".
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(s[i]))) continue;
        if (n++ == max) return s.substr(0, i);
    }
    return s;
}

// Strips trailing continuation bytes first and then the lead byte, so one backspace removes one
// whole character. An empty string stays empty.
void popChar(std::string& s) {
    while (!s.empty() && isContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty()) s.pop_back();
}

// The length of the well-formed UTF-8 sequence at s[i], or 0 when it is not one.
size_t sequenceAt(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    // The length test comes before the loop so that s[i + k] stays inside the string when a
    // sequence is cut off at the end.
    if (len == 0 || i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k)
        if (!isContinuation(static_cast<unsigned char>(s[i + k]))) return 0;
    return len;
}
}  // namespace

bool EditBox::init(Size size, Ptr<Node> background) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    if (background) {
        m_background = background;
        Size bs = background->getContentSize();
        background->setAnchorPoint({0.5f, 0.5f});
        background->ignoreAnchorPointForPosition(false);
        background->setPosition(size.width / 2, size.height / 2);
        // An empty background keeps its scale, since the division needs a non-zero size. Otherwise
        // a 100 by 20 image in a 200 by 40 box is scaled by 2 both ways.
        if (bs.width > 0 && bs.height > 0) {
            background->setScaleX(size.width / bs.width);
            background->setScaleY(size.height / bs.height);
        }
        addChild(background, -1);
    }
    m_label = Label::create("", m_font, m_fontSize);
    m_label->setAnchorPoint({0, 0.5f});
    m_label->setPosition(kPadding, size.height / 2);
    addChild(m_label, 0);
    refresh();

    TouchListener l;
    l.priority = m_priority;
    l.onTouchBegan = [this](const Touch& t) {
        if (isVisibleInTree() && contains(t.location)) return true;
        // A touch elsewhere puts the focus down.
        if (m_editing) endEditing();
        return false;
    };
    l.onTouchEnded = [this](const Touch& t) {
        // The position is tested again because the finger may have slid off the box since the
        // touch began; such a touch does not start editing.
        if (contains(t.location) && isVisibleInTree()) beginEditing();
    };
    m_listener = addTouchListener(l);
    return true;
}

EditBox::~EditBox() {
    // The handler reaches the box through a raw pointer, so a dying box must clear it. No delegate
    // is called from here.
    if (g_focused == this) {
        g_focused = nullptr;
        Director::shared().setTextInputHandler(nullptr);
    }
}

EditBox* EditBox::focused() { return g_focused; }

bool EditBox::contains(Vec2 world) const {
    Vec2 p = convertToNodeSpace(world);
    Size s = getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

void EditBox::refresh() {
    bool empty = m_text.empty();
    m_label->setString(empty ? m_placeholder : m_text);
    m_label->setColor(empty ? m_placeholderColor : m_textColor);
}

// Trims to the limit in characters, not bytes. The delegate is not told; editBoxTextChanged comes
// from typed input in insertText.
void EditBox::setText(const std::string& text) {
    m_text = m_maxLength > 0 ? firstChars(text, size_t(m_maxLength)) : text;
    refresh();
}

void EditBox::setPlaceholder(const std::string& text) {
    m_placeholder = text;
    refresh();
}

void EditBox::setMaxLength(int chars) {
    // Zero or a negative number means no limit. Text already in the box is trimmed at once by
    // passing it through setText again.
    m_maxLength = chars > 0 ? chars : 0;
    setText(m_text);
}

void EditBox::setFont(const std::string& fontName, float size) {
    m_font = fontName;
    m_fontSize = size;
    m_label->setFontName(fontName);
    m_label->setFontSize(size);
}

void EditBox::setFontColor(Color3B c) {
    m_textColor = c;
    refresh();
}

void EditBox::setPlaceholderFontColor(Color3B c) {
    m_placeholderColor = c;
    refresh();
}

void EditBox::setTouchPriority(int priority) {
    m_priority = priority;
    // Without a listener the stored priority is enough, because init hands it to the one it
    // creates.
    if (m_listener >= 0) setTouchListenerPriority(m_listener, priority);
}

void EditBox::beginEditing() {
    if (m_editing) return;
    // The old box must end first: it clears its handler and tells its delegate, and once g_focused
    // is overwritten it can no longer be reached from here.
    if (g_focused && g_focused != this) g_focused->endEditing();
    m_editing = true;
    g_focused = this;
    Director::shared().setTextInputHandler([](const std::string& text) {
        if (!g_focused) return;
        Ptr<Node> keep = g_focused->shared_from_this();  // a delegate may drop the box
        g_focused->insertText(text);
    });
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!m_editing) return;
    // Cleared before the delegate is called, so a delegate that calls endEditing again returns at
    // the first line.
    m_editing = false;
    if (g_focused == this) {
        g_focused = nullptr;
        Director::shared().setTextInputHandler(nullptr);
    }
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::insertText(const std::string& text) {
    if (!m_editing) return;
    // A hidden box (its page put away) takes no more text.
    if (!isVisibleInTree()) {
        endEditing();
        return;
    }
    // Compared with the final text below, so a chunk such as "a\b" that changes nothing brings no
    // notice, and a longer chunk brings a single one.
    std::string before = m_text;
    bool returned = false;
    for (size_t i = 0; i < text.size() && !returned;) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\b') {
            popChar(m_text);
            ++i;
            continue;
        }
        if (c == '\n' || c == '\r') {
            returned = true;
            break;
        }
        size_t len = sequenceAt(text, i);
        if (len == 0) {  // not UTF-8: dropped
            ++i;
            continue;
        }
        bool control = len == 1 && (c < 0x20 || c == 0x7f);
        // A full box skips the character but goes on reading, so later backspaces still count.
        // With a limit of 3 and "abc" in the box, "d\be" drops d, removes c and adds e, giving
        // "abe".
        if (!control && (m_maxLength == 0 || countChars(m_text) < size_t(m_maxLength))) m_text += text.substr(i, len);
        i += len;
    }
    if (m_text != before) {
        refresh();
        if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
    }
    if (returned) {
        // The delegate hears of the return while the box is still editing. If it ends the editing
        // itself, the next call does nothing.
        if (m_delegate) m_delegate->editBoxReturn(this);
        endEditing();
    }
}

void EditBox::onExit() {
    endEditing();
    Node::onExit();
}

void EditBox::visit(Renderer& r, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) {
    if (!isVisible()) return;
    Affine world = parentWorld * nodeToParentTransform();
    // Pushed before the children are drawn and popped after the caret, so long text and the caret
    // are both cut at the edge of the box.
    r.pushClip(uprightWorldRect(world, getContentSize()));
    Node::visit(r, parentWorld, parentOpacity, parentColor);
    // An empty box shows its placeholder, whose width must not push the caret along: x is then 7,
    // against 47 for typed text 40 wide.
    if (m_editing) {
        // The caret after the text.
        float x = kPadding + (m_text.empty() ? 0 : m_label->getContentSize().width) + 1;
        float h = m_fontSize;
        Affine at = world * Affine{1, 0, 0, 1, x, (getContentSize().height - h) / 2};
        uint8_t op = uint8_t(int(getOpacity()) * parentOpacity / 255);
        r.fillRect({2, h}, at, {m_textColor.r, m_textColor.g, m_textColor.b, op});
    }
    r.popClip();
}

}  // namespace engine
