// Tests read and write JSON (saves, tables, dumped node trees) through these two handles, so
// that a test file compiles without the JSON library's header; the library is compiled once,
// in json_spot.cpp.
//
// A Spot is a place in a JSON value that lives elsewhere (the slot save in the registry, a
// table copy, a Doc): its root and the keys and indices from there. It is looked up afresh on
// every use, so a Spot stays good while its parents grow. Reading a place that is not there
// gives null (isNull() true, exists() false); writing makes it, objects and arrays on the way
// included, as the library's own `[]` does. A read of the wrong kind (asInt() of a text, a
// key of an array, an index past the end on a write) throws SpotError naming the path, so a
// test fails with where it looked.
//
// A Doc owns its value: parsed from text, read from a file, or copied.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class Node;
}

namespace jhtest {

struct SpotError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Spot {
public:
    // A place at the root of a value held elsewhere. A Spot of a const value refuses writes.
    explicit Spot(nlohmann::json& root);
    explicit Spot(const nlohmann::json& root);
    Spot(const Spot&) = default;
    Spot(Spot&&) = default;

    Spot operator[](std::string_view key) const;
    Spot operator[](std::size_t index) const;
    Spot operator[](int index) const { return (*this)[std::size_t(index)]; }

    // Writing. Each sets the place to that value.
    const Spot& operator=(long long v) const;
    const Spot& operator=(int v) const { return *this = (long long)v; }
    const Spot& operator=(double v) const;
    const Spot& operator=(bool v) const;
    const Spot& operator=(const char* v) const;
    const Spot& operator=(const std::string& v) const;
    // A Spot cannot be assigned another: `a = b` could mean either writing b's value into a's
    // place or making a name b's place, and the wrong reading would quietly change a save.
    // set() writes the value; a new Spot variable names another place.
    Spot& operator=(const Spot&) = delete;
    // The other place's value, copied (null when it is not there).
    void set(const Spot& other) const;
    // The value a JSON text says ("[1, 2]", "{\"a\": null}", "null").
    void setJson(std::string_view text) const;
    // Appends to an array (a null place becomes one).
    void push(long long v) const;
    void push(int v) const { push((long long)v); }
    void push(const char* v) const;
    void push(const std::string& v) const { push(v.c_str()); }
    void pushJson(std::string_view text) const;
    void push(const Spot& other) const;  // a copy of the other place's value
    // Removes a key of an object, or an element of an array; nothing when it is not there.
    void erase(std::string_view key) const;
    void erase(std::size_t index) const;

    // Reading.
    bool exists() const;
    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    bool isInteger() const;
    bool isBool() const;
    long long asInt() const;  // a number (a whole one, or a double cut toward zero)
    double asNumber() const;
    bool asBool() const;
    std::string asText() const;  // a string
    // The place's value, or the fallback when the place is not there or null.
    long long intOr(long long fallback) const;
    std::string textOr(const std::string& fallback) const;
    std::size_t size() const;  // elements of an array, keys of an object; 0 for anything else
    bool has(std::string_view key) const;  // an object with that key
    std::vector<std::string> keys() const;  // an object's keys, in the library's order
    std::vector<Spot> elements() const;     // an array's elements, or an object's values
    // Compact JSON text of the value ("null" when it is not there); keys in sorted order.
    std::string dump() const;
    // True when the value equals the one the JSON text says.
    bool is(std::string_view jsonText) const;
    // The path from the root, as "/mainData/Money" or "/children/3".
    std::string path() const;

    // The library's value, for code that includes the library (json_spot.cpp, fixtures' .cpp).
    // Made when it is not there yet (a Spot of a const value throws then).
    nlohmann::json& raw() const;

private:
    using Step = std::variant<std::string, std::size_t>;
    nlohmann::json* m_root;
    bool m_readOnly;
    std::vector<Step> m_steps;
    Spot(nlohmann::json* root, bool readOnly, std::vector<Step> steps)
        : m_root(root), m_readOnly(readOnly), m_steps(std::move(steps)) {}
    const nlohmann::json* find() const;
    nlohmann::json& make() const;
    friend class Doc;
};

// gtest prints a Spot by its path and value.
void PrintTo(const Spot& s, std::ostream* os);

class Doc {
public:
    Doc();  // null
    explicit Doc(const nlohmann::json& copy);
    Doc(const Doc& other);
    Doc& operator=(const Doc& other);
    Doc(Doc&&) noexcept;
    Doc& operator=(Doc&&) noexcept;
    ~Doc();

    // The value of a JSON text; throws SpotError naming the fault when it is no JSON.
    static Doc parse(std::string_view text);
    // The value of a JSON file; null when the file is missing or is no JSON.
    static Doc readFile(const std::string& path);

    // The value's root: a Spot of a const Doc refuses writes.
    Spot root();
    Spot root() const;
    Spot operator[](std::string_view key) { return root()[key]; }
    Spot operator[](std::size_t index) { return root()[index]; }
    Spot operator[](int index) { return root()[std::size_t(index)]; }
    Spot operator[](std::string_view key) const { return root()[key]; }
    Spot operator[](std::size_t index) const { return root()[index]; }
    Spot operator[](int index) const { return root()[std::size_t(index)]; }
    bool isNull() const { return root().isNull(); }
    std::string dump() const { return root().dump(); }
    nlohmann::json& raw() { return *m_value; }
    const nlohmann::json& raw() const { return *m_value; }

private:
    std::unique_ptr<nlohmann::json> m_value;
};

void PrintTo(const Doc& d, std::ostream* os);

// The compact text of a JSON text, keys sorted, for comparing with dump().
std::string canonicalJson(std::string_view text);

// Gives a table a changed copy: `table` (held as the game's registry holds its tables) is
// replaced by a copy that `edit` changed; the old value is left as it was.
void editTable(std::shared_ptr<const nlohmann::json>& table, const std::function<void(Spot)>& edit);
// Replaces a table with the value of a JSON text.
void setTable(std::shared_ptr<const nlohmann::json>& table, std::string_view text);

// The node tree engine::dumpTree gives, of the running scene or of a node under it.
Doc nodeTree();
Doc nodeTree(const std::shared_ptr<engine::Node>& root);

}  // namespace jhtest
