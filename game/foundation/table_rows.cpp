/*
 * Reads typed values out of a parsed table through a cursor that pairs a JSON value with its path,
 * in one of two modes. A strict cursor puts its reads through a Form, so a missing field or a
 * wrong kind throws FormError naming the place; a lenient one gives a fallback, an empty text or
 * an empty list instead. Stepping into a field or a list entry yields a new cursor with the same
 * mode and a longer path, so one reader serves both modes. Separately, typed tables enter
 * themselves under their module's name as they are constructed, and hasTableForm looks them up
 * there.
 */
#include "foundation/table_rows.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "foundation/table_form.h"

namespace game {

namespace {

// A whole number of a table, held at the ends of int as the save readers hold theirs.
int wholeOf(const Json& v, int fallback) {
    // The kind is tested first because get<double> throws on a value that is no number.
    if (!v.is_number()) return fallback;
    double d = v.get<double>();
    if (!std::isfinite(d)) return fallback;
    // Clamped before the cast, since converting a double outside int's range is undefined. Within
    // it the cast drops the fraction: 3.9 gives 3, -3.9 gives -3.
    if (d >= 2147483647.0) return 2147483647;
    if (d <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(d);
}

double numberOf(const Json& v, double fallback) {
    if (!v.is_number()) return fallback;
    double d = v.get<double>();
    return std::isfinite(d) ? d : fallback;
}

std::string textOf(const Json& v) { return v.is_string() ? v.get<std::string>() : std::string(); }

// Built on first use, so a typed table constructed during static initialisation finds the map
// ready whichever source file is initialised first.
std::map<std::string, std::vector<const TableRowsBase*>>& registered() {
    // Kept for the program's life, as the typed tables themselves are.
    static auto* m = new std::map<std::string, std::vector<const TableRowsBase*>>();
    return *m;
}

}  // namespace

// Strict only with a value to check: the strict branches below dereference m_value without testing
// it.
RowRead::RowRead(const Json* value, std::string path, bool strict)
    : m_value(value), m_path(std::move(path)), m_strict(strict && value) {}

// Null both for a missing key and for a value that is no record. A key holding JSON null still
// counts as present.
const Json* RowRead::member(const char* key) const {
    if (!m_value || !m_value->is_object()) return nullptr;
    auto it = m_value->find(key);
    return it == m_value->end() ? nullptr : &*it;
}

bool RowRead::has(const char* key) const {
    if (m_strict) Form(*m_value, m_path).record();
    return member(key) != nullptr;
}

int RowRead::whole(const char* key, int fallback) const {
    if (m_strict) return wholeOf(Form(*m_value, m_path).key(key).whole().value(), fallback);
    const Json* v = member(key);
    return v ? wholeOf(*v, fallback) : fallback;
}

double RowRead::number(const char* key, double fallback) const {
    if (m_strict) return numberOf(Form(*m_value, m_path).key(key).number().value(), fallback);
    const Json* v = member(key);
    return v ? numberOf(*v, fallback) : fallback;
}

// Whole as a double, so a large value isn't cut to int's range. Leniently a fraction passes
// through unchanged.
double RowRead::wholeNumber(const char* key, double fallback) const {
    if (m_strict) return numberOf(Form(*m_value, m_path).key(key).whole().value(), fallback);
    return number(key, fallback);
}

std::string RowRead::text(const char* key) const {
    if (m_strict) return textOf(Form(*m_value, m_path).key(key).text().value());
    const Json* v = member(key);
    return v ? textOf(*v) : std::string();
}

// Strictly only a text will do. Leniently a number becomes its whole part in digits: 12.7 gives
// "12".
std::string RowRead::textOrDigits(const char* key) const {
    if (m_strict) return text(key);
    const Json* v = member(key);
    if (!v) return "";
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number()) return std::to_string(wholeOf(*v, 0));
    return "";
}

std::vector<int> RowRead::wholes(const char* key) const {
    std::vector<int> out;
    field(key).each([&](const RowRead& e) {
        // Leniently an entry that is no whole number is left out.
        const Json* v = e.json();
        // Leniently [1, 2.5, 3] gives {1, 3}: later entries move up, so positions in the result
        // may not match the list's.
        if (e.strict() || (v && v->is_number() && std::isfinite(v->get<double>()) &&
                           v->get<double>() == std::floor(v->get<double>())))
            out.push_back(e.asWhole());
    });
    return out;
}

std::vector<std::string> RowRead::texts(const char* key) const {
    std::vector<std::string> out;
    // Leniently an entry that is no text becomes "", which keeps the others at their positions.
    field(key).each([&](const RowRead& e) { out.push_back(e.asText()); });
    return out;
}

std::optional<int> RowRead::optionalWhole(const char* key) const {
    // Strictly the field is required, so nullopt comes only from a lenient read.
    if (m_strict) return whole(key);
    const Json* v = member(key);
    if (!v || !v->is_number() || !std::isfinite(v->get<double>())) return std::nullopt;
    return wholeOf(*v, 0);
}

std::optional<std::string> RowRead::optionalText(const char* key) const {
    if (m_strict) return text(key);
    const Json* v = member(key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

// Leniently a malformed entry becomes nullopt, holding its place so that indices still match the
// table. Entries past the second are ignored there, while the strict form wants exactly two.
std::vector<std::optional<RowRead::Pair>> RowRead::pairs(const char* key) const {
    std::vector<std::optional<Pair>> out;
    if (m_strict) {
        Form(*m_value, m_path).key(key).tuples(2, [&](const Form& pair) {
            out.push_back(Pair{textOf(pair.at(0).text().value()), wholeOf(pair.at(1).whole().value(), 0)});
        });
        return out;
    }
    const Json* list = member(key);
    if (!list || !list->is_array()) return out;
    for (const Json& e : *list) {
        if (e.is_array() && e.size() >= 2 && e[0].is_string() && e[1].is_number() && std::isfinite(e[1].get<double>()))
            out.push_back(Pair{e[0].get<std::string>(), wholeOf(e[1], 0)});
        else
            out.push_back(std::nullopt);
    }
    return out;
}

RowRead RowRead::field(const char* key) const {
    if (m_strict) {
        Form f = Form(*m_value, m_path).key(key);
        // The pointer leads into the table, not into the local Form, so the table must outlive the
        // cursor.
        return RowRead(&f.value(), f.path(), true);
    }
    // An absent field still gives a cursor, with no value, so chained reads end in their
    // fallbacks.
    return RowRead(member(key), m_path.empty() ? key : m_path + "." + key, false);
}

std::optional<RowRead> RowRead::optionalField(const char* key) const {
    if (!has(key)) return std::nullopt;
    return field(key);
}

size_t RowRead::size() const {
    if (m_strict) Form(*m_value, m_path).list();
    return m_value && m_value->is_array() ? m_value->size() : 0;
}

RowRead RowRead::at(size_t i) const {
    if (m_strict) {
        Form f = Form(*m_value, m_path).at(i);
        return RowRead(&f.value(), f.path(), true);
    }
    const Json* v = m_value && m_value->is_array() && i < m_value->size() ? &(*m_value)[i] : nullptr;
    return RowRead(v, m_path + "[" + std::to_string(i) + "]", false);
}

void RowRead::each(const std::function<void(const RowRead& entry)>& read) const {
    const size_t n = size();
    for (size_t i = 0; i < n; ++i) read(at(i));
}

// Checks the length only when strict; a lenient caller can still meet a shorter list, where at()
// past the end gives an empty cursor.
const RowRead& RowRead::sized(size_t n) const {
    if (m_strict) Form(*m_value, m_path).size(n);
    return *this;
}

void RowRead::eachField(const std::function<void(const std::string& key, const RowRead& value)>& read) const {
    if (m_strict) Form(*m_value, m_path).record();
    if (!m_value || !m_value->is_object()) return;
    // Goes through field() so that each value carries its own path and the mode.
    for (auto it = m_value->begin(); it != m_value->end(); ++it) read(it.key(), field(it.key().c_str()));
}

int RowRead::asWhole(int fallback) const {
    if (m_strict) return wholeOf(Form(*m_value, m_path).whole().value(), fallback);
    return m_value ? wholeOf(*m_value, fallback) : fallback;
}

double RowRead::asNumber(double fallback) const {
    if (m_strict) return numberOf(Form(*m_value, m_path).number().value(), fallback);
    return m_value ? numberOf(*m_value, fallback) : fallback;
}

std::string RowRead::asText() const {
    if (m_strict) return textOf(Form(*m_value, m_path).text().value());
    return m_value ? textOf(*m_value) : std::string();
}

bool RowRead::isRecord() const { return m_value && m_value->is_object(); }
bool RowRead::isList() const { return m_value && m_value->is_array(); }
bool RowRead::isText() const { return m_value && m_value->is_string(); }
bool RowRead::isNumber() const { return m_value && m_value->is_number() && std::isfinite(m_value->get<double>()); }

// Returns normally when lenient, so a caller must be able to carry on after it.
void RowRead::fail(const std::string& what) const {
    if (m_strict) Form(*m_value, m_path).fail(what);
}

TableRowsBase::TableRowsBase(std::string module) : m_module(std::move(module)) {
    // Keyed by m_module because the parameter has been moved from. The bare pointer is kept with
    // no removal here, so the object must stay alive and in place as long as lookups are made.
    registered()[m_module].push_back(this);
}

std::vector<const TableRowsBase*> TableRowsBase::ofModule(const std::string& module) {
    // find rather than [], so asking about a module without typed rows adds no empty entry.
    auto it = registered().find(module);
    return it == registered().end() ? std::vector<const TableRowsBase*>{} : it->second;
}

}  // namespace game
