#include "foundation/table_form.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr size_t kQuoted = 40;  // bytes of a text shown in a message

std::string where(const std::string& path) { return path.empty() ? "the table" : path; }

bool plainName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

// The first bytes of a text, cut between two UTF-8 characters.
std::string head(const std::string& text) {
    if (text.size() <= kQuoted) return text;
    size_t cut = kQuoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "…";
}

}  // namespace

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

const Form& Form::number() const {
    if (!m_value->is_number()) fail("must be a number, not " + describeJson(*m_value));
    return *this;
}

const Form& Form::whole() const {
    bool ok = m_value->is_number_integer();
    if (m_value->is_number_float()) {
        double d = m_value->get<double>();
        ok = std::isfinite(d) && d == std::floor(d);
    }
    if (!ok) fail("must be a whole number, not " + describeJson(*m_value));
    return *this;
}

const Form& Form::size(size_t n) const {
    list();
    if (m_value->size() != n)
        fail("must hold " + std::to_string(n) + " entries, not " + std::to_string(m_value->size()));
    return *this;
}

Form Form::key(const std::string& name) const {
    record();
    auto it = m_value->find(name);
    if (it == m_value->end()) fail("has no field \"" + name + "\"");
    std::string path = plainName(name) ? (m_path.empty() ? name : m_path + "." + name) : m_path + "[\"" + name + "\"]";
    return Form(*it, std::move(path));
}

std::optional<Form> Form::optionalKey(const std::string& name) const {
    record();
    if (!m_value->contains(name)) return std::nullopt;
    return key(name);
}

Form Form::at(size_t i) const {
    list();
    if (i >= m_value->size())
        fail("must hold at least " + std::to_string(i + 1) + " entries, not " + std::to_string(m_value->size()));
    return Form((*m_value)[i], m_path + "[" + std::to_string(i) + "]");
}

const Form& Form::each(const std::function<void(const Form&)>& check) const {
    if (m_value->is_array()) {
        for (size_t i = 0; i < m_value->size(); ++i) check(at(i));
    } else {
        record();
        for (auto it = m_value->begin(); it != m_value->end(); ++it) check(key(it.key()));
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

const Form& Form::textKeys(std::initializer_list<const char*> names) const {
    for (const char* name : names) key(name).text();
    return *this;
}

const Form& Form::textLists(std::initializer_list<std::pair<const char*, size_t>> lists) const {
    for (const auto& [name, n] : lists) key(name).size(n).texts();
    return *this;
}

const Form& Form::tuples(size_t n, const std::function<void(const Form&)>& entry) const {
    list();
    return each([&](const Form& e) {
        e.size(n);
        entry(e);
    });
}

}  // namespace game
