#include "engine/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// nlohmann's message without its "[json.exception...] parse error at line L, column C: " head.
std::string reasonOf(const std::string& what) {
    size_t col = what.find("column ");
    if (col != std::string::npos) {
        size_t sep = what.find(": ", col);
        if (sep != std::string::npos) return what.substr(sep + 2);
    }
    size_t bracket = what.find("] ");
    if (bracket != std::string::npos) return what.substr(bracket + 2);
    return what;
}

// Finds where the parser stopped, for the faults it reports without a place (a number beyond
// the double range): a second pass that builds nothing.
struct FaultPlace : nlohmann::json_sax<Json> {
    size_t byte = 0;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        byte = position;
        return false;
    }
};

// "<origin>:<line>:<column>: <reason>" for a fault after `byte` bytes (1-based: the last byte
// read).
JsonError errorAt(std::string_view text, const std::string& origin, size_t byte, const std::string& what) {
    size_t upTo = std::min<size_t>(byte > 0 ? byte - 1 : 0, text.size());
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < upTo; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    size_t column = upTo - lineStart + 1;
    return JsonError(origin + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + reasonOf(what));
}

}  // namespace

Json parseJson(std::string_view text, const std::string& origin) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        throw errorAt(text, origin, e.byte, e.what());
    } catch (const Json::exception& e) {
        // Any other fault of the library (out_of_range 406 for 1e400) is a bad document too.
        FaultPlace place;
        try {
            Json::sax_parse(text.begin(), text.end(), &place);
        } catch (const Json::exception&) {
        }
        throw errorAt(text, origin, place.byte, e.what());
    }
}

std::optional<Json> tryParseJson(std::string_view text) {
    try {
        Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (j.is_discarded()) return std::nullopt;
        return j;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace engine
