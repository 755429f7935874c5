/*
 * Decides whether a story rule replaces an encounter's own content. judgeEvent first counts the
 * visit, then puts the place and the kind of encounter into a BeatScope and walks the rows of the
 * rule table in order. The first row that holds is taken and its outcome turned into a FiredRule,
 * which tells the encounter whether to play a scene or a dialogue, and in which form.
 */
#include "adventure/encounter_rules.h"

#include "adventure/adventure_dialogue.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

namespace {

// The result becomes the scope's encounter value that the rows test, so a name changed here has to
// change in the rows too.
const char* kindName(EncounterKind kind) {
    switch (kind) {
        case EncounterKind::Treasure: return "treasure";
        case EncounterKind::HotSpring: return "hotSpring";
        case EncounterKind::Monster: return "monster";
    }
    return "";
}

}  // namespace

const StoryBeatTable& EncounterRules::rules() {
    static const BeatForm form = [] {
        using S = BeatTerm::Subject;
        using K = BeatEffect::Kind;
        BeatForm f;
        f.name = "adventureRules encounterRules";
        f.linesFile = RiskDataFile;
        f.needsDateAndFlag = false;
        f.daily = false;
        f.lines = BeatForm::Lines::Optional;
        f.terms = {S::Flag, S::Key, S::Favour, S::Kills, S::Place, S::Encounter, S::Pack, S::Draw};
        f.effects = {K::SetFlag, K::Goods, K::Favour, K::Change};
        f.words = {"overPlace", "scene"};
        return f;
    }();
    return shippedBeatTable("adventureRules", "encounterRules", form);
}

const std::vector<EncounterRules::CountedPlace>& EncounterRules::countedPlaces() {
    // In the first row a visit to place 12 raises Enter_WanGuKu_Count, whose hidden place is 8.
    // judgeEvent uses the place and the counter; the third number is not read there.
    static const std::vector<CountedPlace> places = {
        {12, Enter_WanGuKu_Count, 8},     {18, Enter_YueLaoXiao_Count, 17}, {19, Enter_ChangChunTing_Count, 23},
        {15, Enter_YeZhuLin_Count, 14},   {21, Enter_HuXinHu_Count, 25},    {6, Enter_YunDingShan_Count, 10},
        {11, Enter_YeCaoPo_Count, 9},     {4, Enter_ChengJiaoBei_Count, 7},
    };
    return places;
}

std::optional<FiredRule> EncounterRules::judgeEvent(int placeId, EncounterKind kind) {
    // The visit counts before any rule is tried, whether or not one then fires.
    for (const auto& c : countedPlaces())
        if (c.place == placeId)
            if (auto e = GameEvent::getEventByEventName(c.counter)) e->setEventStatus(e->getEventStatus() + 1);

    // Made after the counting, so a rule that tests a counter includes the present visit: a stored
    // 4 is tested as 5.
    BeatScope scope = BeatScope::now();
    scope.place = placeId;
    scope.encounter = kindName(kind);
    const StoryBeatTable& table = rules();
    for (const auto& rule : table.beats) {
        if (!rule.holds(scope)) continue;
        // The host builds the lines itself, over its place's picture or as stored.
        auto played = rule.take(scope, table.linesFile, false);
        // A rule that holds ends the search even when it plays nothing: later rows are not tried,
        // and the encounter goes on with its own content.
        if (!played) return std::nullopt;
        const BeatOutcome& out = *played->outcome;
        // A scene goes before lines: a rule that has both plays the scene, and its key stays
        // empty.
        if (!out.scene.empty()) return FiredRule{rule.row, RuleContent::PlotScene, "", out.scene};
        if (!out.lines) return std::nullopt;
        return FiredRule{rule.row, out.overPlace ? RuleContent::PlaceDialogue : RuleContent::StoredDialogue, *out.lines, ""};
    }
    return std::nullopt;
}

std::vector<DialogueKey> EncounterRules::dialogueKeys() { return rules().playedDialogue(); }

}  // namespace game
