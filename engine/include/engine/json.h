// JSON reading and writing (nlohmann::json), with parse errors that say where they are.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::json;

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses a whole JSON text. On bad input (anything the JSON library refuses: a syntax error,
// a number beyond the double range such as 1e400, ...) throws JsonError whose message reads
// "<origin>:<line>:<column>: <reason>", e.g. "jsondata/music.json:3:14: syntax error ...".
// Lines and columns count from 1; columns count bytes.
Json parseJson(std::string_view text, const std::string& origin);

// The parsed value, or nothing when the text is not valid JSON (as parseJson refuses it).
// Logs nothing.
std::optional<Json> tryParseJson(std::string_view text);

}  // namespace engine
