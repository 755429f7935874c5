// The words a table's form is written in (foundation/table_forms.cpp holds the forms).
//
// A Form is one place inside a parsed table: its value and its path ("clothing[3].id"). Each
// check either passes, giving the place back for the next check, or throws FormError saying
// which field is wrong and how, in words a person editing the file understands:
//   clothing[3] has no field "id"
//   clothing[3].id must be a whole number, not the text "七"
//
// The same forms also hold a record read back from one of the game's own files (a save) to
// what the game can write there: a Form made over a record with a FormHold sets a number
// outside its range to the nearer end and cuts a text longer than its length at a whole
// character, logging each field it changed with the file's name. The kinds are the readers'
// business there (a save is laid over its template first, and its readers take what they
// can), so a held record fails no kind check of a number; an entry of a list that is not of
// its form is left as it is for its reader, and the other entries are held.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace game {

struct FormError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What holding a record to its form changed: one log line a field, naming the file.
class FormHold {
public:
    explicit FormHold(std::string file) : m_file(std::move(file)) {}
    const std::string& file() const { return m_file; }
    // Fields changed so far.
    int changed() const { return m_changed; }
    // Logs the change of one field (the first lines of a file; then one line for the rest).
    void note(const std::string& path, const std::string& what);
    // Logs how many changes went unlogged; called once holding is over.
    void finish();

private:
    std::string m_file;
    int m_changed = 0;
};

class Form {
public:
    using Json = nlohmann::json;

    // The whole table (path "") or a place inside one.
    explicit Form(const Json& value, std::string path = {}) : m_value(&value), m_path(std::move(path)) {}
    // A record being held to its form (see the head of this file).
    Form(Json& value, FormHold& hold, std::string path = {})
        : m_value(&value), m_path(std::move(path)), m_held(&value), m_hold(&hold) {}

    const Json& value() const { return *m_value; }
    const std::string& path() const { return m_path; }

    // The kind of the value.
    const Form& record() const;
    const Form& list() const;
    const Form& text() const;
    const Form& number() const;
    const Form& whole() const;  // a number without a fraction
    // A list of exactly n entries.
    const Form& size(size_t n) const;
    // A number from lo to hi, both ends allowed.
    const Form& range(double lo, double hi) const;
    // A text of at most n characters (UTF-8).
    const Form& chars(size_t n) const;

    // A field of a record; its absence is an error.
    Form key(const std::string& name) const;
    // A field that may be absent.
    std::optional<Form> optionalKey(const std::string& name) const;
    // Entry i of a list; a shorter list is an error.
    Form at(size_t i) const;
    // Runs a check on every entry of a list, or on every value of a record.
    const Form& each(const std::function<void(const Form&)>& check) const;

    // Shorthands for the common shapes.
    const Form& texts() const;   // a list of texts
    const Form& wholes() const;  // a list of whole numbers
    const Form& wholes(double lo, double hi) const;  // ... each from lo to hi
    // A record whose fields each hold a text.
    const Form& textKeys(std::initializer_list<const char*> names) const;
    // A record whose fields each hold a list of texts of the given length.
    const Form& textLists(std::initializer_list<std::pair<const char*, size_t>> lists) const;
    // A list of n-entry lists, e.g. [["wit", 16], ...].
    const Form& tuples(size_t n, const std::function<void(const Form&)>& entry) const;

    [[noreturn]] void fail(const std::string& what) const;

private:
    const Json* m_value;
    std::string m_path;
    Json* m_held = nullptr;       // the same value, when it is being held
    FormHold* m_hold = nullptr;

    // A place inside this one, held when this one is.
    Form inner(const Json& value, std::string path) const;
};

// How a value is told in a message: "a list", "the text \"七\"", "the number 3" ...
std::string describeJson(const nlohmann::json& value);

}  // namespace game
