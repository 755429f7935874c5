// Story beats as data: the small moments of the month run that need no scene of their own (a
// friend drops by, a gift arrives, a letter, the yearly support money) told as a few lines in
// the day's dialogue box. A beat is one row of a beat table: its date, its once-only story
// flag, further conditions, the daily dialogue entry it plays and what it changes. One small
// interpreter here plays both tables of the month run: the dated story chain, of which at most
// one beat plays a day, and the independent beats, of which any number may play together.
//
// Row form (res/jsondata/storyBeats.json):
//   {"row": 15, "date": [11, 7, 22], "flag": "First_Zhou_Leave", "when": [term...],
//    "else": true, "lines": "key" | null, "season": true, "flagTo": 2, "keepsFlag": true,
//    "effects": [effect...], "thenAlternativeOf": "key", "thenOneOf": [outcome...],
//    "outcomes": [outcome...]}
// - date: [year, month, day], each a number (equal), "*" (any) or a comparison with a number
//   ("<=11", ">=13", ">10", "<12").
// - flag: the beat's own story flag by its name text; it must be 0 for the beat to play, and
//   becomes 1 (or flagTo) when it plays, unless the outcome keepsFlag.
// - when: terms that must all hold. Each names one thing and compares it ("op" one of "=",
//   "!=", ">", ">=", "<", "<=", with "value"): {"flag": name}, {"key": state key} (the base
//   value, without the bonuses of worn goods), {"favour": name key}, {"gifts": name key},
//   {"monsterTalks": counter name}, {"factionRank": faction id} (its place, counted from 1, in
//   the ranking by strength), {"wornClothes": "id"} (the goods id of the clothes she wears),
//   or {"anyOf": [term...]} (no op or value: one of them holds).
// - else: the row is tested only when the row just above did not play that day.
// - lines: the daily dialogue entry played as stored (over the season's street picture with
//   "season"); null plays no line and leaves the day's mark alone.
// - effects: {"setFlag": name, "to": n}, {"raise": counter name}, {"money": n},
//   {"fatigue": n}, or a goods kind with an id ({"clothes": 72}, {"groceries": 802},
//   {"prop": 493}).
// - thenAlternativeOf: after the lines, all lines of one alternative of that entry, drawn
//   uniformly; thenOneOf: after the lines, one of these outcomes drawn uniformly.
// - outcomes: in place of the row's own lines and effects, the first outcome whose "when"
//   holds (an outcome without "when" always holds). The row's own test decides whether the row
//   is taken; the outcome only what it then does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data_registry.h"
#include "story/day_line_list.h"
#include "story/dialogue_keys.h"

namespace game {

// The data file every beat plays from.
inline constexpr const char* Daily_Data_File = "json/data/daily.data";

enum class BeatOp { Any, Eq, Ne, Gt, Ge, Lt, Le };

struct BeatComparison {
    BeatOp op = BeatOp::Any;
    int value = 0;
    bool holds(int actual) const;
};

struct BeatDate {
    BeatComparison year, month, day;
    bool matches(int y, int m, int d) const { return year.holds(y) && month.holds(m) && day.holds(d); }
};

struct BeatTerm {
    enum class Subject { Flag, Key, Favour, Gifts, MonsterTalks, FactionRank, WornClothes, AnyOf };
    Subject subject = Subject::Flag;
    std::string name;   // the flag, state key, favour name key or monster counter
    int factionId = 0;  // for a rank
    BeatComparison compare;
    std::vector<BeatTerm> anyOf;
    bool holds() const;
};

struct BeatEffect {
    enum class Kind { SetFlag, Raise, Money, Fatigue, Goods };
    Kind kind = Kind::SetFlag;
    std::string name;  // the flag or counter, or the goods kind
    int value = 0;     // the status, the change, or the goods id
    void apply() const;
};

struct BeatOutcome {
    std::vector<BeatTerm> when;
    std::optional<std::string> lines;  // nothing: no line
    bool season = false;
    int flagTo = 1;
    bool keepsFlag = false;
    std::vector<BeatEffect> effects;
    std::optional<std::string> thenAlternativeOf;
    std::vector<BeatOutcome> thenOneOf;
};

struct StoryBeat {
    int row = 0;
    BeatDate date;
    std::string flag;
    std::vector<BeatTerm> when;
    bool isElse = false;
    std::vector<BeatOutcome> outcomes;  // at least one; the first whose "when" holds

    // The date matches, the own flag is 0 and every term holds.
    bool holds(int year, int month, int day) const;
    // Plays the row's outcome: its lines to the end of the list, its flag, its effects.
    // True when it added lines.
    bool play(DayLineList& list) const;
};

// One table of beats in row order, as parsed from its rows.
struct StoryBeatTable {
    std::vector<StoryBeat> beats;
    // What is wrong with the rows, each naming the table, the row and the field. A row with a
    // fault is left out of `beats`.
    std::vector<std::string> problems;

    static StoryBeatTable parse(const Json& rows, const std::string& where);

    // The dialogue entries the table plays, with the form each must have, in row order.
    std::vector<DialogueKey> playedDialogue() const;
    // Every story flag or counter the table names (own flags, terms and effects).
    std::vector<std::string> flagNames() const;
    // Every state key, favour name key and monster counter its terms compare.
    std::vector<std::string> stateKeys() const;
    std::vector<std::string> favourNames() const;
    std::vector<std::string> monsterCounters() const;
    // Every goods kind and id its effects give, and the clothes ids its terms ask her to wear.
    std::vector<std::pair<std::string, int>> goods() const;
    std::vector<int> wornClothes() const;
    // Every faction id a rank term names.
    std::vector<int> factions() const;

    // The dated story chain's step: the first row whose test holds is taken and no later row
    // is tested that day. True when it added lines.
    bool playFirstThatHolds(int year, int month, int day, DayLineList& list) const;
    // The independent beats' step: every row whose test holds plays, in row order; an else row
    // only when the row above did not play. True when any added lines.
    bool playEveryThatHolds(int year, int month, int day, DayLineList& list) const;
};

// The shipped beat tables, parsed once per process from res/jsondata/storyBeats.json (the
// lists `datedStoryChain` and `independentBeats`). A file that cannot be had, or rows with
// faults, are logged once and leave the table empty or without those rows.
const StoryBeatTable& shippedDatedStoryChain();
const StoryBeatTable& shippedIndependentBeats();

}  // namespace game
