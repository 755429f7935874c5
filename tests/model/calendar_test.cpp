/*
 * Checks the household's calendar, money, body figures, fatigue and illness, then the save and
 * load of them through the slot record. The models are shared singletons, so a test that needs
 * fresh values purges them and fetches the pointer again. The setters for money, reputation,
 * fatigue and body figures add their argument to the stored value, while those for year, month and
 * weekday take a position. A change of month or fatigue reaches further, into the girl's age, her
 * expression and clothes, and the bound labels and bar. Loading tests write the record first and
 * then call the init methods, because those read it.
 */
#include "engine/sprite.h"

#include "foundation/registry_fixture.h"
#include "household_fixture.h"

using namespace game;
using hhtest::HouseholdTest;
using jhtest::Doc;
using jhtest::Spot;

namespace {

class CalendarTest : public HouseholdTest {
protected:
    // Index 0 is Sunday. There is no range check, so callers pass a weekday already reduced to
    // 0..6.
    static const char* weekdayName(int d) {
        static const char* names[7] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
        return names[d];
    }
};

TEST_F(CalendarTest, NewGameValues) {
    // Stature, weight and bust are checked as ranges because a new game may start anywhere within
    // them. Thirty fresh households give a value outside the range a chance to show up.
    for (int round = 0; round < 30; ++round) {
        hhtest::purgeModels();
        MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
        EXPECT_EQ(m->getNumberYear(), 8);
        EXPECT_EQ(m->getRealMonth(), 1);
        EXPECT_EQ(m->getFirstWeekday(), 0);
        EXPECT_EQ(m->getWeekday(), 0);
        EXPECT_EQ(m->getNumberMoney(), 1500);
        EXPECT_EQ(m->getNumberReputation(), 10);
        EXPECT_EQ(m->getNumberFatigue(), 0);
        EXPECT_GE(m->getNumberStature(), 130);
        EXPECT_LE(m->getNumberStature(), 135);
        EXPECT_GE(m->getNumberWeight(), 67);
        EXPECT_LE(m->getNumberWeight(), 72);
        EXPECT_GE(m->getNumberBust(), 68);
        EXPECT_LE(m->getNumberBust(), 73);
        EXPECT_FALSE(m->getIsIll());
        EXPECT_TRUE(m->getIsHealing());
    }
}

TEST_F(CalendarTest, MonthRollsFromDecemberOfYear9IntoYear10) {
    bindFigure();
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    m->setYear(9);
    m->setMonth(12);
    // Read after setMonth(12), because that call moves the first weekday as well. Taken earlier,
    // the value would be two months behind at the check below, four days off instead of two.
    const int first = m->getFirstWeekday();
    m->setMonth(13);
    EXPECT_EQ(m->getRealMonth(), 1);
    EXPECT_EQ(m->getNumberYear(), 10);
    // The age follows the new year: year 10 gives 14, four more than the year number.
    EXPECT_EQ(Girl::sharedGirl()->getAge(), 14);
    EXPECT_EQ(Girl::sharedGirl()->getImageAge(), 14);
    // The step is two weekdays whatever the month's length, so a month starting on Friday (5) is
    // followed by one starting on Sunday: (5 + 2) % 7 = 0.
    EXPECT_EQ(m->getFirstWeekday(), (first + 2) % 7);
    EXPECT_EQ(m->getWeekday(), m->getFirstWeekday());
    EXPECT_EQ(m->getYear(), "雍正十年");
    EXPECT_EQ(m->getMonth(), "一月初一");
    EXPECT_EQ(m->getDay(), weekdayName(m->getFirstWeekday()));
    EXPECT_EQ(m->getYearLabel()->getString(), "雍正十年");
    EXPECT_EQ(m->getMonthLabel()->getString(), "一月初一");
    EXPECT_EQ(m->getDayLabel()->getString(), weekdayName(m->getFirstWeekday()));
    EXPECT_EQ(m->getAgeLabel()->getString(), "年龄:14");
}

TEST_F(CalendarTest, EveryMonthMovesTheFirstWeekdayOn) {
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    const char* months[12] = {"一月初一", "二月初一", "三月初一", "四月初一", "五月初一", "六月初一",
                              "七月初一", "八月初一", "九月初一", "十月初一", "十一月初一", "十二月初一"};
    // Starts at 2 because a new game already stands in month 1. Eleven steps from weekday 0 end on
    // 22 % 7 = 1, and without a month 13 the year stays 8.
    for (int month = 2; month <= 12; ++month) {
        int first = m->getFirstWeekday();
        m->setMonth(month);
        EXPECT_EQ(m->getFirstWeekday(), (first + 2) % 7);
        EXPECT_EQ(m->getMonth(), months[month - 1]);
        EXPECT_EQ(m->getMonthLabel()->getString(), months[month - 1]);
    }
    EXPECT_EQ(m->getNumberYear(), 8);
    // The weekday of day d follows the month's first weekday.
    struct Case {
        int index, want;
    };
    while (m->getFirstWeekday() != 5) m->setMonth(m->getRealMonth());
    // Setting the same month again still moves the first weekday by two, and since 2 and 7 share
    // no factor the loop above must reach 5. The index counts days from zero, so the 30th day is
    // index 29: (5 + 29) % 7 = 6.
    for (Case c : {Case{0, 5}, Case{1, 6}, Case{2, 0}, Case{29, 6}}) {
        m->setWeekday(c.index);
        EXPECT_EQ(m->getWeekday(), c.want);
        EXPECT_EQ(m->getWeekdayStr(), weekdayName(c.want));
    }
}

TEST_F(CalendarTest, YearAfter14WrapsToYear8) {
    bindFigure();
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    m->setYear(14);
    m->setMonth(13);
    // The year starts over but the age does not: she is 18 here, not the 12 of a new game in year
    // 8.
    EXPECT_EQ(m->getNumberYear(), 8);
    EXPECT_EQ(Girl::sharedGirl()->getAge(), 18);
}

TEST_F(CalendarTest, StatusTexts) {
    bindFigure();
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    // These are changes to the new-game values: 1500 - 1535 = -35 for money and 10 + 5 = 15 for
    // reputation. The fraction of the fatigue is cut off in the text, not rounded, so 12.75 shows
    // as 12.
    m->setMoney(-1535);
    m->setFatigue(12.75);
    m->setReputation(5);
    Girl::sharedGirl()->setAge(13);
    struct Case {
        std::string got, want;
    };
    // The texts are fetched while this array is built, so each setter has to run before it.
    const Case cases[] = {
        {m->getMoney(), "金钱:-35"},
        {m->getMoneyNumber(), "-35"},
        {m->getReputation(), "声望:15"},
        {m->getFatigue(), "疲劳:12"},
        {m->getAgeStr(), "年龄:13"},
        {m->getStature(), "身高:" + std::to_string(m->getNumberStature())},
        {m->getWeight(), "体重:" + std::to_string(m->getNumberWeight())},
        {m->getBust(), "胸围:" + std::to_string(m->getNumberBust())},
        {m->getMoneyLabel()->getString(), "金钱:-35"},
        {m->getMoneyNumberLabel()->getString(), "-35"},
        {m->getReputationLabel()->getString(), "声望:15"},
        {m->getFatigueLabel()->getString(), "疲劳:12"},
        {m->getYear(), "雍正八年"},
        {m->getMonth(), "一月初一"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(m->getName(), Girl::sharedGirl()->getName());
}

TEST_F(CalendarTest, MoneyAndBodyClamps) {
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    m->setMoney(-1400);  // 100
    m->setMoney(-10000);
    EXPECT_EQ(m->getNumberMoney(), -9900);
    // From -9900 this would reach -10000, and the floor holds it at -9999. A further loss changes
    // nothing, and the later gain counts from the floor: -9999 + 109999 = 100000.
    m->setMoney(-100);
    EXPECT_EQ(m->getNumberMoney(), -9999);
    m->setMoney(-1);
    EXPECT_EQ(m->getNumberMoney(), -9999);
    m->setMoney(9999 + 100000);
    EXPECT_EQ(m->getNumberMoney(), 100000);  // no ceiling
    struct Case {
        void (MainPersonInfo::*set)(int);
        int (MainPersonInfo::*get)() const;
        int lo, hi;
    };
    // Member pointers let one loop drive the four setters, which share the same rule: add the
    // change, then hold the sum within lo and hi.
    const Case cases[] = {
        {&MainPersonInfo::setReputation, &MainPersonInfo::getNumberReputation, 0, 999},
        {&MainPersonInfo::setStature, &MainPersonInfo::getNumberStature, 130, 180},
        {&MainPersonInfo::setWeight, &MainPersonInfo::getNumberWeight, 65, 300},
        {&MainPersonInfo::setBust, &MainPersonInfo::getNumberBust, 68, 148},
    };
    for (const Case& c : cases) {
        (m->*c.set)(-5000);
        EXPECT_EQ((m->*c.get)(), c.lo);
        (m->*c.set)(3);
        // Adding 3 after the drop to the floor shows that the argument is a change and that the
        // excess of the first call is not remembered: stature goes 130, then 133.
        EXPECT_EQ((m->*c.get)(), c.lo + 3);
        (m->*c.set)(5000);
        EXPECT_EQ((m->*c.get)(), c.hi);
    }
    // Reputation was last pushed to its ceiling in the loop, so the label has to show 999.
    EXPECT_EQ(m->getReputationLabel()->getString(), "声望:999");
}

TEST_F(CalendarTest, IllnessLimitAroundFatigue201And202) {
    struct Case {
        int physicalpower;
        double fatigue;
        bool ill;
    };
    // The cases fit a limit of 200.99 plus a hundredth of physicalpower, and reaching it is enough
    // to fall ill. For 999 that is 200.99 + 9.99 = 210.98, so 210.97 is still well.
    const Case cases[] = {
        {0, 200, false},   {0, 200.98, false}, {0, 201, true},  {0, 202, true},
        {100, 201, false}, {100, 201.98, false}, {100, 202, true}, {999, 210.97, false}, {999, 210.98, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "physicalpower " << c.physicalpower << " fatigue " << c.fatigue);
        // setFatigue adds to what is there, so each case needs a new household starting at fatigue
        // 0.
        hhtest::purgeModels();
        auto f = bindFigure();
        setPhysicalpowerTo(c.physicalpower);
        MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
        m->setFatigue(c.fatigue);
        EXPECT_EQ(m->getIsIll(), c.ill);
        EXPECT_EQ(Girl::sharedGirl()->getExpression(), c.ill ? Expression_Ill : Expression_Normal);
        EXPECT_EQ(Girl::sharedGirl()->getClothes(), Clothes_Normal);  // falling ill changes no clothes
    }
}

TEST_F(CalendarTest, FatigueClampsRecoveryAndTheBar) {
    bindFigure();
    setPhysicalpowerTo(100);
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    auto bar = engine::Sprite::create();
    m->setTiredValueSp(bar);

    // The sum is held at 400, which the next step relies on: 400 - 300 = 100, not 500 - 300 = 200.
    m->setFatigue(500);
    EXPECT_EQ(m->getNumberFatigue(), 400);
    EXPECT_FLOAT_EQ(bar->getScaleX(), 1.0f);  // never longer than full
    EXPECT_TRUE(m->getIsIll());

    // Ill and healing: below the limit she is well again.
    m->setFatigue(-300);
    EXPECT_FALSE(m->getIsIll());
    EXPECT_EQ(Girl::sharedGirl()->getExpression(), Expression_Normal);
    // The bar shows fatigue as a share of the illness limit. With physicalpower 100 the limit is
    // 201.99, so fatigue 100 fills a little under half.
    EXPECT_FLOAT_EQ(bar->getScaleX(), float(100 / 201.99));
    EXPECT_EQ(m->getFatigueLabel()->getString(), "疲劳:100");

    // Unlike setFatigue this replaces the value. Were 30 added to the 100 above, taking off 50
    // would leave 80 instead of stopping at 0.
    m->setInitFatigue(30);
    m->setFatigue(-50);
    EXPECT_EQ(m->getNumberFatigue(), 0);
    EXPECT_FLOAT_EQ(bar->getScaleX(), 0.0f);

    // Bed-ridden: lowering fatigue to 0 leaves her ill. Going from healing to bed-ridden
    // changes no clothes; the sickbed clothes come with her next change of clothes.
    m->setInitFatigue(250);
    // With healing off, the illness no longer depends on fatigue, so the drop to 0 below cannot
    // make her well.
    m->setIsHealing(false);
    EXPECT_EQ(Girl::sharedGirl()->getClothes(), Clothes_Normal);
    m->setFatigue(-400);
    EXPECT_TRUE(m->getIsIll());
    Girl::sharedGirl()->setClothes(Clothes_Normal, 0);
    EXPECT_EQ(Girl::sharedGirl()->getClothes(), Clothes_Ill);
    // A cure: healing again, then fatigue lowered.
    m->setIsHealing(true);
    // Fatigue is already 0, but a change of zero still runs the illness check. With healing back
    // on, that check makes her well and takes her out of the sickbed clothes.
    m->setFatigue(0);
    EXPECT_FALSE(m->getIsIll());
    EXPECT_EQ(Girl::sharedGirl()->getClothes(), Clothes_Normal);
}

TEST_F(CalendarTest, GirlIllAtOnce) {
    auto f = bindFigure();
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    Girl::sharedGirl()->setClothes(20, 7);
    m->setGirlIll();
    EXPECT_TRUE(m->getIsIll());
    EXPECT_FALSE(m->getIsHealing());
    EXPECT_EQ(Girl::sharedGirl()->getClothes(), Clothes_Ill);
    // Falling ill swaps the clothes picture but keeps the id of the dress she owns, so it is not
    // lost from her record.
    EXPECT_EQ(Girl::sharedGirl()->getClothesID(), 7);
    EXPECT_EQ(Girl::sharedGirl()->getExpression(), Expression_Ill);

    // A rebellious girl who was healing shows the rebel clothes: the rule still sees healing.
    hhtest::purgeModels();
    bindFigure();
    // This half needs a household that is still healing, as a new one is; the first half ended
    // with healing off. High treason then decides the clothes instead of the sickbed.
    Property::sharedProperty()->setTreason(300);
    MainPersonInfo::sharedMainPersonInfo()->setGirlIll();
    EXPECT_EQ(Girl::sharedGirl()->getClothes(), Clothes_Treason);
}

TEST_F(CalendarTest, LoadingSetsDayAndWeek) {
    struct Case {
        int day, week, month, year;
    };
    // The stored day gives the month's first weekday and is reduced modulo 7, so an out-of-range 9
    // loads as 2. The week values differ from the day on purpose, to show which of the two is
    // used.
    const Case cases[] = {{1, 4, 3, 9}, {0, 6, 12, 8}, {6, 2, 1, 13}, {5, 0, 7, 14}, {9, 3, 2, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " week " << c.week << " month " << c.month);
        hhtest::purgeModels();
        const Spot mainData = jhtest::currentSlot()["mainData"];
        mainData["day"] = c.day;
        mainData["week"] = c.week;
        mainData["month"] = c.month;
        mainData["year"] = c.year;
        bindFigure();
        MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
        m->initMainPersonInfoData();
        EXPECT_EQ(m->getFirstWeekday(), c.day % 7);
        EXPECT_EQ(m->getWeekday(), c.day % 7);  // the stored week is overwritten
        EXPECT_EQ(m->getRealMonth(), c.month);
        EXPECT_EQ(m->getNumberYear(), c.year);
        EXPECT_EQ(m->getDayLabel()->getString(), weekdayName(c.day % 7));
    }
}

TEST_F(CalendarTest, SaveAndLoadEveryValue) {
    struct Case {
        const char* name;
        bool ill, healing;
    };
    // Bed-ridden means ill with healing off. The three rows cover both flags in the states a save
    // has to tell apart.
    const Case cases[] = {{"well", false, true}, {"ill", true, true}, {"bed-ridden", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hhtest::purgeModels();
        hhtest::useTemplateRecord();
        bindFigure();
        setPhysicalpowerTo(100);
        Girl::sharedGirl()->setClothes(20, 7);
        MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
        m->setYear(11);
        m->setMonth(6);
        m->setMonth(7);
        // Moves the weekday away from the first of the month. The load below is expected to return
        // to the first weekday, since the day within the month does not survive a save.
        m->setWeekday(11);
        m->setMoney(-1734.5);
        m->setReputation(321);
        m->setStature(22);
        m->setWeight(40);
        m->setBust(30);
        Girl::sharedGirl()->setAge(15);
        // With physicalpower 100 the limit is 201.99, so 250 makes her ill and 88.5 does not. The
        // half also shows that the fraction is saved.
        if (c.ill) m->setFatigue(250);
        else m->setFatigue(88.5);
        if (!c.healing) m->setIsHealing(false);
        const int first = m->getFirstWeekday();
        // Copied out before the purge, because the reloaded household is a different object
        // fetched through a new pointer.
        const double money = m->getNumberMoney(), fatigue = m->getNumberFatigue();
        const int stature = m->getNumberStature(), weight = m->getNumberWeight(), bust = m->getNumberBust();
        // A girl saved bed-ridden comes back in the sickbed clothes.
        const int clothes = c.healing ? 20 : Clothes_Ill;

        Girl::sharedGirl()->saveGirlData();
        m->saveMainPersonInfoData();
        Property::sharedProperty()->savePropertyData();
        const Spot mp = jhtest::currentSlot()["mainData"]["girl"]["mainProperty"];
        // The list has nine entries, with the age first and the money at index 6. The entry at
        // index 7 must stay a JSON boolean, not become 0 or 1.
        ASSERT_EQ(mp.size(), 9u);
        EXPECT_TRUE(mp[7].isBool());
        EXPECT_EQ(jhtest::currentSlot()["mainData"]["month"].asInt(), 7);

        // The record is turned into text and parsed again after the purge, so what the new models
        // show can come from nowhere but the saved data.
        auto text = jhtest::currentSlot().dump();
        hhtest::purgeModels();
        jhtest::setCurrentSlot(Doc::parse(text));
        // The continue path's order: girl, figure, household, attributes.
        Girl::sharedGirl()->initGirlData();
        auto f = bindFigure();
        MainPersonInfo* l = MainPersonInfo::sharedMainPersonInfo();
        l->initMainPersonInfoData();
        Property::sharedProperty()->initPropertyData();
        EXPECT_EQ(l->getNumberYear(), 11);
        EXPECT_EQ(l->getRealMonth(), 7);
        EXPECT_EQ(l->getFirstWeekday(), first);
        EXPECT_EQ(l->getWeekday(), first);
        EXPECT_EQ(l->getNumberMoney(), money);
        EXPECT_EQ(l->getNumberReputation(), 331);
        EXPECT_EQ(l->getNumberFatigue(), fatigue);
        EXPECT_EQ(l->getNumberStature(), stature);
        EXPECT_EQ(l->getNumberWeight(), weight);
        EXPECT_EQ(l->getNumberBust(), bust);
        EXPECT_EQ(l->getIsIll(), c.ill);
        EXPECT_EQ(l->getIsHealing(), c.healing);
        EXPECT_EQ(Girl::sharedGirl()->getAge(), 15);
        // The pictures go by an image age that can lag behind the real one: at 15 she still uses
        // the set for 14, which is why the path below contains 14.
        EXPECT_EQ(Girl::sharedGirl()->getImageAge(), 14);
        EXPECT_EQ(Girl::sharedGirl()->getClothes(), clothes);
        EXPECT_EQ(Girl::sharedGirl()->getClothesID(), 7);
        EXPECT_EQ(f->last("clothes"), "images/Dialog/Person/14/yifu/" + std::to_string(clothes) + ".png");
        // 1500 - 1734.5 = -234.5. The text cuts toward zero and shows -234, while the stored money
        // keeps its half.
        EXPECT_EQ(l->getMoneyLabel()->getString(), "金钱:-234");
        EXPECT_EQ(l->getYearLabel()->getString(), "雍正十一年");
        EXPECT_EQ(l->getMonthLabel()->getString(), "七月初一");
    }
}

TEST_F(CalendarTest, DamagedMainDataLoadsAsFarAsItFits) {
    struct Case {
        const char* name;
        const char* mainData;
        int year, month;
        double money;
        int age;
    };
    // An entry that is missing or of the wrong type leaves the new-game value standing, and the
    // others still load. The short list gives age 13 but ends before the money, so that stays
    // 1500; entries past the ninth are ignored.
    const Case cases[] = {
        {"short list", R"({"year":9,"month":4,"day":2,"week":1,"girl":{"mainProperty":[13,50]}})", 9, 4, 1500, 13},
        {"wrong types", R"({"year":"九","month":[],"day":{},"girl":{"mainProperty":["a",1,2,3,4,5,"x",7,8]}})", 8, 1,
         1500, 12},
        {"long list", R"({"year":10,"month":5,"girl":{"mainProperty":[16,1,2,140,70,70,-20,false,true,1,2]}})", 10, 5,
         -20, 16},
        {"list not a list", R"({"year":12,"month":9,"girl":{"mainProperty":{"age":14}}})", 12, 9, 1500, 12},
        {"girl missing", R"({"year":13,"month":11})", 13, 11, 1500, 12},
        {"mainData a number", "7", 8, 1, 1500, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hhtest::purgeModels();
        jhtest::currentSlot()["mainData"].setJson(c.mainData);
        bindFigure();
        MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
        m->initMainPersonInfoData();
        EXPECT_EQ(m->getNumberYear(), c.year);
        EXPECT_EQ(m->getRealMonth(), c.month);
        EXPECT_EQ(m->getNumberMoney(), c.money);
        EXPECT_EQ(Girl::sharedGirl()->getAge(), c.age);
        m->saveMainPersonInfoData();  // and it saves a whole record again
        // The save rebuilds the nested objects and the full list, even where mainData was a plain
        // number.
        EXPECT_EQ(jhtest::currentSlot()["mainData"]["girl"]["mainProperty"].size(), 9u);
    }
}

TEST_F(CalendarTest, EditedHugeNumbersRollAndPrintWithoutOverflow) {
    jhtest::currentSlot()["mainData"].setJson(
        R"({"year":1e12,"month":12,"day":3,"week":0,"girl":{"mainProperty":[12,10,0,140,70,70,1e300]}})");
    bindFigure();
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    m->initMainPersonInfoData();
    // 1e12 does not fit an int and is held at the largest one. The roll below must not add 1 to
    // that value, which would overflow.
    EXPECT_EQ(m->getNumberYear(), 2147483647);
    EXPECT_EQ(m->getMoney(), "金钱:9000000000000000000");
    m->setMonth(13);  // a year past 14 rolls back to 8
    EXPECT_EQ(m->getNumberYear(), 8);
    EXPECT_EQ(m->getRealMonth(), 1);
    EXPECT_EQ(Girl::sharedGirl()->getAge(), 18);
    // The stored money is still 1e300 and the cap of 9000000000000000000 applies to its text
    // alone, so the subtraction gives exactly 0. Had the load cut the value down, this would end
    // at the floor of -9999.
    m->setMoney(-1e300);
    EXPECT_EQ(m->getMoneyNumber(), "0");
}

}  // namespace

namespace {

class TemplateTest : public hhtest::HouseholdTest {};

// The shipped new-game template through the continue path, then a whole save and a second load.
TEST_F(TemplateTest, ShippedTemplateLoadsAndSavesAgain) {
    // Replaces the fixture's record with the table the game ships, so the values below are those
    // of the real template. Its month starts on weekday 1, where a household built without loading
    // starts on 0.
    jhtest::setCurrentSlot(Doc(*loadDataTable("default")));
    ASSERT_TRUE(jhtest::currentSlot().isObject());
    // Shared by both loads so that they run in the same order: father, girl, her figure,
    // household, then attributes.
    auto load = [] {
        Father::sharedFather();
        Girl::sharedGirl()->initGirlData();
        auto f = std::make_shared<hhtest::RecordingFigure>();
        Girl::sharedGirl()->setGirlLayer(f);
        MainPersonInfo::sharedMainPersonInfo()->initMainPersonInfoData();
        Property::sharedProperty()->initPropertyData();
        return f;
    };
    auto f = load();
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    EXPECT_EQ(Father::sharedFather()->getName(), "zuz");
    EXPECT_EQ(Girl::sharedGirl()->getName(), "daz");
    EXPECT_EQ(Girl::sharedGirl()->getAnimal(), 3);
    EXPECT_EQ(m->getNumberYear(), 8);
    EXPECT_EQ(m->getRealMonth(), 1);
    EXPECT_EQ(m->getFirstWeekday(), 1);
    EXPECT_EQ(m->getNumberMoney(), 1500);
    EXPECT_EQ(Property::sharedProperty()->getDietIndex(), 2);
    // Kept for comparison after the second load, so the check does not depend on particular
    // numbers in the template.
    const auto attributes = Property::sharedProperty()->getPropertyNumArray();
    const int stature = m->getNumberStature();

    Father::sharedFather()->saveFatherData();
    Girl::sharedGirl()->saveGirlData();
    m->saveMainPersonInfoData();
    Property::sharedProperty()->savePropertyData();
    auto text = jhtest::currentSlot().dump();
    hhtest::purgeModels();
    jhtest::setCurrentSlot(Doc::parse(text));
    load();
    EXPECT_EQ(Property::sharedProperty()->getPropertyNumArray(), attributes);
    // Fetched anew, since m belongs to the household from before the purge.
    EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getNumberStature(), stature);
    EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getFirstWeekday(), 1);
    EXPECT_EQ(Girl::sharedGirl()->getEquipID(), 100);
}

}  // namespace
