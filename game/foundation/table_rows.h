// Tables read once into typed rows. A module keeps its rows, their reader and with it their
// form in one place, beside the code that looks them up:
//
//     // model/risk_map_info.cpp
//     std::vector<RiskMapInfo> readPlaces(const RowRead& table) {
//         std::vector<RiskMapInfo> places;
//         table.field("mapData").each([&](const RowRead& row) { places.push_back(...row.whole("x")...); });
//         return places;
//     }
//     const TableRows<std::vector<RiskMapInfo>> kPlaces(DataRegistry::RiskTxt, "risk", readPlaces);
//     ... for (const RiskMapInfo& p : kPlaces.rows()) ...
//
// Load, check, use: when the registry reads the module's table (foundation/data_registry.h) it
// runs the reader strictly, so every field the reader takes must be there in its kind, and a
// table that is not stops start-up with the file, the row and the field ("data table
// jsondata/risk.json is not of its form: mapData[3].x must be a whole number, not the text
// \"七\""), in the words of foundation/table_form.h. The rows read then are the ones every
// look-up gets; nothing searches the table's JSON again.
//
// The rows follow the table in the registry's field: a table put there by hand (a test's
// fixture, a tool) is read at its first look-up, leniently, with what it lacks, or holds in
// another kind, read as the field's default (0, "", an empty list), as the look-ups always have.
//
// A TableRows object lives as long as the program (a namespace-scope constant of its module):
// it makes itself known to the registry when it is made, and the registry keeps it.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data_registry.h"

namespace game {

// One place of a table as its reader sees it: a record, a list or a value, and its path
// ("mapData[3]"). In a strict read every access checks the kind and names the field when it is
// wrong (throws FormError); in a lenient one a missing or mistyped value reads as the default.
class RowRead {
public:
    RowRead(const Json* value, std::string path, bool strict);

    bool strict() const { return m_strict; }
    const std::string& path() const { return m_path; }
    // The JSON of this place (nullptr when a lenient read found nothing), for the few readers
    // that keep a part as it is written (a dialogue entry, an owned-goods map).
    const Json* json() const { return m_value; }

    // The fields of a record.
    int whole(const char* key, int fallback = 0) const;
    double number(const char* key, double fallback = 0) const;
    // Strictly a whole number, leniently any number (fights count with fractions of these).
    double wholeNumber(const char* key, double fallback = 0) const;
    std::string text(const char* key) const;
    // A text, or a whole number read as its digits (hand-edited tables write some ids so).
    std::string textOrDigits(const char* key) const;
    // A list of whole numbers (leniently, entries of another kind are left out).
    std::vector<int> wholes(const char* key) const;
    std::vector<std::string> texts(const char* key) const;
    // A field strictly of its kind, leniently nothing when it is missing or of another kind.
    std::optional<int> optionalWhole(const char* key) const;
    std::optional<std::string> optionalText(const char* key) const;
    // A list of [text, whole number] pairs, as conditions, rewards and formulas are written
    // ([state key, minimum], [goods kind, id]). Leniently an entry of another form is nothing.
    using Pair = std::pair<std::string, int>;
    std::vector<std::optional<Pair>> pairs(const char* key) const;
    // A record or list inside this one; strictly it must be there, leniently a missing one is
    // empty.
    RowRead field(const char* key) const;
    // A field that may be absent; nothing when it is.
    std::optional<RowRead> optionalField(const char* key) const;
    bool has(const char* key) const;

    // The entries of a list (strictly it must be one; leniently anything else has none).
    size_t size() const;
    RowRead at(size_t i) const;
    void each(const std::function<void(const RowRead& entry)>& read) const;
    // Strictly a list of exactly n entries; leniently any list.
    const RowRead& sized(size_t n) const;
    // The fields of a record, by name (strictly it must be one; leniently anything else has none).
    void eachField(const std::function<void(const std::string& key, const RowRead& value)>& read) const;
    // The value itself.
    int asWhole(int fallback = 0) const;
    double asNumber(double fallback = 0) const;
    std::string asText() const;
    bool isRecord() const;
    bool isList() const;
    bool isText() const;
    bool isNumber() const;  // a finite number

    // Strictly a fault of this place ("must hold ..."); leniently nothing.
    void fail(const std::string& what) const;

private:
    const Json* m_value;
    std::string m_path;
    bool m_strict;

    const Json* member(const char* key) const;
};

// The registry's side: every TableRows of a module, run when its table is read.
class TableRowsBase {
public:
    const std::string& module() const { return m_module; }
    // Reads the table strictly and keeps the rows for the registry field that will hold it.
    // Throws FormError naming the field at fault.
    virtual void readAtLoad(const DataTable& table) const = 0;

    // The typed tables of a module, in the order they were made.
    static std::vector<const TableRowsBase*> ofModule(const std::string& module);

protected:
    explicit TableRowsBase(std::string module);
    TableRowsBase(const TableRowsBase&) = delete;
    TableRowsBase& operator=(const TableRowsBase&) = delete;
    ~TableRowsBase() = default;

    std::string m_module;
};

template <class Rows>
class TableRows final : public TableRowsBase {
public:
    using Reader = Rows (*)(const RowRead& table);

    TableRows(const DataTable& field, const char* module, Reader read)
        : TableRowsBase(module), m_field(field), m_read(read) {}

    // The rows of the table in the registry's field (or of the module's table, loaded on demand,
    // while the field is empty); empty rows when there is no table.
    const Rows& rows() const {
        DataTable table = fieldOrLoad(m_field, m_module);
        if (table != m_source) {
            m_rows = table ? m_read(RowRead(table.get(), "", false)) : Rows{};
            m_source = table;
        }
        return m_rows;
    }

    void readAtLoad(const DataTable& table) const override {
        Rows read = m_read(RowRead(table.get(), "", true));
        m_rows = std::move(read);
        m_source = table;
    }

private:
    const DataTable& m_field;
    Reader m_read;
    // The table the rows were read from, held so that its address names it until the next read.
    mutable DataTable m_source;
    mutable Rows m_rows{};
};

}  // namespace game
