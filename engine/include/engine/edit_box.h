// A one-line text field fed by the window's text input.
#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

class EditBox;
class Label;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& text) { (void)text; }
    // Return was pressed (editing then ends).
    virtual void editBoxReturn(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
};

// A tap on the box gives it the focus: from then on the Director's text input goes into it
// ("\b" deletes the last character, "\n" is return and ends editing) until return, a touch
// elsewhere, another box taking the focus, or the box leaving the stage. While the text is
// empty the placeholder shows in grey. Centred on its position (anchor 0.5, 0.5).
class EditBox : public Node {
public:
    static constexpr int kDefaultTouchPriority = 0;
    static constexpr float kDefaultFontSize = 20;

    // background: drawn stretched over the box (nothing for none).
    static Ptr<EditBox> create(Size size, Ptr<Node> background = nullptr) { return makeNode<EditBox>(size, background); }
    using Node::init;
    bool init(Size size, Ptr<Node> background);
    const char* className() const override { return "EditBox"; }
    ~EditBox() override;

    // Sets the text (cut to the maximum length) without telling the delegate.
    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    void setPlaceholder(const std::string& text);
    const std::string& getPlaceholder() const { return m_placeholder; }
    // In characters (UTF-8 code points); 0 = no limit.
    void setMaxLength(int chars);
    int getMaxLength() const { return m_maxLength; }
    void setFont(const std::string& fontName, float size);
    void setFontColor(Color3B c);
    void setPlaceholderFontColor(Color3B c);
    // Not owned.
    void setDelegate(EditBoxDelegate* d) { m_delegate = d; }
    void setTouchPriority(int priority);

    void beginEditing();
    void endEditing();
    bool isEditing() const { return m_editing; }
    // The box that has the focus, if any.
    static EditBox* focused();

    // Text as it comes from the window (or a script's `type`).
    void insertText(const std::string& text);

    void onExit() override;
    void visit(Renderer& r, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) override;
    bool clipsChildren() const override { return true; }

private:
    std::string m_text, m_placeholder, m_font;
    float m_fontSize = kDefaultFontSize;
    int m_maxLength = 0;
    bool m_editing = false;
    Color3B m_textColor = colors::White;
    Color3B m_placeholderColor{160, 160, 160};
    EditBoxDelegate* m_delegate = nullptr;
    int m_priority = kDefaultTouchPriority;
    int m_listener = -1;
    Ptr<Node> m_background;
    Ptr<Label> m_label;
    void refresh();
    bool contains(Vec2 world) const;
};

}  // namespace engine
