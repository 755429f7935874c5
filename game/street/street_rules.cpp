#include "street/street_rules.h"

#include "street/street_dialog.h"

namespace game {

const StoryBeatTable& StreetRules::entry() {
    static const BeatForm form = [] {
        using S = BeatTerm::Subject;
        using K = BeatEffect::Kind;
        BeatForm f;
        f.name = "streetRules streetEntry";
        f.linesFile = StreetDialogFile;
        f.needsDateAndFlag = false;
        f.daily = false;
        f.lines = BeatForm::Lines::Optional;
        f.terms = {S::Flag, S::Key};
        f.effects = {K::SetFlag, K::Goods, K::RestockGemLane};
        f.words = {"season", "scene"};
        return f;
    }();
    return shippedBeatTable("streetRules", "streetEntry", form);
}

}  // namespace game
