/*
 * Turns JSON values into log text and masks chosen keys. serialize recurses through lists and
 * records and quotes their texts and keys; detail::piece gives print_table its flatter form,
 * passing only lists and records on to serialize and leaving a top-level text unquoted.
 */
#include "foundation/helper.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace game::helper {

namespace {
// Escaping line breaks keeps each entry on one line, and escaping quotes keeps the end of the text
// clear.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\0': out += "\\0"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

const char* kindName(const nlohmann::json& v) {
    if (v.is_null()) return "nil";
    if (v.is_binary()) return "userdata";
    return v.type_name();
}
}  // namespace

std::string serialize(const nlohmann::json& value, const std::string& indent) {
    // Integers come first because is_number is true for them too; fractions go to dump and keep
    // their decimals.
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number()) return value.dump();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_string()) return quoted(value.get<std::string>());
    if (value.is_array() || value.is_object()) {
        std::string out = "\n" + indent + "{\n";
        std::string inner = indent + "\t";
        if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i)
                out += indent + " [" + std::to_string(i + 1) + "]=" + serialize(value[i], inner) + ",\n";
        } else {
            for (auto it = value.begin(); it != value.end(); ++it)
                out += indent + " [" + quoted(it.key()) + "]=" + serialize(it.value(), inner) + ",\n";
        }
        return out + indent + "}";
    }
    // Inside a list or record the entry still appears, without a value: a null in second place
    // gives "[2]=,".
    engine::log(std::string("can not serialize a ") + kindName(value) + " type.");
    return {};
}

nlohmann::json maskedForLog(const nlohmann::json& record, std::initializer_list<const char*> keys) {
    nlohmann::json copy = record;
    if (!copy.is_object()) return copy;
    // contains is asked first because writing through copy[key] would add a key the record lacks.
    for (const char* key : keys)
        if (copy.contains(key)) copy[key] = kMasked;
    return copy;
}

namespace detail {
std::string piece(const nlohmann::json& v) {
    if (v.is_array() || v.is_object()) return serialize(v);
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    // The cast drops the fraction towards zero, so 2.9 logs as 2 and -2.9 as -2, while serialize
    // keeps 2.9.
    if (v.is_number()) return std::to_string(static_cast<long long>(v.get<double>()));
    if (v.is_string()) return v.get<std::string>();
    return {};
}
void write(const std::string& text) { engine::log(text); }
}  // namespace detail

}  // namespace game::helper
