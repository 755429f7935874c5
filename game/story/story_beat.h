// The rule language of the story, and its one interpreter. Whatever the story decides by "on
// these dates, with these flags and values, play these lines and apply these effects" is a
// table of rows in res/jsondata read here: the small moments of the month run told in the day's
// dialogue box (a friend drops by, a gift arrives, a letter, the yearly support money), the
// plot scenes the days open, and the rules of other screens that say the same kind of thing.
// A table's host (the month run, the street, an encounter ...) tests its rows in order and plays
// the ones it takes: the first that holds, or every one that holds.
//
// Row form:
//   {"row": 15, "date": [11, 7, 22], "flag": "First_Zhou_Leave", "when": [term...],
//    "else": true, "lines": "key" | null, "season": true, "flagTo": 2, "keepsFlag": true,
//    "effects": [effect...], "thenAlternativeOf": "key", "thenOneLineOf": "key",
//    "thenOneOf": [outcome...],
//    "line": 3, "nameFirst": "girl", "centred": true, "scene": "ClassName", "order": 0,
//    "outcomes": [outcome...]}
// - row: the row's place in its table, counted from 1.
// - date: [year, month, day], each a number (equal), "*" (any) or a comparison with a number
//   ("<=11", ">=13", ">10", "<12"). A table whose host tests once a month or on a visit names
//   no day ("*"). Without a date (where the table allows it) any day holds.
// - flag: the row's own story flag by its name text; it must be 0 for the row to play, and
//   becomes 1 (or flagTo) when it plays, unless the outcome keepsFlag.
// - when: terms that must all hold, read left to right (a draw is made only when the terms
//   before it hold). Each names one thing and compares it ("op" one of "=", "!=", ">", ">=",
//   "<", "<=", with "value"): {"flag": name}, {"key": state key} (the base value, without the
//   bonuses of worn goods), {"favour": name key}, {"gifts": name key}, {"monsterTalks":
//   counter name}, {"kills": monster counter} (how many of them she has beaten),
//   {"factionRank": faction id} (its place, counted from 1, in the ranking by strength), {"wornClothes": "id"} (the goods id of the clothes she wears; "season" compares
//   their season's name with = or !=), {"girl": "ill" | "healing" | "leftHome" | "age"} (0 or
//   1, or her age), {"date": [year, month, day]} (no op or value: the date as a row's date
//   reads it), {"place": id} and {"encounter": "treasure" | "hotSpring" | "monster"} (no op or
//   value: the encounter is at that place, of that kind), {"pack": n} (no op or value: the
//   diamond shop's pack n is owned), {"draw": n} (a whole number drawn from 0 to n - 1, made
//   only when the terms before it hold), {"speaker": id} and {"expression": n} (no op or
//   value: the line the row dresses is of that speaker, with that expression), or {"anyOf":
//   [term...]} (no op or value: one of them holds). With "perYear" the
//   value is the one of year 8 and moves by that much every later year.
// - else: the row is tested only when the row just above did not play that day.
// - lines: the entry of the table's dialogue file played as stored (over the season's street
//   picture with "season"); null plays no line.
// - effects: {"setFlag": name, "to": n}, {"raise": counter name}, {"money": n},
//   {"fatigue": n}, a goods kind with an id ({"clothes": 72}, {"groceries": 802},
//   {"prop": 493}), {"openWork": [work key...]}, {"openStudy": [lesson key...]}, {"openOther":
//   [id...]} (the plan screen offers them from now on), {"healing": true | false},
//   {"comesHome": true} (she is back from running away), {"saveRecords": true} (the slot save
//   and the global record written as they stand), {"seasonBanner": true}, {"homeScene": true}
//   (a new game's first home, as the diamond shop's home scene gives it), {"plainDress": hair
//   icon} (her plain clothes and hair, the hair shown with that icon), {"factionsGrow": true}
//   (the year's strength of every faction), {"postNotice": flag} (a notice drawn by her rank
//   into the flag, -1 when none), {"restockGemLane": true} (the gem lane's stock made anew),
//   {"change": state key, "by": n, "drawUpTo": m} (a signed change of the key's value, with a
//   draw of 0 to m added away from zero; a goods kind's key gives the good of id n), or
//   {"favour": name key, "by": n} (the character's favour changed by n); and on the line a
//   row dresses: {"portrait": n}, {"head": n} (its full figure and face set), {"name": text},
//   {"nameFromText": list key, "position": n, "otherwise": text} (the name at that place of a
//   list of the other texts), {"expression": n}; {"removeProp": id} (the first item of that id
//   leaves the bag's props, when it holds one).
// - thenAlternativeOf: after the lines, all lines of one alternative of that entry, drawn
//   uniformly; thenOneLineOf: after the lines, one line of that entry, drawn uniformly;
//   thenOneOf: after the lines, one of these outcomes drawn uniformly.
// - line: only that line of the entry (counted from 1; none when the entry is shorter);
//   nameFirst: "father" or "girl", whose name is set in front of each line's text.
// - overPlace: the host shows the lines over its place's picture.
// - centred: the host shows the lines' portraits at the bottom centre rather than its own place.
// - scene: the plot scene of that class name, which the host opens (on the running scene at
//   "order", or the host's own order without it).
// - outcomes: in place of the row's own lines and effects, the first outcome whose "when"
//   holds (an outcome without "when" always holds). The row's own test decides whether the row
//   is taken; the outcome only what it then does.
//
// Each table has a form (BeatForm): the words its rows may use, as its host can test and play
// them, and where its lines come from. A row that uses another word, or a word wrongly, is a
// fault naming the table, the row and the field, and is left out of the table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data_registry.h"
#include "story/day_line_list.h"
#include "story/dialog.h"
#include "story/dialogue_keys.h"

namespace game {

// The data file every beat of the month run plays from.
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

// What a table's host knows, beyond the state of the play, when it tests and plays its rows.
struct BeatScope {
    int year = 0;
    int month = 0;
    // The day of the month run; 0 where the host tests once a month or on a visit.
    int day = 0;
    // An encounter of the adventure: its place's id and its kind ("treasure", "hotSpring",
    // "monster"); -1 and "" elsewhere.
    int place = -1;
    std::string encounter;
    // The line the portrait rows dress (its speaker and expression), or nothing.
    Dialog* line = nullptr;

    static BeatScope onDay(int year, int month, int day) { return {year, month, day, -1, {}, nullptr}; }
    // The calendar as it stands (year, month), for hosts outside the month run's days.
    static BeatScope now();
};

struct BeatTerm {
    enum class Subject {
        Flag, Key, Favour, Gifts, MonsterTalks, Kills, FactionRank, WornClothes, Girl, Date, Place, Encounter, Pack, Draw,
        Speaker, Expression, AnyOf,
    };
    Subject subject = Subject::Flag;
    // The flag, state key, favour name key or monster counter; what of her clothes or of the
    // girl is read ("id", "season"; "ill", "healing", "leftHome", "age").
    std::string name;
    // For a rank; the place, the pack, the speaker, the expression, or how many a draw draws from.
    int factionId = 0;
    BeatComparison compare;
    int perYear = 0;   // the value is year 8's, moving by this much each later year
    std::string text;  // the value compared, for a reading that is a text (her clothes' season)
    BeatDate date;
    std::vector<BeatTerm> anyOf;
    bool holds(const BeatScope& scope) const;
};

struct BeatEffect {
    enum class Kind {
        SetFlag, Raise, Money, Fatigue, Goods,
        OpenWork, OpenStudy, OpenOther, Healing, ComesHome, SaveRecords, SeasonBanner, HomeScene, PlainDress,
        FactionsGrow, PostNotice, RestockGemLane, Change, Favour,
        Portrait, Head, Name, NameFromText, Expression, RemoveProp,
    };
    Kind kind = Kind::SetFlag;
    std::string name;       // the flag or counter, or the goods kind
    int value = 0;          // the status, the change, the goods id, a hair's icon, or 0/1
    int drawUpTo = 0;       // a change's draw of 0 to this, added away from zero
    std::string text;       // a line's new name, or the name where the text table has none
    std::vector<int> ids;   // the works, lessons or other activities opened
    void apply(const BeatScope& scope) const;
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
    std::optional<std::string> thenOneLineOf;
    int line = 0;           // only this line of the entry, counted from 1; 0: every line
    std::string nameFirst;  // "father" or "girl": that name set in front of each line's text
    bool centred = false;   // the host shows the portraits at the bottom centre
    bool overPlace = false; // the host shows the lines over its place's picture
    std::string scene;  // a plot scene's class name, or ""
    int order = -1;     // its drawing order; -1: the host's own
};

// What a taken row did: the outcome chosen, and the lines it built.
struct BeatPlay {
    const BeatOutcome* outcome = nullptr;
    DialogList lines = makeDialogList();
};

// The words a table may use and where its lines come from.
struct BeatForm {
    enum class Lines { Required, Optional, None };
    std::string name;                        // names the table in faults
    std::string linesFile = Daily_Data_File;  // the dialogue file its lines are entries of
    bool needsDateAndFlag = true;            // every row has its date and its own flag
    bool daily = true;                       // rows are tested on a day of the month run
    Lines lines = Lines::Required;           // whether an outcome says its lines (null: none)
    std::vector<BeatTerm::Subject> terms;    // in the order a fault lists them
    std::vector<BeatEffect::Kind> effects;   // likewise
    // Outcome words beyond lines, flagTo, keepsFlag and effects: "season", "thenAlternativeOf",
    // "thenOneOf", "thenOneLineOf", "scene" (with "order"), "centred", "line", "nameFirst",
    // "overPlace".
    std::vector<std::string> words;

    // The form of the month run's two beat tables.
    static BeatForm storyBeats(const std::string& name);
    bool allows(BeatTerm::Subject s) const;
    bool allows(BeatEffect::Kind k) const;
    bool allows(const std::string& word) const;
};

struct StoryBeat {
    int row = 0;
    BeatDate date;
    std::string flag;  // "" where the table's rows need no flag of their own
    std::vector<BeatTerm> when;
    bool isElse = false;
    std::vector<BeatOutcome> outcomes;  // at least one; the first whose "when" holds

    // The date matches, the own flag is 0 and every term holds.
    bool holds(const BeatScope& scope) const;
    // The first outcome whose terms hold, or nothing.
    const BeatOutcome* chosen(const BeatScope& scope) const;
    // Takes the row with that outcome: its lines built from the file (unless not asked for),
    // then its own flag and its effects.
    BeatPlay take(const BeatScope& scope, const BeatOutcome& outcome, const std::string& linesFile,
                  bool buildLines = true) const;
    // The same with the outcome chosen; nothing when none holds.
    std::optional<BeatPlay> take(const BeatScope& scope, const std::string& linesFile, bool buildLines = true) const;
    // The beats' step: takes the row and adds its lines to the end of the list. True when it
    // added lines.
    bool play(const BeatScope& scope, const std::string& linesFile, DayLineList& list) const;
};

// One table of rows in row order, as parsed from its rows.
struct StoryBeatTable {
    std::string linesFile = Daily_Data_File;
    std::vector<StoryBeat> beats;
    // What is wrong with the rows, each naming the table, the row and the field. A row with a
    // fault is left out of `beats`.
    std::vector<std::string> problems;

    static StoryBeatTable parse(const Json& rows, const BeatForm& form);
    // A table of the month run's beat form.
    static StoryBeatTable parse(const Json& rows, const std::string& where) {
        return parse(rows, BeatForm::storyBeats(where));
    }

    // The dialogue entries the table plays, with the form each must have, in row order.
    std::vector<DialogueKey> playedDialogue() const;
    // Every story flag or counter the table names (own flags, terms and effects).
    std::vector<std::string> flagNames() const;
    // Every state key, favour name key and monster counter (talks or kills) its terms compare.
    std::vector<std::string> stateKeys() const;
    std::vector<std::string> favourNames() const;
    std::vector<std::string> monsterCounters() const;
    // Every goods kind and id its effects give, and the clothes ids its terms ask her to wear.
    std::vector<std::pair<std::string, int>> goods() const;
    std::vector<int> wornClothes() const;
    // Every faction id a rank term names, every encounter place and diamond-shop pack.
    std::vector<int> factions() const;
    std::vector<int> places() const;
    std::vector<int> packs() const;
    // Every speaker id its terms name, and every [list, position] of the other texts it reads.
    std::vector<int> speakers() const;
    std::vector<std::pair<std::string, int>> textLists() const;
    // Every plot scene its rows open, in row order, without repeats.
    std::vector<std::string> scenes() const;

    // The dated story chain's step: the first row whose test holds is taken and no later row
    // is tested that day. True when it added lines.
    bool playFirstThatHolds(int year, int month, int day, DayLineList& list) const;
    // The independent beats' step: every row whose test holds plays, in row order; an else row
    // only when the row above did not play. True when any added lines.
    bool playEveryThatHolds(int year, int month, int day, DayLineList& list) const;
};

// Reads a list of effects in the words of the form, each fault naming `where` and the entry, as
// the rows of tables other than rule tables hold them (the plot scenes' choices).
std::vector<BeatEffect> readBeatEffects(const Json& list, const BeatForm& form, const std::string& where,
                                        std::vector<std::string>& problems);

// A shipped table: the list `list` of res/jsondata/<module>.json read with its form, once per
// process. A file that cannot be had, or rows with faults, are logged once and leave the table
// empty or without those rows.
const StoryBeatTable& shippedBeatTable(const std::string& module, const std::string& list, const BeatForm& form);

// The month run's beat tables (res/jsondata/storyBeats.json, the lists `datedStoryChain` and
// `independentBeats`).
const StoryBeatTable& shippedDatedStoryChain();
const StoryBeatTable& shippedIndependentBeats();
// The daily runner's launch chain (storyBeats.json `launchChain`): the plot scenes that open on
// their day, one at a time. A row tests its date, its own flag (0 until it opens, then 1; for
// First_MSJ_Lady_Together_Is_Stop the one the scene's choice later sets to 1 or 2), flags,
// values and favour; an undated row opens on the first day it holds, after any dated row of
// that day above it. Its rows open a scene and play no lines.
const StoryBeatTable& shippedLaunchChain();
// The month runner's rows (storyBeats.json `monthStart`), every one that holds played in row
// order at the start of a month: the lapse of the year's dated street scenes, the season, the
// warnings, the news of the month (one row whose outcomes are tested first to last), the gifts
// and the notices. Its lines are entries of json/data/monthEvent.data.
const StoryBeatTable& shippedMonthStart();
// The last of the day's status remarks (storyBeats.json `statusRemarks`), every one that holds
// played in row order: the hidden works that open once the work they grow from reaches its
// grade, and the one-off remarks when attributes or money pass marked levels.
const StoryBeatTable& shippedStatusRemarks();
// The portraits by expression (res/jsondata/portraits.json `portraits`): some characters are
// drawn with another portrait, face set or name by their line's expression (a costume code for
// them), the year or the month. Every row that holds dresses the line, in row order; the listed
// characters' last row sets the expression to 0, as their expression number was no face.
const StoryBeatTable& shippedPortraits();

}  // namespace game
