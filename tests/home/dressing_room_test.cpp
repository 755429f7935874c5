// The wardrobe opened from the main menu: what each tab offers from the record, the props tab's
// tip, the ages and their marks, the item card and its try-on, the drawing orders, and a close
// that leaves the main menu, the record and the files as they were.
#include <algorithm>

#include "engine/sprite.h"
#include "engine/testing.h"
#include "foundation/option_services.h"
#include "foundation/wait_layer.h"
#include "foundation/text_tables.h"
#include "home/bags_goods_explain_layer.h"
#include "home/wardrobe_fixture.h"
#include "model/bags_goods_layer.h"
#include "model/game_data_handle.h"
#include "story/dialog_box_layer.h"

namespace {

using namespace game;
using wardrobetest::WardrobeTest;
using engine::Ptr;

// The helpers end a visit, open a tab's first card, and give the look expected at an age as a list
// of part pictures, which the tests compare with the figure on the stage.
class DressingRoomTest : public WardrobeTest {
protected:
    void closeWardrobe() {
        tap("close");
        // Closing takes time: the closing test below still finds the menu hidden after 0.25 s and
        // shown 0.1 s later. Waiting 0.4 s lets the next opening start from a stage the old
        // wardrobe has left.
        wait(0.4);
    }
    // The card of the first item of a tab.
    Ptr<DressingRoomGoodsExplainLayer> openFirstOf(const char* tab) {
        // The tab comes first, because cell 0 belongs to whichever goods the grid is showing at
        // the time.
        tap(tab);
        tapCell(0);
        return card();
    }
    // What a fresh girl shows at that age in the basic set.
    static std::vector<std::string> basicSetAt(int age) {
        // She is built apart from the wardrobe's own girl, so the comparison is between two
        // separate girls and a change to the one on the stage cannot alter what is expected.
        auto g = Girl::create();
        g->setAge(age);
        return partsOf(*g);
    }
};

// Runs the whole visit twice, once on the template's lists and once on lists mixed with bad
// entries, and walks through the four tabs each time.
TEST_F(DressingRoomTest, EachTabOffersTheRecordedGoodsFromTheSecondEntryOn) {
    struct Case {
        const char* what;
        const char* hair;  // the record's lists as a file would hold them; nullptr: the template's
        const char* clothes;
        const char* earrings;
        const char* necklaces;
        std::vector<int> hairShown, clothesShown, earringsShown, necklacesShown;
    };
    // In the second case's hair list the leading 0 is passed over as the first entry, 500 has no
    // row, and 1.5, "30" and null are no ids, which leaves 12, 30 and 3. Keeping 30 ahead of 3
    // shows that the list is not sorted.
    const Case cases[] = {
        {"a new record: the winter clothes and nothing else", nullptr, nullptr, nullptr, nullptr, {}, {1}, {}, {}},
        {"ids without a row and entries that are no ids are skipped, the list's order kept",
         R"([0, 12, 500, 1.5, "30", null, 30, 3])", "[0, 1, 5, 99999]", "[0, 2, -3, 77]", "[0, 4, 2]",
         {12, 30, 3}, {1, 5}, {2}, {4, 2}},
    };
    // The grid and its goods name a garment differently: the grid reports "clothing" while the
    // item reports "clothes". For the other three tabs the two names agree, so both are kept here.
    struct Tab {
        const char* name;
        const char* kind;
        const char* goodsType;
    };
    const Tab tabs[] = {{"hairTab", "hair", "hair"},
                        {"clothingTab", "clothing", "clothes"},
                        {"earringsTab", "earrings", "earrings"},
                        {"necklaceTab", "necklace", "necklace"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins from a new template, so a list left as nullptr holds the template's
        // entries and not those of the case before.
        jhtest::setCurrentRecord(jhtest::recordTemplate());
        if (c.hair) record(DressingRoomCollection::HairID, c.hair);
        if (c.clothes) record(DressingRoomCollection::ClothesID, c.clothes);
        if (c.earrings) record(DressingRoomCollection::EarringID, c.earrings);
        if (c.necklaces) record(DressingRoomCollection::NeckLaceID, c.necklaces);
        // Cleared just before the opening, so the messages looked for further down can only come
        // from this visit.
        engine::logrec::clear();
        ASSERT_TRUE(openWardrobe());
        // It opens on the hairstyles.
        EXPECT_EQ(grid()->getGoodsType(), "hair");
        EXPECT_EQ(shownIds(), c.hairShown);
        // The order here has to match that of the tabs table, as one index t reads both.
        const std::vector<int>* shown[] = {&c.hairShown, &c.clothesShown, &c.earringsShown, &c.necklacesShown};
        for (size_t t = 0; t < 4; ++t) {
            SCOPED_TRACE(tabs[t].name);
            tap(tabs[t].name);
            EXPECT_EQ(grid()->getGoodsType(), tabs[t].kind);
            EXPECT_EQ(shownIds(), *shown[t]);
            // One page of frames, the goods' icons first; no dots for one page.
            EXPECT_EQ(grid()->pageCount(), 1);
            EXPECT_TRUE(grid()->getDotArray().empty());
            EXPECT_FALSE(grid()->getDotSp()->isVisible());
            const auto& list = grid()->getGoodsArray();
            for (size_t i = 0; i < list.size(); ++i) {
                EXPECT_EQ(list.at(i)->getGoodsType(), tabs[t].goodsType);
                EXPECT_EQ(iconAt(0, int(i)), BagsGoodsLayer::iconPath(*list.at(i)));
            }
            // The frame just after the last item holds no icon. With three hairstyles that is
            // frame 3, and on a tab with no goods it is frame 0.
            EXPECT_EQ(iconAt(0, int(list.size())), "");
        }
        // Only the case with its own hair list has the two bad entries. The string is reported
        // with its quotes, which tells it apart from the number 30.
        if (c.hair) {
            EXPECT_TRUE(logged("holds 1.5, which is no id"));
            EXPECT_TRUE(logged("holds \"30\", which is no id"));
        }
        closeWardrobe();
    }
}

// The test starts on the second page of the clothes because on the first page of the first tab a
// reset by the props tab would go unnoticed.
TEST_F(DressingRoomTest, ThePropsTabTipsOnEveryTapAndKeepsTheTabAndThePage) {
    auto room = openOnSecondPageOfClothes();
    ASSERT_TRUE(room);
    ASSERT_EQ(grid()->getCurrentPage(), 1);

    tap("propTab");
    tap("propTab");
    auto tips = engine::findAllByName(stage, OptionServices::TooltipName);
    // Two taps leave two tips side by side: the second neither replaces the first nor is held back
    // by it.
    ASSERT_EQ(tips.size(), 2u);
    for (const auto& tip : tips) {
        EXPECT_EQ(tip->getParent(), stage.get());
        EXPECT_EQ(tip->getZOrder(), TooltipZ);
        EXPECT_TRUE(engine::findLabel(tip, DressingRoomLayer::NoPropsText));
        EXPECT_FLOAT_EQ(tip->getPositionY(), 0.8f * HEIGHT);
    }
    // The sprite that marks the chosen tab still lies on the clothes tab, and there is one such
    // mark, so the props tab never took the selection.
    EXPECT_EQ(room->m_pSprite->getPosition(), control("clothingTab")->getPosition());
    EXPECT_EQ(engine::findAllByName(room, "selectedTab").size(), 1u);
    EXPECT_EQ(grid()->getGoodsType(), "clothing");
    EXPECT_EQ(grid()->getCurrentPage(), 1);
    // The second page lies one page width along, so the table's content is shifted 480 to the
    // left.
    EXPECT_FLOAT_EQ(grid()->getTableView()->getContentOffset().x, -480);
    // Each fades in and out over a second, then goes.
    wait(1.1);
    EXPECT_TRUE(engine::findAllByName(stage, OptionServices::TooltipName).empty());

    // Any other tab, the one selected too, starts from its first page.
    tap("clothingTab");
    wait(0.2);
    EXPECT_EQ(grid()->getCurrentPage(), 0);
}

TEST_F(DressingRoomTest, AnAgeButtonDressesHerInThatAgesBasicSetAndTheMarksFollowOnThePageShown) {
    // A full page of hairstyles for any age, then on the second page one each of the bands
    // "12", "14", "16" and "".
    std::vector<int> ids;
    // Ids 29 to 52 are 24 items and fill page 0. The next four, 5, 12, 22 and 60, therefore become
    // items 0 to 3 of page 1, the order in which the marks are listed below.
    for (int id = 29; id < 53; ++id) ids.push_back(id);
    for (int id : {5, 12, 22, 60}) ids.push_back(id);
    record(DressingRoomCollection::HairID, ids);
    ASSERT_TRUE(openWardrobe());
    EXPECT_EQ(girl()->getAge(), 12);
    EXPECT_EQ(partsOf(figure()), basicSetAt(12));
    // A drag of 300 to the left is shorter than the 480 of a page, yet enough to turn to the next
    // one.
    dragPagesBy(-300);
    ASSERT_EQ(grid()->getCurrentPage(), 1);
    // Dressed in the band-12 hairstyle, which fits her now.
    tapCell(0);
    tap("tryOn");
    // She must be wearing an item before the first age button is tapped, or the later checks that
    // her hair id returns to 0 would prove nothing.
    EXPECT_EQ(girl()->getHairID(), 5);

    struct Step {
        const char* button;
        int age;
        // A mark means that the item does not fit her age. At 14 the bands "12" and "16" are
        // marked, while "14" fits, and "" fits at any age.
        bool marked[4];  // the second page's four: bands "12", "14", "16", ""
    };
    // Age 12 comes last because she opens at 12: tapped first, its button would have no visible
    // change to show.
    const Step steps[] = {
        {"age14", 14, {true, false, true, false}},
        {"age16", 16, {true, true, false, false}},
        {"age12", 12, {false, true, true, false}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        tap(s.button);
        EXPECT_EQ(girl()->getAge(), s.age);
        EXPECT_EQ(girl()->getImageAge(), s.age);
        // Whatever she wore, the basic set of that age, every part drawn from its pictures.
        EXPECT_EQ(partsOf(figure()), basicSetAt(s.age));
        // The age is a folder in the picture's path, so at 14 the body's path has to contain
        // "/14/".
        EXPECT_NE(picture(figure()->getBodySp()).find("/" + std::to_string(s.age) + "/"), std::string::npos);
        EXPECT_EQ(girl()->getHairID(), 0);
        EXPECT_EQ(girl()->getClothesID(), 0);
        EXPECT_EQ(girl()->getEarringID(), 0);
        EXPECT_EQ(girl()->getNecklaceID(), 0);
        // The necklace id tells which item she wears, with 0 for none, and is kept apart from this
        // value, which is 2 in the basic set. The age button has to restore both.
        EXPECT_EQ(girl()->getNecklace(), 2);
        // The page stays, its marks follow her age.
        EXPECT_EQ(grid()->getGoodsType(), "hair");
        EXPECT_EQ(grid()->getCurrentPage(), 1);
        EXPECT_FLOAT_EQ(grid()->getTableView()->getContentOffset().x, -480);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(markedAt(1, i), s.marked[i]) << "item " << i;
        // The hairstyles on page 0 are for any age, so the first one stays unmarked at each step,
        // even though that page is out of sight.
        EXPECT_FALSE(markedAt(0, 0));
    }
}

// Compares the wardrobe's card with the bag's card of the same item, one tab after another, so the
// two cannot drift apart in header, lines or colours.
TEST_F(DressingRoomTest, TheCardShowsTheBagCardsHeaderAndLinesWithoutTheSeasonAndTypeLines) {
    record(DressingRoomCollection::HairID, std::vector<int>{12});
    record(DressingRoomCollection::ClothesID, std::vector<int>{67});  // summer, with a wear condition
    record(DressingRoomCollection::EarringID, std::vector<int>{2});
    record(DressingRoomCollection::NeckLaceID, std::vector<int>{4});
    struct Case {
        const char* tab;
        const char* label;  // the try-on button's label picture
    };
    const Case cases[] = {{"hairTab", "images/Bags/Prop/hair.png"},
                          {"clothingTab", "images/Bags/Prop/clothes.png"},
                          {"earringsTab", "images/Bags/Prop/peidai.png"},
                          {"necklaceTab", "images/Bags/Prop/peidai.png"}};
    ASSERT_TRUE(openWardrobe());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        auto shown = openFirstOf(c.tab);
        ASSERT_TRUE(shown);
        GoodsPtr item = shown->getGoods();
        // The card is given the very item the grid holds, so what is checked below belongs to the
        // cell that was tapped.
        EXPECT_EQ(item, grid()->getGoodsArray().at(0));
        const std::string type = item->getGoodsType();

        // The bag's card of the same item, for its header and its lines.
        BagsGoodsExplainLayer::m_isShowUseBtn = true;
        // Both switches are static and would otherwise carry over from whatever card was made
        // before, so they are set before the bag's card is created.
        BagsGoodsExplainLayer::m_RecordBtn = false;
        auto bagCard = BagsGoodsExplainLayer::createClothes(item);
        for (const char* part : {"goodsName", "goodsKind"}) {
            auto mine = std::dynamic_pointer_cast<engine::Label>(engine::findByName(shown, part));
            auto bags = std::dynamic_pointer_cast<engine::Label>(engine::findByName(bagCard, part));
            // A part that is missing or is no label gives a null pointer, and the test stops here
            // before reading from it.
            ASSERT_TRUE(mine && bags) << part;
            EXPECT_EQ(mine->getString(), bags->getString()) << part;
            EXPECT_EQ(mine->getColor(), bags->getColor()) << part;
        }
        EXPECT_EQ(picture(engine::findByName(shown, "goodsIcon")), BagsGoodsLayer::iconPath(*item));
        EXPECT_EQ(engine::findByName(shown, "goodsName")->getColor(), ItemCardLayer::nameColor(type));

        // The item's own lines as the bag draws them, and not the lines the bag adds.
        const auto& rows = shown->getInfoRows();
        // The expected lines are built from the item's own information alone, which is what tells
        // them apart from the lines the bag adds.
        const auto expected = ItemCardLayer::infoRows(item->getAllInfo(), ItemCardLayer::laterLinesColor(type));
        ASSERT_EQ(rows.size(), expected.size());
        const auto& bagRows = bagCard->getInfoRows();
        // The bag may have more rows but not fewer. This has to hold before the loop, which reads
        // both lists with one index and so also proves that the bag's extra lines come after the
        // shared ones.
        ASSERT_GE(bagRows.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].text, bagRows[i].text) << i;
            EXPECT_EQ(rows[i].color, bagRows[i].color) << i;
        }
        for (const auto& row : rows) EXPECT_EQ(row.text.find("服装："), std::string::npos);
        if (type == "clothes") {
            EXPECT_EQ(bagRows.size(), rows.size() + 2);  // the season and the condition
        }
        // Each line lies on a strip of its own, so a leftover or missing strip shows up in the
        // count.
        EXPECT_EQ(engine::findAllByName(shown, "infoStrip").size(), rows.size());

        // The try-on and the close buttons, and no other.
        auto tryOn = engine::findByName(shown, "tryOn");
        ASSERT_TRUE(tryOn);
        EXPECT_EQ(buttonLabel(tryOn), c.label);
        EXPECT_TRUE(engine::findByName(shown, "closeGoods"));
        EXPECT_FALSE(engine::findByName(shown, "useGoods"));
        EXPECT_FALSE(engine::findByName(shown, "recordGoods"));

        tap("closeGoods");
        EXPECT_FALSE(card());
        // The frame around the tapped cell goes away together with the card.
        EXPECT_FALSE(grid()->getPitchOnSp()->isVisible());
    }
}

TEST_F(DressingRoomTest, AFittingItemDressesTheTryOnFigureAndNothingElse) {
    // No clothes are recorded here, as the template already offers garment 1, which fits her at
    // 12.
    record(DressingRoomCollection::HairID, std::vector<int>{31});
    record(DressingRoomCollection::EarringID, std::vector<int>{5});
    record(DressingRoomCollection::NeckLaceID, std::vector<int>{6});
    // Record and files are noted before the opening, so a change made by merely opening the
    // wardrobe would be caught too.
    const std::string recordBefore = jhtest::currentRecord().dump();
    const auto filesBefore = filesOnDisk();
    ASSERT_TRUE(openWardrobe());
    struct Case {
        const char* tab;
        int part;  // in partsOf's order
        // A pointer to the getter lets one loop ask for a different id on each tab.
        int (Girl::*id)() const;
    };
    const Case cases[] = {{"hairTab", 4, &Girl::getHairID},
                          {"clothingTab", 6, &Girl::getClothesID},
                          {"earringsTab", 1, &Girl::getEarringID},
                          {"necklaceTab", 5, &Girl::getNecklaceID}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Taken again for each tab, since the items of the earlier tabs stay on: by the necklace
        // she already wears the hairstyle, the garment and the earrings.
        auto before = partsOf(figure());
        auto shown = openFirstOf(c.tab);
        ASSERT_TRUE(shown);
        GoodsPtr item = shown->getGoods();
        tap("tryOn");
        EXPECT_FALSE(card());
        EXPECT_FALSE(grid()->getPitchOnSp()->isVisible());
        EXPECT_TRUE(stage->getChildByTag(BlurBgTag)->isVisible());
        EXPECT_EQ(((*girl()).*c.id)(), item->getID());
        // That part alone is drawn again, from the item's picture.
        auto after = partsOf(figure());
        auto expected = before;
        // One entry of the old list is replaced, so the comparison also fails if any other part
        // was drawn anew with a different picture.
        expected[size_t(c.part)] = partsOf(*girl())[size_t(c.part)];
        EXPECT_EQ(after, expected);
        EXPECT_NE(after[size_t(c.part)], before[size_t(c.part)]);
        // The picture is named by the item's frame and not by its id: a frame of 7 would give a
        // path ending in "/7.png".
        EXPECT_NE(after[size_t(c.part)].find("/" + std::to_string(item->getFrame()) + ".png"), std::string::npos);
    }
    // No play was made for it, nothing was recorded and no file was written.
    EXPECT_FALSE(GirlLayer::getSharedGirlLayer());
    EXPECT_FALSE(BagsGoodsLayer::getSharedBagsGoodsLayer());
    EXPECT_FALSE(MainPersonInfoLayer::getSharedMainPersonInfoLayer());
    EXPECT_EQ(jhtest::currentRecord().dump(), recordBefore);
    EXPECT_EQ(filesOnDisk(), filesBefore);
}

TEST_F(DressingRoomTest, AGarmentWhoseWearConditionsThePlaysGirlWouldFailIsPutOnAllTheSame) {
    // A play's models in memory, her bust short of the garment's condition (above 80).
    playtest::startPlay();
    // The setter takes a change and not a new value. Passing 50 less the present bust brings it to
    // 50, whatever it was before.
    GameDataHandle::setValueByKey("bust", 50 - GameDataHandle::getTempValueByKey("bust"));
    ASSERT_LT(GameDataHandle::getTempValueByKey("bust"), 80);
    // The play has its own shared girl, apart from the one being dressed. Her garment is noted so
    // the end of the test can show that the try-on never reached her.
    const int playClothes = Girl::sharedGirl()->getClothesID();
    record(DressingRoomCollection::ClothesID, std::vector<int>{67});
    ASSERT_TRUE(openWardrobe());
    openFirstOf("clothingTab");
    ASSERT_TRUE(card());
    tap("tryOn");
    EXPECT_EQ(girl()->getClothesID(), 67);
    auto expected = Girl::create();
    // A girl made for the purpose is given the same frame and id, and her picture path is the one
    // the figure on the stage must show.
    expected->setClothes(Clothing::getClothesByID(67)->getFrame(), 67);
    EXPECT_EQ(picture(figure()->getClothesSp()), expected->getClothesImageStr());
    EXPECT_FALSE(engine::findAllByClass(stage, "DialogBoxLayer").size());
    EXPECT_EQ(Girl::sharedGirl()->getClothesID(), playClothes);
}

// The girl opens at 12 and the garment is for band "16", so the try-on is refused. The second half
// shows that her age alone was the reason.
TEST_F(DressingRoomTest, AnItemOfAnotherAgeBandClosesTheCardWithNothingChangedAndNoMessage) {
    record(DressingRoomCollection::ClothesID, std::vector<int>{47});  // band "16"
    ASSERT_TRUE(openWardrobe());
    tap("clothingTab");
    EXPECT_TRUE(markedAt(0, 0));
    auto before = partsOf(figure());
    tapCell(0);
    ASSERT_TRUE(card());  // a marked item still opens
    EXPECT_TRUE(grid()->getPitchOnSp()->isVisible());
    // Cleared once the card is open, so the empty log checked below speaks for the try-on alone.
    engine::logrec::clear();
    tap("tryOn");
    EXPECT_FALSE(card());
    EXPECT_EQ(partsOf(figure()), before);
    EXPECT_EQ(girl()->getClothesID(), 0);
    EXPECT_TRUE(engine::findAllByName(stage, OptionServices::TooltipName).empty());
    EXPECT_TRUE(engine::findAllByClass(stage, "DialogBoxLayer").empty());
    EXPECT_TRUE(engine::logrec::lines().empty());
    EXPECT_FALSE(grid()->getPitchOnSp()->isVisible());
    EXPECT_TRUE(stage->getChildByTag(BlurBgTag)->isVisible());

    // At 16 the same garment goes on.
    tap("age16");
    tapCell(0);
    tap("tryOn");
    // Changing her age keeps the clothes tab in view, so cell 0 was still this garment when it was
    // tapped again.
    EXPECT_EQ(girl()->getClothesID(), 47);
}

TEST_F(DressingRoomTest, BackdropWardrobeGridCardAndFigureLieInTheirDrawingOrders) {
    record(DressingRoomCollection::HairID, std::vector<int>{31});
    // The menu has to be on the stage before the wardrobe opens, so that its being hidden can be
    // seen.
    auto menu = showMainMenu();
    auto room = openWardrobe();
    ASSERT_TRUE(room);
    EXPECT_FALSE(menu->isVisible());
    auto backdrop = stage->getChildByTag(BlurBgTag);
    ASSERT_TRUE(backdrop);
    // The orders rise from the backdrop at 2 through the wardrobe at 3 and the grid at 4 to the
    // figure at 5, so she stands in front of everything the wardrobe lays out.
    EXPECT_EQ(backdrop->getZOrder(), 2);
    EXPECT_EQ(picture(backdrop), DressingRoomLayer::Backdrop);
    EXPECT_EQ(backdrop->getPosition(), (engine::Vec2{WIDTH / 2, HEIGHT / 2}));
    EXPECT_EQ(room->getParent(), stage.get());
    EXPECT_EQ(room->getZOrder(), 3);
    EXPECT_EQ(room->getTag(), DressingRoomLayerTag);
    EXPECT_EQ(grid()->getParent(), stage.get());
    EXPECT_EQ(grid()->getZOrder(), 4);
    EXPECT_EQ(figure()->getParent(), stage.get());
    EXPECT_EQ(figure()->getZOrder(), 5);
    EXPECT_EQ(figure()->getPosition(), (engine::Vec2{-280, 0}));
    EXPECT_EQ(room->m_pSprite->getPosition(), control("hairTab")->getPosition());

    // The card at the grid's order, drawn over it and under the figure.
    tapCell(0);
    auto shown = card();
    ASSERT_TRUE(shown);
    // Card and grid share order 4, so the order alone does not decide which covers the other. That
    // is why the places in the stage's list of children are compared next.
    EXPECT_EQ(shown->getZOrder(), 4);
    std::vector<engine::Node*> drawn;
    for (const auto& n : stage->getChildren()) drawn.push_back(n.get());
    // Gives a node's place in the list. A lower place means drawn earlier and therefore
    // underneath.
    auto at = [&](const Ptr<engine::Node>& n) { return std::find(drawn.begin(), drawn.end(), n.get()) - drawn.begin(); };
    EXPECT_LT(at(backdrop), at(room));
    EXPECT_LT(at(room), at(grid()));
    EXPECT_LT(at(grid()), at(shown));
    EXPECT_LT(at(shown), at(figure()));
    tap("closeGoods");

    // The camera, at the same order, likewise under the figure.
    tap("camera");
    ASSERT_TRUE(camera());
    EXPECT_EQ(camera()->getZOrder(), CameraLayer::CameraZ);
    // The list is read again because the card has left the stage and the camera has joined it
    // since.
    drawn.clear();
    for (const auto& n : stage->getChildren()) drawn.push_back(n.get());
    EXPECT_LT(at(grid()), at(camera()));
    EXPECT_LT(at(camera()), at(figure()));
}

TEST_F(DressingRoomTest, ClosingLeavesTheMainMenuAndEveryRecordAndFileAsTheyWereAndReopeningStartsAfresh) {
    // Garment 47 is the second item, cell 1, and needs age 16, so the visit below changes her age,
    // tab and clothes before it closes.
    record(DressingRoomCollection::ClothesID, std::vector<int>{1, 47});
    const std::string recordBefore = jhtest::currentRecord().dump();
    const auto filesBefore = filesOnDisk();
    auto menu = showMainMenu();
    // Cleared after the menu is up, so its own start of the music does not count and an empty name
    // at the end means that no music was started since.
    engine::AudioEngine::shared().clearCalls();
    auto room = openWardrobe();
    ASSERT_TRUE(room);
    tap("age16");
    tap("clothingTab");
    tapCell(1);
    tap("tryOn");
    ASSERT_EQ(girl()->getClothesID(), 47);
    Ptr<GirlLayer> shownFigure = figure();
    // A weak reference does not keep the picture alive, so it can tell later whether the picture
    // was really released.
    engine::Weak<engine::Texture> bodyPicture =
        std::dynamic_pointer_cast<engine::Sprite>(shownFigure->getBodySp())->getTexture();

    tap("close");
    // Figure and grid leave the stage at once, while the wardrobe itself stays until the closing
    // has run its course.
    EXPECT_FALSE(shownFigure->getParent());
    EXPECT_FALSE(grid()->getParent());
    EXPECT_EQ(room->getParent(), stage.get());
    EXPECT_FALSE(menu->isVisible());
    // The test's own hold on the figure has to go, or it would keep her pictures alive and the
    // check on the release would fail.
    shownFigure = nullptr;
    // While it closes, its buttons do nothing.
    for (const char* name : {"age14", "camera", "hairTab", "propTab", "close"}) tap(name);
    // Her model is still there while the wardrobe closes, and the tap on the button for 14 has not
    // changed it.
    EXPECT_EQ(girl()->getAge(), 16);
    EXPECT_FALSE(camera());
    EXPECT_TRUE(engine::findAllByName(stage, OptionServices::TooltipName).empty());
    wait(0.25);
    // The two waits bracket the end of the closing: after 0.25 s the menu is still hidden, and 0.1
    // s later it is back.
    EXPECT_FALSE(menu->isVisible());
    wait(0.1);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(room->getParent());
    EXPECT_FALSE(stage->getChildByTag(DressingRoomLayerTag));
    EXPECT_FALSE(stage->getChildByTag(BlurBgTag));
    EXPECT_TRUE(engine::findAllByClass(stage, "GirlLayer").empty());
    EXPECT_TRUE(engine::findAllByClass(stage, "DressingRoomGoodsLayer").empty());
    EXPECT_FALSE(girl());
    EXPECT_FALSE(grid());
    // Her pictures were released with her; the busy overlay's two stay.
    EXPECT_TRUE(bodyPicture.expired());
    // A picture still in the cache is handed back as the same object. Had the closing emptied the
    // cache, a newly loaded one would differ from the texture the overlay holds.
    EXPECT_EQ(engine::TextureCache::shared().addImage(WaitLayer::kBackground), WaitLayer::WaitBGTexture);
    EXPECT_EQ(engine::TextureCache::shared().addImage(WaitLayer::kSign), WaitLayer::WaitingTexture);
    // Nothing of the visit was kept, and the main menu's music went on.
    EXPECT_EQ(jhtest::currentRecord().dump(), recordBefore);
    EXPECT_EQ(filesOnDisk(), filesBefore);
    EXPECT_EQ(lastMusic().first, "");

    // A garment recorded meanwhile shows at the next opening, which starts afresh.
    record(DressingRoomCollection::ClothesID, std::vector<int>{1, 5, 47});
    room = openWardrobe();
    ASSERT_TRUE(room);
    EXPECT_EQ(girl()->getAge(), 12);
    // The last visit ended at 16, in garment 47 and on the clothes tab, and none of this carries
    // over.
    EXPECT_EQ(girl()->getClothesID(), 0);
    EXPECT_EQ(partsOf(figure()), basicSetAt(12));
    EXPECT_EQ(figure()->getPosition(), (engine::Vec2{-280, 0}));
    EXPECT_EQ(grid()->getGoodsType(), "hair");
    EXPECT_EQ(grid()->getCurrentPage(), 0);
    EXPECT_EQ(room->m_pSprite->getPosition(), control("hairTab")->getPosition());
    tap("clothingTab");
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 5, 47}));
    closeWardrobe();
    EXPECT_TRUE(menu->isVisible());
}

}  // namespace
