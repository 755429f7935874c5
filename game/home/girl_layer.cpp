/*
 * Builds the girl's figure out of separate pictures and finds the place of each. The load calls
 * change one part at a time and all end in placePart, which looks up the picture's path in the
 * coordinate table, turns the row into a point on the layer and swaps the sprite in that part's
 * slot. The home figure is held in m_sharedGirlLayer from the first sharedGirlLayer call until
 * purge; figures made by create stand apart from it.
 */
#include "home/girl_layer.h"

#include <map>
#include <optional>
#include <set>

#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/table_rows.h"

namespace game {

using namespace engine;

namespace {
Ptr<GirlLayer> m_sharedGirlLayer;

// The usual place of each part (picture age 12) for a picture the table does not know.
const std::map<std::string, Vec2>& defaultPlaces() {
    static const std::map<std::string, Vec2> places = {
        {"shenzi", {503, 354}},   {"tou", {497, 196}},  {"biaoqing", {499, 220}}, {"toufa", {491, 177}},
        {"yifu", {481, 387}},     {"xianglian", {505, 330}}, {"erhuan", {508, 335}}};
    return places;
}

// The place of every part picture the coordinate table knows, by the picture's path: an [x, y]
// pair (leniently, one that is not is no place).
std::map<std::string, Vec2> readPlaces(const RowRead& table) {
    std::map<std::string, Vec2> places;
    table.eachField([&](const std::string& path, const RowRead& place) {
        place.sized(2);
        const double x = place.at(0).asNumber(), y = place.at(1).asNumber();
        if (place.strict() || (place.at(0).isNumber() && place.at(1).isNumber())) places[path] = Vec2{float(x), float(y)};
    });
    return places;
}

const TableRows<std::map<std::string, Vec2>> kPlaces(DataRegistry::GirlCoordinateTxt, "girlCoordinate", readPlaces);

std::optional<Vec2> rowOf(const std::string& path) {
    const auto& places = kPlaces.rows();
    auto it = places.find(path);
    if (it == places.end()) return std::nullopt;
    return it->second;
}
}  // namespace

// The girl counts only while no figure is held. Later calls ignore the argument, so a figure for
// another girl needs purge first.
Ptr<GirlLayer> GirlLayer::sharedGirlLayer(Girl* girl) {
    if (!m_sharedGirlLayer) m_sharedGirlLayer = create(girl);
    return m_sharedGirlLayer;
}

Ptr<GirlLayer> GirlLayer::getSharedGirlLayer() { return m_sharedGirlLayer; }

Ptr<GirlLayer> GirlLayer::create(Girl* girl) { return makeNode<GirlLayer>(girl); }

void GirlLayer::purge() { m_sharedGirlLayer.reset(); }

void GirlLayer::showAtHome() {
    if (!m_sharedGirlLayer) return;
    m_sharedGirlLayer->setVisible(true);
    m_sharedGirlLayer->setZOrder(1);
}

// Fails without a girl. Each figure made for the same girl calls setGirlLayer on her again, with
// itself.
bool GirlLayer::init(Girl* girl) {
    if (!Layer::init() || !girl) return false;
    setName("GirlLayer");
    m_BodySp = m_NecklaceSp = m_ClothesSp = m_HeadSp = m_ExpressionSp = m_HairSp = m_EarringsSp = nullptr;
    girl->setGirlLayer(selfAs<GirlLayer>());
    return true;
}

Vec2 GirlLayer::partCoordinate(const std::string& path) {
    if (auto row = rowOf(path)) return *row;
    static std::set<std::string> told;
    if (told.insert(path).second) log("girl figure: no placement for " + path);
    // Same part and picture age, first picture; else the part's usual place.
    auto slash = path.rfind('/');
    if (slash != std::string::npos) {
        if (auto row = rowOf(path.substr(0, slash) + "/1.png")) return *row;
        auto partStart = path.rfind('/', slash - 1);
        if (partStart != std::string::npos) {
            auto it = defaultPlaces().find(path.substr(partStart + 1, slash - partStart - 1));
            if (it != defaultPlaces().end()) return it->second;
        }
    }
    return {500, 240};
}

// Table rows count y downwards from the top and the layer counts it upwards, hence the subtraction
// from HEIGHT.
Vec2 GirlLayer::partPosition(Vec2 row) {
    return {row.x - 142.5f + OFFSET, HEIGHT - row.y};
}

// The old sprite leaves the layer before the new one is made, so a path that yields no sprite
// leaves the part empty instead of keeping the former picture. The upper left anchor makes the row
// the place of the picture's top left corner.
void GirlLayer::placePart(Ptr<Sprite>& slot, const std::string& path, int z) {
    if (slot) slot->removeFromParent();
    slot = Sprite::create(path);
    if (!slot) return;
    slot->setAnchorPoint({0, 1});
    slot->setPosition(partPosition(partCoordinate(path)));
    addChild(slot, z);
}

void GirlLayer::loadBodySp(const std::string& p) { placePart(m_BodySp, p, BodyZ); }
void GirlLayer::loadNecklaceSp(const std::string& p) { placePart(m_NecklaceSp, p, NecklaceZ); }
void GirlLayer::loadClothesSp(const std::string& p) { placePart(m_ClothesSp, p, ClothesZ); }
void GirlLayer::loadHeadSp(const std::string& p) { placePart(m_HeadSp, p, HeadZ); }
void GirlLayer::loadExpressionSp(const std::string& p) { placePart(m_ExpressionSp, p, ExpressionZ); }
void GirlLayer::loadHairSp(const std::string& p) { placePart(m_HairSp, p, HairZ); }
void GirlLayer::loadEarringsSp(const std::string& p) { placePart(m_EarringsSp, p, EarringsZ); }

}  // namespace game
