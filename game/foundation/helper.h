// Logging of values: helper::print_table joins its arguments into one text, logs it and gives
// it back. Records and lists are written out with their keys, one entry a line. Identifiers of
// the player and the device never reach the log whole (maskedForLog).
#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

namespace game::helper {

// What the log shows in place of an identifier of the player or the device.
inline constexpr const char* kMasked = "****";

// A copy of the record in which each of the named keys that it holds reads "****", for
// logging a record that carries identifiers (the global record's UID and UUID, a server
// reply's Uuid). Anything but a record comes back unchanged.
nlohmann::json maskedForLog(const nlohmann::json& record, std::initializer_list<const char*> keys);

// The serialized text of a value with the given indent (one tab at the top): a number as its
// digits, true/false as such, a text in double quotes with backslash escapes, a list or record
// as "\n<indent>{\n", one "<indent> [key]=value,\n" per entry (nested values one tab deeper,
// list keys counted from 1) and "<indent>}". Any other kind logs
// "can not serialize a <kind> type." and gives "".
std::string serialize(const nlohmann::json& value, const std::string& indent = "\t");

namespace detail {
// One argument's share of the logged text.
std::string piece(const nlohmann::json& v);
inline std::string piece(const std::string& s) { return s; }
inline std::string piece(const char* s) { return s ? std::string(s) : std::string(); }
inline std::string piece(std::nullptr_t) { return {}; }
inline std::string piece(std::nullopt_t) { return {}; }
inline std::string piece(bool) { return {}; }
template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
std::string piece(T v) {
    return std::to_string(static_cast<long long>(v));
}
template <class R, class... A>
std::string piece(const std::function<R(A...)>& f) {
    if (!f) return {};
    std::ostringstream s;
    s << "function: " << static_cast<const void*>(&f);
    return s.str();
}
template <class T>
std::string piece(const std::optional<T>& v) {
    return v ? piece(*v) : std::string();
}
void write(const std::string& text);
}  // namespace detail

// Joins the values in argument order: a list or record as its serialized text, a number in
// whole-number form, a text unchanged, a function as its identity; true, false and nothing
// are skipped. Logs the text and returns it.
template <class... V>
std::string print_table(const V&... values) {
    std::string text;
    ((text += detail::piece(values)), ...);
    detail::write(text);
    return text;
}

}  // namespace game::helper
