// Small shared helpers: the platform query, text splitting, the form (URL) codec, the typing
// step of UTF-8 text and the cut of an item card's line, a whole-file JSON reader, the
// back-key quit layer and the two touch blockers.
// (The music look-up is in foundation/music.h, the save files in foundation/save_data.h.)
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/menu.h"

namespace game::common {

// The running platform: "windows", "mac", "android" or "ios"; nothing on any other.
std::optional<std::string> CC_TARGET_PLATFORM();

// The fields between plain (not pattern) occurrences of the separator, empty fields kept:
// n occurrences give n + 1 fields, "" gives one empty field. Nothing for an empty separator.
std::optional<std::vector<std::string>> split(std::string_view text, std::string_view separator);

// Form encoding: each line feed becomes CR LF, each byte other than an ASCII letter, digit,
// '.', '-' or space becomes '%' and two upper-case hex digits, then each space becomes '+'.
std::string urlencode(std::string_view value);
// A number is encoded as its text; a whole number, stored as a fraction type or not, has no
// fraction ("3", not "3.0").
std::string urlencodeReal(double value);  // a number with a fraction, as JSON writes it
template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
std::string urlencode(T value) {
    if constexpr (std::is_integral_v<T>) {
        return urlencode(std::string_view(std::to_string(value)));
    } else {
        double d = static_cast<double>(value);
        if (d > -1e15 && d < 1e15 && d == static_cast<double>(static_cast<long long>(d)))
            return urlencode(std::string_view(std::to_string(static_cast<long long>(d))));
        return urlencodeReal(d);
    }
}
// '+' becomes a space, '%' with two hex digits (either case) that byte, CR LF a line feed.
// A '%' not followed by two hex digits stays as it is.
std::string urldecode(std::string_view text);

// The typing step of text typed out character by character (the dialogue box, the opening
// story): how many bytes the character that starts at byte `pos` takes, so that a step never
// splits a character. 1 for an ASCII byte (a newline included), 2, 3 or 4 by the lead byte of a
// longer character, never past the end of the text nor over a byte that does not continue the
// character; a stray or invalid byte is a step of its own. 0 at or past the end.
size_t utf8CharacterLength(std::string_view text, size_t pos);

// A line of an item card (the shop's goods pop-up, the bag's card) shows at most this many
// bytes of UTF-8 on one strip: 14 characters of three bytes.
inline constexpr size_t ItemCardLineBytes = 42;
// The longest head of the text that takes at most maxBytes bytes and ends between two whole
// characters (as the typing step counts them), and the rest of the text after it. A text
// within maxBytes is all head.
struct TextCut {
    std::string head;
    std::string rest;
};
TextCut cutAtWholeCharacter(std::string_view text, size_t maxBytes);

// The JSON value of a whole file: its lines joined without their line ends, then decoded.
// A relative path is looked up in the resource search paths. A file that cannot be opened
// logs the path followed by "不存在"; one that does not decode logs why; both give nothing.
std::optional<nlohmann::json> readJson(const std::string& path);

// The back-key quit layer that the title, opening and game scenes hold at drawing order
// QuitLayerZ. On Android the back key opens the quit prompt "确定退出？" (OK ends the program,
// cancel closes the prompt) when none is open; on any other platform the layer does nothing.
engine::Ptr<engine::Layer> Android_quitCallback();
// The same quit prompt on any platform, for the desktop window's close and Escape: opens it in
// the scene's quit layer when none is up (false when the scene holds no quit layer or one is
// up already), tells whether one is up, and closes it as its cancel does (false when none was).
bool openQuitPrompt(const engine::Ptr<engine::Node>& scene);
bool isQuitPromptOpen(const engine::Ptr<engine::Node>& scene);
bool closeQuitPrompt(const engine::Ptr<engine::Node>& scene);

// A touch blocker: a menu at touch priority NoCallPriority, at (0, 0) with the given size,
// whose one item is a coloured layer of that size; it claims every touch inside the rectangle.
// A tap calls the handler when there is one. The caller adds the menu where it needs it.
struct CallLayer {
    engine::Ptr<engine::Menu> menu;
    engine::Ptr<engine::MenuItemSprite> item;
};
// Dimming: black at alpha 100.
CallLayer noCallLayer(engine::Size size, std::function<void()> onTap = {});
// Invisible: fully transparent.
CallLayer noColorCallLayer(engine::Size size, std::function<void()> onTap = {});

}  // namespace game::common
