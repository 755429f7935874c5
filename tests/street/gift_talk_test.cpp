// The gift-asking talk at each of its six places, each member as its row of one table: the
// month's favour step, the already-talked lines, the normal talk without goods of the kind, the
// ask with a choice drawn evenly over the bag's entries, the question read under its overlay,
// giving and refusing, and the next month; Dun Er and Jing Xian away from year 12 on; Hong Zhan's
// month used up by his manor in the town.
#include "street/visit_fixture.h"

#include <functional>
#include <map>

namespace {

using namespace game;
using engine::Ptr;
using streettest::VisitTest;

class GiftTalkTest : public VisitTest {
protected:
    struct Member {
        const char* screen;
        std::function<Ptr<VisitLayer>(GiftTalkTest&)> enter;
        const AskGiftTalk::Member& talk;
        const char* name;                       // the character's name in the question
        std::pair<const char*, int> kind[2];    // two goods of the kind it asks for
        std::pair<const char*, int> otherKind;  // goods of a kind it does not ask for
    };

    void SetUp() override {
        VisitTest::SetUp();
        setDate(10, 3);
        // The chat buttons of the bakery and the salon are there, and no introduction waits.
        for (const char* f : {First_Meet_YLC_Risk, First_MSJ_Salon_DrinkTea, First_Enter_Salon_9_2_after,
                              First_Enter_QinFu, First_Enter_YuanBoFu, First_Enter_YunQiWeiFu})
            PlayTest::setFlag(f, 1);
    }

    static const std::vector<Member>& members() {
        static const std::vector<Member> m = {
            {"BakeryHouseLayer", [](GiftTalkTest& t) -> Ptr<VisitLayer> { return t.enterVisit<BakeryHouseLayer>(); },
             BakeryHouseLayer::Talk, "余连城", {{"treasures", 210}, {"prop", 425}}, {"groceries", 179}},
            {"SalonLayer", [](GiftTalkTest& t) -> Ptr<VisitLayer> { return t.enterVisit<SalonLayer>(); },
             SalonLayer::Talk, "孟三剪", {{"groceries", 130}, {"treasures", 204}}, {"treasures", 210}},
            {"NanSanSuoLayer", [](GiftTalkTest& t) -> Ptr<VisitLayer> { return t.enterVisit<NanSanSuoLayer>(); },
             NanSanSuoLayer::Talk, "弘曕", {{"groceries", 179}, {"treasures", 217}}, {"groceries", 130}},
            {"QinFuLayer", [](GiftTalkTest& t) -> Ptr<VisitLayer> { return t.enterVisit<QinFuLayer>(); },
             QinFuLayer::Talk, "秦涧泉", {{"groceries", 180}, {"treasures", 222}}, {"treasures", 200}},
            {"YuanBoFuLayer", [](GiftTalkTest& t) -> Ptr<VisitLayer> { return t.enterVisit<YuanBoFuLayer>(); },
             YuanBoFuLayer::Talk, "墩儿", {{"groceries", 140}, {"treasures", 200}}, {"groceries", 125}},
            {"YunQiWeiFuLayer", [](GiftTalkTest& t) -> Ptr<VisitLayer> { return t.enterVisit<YunQiWeiFuLayer>(); },
             YunQiWeiFuLayer::Talk, "景娴", {{"treasures", 211}, {"groceries", 190}}, {"treasures", 204}},
        };
        return m;
    }

    void chat() { tap("chat"); }
    // The talks the normal talk may play: the alternatives, or the numbered line lists.
    static std::vector<std::vector<std::string>> normalTalks(const AskGiftTalk::Member& m) {
        if (m.numberedTalks == 0) return alternatives(m.normalTalk);
        std::vector<std::vector<std::string>> all;
        for (int n = 0; n < m.numberedTalks; ++n) all.push_back(talks((m.normalTalk + std::to_string(n)).c_str()));
        return all;
    }
    static bool isOneOf(const std::vector<std::string>& shown, const std::vector<std::vector<std::string>>& options) {
        for (const auto& o : options)
            if (o == shown) return true;
        return false;
    }
};

TEST_F(GiftTalkTest, OnceAMonthFavourRisesAndWithoutGoodsOfItsKindTheNormalTalkPlays) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.screen);
        BagsGoodsLayer::m_PropArray.clear();
        give({{"groceries", 100}, m.otherKind});
        const auto bag = BagsGoodsLayer::m_PropArray;
        const int f0 = favour(m.talk.character), g0 = gifts(m.talk.character);
        ASSERT_EQ(flag(m.talk.monthlyFlag), 0);
        auto place = m.enter(*this);
        ASSERT_EQ(place->getName(), m.screen);

        chat();
        EXPECT_EQ(favour(m.talk.character), f0 + 1);
        EXPECT_EQ(flag(m.talk.monthlyFlag), 1);
        EXPECT_FALSE(place->getTalk()->isAskGift());
        auto shown = playTalks();
        EXPECT_TRUE(isOneOf(shown, normalTalks(m.talk))) << shown.front();
        EXPECT_FALSE(chooseLayer());

        // The same month again: the already-talked lines, favour unchanged, even with goods.
        give({m.kind[0]});
        chat();
        EXPECT_EQ(playTalks(), talks(m.talk.alreadyTalked));
        EXPECT_EQ(favour(m.talk.character), f0 + 1);
        EXPECT_EQ(gifts(m.talk.character), g0);
        EXPECT_FALSE(chooseLayer());
        EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), bag.size() + 1);
        place->removeFromParent();
    }
}

TEST_F(GiftTalkTest, TheAskTheQuestionUnderItsOverlayGivingTheVeryEntryAndAskingAgainNextMonth) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.screen);
        BagsGoodsLayer::m_PropArray.clear();
        // Three entries of the kind, two of them the same goods, among others.
        give({{"groceries", 100}, m.kind[0], m.otherKind, m.kind[0], m.kind[1]});
        const auto bag = BagsGoodsLayer::m_PropArray;
        const int f0 = favour(m.talk.character), g0 = gifts(m.talk.character);
        auto place = m.enter(*this);
        auto* talk = place->getTalk();

        chat();
        EXPECT_EQ(favour(m.talk.character), f0 + 1);
        EXPECT_EQ(flag(m.talk.monthlyFlag), 1);
        ASSERT_TRUE(talk->isAskGift());
        const PropPtr asked = talk->getProp();
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->getClassify(), m.talk.giftKind);
        const std::string goods = asked->getGoodsName();
        EXPECT_EQ(playTalks(), (std::vector<std::string>{singleLine(m.talk.askLine1),
                                                         singleLine(m.talk.askLine2) + goods + "，我很喜欢呢~"}));

        // The question: read through the dimmed overlay, which takes every touch but the buttons'.
        auto overlay = chooseLayer();
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->getZOrder(), DialogBoxZ + 1);
        ASSERT_TRUE(box());
        EXPECT_EQ(box()->getZOrder(), DialogBoxZ);
        EXPECT_EQ(box()->getDialog()->getTalk(), singleLine(m.talk.questionLine) + goods + " 赠送给" + m.name + "吗？");
        EXPECT_FALSE(talk->isAskGift());
        for (int k = 0; k < 2000 && !box()->isTextComplete(); ++k) frame();
        auto question = box();
        engine::tapAt({5, 5});
        engine::tapNode(engine::findByName(question, "tapStrip"));
        frame();
        EXPECT_EQ(box(), question);
        EXPECT_TRUE(chooseLayer());
        EXPECT_EQ(BagsGoodsLayer::m_PropArray, bag);

        tap("giveGift");
        EXPECT_FALSE(chooseLayer());
        EXPECT_NE(box(), question);
        EXPECT_EQ(playTalks(), talks(m.talk.gave));
        auto left = bag;
        left.erase(std::find(left.begin(), left.end(), asked));
        EXPECT_EQ(BagsGoodsLayer::m_PropArray, left);  // that very entry; its twin, if any, stays
        EXPECT_EQ(gifts(m.talk.character), g0 + 1);
        EXPECT_EQ(favour(m.talk.character), f0 + 1);
        EXPECT_FALSE(box());

        // The next month asks again; refusing changes neither the bag nor the gifts.
        PlayTest::setFlag(m.talk.monthlyFlag, 0);
        chat();
        EXPECT_EQ(favour(m.talk.character), f0 + 2);
        ASSERT_TRUE(talk->isAskGift());
        playTalks();
        ASSERT_TRUE(chooseLayer());
        tap("keepGift");
        EXPECT_EQ(playTalks(), talks(m.talk.refused));
        EXPECT_EQ(BagsGoodsLayer::m_PropArray, left);
        EXPECT_EQ(gifts(m.talk.character), g0 + 1);
        EXPECT_EQ(favour(m.talk.character), f0 + 2);
        // And the month's talk is spent.
        chat();
        EXPECT_EQ(playTalks(), talks(m.talk.alreadyTalked));
        place->removeFromParent();
    }
}

TEST_F(GiftTalkTest, EachEntryOfTheKindIsAskedForWithEqualChanceGoodsHeldTwiceTwice) {
    constexpr int kDraws = 120;
    for (const Member& m : members()) {
        SCOPED_TRACE(m.screen);
        engine::Random::seed(28);
        BagsGoodsLayer::m_PropArray.clear();
        auto entries = give({m.kind[0], m.otherKind, m.kind[0], m.kind[1]});
        auto place = m.enter(*this);
        std::map<const Prop*, int> asked;
        std::map<int, int> byId;
        for (int i = 0; i < kDraws; ++i) {
            PlayTest::setFlag(m.talk.monthlyFlag, 0);
            chat();
            const PropPtr p = place->getTalk()->getProp();
            ASSERT_TRUE(p);
            ++asked[p.get()];
            ++byId[p->getID()];
            dropBoxes();
        }
        EXPECT_EQ(asked.count(entries[1].get()), 0u);
        for (const auto& e : {entries[0], entries[2], entries[3]})
            EXPECT_NEAR(asked[e.get()], kDraws / 3, 20) << e->getGoodsName();
        EXPECT_NEAR(byId[m.kind[0].second], 2 * kDraws / 3, 20);
        EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), 4u);
        place->removeFromParent();
    }
}

TEST_F(GiftTalkTest, FromYear12DunErAndJingXianAreAwayAndNothingChanges) {
    setDate(12, 3);
    for (const Member& m : members()) {
        if (m.talk.absentFromYear == 0) continue;
        SCOPED_TRACE(m.screen);
        BagsGoodsLayer::m_PropArray.clear();
        give({m.kind[0]});
        const int f0 = favour(m.talk.character), g0 = gifts(m.talk.character);
        auto place = m.enter(*this);
        for (int visit = 0; visit < 2; ++visit) {
            chat();
            EXPECT_EQ(playTalks(), talks(m.talk.notAtHome));
            EXPECT_EQ(flag(m.talk.monthlyFlag), 0);
            EXPECT_EQ(favour(m.talk.character), f0);
            EXPECT_EQ(gifts(m.talk.character), g0);
            EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), 1u);
            EXPECT_FALSE(chooseLayer());
        }
        place->removeFromParent();
    }
    // The others are at home in year 12.
    EXPECT_EQ(std::count_if(members().begin(), members().end(), [](const Member& m) { return m.talk.absentFromYear == 12; }),
              2);
}

TEST_F(GiftTalkTest, HongZhansTalkOfTheMonthAtHisManorInTheTownUsesUpTheOneHere) {
    give({{"groceries", 179}});
    const int f0 = favour(Hong_Zhan);
    PlayTest::setFlag(First_Chat_Zhan, 1);  // as the talk at his manor in the town of Yi leaves it
    auto place = enterVisit<NanSanSuoLayer>();
    tap("chat");
    EXPECT_EQ(playTalks(), talks("hadTalkWithNanSanSuoZhan"));
    EXPECT_EQ(favour(Hong_Zhan), f0);
    EXPECT_FALSE(chooseLayer());
}

TEST_F(GiftTalkTest, AGiftGivenToOneCharacterIsGoneForTheOtherWhoWantsTheSameKind) {
    give({{"treasures", 210}});
    auto bakery = enterVisit<BakeryHouseLayer>();
    tap("chat");
    playTalks();
    tap("giveGift");
    playTalks();
    bakery->removeFromParent();
    EXPECT_TRUE(BagsGoodsLayer::m_PropArray.empty());
    EXPECT_EQ(gifts(Yu_LianCheng), 1);

    enterVisit<YunQiWeiFuLayer>();
    tap("chat");
    EXPECT_FALSE(chooseLayer());
    playLines();
    EXPECT_FALSE(chooseLayer());
    EXPECT_EQ(gifts(Jing_Xian), 0);
    EXPECT_EQ(favour(Jing_Xian), 1);
}

}  // namespace
