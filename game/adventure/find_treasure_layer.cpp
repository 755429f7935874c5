/*
 * Plays the treasure encounter's own content when no story rule has taken its place: it dresses
 * the stored dialogue with pictures, draws the item and writes its name into the fourth line.
 */
#include "adventure/find_treasure_layer.h"

#include "adventure/adventure_dialogue.h"
#include "engine/random.h"
#include "foundation/text_tables.h"

namespace game {

using namespace engine;

Weak<BackActionDelegate> FindTreasureLayer::m_delegate;

Ptr<FindTreasureLayer> FindTreasureLayer::create(const RiskMapInfo& place) { return makeNode<FindTreasureLayer>(place); }

bool FindTreasureLayer::init(const RiskMapInfo& place) {
    if (!initEncounter(place, EncounterKind::Treasure)) return false;
    setName("FindTreasureLayer");
    if (!m_isEvent) loadFindTreasureDialog();
    return true;
}

void FindTreasureLayer::loadFindTreasureDialog() {
    auto lines = riskDialog("findTreasure");
    // Counts lines from 1 and gives null past the end, so a shorter stored dialogue just goes
    // without the missing changes.
    auto line = [&](size_t n) { return n <= lines->size() ? (*lines)[n - 1] : nullptr; };
    for (size_t n : {1, 2})
        if (auto l = line(n)) l->setBackground(m_riskMapStr);
    const std::string chest = "images/event/BaoXiang_" + std::to_string(Random::range(0, 2)) + ".png";
    if (auto l = line(3)) l->setInset(chest);
    m_found = gainItem(m_riskMapInfo.getGoodsArray());
    if (auto l = line(4)) {
        l->setInset(chest);
        // With nothing found the line stays as stored.
        if (m_found) l->setTalk(TextTables::text(DataRegistry::OtherTxt, "good").value_or("") + m_found->getGoodsName() +
                                l->getTalk());
    }
    playDialog(lines, centredPortrait(), selfAs<FindTreasureLayer>());
    // Tells getBackAction that the content has been played; without it the end of the dialogue
    // would find no step due and the camp would not open.
    m_isFirst = true;
}

}  // namespace game
