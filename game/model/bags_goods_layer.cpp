/*
 * Keeps the current play's goods divided between static lists and six static worn slots, with one
 * shared instance whose existence marks the bag as built. Building moves the given lists in, drops
 * null entries and then takes the worn items out by the girl's recorded ids. Wearing swaps objects
 * between slot and list. Saving puts the worn objects into the lists, sorts and writes the ids,
 * then takes the same objects out again.
 */
#include "model/bags_goods_layer.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "model/girl.h"
#include "model/model_support.h"

namespace game {

namespace ms = modelsupport;
using Json = nlohmann::json;

PropArray BagsGoodsLayer::m_PropArray;
HairArray BagsGoodsLayer::m_HairArray;
ClothingArray BagsGoodsLayer::m_ClothingArray;
DecorationsArray BagsGoodsLayer::m_DecorationsArray;
SmithyArray BagsGoodsLayer::m_EquipArray;
HairPtr BagsGoodsLayer::m_Hair;
ClothingPtr BagsGoodsLayer::m_Clothes;
DecorationsPtr BagsGoodsLayer::m_NeckLace;
DecorationsPtr BagsGoodsLayer::m_Earrings;
SmithyPtr BagsGoodsLayer::m_Weapon;
SmithyPtr BagsGoodsLayer::m_Equip;

namespace {

std::unique_ptr<BagsGoodsLayer>& sharedSlot() {
    static std::unique_ptr<BagsGoodsLayer> bag;
    return bag;
}

BagsGoodsLayer::SlotRedraw& slotRedraw() {
    static BagsGoodsLayer::SlotRedraw redraw;
    return redraw;
}

// An empty callback tests false, so wearing works the same with no bag screen open; only the
// redraw is left out.
void redrawSlot(BagSlot slot, const Goods& item) {
    if (slotRedraw()) slotRedraw()(slot, BagsGoodsLayer::iconPath(item));
}

// Takes the first entry that passes the test out of the list and returns it (nothing when none
// does). The other entries keep their order.
template <class T, class Test>
std::shared_ptr<T> takeFirst(std::vector<std::shared_ptr<T>>& list, Test test) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& g) { return g && test(*g); });
    if (it == list.end()) return nullptr;
    auto item = *it;
    list.erase(it);
    return item;
}

// The worn item of one slot at building: the first listed item of the recorded id. A saved
// game whose worn id matches nothing it owns would leave the slot empty, so the slot takes the
// basic item instead (a listed one if there is one, else a new one from the catalogue) and the
// girl is dressed in it.
template <class T, class Kind, class Make, class Dress>
std::shared_ptr<T> takeWorn(std::vector<std::shared_ptr<T>>& list, const char* slotName, int recordedId, int basicId,
                            Kind isKind, Make makeBasic, Dress dress) {
    // With recorded id 7 and a list of ids 3, 7, 7, the first 7 becomes the worn item and 3, 7
    // stay in the list. The girl's record already agrees, so dress is not called on this path.
    if (auto worn = takeFirst(list, [&](const T& g) { return isKind(g) && g.getID() == recordedId; })) return worn;
    auto basic = takeFirst(list, [&](const T& g) { return isKind(g) && g.getID() == basicId; });
    // If makeBasic yields null, the slot stays empty and the girl's record keeps the unmatched id.
    if (!basic) basic = makeBasic();
    engine::logf("bag: the worn %s %d is not owned; the basic one (%d) is worn instead", slotName, recordedId, basicId);
    if (basic) dress(*basic);
    return basic;
}

template <class T>
void removeObject(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    // Shared pointers compare by address, so this removes that very object and leaves a second one
    // with the same id alone.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Wearing one slot: the old item goes back to the end of its list when it is kept, the new one
// is worn and leaves the list.
template <class T>
void wear(std::shared_ptr<T>& slot, std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item,
          bool keepOld, BagSlot which) {
    if (!item) {
        engine::log("bag: nothing to wear");
        return;
    }
    // Pushing the old item before removing the new one also covers wearing the object already
    // worn: it is added and taken out again, and the list ends as it began. With 7 worn and a list
    // of 3, 5, wearing 3 leaves 5, 7.
    if (slot && keepOld) list.push_back(slot);
    slot = item;
    removeObject(list, item);
    redrawSlot(which, *item);
}

template <class T>
void sortById(std::vector<std::shared_ptr<T>>& list) {
    // Entries are dereferenced unchecked, so the list must hold no nulls. Stability matters for
    // the mixed lists, where earrings and a necklace can share an id: they keep their relative
    // order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->getID() < b->getID(); });
}

template <class T>
Json idsOf(const std::vector<std::shared_ptr<T>>& list) {
    // Starting from an explicit array makes an empty list come out as [] rather than null.
    Json ids = Json::array();
    for (const auto& g : list) ids.push_back(g->getID());
    return ids;
}

template <class T>
void dropNulls(std::vector<std::shared_ptr<T>>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

}  // namespace

BagsGoodsLayer* BagsGoodsLayer::shareBagsGoodsLayer(PropArray props, HairArray hair, ClothingArray clothes,
                                                     DecorationsArray decorations, SmithyArray equipment) {
    auto& bag = sharedSlot();
    if (bag) return bag.get();
    bag = std::make_unique<BagsGoodsLayer>();
    m_PropArray = std::move(props);
    m_HairArray = std::move(hair);
    m_ClothingArray = std::move(clothes);
    m_DecorationsArray = std::move(decorations);
    m_EquipArray = std::move(equipment);
    dropNulls(m_PropArray);
    dropNulls(m_HairArray);
    dropNulls(m_ClothingArray);
    dropNulls(m_DecorationsArray);
    dropNulls(m_EquipArray);
    // Has to follow the filling and cleaning of the lists, since it searches them for the worn
    // items.
    getSixGood();
    // While the bag exists the girl's worn clothes are the bag's.
    Girl::setWornClothesSource([]() -> std::optional<WornClothes> {
        // The lambda reads the static slot at each call, so a later change of clothes shows
        // through without setting the source again.
        if (!m_Clothes) return std::nullopt;
        return WornClothes{m_Clothes->getFrame(), m_Clothes->getID()};
    });
    return bag.get();
}

BagsGoodsLayer* BagsGoodsLayer::shareBagsGoodsLayerFromSlotSave() {
    if (auto* bag = getSharedBagsGoodsLayer()) return bag;
    DecorationsArray decorations = Decorations::getDefaultGirlDecorations("earrings");
    DecorationsArray necklaces = Decorations::getDefaultGirlDecorations("necklace");
    decorations.insert(decorations.end(), necklaces.begin(), necklaces.end());
    return shareBagsGoodsLayer(Prop::getDefaultGirlProp(), Hair::getDefaultGirlHair(), Clothing::getDefaultGirlClothing(),
                               std::move(decorations), Smithy::getDefaultGirlSmithy());
}

BagsGoodsLayer* BagsGoodsLayer::getSharedBagsGoodsLayer() { return sharedSlot().get(); }

// The lists and slots are static and outlive the instance, so dropping the pointer alone would
// keep their goods alive; each is emptied by hand.
void BagsGoodsLayer::purge() {
    sharedSlot().reset();
    m_PropArray.clear();
    m_HairArray.clear();
    m_ClothingArray.clear();
    m_DecorationsArray.clear();
    m_EquipArray.clear();
    m_Hair = nullptr;
    m_Clothes = nullptr;
    m_NeckLace = nullptr;
    m_Earrings = nullptr;
    m_Weapon = nullptr;
    m_Equip = nullptr;
    Girl::setWornClothesSource({});
}

// Each slot is settled by takeWorn with its own list, recorded id, basic id and kind test.
// Decorations and equipment are searched twice. Necklaces and earrings both have an id 0, so the
// kind test is what keeps a necklace out of the earrings slot.
void BagsGoodsLayer::getSixGood() {
    Girl* girl = Girl::sharedGirl();
    auto any = [](const Goods&) { return true; };
    auto ofKind = [](const char* kind) { return [kind](const Goods& g) { return g.getGoodsType() == kind; }; };
    auto notKind = [](const char* kind) { return [kind](const Goods& g) { return g.getGoodsType() != kind; }; };

    // Only one item is worn per slot; further copies of the worn id stay owned in the list.
    m_Clothes = takeWorn(
        m_ClothingArray, "clothes", girl->getClothesID(), 0, any, [] { return Clothing::getClothesByID(0); },
        [girl](const Clothing& c) { girl->setClothes(c.getFrame(), c.getID()); });
    m_Hair = takeWorn(
        m_HairArray, "hair", girl->getHairID(), 0, any, [] { return Hair::getHairByID(0); },
        [girl](const Hair& h) { girl->setHair(h.getFrame(), h.getID()); });
    m_NeckLace = takeWorn(
        m_DecorationsArray, "necklace", girl->getNecklaceID(), 0, ofKind("necklace"),
        [] { return Decorations::getDecorationsByTypeAndId("necklace", 0); },
        [girl](const Decorations& d) { girl->setNecklace(d.getFrame(), d.getID()); });
    m_Earrings = takeWorn(
        m_DecorationsArray, "earrings", girl->getEarringID(), 0, notKind("necklace"),
        [] { return Decorations::getDecorationsByTypeAndId("earrings", 0); },
        [girl](const Decorations& d) { girl->setEarrings(d.getFrame(), d.getID()); });
    m_Weapon = takeWorn(
        m_EquipArray, "weapon", girl->getWeaponID(), 0, ofKind("weapon"), [] { return Smithy::getSmityGoodsById(0); },
        [girl](const Smithy& s) { girl->setWeaponID(s.getID()); });
    m_Equip = takeWorn(
        m_EquipArray, "armour", girl->getEquipID(), 100, notKind("weapon"),
        [] { return Smithy::getSmityGoodsById(100); }, [girl](const Smithy& s) { girl->setEquipID(s.getID()); });
}

void BagsGoodsLayer::changeBagHair(const HairPtr& item) {
    // Only the basic hairstyle is kept when another is worn; a cut style grows out.
    bool keepOld = m_Hair && m_Hair->getID() == 0;
    // keepOld is worked out before this call because wear overwrites m_Hair. Going from style 0 to
    // 5 puts 0 in the list; going back to 0 lets 5 go from the bag.
    wear(m_Hair, m_HairArray, item, keepOld, HairSlot);
}
void BagsGoodsLayer::changeBagClothes(const ClothingPtr& item) { wear(m_Clothes, m_ClothingArray, item, true, ClothesSlot); }
void BagsGoodsLayer::changeBagNecklace(const DecorationsPtr& item) {
    wear(m_NeckLace, m_DecorationsArray, item, true, NecklaceSlot);
}
void BagsGoodsLayer::changeBagEarrings(const DecorationsPtr& item) {
    wear(m_Earrings, m_DecorationsArray, item, true, EarringsSlot);
}
void BagsGoodsLayer::changeBagWeapon(const SmithyPtr& item) { wear(m_Weapon, m_EquipArray, item, true, WeaponSlot); }
void BagsGoodsLayer::changeBagEquip(const SmithyPtr& item) { wear(m_Equip, m_EquipArray, item, true, EquipSlot); }

bool BagsGoodsLayer::judgeGoodsAge(const Goods& item) { return goodsFitsAge(item, Girl::sharedGirl()->getAge()); }

bool BagsGoodsLayer::judgeGoodsIsUseByAge(const std::string& band) { return bandFitsAge(band, Girl::sharedGirl()->getAge()); }

// The kind string picks the class to cast to, since the age band is read from the concrete type. A
// failed cast gives an empty band, which fits any age.
bool BagsGoodsLayer::goodsFitsAge(const Goods& item, int age) {
    const std::string& kind = item.getGoodsType();
    if (kind == "clothes") {
        auto* c = dynamic_cast<const Clothing*>(&item);
        return bandFitsAge(c ? c->getAge() : "", age);
    }
    if (kind == "hair") {
        auto* h = dynamic_cast<const Hair*>(&item);
        return bandFitsAge(h ? h->getAge() : "", age);
    }
    if (kind == "earrings" || kind == "necklace") {
        auto* d = dynamic_cast<const Decorations*>(&item);
        return bandFitsAge(d ? d->getAge() : "", age);
    }
    return true;
}

// The bands do not overlap: at 14 the "12" band has ended and "14" begins. Only the last includes
// its upper bound, so 18 fits "16" while 19 fits nothing but an empty band.
bool BagsGoodsLayer::bandFitsAge(const std::string& band, int a) {
    if (band.empty()) return true;
    if (band == "12") return a >= 12 && a < 14;
    if (band == "14") return a >= 14 && a < 16;
    if (band == "16") return a >= 16 && a <= 18;
    return false;
}

// The slots are tested besides the lists because a worn object is in no list. The earrings and
// necklace slots are both compared, and sameGoods tells the kinds apart.
bool BagsGoodsLayer::isHadGoods(const Goods& item) {
    const std::string& kind = item.getGoodsType();
    if (kind == "clothes") return judgeHadGoods(&m_ClothingArray, item) || (m_Clothes && sameGoods(*m_Clothes, item));
    if (kind == "earrings" || kind == "necklace")
        return judgeHadGoods(&m_DecorationsArray, item) || (m_Earrings && sameGoods(*m_Earrings, item)) ||
               (m_NeckLace && sameGoods(*m_NeckLace, item));
    return false;
}

void BagsGoodsLayer::removePropBagsGoods(int id) {
    takeFirst(m_PropArray, [id](const Prop& p) { return p.getID() == id; });
}

void BagsGoodsLayer::saveBagsData() {
    if (!getSharedBagsGoodsLayer()) {
        engine::log("bag: none built in this play; the owned-goods lists are left as they are");
        return;
    }
    // 1. The worn items join their lists for the count.
    auto append = [](auto& list, const auto& item) {
        if (item) list.push_back(item);
    };
    append(m_ClothingArray, m_Clothes);
    append(m_DecorationsArray, m_Earrings);
    append(m_DecorationsArray, m_NeckLace);
    append(m_EquipArray, m_Weapon);
    append(m_EquipArray, m_Equip);
    append(m_HairArray, m_Hair);
    // 2. The girl's record holds what she carries.
    Girl* girl = Girl::sharedGirl();
    // Changing weapon or armour in the bag does not touch the girl's record, so both ids are
    // brought up to date here.
    if (m_Equip) girl->setEquipID(m_Equip->getID());
    if (m_Weapon) girl->setWeaponID(m_Weapon->getID());
    // 3. Every list by ascending id, in memory as well as in the file.
    sortById(m_HairArray);
    sortById(m_ClothingArray);
    sortById(m_DecorationsArray);
    sortById(m_EquipArray);
    sortById(m_PropArray);
    // 4. The six owned-goods lists of the slot save.
    Json& record = ms::slotRecord();
    record["hair"] = idsOf(m_HairArray);
    record["clothing"] = idsOf(m_ClothingArray);
    Json necklace = Json::array(), earrings = Json::array();
    // The list is already sorted, so both parts come out ascending: earrings 1, necklace 2,
    // earrings 4 give necklace [2] and earrings [1, 4].
    for (const auto& d : m_DecorationsArray) (d->getGoodsType() == "necklace" ? necklace : earrings).push_back(d->getID());
    record["necklace"] = std::move(necklace);
    record["earrings"] = std::move(earrings);
    record["equip"] = idsOf(m_EquipArray);
    record["prop"] = idsOf(m_PropArray);
    // 5. The worn objects leave the lists again; other copies of their ids stay.
    auto takeOut = [](auto& list, const auto& item) {
        if (item) removeObject(list, item);
    };
    // These six must mirror step 1. An object left behind would be appended again at the next save
    // and its id counted twice.
    takeOut(m_ClothingArray, m_Clothes);
    takeOut(m_DecorationsArray, m_Earrings);
    takeOut(m_DecorationsArray, m_NeckLace);
    takeOut(m_EquipArray, m_Weapon);
    takeOut(m_EquipArray, m_Equip);
    takeOut(m_HairArray, m_Hair);
}

void BagsGoodsLayer::setSlotRedraw(SlotRedraw redraw) { slotRedraw() = std::move(redraw); }

std::string BagsGoodsLayer::iconPath(const Goods& item) {
    char buf[64];
    // A 32-bit int needs at most 11 characters, so path and terminator take no more than 33 of the
    // 64 bytes.
    std::snprintf(buf, sizeof buf, "images/ico/daoju_%d.png", item.getIcon());
    return buf;
}

}  // namespace game
