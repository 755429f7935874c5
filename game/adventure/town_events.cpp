/*
 * Picks a town's next event from the rules file. table() finds the form for a list's name, built
 * once for every name in lists(), and reads the rows with it. takeFirst() tests those rows in
 * order against the present state and applies the one it takes, so calling it is more than a
 * query.
 */
#include "adventure/town_events.h"

#include <map>

#include "adventure/adventure_dialogue.h"
#include "engine/log.h"

namespace game {

// table() accepts only the names given here, so a new list must be added before it can be read.
const std::vector<std::string>& TownEvents::lists() {
    static const std::vector<std::string> names = {"heiShuiEntry", "xiangHeEntry", "yiEntry", "oldHouse",
                                                   "guanDiMiao",   "shiGuangWu",   "qxyBeDriven"};
    return names;
}

const StoryBeatTable& TownEvents::table(const std::string& list) {
    static const std::map<std::string, BeatForm> forms = [] {
        using S = BeatTerm::Subject;
        using K = BeatEffect::Kind;
        std::map<std::string, BeatForm> byList;
        for (const auto& name : lists()) {
            BeatForm f;
            f.name = "adventureRules " + name;
            f.linesFile = RiskDataFile;
            f.needsDateAndFlag = false;
            f.daily = false;
            f.lines = BeatForm::Lines::Optional;
            f.terms = {S::Flag, S::Key, S::Favour};
            f.effects = {K::SetFlag, K::Goods};
            f.words = {"scene"};
            byList.emplace(name, f);
        }
        return byList;
    }();
    static const StoryBeatTable none;
    auto it = forms.find(list);
    // An unknown name gets the shared empty table, so takeFirst() finds nothing and addKeys() adds
    // nothing.
    if (it == forms.end()) {
        engine::log("town event: no list " + list);
        return none;
    }
    return shippedBeatTable("adventureRules", list, it->second);
}

std::optional<TakenTownEvent> TownEvents::takeFirst(const std::string& list) {
    const StoryBeatTable& rows = table(list);
    const BeatScope scope = BeatScope::now();
    for (const auto& row : rows.beats) {
        if (!row.holds(scope)) continue;
        // The place builds the lines itself.
        auto played = row.take(scope, rows.linesFile, false);
        // A row that holds but can't be taken ends the search; later rows are not tried.
        if (!played) return std::nullopt;
        return TakenTownEvent{played->outcome->lines.value_or(""), played->outcome->scene};
    }
    return std::nullopt;
}

void TownEvents::addKeys(const std::string& list, std::vector<DialogueKey>& keys) {
    for (const auto& k : table(list).playedDialogue()) keys.push_back(k);
}

}  // namespace game
