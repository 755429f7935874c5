/*
 * Ties the text of a hub's row to the screen it opens. One constant table pairs each label with a
 * class name and a plain function that makes the screen; a hub looks its row up with byLabel,
 * calls open with itself and adds the returned node to the scene, which is not done here.
 */
#include "street/street_places.h"

#include "street/city_gate_layer.h"
#include "street/dog_race_layers.h"
#include "street/gem_lane_layer.h"
#include "street/hospital_layer.h"
#include "street/imperial_house_layer.h"
#include "street/kwun_yam_temple_layer.h"
#include "street/li_chun_park_layer.h"
#include "street/mansion_layers.h"
#include "street/pawnshop_layer.h"
#include "street/shop_front_layer.h"
#include "street/shop_visit_layer.h"

namespace game {

using namespace engine;

namespace {

// One instance per screen class, so that its address fits the table's function pointer. The hub is
// set only after create has run, so a screen that needs its opener during init cannot use this.
template <class Screen>
Ptr<Node> openScreen(const Ptr<BackActionDelegate>& hub) {
    // A failed create leaves the class's delegate as it was, and the caller receives an empty
    // pointer.
    auto screen = Screen::create();
    if (screen) Screen::setDelegate(hub);
    return screen;
}

// The street's ten places and the bakery, then the garden's five and its four mansions.
constexpr StreetPlace kPlaces[] = {
    {"内务府", "ImperialHouseLayer", &openScreen<ImperialHouseLayer>},
    {"城门口", "CityGateLayer", &openScreen<CityGateLayer>},
    {"锦绣阁", "GreateLoftLayer", &openScreen<GreateLoftLayer>},
    {"金玉轩", "GoldLoftLayer", &openScreen<GoldLoftLayer>},
    {"耳饰店", "EarringLoftLayer", &openScreen<EarringLoftLayer>},
    {"南北货", "NorthSouthGoodsLayer", &openScreen<NorthSouthGoodsLayer>},
    {"铁匠铺", "SmithyLayer", &openScreen<SmithyLayer>},
    // The salon is made by its create with the hub as the argument (no setDelegate).
    {"美发屋", "SalonLayer", [](const Ptr<BackActionDelegate>& hub) -> Ptr<Node> { return SalonLayer::create(hub); }},
    {"一品楼", "CanteenLayer", &openScreen<CanteenLayer>},
    {"回春堂", "HospitalLayer", &openScreen<HospitalLayer>},
    {"西点屋", "BakeryHouseLayer", &openScreen<BakeryHouseLayer>},

    {"典当行", "PawnshopLayer", &openScreen<PawnshopLayer>},
    {"珍宝坊", "GemLaneLayer", &openScreen<GemLaneLayer>},
    {"梨春园", "LiChunParkLayer", &openScreen<LiChunParkLayer>},
    {"赛狗场", "DogRaceParkOuterLayer", &openScreen<DogRaceParkOuterLayer>},
    {"观音庙", "KwunYamTempleLayer", &openScreen<KwunYamTempleLayer>},
    {"元伯府", "YuanBoFuLayer", &openScreen<YuanBoFuLayer>},
    {"云骑尉府", "YunQiWeiFuLayer", &openScreen<YunQiWeiFuLayer>},
    {"秦府", "QinFuLayer", &openScreen<QinFuLayer>},
    {"南三所", "NanSanSuoLayer", &openScreen<NanSanSuoLayer>},
};

}  // namespace

// The span views a static table, so it and the pointers from byLabel stay valid for the whole run.
std::span<const StreetPlace> StreetPlaces::all() { return kPlaces; }

// Compares the whole text exactly, so a label with an extra space finds nothing. The caller must
// test for null.
const StreetPlace* StreetPlaces::byLabel(std::string_view label) {
    for (const auto& p : kPlaces)
        if (label == p.label) return &p;
    return nullptr;
}

}  // namespace game
