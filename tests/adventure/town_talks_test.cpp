// The towns' monthly talks, headless and seeded, over a table of the four characters: a second
// talk in the month, a talk with no gift in the bag, the gift kept, and the gift given with two
// such goods in the bag; each ending where its place says. And TianJiFu: its first visit by
// year, its talk button, Hong Zhan gone from year 10 on, the month shared with the capital.

#include "adventure/adventure_dialogue.h"
#include "adventure/guan_di_miao_layer.h"
#include "adventure/shi_guang_wu_layer.h"
#include "adventure/tian_ji_fu_layer.h"
#include "adventure/town_talks.h"
#include "model/bags_goods_layer.h"
#include "model/friendly_npc.h"
#include "town_fixture.h"

namespace {

using namespace game;
using engine::Ptr;
using towntest::TownTest;

// Picks the branch in startTalk, expectOverWhereItsPlaceSays and alreadyTalked. A new character
// needs a case in the first two, which have no default; the last falls back to the row's own key.
enum class Who { QiuXingyu, LiConger, HongZhan, ZhuXiaoLiu };

// What one character's runs need. The row is a reference to the entry in TownTalks, so the
// expected lines are looked up under the same keys and gift kind that the row itself holds.
struct Character {
    Who who;
    const char* name;
    const AskGiftTalk::Member& row;
    // A function and not a stored Spot: DataRegistry's pointer is dereferenced when a test calls
    // it, not while the static kCharacters is being built, when the tables need not be loaded yet.
    jhtest::Spot (*table)();
    int giftIds[2];  // two treasures of the character's gift kind
};

jhtest::Spot riskTable() { return jhtest::Spot(*DataRegistry::RiskTxt); }
jhtest::Spot monthTable() { return jhtest::Spot(*DataRegistry::MonthEventTxt); }

// Qiu Xingyu's and Hong Zhan's rows are read from the risk table, Li Conger's and Zhu Xiaoliu's
// from the month table. A pair with the wrong table would look its keys up where they do not
// belong.
const Character kCharacters[] = {
    {Who::QiuXingyu, "QiuXingyu", TownTalks::QiuXingyu, riskTable, {204, 205}},
    {Who::LiConger, "LiConger", TownTalks::LiConger, monthTable, {208, 224}},
    {Who::HongZhan, "HongZhan", TownTalks::HongZhan, riskTable, {217, 222}},
    {Who::ZhuXiaoLiu, "ZhuXiaoLiu", TownTalks::ZhuXiaoLiu, monthTable, {209, 225}},
};

class TownTalksTest : public TownTest {
protected:
    // Brings the girl to the character and taps the talk: the talk's first dialogue is up.
    void startTalk(Who who) {
        // May be called twice in one test. The hub check keeps the second call from entering the
        // town again, and the two places that stay open after a talk are checked for by name, so
        // that the second call starts from where the first left her.
        switch (who) {
            case Who::QiuXingyu:
                // The day matters here: the town is entered on the shop's opening day, and the
                // month test later expects the calendar to stand on that same day.
                if (!hub()) enterTown(HeiShui, ShiGuangWuLayer::OpenDay);
                readAll();
                tapNamed("shiGuangWu");
                readAll();
                tapNamed("talk");
                break;
            case Who::LiConger:
                setFlag(First_Stop_Conger, 1);
                if (!hub()) enterTown(XiangHe);
                readAll();
                tapNamed("tongChiFang");
                readAll();
                tapNamed("liConger");
                break;
            case Who::HongZhan:
                // Both flags stand for a first visit already made in year 8: with the first set
                // the manor plays nothing on entry, and with the second it has its talk button,
                // which is tapped below.
                setFlag(First_GoTianJiFu, 1);
                setFlag(First_EventinTianJiFu, 1);
                if (!hub()) enterTown(Yi);
                // The manor stays up after a talk, so a second call goes straight to the button
                // instead of looking for the manor's entrance in the town.
                if (!named("TianJiFuLayer")) {
                    readAll();
                    tapNamed("tianJiFu");
                }
                readAll();
                tapNamed("talk");
                break;
            case Who::ZhuXiaoLiu:
                setFlag(First_MeetAgain_Six, 1);
                setFlag(First_Meet_Six_inTemple, 1);
                if (!hub()) enterTown(YunHai);
                // As with the manor: the temple outlives the talk, and a repeat taps the character
                // in the open temple.
                if (!named("GuanDiMiaoLayer")) {
                    readAll();
                    tapNamed("guanDiMiao");
                }
                readAll();
                tapNamed("zhuXiaoLiu");
                break;
        }
    }
    // Reads up to the gift question (its buttons up), or to the end when none is asked.
    std::vector<std::string> readToQuestion() {
        // Returns the lines read, without the question itself, which is still on screen when the
        // loop stops at its buttons. Called again after an answer, it collects the reply, since
        // the buttons are gone by then.
        std::vector<std::string> seen;
        // The bound of 60 turns a dialogue that never ends into a failed comparison in the caller
        // instead of a hanging test.
        for (int i = 0; i < 60 && !named("giveGift"); ++i) {
            if (!topBox()) {
                // A gap between two boxes is not the end: half a second is allowed for the next
                // one, and the talk counts as over when there is still none.
                wait(0.5);
                if (!topBox()) break;
            }
            seen.push_back(read());
        }
        return seen;
    }
    // Whether the talk is over and the girl is where its place leaves her.
    void expectOverWhereItsPlaceSays(Who who) {
        EXPECT_FALSE(named("giveGift"));
        EXPECT_FALSE(topBox());
        switch (who) {
            case Who::QiuXingyu:
                // This talk ends the shop visit too, so the shop must be gone and the town in
                // view. A repeat therefore has to open the shop again.
                EXPECT_FALSE(named("ShiGuangWuLayer"));
                EXPECT_TRUE(hub()->isVisible());
                break;
            case Who::LiConger:
                EXPECT_FALSE(named("TongChiFangLayer"));
                // Both the talk and the place around it must be gone; checking one alone would
                // miss a layer left behind over the town.
                EXPECT_FALSE(named("LiCongerTalkLayer"));
                EXPECT_TRUE(hub()->isVisible());
                break;
            case Who::HongZhan:
                EXPECT_TRUE(named("TianJiFuLayer"));
                // Being present is not enough: the button has to take touches again, or a second
                // talk in the same visit could not start.
                EXPECT_TRUE(engine::isTouchable(named("talk")));
                break;
            case Who::ZhuXiaoLiu:
                EXPECT_TRUE(named("GuanDiMiaoLayer"));
                // Here the talk is a layer of its own that goes while the temple remains, and the
                // temple's leave button must answer again.
                EXPECT_FALSE(named("ZhuXiaoLiuTalkLayer"));
                EXPECT_TRUE(engine::isTouchable(named("leave")));
                break;
        }
    }
    static std::vector<std::string> lines(const Character& c, const char* key) { return shownRows(c.table()[key]); }
    // Every normal talk the character may have, as shown.
    static std::vector<std::vector<std::string>> normalTalks(const Character& c) {
        std::vector<std::vector<std::string>> v;
        // Two layouts of the table. With a count, each talk has its own key: a count of 3 reads
        // the key followed by 0, 1 and 2. With a count of 0, one key holds a list whose elements
        // are the alternative talks.
        if (c.row.numberedTalks > 0) {
            for (int n = 0; n < c.row.numberedTalks; ++n)
                v.push_back(shownRows(c.table()[std::string(c.row.normalTalk) + std::to_string(n)]));
        } else {
            for (const auto& alternative : c.table()[c.row.normalTalk].elements()) v.push_back(shownRows(alternative));
        }
        return v;
    }
    // Li Conger's and Zhu Xiaoliu's lines are looked up under fixed keys of the month table, while
    // the other two use the key in their row.
    static std::vector<std::string> alreadyTalked(const Character& c) {
        switch (c.who) {
            case Who::LiConger: return shownRows(monthTable()["hadTalkWithLiConger"]);
            case Who::ZhuXiaoLiu: return shownRows(monthTable()["hadTalkWithZhuxiaoliu"]);
            default: return lines(c, c.row.alreadyTalked);
        }
    }
    static PropPtr treasure(int id) { return Prop::getPropOrGroceriesOrTreasuresById("treasures", id); }
    // Compares pointers, not ids: it asks whether this very object is in the bag, so another item
    // with the same id would not count.
    static bool inBag(const PropPtr& p) {
        const auto& bag = BagsGoodsLayer::m_PropArray;
        return std::find(bag.begin(), bag.end(), p) != bag.end();
    }
};

TEST_F(TownTalksTest, EachTalkIsOnceAMonthRaisesTheFavourAndAsksForAGiftOfItsKind) {
    // The number in the trace is the position here: "HongZhan case 3" is Hong Zhan with two goods
    // in the bag, giving one.
    enum class Case { Repeat, NoGift, Keep, GiveOfTwo };
    for (const auto& c : kCharacters) {
        for (Case kase : {Case::Repeat, Case::NoGift, Case::Keep, Case::GiveOfTwo}) {
            SCOPED_TRACE(std::string(c.name) + " case " + std::to_string(int(kase)));
            dropPlayAndStartAgain();
            freshStage();
            // Out of the other characters' way: none of the test's goods is of another kind.
            BagsGoodsLayer::m_PropArray.erase(
                std::remove_if(BagsGoodsLayer::m_PropArray.begin(), BagsGoodsLayer::m_PropArray.end(),
                               [&](const PropPtr& p) { return p && p->getClassify() == c.row.giftKind; }),
                BagsGoodsLayer::m_PropArray.end());
            auto npc = FriendlyNPC::getFriendlyNPCByName(c.row.character);
            ASSERT_TRUE(npc);
            npc->setFriendlyAttr(1);  // low enough that no rule of Qiu Xingyu's shop comes first
            PropPtr first = treasure(c.giftIds[0]), second = treasure(c.giftIds[1]);
            ASSERT_EQ(first->getClassify(), c.row.giftKind);
            ASSERT_EQ(second->getClassify(), c.row.giftKind);
            // Counted after the goods of the kind are taken out and before the test's own go in.
            // Both gift cases then end at bag0 + 1: one put in and kept, or two put in and one
            // given.
            const size_t bag0 = BagsGoodsLayer::m_PropArray.size();
            if (kase == Case::Keep) BagsGoodsLayer::m_PropArray.push_back(first);
            if (kase == Case::GiveOfTwo) {
                BagsGoodsLayer::m_PropArray.push_back(first);
                BagsGoodsLayer::m_PropArray.push_back(second);
            }
            startTalk(c.who);
            const bool asks = kase == Case::Keep || kase == Case::GiveOfTwo;
            auto seen = readToQuestion();
            // The talk itself is worth one point, 1 to 2, and the point is there before any gift
            // question is answered. The same 2 is expected after the answer, so neither giving nor
            // keeping moves the favour.
            EXPECT_EQ(npc->getFriendlyAttr(), 2);
            if (!asks) {
                // Which normal talk comes is not fixed, so the lines read must equal one of the
                // alternatives as a whole, in order and length.
                const auto talks = normalTalks(c);
                EXPECT_NE(std::find(talks.begin(), talks.end(), seen), talks.end()) << seen.size();
                expectOverWhereItsPlaceSays(c.who);
                if (kase == Case::Repeat) {
                    // Again in the month: the already-talked lines, and nothing changes.
                    startTalk(c.who);
                    EXPECT_EQ(readToQuestion(), alreadyTalked(c));
                    EXPECT_EQ(npc->getFriendlyAttr(), 2);
                    expectOverWhereItsPlaceSays(c.who);
                }
                EXPECT_EQ(npc->getSendGiftAttr(), 0);
                continue;
            }
            // The ask: line 1, then line 2 completed by the goods' name and ILike.
            ASSERT_TRUE(named("giveGift"));
            // Stops the run here, because the next checks index both elements.
            ASSERT_EQ(seen.size(), 2u);
            EXPECT_EQ(seen[0], shownRow(c.table()[c.row.askLine1]));
            const std::string line2 = shownRow(c.table()[c.row.askLine2]);
            // With two goods either may be asked for, so the test finds out which from the line
            // and holds the later checks to that one. With a single good only the first is
            // accepted.
            const bool askedFirst = seen[1] == line2 + first->getGoodsName() + otherText("ILike");
            const bool askedSecond = seen[1] == line2 + second->getGoodsName() + otherText("ILike");
            EXPECT_TRUE(askedFirst || (kase == Case::GiveOfTwo && askedSecond)) << seen[1];
            const PropPtr& asked = askedFirst ? first : second;
            // The question: its head, the goods, " 赠送给" and the name.
            EXPECT_EQ(shownText(), shownRow(c.table()[c.row.questionLine]) +
                                       asked->getGoodsName() + otherText("send") + otherText(c.row.tail));
            // Either answer takes the buttons away, so the next readToQuestion runs through the
            // reply to the end of the talk.
            tapNamed(kase == Case::Keep ? "keepGift" : "giveGift");
            EXPECT_EQ(readToQuestion(), lines(c, kase == Case::Keep ? c.row.refused : c.row.gave));
            expectOverWhereItsPlaceSays(c.who);
            EXPECT_EQ(npc->getFriendlyAttr(), 2);
            if (kase == Case::Keep) {
                EXPECT_EQ(npc->getSendGiftAttr(), 0);
                EXPECT_TRUE(inBag(first));
                EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), bag0 + 1);
            } else {
                EXPECT_EQ(npc->getSendGiftAttr(), 1);
                EXPECT_FALSE(inBag(asked));
                // The good that was not asked for must still be there: with 204 asked for, 205
                // stays, and the other way round.
                EXPECT_TRUE(inBag(askedFirst ? second : first));
                EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), bag0 + 1);
            }
            // A talk costs no day: the calendar still shows the day the town was entered on.
            EXPECT_EQ(dayNow(), c.who == Who::QiuXingyu ? ShiGuangWuLayer::OpenDay : 0);
        }
    }
}

TEST_F(TownTalksTest, QiuXingyusGiftQuestionHoldsTheShopVisitOpenUntilItIsAnswered) {
    BagsGoodsLayer::m_PropArray.push_back(treasure(204));
    startTalk(Who::QiuXingyu);
    readToQuestion();
    ASSERT_TRUE(named("giveGift"));
    auto shop = std::dynamic_pointer_cast<ShiGuangWuLayer>(named("ShiGuangWuLayer"));
    ASSERT_TRUE(shop);
    // The shop already reports that it is leaving while its layer is still up; what ends the visit
    // is the answer, as the taps below show.
    EXPECT_TRUE(shop->isLeave());
    // Taps on the question's box do not end the visit.
    for (int i = 0; i < 3; ++i) read();
    EXPECT_TRUE(named("ShiGuangWuLayer"));
    EXPECT_TRUE(named("giveGift"));
    tapNamed("keepGift");
    readToQuestion();
    EXPECT_FALSE(named("ShiGuangWuLayer"));
    EXPECT_TRUE(hub()->isVisible());
}

TEST_F(TownTalksTest, ZhuXiaoliusTalkRemovesItselfAfterItsQuestionAndTheTempleStaysOpen) {
    BagsGoodsLayer::m_PropArray.push_back(treasure(204));
    startTalk(Who::ZhuXiaoLiu);
    auto temple = named("GuanDiMiaoLayer");
    ASSERT_TRUE(temple);
    // Searched for under the temple and not in the whole scene, which also proves that the talk
    // hangs in the temple's tree.
    auto talk = engine::findByName(temple, "ZhuXiaoLiuTalkLayer");
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->getZOrder(), GuanDiMiaoLayer::TalkZ);
    readToQuestion();
    ASSERT_TRUE(named("giveGift"));
    EXPECT_TRUE(engine::findByName(temple, "ZhuXiaoLiuTalkLayer"));
    tapNamed("giveGift");
    readToQuestion();
    // Looked up by name again, because the local handle stays set whether or not the layer has
    // been removed.
    EXPECT_FALSE(engine::findByName(temple, "ZhuXiaoLiuTalkLayer"));
    EXPECT_TRUE(temple->getParent());
    EXPECT_EQ(FriendlyNPC::getFriendlyNPCByName(Zhu_XiaoLiu)->getSendGiftAttr(), 1);
}

// --- TianJiFu ---

TEST_F(TownTalksTest, TianJiFusFirstVisitInYearEightOpensHongZhansTalkForThePlay) {
    // The years on both sides of 8 show that the match is exact: 7 and 9 get the other play and no
    // button.
    struct Case {
        int year;
        const char* plays;
        bool talkButton;
    };
    for (const Case& c : {Case{8, "First_GoTianJiFu", true}, Case{9, "First_GoTianJiFu_2", false},
                          Case{7, "First_GoTianJiFu_2", false}}) {
        SCOPED_TRACE(c.year);
        dropPlayAndStartAgain();
        freshStage();
        setCalendar(c.year, 4);
        // Entered on day 3 so that the last check can tell an untouched day from one set back to
        // 0.
        enterTown(Yi, 3);
        readAll();
        tapNamed("tianJiFu");
        auto manor = std::dynamic_pointer_cast<TianJiFuLayer>(named("TianJiFuLayer"));
        ASSERT_TRUE(manor);
        EXPECT_EQ(readAll(), shownLines(c.plays));
        EXPECT_EQ(flag(First_GoTianJiFu), 1);
        // The flag and the button go together: the flag set by the year 8 play is what the button
        // depends on in later visits.
        EXPECT_EQ(flag(First_EventinTianJiFu), c.talkButton ? 1 : 0);
        EXPECT_EQ(bool(manor->getTalkMenu()), c.talkButton);
        EXPECT_EQ(bool(named("talk")), c.talkButton);
        EXPECT_EQ(manor->getChildByName("manorPicture")->getScale(), 2);
        tapNamed("back");
        wait(0.35);
        EXPECT_FALSE(named("TianJiFuLayer"));
        EXPECT_TRUE(hub()->isVisible());
        // A later visit, even in year 8, plays nothing and keeps the button as the first left it.
        setCalendar(8, 5);
        tapNamed("tianJiFu");
        EXPECT_FALSE(topBox());
        // After a first visit in year 9 or 7, coming back in year 8 does not make up for the
        // missed play: First_GoTianJiFu is already 1, so the button stays away for good in this
        // test.
        EXPECT_EQ(bool(named("talk")), c.talkButton);
        tapNamed("back");
        wait(0.35);
        EXPECT_EQ(dayNow(), 3);
    }
}

TEST_F(TownTalksTest, FromYearTenHongZhanHasLeftAndNothingChanges) {
    setCalendar(10, 2);
    auto npc = FriendlyNPC::getFriendlyNPCByName(Hong_Zhan);
    npc->setFriendlyAttr(6);
    BagsGoodsLayer::m_PropArray.push_back(treasure(217));
    // The second pass gives the same lines because the first does not use up the month:
    // First_Chat_Zhan stays 0, and the already-talked lines never take over.
    for (int i = 0; i < 2; ++i) {
        startTalk(Who::HongZhan);
        EXPECT_EQ(readToQuestion(), shownLines("HongZhanHaveLeave"));
        EXPECT_EQ(npc->getFriendlyAttr(), 6);
        EXPECT_EQ(flag(First_Chat_Zhan), 0);
        EXPECT_TRUE(named("TianJiFuLayer"));
    }
}

TEST_F(TownTalksTest, HongZhansMonthIsSharedWithTheCapital) {
    // Talked to in the capital this month.
    setFlag(First_Chat_Zhan, 1);
    auto npc = FriendlyNPC::getFriendlyNPCByName(Hong_Zhan);
    const int favour0 = npc->getFriendlyAttr();
    startTalk(Who::HongZhan);
    // One flag serves both places, so setting it by hand is enough to make this first talk at the
    // manor count as the month's second.
    EXPECT_EQ(readToQuestion(), shownLines("hadTalkWithTianJiFuZhan"));
    EXPECT_EQ(npc->getFriendlyAttr(), favour0);
    // A talk here uses up the capital's for the month; the next month's runner frees both.
    setFlag(First_Chat_Zhan, 0);
    // The manor is still open from the talk before, so this also shows that the flag is read at
    // the tap and not when the layer was opened.
    startTalk(Who::HongZhan);
    readToQuestion();
    EXPECT_EQ(flag(First_Chat_Zhan), 1);
    // One point over two taps: the refused talk added nothing, the counted one added 1.
    EXPECT_EQ(npc->getFriendlyAttr(), favour0 + 1);
}

}  // namespace
