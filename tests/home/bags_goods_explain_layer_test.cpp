// The bag's item card, opened through the grid and the worn slots as the player opens it: its
// look by kind and opener, the cut of a long line, using a prop, wearing and equipping with the
// girl's refusals, and recording for the wardrobe with the count achievements.
#include "home/bag_fixture.h"

#include <filesystem>

#include "engine/files.h"
#include "foundation/save_data.h"
#include "home/dressing_room_collection.h"

namespace {

using namespace game;
using bagtest::BagTest;
using engine::Color3B;
using engine::Ptr;
using jhtest::currentRecord;

// Expected text colours. Blue serves two kinds of text: the lines from the third on of a prop's
// card, and both the name and those later lines on the card of a weapon or armour.
constexpr Color3B kWhite{255, 255, 255}, kGreen{0, 204, 0}, kYellow{255, 255, 0}, kBlue{51, 153, 204};
constexpr Color3B kPriceOrange{255, 153, 0}, kTagOrange{255, 138, 0};

// Opens cards through real taps, but puts the item in place first by writing the static lists and
// worn pointers of BagsGoodsLayer. A test can call either opener repeatedly in one open bag,
// provided the previous card is gone, because card() returns the first card it finds in the scene.
class BagsGoodsExplainLayerTest : public BagTest {
protected:
    // Opens the card of an item put alone on a tab's page.
    void openFromCell(const char* tab, const GoodsPtr& item) {
        // With all five lists emptied, the item pushed below stands at index 0 of its tab, which
        // is what tapCell(0) opens. It also means that a later look at back() of a list sees what
        // wearing put there and no leftover.
        BagsGoodsLayer::m_PropArray.clear();
        BagsGoodsLayer::m_HairArray.clear();
        BagsGoodsLayer::m_ClothingArray.clear();
        BagsGoodsLayer::m_DecorationsArray.clear();
        BagsGoodsLayer::m_EquipArray.clear();
        // Props, groceries and treasures share one list, and so do necklaces and earrings. Any
        // type not named here falls to the last branch and is taken for a Smithy item.
        const std::string t = item->getGoodsType();
        if (t == "prop" || t == "groceries" || t == "treasures")
            BagsGoodsLayer::m_PropArray.push_back(std::dynamic_pointer_cast<Prop>(item));
        else if (t == "hair")
            BagsGoodsLayer::m_HairArray.push_back(std::dynamic_pointer_cast<Hair>(item));
        else if (t == "clothes")
            BagsGoodsLayer::m_ClothingArray.push_back(std::dynamic_pointer_cast<Clothing>(item));
        else if (t == "necklace" || t == "earrings")
            BagsGoodsLayer::m_DecorationsArray.push_back(std::dynamic_pointer_cast<Decorations>(item));
        else
            BagsGoodsLayer::m_EquipArray.push_back(std::dynamic_pointer_cast<Smithy>(item));
        if (!scene->getChildByTag(BagsLayerTag)) openBag();
        // The tab is tapped even if it is already the current one, since the list has just been
        // changed behind the grid's back.
        tap(tab);
        tapCell(0);
    }
    // Opens the card of what a slot holds, after making the item worn there.
    void openFromSlot(int slot, const GoodsPtr& item) {
        // The numbers follow the order of getSixGoodsGridArray: hair, clothes, necklace, earrings,
        // weapon, and armour for whatever remains. Only the bag's worn pointer is set; the ids
        // kept by Girl stay as they were.
        switch (slot) {
            case 0: BagsGoodsLayer::m_Hair = std::dynamic_pointer_cast<Hair>(item); break;
            case 1: BagsGoodsLayer::m_Clothes = std::dynamic_pointer_cast<Clothing>(item); break;
            case 2: BagsGoodsLayer::m_NeckLace = std::dynamic_pointer_cast<Decorations>(item); break;
            case 3: BagsGoodsLayer::m_Earrings = std::dynamic_pointer_cast<Decorations>(item); break;
            case 4: BagsGoodsLayer::m_Weapon = std::dynamic_pointer_cast<Smithy>(item); break;
            default: BagsGoodsLayer::m_Equip = std::dynamic_pointer_cast<Smithy>(item); break;
        }
        if (!scene->getChildByTag(BagsLayerTag)) openBag();
        // With the bag already open, this helper does not redraw the slot, so its picture may
        // still be the previous item's. Tests that come this way should check the card and the
        // record, not slotIcon.
        engine::tapNode(grid()->getSixGoodsGridArray()[size_t(slot)]);
    }
    static Color3B color(const Ptr<engine::Node>& n) { return n->getColor(); }
    // Gives "" for a missing node and for one that is not a label, so an expected "" proves
    // nothing about the node's presence. color() above has no such fallback and needs a node that
    // exists.
    static std::string text(const Ptr<engine::Node>& n) {
        auto l = std::dynamic_pointer_cast<engine::Label>(n);
        return l ? l->getString() : "";
    }
    // The label picture on a card button's face.
    static std::string buttonLabel(const Ptr<engine::Node>& button) {
        auto item = std::dynamic_pointer_cast<engine::MenuItemSprite>(button);
        // The picture is the first child of the button's normal image, so the image must have at
        // least one child; front() on an empty list is undefined.
        return item ? picture(item->getNormalImage()->getChildren().front()) : "";
    }
    // Fills a record list with count ascending ids from 0, leaving out skip so that recording that
    // id later is a new entry. A count of 3 with skip 1 gives 0, 2, 3; a count of 119 with skip
    // 150 ends at 118 and never meets it.
    static void setList(const char* key, int count, int skip) {
        const jhtest::Spot ids = currentRecord()[key];
        // ids is a handle into the current record, not a copy: the loop's size() sees every push,
        // and the list must be emptied first or its old entries would count towards the total.
        ids.setJson("[]");
        for (int id = 0; ids.size() < size_t(count); ++id)
            if (id != skip) ids.push(id);
    }
    // Achievement ids count from 1 and the array from 0, so achievement 13 is entry 12.
    static jhtest::Spot achievement(int id) { return currentRecord()["Achieve"][size_t(id - 1)]; }
};

TEST_F(BagsGoodsExplainLayerTest, TheCardsLookByKindAndOpener) {
    struct Case {
        const char* what;
        std::function<GoodsPtr()> make;
        int slot;  // -1: opened from a grid cell on the tab
        const char* tab;
        Color3B name, later;
        const char* tag;
        const char* button;  // "" for the close button alone
        const char* label;
        std::vector<std::string> appended;  // the lines after the item's own
    };
    // These helpers return a maker, not an item: the item is built when its case runs. The
    // captures are by value because the makers outlive the call that created them.
    auto prop = [](const char* kind, int id) { return [=] { return GoodsPtr(Prop::getPropOrGroceriesOrTreasuresById(kind, id)); }; };
    auto clothes = [](int id) { return [=] { return GoodsPtr(Clothing::getClothesByID(id)); }; };
    auto hair = [](int id) { return [=] { return GoodsPtr(Hair::getHairByID(id)); }; };
    auto jewel = [](const char* kind, int id) { return [=] { return GoodsPtr(Decorations::getDecorationsByTypeAndId(kind, id)); }; };
    auto smithy = [](int id) { return [=] { return GoodsPtr(Smithy::getSmityGoodsById(id)); }; };
    const Case cases[] = {
        {"a foreign prop", prop("prop", 468), -1, "propTab", kWhite, kBlue, "【道具】", "useGoods",
         "images/Bags/Prop/prop.png", {"类型：舶"}},
        {"an old prop", prop("prop", 425), -1, "propTab", kWhite, kBlue, "【道具】", "useGoods",
         "images/Bags/Prop/prop.png", {"类型：古"}},
        {"a prop of no told type: an empty strip", prop("prop", 400), -1, "propTab", kWhite, kBlue, "【道具】",
         "useGoods", "images/Bags/Prop/prop.png", {""}},
        {"groceries", prop("groceries", 100), -1, "propTab", kWhite, kWhite, "【杂货】", "", "", {}},
        {"a treasure", prop("treasures", 200), -1, "propTab", kWhite, kWhite, "【奇珍】", "", "", {}},
        {"a hairstyle", hair(29), -1, "hairTab", kGreen, kGreen, "【头发】", "useGoods", "images/Bags/Prop/hair.png", {}},
        {"the worn hairstyle", hair(0), 0, "", kGreen, kGreen, "【头发】", "recordGoods", "images/dressRoom/buy.png", {}},
        {"the worn summer clothes", clothes(0), 1, "", kGreen, kGreen, "【衣服】", "recordGoods",
         "images/dressRoom/buy.png", {"服装：【薄】"}},
        {"winter clothes", clothes(1), -1, "clothingTab", kGreen, kGreen, "【衣服】", "useGoods",
         "images/Bags/Prop/clothes.png", {"服装：【厚】"}},
        {"clothes of no season, with a wear condition", clothes(5), -1, "clothingTab", kGreen, kGreen, "【衣服】",
         "useGoods", "images/Bags/Prop/clothes.png", {"", "体重 小于 70"}},
        {"a necklace", jewel("necklace", 1), -1, "decorationsTab", kYellow, kGreen, "【项链】", "useGoods",
         "images/Bags/Prop/peidai.png", {}},
        {"the worn earrings", jewel("earrings", 0), 3, "", kYellow, kGreen, "【耳环】", "recordGoods",
         "images/dressRoom/buy.png", {}},
        {"a weapon", smithy(1), -1, "equipTab", kBlue, kBlue, "【武器】", "useGoods", "images/Bags/Prop/equip.png", {}},
        {"the worn armour: never recorded", smithy(100), 5, "", kBlue, kBlue, "【装备】", "", "", {}},
    };
    // All cases share one open bag, so the card must be closed at the end of each; otherwise the
    // next case would find the old card first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoodsPtr item = c.make();
        ASSERT_TRUE(item);
        if (c.slot < 0)
            openFromCell(c.tab, item);
        else
            openFromSlot(c.slot, item);
        auto shown = card();
        ASSERT_TRUE(shown);
        // Compares pointers: the card holds the very object that was listed or worn, not an equal
        // one with the same id.
        EXPECT_EQ(shown->getGoods(), item);
        EXPECT_EQ(shown->getName(), "BagsGoodsExplainLayer");
        EXPECT_EQ(shown->getOpacity(), 125);
        EXPECT_EQ(color(engine::findByName(shown, "goodsName")), c.name);
        EXPECT_EQ(text(engine::findByName(shown, "goodsName")), item->getGoodsName());
        EXPECT_EQ(text(engine::findByName(shown, "goodsKind")), c.tag);
        EXPECT_EQ(color(engine::findByName(shown, "goodsKind")), kTagOrange);
        EXPECT_EQ(picture(engine::findByName(shown, "goodsIcon")), BagsGoodsLayer::iconPath(*item));

        // The lines: the item's own, then what the card appends; each on its strip.
        std::vector<std::string> lines = item->getAllInfo();
        lines.insert(lines.end(), c.appended.begin(), c.appended.end());
        // The appended lines come last and in a fixed order, the season's line before the wear
        // condition, as the case of clothes 5 shows: first "", then the weight.
        EXPECT_EQ(BagsGoodsExplainLayer::infoLines(*item), lines);
        auto labels = engine::findAllByName(shown, "infoLine");
        ASSERT_EQ(labels.size(), shown->getInfoRows().size());
        EXPECT_EQ(engine::findAllByName(shown, "infoStrip").size(), labels.size());
        size_t line = 0;
        for (size_t i = 0; i < labels.size(); ++i) {
            const auto& row = shown->getInfoRows()[i];
            EXPECT_EQ(text(labels[i]), row.text);
            // A continuation is white whatever line it belongs to, so the rest of a cut price line
            // would not be orange. The count moves on only at a strip that begins a line, after
            // its colour has been checked.
            Color3B expected = row.continuation ? kWhite : line == 0 ? kWhite : line == 1 ? kPriceOrange : c.later;
            EXPECT_EQ(color(labels[i]), expected) << i;
            if (!row.continuation) ++line;
        }
        // Each line, an empty one included, must have begun exactly one strip; a dropped or merged
        // line would leave the count short.
        EXPECT_EQ(line, lines.size());

        // At most one action, and the close button.
        for (const char* b : {"useGoods", "recordGoods"})
            EXPECT_EQ(bool(engine::findByName(shown, b)), std::string(b) == c.button) << b;
        // An empty button name marks a card with no action, which has no picture to compare.
        if (*c.button) {
            EXPECT_EQ(buttonLabel(engine::findByName(shown, c.button)), c.label);
        }
        EXPECT_EQ(buttonLabel(engine::findByName(shown, "closeGoods")), "images/Bags/Prop/Guanbi.png");
        tap("closeGoods");
        EXPECT_FALSE(card());
    }
}

TEST_F(BagsGoodsExplainLayerTest, ALineIsCutAtTheLastWholeCharacterWithinFortyTwoBytes) {
    struct Case {
        const char* what;
        std::string line;
        std::string head, rest;
    };
    const std::string fourteen = "一二三四五六七八九十百千万亿";  // 42 bytes
    // Each Chinese character here takes three bytes. "a" and fourteen of them make 43 bytes, the
    // last character filling bytes 41 to 43; a cut at 42 would split it, so the head ends at byte
    // 40. With "ab" the last character fills bytes 42 to 44 and the head ends at 41.
    const Case cases[] = {
        {"at the limit: one strip", fourteen, fourteen, ""},
        {"one byte over, all ASCII: the last byte below", std::string(43, 'x'), std::string(42, 'x'), "x"},
        {"one byte over, mixed: the last whole character below", "a" + fourteen, "a" + fourteen.substr(0, 39), "亿"},
        {"two bytes over, mixed", "ab" + fourteen, "ab" + fourteen.substr(0, 39), "亿"},
        {"an empty line still takes a strip", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The colour passed in is green, so the white found on the second strip below must come
        // from the rule for continuations and not from the argument.
        auto rows = ItemCardLayer::infoRows({c.line}, kGreen);
        ASSERT_EQ(rows.size(), c.rest.empty() ? 1u : 2u);
        EXPECT_EQ(rows[0].text, c.head);
        EXPECT_FALSE(rows[0].continuation);
        if (!c.rest.empty()) {
            EXPECT_EQ(rows[1].text, c.rest);
            EXPECT_TRUE(rows[1].continuation);
            EXPECT_EQ(rows[1].color, kWhite);
        }
    }
    // On a card: a 57-byte description takes two strips, the second indented.
    openFromCell("propTab", Prop::getPropOrGroceriesOrTreasuresById("prop", 401));
    auto labels = engine::findAllByName(card(), "infoLine");
    ASSERT_GE(labels.size(), 2u);
    // The two strips joined give back the whole description, so the cut neither drops nor repeats
    // a byte.
    EXPECT_EQ(text(labels[0]) + text(labels[1]), BagsGoodsLayer::m_PropArray[0]->getExplain());
    EXPECT_GT(labels[1]->getPositionX(), labels[0]->getPositionX());
}

// Two props of the same id are listed and the second is used. Only a comparison of objects can
// tell them apart, which shows that the copy on the card is removed and not the first one with a
// matching id.
TEST_F(BagsGoodsExplainLayerTest, UsingAPropAppliesItsEffectsTakesThatCopyAndHandsBackAfterHerLines) {
    auto first = Prop::getPropOrGroceriesOrTreasuresById("prop", 401);  // fatigue -18
    auto second = Prop::getPropOrGroceriesOrTreasuresById("prop", 401);
    openFromCell("propTab", first);
    tap("closeGoods");
    BagsGoodsLayer::m_PropArray.push_back(second);
    // Sets the value with worn bonuses counted in, so the prop's -18 must bring the 50 to exactly
    // 32 whatever she wears.
    setEffective("fatigue", 50);
    tap("propTab");
    tapCell(1);
    ASSERT_EQ(card()->getGoods(), second);
    // Kept before the tap because the checks below need this very card: hidden while the dialogue
    // plays, yet still a child of the scene.
    auto shownCard = card();
    tap("useGoods");
    EXPECT_EQ(GameDataHandle::getValueByKey("fatigue"), 32);
    ASSERT_EQ(BagsGoodsLayer::m_PropArray.size(), 1u);
    EXPECT_EQ(BagsGoodsLayer::m_PropArray[0], first);

    // While her lines play: the bag, the grid and the card hidden, the figure in its home place.
    auto girl = GirlLayer::getSharedGirlLayer();
    ASSERT_TRUE(box());
    EXPECT_FALSE(scene->getChildByTag(BagsLayerTag)->isVisible());
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_FALSE(shownCard->isVisible());
    EXPECT_EQ(shownCard->getParent(), scene.get());
    EXPECT_FALSE(scene->getChildByTag(BlurBgTag)->isVisible());
    EXPECT_EQ(girl->getPosition(), engine::Vec2(0, 0));
    auto talks = playDialogue();
    // Two boxes follow one another: the prop's own remark, then the narration naming what changed.
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0], second->getDialog()->text);
    EXPECT_EQ(talks[1], "属性：" + goodsKeyLabel("fatigue") + "轻微的发生变化~");

    // The hand-back.
    EXPECT_FALSE(card());
    // The figure returns to her place beside the bag, not to the home position she had during the
    // dialogue.
    EXPECT_EQ(girl->getPositionX(), -280);
    EXPECT_EQ(girl->getZOrder(), 3);
    EXPECT_TRUE(girl->isVisible());
    EXPECT_TRUE(scene->getChildByTag(BagsLayerTag)->isVisible());
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_TRUE(scene->getChildByTag(BlurBgTag)->isVisible());
    EXPECT_FALSE(grid()->getPitchOnSp()->isVisible());
    // The bag is still open after the hand-back, so the home screen's menu and status must stay
    // hidden.
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_FALSE(status()->isVisible());
}

TEST_F(BagsGoodsExplainLayerTest, TheNarrationNamesEveryEffectOrNone) {
    // Two effects: their names joined by a comma, no values.
    openFromCell("propTab", Prop::getPropOrGroceriesOrTreasuresById("prop", 400));  // wakan 3, fagong 3
    tap("useGoods");
    auto talks = playDialogue();
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[1], "属性：" + goodsKeyLabel("wakan") + "," + goodsKeyLabel("fagong") + "轻微的发生变化~");

    // No effect and no remark: the narration alone, and the log says so.
    GoodsRow row;
    // A hand-made row with no effects and no dialogue set, used to reach the branch in which both
    // are absent.
    row.id = 499;
    row.type = "prop";
    row.name = "空药瓶";
    row.ico = 401;
    openFromCell("propTab", Prop::create(row));
    // Cleared just before the use, so the message found below was logged by this tap and not by
    // opening the card.
    engine::logrec::clear();
    tap("useGoods");
    talks = playDialogue();
    // With no effect names to join, the narration's opening and closing words meet with nothing
    // between them.
    EXPECT_EQ(talks, std::vector<std::string>{"属性：轻微的发生变化~"});
    EXPECT_TRUE(logged("has no remark"));
    EXPECT_TRUE(BagsGoodsLayer::m_PropArray.empty());
}

TEST_F(BagsGoodsExplainLayerTest, SheRefusesWhatHerAgeDoesNotFitAndNothingChanges) {
    struct Case {
        const char* tab;
        GoodsPtr item;
        std::string said;
    };
    const Case cases[] = {
        // A hairstyle gets the age line, a garment the condition line.
        {"hairTab", Hair::getHairByID(19), "我现在的年龄无法穿这件望仙髻~"},
        {"clothingTab", Clothing::getClothesByID(47), "穿不了这件流云广袖裙~"},
    };
    // Taken before any attempt and compared after each one, so a refusal that swapped the worn
    // item, even for another of the same id, would show.
    auto hairBefore = BagsGoodsLayer::m_Hair;
    auto clothesBefore = BagsGoodsLayer::m_Clothes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        openFromCell(c.tab, c.item);
        tap("useGoods");
        auto talks = playDialogue();
        EXPECT_EQ(talks, std::vector<std::string>{c.said});
        EXPECT_EQ(BagsGoodsLayer::m_Hair, hairBefore);
        EXPECT_EQ(BagsGoodsLayer::m_Clothes, clothesBefore);
        EXPECT_EQ(Girl::sharedGirl()->getHairID(), 0);
        EXPECT_EQ(Girl::sharedGirl()->getClothesID(), 0);
        EXPECT_FALSE(card());
        EXPECT_EQ(GirlLayer::getSharedGirlLayer()->getPositionX(), -280);
        EXPECT_TRUE(scene->getChildByTag(BlurBgTag)->isVisible());
    }
}

TEST_F(BagsGoodsExplainLayerTest, AWearConditionOfLessThanHoldsAtItsValueAndFailsAbove) {
    // 宴会礼服: band "12", weight less than 70.
    setEffective("weight", 71);
    openFromCell("clothingTab", Clothing::getClothesByID(5));
    tap("useGoods");
    EXPECT_EQ(playDialogue(), std::vector<std::string>{"穿不了这件宴会礼服~"});
    // Id 0 is the garment she began with, so the refusal at 71 left it on.
    EXPECT_EQ(BagsGoodsLayer::m_Clothes->getID(), 0);

    // The limit itself is allowed although the card's line says less than: 71 was refused above,
    // and 70 passes.
    setEffective("weight", 70);
    auto garment = Clothing::getClothesByID(5);
    openFromCell("clothingTab", garment);
    // Read after the card is open and before the tap, since wearing replaces this pointer.
    // openFromCell has emptied the list, so the old garment at its back can only have been put
    // there by the exchange.
    auto old = BagsGoodsLayer::m_Clothes;
    tap("useGoods");
    // A successful change is silent: no dialogue opens and the card closes at once, unlike a
    // refusal, which she speaks.
    EXPECT_FALSE(box());
    EXPECT_FALSE(card());
    EXPECT_EQ(BagsGoodsLayer::m_Clothes, garment);
    EXPECT_EQ(BagsGoodsLayer::m_ClothingArray.back(), old);
    EXPECT_EQ(Girl::sharedGirl()->getClothesID(), 5);
    EXPECT_EQ(slotIcon(1), BagsGoodsLayer::iconPath(*garment));
    // The figure's picture is named by the garment's frame number, not by its id, inside the
    // folder of her age band.
    EXPECT_EQ(picture(GirlLayer::getSharedGirlLayer()->getClothesSp()),
              "images/Dialog/Person/12/yifu/" + std::to_string(garment->getFrame()) + ".png");
    EXPECT_TRUE(scene->getChildByTag(BlurBgTag)->isVisible());
    EXPECT_FALSE(grid()->getPitchOnSp()->isVisible());
}

TEST_F(BagsGoodsExplainLayerTest, WearingRedrawsTheSlotAndTheFigureAndEquippingTestsNothing) {
    // A hairstyle of any age: worn, the basic one back at the end of the list.
    auto style = Hair::getHairByID(29);
    openFromCell("hairTab", style);
    auto basic = BagsGoodsLayer::m_Hair;
    tap("useGoods");
    EXPECT_EQ(BagsGoodsLayer::m_Hair, style);
    EXPECT_EQ(BagsGoodsLayer::m_HairArray.back(), basic);
    EXPECT_EQ(Girl::sharedGirl()->getHairID(), 29);
    EXPECT_EQ(slotIcon(0), BagsGoodsLayer::iconPath(*style));
    EXPECT_EQ(picture(GirlLayer::getSharedGirlLayer()->getHairSp()),
              "images/Dialog/Person/12/toufa/" + std::to_string(style->getFrame()) + ".png");

    // Earrings of any age.
    auto earrings = Decorations::getDecorationsByTypeAndId("earrings", 1);
    openFromCell("decorationsTab", earrings);
    tap("useGoods");
    EXPECT_EQ(BagsGoodsLayer::m_Earrings, earrings);
    EXPECT_EQ(Girl::sharedGirl()->getEarringID(), 1);
    EXPECT_EQ(slotIcon(3), BagsGoodsLayer::iconPath(*earrings));

    // Weapons and armour: no test of any kind, whatever her age and values.
    Girl::sharedGirl()->setAge(18);
    // One weapon and one armour: the ids below 100 used here are weapons and 101 is armour. Both
    // are listed on the one equipment tab, and the kind decides between slots 4 and 5.
    for (int id : {2, 101}) {
        SCOPED_TRACE(id);
        auto gear = Smithy::getSmityGoodsById(id);
        auto old = id < 100 ? BagsGoodsLayer::m_Weapon : BagsGoodsLayer::m_Equip;
        openFromCell("equipTab", gear);
        tap("useGoods");
        EXPECT_FALSE(box());
        EXPECT_EQ(id < 100 ? BagsGoodsLayer::m_Weapon : BagsGoodsLayer::m_Equip, gear);
        EXPECT_EQ(id < 100 ? Girl::sharedGirl()->getWeaponID() : Girl::sharedGirl()->getEquipID(), id);
        EXPECT_EQ(BagsGoodsLayer::m_EquipArray.back(), old);
        EXPECT_EQ(slotIcon(id < 100 ? 4 : 5), BagsGoodsLayer::iconPath(*gear));
    }
}

TEST_F(BagsGoodsExplainLayerTest, RecordingWritesANewIdSortedInAndADuplicateWritesNothing) {
    // The worn summer clothes are recorded from the start.
    std::filesystem::remove(common::globalRecordPath());
    // Kept as text, so the comparison below would notice a changed order or a repeated id as well
    // as a new one.
    const std::string clothesBefore = currentRecord()[DressingRoomCollection::ClothesID].dump();
    openFromSlot(1, BagsGoodsLayer::m_Clothes);
    tap("recordGoods");
    EXPECT_TRUE(engine::findLabel("该物品已收录！"));
    EXPECT_TRUE(card());
    // The file was removed beforehand, so its absence shows that the duplicate caused no write at
    // all.
    EXPECT_FALSE(std::filesystem::exists(common::globalRecordPath()));
    EXPECT_EQ(currentRecord()[DressingRoomCollection::ClothesID].dump(), clothesBefore);
    tap("closeGoods");
    wait(1.1);

    // Two new hairstyles: each written at once, in ascending order.
    for (auto [id, expected] : {std::pair{29, "[0, 29]"}, std::pair{5, "[0, 5, 29]"}}) {
        // 29 is recorded first and 5 second, so the second case fails if new ids are merely
        // appended: the 5 must land between 0 and 29.
        SCOPED_TRACE(id);
        openFromSlot(0, Hair::getHairByID(id));
        tap("recordGoods");
        EXPECT_TRUE(engine::findLabel("收录成功！"));
        EXPECT_FALSE(card());
        EXPECT_TRUE(currentRecord()[DressingRoomCollection::HairID].is(expected));
        // Reads the file back, since the record in memory could be right without having been
        // saved.
        const jhtest::Doc file = jhtest::globalRecordOnDisk();
        EXPECT_TRUE(file[DressingRoomCollection::HairID].is(expected));
        EXPECT_FALSE(grid()->getPitchOnSp()->isVisible());
        // The next case looks for the same words, and a notice still on show from this one would
        // satisfy it, so time must pass in between.
        wait(1.1);
    }
}

TEST_F(BagsGoodsExplainLayerTest, TheWardrobeCountAchievementsAreSetOnceAtTheirThresholds) {
    struct Case {
        const char* what;
        int clothes, hair;  // entries before the recording
        int slot;           // what is recorded
        int clothesAchieveBefore;
        int clothesAchieve, hairAchieve;
    };
    // The achievements need more than 120 garments and more than 40 hairstyles, counted after the
    // new entry: 119 + 1 = 120 is not enough, 120 + 1 = 121 is. In the necklace case the garments
    // already number 121, and recording the necklace is what sets the achievement. The last case
    // starts from 2, which must not be put back to 1.
    const Case cases[] = {
        {"the 120th garment", 119, 1, 1, 0, 0, 0},
        {"the 121st garment", 120, 1, 1, 0, 1, 0},
        {"the 40th hairstyle", 2, 39, 0, 0, 0, 0},
        {"the 41st hairstyle", 2, 40, 0, 0, 0, 1},
        {"any kind of recording tests both", 121, 1, 2, 0, 1, 0},
        {"an achievement already set stays as it is", 121, 1, 1, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from a fresh record; otherwise an achievement set by one case would
        // still be set in the next.
        jhtest::setCurrentRecord(jhtest::recordTemplate());
        setList(DressingRoomCollection::ClothesID, c.clothes, 150);
        setList(DressingRoomCollection::HairID, c.hair, 60);
        achievement(13)["isAchieve"] = c.clothesAchieveBefore;
        // The array is indexed by the case's slot number, so its order must match slots 0, 1 and 2
        // of openFromSlot.
        const GoodsPtr items[] = {Hair::getHairByID(60), Clothing::getClothesByID(150),
                                  Decorations::getDecorationsByTypeAndId("necklace", 3)};
        ASSERT_TRUE(items[c.slot]);
        openFromSlot(c.slot, items[c.slot]);
        tap("recordGoods");
        EXPECT_FALSE(card());
        EXPECT_EQ(achievement(13)["isAchieve"].asInt(), c.clothesAchieve);
        EXPECT_EQ(achievement(14)["isAchieve"].asInt(), c.hairAchieve);
        const jhtest::Doc file = jhtest::globalRecordOnDisk();
        EXPECT_EQ(file["Achieve"][12]["isAchieve"].asInt(), c.clothesAchieve);
        wait(1.1);
    }
}

TEST_F(BagsGoodsExplainLayerTest, AnEditedRecordListLosesItsEntriesThatAreNoIds) {
    currentRecord()[DressingRoomCollection::HairID].setJson(R"([0, "七", null, 3])");
    engine::logrec::clear();
    // Reading keeps the whole numbers in their order and drops the text and the null, without
    // giving up on the list.
    EXPECT_EQ(DressingRoomCollection::recordedIds(DressingRoomCollection::HairID), (std::vector<int>{0, 3}));
    EXPECT_TRUE(logged("holds \"七\", which is no id"));
    openFromSlot(0, Hair::getHairByID(29));
    tap("recordGoods");
    const jhtest::Doc file = jhtest::globalRecordOnDisk();
    // The next recording saves the cleaned list with 29 added, so the entries that are no ids are
    // gone from the file as well.
    EXPECT_TRUE(file[DressingRoomCollection::HairID].is("[0, 3, 29]"));
}

TEST_F(BagsGoodsExplainLayerTest, ARecordThatCannotBeWrittenSaysNoSuccess) {
    // The global record's file cannot be replaced: a folder stands in its place.
    std::filesystem::remove(common::globalRecordPath());
    // The old file must be removed first, because a directory cannot be created where a file of
    // that name exists.
    std::filesystem::create_directory(common::globalRecordPath());
    openFromSlot(0, Hair::getHairByID(29));
    // Cleared after the card is open, so the error found below belongs to the recording.
    engine::logrec::clear();
    tap("recordGoods");
    EXPECT_TRUE(logged("ERROR"));
    EXPECT_FALSE(engine::findLabel("收录成功！"));
    // Nothing is lost: the id waits in the record for its next write, and the card stays.
    EXPECT_TRUE(currentRecord()[DressingRoomCollection::HairID].is("[0, 29]"));
    // The card closes only after a successful write, so here the player still has it in front of
    // her.
    EXPECT_TRUE(card());
}

}  // namespace
