/*
 * Keeps the table that pairs each launch scene's class name with its open function, and looks
 * scenes up in it by name. Callers can walk the whole table or ask for one entry.
 */
#include "plot/plot_scenes.h"

#include <string>

#include "plot/branch_plot_members.h"
#include "plot/fortunetelling_layer.h"
#include "plot/meet_businessman_layer.h"

namespace game {

const std::vector<PlotScenes::Entry>& PlotScenes::launchScenes() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<Entry> scenes = {
        {"MeetBusinessmanLayer", &MeetBusinessmanLayer::open},
        {"XiangChuQuLayer", &XiangChuQuLayer::open},
        {"GirlBulliedLayer", &GirlBulliedLayer::open},
        {"LongNvLayer", &LongNvLayer::open},
        {"LongNvWishLayer", &LongNvWishLayer::open},
        {"CJLAppointmentLayer", &CJLAppointmentLayer::open},
        {"CJLDrunkLayer", &CJLDrunkLayer::open},
        {"StewardFoodLayer", &StewardFoodLayer::open},
        {"FirstTimeMeetingEmperorLayer", &FirstTimeMeetingEmperorLayer::open},
        {"ThirdTimeMeetingEmperorLayer", &ThirdTimeMeetingEmperorLayer::open},
        {"CooperationZhouLayer", &CooperationZhouLayer::open},
        {"BullyYLCLayer", &BullyYLCLayer::open},
        {"DrowCucumberDashenLayer", &DrowCucumberDashenLayer::open},
        {"PickMoneyOnStreetLayer", &PickMoneyOnStreetLayer::open},
        {"LiGoFindingDerLayer", &LiGoFindingDerLayer::open},
        {"StewardPickUpBallLayer", &StewardPickUpBallLayer::open},
        {"MSJLadyTogetherLayer", &MSJLadyTogetherLayer::open},
        {"FortunetellingLayer", &FortunetellingLayer::open},
        {"FindDerClothOnStreetLayer", &FindDerClothOnStreetLayer::open},
    };
    return scenes;
}

// Compares the text of the names exactly, including case. An unknown name gives an empty function,
// which the caller must test before calling, as calling it throws std::bad_function_call.
PlotScenes::Open PlotScenes::launchScene(const std::string& className) {
    for (const auto& e : launchScenes())
        if (className == e.className) return e.open;
    return {};
}

}  // namespace game
