/*
 * Keeps the looks of the shared girl and of separate try-on girls, and turns them into picture
 * paths for a figure view. Setters of visible parts store first and then hand the view the changed
 * path; without a live view they only store. initGirlData writes the look and age fields directly
 * and draws nothing, so a view shows loaded values only after a later call such as setAge or
 * setGirlLayer. Try-on girls bypass the worn-clothes source and the swapping in of forced
 * pictures.
 */
#include "model/girl.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/random.h"
#include "model/goods/clothing.h"
#include "model/main_person_info.h"
#include "model/model_support.h"
#include "model/property.h"

namespace game {

using namespace engine;
namespace ms = modelsupport;
using Json = nlohmann::json;

namespace {
std::unique_ptr<Girl>& sharedSlot() {
    static std::unique_ptr<Girl> g;
    return g;
}
// The source is kept apart from the girl's own slot, so it outlives purge and serves the next
// shared girl as well.
std::function<std::optional<WornClothes>()>& wornSource() {
    static std::function<std::optional<WornClothes>()> f;
    return f;
}
// For example, part "yifu", picture age 14 and number 3 give "images/Dialog/Person/14/yifu/3.png".
// A result longer than 95 characters would be cut by snprintf.
std::string path(const char* part, int imageAge, int number) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "images/Dialog/Person/%d/%s/%d.png", imageAge, part, number);
    return buf;
}
bool isForcedClothes(int picture) { return picture == Clothes_Ill || picture == Clothes_Treason; }
}  // namespace

Girl* Girl::sharedGirl() {
    auto& g = sharedSlot();
    if (!g) g = std::make_unique<Girl>();
    return g.get();
}

std::shared_ptr<Girl> Girl::create() {
    auto g = std::make_shared<Girl>();
    g->m_isTryOn = true;
    return g;
}

void Girl::purge() { sharedSlot().reset(); }

void Girl::setWornClothesSource(std::function<std::optional<WornClothes>()> source) {
    wornSource() = std::move(source);
}

// An unset source and a source that returns nothing both end at m_lastWorn.
WornClothes Girl::getWornClothes() const {
    if (!m_isTryOn && wornSource()) {
        if (auto w = wornSource()()) return *w;
    }
    return m_lastWorn;
}

// One age sets two values: 13 gives picture age 12, 15 gives 14, and 17 and 18 both give 16. Above
// 18 only m_Age is set, to 18, and m_ImageAge keeps the value it had.
void Girl::setAge(int age) {
    if (age < 12) {
        m_Age = 12;
        m_ImageAge = 12;
    } else if (age <= 13) {
        m_Age = age;
        m_ImageAge = 12;
    } else if (age <= 15) {
        m_Age = age;
        m_ImageAge = 14;
    } else if (age <= 17) {
        m_Age = age;
        m_ImageAge = 16;
    } else if (age == 18) {
        m_Age = 18;
        m_ImageAge = 16;
    } else {
        m_Age = 18;
    }
    updateGirlLayer();
}

void Girl::setGirlLayer(std::weak_ptr<GirlFigureView> v) {
    m_girlLayer = std::move(v);
    updateGirlLayer();
}

void Girl::updateGirlLayer() {
    // The locked pointer keeps the view alive through all the calls below; it is null once the
    // view's owner has dropped it.
    auto v = view();
    if (!v) return;
    v->loadExpressionSp(getExpressImageStr());
    v->loadEarringsSp(getEarringsImageStr());
    v->loadBodySp(getBodyImageStr());
    v->loadHeadSp(getHeadImageStr());
    v->loadHairSp(getHairImageStr());
    v->loadNecklaceSp(getNecklaceImageStr());
    v->loadClothesSp(getClothesImageStr());
}

void Girl::setExpression(int face) {
    m_Expression = face;
    if (auto v = view()) v->loadExpressionSp(getExpressImageStr());
}

void Girl::setHair(int picture, int id) {
    m_Hair = picture;
    m_HairID = id;
    if (auto v = view()) v->loadHairSp(getHairImageStr());
}

void Girl::setEarrings(int picture, int id) {
    m_Earrings = picture;
    m_EarringsID = id;
    if (auto v = view()) v->loadEarringsSp(getEarringsImageStr());
}

void Girl::setNecklace(int picture, int id) {
    m_Necklace = picture;
    m_NecklaceID = id;
    if (auto v = view()) v->loadNecklaceSp(getNecklaceImageStr());
}

void Girl::setClothes(int picture, int id) {
    int shown = picture;
    if (!m_isTryOn) {
        if (!MainPersonInfo::sharedMainPersonInfo()->getIsHealing()) {
            shown = Clothes_Ill;
        } else if (Property::sharedProperty()->getTreason() > 200) {
            shown = Clothes_Treason;
        }
    }
    // Remembers the requested garment, not the shown picture. If the rebel picture replaces
    // picture 7 of item 120, m_Clothes becomes 4 while m_lastWorn holds {7, 120}, so
    // getWornClothes can still name the garment.
    if (!isForcedClothes(picture)) m_lastWorn = {picture, id};
    m_Clothes = shown;
    m_ClothesID = id;
    if (auto v = view()) v->loadClothesSp(getClothesImageStr());
}

// Illness is tested before treason, so an ill and rebellious girl looks ill. Treason must exceed
// 200; at exactly 200 she gets the happy or normal face. Testing m_isTryOn first keeps the try-on
// girl from touching the shared objects.
void Girl::loadGirlExpression() {
    int face;
    if (!m_isTryOn && MainPersonInfo::sharedMainPersonInfo()->getIsIll()) {
        face = Expression_Ill;
    } else if (!m_isTryOn && Property::sharedProperty()->getTreason() > 200) {
        static constexpr int moody[3] = {Expression_Anger, Expression_Pout, Expression_Speechless};
        face = moody[Random::range(0, 2)];
    } else {
        face = Random::range(0, 1) == 1 ? Expression_Happy : Expression_Normal;
    }
    setExpression(face);
}

std::string Girl::getExpressImageStr() const { return path("biaoqing", m_ImageAge, m_Expression); }
std::string Girl::getHairImageStr() const { return path("toufa", m_ImageAge, m_Hair); }
std::string Girl::getNecklaceImageStr() const { return path("xianglian", m_ImageAge, m_Necklace); }
// Body and head have a single picture per picture age, so they change only through m_ImageAge.
std::string Girl::getBodyImageStr() const { return path("shenzi", m_ImageAge, 1); }
std::string Girl::getHeadImageStr() const { return path("tou", m_ImageAge, 1); }
std::string Girl::getClothesImageStr() const { return path("yifu", m_ImageAge, m_Clothes); }
std::string Girl::getEarringsImageStr() const { return path("erhuan", m_ImageAge, m_Earrings); }

void Girl::initGirlData() {
    const Json* girl = ms::girlRecord();
    if (!girl) {
        log("girl: the record has no mainData.girl");
        return;
    }
    if (auto v = ms::asInt(ms::find(girl, "animal"))) setAnimal(*v);
    if (auto v = ms::asInt(ms::find(girl, "day"))) setDay(*v);
    if (auto v = ms::asInt(ms::find(girl, "month"))) setMonth(*v);
    if (auto v = ms::asText(ms::find(girl, "name"))) setName(*v);
    logf("girl: animal %d, day %d, month %d, name %s", m_Animal, m_Day, m_Month, m_Name.c_str());

    struct BodyField {
        const char* name;
        int Girl::*field;
    };
    // The position in this table is the index in girlBodyData and must match the array built in
    // saveGirlData; a change in one needs the same change in the other.
    static const BodyField body[11] = {
        {"m_Hair", &Girl::m_Hair},         {"m_HairID", &Girl::m_HairID},
        {"m_Clothes", &Girl::m_Clothes},   {"m_ClothesID", &Girl::m_ClothesID},
        {"m_Necklace", &Girl::m_Necklace}, {"m_NecklaceID", &Girl::m_NecklaceID},
        {"m_Earrings", &Girl::m_Earrings}, {"m_EarringsID", &Girl::m_EarringsID},
        {"m_WeaponID", &Girl::m_WeaponID}, {"m_EquipID", &Girl::m_EquipID},
        {"m_Expression", &Girl::m_Expression}};
    const Json* list = ms::find(girl, "girlBodyData");
    for (size_t i = 0; i < 11; ++i) {
        auto v = ms::asInt(ms::element(list, i));
        // A missing element leaves the field alone: with 8 saved numbers a new girl keeps weapon
        // 0, equip 100 and the normal face.
        if (!v) continue;
        // Written straight to the field because setClothes could swap the saved picture for a
        // forced one.
        this->*body[i].field = *v;
        logf("girl: %s = %d", body[i].name, *v);
    }
    // Saved bed-ridden or rebellious, the shown picture is not her garment's: take the worn
    // item's own picture from the clothes catalogue.
    m_lastWorn = {m_Clothes, m_ClothesID};
    // With picture 4 and item 120 saved, the worn picture becomes the catalogue frame of item 120,
    // or Clothes_Normal if the catalogue has no such item.
    if (isForcedClothes(m_Clothes)) {
        auto worn = Clothing::getClothesByID(m_ClothesID);
        m_lastWorn.frame = worn ? worn->getFrame() : Clothes_Normal;
    }

    // The age comes from the first element of mainProperty, which saveGirlData does not write.
    if (auto age = ms::asInt(ms::element(ms::find(girl, "mainProperty"), 0))) {
        m_Age = *age;
        logf("girl: m_Age = %d", m_Age);
    }
}

void Girl::saveGirlData() {
    Json& girl = ms::objectAt(ms::objectAt(ms::slotRecord(), "mainData"), "girl");
    girl["animal"] = m_Animal;
    girl["day"] = m_Day;
    girl["month"] = m_Month;
    girl["name"] = m_Name;
    // m_Clothes goes out as shown, possibly as a forced picture, and m_lastWorn is not saved;
    // initGirlData rebuilds it from the item id.
    Json body = Json::array({m_Hair, m_HairID, m_Clothes, m_ClothesID, m_Necklace, m_NecklaceID, m_Earrings,
                             m_EarringsID, m_WeaponID, m_EquipID, m_Expression});
    // The dump has to precede the move below, which takes the contents out of body.
    log("girl: girlBodyData " + body.dump());
    girl["girlBodyData"] = std::move(body);
}

}  // namespace game
