// TTF text labels (UTF-8, Chinese included), with wrapping and alignment.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // Looked up once per name.
    std::string resolve(const std::string& fontName);
    _TTF_Font* font(const std::string& fontName, int pixelSize);
    // The width in pixels of one character (UTF-8) in a font, measured once per font.
    int characterWidth(_TTF_Font* font, std::string_view character);
    void clear();

private:
    std::unordered_map<std::string, std::string> m_paths;     // font name -> file
    std::unordered_map<std::string, _TTF_Font*> m_byName;     // name#size -> font
    std::vector<std::pair<std::string, _TTF_Font*>> m_fonts;  // file#size -> font
    std::unordered_map<_TTF_Font*, std::unordered_map<std::string, int>> m_widths;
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

    // Setting what a label already shows draws nothing again.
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
    // Shows only the first `bytes` bytes of the text (whole characters), on the lines the whole
    // text is set on: typing reveals a line laid out once, and nothing reflows as it grows.
    // npos, the default, shows it all; a new text shows all of itself again.
    void setShownLength(size_t bytes);
    size_t getShownLength() const { return m_shown; }
    // How many times the label has set its text into a picture (tests count them).
    uint64_t getRenderCount() const { return m_renders; }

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
    // Where each line sits in the picture (pixels) and, for each of its characters, the end of
    // that character in the text: what a shown length reveals of it.
    struct LinePlace {
        int x = 0, y = 0, h = 0;
        std::vector<size_t> ends;
    };
    std::vector<LinePlace> m_places;
    size_t m_shown = std::string::npos;
    // The revealed width of the line being typed, kept for its count of characters.
    int m_partLine = -1, m_partCount = -1, m_partWidth = 0;
    uint64_t m_renders = 0;
    bool m_withoutFonts = false;  // built while no font system was up: sized by estimate only
    void rebuild();
    int revealedWidth(size_t line, size_t count);
};

}  // namespace engine
