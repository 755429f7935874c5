// The brother's room on a continued play: the brother and his buttons over the four periods
// of his story, the first month's talk that asks nothing, a gift asked for among copies and
// given or kept, the society's errand succeeding and failing, cleaning his room while he is
// away, and the already-done lines of a second try in a month.
#include <map>
#include <set>

#include "engine/sprite.h"
#include "foundation/text_tables.h"
#include "home/brother_room_talks.h"
#include "home/family_room.h"
#include "home/family_room_fixture.h"
#include "model/bags_goods_layer.h"
#include "model/game_data_handle.h"
#include "model/goods/prop.h"

namespace {

using namespace game;
using engine::Ptr;
using roomtest::Shown;

// Holds the opened room for the whole test. The helpers read the brother's record and the buttons
// anew at each call, so a test takes a value before a step and compares it after.
class BrotherRoomTest : public roomtest::FamilyRoomTest {
protected:
    void TearDown() override {
        // The fixture's own hold on the room is dropped first, so this pointer does not keep the
        // layer alive through the base class's teardown.
        room = nullptr;
        FamilyRoomTest::TearDown();
    }
    // The brother back home (year 10, month 2), the errands open or not yet.
    void brotherBack(bool errands) {
        // Month and flag go together: month 3 with First_Faction_Event at 1, or month 2 with it at
        // 0, like the last two rows of the case table in the next test. Both are set before the
        // room is opened.
        onDate(10, errands ? 3 : 2);
        setStatus(First_Brother_Talk, 1);
        setStatus(First_Faction_Event, errands ? 1 : 0);
        room = openBrotherRoom();
        ASSERT_TRUE(room);
    }
    // The cast is unchecked, so the tag must be one of the menu's items: 1 talk, 2 errand, 3
    // cleaning. The room must be open.
    Ptr<engine::MenuItem> button(int tag) const {
        return std::static_pointer_cast<engine::MenuItem>(room->getMenu()->getChildByTag(tag));
    }
    static int favour() { return brotherRecord()->getFriendlyAttr(); }
    static int gifts() { return brotherRecord()->getSendGiftAttr(); }
    // Tests compare the returned pointers, so two calls with the same kind and id stand for two
    // copies of one article.
    static PropPtr good(const char* kind, int id) { return Prop::getPropOrGroceriesOrTreasuresById(kind, id); }
    void expectRoomShown() {
        EXPECT_TRUE(room->getMenu()->isVisible());
        expectBackInRoom();
    }

    // Empty until a test opens the room; button() and expectRoomShown() dereference it without a
    // check.
    Ptr<BrotherRoomLayer> room;
};

TEST_F(BrotherRoomTest, TheBrotherAndHisButtonsFollowHisStory) {
    struct Case {
        int year, month, brotherTalk, factionEvent;
        const char* picture;  // nothing: he is not shown
        bool talk, errand, clean;
    };
    // The rows stand on both sides of each change: 8/1 to 8/2 he leaves, 9/12 to 10/2 he is back
    // with First_Brother_Talk set, 10/3 adds the errand. At 8/2, for example, the picture is null
    // and only cleaning is offered.
    const Case cases[] = {
        {8, 1, 0, 0, BrotherRoomLayer::YoungBrother, true, false, false},
        {8, 2, 0, 0, nullptr, false, false, true},
        {9, 12, 0, 0, nullptr, false, false, true},
        {10, 2, 1, 0, BrotherRoomLayer::Brother, true, false, false},
        {10, 3, 1, 1, BrotherRoomLayer::Brother, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "/" << c.month);
        // Goes to the girl's room between rows, so that each row looks at a room opened under its
        // own date and flags.
        menu()->goGirlRoom();
        onDate(c.year, c.month);
        setStatus(First_Brother_Talk, c.brotherTalk);
        setStatus(First_Faction_Event, c.factionEvent);
        room = openBrotherRoom();
        ASSERT_TRUE(room);
        EXPECT_EQ(room->getTag(), BrotherRoomLayerTag);
        EXPECT_EQ(room->getZOrder(), 1);
        auto brother = room->getBrother();
        EXPECT_EQ(brother->isVisible(), c.picture != nullptr);
        if (c.picture) {
            EXPECT_EQ(brother->getTexture()->path(), c.picture);
        }
        EXPECT_EQ(brother->getPosition(), engine::Vec2(WIDTH / 2, 0));
        // Both arrays are indexed by tag - 1, so their order must stay that of the menu tags 1 to
        // 3.
        const bool shown[] = {c.talk, c.errand, c.clean};
        const char* names[] = {"brotherTalk", "factionErrand", "cleanRoom"};
        for (int tag = 1; tag <= 3; ++tag) {
            SCOPED_TRACE(names[tag - 1]);
            EXPECT_EQ(button(tag)->getName(), names[tag - 1]);
            EXPECT_EQ(button(tag)->isVisible(), shown[tag - 1]);
            EXPECT_EQ(button(tag)->isEnabled(), shown[tag - 1]);
            // Looks the button up as a touch would, so a hidden one must not be found at all,
            // beyond its two flags being off.
            EXPECT_EQ(bool(engine::findTouchable(names[tag - 1])), shown[tag - 1]);
        }
        // The one button of the months he is away takes the top place.
        EXPECT_EQ(button(3)->getPosition() == button(1)->getPosition(), c.clean);
        // The sheet's close leaves him as his rule says.
        room->showAll();
        // The same expectation as before showAll(): in the rows without a picture, showing
        // everything again must not bring him into the room.
        EXPECT_EQ(brother->isVisible(), c.picture != nullptr);
    }
}

TEST_F(BrotherRoomTest, TheFirstMonthsTalkAsksForNothing) {
    onDate(8, 1);
    BagsGoodsLayer::m_PropArray.push_back(good("groceries", 197));  // an "ancient" mirror
    // A copy of the list, not a reference, so the later comparison would notice an article taken,
    // added or moved.
    const auto bag = BagsGoodsLayer::m_PropArray;
    room = openBrotherRoom();
    const int before = favour();
    tap("brotherTalk");
    frame();
    EXPECT_EQ(statusOf(Every_Month_Brother_Talk), 1);
    EXPECT_FALSE(room->getBrother()->isVisible()) << "his portrait speaks instead";
    // The favour is already up one frame after the tap, before any line is played. The same check
    // after the talk shows that finishing it does not add a second point.
    EXPECT_EQ(favour(), before + 1);
    auto shown = playThrough();
    EXPECT_EQ(keysOf(shown), std::vector<std::string>{"firstTalkWithBrother"});
    EXPECT_EQ(shown.size(), entryLines("firstTalkWithBrother"));
    EXPECT_FALSE(engine::findByName("ChoiceOverlay"));
    EXPECT_EQ(BagsGoodsLayer::m_PropArray, bag);
    EXPECT_EQ(favour(), before + 1);
    EXPECT_EQ(statusOf(Every_Month_HuDong), 1);
    EXPECT_TRUE(room->getBrother()->isVisible());
    expectRoomShown();
    // Once a month: the second talk is the already-done line and changes nothing.
    setStatus(Every_Month_HuDong, 0);
    tap("brotherTalk");
    frame();
    EXPECT_FALSE(room->getBrother()->isVisible());
    EXPECT_EQ(keysOf(playThrough()), std::vector<std::string>{"hadTalkWithBrother"});
    EXPECT_EQ(favour(), before + 1);
    // The flag was cleared by hand before this second try, so its staying 0 shows that the
    // already-done line does not set it.
    EXPECT_EQ(statusOf(Every_Month_HuDong), 0);
    EXPECT_TRUE(room->getBrother()->isVisible());
    expectRoomShown();
}

TEST_F(BrotherRoomTest, WithNothingAncientHeJustTalks) {
    brotherBack(false);
    // Replaces the whole bag, leaving one article he does not ask for; the talk must then end
    // without a choice and without a gift counted.
    BagsGoodsLayer::m_PropArray = {good("prop", 401)};
    const int before = favour();
    tap("brotherTalk");
    frame();
    auto shown = playThrough();
    EXPECT_EQ(keysOf(shown), std::vector<std::string>{"brotherTalk"});
    EXPECT_EQ(favour(), before + 1);
    EXPECT_EQ(gifts(), 0);
    expectRoomShown();
}

// Even rounds give and odd rounds keep, 12 of each. The two copies differ only as objects, so the
// test follows pointers, not ids or names.
TEST_F(BrotherRoomTest, HeAsksForOneOfTheCopiesAndTheVeryOneAskedForGoes) {
    brotherBack(false);
    auto first = good("groceries", 197), second = good("groceries", 197), other = good("prop", 401);
    std::map<std::string, int> asked;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        const bool give = round % 2 == 0;
        // The bag is refilled each round because a gift shortens it. The other article stands
        // between the copies, so a removal at the wrong place shows.
        BagsGoodsLayer::m_PropArray = {first, other, second};
        setStatus(Every_Month_Brother_Talk, 0);
        const int favourBefore = favour(), giftsBefore = gifts();
        tap("brotherTalk");
        frame();
        EXPECT_EQ(favour(), favourBefore + 1);
        auto shown = playThrough();
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        ASSERT_EQ(keysOf(shown), (std::vector<std::string>{"brotherAskGift", "brotherAskGift1", "brotherAskGift2"}));
        const std::string name = first->getGoodsName();
        EXPECT_EQ(shown[1].text, "你收着的那个" + name + "，我很喜欢呢~");
        EXPECT_EQ(shown[2].text, "要把" + name + " 赠送给陈家洛吗？");
        // The wanted article is read while the choice is still open. The spoken name cannot tell
        // the copies apart, since both carry the same one.
        auto talk = std::dynamic_pointer_cast<BrotherTalkLayer>(engine::findByName("BrotherTalkLayer"))->getTalk();
        ASSERT_TRUE(talk);
        const PropPtr wanted = talk->getProp();
        asked[wanted == first ? "first" : wanted == second ? "second" : "other"]++;
        auto overlay = engine::findByName("ChoiceOverlay");
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->getZOrder(), DialogBoxZ + 1);
        tap(give ? "giveGift" : "keepGift");
        frame();
        EXPECT_FALSE(engine::findByName("ChoiceOverlay"));
        EXPECT_EQ(keysOf(playThrough()), std::vector<std::string>{give ? "brotherSendGift" : "brotherNotSendGift"});
        auto& bag = BagsGoodsLayer::m_PropArray;
        if (give) {
            ASSERT_EQ(bag.size(), 2u);
            // Say the second copy was wanted: the bag must become first, other. Had the first copy
            // gone instead, the size would still be 2 but this count would be 1.
            EXPECT_EQ(std::count(bag.begin(), bag.end(), wanted), 0);
            EXPECT_EQ(gifts(), giftsBefore + 1);
        } else {
            EXPECT_EQ(bag, (std::vector<PropPtr>{first, other, second}));
            EXPECT_EQ(gifts(), giftsBefore);
        }
        EXPECT_EQ(favour(), favourBefore + 1) << "the choice leaves the favour";
        EXPECT_EQ(statusOf(Every_Month_HuDong), 1);
        expectRoomShown();
    }
    EXPECT_EQ(asked["other"], 0);
    // With an even draw each copy comes up about 12 times in 24 rounds; asking for more than 4
    // leaves room for chance yet catches a talk that always picks the same copy.
    EXPECT_GT(asked["first"], 4);
    EXPECT_GT(asked["second"], 4);
}

// The outcome is drawn, so errands are repeated until both have been seen, 40 at most. Each round
// checks the branch that came up against values taken just before its tap.
TEST_F(BrotherRoomTest, TheErrandSucceedsOrFailsAndChangesTheGirlAndTheSociety) {
    brotherBack(true);
    const std::string street = GameDataHandle::getSeasonBgString();
    const std::string doing = *TextTables::text(DataRegistry::OtherTxt, "doing");
    std::set<bool> seen;
    for (int round = 0; round < 40 && seen.size() < 2; ++round) {
        setStatus(Every_Month_Brother_FactionEvent, 0);
        // setTreason() adds its argument, so passing the difference brings her to exactly 199
        // whatever the last round left. Success then gives 201 and failure 203, both past 200.
        girl()->setTreason(199 - girl()->getTreason());
        setFatigue(398);
        const int leadership = girl()->getLeadership(), evil = girl()->getEvil();
        const int reputation = household()->getNumberReputation(), strength = statusOf(Faction_Strength0);
        tap("factionErrand");
        frame();
        EXPECT_EQ(statusOf(Every_Month_Brother_FactionEvent), 1);
        auto errand = std::dynamic_pointer_cast<FactionEventLayer>(engine::findByName("FactionEventLayer"));
        ASSERT_TRUE(errand);
        // The result is settled before the lines are played, so it is read here and then used to
        // judge both the lines and the changed values.
        const bool success = errand->isSuccess();
        const std::string task = errand->getTask().name;
        auto shown = playThrough();
        auto keys = keysOf(shown);
        ASSERT_GE(keys.size(), 3u);
        EXPECT_EQ(keys[0], "factionEventTalk");
        EXPECT_EQ(keys[1], "factionEventFixedTalk");
        EXPECT_EQ(keys[2], success ? "factionEventSuccess" : "factionEventFail");
        size_t told = 0;
        // The length test comes first because the unsigned subtraction would wrap on a shorter
        // text. With a 9-byte task and a 6-byte ending, a 30-byte line is compared from byte 15
        // on.
        for (const auto& s : shown) told += s.text.size() > task.size() + doing.size() &&
                                             s.text.substr(s.text.size() - task.size() - doing.size()) == task + doing;
        EXPECT_EQ(told, 1u) << "the task is told once, at the end of the fixed lines";
        // Success plays one line and failure its whole entry. Taking those away must leave just
        // the talk and fixed lines, so no line under another key can slip in.
        EXPECT_EQ(shown.size() - (success ? 1 : entryLines("factionEventFail")),
                  size_t(std::count_if(shown.begin(), shown.end(), [](const Shown& s) {
                      return s.key == "factionEventTalk" || s.key == "factionEventFixedTalk";
                  })));
        if (success) {
            EXPECT_EQ(girl()->getLeadership(), leadership + 1);
            EXPECT_EQ(girl()->getEvil(), evil + 1);
            EXPECT_EQ(girl()->getTreason(), 201);
            EXPECT_EQ(household()->getNumberReputation(), reputation + 5);
            EXPECT_EQ(household()->getNumberFatigue(), 398);
            EXPECT_EQ(statusOf(Faction_Strength0), strength + 10);
        } else {
            EXPECT_EQ(girl()->getLeadership(), leadership);
            EXPECT_EQ(girl()->getEvil(), evil + 2);
            EXPECT_EQ(girl()->getTreason(), 203);
            EXPECT_EQ(household()->getNumberReputation(), reputation);
            EXPECT_EQ(household()->getNumberFatigue(), 400);
            EXPECT_EQ(statusOf(Faction_Strength0), strength);
        }
        EXPECT_EQ(statusOf(Every_Month_HuDong), 1);
        expectRoomShown();
        seen.insert(success);
        // Cleared so that the check for 1 in the next round proves that round's errand set it.
        setStatus(Every_Month_HuDong, 0);
    }
    EXPECT_EQ(seen.size(), 2u) << "both outcomes came up";
}

TEST_F(BrotherRoomTest, TheErrandsLinesHaveTheStreetBehindThem) {
    brotherBack(true);
    const std::string street = GameDataHandle::getSeasonBgString();
    tap("factionErrand");
    frame();
    // The box is looked up again after each tap, and the loop ends when none is left; the guard
    // stops it after 60 lines if the talk never closes.
    for (int guard = 0; guard < 60 && dialogueBox(); ++guard) {
        auto box = dialogueBox();
        EXPECT_EQ(box->getDialog()->getBackground(), street);
        shownLine();
        engine::tapNode(engine::findByName(box, "tapStrip"));
        frame();
    }
}

TEST_F(BrotherRoomTest, ATaskSucceedsWithExactlyItsChance) {
    struct Case {
        int p;
        double low, high;  // of 20000 draws
    };
    // The ends are exact: 0 may never win and 100 never lose, which catches a comparison off by
    // one. Between them the bounds allow for chance: at 16 about 3200 wins are expected, with a
    // spread near 52, and 3000 to 3400 pass.
    const Case cases[] = {{0, 0, 0}, {16, 0.15, 0.17}, {50, 0.485, 0.515}, {99, 0.985, 0.995}, {100, 1, 1}};
    for (const Case& c : cases) {
        int won = 0;
        for (int i = 0; i < 20000; ++i) won += FactionEventLayer::succeeds(c.p);
        EXPECT_GE(won / 20000.0, c.low) << c.p;
        EXPECT_LE(won / 20000.0, c.high) << c.p;
    }
    // Every task of the table is drawn, task 17 among them at 16 %.
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(FactionEventLayer::create()->getTask().id);
        // Boxes left on the scene by the created layers are removed each time, so they do not pile
        // up over 200 draws.
        for (const auto& box : engine::findAllByClass(scene, "DialogBoxLayer")) box->removeFromParent();
    }
    EXPECT_EQ(drawn.size(), FactionEventLayer::tasks().size());
    EXPECT_EQ(FactionEventLayer::tasks()[17].p, 16);
}

TEST_F(BrotherRoomTest, CleaningPlaysOneOfFourLinesAndChangesNothing) {
    onDate(8, 6);
    room = openBrotherRoom();
    std::set<std::string> lines;
    const int favourBefore = favour();
    const auto values = girl()->getPropertyNumArray();
    const double money = household()->getNumberMoney();
    // With four lines drawn evenly, 30 rounds miss one of them less than once in a thousand runs.
    for (int round = 0; round < 30; ++round) {
        setStatus(Every_Month_Brother_CleanRoom, 0);
        tap("cleanRoom");
        frame();
        EXPECT_EQ(statusOf(Every_Month_Brother_CleanRoom), 1);
        EXPECT_FALSE(room->getMenu()->isVisible());
        auto shown = playThrough();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].key, "cleanBrotherRoom");
        lines.insert(shown[0].text);
        expectRoomShown();
        EXPECT_FALSE(room->getBrother()->isVisible()) << "he is still away";
    }
    EXPECT_EQ(lines.size(), size_t(BrotherRoomLayer::CleaningLines));
    EXPECT_EQ(favour(), favourBefore);
    EXPECT_EQ(girl()->getPropertyNumArray(), values);
    EXPECT_EQ(household()->getNumberMoney(), money);
    // Unlike the talk and the errand, cleaning leaves this flag alone.
    EXPECT_EQ(statusOf(Every_Month_HuDong), 0);
    // Twice in a month: the already-done line.
    tap("cleanRoom");
    frame();
    // The last round left the month's cleaning flag at 1, which makes this tap the second try.
    EXPECT_EQ(keysOf(playThrough()), std::vector<std::string>{"hadCleanBrotherRoom"});
    expectRoomShown();
}

TEST_F(BrotherRoomTest, ASecondTalkOrErrandInAMonthChangesNothing) {
    brotherBack(true);
    // With an empty bag he has nothing to ask for, so the first talk plays to its end without
    // stopping at a choice.
    BagsGoodsLayer::m_PropArray = {};
    tap("brotherTalk");
    frame();
    playThrough();
    tap("factionErrand");
    frame();
    playThrough();
    setStatus(Every_Month_HuDong, 0);
    // The values are taken after the first talk and errand, so only what the second tries change
    // would show.
    const int favourBefore = favour(), strength = statusOf(Faction_Strength0);
    const auto values = girl()->getPropertyNumArray();
    const double fatigue = household()->getNumberFatigue();
    // The first pair is spelled out to give the list its element type; the second converts to it.
    // Inside the loop the name button hides the fixture's button().
    for (auto [button, key] : {std::pair{"brotherTalk", "hadTalkWithBrother"}, {"factionErrand", "hadDowithFactionEvent"}}) {
        SCOPED_TRACE(button);
        tap(button);
        frame();
        EXPECT_FALSE(room->getBrother()->isVisible());
        EXPECT_FALSE(room->getMenu()->isVisible());
        EXPECT_EQ(keysOf(playThrough()), std::vector<std::string>{key});
        EXPECT_TRUE(room->getBrother()->isVisible());
        expectRoomShown();
    }
    EXPECT_EQ(favour(), favourBefore);
    EXPECT_EQ(statusOf(Faction_Strength0), strength);
    EXPECT_EQ(girl()->getPropertyNumArray(), values);
    EXPECT_EQ(household()->getNumberFatigue(), fatigue);
    EXPECT_EQ(statusOf(Every_Month_HuDong), 0);
}

}  // namespace
