// TTF text labels (UTF-8, Chinese included), with wrapping and alignment.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/node.h"

struct _TTF_Font;

namespace engine {

class Texture;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class FontCache {
public:
    static FontCache& shared();
    // The font file for a name: res/fonts/<name> when present, else the system CJK font.
    std::string resolve(const std::string& fontName);
    _TTF_Font* font(const std::string& fontName, int pixelSize);
    void clear();

private:
    struct Entry;
    std::vector<std::pair<std::string, _TTF_Font*>> m_fonts;
    // Each font file's bytes, read once and shared by its sizes. FreeType reads glyphs from the
    // font as it draws them; from the file itself that costs a seek and a read for every glyph
    // not cached, which made the typing of Chinese text mostly system calls.
    std::vector<std::pair<std::string, std::shared_ptr<const std::string>>> m_files;
};

class Label : public Node {
public:
    // dimensions 0 x 0: one line per '\n', as wide as the text. A width wraps the text.
    static Ptr<Label> create(const std::string& text, const std::string& font, float size,
                             Size dimensions = {}, TextHAlignment h = TextHAlignment::Left,
                             TextVAlignment v = TextVAlignment::Top) {
        return makeNode<Label>(text, font, size, dimensions, h, v);
    }
    using Node::init;
    bool init(const std::string& text, const std::string& font, float size, Size dimensions,
              TextHAlignment h, TextVAlignment v);
    const char* className() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontSize(float s);
    float getFontSize() const { return m_fontSize; }
    void setFontName(const std::string& f);
    void setDimensions(Size d);
    Size getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment a);
    void setVerticalAlignment(TextVAlignment a);
    // Number of lines after wrapping.
    int getLineCount();
    // The text of each line as drawn, after wrapping.
    const std::vector<std::string>& getLines() const { return m_lineTexts; }

    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    std::string m_text, m_font;
    float m_fontSize = 20;
    Size m_dimensions;
    TextHAlignment m_h = TextHAlignment::Left;
    TextVAlignment m_v = TextVAlignment::Top;
    Ptr<Texture> m_texture;
    float m_texScale = 1;
    std::vector<std::string> m_lineTexts;
    bool m_withoutFonts = false;  // built while no font system was up: sized by estimate only
    void rebuild();
};

}  // namespace engine
