/*
 * Keeps one lazily made record, fills it from the slot save on first access and writes it back in
 * saveFatherData. The setters change memory alone, so edits not yet saved are lost when purge
 * empties the slot.
 */
#include "model/father.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "model/model_support.h"

namespace game {

using namespace engine;
namespace ms = modelsupport;
using Json = nlohmann::json;

namespace {
std::unique_ptr<Father>& sharedSlot() {
    static std::unique_ptr<Father> f;
    return f;
}
}  // namespace

Father* Father::sharedFather() {
    auto& f = sharedSlot();
    if (!f) {
        auto made = std::make_unique<Father>();
        if (!made->init()) return nullptr;
        f = std::move(made);
    }
    return f.get();
}

// Pointers handed out earlier by sharedFather dangle after this; the next call there builds a new
// object from the save.
void Father::purge() { sharedSlot().reset(); }

bool Father::init() {
    // Where a look-up yields no value the member keeps its default: an empty name, or 0 for day
    // and month.
    const Json* father = ms::find(ms::find(&ms::slotRecord(), "mainData"), "father");
    if (auto v = ms::asText(ms::find(father, "name"))) setName(*v);
    if (auto v = ms::asInt(ms::find(father, "day"))) setDay(*v);
    if (auto v = ms::asInt(ms::find(father, "month"))) setMonth(*v);
    return true;
}

void Father::setName(const std::string& name) {
    if (m_Name != name) m_Name = name;
}
void Father::setDay(int day) {
    if (m_Day != day) m_Day = day;
}
void Father::setMonth(int month) {
    if (m_Month != month) m_Month = month;
}

void Father::saveFatherData() {
    Json& father = ms::objectAt(ms::objectAt(ms::slotRecord(), "mainData"), "father");
    father["day"] = m_Day;
    father["month"] = m_Month;
    father["name"] = m_Name;
    logf("father: day %d, month %d, name %s", m_Day, m_Month, m_Name.c_str());
}

}  // namespace game
