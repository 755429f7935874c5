// The bag of the current play, its model side: the five lists of owned goods and the six
// goods the girl wears or carries (hair, clothes, necklace, earrings, weapon, armour).
//
// The lists and the six worn items are shared state of the play: shops, scenes, events and
// state access by key append to the lists and remove from them directly. Rules that every such
// change keeps: additions go to the end; a worn item is never in a list; several objects may
// carry the same kind and id. The slot save keeps the ids of everything owned, worn items
// included, in six lists (`hair`, `clothing`, `necklace`, `earrings`, `equip`, `prop`); which
// items are worn is the girl's record (her hair, clothes, necklace, earrings, weapon and armour
// ids).
//
// The bag screen draws the lists; while it is open it tells the bag how to redraw its six slots
// (setSlotRedraw).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/hair.h"
#include "model/goods/prop.h"
#include "model/goods/smithy.h"

namespace game {

// The bag screen's six slots, in slot order.
enum BagSlot {
    HairSlot = 1,
    ClothesSlot = 2,
    NecklaceSlot = 3,
    EarringsSlot = 4,
    WeaponSlot = 5,
    EquipSlot = 6,
};

class BagsGoodsLayer {
public:
    // Owned goods that are not worn: props, groceries and treasures together; hairstyles;
    // clothes; earrings and necklaces together; weapons and armour together.
    static PropArray m_PropArray;
    static HairArray m_HairArray;
    static ClothingArray m_ClothingArray;
    static DecorationsArray m_DecorationsArray;
    static SmithyArray m_EquipArray;
    // What she wears and carries. During play each holds an item (an empty slot takes the
    // kind's basic item: id 0, armour 100); nothing only when the catalogue lacks even that.
    static HairPtr m_Hair;
    static ClothingPtr m_Clothes;
    static DecorationsPtr m_NeckLace;
    static DecorationsPtr m_Earrings;
    static SmithyPtr m_Weapon;
    static SmithyPtr m_Equip;

    // Builds the bag once in a play from the five lists (taken as the bag's own lists) and
    // takes the worn items out of them; later calls return the bag and ignore their arguments.
    static BagsGoodsLayer* shareBagsGoodsLayer(PropArray props, HairArray hair, ClothingArray clothes,
                                               DecorationsArray decorations, SmithyArray equipment);
    // The same with the five lists made from the slot save's owned lists (props: treasures,
    // then groceries, then props; decorations: earrings, then necklaces).
    static BagsGoodsLayer* shareBagsGoodsLayerFromSlotSave();
    // The bag, or nothing when none has been built in this play.
    static BagsGoodsLayer* getSharedBagsGoodsLayer();
    // Drops the bag with its lists (return to the main menu); nothing is saved.
    static void purge();

    // Takes the worn items out of the lists by the girl's recorded ids (done by the building).
    static void getSixGood();

    // Wearing: the item worn so far goes back to the end of its list (a hairstyle only when it
    // is the basic one, id 0; any other worn hairstyle leaves the bag), the new item is worn
    // and taken out of its list, and its slot is redrawn. Nothing is tested and the girl is not
    // dressed: the caller does both.
    static void changeBagHair(const HairPtr& item);
    static void changeBagClothes(const ClothingPtr& item);
    static void changeBagNecklace(const DecorationsPtr& item);
    static void changeBagEarrings(const DecorationsPtr& item);
    static void changeBagWeapon(const SmithyPtr& item);
    static void changeBagEquip(const SmithyPtr& item);

    // Whether the girl may wear the item at her age (true for kinds without an age band).
    static bool judgeGoodsAge(const Goods& item);
    // An age band: "" any age; "12" ages 12 and 13; "14" 14 and 15; "16" 16 to 18; else never.
    static bool judgeGoodsIsUseByAge(const std::string& band);
    // The same two tests for any girl's age (the wardrobe's try-on girl has her own).
    static bool goodsFitsAge(const Goods& item, int age);
    static bool bandFitsAge(const std::string& band, int age);
    // Whether clothes, earrings or a necklace of that id are owned, worn ones included;
    // false for every other kind.
    static bool isHadGoods(const Goods& item);
    // Whether the list holds an item of the same kind and id (worn items are not looked at).
    template <class T>
    static bool judgeHadGoods(const std::vector<std::shared_ptr<T>>* list, const Goods& item) {
        if (!list) return false;
        return std::any_of(list->begin(), list->end(), [&](const auto& g) { return g && sameGoods(*g, item); });
    }
    // Removes the first entry of the same kind and id; nothing when none matches.
    template <class T>
    static void removeBagGoods(std::vector<std::shared_ptr<T>>* list, const Goods& item) {
        if (!list) return;
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& g) { return g && sameGoods(*g, item); });
        if (it != list->end()) list->erase(it);
    }
    // Removes the first entry of the props list with that id, whatever its kind.
    static void removePropBagsGoods(int id);

    // Whole-game save: writes the six owned-goods lists of the slot save (worn items included,
    // ascending ids) and the girl's weapon and armour ids. Leaves the lists sorted by id. With
    // no bag built in this play it writes nothing.
    static void saveBagsData();

    // How the bag screen redraws one of its six slots with an item's icon; the screen sets it
    // while it is open and clears it when it closes.
    using SlotRedraw = std::function<void(BagSlot slot, const std::string& iconPath)>;
    static void setSlotRedraw(SlotRedraw redraw);
    // "images/ico/daoju_%d.png" with the item's icon number.
    static std::string iconPath(const Goods& item);

    static bool sameGoods(const Goods& a, const Goods& b) {
        return a.getID() == b.getID() && a.getGoodsType() == b.getGoodsType();
    }

    // The kind the bag screen shows ("prop" when the bag is built).
    const std::string& getGoodsType() const { return m_goodsType; }
    void setGoodsType(const std::string& kind) { m_goodsType = kind; }

private:
    std::string m_goodsType = "prop";
};

}  // namespace game
