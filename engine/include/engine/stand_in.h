// Stand-ins for pictures that are not on disk. The stand-in sheet (res/stand_ins.json) gives a
// picture path or atlas frame its kind and caption; each kind is drawn as what such a picture
// shows: a button that says what it does, a background that says where the player is, a
// portrait that says who speaks. A picture the sheet does not know is drawn as a tinted box
// with its file name, and logged once.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/types.h"

struct SDL_Surface;

namespace engine {

enum class StandInKind {
    Button,      // a plate with its caption centred, fitted to the plate
    Caption,     // words alone on a clear ground: a caption picture laid over a plate
    Icon,        // a badge with a caption of one to four characters
    Background,  // opaque, a calm colour by family, its caption small in a corner
    Frame,       // a plain piece without text: pieces laid side by side join
    Bar,         // a progress strip or track: a plain bar
    Plain,       // a panel over which the code draws its own text: no caption
    Portrait,    // a standing figure's silhouette with the speaker's name
    Head,        // a head-and-shoulders silhouette with the speaker's name
    Figure,      // one part of a dressed figure, in a colour from the item's id
    Goods,       // a good's icon: a tile with the good's name
    Text,        // a page that says something: a title, its text and what a tap does
    Overlay,     // a translucent veil or dimmer
    Unlisted,    // no sheet entry: a tinted box with the file name
};

const char* standInKindName(StandInKind k);
std::optional<StandInKind> standInKindFromName(const std::string& name);

struct StandInEntry {
    StandInKind kind = StandInKind::Plain;
    std::string caption;  // what the picture says; a portrait's or head's speaker name
    std::string family;   // the palette family within the kind ("room", "street", …)
    std::string text;     // a text picture's body ('\n' between paragraphs)
    std::string footer;   // a text picture's last line (what a tap does)
    std::string corner;   // where a background's caption sits: "tl", "tr", "bl", "br"
    std::string edges;    // a frame piece's edged sides, of "lrtb"; empty: all four
    std::string part;     // a figure part's name: body, head, face, hair, clothes, necklace, earrings,
                          // flowerpot, runner, fighter_up/centre/down; a portrait's "dog"
    std::string glyph;    // an icon drawn as a sign rather than words: camera, forbid, tick, cross,
                          // up, down, left, right, dot, heart
    Rect textBox;         // a text picture's card, in its points from the top-left; empty: centred
    bool pressed = false; // the pressed twin of a button or caption: darker
    bool cells = false;   // a caption whose characters each fill one equal cell, left to right
                          // (a strip of digits the code cuts up)
    int alpha = 255;      // an overlay's or translucent panel's opacity
};

// Colours of one kind (and family): the plate, its edge and the words drawn on it.
struct StandInPalette {
    Color3B plate{60, 60, 70}, edge{180, 160, 110}, text{255, 255, 255};
};

// What a stand-in texture shows; tests and tree dumps read it.
struct StandInLook {
    StandInKind kind = StandInKind::Unlisted;
    std::string caption;  // the words drawn on it, lines joined ("" for none)
    Rect captionBox;      // where they are, in the picture's points from its top-left (y down)
    bool opaque = false;  // every pixel covers what lies under it
    // The colour of the ground words are drawn on over it, and how much of what lies beneath
    // it covers there (0: a picture of words or lines alone).
    Color3B plate;
    uint8_t plateAlpha = 0;
    // A part that covers wholly whatever the rest lets through (a guide's card on its veil),
    // in the picture's points from its top-left; empty for none.
    Rect coverBox;
    bool portrait = false;  // a figure's name: figures standing together may cover each other's
    // Its words do not fit even at the smallest size and run past their box (a caption the
    // code gives a control too long for its plate, a page's text too long for its card).
    bool cut = false;
};

class StandInSheet {
public:
    static StandInSheet& shared();
    // The entry for a picture path or frame name: the key itself, then its base name, then the
    // longest '*' pattern that matches it; nothing when the sheet does not know it.
    const StandInEntry* find(const std::string& key);
    // A kind's colours for a family: "kind/family", else the kind's own, else a default.
    StandInPalette palette(StandInKind kind, const std::string& family);
    // The font captions are set in (a name the font cache resolves).
    const std::string& fontName();
    // Every entry by key and every palette by "kind" or "kind/family", as read.
    const std::map<std::string, StandInEntry>& entries();
    const std::map<std::string, StandInPalette>& palettes();
    // Reads the sheet again on next use (tests that change the resource folders).
    void reload() {
        m_loaded = false;
        ++m_generation;
    }
    // Counts the reloads: a stand-in drawn under another count was drawn from another sheet.
    uint64_t generation() const { return m_generation; }

private:
    bool m_loaded = false;
    uint64_t m_generation = 0;
    std::map<std::string, StandInEntry> m_entries;
    std::vector<std::string> m_patterns;  // keys with '*', longest first
    std::map<std::string, StandInPalette> m_palettes;
    std::string m_font;
    void load();
};

// A caption set to fit a box: the largest font size (maxPx down to minPx) at which its lines,
// one if it can, else two or three broken between characters, lie inside the box.
struct CaptionFit {
    int fontPx = 0;
    std::vector<std::string> lines;
    Size size;          // of the set lines
    bool fits = false;  // false: even minPx on three lines overflows (lines are then minPx)
};
CaptionFit fitCaption(const std::string& text, Size box, int maxPx, int minPx = 11);

// The box a kind's caption is fitted into, in a picture of that size (from its top-left), and
// the largest font size it is set in there.
Rect standInCaptionArea(StandInKind kind, Size picture);
int standInCaptionMaxPx(StandInKind kind, Size picture);

// Draws the stand-in for key at size: its sheet entry's kind with caption (or, when given,
// captionOverride: the caption of the control it serves); the file name when the sheet has no
// entry. Returns a new RGBA surface (the caller frees it) and fills look.
SDL_Surface* drawStandIn(const std::string& key, Size size, const std::string& captionOverride, StandInLook& look);

// WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(Color3B a, Color3B b);

}  // namespace engine
