/*
 * Sets up the hot-spring encounter and plays its dialogue, unless the shared set-up has turned the
 * visit into an event. Her age is read once, as the lines are built.
 */
#include "adventure/hot_spring_layer.h"

#include "adventure/adventure_dialogue.h"
#include "model/girl.h"

namespace game {

using namespace engine;

Weak<BackActionDelegate> HotSpringLayer::m_delegate;

Ptr<HotSpringLayer> HotSpringLayer::create(const RiskMapInfo& place) { return makeNode<HotSpringLayer>(place); }

std::string HotSpringLayer::bathPicture(int age) {
    if (age == 12 || age == 13) return "images/event/WenQuan_0.png";
    if (age == 14 || age == 15) return "images/event/WenQuan_1.png";
    return "images/event/WenQuan_2.png";
}

bool HotSpringLayer::init(const RiskMapInfo& place) {
    if (!initEncounter(place, EncounterKind::HotSpring)) return false;
    setName("HotSpringLayer");
    if (!m_isEvent) loadHotSpringDialog();
    return true;
}

void HotSpringLayer::loadHotSpringDialog() {
    auto lines = riskDialog("hotSpring");
    const std::string bath = bathPicture(Girl::sharedGirl()->getAge());
    for (size_t n = 1; n <= lines->size() && n <= 4; ++n) {
        if (n <= 2) (*lines)[n - 1]->setBackground(m_riskMapStr);
        else (*lines)[n - 1]->setBackground(bath);
    }
    playDialog(lines, centredPortrait(), selfAs<HotSpringLayer>());
    m_isFirst = true;
}

}  // namespace game
