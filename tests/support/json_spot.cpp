/*
 * Resolves paths of keys and indices inside JSON values to read, write or compare what they reach.
 * A Spot keeps a bare pointer to a root it does not own, so the root must outlive it. Reads go
 * through find(), which changes nothing, and writes through make(), which creates what is absent.
 * Doc supplies an owned root on the heap, and the table helpers swap in a new value instead of
 * changing a shared one.
 */
#include "support/json_spot.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/testing.h"

namespace jhtest {

using nlohmann::json;

namespace {

json parseOrThrow(std::string_view text) {
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        throw SpotError("not JSON: " + std::string(e.what()) + " in \"" + std::string(text.substr(0, 200)) + "\"");
    }
}

}  // namespace

Spot::Spot(json& root) : m_root(&root), m_readOnly(false) {}
// The cast only lets both kinds of root share one pointer type; m_readOnly is what makes make()
// refuse to write.
Spot::Spot(const json& root) : m_root(const_cast<json*>(&root)), m_readOnly(true) {}

Spot Spot::operator[](std::string_view key) const {
    auto steps = m_steps;
    steps.emplace_back(std::string(key));
    return Spot(m_root, m_readOnly, std::move(steps));
}

Spot Spot::operator[](std::size_t index) const {
    auto steps = m_steps;
    steps.emplace_back(index);
    return Spot(m_root, m_readOnly, std::move(steps));
}

std::string Spot::path() const {
    std::string p;
    for (const auto& s : m_steps) {
        p += '/';
        if (auto k = std::get_if<std::string>(&s))
            p += *k;
        else
            p += std::to_string(std::get<std::size_t>(s));
    }
    return p.empty() ? "/" : p;
}

// Gives null at the first step that does not fit: in {"a": [5]}, /a/0 finds 5, /a/1 is out of
// range and /a/b asks an array for a key.
const json* Spot::find() const {
    const json* j = m_root;
    for (const auto& s : m_steps) {
        if (auto k = std::get_if<std::string>(&s)) {
            if (!j->is_object()) return nullptr;
            auto it = j->find(*k);
            if (it == j->end()) return nullptr;
            j = &*it;
        } else {
            std::size_t i = std::get<std::size_t>(s);
            if (!j->is_array() || i >= j->size()) return nullptr;
            j = &(*j)[i];
        }
    }
    return j;
}

// Nulls on the way become what the next step needs: on a null root the steps "a", 0 leave {"a":
// [null]}. What follows a created null is null too, so the checks can only fail before the first
// change, and a throw leaves the value as it was.
json& Spot::make() const {
    if (m_readOnly) throw SpotError(path() + ": written through a Spot of a const value");
    json* j = m_root;
    std::string at;
    for (const auto& s : m_steps) {
        if (auto k = std::get_if<std::string>(&s)) {
            at += "/" + *k;
            if (!j->is_null() && !j->is_object()) throw SpotError(at + ": a key of a " + j->type_name());
            j = &(*j)[*k];
        } else {
            std::size_t i = std::get<std::size_t>(s);
            at += "/" + std::to_string(i);
            if (!j->is_null() && !j->is_array()) throw SpotError(at + ": an index of a " + j->type_name());
            // An index equal to the size is let through, because the library then appends a null:
            // for an array of 2, index 2 grows it and index 3 throws.
            if (j->is_array() && i > j->size())
                throw SpotError(at + ": past the end of an array of " + std::to_string(j->size()));
            j = &(*j)[i];
        }
    }
    return *j;
}

json& Spot::raw() const {
    if (m_readOnly) {
        const nlohmann::json* j = find();
        if (!j) throw SpotError(path() + ": not there");
        return const_cast<nlohmann::json&>(*j);
    }
    return make();
}

const Spot& Spot::operator=(long long v) const {
    make() = v;
    return *this;
}
const Spot& Spot::operator=(double v) const {
    make() = v;
    return *this;
}
const Spot& Spot::operator=(bool v) const {
    make() = v;
    return *this;
}
// Without this overload a literal would pick the bool one, since pointer to bool is a built-in
// conversion and std::string needs a constructor, and true would be stored.
const Spot& Spot::operator=(const char* v) const {
    make() = v;
    return *this;
}
const Spot& Spot::operator=(const std::string& v) const {
    make() = v;
    return *this;
}
// make() can grow an array and move its elements, as when /list/2 is set from /list/0 in an array
// of 2, so find()'s pointer must not be used after it.
void Spot::set(const Spot& other) const {
    const nlohmann::json* o = other.find();
    nlohmann::json copy = o ? *o : nlohmann::json();  // copied first: the two may overlap
    make() = std::move(copy);
}

// The right side of an assignment is evaluated first, so bad text throws before make() has created
// anything.
void Spot::setJson(std::string_view text) const { make() = parseOrThrow(text); }

namespace {
nlohmann::json& arrayAt(nlohmann::json& j, const std::string& path) {
    if (j.is_null()) j = nlohmann::json::array();
    if (!j.is_array()) throw SpotError(path + ": pushed to a " + j.type_name());
    return j;
}
}  // namespace

void Spot::push(long long v) const { arrayAt(make(), path()).push_back(v); }
void Spot::push(const char* v) const { arrayAt(make(), path()).push_back(v); }
void Spot::pushJson(std::string_view text) const { arrayAt(make(), path()).push_back(parseOrThrow(text)); }
void Spot::push(const Spot& other) const {
    const nlohmann::json* o = other.find();
    nlohmann::json copy = o ? *o : nlohmann::json();  // copied first: the two may overlap
    arrayAt(make(), path()).push_back(std::move(copy));
}

// Looks before calling make(), which would otherwise create the absent place and its parents just
// to remove nothing.
void Spot::erase(std::string_view key) const {
    if (!find() || !find()->is_object()) return;
    make().erase(std::string(key));
}

// Later elements move down: after erase(0) on [7, 8, 9], a Spot at index 1 reads 9 where it read
// 8.
void Spot::erase(std::size_t index) const {
    const nlohmann::json* j = find();
    if (!j || !j->is_array() || index >= j->size()) return;
    make().erase(index);
}

bool Spot::exists() const { return find() != nullptr; }
bool Spot::isNull() const {
    const nlohmann::json* j = find();
    return !j || j->is_null();
}
bool Spot::isObject() const {
    const nlohmann::json* j = find();
    return j && j->is_object();
}
bool Spot::isArray() const {
    const nlohmann::json* j = find();
    return j && j->is_array();
}
bool Spot::isString() const {
    const nlohmann::json* j = find();
    return j && j->is_string();
}
bool Spot::isNumber() const {
    const nlohmann::json* j = find();
    return j && j->is_number();
}
bool Spot::isInteger() const {
    const nlohmann::json* j = find();
    return j && j->is_number_integer();
}
bool Spot::isBool() const {
    const nlohmann::json* j = find();
    return j && j->is_boolean();
}

namespace {
// Callers work out ok beforehand, so they must guard it against a null j themselves; testing j
// first here keeps "not there" and "wrong kind" as separate messages.
const nlohmann::json& readable(const nlohmann::json* j, const Spot& s, bool ok, const char* want) {
    if (!j) throw SpotError(s.path() + ": not there (" + want + " wanted)");
    if (!ok) throw SpotError(s.path() + ": a " + j->type_name() + " " + j->dump() + ", not " + want);
    return *j;
}
}  // namespace

long long Spot::asInt() const {
    const nlohmann::json* j = find();
    const auto& v = readable(j, *this, j && j->is_number(), "a number");
    // Cuts 2.9 to 2 and -2.9 to -2. Stored integers skip the double, which would lose digits of
    // some values above 2^53.
    return v.is_number_float() ? (long long)v.get<double>() : v.get<long long>();
}
double Spot::asNumber() const {
    const nlohmann::json* j = find();
    return readable(j, *this, j && j->is_number(), "a number").get<double>();
}
bool Spot::asBool() const {
    const nlohmann::json* j = find();
    return readable(j, *this, j && j->is_boolean(), "a boolean").get<bool>();
}
std::string Spot::asText() const {
    const nlohmann::json* j = find();
    return readable(j, *this, j && j->is_string(), "a string").get<std::string>();
}

long long Spot::intOr(long long fallback) const { return isNull() ? fallback : asInt(); }
std::string Spot::textOr(const std::string& fallback) const { return isNull() ? fallback : asText(); }

// The library counts a lone text or number as 1, hence the test of the kind.
std::size_t Spot::size() const {
    const nlohmann::json* j = find();
    return j && (j->is_array() || j->is_object()) ? j->size() : 0;
}

bool Spot::has(std::string_view key) const {
    const nlohmann::json* j = find();
    return j && j->is_object() && j->contains(key);
}

std::vector<std::string> Spot::keys() const {
    std::vector<std::string> out;
    const nlohmann::json* j = find();
    if (j && j->is_object())
        for (auto it = j->begin(); it != j->end(); ++it) out.push_back(it.key());
    return out;
}

std::vector<Spot> Spot::elements() const {
    std::vector<Spot> out;
    const nlohmann::json* j = find();
    if (j && j->is_array())
        for (std::size_t i = 0; i < j->size(); ++i) out.push_back((*this)[i]);
    else if (j && j->is_object())
        for (auto it = j->begin(); it != j->end(); ++it) out.push_back((*this)[std::string_view(it.key())]);
    return out;
}

std::string Spot::dump() const {
    const nlohmann::json* j = find();
    return j ? j->dump() : "null";
}

// Compares values, so spacing and key order do not matter; an absent place counts as null.
bool Spot::is(std::string_view jsonText) const {
    const nlohmann::json* j = find();
    return (j ? *j : nlohmann::json()) == parseOrThrow(jsonText);
}

void PrintTo(const Spot& s, std::ostream* os) { *os << s.path() << " = " << s.dump(); }

Doc::Doc() : m_value(std::make_unique<nlohmann::json>()) {}
Doc::Doc(const nlohmann::json& copy) : m_value(std::make_unique<nlohmann::json>(copy)) {}
Doc::Doc(const Doc& other) : m_value(std::make_unique<nlohmann::json>(*other.m_value)) {}
Doc& Doc::operator=(const Doc& other) {
    // Writes into the value already held, so Spots taken from this Doc stay good and see the new
    // content.
    if (this != &other) *m_value = *other.m_value;
    return *this;
}
// Spots of the source follow the heap value here. The source gets a fresh null because root()
// dereferences m_value without a test.
Doc::Doc(Doc&& other) noexcept : m_value(std::move(other.m_value)) {
    other.m_value = std::make_unique<nlohmann::json>();
}
Doc& Doc::operator=(Doc&& other) noexcept {
    std::swap(m_value, other.m_value);
    return *this;
}
// Defined here because unique_ptr needs the complete JSON type to delete it, and the header has
// only a forward declaration.
Doc::~Doc() = default;

Doc Doc::parse(std::string_view text) { return Doc(parseOrThrow(text)); }

Doc Doc::readFile(const std::string& path) {
    Doc d;
    auto text = engine::FileUtils::shared().readFile(path);
    if (!text) return d;
    *d.m_value = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions off, a failed parse gives a discarded value; null makes it read like a
    // missing file.
    if (d.m_value->is_discarded()) *d.m_value = nullptr;
    return d;
}

Spot Doc::root() { return Spot(*m_value); }
// A const unique_ptr still gives a non-const value, so without the cast the writable Spot
// constructor would be chosen.
Spot Doc::root() const { return Spot(static_cast<const nlohmann::json&>(*m_value)); }

void PrintTo(const Doc& d, std::ostream* os) { *os << d.dump(); }

std::string canonicalJson(std::string_view text) { return parseOrThrow(text).dump(); }

// The table is replaced only after edit returns, so an edit that throws leaves it alone; a null
// table pointer starts from JSON null.
void editTable(std::shared_ptr<const nlohmann::json>& table, const std::function<void(Spot)>& edit) {
    auto copy = std::make_shared<nlohmann::json>(table ? *table : nlohmann::json());
    edit(Spot(*copy));
    table = std::move(copy);
}

void setTable(std::shared_ptr<const nlohmann::json>& table, std::string_view text) {
    table = std::make_shared<const nlohmann::json>(parseOrThrow(text));
}

Doc nodeTree() { return Doc(engine::dumpTree()); }
Doc nodeTree(const std::shared_ptr<engine::Node>& root) { return Doc(engine::dumpTree(root)); }

}  // namespace jhtest
