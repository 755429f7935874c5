// Logging of values: helper::print_table joins its arguments into one text, logs it and gives
// it back. Records and lists are written out with their keys, one entry a line.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

namespace game::helper {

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
