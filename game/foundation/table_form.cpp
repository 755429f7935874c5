/*
 * Checks JSON values against an expected form, in one of two modes. Without a FormHold the first
 * mismatch throws a FormError naming the field; with one, out-of-range numbers and overlong texts
 * are changed in place and noted instead, though a wrong kind can still throw. key() and at()
 * return a Form for the part below, which carries the longer path and the same hold, so chained
 * calls walk down the value. finish() belongs after the last check, since it reports the changes
 * that note() counted without logging.
 */
#include "foundation/table_form.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace game {

namespace {

constexpr size_t kQuoted = 40;  // bytes of a text shown in a message

std::string where(const std::string& path) { return path.empty() ? "the table" : path; }

// Decides whether a key can follow a dot in a path. The loop takes unsigned char because
// std::isalnum is undefined for negative values, which bytes of UTF-8 text can be.
bool plainName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

// The first bytes of a text, cut between two UTF-8 characters.
std::string head(const std::string& text) {
    if (text.size() <= kQuoted) return text;
    // text[cut] is the first byte left out. If it continues a character, the cut moves back to
    // that character's start: one lying in bytes 39 to 41 is dropped whole and 39 bytes remain.
    size_t cut = kQuoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "…";
}

// A bound as a person writes it: 999, -9999, 0.5.
std::string bound(double v) {
    // The size limit keeps the cast within long long; larger bounds are printed by %g.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The byte length of the first n UTF-8 characters of a text (all of it when it is shorter).
size_t firstCharsBytes(const std::string& text, size_t n) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Byte i starts character n+1, so the first n end just before it. For "aé€" and n = 2 the
        // characters start at 0, 1 and 3, and the result is 3.
        if (chars++ == n) return i;
    }
    return text.size();
}

// Fields of one file logged one by one; past these, a count.
constexpr int kLoggedChanges = 20;

}  // namespace

// Counts each change, including those past the limit: after 23 changes, 20 have their own line and
// finish() reports 3 more.
void FormHold::note(const std::string& path, const std::string& what) {
    if (++m_changed <= kLoggedChanges) engine::log(m_file + ": " + where(path) + " " + what);
}

void FormHold::finish() {
    if (m_changed > kLoggedChanges)
        engine::log(m_file + ": " + std::to_string(m_changed - kLoggedChanges) + " more fields held to what the game writes");
}

std::string describeJson(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::object: return "a record";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::string: return "the text \"" + head(v.get<std::string>()) + "\"";
        case nlohmann::json::value_t::boolean: return v.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::discarded: return "nothing";
        default: return "the number " + v.dump();
    }
}

// Throws every time, so code after a failed test can rely on the condition without returning
// itself.
void Form::fail(const std::string& what) const { throw FormError(where(m_path) + " " + what); }

const Form& Form::record() const {
    if (!m_value->is_object()) fail("must be a record, not " + describeJson(*m_value));
    return *this;
}

const Form& Form::list() const {
    if (!m_value->is_array()) fail("must be a list, not " + describeJson(*m_value));
    return *this;
}

const Form& Form::text() const {
    if (!m_value->is_string()) fail("must be a text, not " + describeJson(*m_value));
    return *this;
}

// Hands the hold down, so that a check deep in the record can change that part in place. m_held is
// set here only together with m_hold; write through it only where a hold is known to exist.
Form Form::inner(const Json& value, std::string path) const {
    Form f(value, std::move(path));
    if (m_hold) {
        // A part of the record being held, which is not const.
        f.m_held = const_cast<Json*>(&value);
        f.m_hold = m_hold;
    }
    return f;
}

const Form& Form::number() const {
    // A held record's readers take true/false where a number goes.
    if (m_hold && m_value->is_boolean()) return *this;
    if (!m_value->is_number()) fail("must be a number, not " + describeJson(*m_value));
    return *this;
}

const Form& Form::whole() const {
    // A held record's readers take the whole part of a fraction, and true/false.
    if (m_hold) return number();
    bool ok = m_value->is_number_integer();
    if (m_value->is_number_float()) {
        double d = m_value->get<double>();
        // Infinity equals its own floor, hence the finite test. 5.0 passes and 5.5 does not.
        ok = std::isfinite(d) && d == std::floor(d);
    }
    if (!ok) fail("must be a whole number, not " + describeJson(*m_value));
    return *this;
}

// A wrong length fails in a held record as well; lists are neither cut nor filled here.
const Form& Form::size(size_t n) const {
    list();
    if (m_value->size() != n)
        fail("must hold " + std::to_string(n) + " entries, not " + std::to_string(m_value->size()));
    return *this;
}

const Form& Form::range(double lo, double hi) const {
    number();
    // True or false in a held record gets past number() and stays as it is, with no bounds
    // applied.
    if (!m_value->is_number()) return *this;
    const double v = m_value->get<double>();
    if (v >= lo && v <= hi) return *this;
    const double end = v < lo ? lo : hi;
    if (!m_hold) fail("must be from " + bound(lo) + " to " + bound(hi) + ", not " + describeJson(*m_value));
    // Noted before the write, because the message quotes the old value that the write replaces.
    m_hold->note(m_path, "held to " + bound(end) + " (the file says " + m_value->dump() + ")");
    // A whole bound is stored as an integer, so the record's text shows 999 and not 999.0. Below
    // 9e15 a double holds whole numbers exactly.
    if (end == std::floor(end) && std::fabs(end) < 9e15)
        *m_held = static_cast<long long>(end);
    else
        *m_held = end;
    return *this;
}

const Form& Form::chars(size_t n) const {
    text();
    const std::string& t = m_value->get_ref<const std::string&>();
    const size_t cut = firstCharsBytes(t, n);
    if (cut == t.size()) return *this;
    if (!m_hold) fail("must hold at most " + std::to_string(n) + " characters, not " + describeJson(*m_value));
    // t refers into the text about to be replaced, so its size is logged first.
    m_hold->note(m_path, "cut to its first " + std::to_string(n) + " characters (the file holds " +
                             std::to_string(t.size()) + " bytes)");
    *m_held = t.substr(0, cut);
    return *this;
}

Form Form::key(const std::string& name) const {
    record();
    auto it = m_value->find(name);
    if (it == m_value->end()) fail("has no field \"" + name + "\"");
    // Names that are not plain go in brackets: field "b-c" of the third entry of "a" reads
    // a[2]["b-c"].
    std::string path = plainName(name) ? (m_path.empty() ? name : m_path + "." + name) : m_path + "[\"" + name + "\"]";
    return inner(*it, std::move(path));
}

// A field holding null counts as present, so a text() or number() on the result fails.
std::optional<Form> Form::optionalKey(const std::string& name) const {
    record();
    if (!m_value->contains(name)) return std::nullopt;
    return key(name);
}

Form Form::at(size_t i) const {
    list();
    if (i >= m_value->size())
        fail("must hold at least " + std::to_string(i + 1) + " entries, not " + std::to_string(m_value->size()));
    return inner((*m_value)[i], m_path + "[" + std::to_string(i) + "]");
}

const Form& Form::each(const std::function<void(const Form&)>& check) const {
    // In a held record an entry not of its form stays as it is, for its reader to judge.
    auto run = [&](const Form& entry) {
        if (!m_hold) return check(entry);
        // A failure ends the check of this entry only. Whatever was already held inside it stays
        // changed, nothing is noted, and the next entry follows.
        try {
            check(entry);
        } catch (const FormError&) {
        }
    };
    if (m_value->is_array()) {
        for (size_t i = 0; i < m_value->size(); ++i) run(at(i));
    } else {
        record();
        for (auto it = m_value->begin(); it != m_value->end(); ++it) run(key(it.key()));
    }
    return *this;
}

const Form& Form::texts() const {
    list();
    return each([](const Form& e) { e.text(); });
}

const Form& Form::wholes() const {
    list();
    return each([](const Form& e) { e.whole(); });
}

const Form& Form::wholes(double lo, double hi) const {
    list();
    // In a held record whole() lets fractions by, so with bounds 0 to 10 a 5.5 stays 5.5 while
    // 12.5 becomes 10.
    return each([lo, hi](const Form& e) { e.whole().range(lo, hi); });
}

const Form& Form::textKeys(std::initializer_list<const char*> names) const {
    for (const char* name : names) key(name).text();
    return *this;
}

const Form& Form::textLists(std::initializer_list<std::pair<const char*, size_t>> lists) const {
    // A missing field or wrong length throws even in a held record; only a bad entry inside a list
    // is passed over, by each().
    for (const auto& [name, n] : lists) key(name).size(n).texts();
    return *this;
}

const Form& Form::tuples(size_t n, const std::function<void(const Form&)>& entry) const {
    list();
    // The length is checked first so that entry can index up to n - 1. In a held record a tuple of
    // another length is left alone and entry is not called for it.
    return each([&](const Form& e) {
        e.size(n);
        entry(e);
    });
}

}  // namespace game
