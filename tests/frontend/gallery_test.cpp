// The gallery: the bookshelf from the main menu and from play, the six books and their lists,
// the detail of each kind, locked entries, the double-tap zoom on the clock the tests set, the
// ending pictures' sizes, the scroll indicator, and screenshots of the shelf and the pages.
#include <gtest/gtest.h>

#include "engine/table_view.h"
#include "foundation/registry_fixture.h"
#include "frontend/illustrated_info_layer.h"
#include "frontend/illustrated_layer.h"
#include "frontend_fixture.h"
#include "model/goods/prop.h"
#include "model/goods/smithy.h"
#include "model/monster.h"
#include "model/npc.h"
#include "story/ending.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/overall_situation_event.h"

namespace {

using namespace engine;
using game::IllustratedInfoLayer;
using game::IllustratedLayer;
namespace Kind = game::IllustratedKind;

// Cross-play positions (from 1): professions at 6 + n, trips at 119 + n, monsters at 154 + n.
constexpr int kProfessionAt = 6, kTripAt = 119, kMonsterAt = 154;

class GalleryTest : public fetest::FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        game::registerIllustratedLayer();
        clock = 1000;
        IllustratedInfoLayer::setClock([this] { return clock; });
    }
    void TearDown() override {
        IllustratedInfoLayer::setClock({});
        game::Event::releaseEventData();
        FrontEndTest::TearDown();
        jhtest::useScreen(1136, 640);
    }
    // The global record's cross-play list with the flags at these positions set to 1.
    static void recordFlags(std::initializer_list<int> positions) {
        auto list = jhtest::currentRecord()["overallSituationEvent"];
        list.setJson("[]");
        for (int i = 0; i < game::Overall_Situation_Count; ++i) list.push(0);
        for (int p : positions) list[size_t(p - 1)] = 1;
    }
    // The shelf opened from the main menu, with the registries dropped as the return leaves them.
    Ptr<IllustratedLayer> openFromMainMenu() {
        game::Event::releaseEventData();
        mainMenu = showMainMenu();
        tap("gallery");
        return std::dynamic_pointer_cast<IllustratedLayer>(findByName("IllustratedLayer"));
    }
    Ptr<IllustratedInfoLayer> openBook(const std::string& kind) {
        tap(kind + "Book");
        return std::dynamic_pointer_cast<IllustratedInfoLayer>(findByName("IllustratedInfoLayer"));
    }
    // Taps row n (from 1) of the page's list, scrolling it into view first.
    static void tapRow(const Ptr<IllustratedInfoLayer>& page, size_t n) {
        auto list = std::dynamic_pointer_cast<TableView>(findByName(page, "entryList"));
        ASSERT_TRUE(list);
        float fromTop = float(n - 1) * page->cellSize(list.get()).height;
        list->setContentOffset({0, list->minContainerOffset().y + fromTop});
        auto row = findByName(page, "row" + std::to_string(n));
        ASSERT_TRUE(row) << n;
        tapNode(row);
    }
    static std::string title(const Ptr<IllustratedInfoLayer>& page) {
        auto l = std::dynamic_pointer_cast<Label>(findByName(page, "title"));
        return l ? l->getString() : "(no title)";
    }
    static std::string shownPicture(const Ptr<IllustratedInfoLayer>& page) {
        auto p = std::dynamic_pointer_cast<Sprite>(findByName(page, "picture"));
        return p ? p->getSource() : "(no picture)";
    }
    static void tapPoint(Vec2 p) { tapAt(p); }
    // Taps the topmost node of that name that takes touches.
    static void press(const std::string& name) {
        auto n = findTouchable(name);
        ASSERT_TRUE(n) << name;
        tapNode(n);
    }
    static Vec2 centreOf(const Ptr<Node>& n) {
        Rect r = n->worldBoundingBox();
        return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2};
    }

    long long clock = 0;
    Ptr<game::MainMenuLayer> mainMenu;
};

TEST_F(GalleryTest, TheMainMenuOpensTheShelfBuildingTheFlagsFromTheRecordsAndGetsItBackOnClose) {
    recordFlags({kTripAt + 0});
    auto shelf = openFromMainMenu();
    ASSERT_TRUE(shelf);
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(shelf->getParent(), running().get());
    // The return from play had dropped the registries; the shelf built them from the records.
    ASSERT_TRUE(game::OverallSituationEvent::isBuilt());
    EXPECT_EQ(game::OverallSituationEvent::getEventByEventName("firstLvYou0")->getEventStatus(), 1);
    for (const auto& book : IllustratedLayer::books()) EXPECT_TRUE(isTouchable(findByName(std::string(book.kind) + "Book"))) << book.kind;
    EXPECT_TRUE(isTouchable(findByName(shelf, "close")));

    // A book hides the books and the close button; the page's close brings them back.
    auto page = openBook(Kind::chengXi);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getParent(), shelf.get());
    EXPECT_FALSE(findByName(shelf, "books")->isVisible());
    EXPECT_FALSE(findByName(shelf, "closeMenu")->isVisible());
    press("close");  // the page's: the shelf's is hidden
    wait(0.2);
    EXPECT_TRUE(findByName("IllustratedInfoLayer"));  // still closing
    wait(0.15);
    EXPECT_FALSE(findByName("IllustratedInfoLayer"));
    EXPECT_TRUE(findByName(shelf, "books")->isVisible());

    press("close");
    press("close");  // a second tap while it closes changes nothing
    wait(0.2);
    EXPECT_FALSE(mainMenu->isVisible());
    wait(0.15);
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_FALSE(findByName("IllustratedLayer"));
}

TEST_F(GalleryTest, EachBookListsItsEntriesWithTheLockedOnesAsDashes) {
    // Trip 0, profession 1 (the second row) and monster 3 reached; nothing of the record's
    // illustrations.
    recordFlags({kTripAt + 0, kProfessionAt + 1, kMonsterAt + 3});
    openFromMainMenu();
    struct Case {
        const char* kind;
        size_t count;
        size_t openRow;          // a row (from 1) that is open
        size_t lockedRow;        // a row that is locked, 0 when none is
    };
    const size_t goods = game::Prop::getAllProp().size() + game::Smithy::getAllSmithyArray().size();
    const size_t monsters = size_t(game::Monster::getMonsterCount());
    const size_t characters = game::NPC::getAllNPC().size();
    const size_t professions = game::Ending::getEndingIncludeArray().size();
    const size_t illustrations = game::Ending::getChahuaArray().size();
    const Case cases[] = {
        {Kind::tianGong, goods, 1, 0},           // goods: never locked
        {Kind::guiShen, monsters, 4, 1},         // only the monster met
        {Kind::chengXi, 24, 1, 2},               // only trip 0
        {Kind::renWu, characters, 1, 0},         // characters: never locked
        {Kind::jieJu, professions, 2, 1},        // only the second profession
        {Kind::chaHua, illustrations, 72, 1},    // from the 72nd on always open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto page = openBook(c.kind);
        ASSERT_TRUE(page);
        const auto& entries = page->getDataArray();
        ASSERT_EQ(entries.size(), c.count);
        EXPECT_FALSE(entries[c.openRow - 1].isLocked());
        if (c.lockedRow) {
            EXPECT_EQ(entries[c.lockedRow - 1].name, "--");
        } else {
            for (const auto& e : entries) EXPECT_FALSE(e.isLocked()) << e.name;
        }
        // The list shows the names: its first row is there from the start.
        auto first = findByName(page, "row1");
        ASSERT_TRUE(first);
        EXPECT_TRUE(findLabel(first, entries[0].name));
        // A fresh page: empty title, no frame, and touches on it do nothing.
        EXPECT_EQ(title(page), "");
        EXPECT_FALSE(page->getFrame());
        tapAt({game::WIDTH / 2, game::HEIGHT / 2});
        EXPECT_FALSE(page->getFrame());
        press("close");
        wait(0.35);
    }
    // The kinds' own rules, on the lists themselves.
    auto monsterBook = game::Monster::getMonsterArray();
    EXPECT_EQ(monsterBook[0].getMonsterSkin(), game::Monster::LockedSkin);
    EXPECT_NE(monsterBook[3].getName(), "--");
    auto npcs = game::NPC::getAllNPC();
    bool father = false;
    for (const auto& n : npcs) father = father || (n.getId() == 3 && n.getName() == "父亲");
    EXPECT_TRUE(father);
    auto chahua = game::Ending::getChahuaArray();
    for (size_t i = 71; i < chahua.size(); ++i) EXPECT_NE(chahua[i]->getName(), "--") << i;
    for (size_t i = 0; i < 71; ++i) EXPECT_EQ(chahua[i]->getName(), "--") << i;
}

TEST_F(GalleryTest, TheGoodsAndMonsterPagesShowTheirDetailAndALockedMonsterItsPlaceholderNumber) {
    recordFlags({kMonsterAt + 3});
    openFromMainMenu();
    auto goods = openBook(Kind::tianGong);
    const auto& first = goods->getDataArray()[0];
    tapRow(goods, 1);
    auto icon = std::dynamic_pointer_cast<Sprite>(findByName(goods, "icon"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getSource(), "images/ico/daoju_" + std::to_string(first.icon) + ".png");
    EXPECT_TRUE(findLabel(goods, first.explain));
    EXPECT_EQ(title(goods), "【天工异闻】 " + first.name);
    tapRow(goods, 2);
    EXPECT_EQ(findAllByName(goods, "icon").size(), 1u);  // the icon is replaced
    EXPECT_EQ(title(goods), "【天工异闻】 " + goods->getDataArray()[1].name);
    press("close");
    wait(0.35);

    auto monsters = openBook(Kind::guiShen);
    tapRow(monsters, 1);
    EXPECT_EQ(shownPicture(monsters), "images/fighting/monster/Guai_1000.png");
    EXPECT_EQ(title(monsters), "【神鬼斋册】 --");
    tapRow(monsters, 4);
    const auto& met = monsters->getDataArray()[3];
    EXPECT_EQ(shownPicture(monsters), "images/fighting/monster/Guai_" + std::to_string(met.pictureNumber) + ".png");
    EXPECT_EQ(title(monsters), "【神鬼斋册】 " + met.name);
    EXPECT_EQ(findAllByName(monsters, "picture").size(), 1u);
}

TEST_F(GalleryTest, APictureEntryOpensTheFrameAndALockedOneAfterItChangesNothing) {
    recordFlags({kTripAt + 0, kTripAt + 2});
    openFromMainMenu();
    auto page = openBook(Kind::chengXi);
    // A locked entry first: nothing is made.
    tapRow(page, 2);
    EXPECT_FALSE(page->getFrame());
    EXPECT_EQ(title(page), "");

    tapRow(page, 1);
    auto frame = page->getFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getSource(), "images/gameScene/ChangJing_7.png");
    EXPECT_EQ(frame->getParent(), page.get());
    EXPECT_EQ(frame->getZOrder(), 2);
    EXPECT_FLOAT_EQ(frame->getScale(), 0.8f);
    EXPECT_EQ(frame->getPosition(), IllustratedInfoLayer::Default_P());
    EXPECT_EQ(shownPicture(page), "images/event/LvYou_0.png");
    EXPECT_EQ(title(page), "【城西拾忆】 十二岁•春");
    auto picture = findByName(frame, "picture");
    EXPECT_FLOAT_EQ(picture->getScale(), 1);
    EXPECT_EQ(picture->getAnchorPoint(), (Vec2{0.5f, 0}));
    EXPECT_FLOAT_EQ(picture->getPositionX(), frame->getContentSize().width / 2);
    EXPECT_TRUE(findLabel(page, "双击图片可进行放大缩小"));

    tapRow(page, 2);  // locked
    EXPECT_EQ(shownPicture(page), "images/event/LvYou_0.png");
    EXPECT_EQ(title(page), "【城西拾忆】 十二岁•春");
    tapRow(page, 3);
    EXPECT_EQ(page->getFrame(), frame);  // the frame and the hint are made once
    EXPECT_EQ(findAllByName(page, "doubleClickHint").size(), 1u);
    EXPECT_EQ(shownPicture(page), "images/event/LvYou_2.png");
    EXPECT_EQ(title(page), "【城西拾忆】 十二岁•秋");
}

TEST_F(GalleryTest, ADoubleTapWithinASecondZoomsTheFrameAndATapOutsideStartsAFreshPair) {
    recordFlags({kTripAt + 0, kTripAt + 1});
    openFromMainMenu();
    auto page = openBook(Kind::chengXi);
    tapRow(page, 1);
    auto frame = page->getFrame();
    ASSERT_TRUE(frame);
    const Vec2 home = IllustratedInfoLayer::Default_P();
    auto zoomed = [&] {
        return page->isBig() && frame->getScale() == 2 && frame->getPosition() == Vec2{game::WIDTH / 2, game::HEIGHT / 2};
    };
    auto atHome = [&] { return !page->isBig() && frame->getScale() == 0.8f && frame->getPosition() == home; };
    // Just past the frame's lower-right corner: the board when the frame is home, off the
    // screen when it covers it.
    auto outside = [&] {
        Rect r = frame->worldBoundingBox();
        return Vec2{r.maxX() + 5, r.minY() + 5};
    };

    // Two taps in the same second.
    tapPoint(centreOf(frame));
    EXPECT_TRUE(atHome());
    tapPoint(centreOf(frame));
    EXPECT_TRUE(zoomed());
    // Two more, the second in the next second: back home.
    tapPoint(centreOf(frame));
    clock += 1;
    tapPoint(centreOf(frame));
    EXPECT_TRUE(atHome());

    // Taps two seconds apart are no pair; the later one starts a new pair.
    tapPoint(centreOf(frame));
    clock += 2;
    tapPoint(centreOf(frame));
    EXPECT_TRUE(atHome());
    tapPoint(centreOf(frame));
    EXPECT_TRUE(zoomed());

    // A tap outside the frame between two taps on it: the second only starts a pair, zoomed
    // or not.
    tapPoint(centreOf(frame));
    tapPoint(outside());
    tapPoint(centreOf(frame));
    EXPECT_TRUE(zoomed());
    tapPoint(centreOf(frame));
    EXPECT_TRUE(atHome());
    tapPoint(centreOf(frame));
    tapPoint(outside());
    tapPoint(centreOf(frame));
    EXPECT_TRUE(atHome());

    // Another entry while zoomed shows its picture in the zoomed frame.
    clock += 5;  // the pending first tap has expired: the next one opens a pair again
    tapPoint(centreOf(frame));
    tapPoint(centreOf(frame));
    ASSERT_TRUE(zoomed());
    tapRow(page, 2);
    EXPECT_TRUE(zoomed());
    EXPECT_EQ(shownPicture(page), "images/event/LvYou_1.png");
    EXPECT_EQ(findByName(frame, "picture")->getParent(), frame.get());
}

TEST_F(GalleryTest, EndingPicturesKeepTheirSizeRulesAndTheOneReplacement) {
    struct Case {
        const char* path;
        const char* shown;
        float scale;
    };
    const Case cases[] = {
        {"images/ending/DaiJia.png", "images/ending/DaiJia.png", 0.5f},           // the tall figures at half size
        {"images/ending/JieJu_3.png", "images/ending/JieJu_3.png", 0.5f},
        {"images/ending/JieHun_9.png", "images/ending/JieHun_9.png", 0.5f},
        {"images/ending/JieHun_10.png", "images/ending/JieHun_10.png", 0.5f},
        {"images/ending/HunJia_wu_2.png", "images/ending/HunJia_wu_2.png", 0.5f},
        {"images/ending/JieHun_15.png", "images/ending/JieHun_15.png", 0.5f},
        {"images/ending/JieHun_1.png", "images/ending/JieHun_1.png", 1},          // not among them
        {"images/ending/ZhiYe_2.png", "images/ending/ZhiYe_2.png", 1},
        {"images/ending/hongzhoujieju.png", "images/ending/hongzhoujieju_1.png", 1},  // replaced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto e = IllustratedInfoLayer::endingPicture(c.path);
        EXPECT_EQ(e.picture, c.shown);
        EXPECT_FLOAT_EQ(e.pictureScale, c.scale);
    }

    // On the page: the first profession's picture (DaiJia) at half size, the second's in full.
    recordFlags({kProfessionAt + 0, kProfessionAt + 1});
    openFromMainMenu();
    auto page = openBook(Kind::jieJu);
    tapRow(page, 1);
    EXPECT_EQ(page->getFrame()->getSource(), "images/gameScene/ChangJing_1_1.png");
    EXPECT_EQ(shownPicture(page), "images/ending/DaiJia.png");
    EXPECT_FLOAT_EQ(findByName(page, "picture")->getScale(), 0.5f);
    tapRow(page, 2);
    EXPECT_FLOAT_EQ(findByName(page, "picture")->getScale(), 1);
    EXPECT_EQ(title(page), "【结局收录】 " + page->getDataArray()[1].name);
    press("close");
    wait(0.35);
    // Characters at half size in their frame; illustrations in full.
    page = openBook(Kind::renWu);
    tapRow(page, 1);
    EXPECT_EQ(page->getFrame()->getSource(), "images/gameScene/ChangJing_22.png");
    EXPECT_EQ(shownPicture(page), page->getDataArray()[0].picture);
    EXPECT_FLOAT_EQ(findByName(page, "picture")->getScale(), 0.5f);
    press("close");
    wait(0.35);
    page = openBook(Kind::chaHua);
    tapRow(page, 72);
    EXPECT_EQ(page->getFrame()->getSource(), "images/gameScene/ChangJing_27.png");
    EXPECT_FLOAT_EQ(findByName(page, "picture")->getScale(), 1);
}

TEST_F(GalleryTest, TheScrollBlockRunsFromTheTopToTheBottomAndStaysAtTheTopForAListThatFits) {
    openFromMainMenu();
    auto page = openBook(Kind::chengXi);
    auto list = std::dynamic_pointer_cast<TableView>(findByName(page, "entryList"));
    auto track = findByName(page, "slidingTrack");
    auto block = page->getSlidingBlock();
    const float h = track->getContentSize().height;
    // The load's report takes the reference: the block stands 25 below the track's top.
    EXPECT_FLOAT_EQ(block->getPositionY(), h - 25);
    list->setContentOffset({0, 0});  // the end of the list
    EXPECT_NEAR(block->getPositionY(), 25, 0.01);
    list->setContentOffset({0, list->minContainerOffset().y / 2});
    EXPECT_NEAR(block->getPositionY(), h / 2, 0.01);
    press("close");
    wait(0.35);

    // A monster table of three rows: the list fits its view, and the block keeps to the top.
    const game::DataTable monsters = game::DataRegistry::MonsterTxt;
    jhtest::editTable(game::DataRegistry::MonsterTxt, [](jhtest::Spot table) {
        auto rows = table["monster"];
        while (rows.size() > 3) rows.erase(rows.size() - 1);
    });
    page = openBook(Kind::guiShen);
    game::DataRegistry::MonsterTxt = monsters;
    ASSERT_EQ(page->getDataArray().size(), 3u);
    block = page->getSlidingBlock();
    EXPECT_FLOAT_EQ(block->getPositionY(), h - 25);
    list = std::dynamic_pointer_cast<TableView>(findByName(page, "entryList"));
    dragFromTo(centreOf(list), centreOf(list) + Vec2{0, 200});
    EXPECT_FLOAT_EQ(block->getPositionY(), h - 25);
    EXPECT_FLOAT_EQ(IllustratedInfoLayer::m_ratio, 0);
}

TEST_F(GalleryTest, OpenedInPlayItReadsTheLiveFlagsAndLosesNone) {
    recordFlags({});
    homeScreen();
    // Reached in play since the last save: a story flag, a monster met and a trip.
    game::GameEvent::getEventByEventName(game::First_Meet_Li)->setEventStatus(1);
    game::OverallSituationEvent::getEventByEventName("firstMonster3")->setEventStatus(1);
    game::OverallSituationEvent::getEventByEventName("firstLvYou5")->setEventStatus(1);
    tap("other");
    wait(game::GameMainFunctionMenuLayer::SlideTime + 0.05);
    tap("handbook");
    auto shelf = findByName("IllustratedLayer");
    ASSERT_TRUE(shelf);
    EXPECT_EQ(shelf->getZOrder(), 3);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_FALSE(status()->isVisible());
    EXPECT_EQ(game::GameEvent::getEventByEventName(game::First_Meet_Li)->getEventStatus(), 1);
    auto monsters = openBook(Kind::guiShen);
    EXPECT_FALSE(monsters->getDataArray()[3].isLocked());
    press("close");
    wait(0.35);
    auto trips = openBook(Kind::chengXi);
    EXPECT_EQ(trips->getDataArray()[5].name, "十三岁•夏");
    press("close");
    wait(0.35);
    press("close");
    wait(0.35);
    // The home menu's hand-back.
    EXPECT_FALSE(findByName("IllustratedLayer"));
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(status()->isVisible());
    EXPECT_EQ(game::GameEvent::getEventByEventName(game::First_Meet_Li)->getEventStatus(), 1);
}

TEST_F(GalleryTest, ScreenshotsOfTheShelfAndThePages) {
    recordFlags({kTripAt + 0, kMonsterAt + 3, kProfessionAt + 0});
    for (auto [w, h] : hometest::kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        auto shot = [&](const std::string& name, const std::vector<std::string>& controls) {
            shootWithControls("gallery_" + name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png", controls);
        };
        openFromMainMenu();
        std::vector<std::string> books;
        for (const auto& b : IllustratedLayer::books()) books.push_back(std::string(b.kind) + "Book");
        books.push_back("close");
        shot("shelf", books);
        auto page = openBook(Kind::chengXi);
        tapRow(page, 1);
        shot("trips", {"close", "entryList", "slidingBlock", "pictureFrame", "title"});
        tapPoint(centreOf(page->getFrame()));
        tapPoint(centreOf(page->getFrame()));
        shot("trips_zoomed", {});
        press("close");
        wait(0.35);
        page = openBook(Kind::tianGong);
        tapRow(page, 3);
        shot("goods", {"close", "goodsFrame", "explain", "title"});
        press("close");
        wait(0.35);
        page = openBook(Kind::guiShen);
        tapRow(page, 4);
        shot("monsters", {"close", "picture", "title"});
        press("close");
        wait(0.35);
        page = openBook(Kind::jieJu);
        tapRow(page, 1);
        shot("endings", {"close", "pictureFrame"});
        press("close");
        wait(0.35);
        press("close");
        wait(0.35);
    }
}

}  // namespace
