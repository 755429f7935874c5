// The towns' three pastimes, headless and seeded: the gambling den's money limit, its result by
// sign (a zero result still costing its fatigue, evil, treason and night), its third button and
// Li Conger's monthly talk, which finishes its gift question after the den has gone; the pleasure
// house's refusals (age before the disguise), its prices and the night spent either way; the bath
// house's actor meeting, its two offers around the eighth bath, their costs with the money going
// below 0, and the scrub's pictures by age; a pastime on the last day ending the adventure.

#include "adventure/adventure_dialogue.h"
#include "adventure/gui_fei_xiang_yu_layer.h"
#include "adventure/tong_chi_fang_layer.h"
#include "adventure/town_talks.h"
#include "adventure/yi_hong_yuan_layer.h"
#include "foundation/music.h"
#include "model/bags_goods_layer.h"
#include "model/friendly_npc.h"
#include "model/girl.h"
#include "model/property.h"
#include "town_fixture.h"

namespace {

using namespace game;
using engine::Ptr;
using towntest::TownTest;

// Adds to TownTest the way into a pastime and short readers over the game's singletons. Money,
// flags, age and the bag stay as they were last set, so the tests that run through a table of
// cases start play again before each case and only then set up its values.
class TownPastimesTest : public TownTest {
protected:
    // Opens a pastime from its town's hub and returns it, its greeting not yet read.
    Ptr<engine::Node> openPastime(int town, const char* button, int day = 0) {
        // The town and day count only when no hub is up yet. A second visit within one test goes
        // in through the hub already standing, so its day argument is ignored and the calendar
        // stays where the first visit left it.
        if (!hub()) enterTown(town, day);
        // Clears the lines still waiting in the town first, so that what a test reads after the
        // tap belongs to the pastime.
        readAll();
        tapNamed(button);
        // The buttons are compared as std::string, by their text and not by pointer. Any name
        // other than the first two falls through to the bath house.
        return named(button == std::string("tongChiFang")   ? "TongChiFangLayer"
                     : button == std::string("yiHongYuan") ? "YiHongYuanLayer"
                                                           : "GuiFeiXiangYuLayer");
    }
    static int evil() { return Property::sharedProperty()->getEvil(); }
    static int treason() { return Property::sharedProperty()->getTreason(); }
    static double fatigue() { return MainPersonInfo::sharedMainPersonInfo()->getNumberFatigue(); }
    static void setFatigueTo(double f) { MainPersonInfo::sharedMainPersonInfo()->setInitFatigue(f); }
    // The expected lines come from the data table by key, so rewording a row there needs no change
    // in these tests.
    static std::vector<std::string> monthEventLines(const char* key) {
        return shownRows(table(DataRegistry::MonthEventTxt)[key]);
    }
    static std::vector<std::string> riskLines(const char* key) { return shownRows(table(DataRegistry::RiskTxt)[key]); }
    static bool contains(const std::vector<std::string>& seen, const std::string& text) {
        return std::find(seen.begin(), seen.end(), text) != seen.end();
    }
    // The size is tested first because std::equal walks the whole of head and would run past the
    // end of a shorter seen. An empty head matches any list.
    static bool startsWith(const std::vector<std::string>& seen, const std::vector<std::string>& head) {
        return seen.size() >= head.size() && std::equal(head.begin(), head.end(), seen.begin());
    }
    // Whether the choice overlay has a button of that name.
    bool hasChoice(const std::string& name) const {
        // False both when no choice is up and when the choice lacks the button, so a false result
        // alone does not prove that an overlay is showing.
        auto overlay = named("ChoiceOverlay");
        return overlay && engine::findByName(overlay, name);
    }
    // Puts on both halves, clothes and hair, by the ids that YiHongYuanLayer itself publishes, so
    // the tests follow if those ids change.
    static void wearDisguise() {
        Girl::sharedGirl()->setClothes(Girl::sharedGirl()->getClothes(), YiHongYuanLayer::DisguiseClothesId);
        Girl::sharedGirl()->setHair(Girl::sharedGirl()->getHair(), YiHongYuanLayer::DisguiseHairId);
    }
};

// --- the gambling den ---

TEST_F(TownPastimesTest, TheDenPlaysOnlyAboveAHundredAndShowsTheResultWithItsSign) {
    struct Case {
        double money;
        int draw;  // of 0 to 199; the result is 100 less the draw
        bool played;
        const char* resultKey;
        const char* resultText;
        double moneyAfter;
    };
    // The limit is strict: 100 is turned away and 101 plays. With 101 and a draw of 199 the result
    // is 100 - 199 = -99, which leaves 2. A draw of 100 gives 0 and its own row of text, and a
    // draw of 0 gives the best result, +100.
    const Case cases[] = {
        {100, 0, false, nullptr, nullptr, 100},
        {101, 199, true, "gambleResult2", "聚赌结果：-99", 2},
        {500, 100, true, "gambleResult0", "聚赌结果：0", 500},
        {500, 0, true, "gambleResult1", "聚赌结果：100", 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        SCOPED_TRACE(c.draw);
        dropPlayAndStartAgain();
        freshStage();
        setMoneyTo(c.money);
        setFatigueTo(100);
        // Read after the restart and before the visit, so the checks below measure what this one
        // visit adds.
        const int evil0 = evil(), treason0 = treason();
        auto den = openPastime(XiangHe, "tongChiFang", 2);
        ASSERT_TRUE(den);
        EXPECT_TRUE(den->getChildByName("denPicture"));
        EXPECT_EQ(readAll(), riskLines("tongchifang1"));
        ASSERT_TRUE(hasChoice("gamble"));
        EXPECT_TRUE(hasChoice("leave"));
        // Picks a seed under which the next range(0, 199) gives the wanted draw. It has to stand
        // right before the tap: a number drawn in between would shift the sequence, and the den's
        // result would no longer be c.draw.
        seedWhere([&] { return engine::Random::range(0, 199) == c.draw; });
        tapNamed("gamble");
        auto seen = readAll();
        EXPECT_EQ(money(), c.moneyAfter);
        EXPECT_TRUE(hub()->isVisible());
        EXPECT_FALSE(named("TongChiFangLayer"));
        // A refusal costs nothing at all: no night, no fatigue and no evil. The rest of the loop
        // body describes a played round, hence the continue.
        if (!c.played) {
            EXPECT_EQ(seen, riskLines("tongchifangNoMoney"));
            EXPECT_EQ(dayNow(), 2);
            EXPECT_EQ(fatigue(), 100);
            EXPECT_EQ(evil(), evil0);
            continue;
        }
        // The table, one of her calls, the dice, the result, then the morning.
        EXPECT_TRUE(startsWith(seen, riskLines("tongchifang2")));
        auto result = riskLines(c.resultKey);
        // The number is put in front of the first result row, so the expected text is the literal
        // from the case followed by that row's own text.
        result.front() = c.resultText + result.front();
        // Looked for as an unbroken run anywhere in what was read, because other lines come before
        // and after it.
        EXPECT_NE(std::search(seen.begin(), seen.end(), result.begin(), result.end()), seen.end());
        auto morning = riskLines("gambleNewDay");
        // Compared from the last line backwards, so the morning must close the sequence however
        // many lines came before it.
        EXPECT_TRUE(std::equal(morning.rbegin(), morning.rend(), seen.rbegin()));
        // Even a result of 0 costs the fatigue, the evil, the treason and the night.
        EXPECT_EQ(fatigue(), 120);
        EXPECT_EQ(evil(), evil0 + 1);
        EXPECT_EQ(treason(), treason0 + 2);
        EXPECT_EQ(dayNow(), 3);
    }
}

TEST_F(TownPastimesTest, TheMorningAfterTheDenPlaysOverXiangHe) {
    setMoneyTo(500);
    openPastime(XiangHe, "tongChiFang");
    readAll();
    tapNamed("gamble");
    std::vector<std::string> morning = riskLines("gambleNewDay");
    // The first call gets only as far as the night. The wait lets time run on, and the second call
    // goes on to the morning's opening line.
    readUntil(morning.front());  // up to the night
    wait(0.5);
    readUntil(morning.front());
    ASSERT_TRUE(topBox());
    // Checks that the box really has a background sprite; the next line then checks which picture
    // the dialogue names.
    ASSERT_TRUE(topBox()->getBgSp());
    EXPECT_EQ(topBox()->getDialog()->getBackground(), TongChiFangLayer::TownPicture);
}

TEST_F(TownPastimesTest, LeavingTheDenSpendsNothing) {
    // Enough to play, so the untouched purse below comes from leaving and not from the den's money
    // limit.
    setMoneyTo(500);
    openPastime(XiangHe, "tongChiFang", 4);
    readAll();
    tapNamed("leave");
    EXPECT_EQ(readAll(), riskLines("leaveTongchifang"));
    EXPECT_EQ(money(), 500);
    EXPECT_EQ(dayNow(), 4);
    EXPECT_TRUE(hub()->isVisible());
}

TEST_F(TownPastimesTest, TheThirdButtonComesOnlyOnceLiCongerHasStoppedTheGirl) {
    // Exactly 1 brings the button. The value 2 is there to show that the den tests for equality
    // and not just for a flag other than 0.
    for (int stop : {0, 2, 1}) {
        SCOPED_TRACE(stop);
        dropPlayAndStartAgain();
        freshStage();
        setFlag(First_Stop_Conger, stop);
        openPastime(XiangHe, "tongChiFang");
        readAll();
        EXPECT_EQ(hasChoice("liConger"), stop == 1);
    }
}

TEST_F(TownPastimesTest, LiCongersTalkIsOnceAMonthAndFinishesItsGiftQuestionAfterTheDenHasGone) {
    setFlag(First_Stop_Conger, 1);
    auto jade = Prop::getPropOrGroceriesOrTreasuresById("treasures", 204);
    // Goes into the bag before the visit because the gift question names this very item.
    BagsGoodsLayer::m_PropArray.push_back(jade);
    auto conger = FriendlyNPC::getFriendlyNPCByName(Li_CongEr);
    const int favour0 = conger->getFriendlyAttr();
    openPastime(XiangHe, "tongChiFang", 3);
    readAll();
    tapNamed("liConger");
    // The den has handed back and gone; the talk plays on over the town.
    EXPECT_FALSE(named("TongChiFangLayer"));
    EXPECT_TRUE(hub()->isVisible());
    // The month's flag and the favour are already set by the tap, before a single line of the talk
    // has been read.
    EXPECT_EQ(flag(Every_Month_LiConger), 1);
    EXPECT_EQ(conger->getFriendlyAttr(), favour0 + 1);
    auto talk = std::dynamic_pointer_cast<LiCongerTalkLayer>(named("LiCongerTalkLayer"));
    ASSERT_TRUE(talk);
    // The talk stays findable by name while it is hidden, which is how it can still ask its
    // question after the den's layer is gone.
    EXPECT_FALSE(talk->isVisible());
    EXPECT_EQ(read(), shownRow(table(DataRegistry::MonthEventTxt)["LiCongerAskGift"]));
    // The first read gave the asking line; this one moves on to the question, and only then do its
    // buttons exist.
    read();
    ASSERT_TRUE(named("giveGift"));
    EXPECT_NE(shownText().find(jade->getGoodsName() + otherText("send") + otherText("liConger")), std::string::npos);
    tapNamed("giveGift");
    EXPECT_EQ(readAll(), monthEventLines("LiCongerSendGift"));
    EXPECT_EQ(conger->getSendGiftAttr(), 1);
    // The search compares pointers, so it is this very object that must have left the bag, not
    // merely one with the same id.
    EXPECT_TRUE(BagsGoodsLayer::m_PropArray.empty() ||
                std::find(BagsGoodsLayer::m_PropArray.begin(), BagsGoodsLayer::m_PropArray.end(), jade) ==
                    BagsGoodsLayer::m_PropArray.end());
    // Over: the talk has let itself go, and the town is as it was.
    EXPECT_FALSE(named("LiCongerTalkLayer"));
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_EQ(dayNow(), 3);

    // Again this month: the den says she is busy, and nothing changes.
    openPastime(XiangHe, "tongChiFang");
    readAll();
    // The button is still offered in the same month. What changes is the answer to it: the den
    // plays the busy lines and starts no talk.
    tapNamed("liConger");
    EXPECT_EQ(readAll(), monthEventLines("hadTalkWithLiConger"));
    EXPECT_FALSE(named("LiCongerTalkLayer"));
    EXPECT_EQ(conger->getFriendlyAttr(), favour0 + 1);
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_EQ(dayNow(), 3);
}

// --- the pleasure house ---

TEST_F(TownPastimesTest, TheHouseTurnsAGirlAwayByAgeBeforeItLooksAtTheDisguise) {
    struct Case {
        int age;
        bool disguised;
        const char* key;
    };
    // Ages 15 and 16 are the two sides of the limit. The girl of 15 is refused for her age
    // although disguised, and the girl of 12, who fails both tests, also gets the age lines, which
    // shows that age is looked at first.
    for (const Case& c : {Case{15, true, "yihongyuan1"}, Case{12, false, "yihongyuan1"}, Case{16, false, "yihongyuan2"},
                          Case{18, false, "yihongyuan2"}}) {
        SCOPED_TRACE(c.age);
        dropPlayAndStartAgain();
        freshStage();
        Girl::sharedGirl()->setAge(c.age);
        if (c.disguised) wearDisguise();
        // Far above what any case needs, so a refusal here cannot be about money.
        setMoneyTo(5000);
        // Forgets the earlier audio calls, so lastMusic() below can only report music started by
        // this visit.
        engine::AudioEngine::shared().clearCalls();
        ASSERT_TRUE(openPastime(XiangHe, "yiHongYuan", 5));
        // The fallback "?" keeps a missing music id from comparing equal to an empty path.
        EXPECT_EQ(lastMusic().path, common::getMusicPath("music", YiHongYuanLayer::MusicId).value_or("?"));
        EXPECT_TRUE(lastMusic().loop);
        EXPECT_EQ(readAll(), riskLines(c.key));
        EXPECT_FALSE(choiceUp());
        EXPECT_FALSE(named("YiHongYuanLayer"));
        EXPECT_TRUE(hub()->isVisible());
        EXPECT_EQ(money(), 5000);
        EXPECT_EQ(dayNow(), 5);
    }
}

TEST_F(TownPastimesTest, ACompanionIsPaidForOnlyAboveHerPriceAndTheNightIsSpentEitherWay) {
    struct Case {
        const char* button;
        double money;
        bool paid;
    };
    // A price must be exceeded, not just met: meiHua at 1000 refuses a purse of 1000 and accepts
    // 1001, leaving 1. caiHua shows the same edge at 200 and 201.
    const Case cases[] = {
        {"meiHua", 1000, false}, {"meiHua", 1001, true}, {"juHua", 1000, true},
        {"lanHua", 800, false},  {"heHua", 701, true},   {"caiHua", 200, false},
        {"caiHua", 201, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(int(c.money)));
        dropPlayAndStartAgain();
        freshStage();
        Girl::sharedGirl()->setAge(17);
        wearDisguise();
        setMoneyTo(c.money);
        setFatigueTo(100);
        const int evil0 = evil(), treason0 = treason();
        openPastime(XiangHe, "yiHongYuan", 1);
        EXPECT_EQ(readAll(), riskLines("yihongyuan3"));
        // The five companions, in the list's order and with its labels.
        auto overlay = named("ChoiceOverlay");
        ASSERT_TRUE(overlay);
        const auto labels = riskTexts("yihongyuanNPC");
        // Stops the test on a wrong count, since the loop below indexes the companions from 0 to
        // 4.
        ASSERT_EQ(labels.size(), 5u);
        for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(hasChoice(YiHongYuanLayer::companions()[i].name));
        // The iterator is dereferenced without a test, so each button in the table above must be
        // the name of a companion.
        const auto& her = *std::find_if(YiHongYuanLayer::companions().begin(), YiHongYuanLayer::companions().end(),
                                        [&](const auto& h) { return h.name == std::string(c.button); });
        tapNamed(c.button);
        ASSERT_TRUE(topBox());
        // The price and the other effects are checked while her first line is still up: they come
        // with the tap, not at the end of the scene. Fatigue falls from 100 to 50.
        if (c.paid) {
            // Her lines are the first and the third, under her own name.
            EXPECT_EQ(topBox()->getDialog()->getNPCID(), her.speaker);
            EXPECT_EQ(money(), c.money - her.price);
            EXPECT_EQ(evil(), evil0 + 1);
            EXPECT_EQ(treason(), treason0 + 2);
            EXPECT_EQ(fatigue(), 50);
            auto seen = readAll();
            EXPECT_EQ(seen.front(), riskLines("yihongyuan4").front());
        } else {
            EXPECT_EQ(money(), c.money);
            EXPECT_EQ(evil(), evil0);
            EXPECT_EQ(fatigue(), 100);
            auto seen = readAll();
            // Only the beginning is compared, because the night follows the refusal and adds lines
            // of its own.
            EXPECT_TRUE(startsWith(seen, riskLines("yihongyuanNoMoney")));
        }
        // One night has passed in both branches, unlike in the den, where being refused leaves the
        // day alone.
        EXPECT_EQ(dayNow(), 2);
        EXPECT_FALSE(named("YiHongYuanLayer"));
        EXPECT_TRUE(hub()->isVisible());
    }
}

TEST_F(TownPastimesTest, TheCompanionsThirdLineIsHersToo) {
    Girl::sharedGirl()->setAge(16);
    wearDisguise();
    setMoneyTo(3000);
    openPastime(XiangHe, "yiHongYuan");
    readAll();
    tapNamed("lanHua");
    std::vector<int> speakers;
    // The speaker is noted before each read moves the dialogue on. If the box goes early the loop
    // ends, and the size check below reports it instead of a null box being used.
    for (int i = 0; i < 3 && topBox(); ++i) {
        speakers.push_back(topBox()->getDialog()->getNPCID());
        read();
    }
    ASSERT_EQ(speakers.size(), 3u);
    EXPECT_EQ(speakers[0], 43);
    EXPECT_NE(speakers[1], 43);
    EXPECT_EQ(speakers[2], 43);
}

// --- the bath house ---

TEST_F(TownPastimesTest, TheActorIsMetOnceBeforeYearElevenInsteadOfABath) {
    struct Case {
        int meetActor, shutdown, met, year;
        bool meets;
    };
    // Only the first row has all the conditions. Each later row breaks just one: the year has
    // reached 11, the actor was never met, the theatre is shut down, or the bath house meeting has
    // already happened.
    const Case cases[] = {
        {1, 0, 0, 10, true}, {1, 0, 0, 11, false}, {0, 0, 0, 9, false}, {1, 1, 0, 9, false}, {1, 0, 1, 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.meetActor << c.shutdown << c.met << " " << c.year);
        dropPlayAndStartAgain();
        freshStage();
        setCalendar(c.year, 3);
        setFlag(First_Meet_Actor, c.meetActor);
        setFlag(First_Theatre_Shutdown, c.shutdown);
        setFlag(First_Meet_Actor_inHotsprint, c.met);
        setMoneyTo(1000);
        openPastime(YunHai, "guiFeiXiangYu", 2);
        auto seen = readAll();
        if (c.meets) {
            // The whole list is compared, so no bath greeting may slip in before or after the
            // meeting.
            EXPECT_EQ(seen, riskLines("First_Meet_Actor_inHotsprint"));
            // Set by the meeting itself; this is what turns the next visit into an ordinary one.
            EXPECT_EQ(flag(First_Meet_Actor_inHotsprint), 1);
            EXPECT_FALSE(choiceUp());
            EXPECT_EQ(money(), 1000);
            EXPECT_EQ(dayNow(), 2);
            EXPECT_EQ(flag(Girl_Bath_Count), 0);
            EXPECT_TRUE(hub()->isVisible());
            // The next visit is a bath house like any other.
            openPastime(YunHai, "guiFeiXiangYu");
            EXPECT_TRUE(startsWith(readAll(), riskLines("bath1")));
            EXPECT_TRUE(choiceUp());
        } else {
            EXPECT_TRUE(startsWith(seen, riskLines("bath1")));
            EXPECT_TRUE(choiceUp());
            // An ordinary visit leaves the flag as it found it, which matters in the last row,
            // where it is already 1.
            EXPECT_EQ(flag(First_Meet_Actor_inHotsprint), c.met);
        }
    }
}

TEST_F(TownPastimesTest, TheBathsOfferAndCostsAroundTheEighthBath) {
    struct Case {
        int baths;  // taken before
        const char* button;
        const char* key;
        double moneyAfter;  // from 0
        double fatigueAfter;  // from 100
        bool bathes;
    };
    // The offer turns on the baths already taken: 6 means this is the seventh and still gets the
    // short offer, 7 means the eighth and gets the long one. The plain bath costs the same 400 and
    // takes off the same 30 fatigue on both sides, while jade takes off 80 and orchid 60 for 700.
    const Case cases[] = {
        {0, "plainBath", "bath400", -400, 70, true},   {6, "plainBath", "bath400", -400, 70, true},
        {6, "leave", "bathLeave", 0, 100, false},      {7, "jadeBath", "bath700", -700, 20, true},
        {7, "orchidBath", "bath700_1", -700, 40, true}, {9, "plainBath", "bath400", -400, 70, true},
        {7, "leave", "bathLeave", 0, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.baths) + " " + c.button);
        dropPlayAndStartAgain();
        freshStage();
        setFlag(Girl_Bath_Count, c.baths);
        // From an empty purse the money afterwards is simply the cost with a minus sign.
        setMoneyTo(0);
        setFatigueTo(100);
        // The cast is needed for isLaterOffer(), since openPastime hands back a plain node.
        auto bath = std::dynamic_pointer_cast<GuiFeiXiangYuLayer>(openPastime(YunHai, "guiFeiXiangYu", 6));
        ASSERT_TRUE(bath);
        const bool later = c.baths >= 7;
        EXPECT_EQ(bath->isLaterOffer(), later);
        // readAll() stops at the choice and does not return the offer's line, which is why that
        // line is checked on screen below.
        EXPECT_EQ(readAll(), riskLines(later ? "bath2" : "bath1"));
        // The offer's line stays under its buttons.
        ASSERT_TRUE(choiceUp());
        EXPECT_EQ(shownText(), riskLines(later ? "bath2_1" : "bath1_1").back());
        const std::vector<std::string> offer = later ? std::vector<std::string>{"jadeBath", "orchidBath", "plainBath", "leave"}
                                                     : std::vector<std::string>{"plainBath", "leave"};
        for (const auto& b : offer) EXPECT_TRUE(hasChoice(b)) << b;
        EXPECT_EQ(hasChoice("jadeBath"), later);
        tapNamed(c.button);
        EXPECT_FALSE(choiceUp());
        // No money test: the purse may go below 0.
        EXPECT_EQ(money(), c.moneyAfter);
        EXPECT_EQ(fatigue(), c.fatigueAfter);
        auto seen = readAll();
        EXPECT_TRUE(startsWith(seen, riskLines(c.key)));
        // Only an actual bath is counted. Leaving keeps both the count and the day, so a girl on 7
        // baths gets the same long offer next time.
        EXPECT_EQ(flag(Girl_Bath_Count), c.baths + (c.bathes ? 1 : 0));
        EXPECT_EQ(dayNow(), c.bathes ? 7 : 6);
        if (c.bathes) {
            EXPECT_EQ(seen.back(), riskLines("bathNewDay").back());
        }
        EXPECT_FALSE(named("GuiFeiXiangYuLayer"));
        EXPECT_TRUE(hub()->isVisible());
    }
}

TEST_F(TownPastimesTest, FromTheEighthBathTheScrubShowsAPictureByAge) {
    // Ages 12 and 13 share one picture, 14 and 15 the next. Everything else takes the last one,
    // and that includes ages below 12, as 11 shows.
    EXPECT_EQ(GuiFeiXiangYuLayer::scrubPicture(12), "images/event/CuoZao_0.png");
    EXPECT_EQ(GuiFeiXiangYuLayer::scrubPicture(13), "images/event/CuoZao_0.png");
    EXPECT_EQ(GuiFeiXiangYuLayer::scrubPicture(14), "images/event/CuoZao_1.png");
    EXPECT_EQ(GuiFeiXiangYuLayer::scrubPicture(15), "images/event/CuoZao_1.png");
    EXPECT_EQ(GuiFeiXiangYuLayer::scrubPicture(16), "images/event/CuoZao_2.png");
    EXPECT_EQ(GuiFeiXiangYuLayer::scrubPicture(11), "images/event/CuoZao_2.png");
    // Each age is paired with a different bath, so the picture is seen to follow her age and not
    // the button she chose.
    for (auto [age, button] : {std::pair{13, "jadeBath"}, std::pair{14, "orchidBath"}, std::pair{17, "plainBath"}}) {
        SCOPED_TRACE(age);
        dropPlayAndStartAgain();
        freshStage();
        Girl::sharedGirl()->setAge(age);
        setFlag(Girl_Bath_Count, 8);
        openPastime(YunHai, "guiFeiXiangYu");
        readAll();
        tapNamed(button);
        std::vector<std::string> insets;
        // Takes the inset of each of the first four lines before reading on. The scrub's picture
        // belongs to the third and fourth, and the first must not show it yet.
        for (int i = 0; i < 4 && topBox(); ++i) {
            insets.push_back(topBox()->getDialog()->getInset());
            read();
        }
        ASSERT_EQ(insets.size(), 4u);
        EXPECT_EQ(insets[2], GuiFeiXiangYuLayer::scrubPicture(age));
        EXPECT_EQ(insets[3], GuiFeiXiangYuLayer::scrubPicture(age));
        EXPECT_NE(insets[0], GuiFeiXiangYuLayer::scrubPicture(age));
    }
}

// --- the last day ---

TEST_F(TownPastimesTest, APastimesNightOnTheLastDayEndsTheAdventure) {
    for (const char* pastime : {"guiFeiXiangYu", "yiHongYuan"}) {
        SCOPED_TRACE(pastime);
        dropPlayAndStartAgain();
        freshStage();
        // Cleared for each pastime, so the count at the end belongs to this adventure alone.
        ticker.executes = 0;
        const bool bath = pastime == std::string("guiFeiXiangYu");
        // The pleasure house needs the age and the disguise before it offers anything; the bath
        // house needs neither.
        if (!bath) {
            Girl::sharedGirl()->setAge(16);
            wearDisguise();
        }
        setMoneyTo(5000);
        // Starts on day 8, so the one night spent here brings day 9, and with it the end.
        openPastime(bath ? YunHai : XiangHe, pastime, 8);
        readAll();
        tapNamed(bath ? "plainBath" : "caiHua");
        auto seen = readAll();
        EXPECT_EQ(dayNow(), 9);
        // Must stop the test on an empty list, because back() on an empty vector is undefined.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), riskLines("backCity4").back());
        // Both the town and the map behind it are gone, so the adventure as a whole has closed and
        // not just the visit.
        EXPECT_FALSE(hub());
        EXPECT_FALSE(map());
        // Exactly one, so the end is neither missed nor carried out twice.
        EXPECT_EQ(ticker.executes, 1);
    }
}

}  // namespace
