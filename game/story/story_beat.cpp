// Testing and playing the rows of a rule table (story/story_beat.h), the names a table refers
// to for the data check, and the shipped tables.
#include "story/story_beat.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/save_data.h"
#include "model/bags_goods_layer.h"
#include "model/father.h"
#include "model/friendly_npc.h"
#include "model/game_data_handle.h"
#include "model/girl.h"
#include "model/goods/clothing.h"
#include "model/goods/goods_tables.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "model/schedule_plan.h"
#include "story/dialog.h"
#include "story/faction.h"
#include "story/game_event.h"
#include "story/gem_lane_link.h"
#include "story/huang_bang.h"
#include "story/monster_event.h"
#include "story/month_event.h"
#include "story/story_links.h"

namespace game {

namespace {

// Looks a flag up and logs an unknown name only once per process, since rows are tested again and
// again and would fill the log. The result can be null, so each caller tests it before use.
engine::Ptr<GameEvent> flagRecord(const std::string& name) {
    auto e = GameEvent::getEventByEventName(name);
    if (!e) {
        static std::set<std::string> told;
        if (told.insert(name).second) engine::log("story beat: no story flag \"" + name + "\"");
    }
    return e;
}

DialogList entryLines(const std::string& file, const std::string& key, bool season) {
    auto loader = Dialog::create(file, key);
    return season ? loader->getSeasonBackgroundDialog() : loader->getDialogs_A();
}

// Copies the pointers and not the lines, so both lists share the same dialogue objects afterwards.
// A null list adds nothing.
void append(DialogList& into, const DialogList& more) {
    if (more) into->insert(into->end(), more->begin(), more->end());
}

// An empty list of terms holds, which is how a row or outcome without conditions passes. Testing
// stops at the first term that fails, so a Draw term behind it takes no random number.
bool allHold(const std::vector<BeatTerm>& terms, const BeatScope& scope) {
    return std::all_of(terms.begin(), terms.end(), [&](const BeatTerm& t) { return t.holds(scope); });
}

// The line the outcome keeps, and the name it sets in front of each text.
void dress(DialogList& lines, const BeatOutcome& out) {
    // Line numbers count from 1: 2 keeps just the second text, and a number past the end leaves an
    // empty list. With 0 the whole list stays.
    if (out.line > 0) {
        DialogList kept = makeDialogList();
        if (size_t(out.line) <= lines->size()) kept->push_back((*lines)[size_t(out.line - 1)]);
        lines = kept;
    }
    if (out.nameFirst.empty()) return;
    // Any word other than "father" selects the girl's name.
    const std::string name = out.nameFirst == "father" ? Father::sharedFather()->getName() : Girl::sharedGirl()->getName();
    for (auto& d : *lines) d->setTalk(name + d->getTalk());
}

// The text at a position (from 1) of a list of the other texts, when the table has one there.
std::optional<std::string> otherText(const std::string& list, int position) {
    const Json* t = tableOrLoad(DataRegistry::OtherTxt, "other");
    if (!t || !t->is_object()) return std::nullopt;
    auto it = t->find(list);
    // A position below 1 is turned away before the subtraction, which would otherwise wrap round
    // to a huge index.
    if (it == t->end() || !it->is_array() || position < 1 || size_t(position) > it->size() ||
        !(*it)[size_t(position - 1)].is_string())
        return std::nullopt;
    return (*it)[size_t(position - 1)].get<std::string>();
}

// What a girl term reads: her illness, its healing, her having left home (as 0 or 1), her age.
int girlReading(const std::string& name) {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    if (name == "ill") return info->getIsIll() ? 1 : 0;
    if (name == "healing") return info->getIsHealing() ? 1 : 0;
    if (name == "leftHome") return Property::sharedProperty()->getisLeaveHome() ? 1 : 0;
    // Every other name reads as her age.
    return Girl::sharedGirl()->getAge();
}

// Opens activities on the plan screen by their ids; an id past the list opens nothing.
void open(std::vector<int>& opened, const std::vector<int>& ids) {
    // A negative id becomes a huge size_t and fails the same bound as an id past the end.
    for (int id : ids)
        if (size_t(id) < opened.size()) opened[size_t(id)] = 1;
}

// The place (from 1) of the faction in the ranking by strength, or 0 when it is not ranked.
int factionPlace(int id) {
    auto ranking = Faction::getFactionSortByStrenght();
    for (size_t i = 0; i < ranking.size(); ++i)
        if (ranking[i] && ranking[i]->getID() == id) return int(i) + 1;
    return 0;
}

}  // namespace

BeatScope BeatScope::now() {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    return {info->getNumberYear(), info->getRealMonth(), 0, -1, {}};
}

// The game's value is the left side: Ge with value 30 holds for 30 and above. Any ignores both
// numbers.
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

// Tests one condition against the scope and the current state of the play. When a flag, person or
// monster has no record the term fails whatever its operator, so even Ne on an unknown flag is
// false. factionId is a shared field: it is a faction for FactionRank, but a place, pack, speaker
// or expression number for other subjects, and the size of the draw for Draw.
bool BeatTerm::holds(const BeatScope& scope) const {
    switch (subject) {
        case Subject::Flag: {
            auto e = flagRecord(name);
            return e && compare.holds(e->getEventStatus());
        }
        case Subject::Key: {
            // The limit moves with the calendar, counted from year 8: value 100 with perYear 20
            // compares against 100 in year 8 and 140 in year 10. The sum is made on a copy, so the
            // table's row keeps its own value.
            BeatComparison limit = compare;
            limit.value += perYear * (scope.year - 8);
            return limit.holds(GameDataHandle::getValueByKey(name));
        }
        case Subject::Favour:
        case Subject::Gifts: {
            auto npc = FriendlyNPC::getFriendlyNPCByName(name);
            return npc && compare.holds(subject == Subject::Favour ? npc->getFriendlyAttr() : npc->getSendGiftAttr());
        }
        case Subject::MonsterTalks:
        case Subject::Kills: {
            auto m = MonsterEvent::getEventByEventName(name);
            return m && compare.holds(subject == Subject::Kills ? m->getKillCount() : m->getTalkCount());
        }
        case Subject::Place: return scope.place == factionId;
        case Subject::Encounter: return scope.encounter == name;
        case Subject::Pack: return goodstables::shopMallOwned(factionId);
        // A new number is drawn at each test, so testing the same row twice can give two different
        // answers.
        case Subject::Draw: return compare.holds(engine::Random::range(0, factionId - 1));
        // In a scope without a dialogue line this term and the next one fail instead of reading
        // through a null pointer.
        case Subject::Speaker: return scope.line && scope.line->getNPCID() == factionId;
        case Subject::Expression: return scope.line && scope.line->getExpression() == factionId;
        case Subject::FactionRank: {
            int place = factionPlace(factionId);
            // Place 0 means unranked. Without the test for it, a term asking for place 3 or better
            // would hold for a faction that isn't in the ranking at all.
            return place > 0 && compare.holds(place);
        }
        case Subject::WornClothes: {
            const auto& worn = BagsGoodsLayer::m_Clothes;
            // With nothing worn the season counts as empty text, whereas the comparison by id
            // below simply fails. Any operator other than Eq is read as "differs".
            if (name == "season") {
                const bool same = (worn ? worn->getSeason() : std::string()) == text;
                return compare.op == BeatOp::Eq ? same : !same;
            }
            return worn && compare.holds(worn->getID());
        }
        case Subject::Girl: return compare.holds(girlReading(name));
        case Subject::Date: return date.matches(scope.year, scope.month, scope.day);
        case Subject::AnyOf:
            // The terms of a group are alternatives, while the lists around it need all of theirs.
            // An empty group fails, unlike an empty list in allHold().
            return std::any_of(anyOf.begin(), anyOf.end(), [&](const BeatTerm& t) { return t.holds(scope); });
    }
    return false;
}

// Carries out one effect. The fields change their meaning with the kind: value is a new status for
// SetFlag, an icon for PlainDress and a position in a text list for NameFromText. Kinds that alter
// a dialogue line do nothing when the scope has none.
void BeatEffect::apply(const BeatScope& scope) const {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    switch (kind) {
        case Kind::SetFlag:
            if (auto e = flagRecord(name)) e->setEventStatus(value);
            return;
        case Kind::Raise:
            // Adds to the present status, so unlike SetFlag it gives a different result each time
            // the beat plays.
            if (auto e = flagRecord(name)) e->setEventStatus(e->getEventStatus() + 1);
            return;
        case Kind::Money: info->setMoney(value); return;
        case Kind::Fatigue: info->setFatigue(value); return;
        // A goods id its table lacks gives nothing; the beat still plays.
        case Kind::Goods: GameDataHandle::setValueByKey(name, value); return;
        // The ids are direct indices counted from 0. open() only ever writes 1, so repeating the
        // effect changes nothing and no activity is closed by it.
        case Kind::OpenWork: return open(SchedulePlan::m_WorkArray, ids);
        case Kind::OpenStudy: return open(SchedulePlan::m_StudyArray, ids);
        case Kind::OpenOther: return open(SchedulePlan::m_OtherArray, ids);
        case Kind::Healing: info->setIsHealing(value != 0); return;
        case Kind::ComesHome: {
            auto* property = Property::sharedProperty();
            property->setisLeaveHome(false);
            property->setLeaveHomeDay(0);
            return;
        }
        case Kind::SaveRecords:
            // Both files as the records stand: the models are not asked to copy themselves in,
            // so this is the last whole-game save of the play, not a new one.
            try {
                // A failed write is caught and logged here, so the remaining effects of the beat
                // still run. If the first save throws, the second is not tried.
                common::SaveUserData();
                common::SaveUserRecordData();
            } catch (const std::exception& e) {
                engine::log(std::string("month runner: the December write failed: ") + e.what());
            }
            return;
        case Kind::SeasonBanner:
            if (StoryLinks::has(StoryLinks::showSeasonBanner, "season banner")) StoryLinks::showSeasonBanner();
            return;
        case Kind::HomeScene: MonthEvent::newGameHomeScene(scope.month); return;
        case Kind::PlainDress: MonthEvent::dressPlainly(value); return;
        case Kind::FactionsGrow: {
            auto increments = Faction::getDefasultTempStrength();
            Faction::addStrengthEveryYear(increments);
            return;
        }
        case Kind::PostNotice:
            // A notice still open is replaced; -1 when none is drawn.
            {
                const int posted = HuangBang::getRandomHuangIdBangByRank();
                if (auto e = flagRecord(name)) e->setEventStatus(posted);
            }
            return;
        case Kind::RestockGemLane: GemLaneLink::init(); return;
        case Kind::Change: {
            // The draw pushes the change further from zero: with a draw of 3, value -10 becomes
            // -13 and value 10 becomes 13. A value of 0 counts as a gain. When drawUpTo is 0 or
            // less no random number is taken.
            const int drawn = drawUpTo > 0 ? engine::Random::range(0, drawUpTo) : 0;
            GameDataHandle::setValueByKey(name, value < 0 ? value - drawn : value + drawn);
            return;
        }
        case Kind::Favour:
            // The change is added to the present favour, so a negative value lowers it; an unknown
            // name alters nobody.
            if (auto npc = FriendlyNPC::getFriendlyNPCByName(name)) npc->setFriendlyAttr(npc->getFriendlyAttr() + value);
            return;
        case Kind::Portrait:
            // The scope is const but the line it points to is not: this kind and the ones below
            // rewrite that line itself, and everyone who shares it sees the change.
            if (scope.line) scope.line->setNPC(value);
            return;
        case Kind::Head:
            if (scope.line) scope.line->setHead(value);
            return;
        case Kind::Name:
            if (scope.line) scope.line->setName(text);
            return;
        case Kind::NameFromText:
            // text is the fallback for a list that is absent or has no text at that position.
            if (scope.line) scope.line->setName(otherText(name, value).value_or(text));
            return;
        case Kind::Expression:
            if (scope.line) scope.line->setExpression(value);
            return;
        case Kind::RemoveProp: BagsGoodsLayer::removePropBagsGoods(value); return;
    }
}

// A row holds when its date fits, its own flag still reads 0 and all its conditions hold. A named
// flag without a record blocks the row. Conditions come last, so a beat that has already been
// spent makes no random draw.
bool StoryBeat::holds(const BeatScope& scope) const {
    if (!date.matches(scope.year, scope.month, scope.day)) return false;
    if (!flag.empty()) {
        auto own = flagRecord(flag);
        if (!own || own->getEventStatus() != 0) return false;
    }
    return allHold(when, scope);
}

// Outcomes are tried in table order and the first that holds wins, so one without conditions shuts
// out everything below it and belongs at the end.
const BeatOutcome* StoryBeat::chosen(const BeatScope& scope) const {
    for (const auto& o : outcomes)
        if (allHold(o.when, scope)) return &o;
    return nullptr;
}

// Plays an outcome in a fixed order: gather the lines, dress them, set the beat's own flag, run
// the effects. Effects are only collected at first, because a drawn variant can add more of them.
// The flag and the effects don't depend on buildLines.
BeatPlay StoryBeat::take(const BeatScope& scope, const BeatOutcome& out, const std::string& linesFile,
                         bool buildLines) const {
    // The result points at the outcome inside the table instead of copying it, so it must not
    // outlive the table.
    BeatPlay play{&out};
    std::vector<const BeatEffect*> effects;
    for (const auto& e : out.effects) effects.push_back(&e);
    // The follow-ups depend on lines: an outcome without them draws no extra line and no variant,
    // and only its own effects remain.
    if (out.lines) {
        if (buildLines) append(play.lines, entryLines(linesFile, *out.lines, out.season));
        if (buildLines && out.thenOneLineOf)
            if (auto one = Dialog::randomDialog_A(linesFile, *out.thenOneLineOf)) play.lines->push_back(one);
        if (buildLines && out.thenAlternativeOf)
            append(play.lines, Dialog::create(linesFile, *out.thenAlternativeOf)->getRandomDialogs());
        if (!out.thenOneOf.empty()) {
            // upTo() counts from 1, hence the - 1: with three variants a draw of 3 takes index 2.
            // The emptiness test above keeps it from being asked for a number out of 0.
            const BeatOutcome& variant = out.thenOneOf[size_t(engine::Random::upTo(int(out.thenOneOf.size())) - 1)];
            if (variant.lines) append(play.lines, entryLines(linesFile, *variant.lines, variant.season));
            // The variant's effects go behind the outcome's own, so where both set the same flag
            // the variant has the last word.
            for (const auto& e : variant.effects) effects.push_back(&e);
        }
    }
    // Dressing waits until every part is in, so the outcome's line number counts through the
    // combined list. With two entry lines and one drawn line, 3 keeps the drawn one.
    if (buildLines) dress(play.lines, out);
    // The own flag is written before the effects run, so an effect on the same flag overrides
    // flagTo. With keepsFlag the flag stays as it is and the beat can hold again.
    if (!flag.empty() && !out.keepsFlag)
        if (auto own = flagRecord(flag)) own->setEventStatus(out.flagTo);
    for (const BeatEffect* e : effects) e->apply(scope);
    return play;
}

// Chooses an outcome and plays it in one step. An empty result means that none held, and then no
// flag was written and no effect ran.
std::optional<BeatPlay> StoryBeat::take(const BeatScope& scope, const std::string& linesFile, bool buildLines) const {
    const BeatOutcome* out = chosen(scope);
    if (!out) return std::nullopt;
    return take(scope, *out, linesFile, buildLines);
}

// The return value tells whether the outcome had lines, not whether the beat took place: an
// outcome made only of effects applies them and still gives false.
bool StoryBeat::play(const BeatScope& scope, const std::string& linesFile, DayLineList& list) const {
    auto played = take(scope, linesFile);
    if (!played || !played->outcome->lines) return false;
    list.add(played->lines);
    return true;
}

namespace {

// Every outcome of a beat, the drawn variants included.
template <class F>
void eachOutcome(const StoryBeat& beat, F&& f) {
    for (const auto& o : beat.outcomes) {
        f(o);
        // One level is enough, since take() draws a variant but never looks at that variant's own
        // thenOneOf.
        for (const auto& v : o.thenOneOf) f(v);
    }
}

// Steps into AnyOf groups at any depth and hands over the plain terms, never the group itself, so
// a name inside a group is found like one outside it.
template <class F>
void eachTerm(const std::vector<BeatTerm>& terms, F&& f) {
    for (const auto& t : terms) {
        if (t.subject == BeatTerm::Subject::AnyOf) eachTerm(t.anyOf, f);
        else f(t);
    }
}

// Conditions sit on the row and on its outcomes; both are walked, the row's first.
template <class F>
void eachTerm(const StoryBeat& beat, F&& f) {
    eachTerm(beat.when, f);
    eachOutcome(beat, [&](const BeatOutcome& o) { eachTerm(o.when, f); });
}

// Visits the effects of all variants, although a single play applies those of one variant at most.
template <class F>
void eachEffect(const StoryBeat& beat, F&& f) {
    eachOutcome(beat, [&](const BeatOutcome& o) {
        for (const auto& e : o.effects) f(e);
    });
}

// Keeps the first appearance, so the lists below come out in table order without repeats.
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

// Lists the dialogue entries that the rows can play. A key appears once, with the form of its
// first use: one met as a line list isn't added again as alternatives.
std::vector<DialogueKey> StoryBeatTable::playedDialogue() const {
    std::vector<DialogueKey> keys;
    auto add = [&](const std::string& key, DialogForm form) {
        bool seen = std::any_of(keys.begin(), keys.end(), [&](const DialogueKey& k) { return k.key == key; });
        if (!seen) keys.push_back({linesFile.c_str(), key.c_str(), form});
    };
    for (const auto& b : beats)
        eachOutcome(b, [&](const BeatOutcome& o) {
            if (o.lines) add(*o.lines, DialogForm::LineList);
            if (o.thenOneLineOf) add(*o.thenOneLineOf, DialogForm::LineList);
            if (o.thenAlternativeOf) add(*o.thenAlternativeOf, DialogForm::Alternatives);
        });
    return keys;
}

// Collects flag names from three sources: the beats' own flags, the flags that effects write and
// the flags that conditions read. PostNotice stands beside SetFlag and Raise because apply() looks
// its name up as a flag too; a new kind that does the same has to be added here.
std::vector<std::string> StoryBeatTable::flagNames() const {
    std::vector<std::string> names;
    for (const auto& b : beats) {
        if (!b.flag.empty()) addOnce(names, b.flag);
        eachEffect(b, [&](const BeatEffect& e) {
            if (e.kind == BeatEffect::Kind::SetFlag || e.kind == BeatEffect::Kind::Raise ||
                e.kind == BeatEffect::Kind::PostNotice)
                addOnce(names, e.name);
        });
    }
    for (const auto& n : termNames(beats, BeatTerm::Subject::Flag)) addOnce(names, n);
    return names;
}

// These are the keys that conditions read; keys changed by effects aren't among them.
std::vector<std::string> StoryBeatTable::stateKeys() const { return termNames(beats, BeatTerm::Subject::Key); }
std::vector<std::string> StoryBeatTable::monsterCounters() const {
    // Talk and kill terms look their names up in the same monster records, so both feed one list.
    auto names = termNames(beats, BeatTerm::Subject::MonsterTalks);
    for (const auto& n : termNames(beats, BeatTerm::Subject::Kills)) addOnce(names, n);
    return names;
}

std::vector<std::string> StoryBeatTable::favourNames() const {
    // Favour and Gifts both find a person by name, so their names are merged in the same way.
    auto names = termNames(beats, BeatTerm::Subject::Favour);
    for (const auto& n : termNames(beats, BeatTerm::Subject::Gifts)) addOnce(names, n);
    return names;
}

// Name and value count together: one name with two ids gives two pairs.
std::vector<std::pair<std::string, int>> StoryBeatTable::goods() const {
    std::vector<std::pair<std::string, int>> list;
    for (const auto& b : beats)
        eachEffect(b, [&](const BeatEffect& e) {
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

namespace {

// Reads factionId, which holds the number for whichever subject is asked for, so one helper serves
// factions, places, packs and speakers.
std::vector<int> termIds(const std::vector<StoryBeat>& beats, BeatTerm::Subject subject) {
    std::vector<int> ids;
    for (const auto& b : beats)
        eachTerm(b, [&](const BeatTerm& t) {
            if (t.subject == subject) addOnce(ids, t.factionId);
        });
    return ids;
}

}  // namespace

std::vector<int> StoryBeatTable::factions() const { return termIds(beats, BeatTerm::Subject::FactionRank); }
std::vector<int> StoryBeatTable::places() const { return termIds(beats, BeatTerm::Subject::Place); }
std::vector<int> StoryBeatTable::packs() const { return termIds(beats, BeatTerm::Subject::Pack); }
std::vector<int> StoryBeatTable::speakers() const { return termIds(beats, BeatTerm::Subject::Speaker); }

// Each pair is a list's name and a position in it, counted from 1 as otherText() reads it.
std::vector<std::pair<std::string, int>> StoryBeatTable::textLists() const {
    std::vector<std::pair<std::string, int>> lists;
    for (const auto& b : beats)
        eachEffect(b, [&](const BeatEffect& e) {
            if (e.kind == BeatEffect::Kind::NameFromText) addOnce(lists, {e.name, e.value});
        });
    return lists;
}

std::vector<std::string> StoryBeatTable::scenes() const {
    std::vector<std::string> names;
    for (const auto& b : beats)
        eachOutcome(b, [&](const BeatOutcome& o) {
            if (!o.scene.empty()) addOnce(names, o.scene);
        });
    return names;
}

// Only the first row that holds is played, even when it adds no lines, so false can mean either a
// silent beat or a day on which no row held. The else mark plays no part here.
bool StoryBeatTable::playFirstThatHolds(int year, int month, int day, DayLineList& list) const {
    const BeatScope scope = BeatScope::onDay(year, month, day);
    for (const auto& beat : beats)
        if (beat.holds(scope)) return beat.play(scope, linesFile, list);
    return false;
}

bool StoryBeatTable::playEveryThatHolds(int year, int month, int day, DayLineList& list) const {
    // The scope is built once, so all rows see the same date, while the state of the play can
    // change from row to row.
    const BeatScope scope = BeatScope::onDay(year, month, day);
    bool added = false;
    bool abovePlayed = false;
    for (const auto& beat : beats) {
        // Only the row directly above counts, not the whole chain. Take A, else B, else C: when A
        // plays, B is passed over and abovePlayed turns false, so C is tested after all. A row
        // passed over like this isn't tested and makes no random draw.
        bool plays = !(beat.isElse && abovePlayed) && beat.holds(scope);
        if (plays && beat.play(scope, linesFile, list)) added = true;
        // A row counts as played once its conditions held, even if it added no lines.
        abovePlayed = plays;
    }
    return added;
}

// Parses a rule table on its first request and keeps it for the life of the process. Later calls
// with the same module and list return the stored table and ignore form. References handed out
// earlier stay valid as tables are added, because std::map doesn't move its elements.
const StoryBeatTable& shippedBeatTable(const std::string& module, const std::string& list, const BeatForm& form) {
    static std::map<std::string, StoryBeatTable> tables;
    const std::string name = module + " " + list;
    if (auto it = tables.find(name); it != tables.end()) return it->second;
    const Json* file = tableOrLoad(DataTable(), module);
    // A named null value stands in for a missing file or list, so rows can refer to either source
    // without a copy and the caller still gets a table.
    const Json none;
    const Json& rows = file && file->is_object() && file->contains(list) ? (*file)[list] : none;
    StoryBeatTable table = StoryBeatTable::parse(rows, form);
    // Problems are reported and the table is used as parsed. Since the result is stored, each
    // problem is logged once and not at every lookup.
    for (const auto& p : table.problems) engine::log("story beats: " + p);
    return tables.emplace(name, std::move(table)).first->second;
}

const StoryBeatTable& shippedDatedStoryChain() {
    static const BeatForm form = BeatForm::storyBeats("storyBeats datedStoryChain");
    return shippedBeatTable("storyBeats", "datedStoryChain", form);
}

const StoryBeatTable& shippedIndependentBeats() {
    static const BeatForm form = BeatForm::storyBeats("storyBeats independentBeats");
    return shippedBeatTable("storyBeats", "independentBeats", form);
}

const StoryBeatTable& shippedLaunchChain() {
    // The lambda fills the form on the first call only. Launch rows carry no lines, so playing one
    // through play() gives false even though its effects and flag count.
    static const BeatForm form = [] {
        using S = BeatTerm::Subject;
        BeatForm f;
        f.name = "storyBeats launchChain";
        f.lines = BeatForm::Lines::None;
        f.terms = {S::Flag, S::Key, S::Favour};
        f.words = {"scene"};
        return f;
    }();
    return shippedBeatTable("storyBeats", "launchChain", form);
}

const StoryBeatTable& shippedMonthStart() {
    static const BeatForm form = [] {
        using S = BeatTerm::Subject;
        using K = BeatEffect::Kind;
        BeatForm f;
        f.name = "storyBeats monthStart";
        f.linesFile = "json/data/monthEvent.data";
        f.needsDateAndFlag = false;
        f.daily = false;
        f.lines = BeatForm::Lines::Optional;
        f.terms = {S::Flag, S::Key, S::Gifts, S::WornClothes, S::Girl, S::Date, S::AnyOf};
        // HomeScene and PlainDress lead back into MonthEvent, and they run while collectLines() is
        // still going through this table.
        f.effects = {K::SetFlag,     K::Fatigue,      K::Goods,        K::OpenWork,  K::OpenStudy,
                     K::OpenOther,   K::Healing,      K::ComesHome,    K::SaveRecords, K::SeasonBanner,
                     K::HomeScene,   K::PlainDress,   K::FactionsGrow, K::PostNotice};
        f.words = {"thenOneLineOf"};
        return f;
    }();
    return shippedBeatTable("storyBeats", "monthStart", form);
}

const StoryBeatTable& shippedStatusRemarks() {
    static const BeatForm form = [] {
        using K = BeatEffect::Kind;
        BeatForm f;
        f.name = "storyBeats statusRemarks";
        f.needsDateAndFlag = false;
        f.terms = {BeatTerm::Subject::Key};
        f.effects = {K::Goods, K::OpenWork};
        f.words = {"season"};
        return f;
    }();
    return shippedBeatTable("storyBeats", "statusRemarks", form);
}

const StoryBeatTable& shippedPortraits() {
    // The static refers to the stored table itself, so the form is built and the map searched on
    // the first call only; the other accessors search the map each time.
    static const StoryBeatTable& table = shippedBeatTable("portraits", "portraits", [] {
        using S = BeatTerm::Subject;
        using K = BeatEffect::Kind;
        BeatForm f;
        f.name = "portraits portraits";
        f.needsDateAndFlag = false;
        f.daily = false;
        f.lines = BeatForm::Lines::None;
        f.terms = {S::Speaker, S::Expression, S::Date, S::AnyOf};
        // All of these effects rewrite the dialogue line in the scope, so without scope.line they
        // change nothing.
        f.effects = {K::Portrait, K::Head, K::Name, K::NameFromText, K::Expression};
        return f;
    }());
    return table;
}

}  // namespace game
