/*
 * Keeps the girl's attributes as separate integers that are all reachable by one position number,
 * and moves them between the starting roll, play and the slot save. Text keys become positions in
 * keyPosition, and slot turns a position into the field, so the key list, the switch in slot and
 * the saved list must share one order. Changes in play are signed amounts clamped by add; treason
 * alone sets off further rules, which read evil and fatigue and change the girl's clothes. The
 * girl's sign and birth month must be known before the model is first made, because init reads
 * them for the bonuses.
 */
#include "model/property.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "foundation/table_rows.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/model_support.h"

namespace game {

using namespace engine;
namespace ms = modelsupport;
using Json = nlohmann::json;

namespace {

PropertyTexts readPropertyTexts(const RowRead& table) {
    PropertyTexts t;
    auto wholes = [](const RowRead& list) {
        std::vector<std::optional<int>> out;
        list.each([&](const RowRead& e) {
            // In a lenient read an entry that is no number becomes an empty one, so the amount for
            // month 5 stays at index 4 whatever stands before it.
            if (e.strict() || (e.json() && e.json()->is_number())) out.push_back(e.asWhole());
            else out.push_back(std::nullopt);
        });
        return out;
    };
    table.field("property").sized(PropertyCount).each([&](const RowRead& e) {
        if (e.strict() || (e.json() && e.json()->is_string())) t.names.push_back(e.asText());
        else t.names.push_back(std::nullopt);
    });
    t.animalBonus = wholes(table.field("animalProperty").sized(12));
    t.monthBonus = wholes(table.field("monthProperty").sized(12));
    // Every other field is the display label of a state key.
    table.eachField([&](const std::string& key, const RowRead& value) {
        // The walk over all fields also meets the three lists read above; skipping lists keeps
        // them out of the labels.
        if (value.isList()) return;
        if (value.strict() || (value.json() && value.json()->is_string())) t.labels[key] = value.asText();
    });
    return t;
}

const TableRows<PropertyTexts> kPropertyTexts(DataRegistry::PropertyTxt, "property", readPropertyTexts);
std::unique_ptr<Property>& sharedSlot() {
    static std::unique_ptr<Property> p;
    return p;
}

// Which attribute (position 1..27) each zodiac sign and each birth month raises.
constexpr int kAnimalRaises[12] = {5, 2, 19, 4, 18, 3, 1, 15, 7, 9, 13, 14};
// Indexed by month less one, with positions as in slot: month 3 gives 8, leadership, and months 4
// and 9 both give 18, self-confidence.
constexpr int kMonthRaises[12] = {16, 3, 8, 18, 17, 14, 6, 15, 18, 5, 10, 19};
}  // namespace

const PropertyTexts& PropertyTexts::table() { return kPropertyTexts.rows(); }

std::optional<std::string> PropertyTexts::label(const std::string& key) {
    const auto& labels = table().labels;
    auto it = labels.find(key);
    if (it == labels.end()) return std::nullopt;
    return it->second;
}

Property* Property::sharedProperty() {
    auto& p = sharedSlot();
    if (!p) {
        // The slot is filled before init runs, so a call to sharedProperty made during init would
        // get this same object and not start a second one.
        p = std::make_unique<Property>();
        p->init();
    }
    return p.get();
}

// Destroys the object, so a pointer kept from an earlier sharedProperty call must not be used
// afterwards.
void Property::purge() { sharedSlot().reset(); }
bool Property::exists() { return sharedSlot() != nullptr; }

// The order is a contract: the key at index p - 1 must name the field slot returns for p. "wit"
// stands at index 4, and slot(5) is m_Wit. Moving a key would send addByKey to another attribute.
const std::array<std::string, PropertyCount>& Property::propertyKeys() {
    static const std::array<std::string, PropertyCount> keys = {
        "physicalpower", "muscle",   "charm",       "temperament", "wit",       "wakan",
        "scheming",      "leadership", "eloquence", "communication", "ceremony", "belief",
        "morality",      "affine",   "feel",        "originality", "skill",     "selfconfidence",
        "courage",       "malicious", "evil",       "pAtk",        "DEF",       "fagong",
        "fafang",        "treason",  "actualCombat"};
    return keys;
}

int Property::keyPosition(std::string_view key) {
    const auto& keys = propertyKeys();
    for (int p = 1; p <= PropertyCount; ++p)
        if (keys[size_t(p - 1)] == key) return p;
    return 0;
}

bool Property::init() {
    m_Physicalpower = 100 + Random::range(0, 9);
    m_Musicle = Random::range(0, 4);
    m_Charm = Random::range(0, 14);
    m_Temperament = Random::range(0, 14);
    m_Wit = Random::range(0, 19);
    m_Wakan = Random::range(0, 9);
    m_Scheming = Random::range(0, 19);
    m_Leadership = Random::range(0, 14);
    m_Eloquence = Random::range(0, 14);
    m_Communication = Random::range(0, 14);
    m_Ceremony = Random::range(0, 14);
    m_Belief = Random::range(0, 14);
    m_Morality = Random::range(0, 14);
    m_Affine = Random::range(0, 9);
    m_Feel = Random::range(0, 9);
    m_Originality = Random::range(0, 9);
    m_Skill = Random::range(0, 9);
    m_Selfconfidence = Random::range(0, 14);
    m_Courage = Random::range(0, 9);
    m_Malicious = Random::range(0, 4);
    m_Evil = Random::range(0, 4);
    m_pAtk = Random::range(0, 14);
    m_Def = Random::range(0, 14);
    m_Fagong = Random::range(0, 14);
    m_Fafang = Random::range(0, 14);
    // Written directly and not through setTreason, so a fresh roll neither changes clothes nor
    // draws for leaving home.
    m_Treason = 0;
    m_ActualCombat = 0;
    m_isTreasure = false;
    m_isLeaveHome = false;
    m_LeaveHomeDay = 0;
    m_DietIndex = 2;
    // Must come last, since the bonuses are added onto the rolled values and an earlier call would
    // be overwritten. Calling it again later would add them a second time.
    addPropertyByAnimalAndMonth();
    return true;
}

void Property::addPropertyByAnimalAndMonth() {
    Girl* girl = Girl::sharedGirl();
    const PropertyTexts& table = PropertyTexts::table();
    auto bonus = [&](const char* list, int k, const int* raises) {
        // A sign or month outside 1 to 12 gives no bonus and no log entry; only a missing amount
        // for a valid one is logged.
        if (k < 1 || k > 12) return;
        const auto& amounts = std::string(list) == "animalProperty" ? table.animalBonus : table.monthBonus;
        auto amount = size_t(k - 1) < amounts.size() ? amounts[size_t(k - 1)] : std::nullopt;
        if (!amount) {
            log(std::string("property: no ") + list + " amount for " + std::to_string(k));
            return;
        }
        // Added without the clamp in add. For sign 3 the list gives position 19, so the amount
        // goes onto courage, rolled as 0 to 9 just before.
        if (int* v = slot(raises[k - 1])) *v += *amount;
    };
    bonus("animalProperty", girl->getAnimal(), kAnimalRaises);
    bonus("monthProperty", girl->getMonth(), kMonthRaises);
}

int Property::validValue(int v) {
    if (v <= PropertyMinNumber) return PropertyMinNumber;
    if (v >= PropertyMaxNumber) return PropertyMaxNumber;
    return v;
}

// The argument is a change and not the new value: from 995 a change of 10 ends at 999. As the sum
// is clamped each time, a change of 0 brings a restored 1200 down to 999.
void Property::setPhysicalpower(int d) { add(m_Physicalpower, d); }
void Property::setMuscle(int d) { add(m_Musicle, d); }
void Property::setCharm(int d) { add(m_Charm, d); }
void Property::setTemperament(int d) { add(m_Temperament, d); }
void Property::setWit(int d) { add(m_Wit, d); }
void Property::setWakan(int d) { add(m_Wakan, d); }
void Property::setScheming(int d) { add(m_Scheming, d); }
void Property::setLeadership(int d) { add(m_Leadership, d); }
void Property::setEloquence(int d) { add(m_Eloquence, d); }
void Property::setCommunication(int d) { add(m_Communication, d); }
void Property::setCeremony(int d) { add(m_Ceremony, d); }
void Property::setBelief(int d) { add(m_Belief, d); }
void Property::setMorality(int d) { add(m_Morality, d); }
void Property::setAffine(int d) { add(m_Affine, d); }
void Property::setFeel(int d) { add(m_Feel, d); }
void Property::setOriginality(int d) { add(m_Originality, d); }
void Property::setSkill(int d) { add(m_Skill, d); }
void Property::setSelfConfidence(int d) { add(m_Selfconfidence, d); }
void Property::setCourage(int d) { add(m_Courage, d); }
void Property::setMalicious(int d) { add(m_Malicious, d); }
void Property::setEvil(int d) { add(m_Evil, d); }
void Property::setPAtk(int d) { add(m_pAtk, d); }
void Property::setDEF(int d) { add(m_Def, d); }
void Property::setFagong(int d) { add(m_Fagong, d); }
void Property::setFafang(int d) { add(m_Fafang, d); }
void Property::setActualCombat(int d) { add(m_ActualCombat, d); }

bool Property::addByKey(std::string_view key, int delta) {
    int p = keyPosition(key);
    if (p == 0) return false;
    // Treason is the one attribute whose setter has rules of its own; the others only add.
    if (p == 26) {
        setTreason(delta);
    } else {
        // slot cannot return nullptr here, because keyPosition gave a value from 1 to 27 and slot
        // has a case for each.
        add(*slot(p), delta);
    }
    return true;
}

void Property::setTreason(int delta) {
    add(m_Treason, delta);
    if (m_Treason > 200) {
        Girl* girl = Girl::sharedGirl();
        if (!m_isLeaveHome) {
            // Runs only while she is at home, so this path can set the left-home flag but never
            // clears one already set. The treason clothes are put on in this call whether or not
            // the draw succeeds; from the next call on, a girl who has left keeps the frame she
            // wears.
            judgeIsLeaveHome();
            girl->setClothes(Clothes_Treason, girl->getClothesID());
        } else {
            girl->setClothes(girl->getWornClothes().frame, girl->getClothesID());
        }
    }
    if (m_Evil > 20) {
        // The higher evil is, the likelier the flag: at evil 40 the draw has 41 outcomes, 0 to 40,
        // and the 20 above 20 count. With treason at 200 or less the flag becomes false whatever
        // is drawn. At evil 20 or less nothing is drawn and the flag keeps its value.
        int r = Random::range(0, m_Evil);
        m_isTreasure = m_Treason > 200 && r > 20;
    }
}

void Property::judgeIsLeaveHome() {
    double fatigue = MainPersonInfo::sharedMainPersonInfo()->getNumberFatigue();
    if (fatigue > 100 && m_Evil > 100 && m_Treason > 200) {
        // A failed draw leaves the flag as it was; only a missed condition clears it. All three
        // limits are exclusive, so fatigue of exactly 100 counts as missed.
        if (Random::range(0, 99) < 2) m_isLeaveHome = true;
    } else {
        m_isLeaveHome = false;
    }
}

std::vector<int> Property::getPropertyNumArray() const {
    std::vector<int> out;
    out.reserve(PropertyCount);
    for (int p = 1; p <= PropertyCount; ++p) out.push_back(getPropertyByIndex(p));
    return out;
}

int* Property::slot(int position) {
    switch (position) {
        case 1: return &m_Physicalpower;
        case 2: return &m_Musicle;
        case 3: return &m_Charm;
        case 4: return &m_Temperament;
        case 5: return &m_Wit;
        case 6: return &m_Wakan;
        case 7: return &m_Scheming;
        case 8: return &m_Leadership;
        case 9: return &m_Eloquence;
        case 10: return &m_Communication;
        case 11: return &m_Ceremony;
        case 12: return &m_Belief;
        case 13: return &m_Morality;
        case 14: return &m_Affine;
        case 15: return &m_Feel;
        case 16: return &m_Originality;
        case 17: return &m_Skill;
        case 18: return &m_Selfconfidence;
        case 19: return &m_Courage;
        case 20: return &m_Malicious;
        case 21: return &m_Evil;
        case 22: return &m_pAtk;
        case 23: return &m_Def;
        case 24: return &m_Fagong;
        case 25: return &m_Fafang;
        case 26: return &m_Treason;
        case 27: return &m_ActualCombat;
        default: return nullptr;
    }
}

int Property::getPropertyByIndex(int position) const {
    // The cast only lets this const method share the switch in slot; the value is read and not
    // changed.
    int* v = const_cast<Property*>(this)->slot(position);
    return v ? *v : 0;
}

void Property::initPropertyDataByIndex(int position, int value) {
    if (position == 26) {
        // Treason comes back as a change onto a fresh model's 0, so its rules run again.
        m_Treason = 0;
        setTreason(value);
        return;
    }
    // Stored as it is, without clamping, and a position outside 1 to 27 is ignored. Treason went
    // through add above and is therefore clamped.
    if (int* v = slot(position)) *v = value;
}

void Property::initPropertyData() {
    const Json* girl = ms::girlRecord();
    const Json* list = ms::find(girl, "property");
    if (list && list->is_array()) {
        // Going in list order matters: evil, at 21, is restored before treason, at 26, so the
        // treason rules work with the saved evil. Entries past the 27th are ignored, and a shorter
        // list leaves the remaining attributes as they are.
        for (size_t i = 0; i < list->size(); ++i) {
            auto v = ms::asInt(&(*list)[i]);
            if (!v) {
                log("property: value " + std::to_string(i + 1) + " of the saved list is not a number");
                // Skipping keeps the attribute's present value, and the later entries still go to
                // their own positions.
                continue;
            }
            initPropertyDataByIndex(int(i) + 1, *v);
        }
    } else if (list) {
        log("property: the saved attribute list is not a list");
    }
    // The diet lies at the top of the slot record, outside the girl's part, so it is restored even
    // when her list is absent.
    if (auto diet = ms::asInt(ms::find(&ms::slotRecord(), "dietIndex"))) m_DietIndex = *diet;
}

bool Property::savePropertyData() {
    Json& record = ms::slotRecord();
    Json& girl = ms::objectAt(ms::objectAt(record, "mainData"), "girl");
    Json list = Json::array();
    // Position 1 goes first, the order in which initPropertyData hands the entries back to slot.
    for (int v : getPropertyNumArray()) list.push_back(v);
    girl["property"] = std::move(list);
    record["dietIndex"] = m_DietIndex;
    return true;
}

}  // namespace game
