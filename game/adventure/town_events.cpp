#include "adventure/town_events.h"

#include "adventure/adventure_dialogue.h"
#include "engine/log.h"
#include "model/bags_goods_layer.h"
#include "model/goods/prop.h"
#include "story/game_event.h"

namespace game {

std::optional<TakenTownEvent> TownEvents::takeFirst(const std::vector<TownEvent>& events) {
    for (const auto& e : events) {
        if (!EncounterRules::allHold(e.when)) continue;
        for (const auto& [name, status] : e.sets) {
            if (auto flag = GameEvent::getEventByEventName(name))
                flag->setEventStatus(status);
            else
                engine::log(std::string("town event: no story flag ") + name);
        }
        if (e.grocery) {
            if (auto good = Prop::getPropOrGroceriesOrTreasuresById("groceries", e.grocery))
                BagsGoodsLayer::m_PropArray.push_back(good);
            else
                engine::log("town event: no grocery " + std::to_string(e.grocery));
        }
        const char* key = e.key;
        if (e.variantFlag)
            if (auto v = GameEvent::getEventByEventName(e.variantFlag); v && v->getEventStatus() == 1) key = e.variantKey;
        return TakenTownEvent{key ? key : "", e.scene};
    }
    return std::nullopt;
}

void TownEvents::addKeys(const std::vector<TownEvent>& events, std::vector<DialogueKey>& keys) {
    for (const auto& e : events)
        for (const char* key : {e.key, e.variantKey})
            if (key) keys.push_back({RiskDataFile, key, DialogForm::LineList});
}

}  // namespace game
