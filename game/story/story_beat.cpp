#include "story/story_beat.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/log.h"
#include "engine/random.h"
#include "model/bags_goods_layer.h"
#include "model/friendly_npc.h"
#include "model/game_data_handle.h"
#include "model/main_person_info.h"
#include "story/dialog.h"
#include "story/faction.h"
#include "story/game_event.h"
#include "story/monster_event.h"

namespace game {

namespace {

// --- reading the rows ---

// Collects what is wrong with one row, each fault naming where it is.
struct RowReader {
    std::string where;
    std::vector<std::string>& problems;
    bool ok = true;

    void fault(const std::string& field, const std::string& what) {
        problems.push_back(where + ": " + field + " " + what);
        ok = false;
    }
};

std::optional<BeatOp> opNamed(const std::string& s) {
    static const std::pair<const char*, BeatOp> ops[] = {{"=", BeatOp::Eq},  {"!=", BeatOp::Ne}, {">=", BeatOp::Ge},
                                                         {"<=", BeatOp::Le}, {">", BeatOp::Gt},  {"<", BeatOp::Lt}};
    for (const auto& [name, op] : ops)
        if (s == name) return op;
    return std::nullopt;
}

bool isWhole(const Json& v) { return v.is_number_integer(); }

// A date part: a number, "*", or a comparison with a number ("<=11").
std::optional<BeatComparison> datePart(const Json& v) {
    if (isWhole(v)) return BeatComparison{BeatOp::Eq, v.get<int>()};
    if (!v.is_string()) return std::nullopt;
    std::string s = v.get<std::string>();
    if (s == "*") return BeatComparison{};
    for (const char* prefix : {"<=", ">=", "!=", "<", ">", "="}) {
        std::string p = prefix;
        if (s.rfind(p, 0) != 0) continue;
        std::string number = s.substr(p.size());
        if (number.empty() || number.size() > 4 ||
            !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return BeatComparison{*opNamed(p), std::stoi(number)};
    }
    return std::nullopt;
}

std::optional<BeatTerm> readTerm(const Json& t, RowReader& r, const std::string& field) {
    if (!t.is_object()) {
        r.fault(field, "is not a term");
        return std::nullopt;
    }
    static const std::pair<const char*, BeatTerm::Subject> subjects[] = {
        {"flag", BeatTerm::Subject::Flag},
        {"key", BeatTerm::Subject::Key},
        {"favour", BeatTerm::Subject::Favour},
        {"gifts", BeatTerm::Subject::Gifts},
        {"monsterTalks", BeatTerm::Subject::MonsterTalks},
        {"factionRank", BeatTerm::Subject::FactionRank},
        {"wornClothes", BeatTerm::Subject::WornClothes},
        {"anyOf", BeatTerm::Subject::AnyOf},
    };
    BeatTerm term;
    int named = 0;
    for (const auto& [name, subject] : subjects) {
        if (!t.contains(name)) continue;
        ++named;
        term.subject = subject;
        const Json& v = t[name];
        if (subject == BeatTerm::Subject::AnyOf) {
            if (!v.is_array() || v.empty()) r.fault(field, "anyOf is not a list of terms");
            else
                for (size_t i = 0; i < v.size(); ++i)
                    if (auto inner = readTerm(v[i], r, field + ".anyOf[" + std::to_string(i) + "]"))
                        term.anyOf.push_back(*inner);
        } else if (subject == BeatTerm::Subject::FactionRank) {
            if (!isWhole(v)) r.fault(field, "factionRank is not a faction id");
            else term.factionId = v.get<int>();
        } else if (subject == BeatTerm::Subject::WornClothes) {
            // The clothes she wears are compared by their goods id.
            if (v != "id") r.fault(field, "wornClothes is not \"id\"");
        } else if (!v.is_string() || v.get<std::string>().empty()) {
            r.fault(field, std::string(name) + " is not a name");
        } else {
            term.name = v.get<std::string>();
        }
    }
    if (named != 1) {
        r.fault(field, "must name exactly one of flag, key, favour, gifts, monsterTalks, factionRank, wornClothes, anyOf");
        return std::nullopt;
    }
    // By iterator, not a structured binding: clang before 16 cannot name a binding in a lambda.
    for (auto it = t.begin(); it != t.end(); ++it) {
        const std::string& key = it.key();
        bool known = key == "op" || key == "value" ||
                     std::any_of(std::begin(subjects), std::end(subjects), [&](const auto& s) { return key == s.first; });
        if (!known) r.fault(field, "has an unknown field \"" + key + "\"");
    }
    if (term.subject == BeatTerm::Subject::AnyOf) {
        if (t.contains("op") || t.contains("value")) r.fault(field, "anyOf takes no op or value");
        return term;
    }
    auto op = t.contains("op") && t["op"].is_string() ? opNamed(t["op"].get<std::string>()) : std::nullopt;
    if (!op) r.fault(field, "op is not one of = != > >= < <=");
    else term.compare.op = *op;
    if (!t.contains("value") || !isWhole(t["value"])) r.fault(field, "value is not a whole number");
    else term.compare.value = t["value"].get<int>();
    return term;
}

std::vector<BeatTerm> readTerms(const Json& row, RowReader& r, const std::string& field) {
    std::vector<BeatTerm> terms;
    if (!row.contains("when")) return terms;
    const Json& when = row["when"];
    if (!when.is_array()) {
        r.fault(field, "is not a list of terms");
        return terms;
    }
    for (size_t i = 0; i < when.size(); ++i)
        if (auto t = readTerm(when[i], r, field + "[" + std::to_string(i) + "]")) terms.push_back(*t);
    return terms;
}

std::optional<BeatEffect> readEffect(const Json& e, RowReader& r, const std::string& field) {
    if (!e.is_object() || e.empty()) {
        r.fault(field, "is not an effect");
        return std::nullopt;
    }
    BeatEffect effect;
    auto wholeAt = [&](const char* key) -> std::optional<int> {
        if (!e.contains(key) || !isWhole(e[key])) {
            r.fault(field, std::string(key) + " is not a whole number");
            return std::nullopt;
        }
        return e[key].get<int>();
    };
    auto onlyKeys = [&](std::initializer_list<const char*> keys) {
        for (auto it = e.begin(); it != e.end(); ++it)
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
                r.fault(field, "has an unknown field \"" + it.key() + "\"");
    };
    if (e.contains("setFlag")) {
        onlyKeys({"setFlag", "to"});
        if (!e["setFlag"].is_string() || e["setFlag"].get<std::string>().empty()) r.fault(field, "setFlag is not a name");
        else effect.name = e["setFlag"].get<std::string>();
        effect.kind = BeatEffect::Kind::SetFlag;
        effect.value = wholeAt("to").value_or(0);
        return effect;
    }
    if (e.contains("raise")) {
        onlyKeys({"raise"});
        if (!e["raise"].is_string() || e["raise"].get<std::string>().empty()) r.fault(field, "raise is not a name");
        else effect.name = e["raise"].get<std::string>();
        effect.kind = BeatEffect::Kind::Raise;
        return effect;
    }
    if (e.contains("money") || e.contains("fatigue")) {
        const char* key = e.contains("money") ? "money" : "fatigue";
        onlyKeys({key});
        effect.kind = e.contains("money") ? BeatEffect::Kind::Money : BeatEffect::Kind::Fatigue;
        effect.value = wholeAt(key).value_or(0);
        return effect;
    }
    for (const char* kind : GameDataHandle::goodsKindKeys()) {
        if (!e.contains(kind)) continue;
        onlyKeys({kind});
        effect.kind = BeatEffect::Kind::Goods;
        effect.name = kind;
        effect.value = wholeAt(kind).value_or(0);
        return effect;
    }
    r.fault(field, "is none of setFlag, raise, money, fatigue or a goods kind");
    return std::nullopt;
}

// The entry key of a field, or nothing when it is null.
std::optional<std::string> readKey(const Json& o, const char* name, RowReader& r, const std::string& field) {
    const Json& v = o.at(name);
    if (v.is_null()) return std::nullopt;
    if (!v.is_string() || v.get<std::string>().empty()) {
        r.fault(field, std::string(name) + " is not an entry key");
        return std::nullopt;
    }
    return v.get<std::string>();
}

std::optional<BeatOutcome> readOutcome(const Json& o, RowReader& r, const std::string& field, bool isRow) {
    if (!o.is_object()) {
        r.fault(field, "is not an outcome");
        return std::nullopt;
    }
    static const std::set<std::string> outcomeFields = {"when",   "lines",     "season",            "flagTo",
                                                        "keepsFlag", "effects", "thenAlternativeOf", "thenOneOf"};
    static const std::set<std::string> rowFields = {"row", "date", "flag", "else", "outcomes"};
    for (const auto& [key, value] : o.items())
        if (!outcomeFields.count(key) && !(isRow && rowFields.count(key)))
            r.fault(field, "has an unknown field \"" + key + "\"");
    BeatOutcome out;
    if (!isRow) out.when = readTerms(o, r, field + ".when");
    if (!o.contains("lines")) r.fault(field, "has no lines (an entry key, or null for none)");
    else out.lines = readKey(o, "lines", r, field);
    if (o.contains("season")) {
        if (!o["season"].is_boolean()) r.fault(field, "season is not true or false");
        else out.season = o["season"].get<bool>();
    }
    if (o.contains("flagTo")) {
        if (!isWhole(o["flagTo"])) r.fault(field, "flagTo is not a whole number");
        else out.flagTo = o["flagTo"].get<int>();
    }
    if (o.contains("keepsFlag")) {
        if (!o["keepsFlag"].is_boolean()) r.fault(field, "keepsFlag is not true or false");
        else out.keepsFlag = o["keepsFlag"].get<bool>();
    }
    if (o.contains("effects")) {
        const Json& effects = o["effects"];
        if (!effects.is_array()) r.fault(field, "effects is not a list");
        else
            for (size_t i = 0; i < effects.size(); ++i)
                if (auto e = readEffect(effects[i], r, field + ".effects[" + std::to_string(i) + "]"))
                    out.effects.push_back(*e);
    }
    if (o.contains("thenAlternativeOf")) out.thenAlternativeOf = readKey(o, "thenAlternativeOf", r, field);
    if (o.contains("thenOneOf")) {
        const Json& variants = o["thenOneOf"];
        if (!variants.is_array() || variants.empty()) r.fault(field, "thenOneOf is not a list of outcomes");
        else
            for (size_t i = 0; i < variants.size(); ++i)
                if (auto v = readOutcome(variants[i], r, field + ".thenOneOf[" + std::to_string(i) + "]", false))
                    out.thenOneOf.push_back(*v);
    }
    if ((out.thenAlternativeOf || !out.thenOneOf.empty()) && !out.lines) r.fault(field, "draws more lines after none");
    return out;
}

std::optional<StoryBeat> readBeat(const Json& row, size_t position, const std::string& table,
                                  std::vector<std::string>& problems) {
    RowReader r{table + " row " + std::to_string(position), problems};
    if (!row.is_object()) {
        r.fault("the row", "is not a record");
        return std::nullopt;
    }
    StoryBeat beat;
    if (!row.contains("row") || !isWhole(row["row"]) || row["row"].get<int>() != int(position))
        r.fault("row", "is not its place in the table, " + std::to_string(position));
    beat.row = int(position);
    const Json& date = row.value("date", Json());
    if (!date.is_array() || date.size() != 3) {
        r.fault("date", "is not [year, month, day]");
    } else {
        auto y = datePart(date[0]), m = datePart(date[1]), d = datePart(date[2]);
        if (!y || !m || !d) r.fault("date", "has a part that is neither a number, \"*\" nor a comparison");
        else beat.date = {*y, *m, *d};
    }
    if (!row.contains("flag") || !row["flag"].is_string() || row["flag"].get<std::string>().empty())
        r.fault("flag", "is not a story flag's name");
    else beat.flag = row["flag"].get<std::string>();
    beat.when = readTerms(row, r, "when");
    if (row.contains("else")) {
        if (!row["else"].is_boolean()) r.fault("else", "is not true or false");
        else beat.isElse = row["else"].get<bool>();
    }
    if (row.contains("outcomes")) {
        const Json& outcomes = row["outcomes"];
        for (const char* own : {"lines", "season", "flagTo", "keepsFlag", "effects", "thenAlternativeOf", "thenOneOf"})
            if (row.contains(own)) r.fault(own, "stands beside outcomes");
        if (!outcomes.is_array() || outcomes.empty()) {
            r.fault("outcomes", "is not a list of outcomes");
        } else {
            for (size_t i = 0; i < outcomes.size(); ++i)
                if (auto o = readOutcome(outcomes[i], r, "outcomes[" + std::to_string(i) + "]", false))
                    beat.outcomes.push_back(*o);
            if (!beat.outcomes.empty() && !beat.outcomes.back().when.empty())
                r.fault("outcomes", "must end with one that always holds");
        }
        static const std::set<std::string> rowFields = {"row", "date", "flag", "when", "else", "outcomes", "lines",
                                                        "season", "flagTo", "keepsFlag", "effects",
                                                        "thenAlternativeOf", "thenOneOf"};
        for (const auto& [key, value] : row.items())
            if (!rowFields.count(key)) r.fault("the row", "has an unknown field \"" + key + "\"");
    } else if (auto o = readOutcome(row, r, "the row", true)) {
        beat.outcomes.push_back(*o);
    }
    if (!r.ok) return std::nullopt;
    return beat;
}

// --- playing ---

engine::Ptr<GameEvent> flagRecord(const std::string& name) {
    auto e = GameEvent::getEventByEventName(name);
    if (!e) {
        static std::set<std::string> told;
        if (told.insert(name).second) engine::log("story beat: no story flag \"" + name + "\"");
    }
    return e;
}

DialogList entryLines(const std::string& key, bool season) {
    auto loader = Dialog::create(Daily_Data_File, key);
    return season ? loader->getSeasonBackgroundDialog() : loader->getDialogs_A();
}

void append(DialogList& into, const DialogList& more) {
    if (more) into->insert(into->end(), more->begin(), more->end());
}

bool allHold(const std::vector<BeatTerm>& terms) {
    return std::all_of(terms.begin(), terms.end(), [](const BeatTerm& t) { return t.holds(); });
}

// The place (from 1) of the faction in the ranking by strength, or 0 when it is not ranked.
int factionPlace(int id) {
    auto ranking = Faction::getFactionSortByStrenght();
    for (size_t i = 0; i < ranking.size(); ++i)
        if (ranking[i] && ranking[i]->getID() == id) return int(i) + 1;
    return 0;
}

}  // namespace

bool BeatComparison::holds(int actual) const {
    switch (op) {
        case BeatOp::Any: return true;
        case BeatOp::Eq: return actual == value;
        case BeatOp::Ne: return actual != value;
        case BeatOp::Gt: return actual > value;
        case BeatOp::Ge: return actual >= value;
        case BeatOp::Lt: return actual < value;
        case BeatOp::Le: return actual <= value;
    }
    return false;
}

bool BeatTerm::holds() const {
    switch (subject) {
        case Subject::Flag: {
            auto e = flagRecord(name);
            return e && compare.holds(e->getEventStatus());
        }
        case Subject::Key: return compare.holds(GameDataHandle::getValueByKey(name));
        case Subject::Favour:
        case Subject::Gifts: {
            auto npc = FriendlyNPC::getFriendlyNPCByName(name);
            return npc && compare.holds(subject == Subject::Favour ? npc->getFriendlyAttr() : npc->getSendGiftAttr());
        }
        case Subject::MonsterTalks: {
            auto m = MonsterEvent::getEventByEventName(name);
            return m && compare.holds(m->getTalkCount());
        }
        case Subject::FactionRank: {
            int place = factionPlace(factionId);
            return place > 0 && compare.holds(place);
        }
        case Subject::WornClothes: {
            const auto& worn = BagsGoodsLayer::m_Clothes;
            return worn && compare.holds(worn->getID());
        }
        case Subject::AnyOf:
            return std::any_of(anyOf.begin(), anyOf.end(), [](const BeatTerm& t) { return t.holds(); });
    }
    return false;
}

void BeatEffect::apply() const {
    switch (kind) {
        case Kind::SetFlag:
            if (auto e = flagRecord(name)) e->setEventStatus(value);
            return;
        case Kind::Raise:
            if (auto e = flagRecord(name)) e->setEventStatus(e->getEventStatus() + 1);
            return;
        case Kind::Money: MainPersonInfo::sharedMainPersonInfo()->setMoney(value); return;
        case Kind::Fatigue: MainPersonInfo::sharedMainPersonInfo()->setFatigue(value); return;
        // A goods id its table lacks gives nothing; the beat still plays.
        case Kind::Goods: GameDataHandle::setValueByKey(name, value); return;
    }
}

bool StoryBeat::holds(int year, int month, int day) const {
    if (!date.matches(year, month, day)) return false;
    auto own = flagRecord(flag);
    return own && own->getEventStatus() == 0 && allHold(when);
}

bool StoryBeat::play(DayLineList& list) const {
    auto chosen = std::find_if(outcomes.begin(), outcomes.end(), [](const BeatOutcome& o) { return allHold(o.when); });
    if (chosen == outcomes.end()) return false;
    const BeatOutcome& out = *chosen;
    DialogList lines = makeDialogList();
    std::vector<const BeatEffect*> effects;
    for (const auto& e : out.effects) effects.push_back(&e);
    if (out.lines) {
        append(lines, entryLines(*out.lines, out.season));
        if (out.thenAlternativeOf) append(lines, Dialog::create(Daily_Data_File, *out.thenAlternativeOf)->getRandomDialogs());
        if (!out.thenOneOf.empty()) {
            const BeatOutcome& variant = out.thenOneOf[size_t(engine::Random::upTo(int(out.thenOneOf.size())) - 1)];
            if (variant.lines) append(lines, entryLines(*variant.lines, variant.season));
            for (const auto& e : variant.effects) effects.push_back(&e);
        }
        list.add(lines);
    }
    if (!out.keepsFlag)
        if (auto own = flagRecord(flag)) own->setEventStatus(out.flagTo);
    for (const BeatEffect* e : effects) e->apply();
    return out.lines.has_value();
}

StoryBeatTable StoryBeatTable::parse(const Json& rows, const std::string& where) {
    StoryBeatTable table;
    if (!rows.is_array()) {
        table.problems.push_back(where + " is not a list of rows");
        return table;
    }
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto beat = readBeat(rows[i], i + 1, where, table.problems)) table.beats.push_back(std::move(*beat));
    return table;
}

namespace {

// Every outcome of a beat, the drawn variants included.
template <class F>
void eachOutcome(const StoryBeat& beat, F&& f) {
    for (const auto& o : beat.outcomes) {
        f(o);
        for (const auto& v : o.thenOneOf) f(v);
    }
}

template <class F>
void eachTerm(const std::vector<BeatTerm>& terms, F&& f) {
    for (const auto& t : terms) {
        if (t.subject == BeatTerm::Subject::AnyOf) eachTerm(t.anyOf, f);
        else f(t);
    }
}

template <class F>
void eachTerm(const StoryBeat& beat, F&& f) {
    eachTerm(beat.when, f);
    eachOutcome(beat, [&](const BeatOutcome& o) { eachTerm(o.when, f); });
}

template <class T>
void addOnce(std::vector<T>& list, const T& v) {
    if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}

std::vector<std::string> termNames(const std::vector<StoryBeat>& beats, BeatTerm::Subject subject) {
    std::vector<std::string> names;
    for (const auto& b : beats)
        eachTerm(b, [&](const BeatTerm& t) {
            if (t.subject == subject) addOnce(names, t.name);
        });
    return names;
}

}  // namespace

std::vector<DialogueKey> StoryBeatTable::playedDialogue() const {
    std::vector<DialogueKey> keys;
    auto add = [&](const std::string& key, DialogForm form) {
        bool seen = std::any_of(keys.begin(), keys.end(), [&](const DialogueKey& k) { return k.key == key; });
        if (!seen) keys.push_back({Daily_Data_File, key.c_str(), form});
    };
    for (const auto& b : beats)
        eachOutcome(b, [&](const BeatOutcome& o) {
            if (o.lines) add(*o.lines, DialogForm::LineList);
            if (o.thenAlternativeOf) add(*o.thenAlternativeOf, DialogForm::Alternatives);
        });
    return keys;
}

std::vector<std::string> StoryBeatTable::flagNames() const {
    std::vector<std::string> names;
    for (const auto& b : beats) {
        addOnce(names, b.flag);
        eachOutcome(b, [&](const BeatOutcome& o) {
            for (const auto& e : o.effects)
                if (e.kind == BeatEffect::Kind::SetFlag || e.kind == BeatEffect::Kind::Raise) addOnce(names, e.name);
        });
    }
    for (const auto& n : termNames(beats, BeatTerm::Subject::Flag)) addOnce(names, n);
    return names;
}

std::vector<std::string> StoryBeatTable::stateKeys() const { return termNames(beats, BeatTerm::Subject::Key); }
std::vector<std::string> StoryBeatTable::monsterCounters() const {
    return termNames(beats, BeatTerm::Subject::MonsterTalks);
}

std::vector<std::string> StoryBeatTable::favourNames() const {
    auto names = termNames(beats, BeatTerm::Subject::Favour);
    for (const auto& n : termNames(beats, BeatTerm::Subject::Gifts)) addOnce(names, n);
    return names;
}

std::vector<std::pair<std::string, int>> StoryBeatTable::goods() const {
    std::vector<std::pair<std::string, int>> list;
    for (const auto& b : beats)
        eachOutcome(b, [&](const BeatOutcome& o) {
            for (const auto& e : o.effects)
                if (e.kind == BeatEffect::Kind::Goods) addOnce(list, {e.name, e.value});
        });
    return list;
}

std::vector<int> StoryBeatTable::wornClothes() const {
    std::vector<int> ids;
    for (const auto& b : beats)
        eachTerm(b, [&](const BeatTerm& t) {
            if (t.subject == BeatTerm::Subject::WornClothes) addOnce(ids, t.compare.value);
        });
    return ids;
}

std::vector<int> StoryBeatTable::factions() const {
    std::vector<int> ids;
    for (const auto& b : beats)
        eachTerm(b, [&](const BeatTerm& t) {
            if (t.subject == BeatTerm::Subject::FactionRank) addOnce(ids, t.factionId);
        });
    return ids;
}

bool StoryBeatTable::playFirstThatHolds(int year, int month, int day, DayLineList& list) const {
    for (const auto& beat : beats)
        if (beat.holds(year, month, day)) return beat.play(list);
    return false;
}

bool StoryBeatTable::playEveryThatHolds(int year, int month, int day, DayLineList& list) const {
    bool added = false;
    bool abovePlayed = false;
    for (const auto& beat : beats) {
        bool plays = !(beat.isElse && abovePlayed) && beat.holds(year, month, day);
        if (plays && beat.play(list)) added = true;
        abovePlayed = plays;
    }
    return added;
}

namespace {

const StoryBeatTable& shippedTable(const char* list) {
    static const Json file = [] {
        const Json* t = tableOrLoad(DataTable(), "storyBeats");
        return t ? *t : Json::object();
    }();
    static std::map<std::string, StoryBeatTable> tables;
    auto it = tables.find(list);
    if (it != tables.end()) return it->second;
    StoryBeatTable table = StoryBeatTable::parse(file.value(list, Json()), std::string("storyBeats ") + list);
    for (const auto& p : table.problems) engine::log("story beats: " + p);
    return tables.emplace(list, std::move(table)).first->second;
}

}  // namespace

const StoryBeatTable& shippedDatedStoryChain() { return shippedTable("datedStoryChain"); }
const StoryBeatTable& shippedIndependentBeats() { return shippedTable("independentBeats"); }

}  // namespace game
