// Reading the rows of a rule table into typed rows (story/story_beat.h): every word a row uses
// is checked against its table's form as it is read, so a fault names the table, the row and
// the field.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "model/game_data_handle.h"
#include "story/story_beat.h"

namespace game {

namespace {

// Collects what is wrong with one row, each fault naming where it is.
struct RowReader {
    // Opens every fault's text. With "daily row 3" here, a fault on the field "when[0]" reads
    // "daily row 3: when[0] ...".
    std::string where;
    // The form and the problem list are held by reference, so both must outlive the reader. Faults
    // are appended to the caller's list, after those of earlier rows.
    const BeatForm& form;
    std::vector<std::string>& problems;
    // Goes false at the first fault and is never set back; readBeat looks at it once the whole row
    // has been read.
    bool ok = true;

    // Records the fault and returns, so the caller decides whether to go on. Most field faults let
    // reading continue, and one pass can then report several faults of the same row.
    void fault(const std::string& field, const std::string& what) {
        problems.push_back(where + ": " + field + " " + what);
        ok = false;
    }
};

std::string joined(const std::vector<std::string>& words, const char* between) {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) out += (i ? between : "") + words[i];
    return out;
}

// "a, b, c or d"; the last word after "or".
std::string listed(const std::vector<std::string>& words) {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) out += i + 1 == words.size() ? " or " : ", ";
        out += words[i];
    }
    return out;
}

// Compares the whole word, so "<=" cannot be taken for "<" and the order of this list does not
// matter, unlike the prefixes in datePart.
std::optional<BeatOp> opNamed(const std::string& s) {
    static const std::pair<const char*, BeatOp> ops[] = {{"=", BeatOp::Eq},  {"!=", BeatOp::Ne}, {">=", BeatOp::Ge},
                                                         {"<=", BeatOp::Le}, {">", BeatOp::Gt},  {"<", BeatOp::Lt}};
    for (const auto& [name, op] : ops)
        if (s == name) return op;
    return std::nullopt;
}

// True for JSON integers only: 3 passes, while 3.0, "3" and true do not.
bool isWhole(const Json& v) { return v.is_number_integer(); }
// The type is tested first because get<std::string>() throws on a value that is not a string.
bool isName(const Json& v) { return v.is_string() && !v.get<std::string>().empty(); }

// A date part: a number, "*", or a comparison with a number ("<=11").
std::optional<BeatComparison> datePart(const Json& v) {
    // A bare number means equality: 5 is read just as "=5" would be.
    if (isWhole(v)) return BeatComparison{BeatOp::Eq, v.get<int>()};
    if (!v.is_string()) return std::nullopt;
    std::string s = v.get<std::string>();
    if (s == "*") return BeatComparison{};
    // The two-character signs must come first. "<=11" matches "<=" and leaves "11"; were "<" tried
    // before it, "=11" would be left and fail the digit test below.
    for (const char* prefix : {"<=", ">=", "!=", "<", ">", "="}) {
        std::string p = prefix;
        if (s.rfind(p, 0) != 0) continue;
        std::string number = s.substr(p.size());
        // Digits alone are taken, so a sign, a space or an empty rest is refused. The limit of
        // four digits (at most 9999) also keeps std::stoi from overflowing or throwing.
        if (number.empty() || number.size() > 4 ||
            !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        // The dereference holds because every prefix in the loop is also a word opNamed knows; a
        // prefix added above must be added there too.
        return BeatComparison{*opNamed(p), std::stoi(number)};
    }
    return std::nullopt;
}

// Reads a date for a row or for a date term. ["*", "<=11", 5] gives the default comparison for the
// year, Le 11 for the month and Eq 5 for the day.
std::optional<BeatDate> readDate(const Json& date, RowReader& r, const std::string& field) {
    if (!date.is_array() || date.size() != 3) {
        r.fault(field, "is not [year, month, day]");
        return std::nullopt;
    }
    auto y = datePart(date[0]), m = datePart(date[1]), d = datePart(date[2]);
    if (!y || !m || !d) {
        r.fault(field, "has a part that is neither a number, \"*\" nor a comparison");
        return std::nullopt;
    }
    // The date is still returned after this fault, so that reading goes on; the fault alone is
    // enough to make readBeat drop the row.
    if (!r.form.daily && d->op != BeatOp::Any) r.fault(field, "names a day, but its table is not tested on days");
    return BeatDate{*y, *m, *d};
}

struct SubjectWord {
    const char* name;
    BeatTerm::Subject subject;
};
// A word listed here is readable only in a table whose form allows its subject. The order is also
// the order in which a fault lists the allowed words.
constexpr SubjectWord kSubjects[] = {
    {"flag", BeatTerm::Subject::Flag},
    {"key", BeatTerm::Subject::Key},
    {"favour", BeatTerm::Subject::Favour},
    {"gifts", BeatTerm::Subject::Gifts},
    {"monsterTalks", BeatTerm::Subject::MonsterTalks},
    {"kills", BeatTerm::Subject::Kills},
    {"factionRank", BeatTerm::Subject::FactionRank},
    {"wornClothes", BeatTerm::Subject::WornClothes},
    {"girl", BeatTerm::Subject::Girl},
    {"date", BeatTerm::Subject::Date},
    {"place", BeatTerm::Subject::Place},
    {"encounter", BeatTerm::Subject::Encounter},
    {"pack", BeatTerm::Subject::Pack},
    {"draw", BeatTerm::Subject::Draw},
    {"speaker", BeatTerm::Subject::Speaker},
    {"expression", BeatTerm::Subject::Expression},
    {"anyOf", BeatTerm::Subject::AnyOf},
};

// What a girl term may read of her.
constexpr const char* kGirlReadings[] = {"ill", "healing", "leftHome", "age"};

// Reads one condition in three steps: find the single subject word and its operand, refuse unknown
// fields, then read op and value if the subject takes them. It returns nothing only when no single
// subject can be told; after other faults it returns a partly filled term and relies on the
// recorded fault.
std::optional<BeatTerm> readTerm(const Json& t, RowReader& r, const std::string& field) {
    if (!t.is_object()) {
        r.fault(field, "is not a term");
        return std::nullopt;
    }
    BeatTerm term;
    int named = 0;
    std::vector<std::string> allowed;
    for (const auto& [name, subject] : kSubjects) {
        // A subject the form does not allow is passed over as if unknown. In a storyBeats table
        // {"kills": ...} therefore counts no subject, and the fault after the loop lists the words
        // that would do.
        if (!r.form.allows(subject)) continue;
        allowed.push_back(name);
        if (!t.contains(name)) continue;
        ++named;
        term.subject = subject;
        const Json& v = t[name];
        // Alternatives are full terms read by the same function, so they may nest and follow the
        // same form. The path grows with the depth, as in "when[0].anyOf[1]".
        if (subject == BeatTerm::Subject::AnyOf) {
            if (!v.is_array() || v.empty()) r.fault(field, "anyOf is not a list of terms");
            else
                for (size_t i = 0; i < v.size(); ++i)
                    if (auto inner = readTerm(v[i], r, field + ".anyOf[" + std::to_string(i) + "]"))
                        term.anyOf.push_back(*inner);
        } else if (subject == BeatTerm::Subject::FactionRank || subject == BeatTerm::Subject::Place ||
                   subject == BeatTerm::Subject::Pack || subject == BeatTerm::Subject::Speaker ||
                   subject == BeatTerm::Subject::Expression) {
            // The subjects of this branch share factionId as the place for their id, so its
            // meaning depends on term.subject.
            if (!isWhole(v)) r.fault(field, std::string(name) + " is not an id");
            else term.factionId = v.get<int>();
        } else if (subject == BeatTerm::Subject::Draw) {
            // A draw keeps its range in factionId as well. {"draw": 10, "op": "<", "value": 3}
            // gives factionId 10 and, further down, the comparison Lt 3.
            if (!isWhole(v) || v.get<int>() < 1) r.fault(field, "draw is not how many numbers it draws from");
            else term.factionId = v.get<int>();
        } else if (subject == BeatTerm::Subject::Encounter) {
            // A JSON value that is not a string is unequal to each of these texts, so it ends in
            // the fault and get<std::string>() is reached only for a string.
            if (v != "treasure" && v != "hotSpring" && v != "monster")
                r.fault(field, "encounter is not one of treasure, hotSpring, monster");
            else term.name = v.get<std::string>();
        } else if (subject == BeatTerm::Subject::WornClothes) {
            // The clothes she wears are compared by their goods id or their season.
            if (v != "id" && v != "season") r.fault(field, "wornClothes is not \"id\" or \"season\"");
            else term.name = v.get<std::string>();
        } else if (subject == BeatTerm::Subject::Girl) {
            if (!v.is_string() || std::none_of(std::begin(kGirlReadings), std::end(kGirlReadings),
                                               [&](const char* g) { return v == g; }))
                r.fault(field, "girl is not one of ill, healing, leftHome, age");
            else term.name = v.get<std::string>();
        } else if (subject == BeatTerm::Subject::Date) {
            if (auto date = readDate(v, r, field + ".date")) term.date = *date;
        } else if (!isName(v)) {
            r.fault(field, std::string(name) + " is not a name");
        } else {
            term.name = v.get<std::string>();
        }
    }
    // With two subject words the later one in kSubjects would have overwritten the earlier, so the
    // term is discarded, not kept half right.
    if (named != 1) {
        r.fault(field, "must name exactly one of " + joined(allowed, ", "));
        return std::nullopt;
    }
    // By iterator, not a structured binding: clang before 16 cannot name a binding in a lambda.
    for (auto it = t.begin(); it != t.end(); ++it) {
        const std::string& key = it.key();
        // Exactly one allowed subject is present by now, so this catches misspelt fields and
        // subjects that belong to other tables.
        bool known = key == "op" || key == "value" || key == "perYear" ||
                     std::find(allowed.begin(), allowed.end(), key) != allowed.end();
        if (!known) r.fault(field, "has an unknown field \"" + key + "\"");
    }
    static const std::pair<BeatTerm::Subject, const char*> unCompared[] = {
        {BeatTerm::Subject::AnyOf, "anyOf"},   {BeatTerm::Subject::Date, "date"}, {BeatTerm::Subject::Place, "place"},
        {BeatTerm::Subject::Encounter, "encounter"}, {BeatTerm::Subject::Pack, "pack"},
        {BeatTerm::Subject::Speaker, "speaker"}, {BeatTerm::Subject::Expression, "expression"}};
    // These subjects are a whole test by themselves, so the term returns here, before a missing op
    // or value would be a fault. A subject left out of the list must be given both.
    for (const auto& [subject, word] : unCompared) {
        if (term.subject != subject) continue;
        if (t.contains("op") || t.contains("value")) r.fault(field, std::string(word) + " takes no op or value");
        return term;
    }
    // A missing op, one that is not a string and an unknown sign all end up empty here and give
    // the same fault.
    auto op = t.contains("op") && t["op"].is_string() ? opNamed(t["op"].get<std::string>()) : std::nullopt;
    if (!op) r.fault(field, "op is not one of = != > >= < <=");
    else term.compare.op = *op;
    // Only the season reading compares text: its value goes to term.text, and it returns before
    // the whole-number value is demanded. The "id" reading goes on below like any other number.
    if (term.subject == BeatTerm::Subject::WornClothes && term.name == "season") {
        // A season is a text: it is the same or not.
        if (op && term.compare.op != BeatOp::Eq && term.compare.op != BeatOp::Ne) r.fault(field, "op is not = or != for a text");
        if (!t.contains("value") || !t["value"].is_string()) r.fault(field, "value is not a season's name");
        else term.text = t["value"].get<std::string>();
        return term;
    }
    if (!t.contains("value") || !isWhole(t["value"])) r.fault(field, "value is not a whole number");
    else term.compare.value = t["value"].get<int>();
    // Optional; when absent, perYear keeps the default of BeatTerm.
    if (t.contains("perYear")) {
        if (!isWhole(t["perYear"])) r.fault(field, "perYear is not a whole number");
        else term.perYear = t["perYear"].get<int>();
    }
    return term;
}

// Takes the whole row or outcome, not the list itself, and looks up "when" in it. The field
// argument serves only to name the place in faults.
std::vector<BeatTerm> readTerms(const Json& row, RowReader& r, const std::string& field) {
    std::vector<BeatTerm> terms;
    // No "when" gives an empty list, which readBeat takes as an outcome that always holds.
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

struct EffectWord {
    const char* name;
    BeatEffect::Kind kind;
};
// Goods are missing from this list because their words come from the game data; readEffect tries
// them after these.
constexpr EffectWord kEffects[] = {
    {"setFlag", BeatEffect::Kind::SetFlag},
    {"raise", BeatEffect::Kind::Raise},
    {"money", BeatEffect::Kind::Money},
    {"fatigue", BeatEffect::Kind::Fatigue},
    {"openWork", BeatEffect::Kind::OpenWork},
    {"openStudy", BeatEffect::Kind::OpenStudy},
    {"openOther", BeatEffect::Kind::OpenOther},
    {"healing", BeatEffect::Kind::Healing},
    {"comesHome", BeatEffect::Kind::ComesHome},
    {"saveRecords", BeatEffect::Kind::SaveRecords},
    {"seasonBanner", BeatEffect::Kind::SeasonBanner},
    {"homeScene", BeatEffect::Kind::HomeScene},
    {"plainDress", BeatEffect::Kind::PlainDress},
    {"factionsGrow", BeatEffect::Kind::FactionsGrow},
    {"postNotice", BeatEffect::Kind::PostNotice},
    {"restockGemLane", BeatEffect::Kind::RestockGemLane},
    {"change", BeatEffect::Kind::Change},
    {"favour", BeatEffect::Kind::Favour},
    {"portrait", BeatEffect::Kind::Portrait},
    {"head", BeatEffect::Kind::Head},
    {"name", BeatEffect::Kind::Name},
    {"nameFromText", BeatEffect::Kind::NameFromText},
    {"expression", BeatEffect::Kind::Expression},
    {"removeProp", BeatEffect::Kind::RemoveProp},
};

// The activities an open effect names: work or lesson keys, or other activities by id.
std::vector<int> openedIds(const Json& v, BeatEffect::Kind kind, RowReader& r, const std::string& field,
                           const char* name) {
    std::vector<int> ids;
    // A single entry is wrapped as a list of one, so "openWork": "x" and "openWork": ["x"] are
    // read alike.
    const Json list = v.is_array() ? v : Json::array({v});
    for (const auto& entry : list) {
        // A negative id stands for "not found" in every case: an entry of the wrong type leaves
        // -1, and a negative answer from the key lookup is treated the same way.
        int id = -1;
        if (kind == BeatEffect::Kind::OpenOther) id = isWhole(entry) ? entry.get<int>() : -1;
        else if (entry.is_string())
            id = kind == BeatEffect::Kind::OpenWork ? GameDataHandle::workId(entry.get<std::string>())
                                                    : GameDataHandle::studyId(entry.get<std::string>());
        if (id < 0) {
            r.fault(field, std::string(name) + " names no " +
                               (kind == BeatEffect::Kind::OpenWork    ? "work: "
                                : kind == BeatEffect::Kind::OpenStudy ? "lesson: "
                                                                      : "other activity: ") +
                               entry.dump());
            // The bad entry is skipped and the rest are still checked, so each wrong name in the
            // list gets its own fault.
            continue;
        }
        ids.push_back(id);
    }
    if (list.empty()) r.fault(field, std::string(name) + " opens nothing");
    return ids;
}

// The first allowed word of kEffects found in the object decides the kind, and its case checks the
// companion fields. Faulty fields still give an effect with placeholder values; nothing is
// returned only when the object is empty, is no object or names no allowed effect.
std::optional<BeatEffect> readEffect(const Json& e, RowReader& r, const std::string& field) {
    if (!e.is_object() || e.empty()) {
        r.fault(field, "is not an effect");
        return std::nullopt;
    }
    BeatEffect effect;
    // Tests for the key itself, so it serves companion fields that may be missing. Callers put 0
    // in place of a missing answer, the fault being recorded already.
    auto wholeAt = [&](const char* key) -> std::optional<int> {
        if (!e.contains(key) || !isWhole(e[key])) {
            r.fault(field, std::string(key) + " is not a whole number");
            return std::nullopt;
        }
        return e[key].get<int>();
    };
    // Needs the key to be present: operator[] on a const JSON object does not check for it. The
    // callers pass the word that was just found.
    auto nameAt = [&](const char* key) {
        if (!isName(e[key])) r.fault(field, std::string(key) + " is not a name");
        else effect.name = e[key].get<std::string>();
    };
    // This is also what refuses two effects in one object: {"money": 5, "fatigue": 2} is taken as
    // money, and "fatigue" is then an unknown field.
    auto onlyKeys = [&](std::initializer_list<const char*> keys) {
        for (auto it = e.begin(); it != e.end(); ++it)
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
                r.fault(field, "has an unknown field \"" + it.key() + "\"");
    };
    using K = BeatEffect::Kind;
    std::vector<std::string> allowed;
    for (const auto& [name, kind] : kEffects) {
        if (!r.form.allows(kind)) continue;
        allowed.push_back(name);
        if (!e.contains(name)) continue;
        effect.kind = kind;
        switch (kind) {
            case K::SetFlag:
                onlyKeys({"setFlag", "to"});
                nameAt("setFlag");
                effect.value = wholeAt("to").value_or(0);
                break;
            case K::Change:
            case K::Favour:
                onlyKeys({name, "by", "drawUpTo"});
                nameAt(name);
                effect.value = wholeAt("by").value_or(0);
                if (e.contains("drawUpTo")) {
                    // Both words take "by", but drawUpTo belongs to change alone. It passes
                    // onlyKeys for favour too, so that this more telling fault is the one
                    // reported.
                    if (kind == K::Favour || !isWhole(e["drawUpTo"]) || e["drawUpTo"].get<int>() < 0)
                        r.fault(field, "drawUpTo is not a whole number from 0 for a change");
                    else effect.drawUpTo = e["drawUpTo"].get<int>();
                }
                break;
            case K::Name:
                onlyKeys({name});
                if (!e[name].is_string()) r.fault(field, "name is not a text");
                else effect.text = e[name].get<std::string>();
                break;
            case K::NameFromText:
                onlyKeys({name, "position", "otherwise"});
                nameAt(name);
                effect.value = wholeAt("position").value_or(0);
                if (!e.contains("otherwise") || !e["otherwise"].is_string())
                    r.fault(field, "otherwise is not the name where the text table has none");
                else effect.text = e["otherwise"].get<std::string>();
                break;
            case K::Raise:
            case K::PostNotice:
                onlyKeys({name});
                nameAt(name);
                break;
            case K::OpenWork:
            case K::OpenStudy:
            case K::OpenOther:
                onlyKeys({name});
                effect.ids = openedIds(e[name], kind, r, field, name);
                break;
            case K::Healing:
                onlyKeys({name});
                if (!e[name].is_boolean()) r.fault(field, "healing is not true or false");
                else effect.value = e[name].get<bool>() ? 1 : 0;
                break;
            case K::ComesHome:
            case K::SaveRecords:
            case K::SeasonBanner:
            case K::HomeScene:
            case K::FactionsGrow:
            case K::RestockGemLane:
                // A word that says it all: it stands with true.
                onlyKeys({name});
                // An explicit false is a fault as well: such an effect is left out by not writing
                // it.
                if (e[name] != true) r.fault(field, std::string(name) + " is not true");
                break;
            // Kinds that carry one whole number under their own word, such as money and fatigue. A
            // kind added to kEffects without a case of its own is read this way.
            default:
                onlyKeys({name});
                effect.value = wholeAt(name).value_or(0);
                break;
        }
        return effect;
    }
    // For goods the field's name is itself data: the kind's key goes to effect.name and the number
    // to effect.value.
    if (r.form.allows(K::Goods)) {
        for (const char* kind : GameDataHandle::goodsKindKeys()) {
            if (!e.contains(kind)) continue;
            onlyKeys({kind});
            effect.kind = K::Goods;
            effect.name = kind;
            effect.value = wholeAt(kind).value_or(0);
            return effect;
        }
        allowed.push_back("a goods kind");
    }
    r.fault(field, "is none of " + listed(allowed));
    return std::nullopt;
}

// The entry key of a field, or nothing when it is null.
std::optional<std::string> readKey(const Json& o, const char* name, RowReader& r, const std::string& field) {
    // at() throws on a missing field, so callers test contains first. Null and a faulty key both
    // return nothing; only the fault marks the row.
    const Json& v = o.at(name);
    if (v.is_null()) return std::nullopt;
    if (!isName(v)) {
        r.fault(field, std::string(name) + " is not an entry key");
        return std::nullopt;
    }
    return v.get<std::string>();
}

// Leaves the target at its default when the field is absent or not a boolean. The result says
// whether the field was present, not whether it was well formed.
bool readFlagOf(const Json& o, const char* name, RowReader& r, const std::string& field, bool& into) {
    if (!o.contains(name)) return false;
    if (!o[name].is_boolean()) r.fault(field, std::string(name) + " is not true or false");
    else into = o[name].get<bool>();
    return true;
}

// The outcome fields a row or outcome of this form may hold.
std::set<std::string> outcomeFields(const BeatForm& form) {
    // These three are open to every form; the rest depend on what the form allows.
    std::set<std::string> fields = {"when", "flagTo", "keepsFlag"};
    if (!form.effects.empty()) fields.insert("effects");
    if (form.lines != BeatForm::Lines::None) fields.insert("lines");
    for (const auto& w : form.words) fields.insert(w);
    // "order" has no word of its own in a form: it comes with "scene", and readOutcome refuses it
    // where no scene is given.
    if (form.allows("scene")) fields.insert("order");
    return fields;
}

// Reads an outcome from an entry of "outcomes", from a variant of "thenOneOf", or from the row
// itself when isRow is true. Fields are read without asking the form for each one, because the
// unknown-field check at the top already faults those the form does not allow.
std::optional<BeatOutcome> readOutcome(const Json& o, RowReader& r, const std::string& field, bool isRow) {
    if (!o.is_object()) {
        r.fault(field, "is not an outcome");
        return std::nullopt;
    }
    static const std::set<std::string> rowFields = {"row", "date", "flag", "else", "outcomes"};
    const std::set<std::string> fields = outcomeFields(r.form);
    for (const auto& [key, value] : o.items())
        if (!fields.count(key) && !(isRow && rowFields.count(key)))
            r.fault(field, "has an unknown field \"" + key + "\"");
    BeatOutcome out;
    // A row's own "when" is read into the beat by readBeat, so an outcome read from the row has no
    // terms and always holds.
    if (!isRow) out.when = readTerms(o, r, field + ".when");
    // Null is an accepted answer, so where lines are required the writer must say outright that
    // there are none. Both null and a permitted absence leave out.lines empty.
    if (r.form.lines != BeatForm::Lines::None) {
        if (o.contains("lines")) out.lines = readKey(o, "lines", r, field);
        else if (r.form.lines == BeatForm::Lines::Required)
            r.fault(field, "has no lines (an entry key, or null for none)");
    }
    readFlagOf(o, "season", r, field, out.season);
    if (o.contains("flagTo")) {
        if (!isWhole(o["flagTo"])) r.fault(field, "flagTo is not a whole number");
        else out.flagTo = o["flagTo"].get<int>();
    }
    readFlagOf(o, "keepsFlag", r, field, out.keepsFlag);
    readFlagOf(o, "centred", r, field, out.centred);
    readFlagOf(o, "overPlace", r, field, out.overPlace);
    if (o.contains("line")) {
        if (!isWhole(o["line"]) || o["line"].get<int>() < 1) r.fault(field, "line is not a line's place, from 1");
        else out.line = o["line"].get<int>();
    }
    if (o.contains("nameFirst")) {
        if (o["nameFirst"] != "father" && o["nameFirst"] != "girl") r.fault(field, "nameFirst is not \"father\" or \"girl\"");
        else out.nameFirst = o["nameFirst"].get<std::string>();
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
    if (o.contains("thenOneLineOf")) out.thenOneLineOf = readKey(o, "thenOneLineOf", r, field);
    // The further draws follow the outcome's own lines, so {"lines": null, "thenOneOf": [...]} is
    // a fault. A faulty lines key also leaves out.lines empty and brings this second fault.
    if ((out.thenAlternativeOf || !out.thenOneOf.empty() || out.thenOneLineOf) && !out.lines)
        r.fault(field, "draws more lines after none");
    if (o.contains("scene")) {
        if (!isName(o["scene"])) r.fault(field, "scene is not a class name");
        else out.scene = o["scene"].get<std::string>();
    }
    if (o.contains("order")) {
        if (!isWhole(o["order"]) || o["order"].get<int>() < 0) r.fault(field, "order is not a drawing order");
        else if (!o.contains("scene")) r.fault(field, "order is given for no scene");
        else out.order = o["order"].get<int>();
    }
    return out;
}

// Reads the fields of the row itself, then its outcomes, which end up as a list in either form of
// writing. Position counts from 1 and must match the number written in the row.
std::optional<StoryBeat> readBeat(const Json& row, size_t position, const BeatForm& form,
                                  std::vector<std::string>& problems) {
    RowReader r{form.name + " row " + std::to_string(position), form, problems};
    if (!row.is_object()) {
        r.fault("the row", "is not a record");
        return std::nullopt;
    }
    StoryBeat beat;
    // Inserting or removing a row means renumbering those after it: the third row must say "row":
    // 3.
    if (!row.contains("row") || !isWhole(row["row"]) || row["row"].get<int>() != int(position))
        r.fault("row", "is not its place in the table, " + std::to_string(position));
    beat.row = int(position);
    // A required date that is missing is passed on as null, so readDate reports it as not being
    // [year, month, day].
    if (row.contains("date") || form.needsDateAndFlag)
        if (auto date = readDate(row.value("date", Json()), r, "date")) beat.date = *date;
    if (row.contains("flag") || form.needsDateAndFlag) {
        if (!row.contains("flag") || !isName(row["flag"])) r.fault("flag", "is not a story flag's name");
        else beat.flag = row["flag"].get<std::string>();
    }
    beat.when = readTerms(row, r, "when");
    readFlagOf(row, "else", r, "else", beat.isElse);
    if (row.contains("outcomes")) {
        const Json& outcomes = row["outcomes"];
        const std::set<std::string> own = outcomeFields(form);
        // With an outcomes list the outcome fields belong inside its entries. Only "when" may stay
        // on the row, where it is read into beat.when and not into an outcome.
        for (const auto& name : own)
            if (name != "when" && row.contains(name)) r.fault(name, "stands beside outcomes");
        if (!outcomes.is_array() || outcomes.empty()) {
            r.fault("outcomes", "is not a list of outcomes");
        } else {
            for (size_t i = 0; i < outcomes.size(); ++i)
                if (auto o = readOutcome(outcomes[i], r, "outcomes[" + std::to_string(i) + "]", false))
                    beat.outcomes.push_back(*o);
            // An outcome without terms must close the list, so there is one left to take when the
            // conditions of the others fail.
            if (!beat.outcomes.empty() && !beat.outcomes.back().when.empty())
                r.fault("outcomes", "must end with one that always holds");
        }
        static const std::set<std::string> rowFields = {"row", "date", "flag", "when", "else", "outcomes"};
        // Outcome fields are passed over here because the check above has already faulted them for
        // standing beside the list.
        for (const auto& [key, value] : row.items())
            if (!rowFields.count(key) && !own.count(key)) r.fault("the row", "has an unknown field \"" + key + "\"");
    } else if (auto o = readOutcome(row, r, "the row", true)) {
        // Without a list the row is its own single outcome, so users of the beat find its outcomes
        // in one place either way.
        beat.outcomes.push_back(*o);
    }
    // The row is dropped whole, however small the fault. The test comes last so that the faults of
    // all the parts above are collected first.
    if (!r.ok) return std::nullopt;
    return beat;
}

}  // namespace

// Reads a list of effects that stands outside a rule table, with the same checks. Unlike readBeat
// it does not discard everything on a fault, so the caller must look at problems to know whether
// the effects are complete.
std::vector<BeatEffect> readBeatEffects(const Json& list, const BeatForm& form, const std::string& where,
                                        std::vector<std::string>& problems) {
    std::vector<BeatEffect> effects;
    RowReader r{where, form, problems};
    if (!list.is_array()) {
        r.fault("effects", "is not a list");
        return effects;
    }
    for (size_t i = 0; i < list.size(); ++i)
        if (auto e = readEffect(list[i], r, "effects[" + std::to_string(i) + "]")) effects.push_back(*e);
    return effects;
}

// Members not set here keep the defaults of BeatForm. A word the reader knows but these lists lack
// is refused: "scene" or "centred" in such a table is an unknown field.
BeatForm BeatForm::storyBeats(const std::string& name) {
    using S = BeatTerm::Subject;
    using K = BeatEffect::Kind;
    BeatForm form;
    form.name = name;
    form.terms = {S::Flag, S::Key, S::Favour, S::Gifts, S::MonsterTalks, S::FactionRank, S::WornClothes, S::AnyOf};
    form.effects = {K::SetFlag, K::Raise, K::Money, K::Fatigue, K::Goods};
    form.words = {"season", "thenAlternativeOf", "thenOneOf"};
    return form;
}

bool BeatForm::allows(BeatTerm::Subject s) const { return std::find(terms.begin(), terms.end(), s) != terms.end(); }
bool BeatForm::allows(BeatEffect::Kind k) const { return std::find(effects.begin(), effects.end(), k) != effects.end(); }
bool BeatForm::allows(const std::string& word) const { return std::find(words.begin(), words.end(), word) != words.end(); }

// Never stops at a bad row: good rows go to beats and faults to problems, so both must be looked
// at.
StoryBeatTable StoryBeatTable::parse(const Json& rows, const BeatForm& form) {
    StoryBeatTable table;
    table.linesFile = form.linesFile;
    if (!rows.is_array()) {
        table.problems.push_back(form.name + " is not a list of rows");
        return table;
    }
    // Rows count from 1 for readers of the faults. A dropped row leaves no gap in beats, so a
    // beat's place in the vector may differ from beat.row.
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto beat = readBeat(rows[i], i + 1, form, table.problems)) table.beats.push_back(std::move(*beat));
    return table;
}

}  // namespace game
