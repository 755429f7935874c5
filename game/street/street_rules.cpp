/*
 * Defines what the rows of each street table may test, do and say, and fetches the tables. Each
 * accessor builds its form once, in a function-local static, and passes it with the list's name to
 * shippedBeatTable; the place entries share one form pattern, kept by list name.
 */
#include "street/street_rules.h"

#include <map>

#include "engine/log.h"
#include "plot/plot_dialogue.h"
#include "street/street_dialog.h"

namespace game {

// The only form here that names effects, so these rows can do more than play lines.
const StoryBeatTable& StreetRules::entry() {
    static const BeatForm form = [] {
        using S = BeatTerm::Subject;
        using K = BeatEffect::Kind;
        BeatForm f;
        f.name = "streetRules streetEntry";
        f.linesFile = StreetDialogFile;
        f.needsDateAndFlag = false;
        f.daily = false;
        // Lines are optional because a row may name a scene to open instead.
        f.lines = BeatForm::Lines::Optional;
        f.terms = {S::Flag, S::Key};
        f.effects = {K::SetFlag, K::Goods, K::RestockGemLane};
        f.words = {"season", "scene"};
        return f;
    }();
    return shippedBeatTable("streetRules", "streetEntry", form);
}

const StoryBeatTable& StreetRules::evaluations() {
    static const BeatForm form = [] {
        BeatForm f;
        f.name = "streetRules evaluations";
        f.linesFile = StreetDialogFile;
        f.needsDateAndFlag = false;
        f.daily = false;
        f.terms = {BeatTerm::Subject::Key};
        f.words = {"line", "nameFirst"};
        return f;
    }();
    return shippedBeatTable("streetRules", "evaluations", form);
}

// Unlike the other forms, this one takes its lines from the household's own file and leaves
// needsDateAndFlag at its default.
const StoryBeatTable& StreetRules::imperialHouseEntry() {
    static const BeatForm form = [] {
        using S = BeatTerm::Subject;
        BeatForm f;
        f.name = "streetRules imperialHouseEntry";
        f.linesFile = PlotDialogFiles::ImperialHouse;
        f.daily = false;
        f.lines = BeatForm::Lines::Optional;
        f.terms = {S::Flag, S::Favour, S::Date};
        f.words = {"scene"};
        return f;
    }();
    return shippedBeatTable("streetRules", "imperialHouseEntry", form);
}

// placeEntry builds its forms from these names, so a list missing here is unknown there.
const std::vector<std::string>& StreetRules::placeEntryLists() {
    static const std::vector<std::string> lists = {"qinFuEntry", "yuanBoFuEntry", "yunQiWeiFuEntry",
                                                   "kwunYamTempleEntry", "bakeryEntry"};
    return lists;
}

const StoryBeatTable& StreetRules::placeEntry(const std::string& list) {
    static const std::map<std::string, BeatForm> forms = [] {
        std::map<std::string, BeatForm> byList;
        for (const auto& name : placeEntryLists()) {
            BeatForm f;
            // The list is part of the name, for example "streetRules bakeryEntry".
            f.name = "streetRules " + name;
            f.linesFile = StreetDialogFile;
            f.needsDateAndFlag = false;
            f.daily = false;
            f.terms = {BeatTerm::Subject::Flag, BeatTerm::Subject::Favour};
            f.words = {"centred"};
            byList.emplace(name, f);
        }
        return byList;
    }();
    // Static because the function returns a reference. An unknown list is logged and yields this
    // table without rows, so a caller looping over it plays nothing.
    static const StoryBeatTable none;
    auto it = forms.find(list);
    if (it == forms.end()) {
        engine::log("street: no entry list " + list);
        return none;
    }
    return shippedBeatTable("streetRules", list, it->second);
}

}  // namespace game
