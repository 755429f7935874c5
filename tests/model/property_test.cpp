/*
 * Exercises the girl's attributes: starting rolls, birth bonuses, setters that add and clamp to
 * 0..999, and saving and loading. Several tests follow what a treason change sets off, namely new
 * clothes on the figure view, a draw for the rebellious flag and a judgement on leaving home. The
 * models are shared objects whose attributes are rolled afresh after a purge. Where rolls are
 * compared, the order must therefore be purge, seed, then first use of the attributes.
 */
#include "household_fixture.h"

#include "foundation/registry_fixture.h"

using namespace game;
using hhtest::HouseholdTest;

namespace {

class PropertyTest : public HouseholdTest {};

TEST_F(PropertyTest, StartingRollsStayInTheirRanges) {
    struct Range {
        int lo, hi;
    };
    // Both ends are inclusive, in the order of propertyKeys(). The two {0, 0} entries are treason
    // and actual combat, which start at 0 without a roll to vary them.
    const Range ranges[PropertyCount] = {{100, 109}, {0, 4},  {0, 14}, {0, 14}, {0, 19}, {0, 9},  {0, 19},
                                         {0, 14},    {0, 14}, {0, 14}, {0, 14}, {0, 14}, {0, 14}, {0, 9},
                                         {0, 9},     {0, 9},  {0, 9},  {0, 14}, {0, 9},  {0, 4},  {0, 4},
                                         {0, 14},    {0, 14}, {0, 14}, {0, 14}, {0, 0},  {0, 0}};
    for (int round = 0; round < 50; ++round) {
        // The purge also drops the attributes, so each round rolls again. The generator is not
        // seeded anew, which lets the rounds differ.
        hhtest::purgeModels();  // the girl has no zodiac or birth month: no bonuses
        Property* p = Property::sharedProperty();
        auto values = p->getPropertyNumArray();
        ASSERT_EQ(values.size(), size_t(PropertyCount));
        for (int i = 0; i < PropertyCount; ++i) {
            EXPECT_GE(values[i], ranges[i].lo) << Property::propertyKeys()[i];
            EXPECT_LE(values[i], ranges[i].hi) << Property::propertyKeys()[i];
        }
        EXPECT_FALSE(p->getisTreason());
        EXPECT_FALSE(p->getisLeaveHome());
        EXPECT_EQ(p->getLeaveHomeDay(), 0);
        EXPECT_EQ(p->getDietIndex(), 2);
    }
}

TEST_F(PropertyTest, BirthBonusesForZodiacAndMonth) {
    struct Case {
        int animal, month;
        std::vector<std::pair<int, int>> raised;  // (position, amount)
    };
    const Case cases[] = {
        {12, 12, {{14, 15}, {19, 8}}},  // pig: affine 15; December: courage 8
        {8, 8, {{15, 20}}},             // goat and August both raise feel: 12 + 8
        {1, 1, {{5, 10}, {16, 6}}},     // rat: wit 10; January: originality 6
        {7, 10, {{1, 15}, {5, 6}}},     // horse: physicalpower 15; October: wit 6
        {4, 9, {{4, 15}, {18, 6}}},     // rabbit: temperament 15; September: self-confidence 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zodiac " << c.animal << " month " << c.month);
        hhtest::purgeModels();
        engine::Random::seed(77);
        auto plain = Property::sharedProperty()->getPropertyNumArray();
        hhtest::purgeModels();
        // The same seed replays the same rolls, so the two arrays can differ by the bonuses alone.
        // The zodiac and month must be set before the attributes are first used, because the
        // bonuses go in with the starting values.
        engine::Random::seed(77);
        Girl::sharedGirl()->setAnimal(c.animal);
        Girl::sharedGirl()->setMonth(c.month);
        auto withBonus = Property::sharedProperty()->getPropertyNumArray();
        std::vector<int> want = plain;
        // Positions count from 1, the array from 0: the pig's {14, 15} adds 15 to want[13], which
        // is affine.
        for (auto [pos, amount] : c.raised) want[pos - 1] += amount;
        EXPECT_EQ(withBonus, want);
    }
}

TEST_F(PropertyTest, SettersAddAndClamp) {
    Property* p = Property::sharedProperty();
    using Get = int (Property::*)() const;
    using Set = void (Property::*)(int);
    // Must keep the order of propertyKeys(), since one index i picks the accessors, the key name
    // and the array entry.
    const std::pair<Get, Set> all[PropertyCount] = {
        {&Property::getPhysicalpower, &Property::setPhysicalpower}, {&Property::getMuscle, &Property::setMuscle},
        {&Property::getCharm, &Property::setCharm}, {&Property::getTemperament, &Property::setTemperament},
        {&Property::getWit, &Property::setWit}, {&Property::getWakan, &Property::setWakan},
        {&Property::getScheming, &Property::setScheming}, {&Property::getLeadership, &Property::setLeadership},
        {&Property::getEloquence, &Property::setEloquence},
        {&Property::getCommunication, &Property::setCommunication},
        {&Property::getCeremony, &Property::setCeremony}, {&Property::getBelief, &Property::setBelief},
        {&Property::getMorality, &Property::setMorality}, {&Property::getAffine, &Property::setAffine},
        {&Property::getFeel, &Property::setFeel}, {&Property::getOriginality, &Property::setOriginality},
        {&Property::getSkill, &Property::setSkill}, {&Property::getSelfConfidence, &Property::setSelfConfidence},
        {&Property::getCourage, &Property::setCourage}, {&Property::getMalicious, &Property::setMalicious},
        {&Property::getEvil, &Property::setEvil}, {&Property::getPAtk, &Property::setPAtk},
        {&Property::getDEF, &Property::setDEF}, {&Property::getFagong, &Property::setFagong},
        {&Property::getFafang, &Property::setFafang}, {&Property::getTreason, &Property::setTreason},
        {&Property::getActualCombat, &Property::setActualCombat}};
    for (int i = 0; i < PropertyCount; ++i) {
        SCOPED_TRACE(Property::propertyKeys()[i]);
        auto [get, set] = all[i];
        (p->*set)(-5000);
        // Taking off 5000 brings whatever was rolled down to 0, a known base for the sums that
        // follow: 0 + 37 = 37, 37 - 10 = 27, 27 + 972 = 999, and one more stays at 999.
        EXPECT_EQ((p->*get)(), 0);
        EXPECT_EQ(p->getPropertyNumArray()[i], 0);
        (p->*set)(37);
        EXPECT_EQ((p->*get)(), 37);
        (p->*set)(-10);
        EXPECT_EQ((p->*get)(), 27);
        (p->*set)(972);
        EXPECT_EQ((p->*get)(), 999);
        (p->*set)(0);
        EXPECT_EQ((p->*get)(), 999);
        (p->*set)(1);
        EXPECT_EQ((p->*get)(), 999);
        // This getter counts positions from 1, hence i + 1.
        EXPECT_EQ(p->getPropertyByIndex(i + 1), 999);
    }
    auto copy = p->getPropertyNumArray();
    // Writing to the returned array must not reach the attribute itself.
    copy[0] = 5;
    EXPECT_EQ(p->getPhysicalpower(), 999);
    EXPECT_EQ(Property::validValue(-1), 0);
    EXPECT_EQ(Property::validValue(0), 0);
    EXPECT_EQ(Property::validValue(500), 500);
    EXPECT_EQ(Property::validValue(999), 999);
    EXPECT_EQ(Property::validValue(1000), 999);
}

TEST_F(PropertyTest, TreasonAbove200RedressesAndJudges) {
    auto f = bindFigure();
    Property* p = Property::sharedProperty();
    // Known clothes go on first and the record is then emptied, so every load counted below comes
    // from treason.
    Girl::sharedGirl()->setClothes(20, 7);
    f->loads.clear();

    // Treason starts at 0 and the setter adds, so this makes exactly 200 and the next call 201.
    p->setTreason(200);
    EXPECT_EQ(f->count("clothes"), 0);  // exactly 200: no re-dress
    EXPECT_EQ(Girl::sharedGirl()->getClothes(), 20);

    p->setTreason(1);
    EXPECT_EQ(f->count("clothes"), 1);
    EXPECT_EQ(Girl::sharedGirl()->getClothes(), Clothes_Treason);
    // Only the clothes shown change; the id given with them is kept.
    EXPECT_EQ(Girl::sharedGirl()->getClothesID(), 7);

    // Left home already: dressed in the clothes she wears, which the rule still shows as rebel.
    p->setisLeaveHome(true);
    // A source set here would outlive the test, but purgeModels() clears it in TearDown.
    Girl::setWornClothesSource([] { return std::optional<WornClothes>(WornClothes{41, 9}); });
    // Adding 0 leaves treason at 201 yet still runs its rules, which is how several tests here
    // repeat them.
    p->setTreason(0);
    EXPECT_EQ(f->count("clothes"), 2);
    EXPECT_TRUE(p->getisLeaveHome());  // no judgement on this branch
    EXPECT_EQ(Girl::sharedGirl()->getClothesID(), 7);

    p->setTreason(-100);  // back to 101: no re-dress, still left home
    EXPECT_EQ(f->count("clothes"), 2);
}

TEST_F(PropertyTest, RebelliousDrawAtEvil21) {
    Property* p = Property::sharedProperty();
    // Evil has to be in place before treason changes, since it is the treason setter that draws.
    setEvilTo(21);
    p->setTreason(201);
    int set = 0;
    const int trials = 22000;
    for (int i = 0; i < trials; ++i) {
        p->setTreason(0);
        // Each call draws anew and overwrites the flag. If a set flag simply stayed, the count
        // would end far above the expected 1000; the margin of 150 is nearly five standard
        // deviations.
        set += p->getisTreason();
    }
    // A chance of 1 in 22.
    EXPECT_NEAR(set, trials / 22, 150);

    // Treason back to 200 with evil above 20: the draw clears the flag.
    while (!p->getisTreason()) p->setTreason(0);
    p->setTreason(-1);
    EXPECT_FALSE(p->getisTreason());

    // Evil 20 draws nothing: the flag keeps its value even once treason is 200.
    p->setTreason(1);
    while (!p->getisTreason()) p->setTreason(0);
    // Evil drops only once the flag is up. Done before the loop, it would leave the loop without
    // end, as evil 20 draws nothing.
    setEvilTo(20);
    p->setTreason(-1);
    EXPECT_EQ(p->getTreason(), 200);
    EXPECT_TRUE(p->getisTreason());
}

TEST_F(PropertyTest, LeaveHomeJudgement) {
    struct Case {
        double fatigue;
        int evil, treason;
        bool canLeave;
    };
    // All three limits are strict: fatigue above 100, evil above 100, treason above 200. Each row
    // marked false misses just one of them by a single step. The last row lies far beyond all
    // three and still expects the same chance, so higher values do not raise it.
    const Case cases[] = {
        {101, 101, 201, true}, {100, 101, 201, false}, {101, 100, 201, false},
        {101, 101, 200, false}, {300, 999, 999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fatigue << " " << c.evil << " " << c.treason);
        hhtest::purgeModels();
        bindFigure();
        Property* p = Property::sharedProperty();
        setEvilTo(c.evil);
        p->setTreason(c.treason);
        MainPersonInfo::sharedMainPersonInfo()->setInitFatigue(c.fatigue);
        int left = 0;
        const int trials = 5000;
        for (int i = 0; i < trials; ++i) {
            // Every trial starts at home, so that one successful draw is not counted again in the
            // trials after it.
            p->setisLeaveHome(false);
            p->judgeIsLeaveHome();
            left += p->getisLeaveHome();
        }
        if (c.canLeave) {
            // 5000 trials at 2 in 100 give 100 on average, with a standard deviation of about 10,
            // so 45 leaves ample room.
            EXPECT_NEAR(left, trials * 2 / 100, 45);  // 2 in 100
        } else {
            EXPECT_EQ(left, 0);
        }
        // A broken condition brings her home; the leave day stays.
        p->setisLeaveHome(true);
        p->setLeaveHomeDay(12);
        p->judgeIsLeaveHome();
        // With all conditions met the outcome is left unchecked; only a broken condition has a
        // fixed result.
        if (!c.canLeave) {
            EXPECT_FALSE(p->getisLeaveHome());
        }
        EXPECT_EQ(p->getLeaveHomeDay(), 12);
    }
    // Every fatigue change judges again.
    Property* p = Property::sharedProperty();
    p->setisLeaveHome(true);
    // The last case left all three conditions met, so it is the fall of fatigue to 100, no longer
    // above its limit, that brings her home.
    MainPersonInfo::sharedMainPersonInfo()->setInitFatigue(100);
    EXPECT_FALSE(p->getisLeaveHome());
}

TEST_F(PropertyTest, SaveAndLoadKeepValuesAndDiet) {
    auto f = bindFigure();
    Property* p = Property::sharedProperty();
    // Each attribute gets a value of its own, such as 50 for wit at position 5, so two swapped
    // entries would show after loading.
    for (int i = 1; i <= PropertyCount; ++i) p->initPropertyDataByIndex(i, 10 * i);
    p->setEvil(-1000);  // evil 0: the load's treason rules draw nothing
    p->setDietIndex(3);
    p->setisLeaveHome(true);
    p->setLeaveHomeDay(9);
    auto saved = p->getPropertyNumArray();
    ASSERT_TRUE(p->savePropertyData());
    EXPECT_EQ(jhtest::currentSlot()["dietIndex"].asInt(), 3);
    ASSERT_EQ(jhtest::currentSlot()["mainData"]["girl"]["property"].size(), size_t(PropertyCount));

    // The record goes through text and back and the models are purged, so nothing still held in
    // memory can pass for saved data.
    auto text = jhtest::currentSlot().dump();
    hhtest::purgeModels();
    jhtest::setCurrentSlot(jhtest::Doc::parse(text));
    bindFigure();
    Property* l = Property::sharedProperty();
    l->initPropertyData();
    EXPECT_EQ(l->getPropertyNumArray(), saved);
    EXPECT_EQ(l->getDietIndex(), 3);
    // The derived states are not kept.
    EXPECT_FALSE(l->getisLeaveHome());
    EXPECT_EQ(l->getLeaveHomeDay(), 0);
    EXPECT_FALSE(l->getisTreason());
}

TEST_F(PropertyTest, LoadingTreasonRunsItsRules) {
    struct Case {
        const char* list;
        int treason;
        int clothes;
    };
    // Treason is clamped while loading, 1200 becoming 999, whereas other attributes are kept as
    // the save has them. Exactly 200 leaves the normal clothes on.
    const Case cases[] = {
        {"[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,250,0]", 250, Clothes_Treason},
        {"[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1200,0]", 999, Clothes_Treason},
        {"[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,200,0]", 200, Clothes_Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        hhtest::purgeModels();
        jhtest::currentSlot()["mainData"]["girl"]["property"].setJson(c.list);
        auto f = bindFigure();
        Property::sharedProperty()->initPropertyData();
        EXPECT_EQ(Property::sharedProperty()->getTreason(), c.treason);
        EXPECT_EQ(Girl::sharedGirl()->getClothes(), c.clothes);
        // The picture handed to the view must match the clothes state, whose number forms the file
        // name.
        EXPECT_EQ(f->last("clothes"), "images/Dialog/Person/12/yifu/" + std::to_string(c.clothes) + ".png");
    }
    // Loading twice does not add the treason twice.
    Property::sharedProperty()->initPropertyData();
    // The last case stored 200, so a load that added to the present value would give 400.
    EXPECT_EQ(Property::sharedProperty()->getTreason(), 200);
}

TEST_F(PropertyTest, DamagedAttributeListsLoadAsFarAsTheyFit) {
    struct Case {
        const char* name;
        const char* property;  // mainData.girl.property
        const char* diet;      // dietIndex
        int wit, treason, diet_;
        bool witRolled;
    };
    // Entries that cannot be read leave the starting roll in place, and an unreadable diet leaves
    // 2. A short list still sets what it holds, 55 for wit at the fifth place, and entries past
    // the last attribute are ignored. Values are not clamped here: -40 stays -40.
    const Case cases[] = {
        {"empty", "[]", "2", 0, 0, 2, true},
        {"short", "[1,2,3,4,55]", "1", 55, 0, 1, false},
        {"strings", R"(["a","b","c","d","e"])", "\"x\"", 0, 0, 2, true},
        {"long", "[0,0,0,0,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,30,0,99,99]", "0", 7, 30, 0, false},
        {"not a list", R"({"wit":5})", "null", 0, 0, 2, true},
        {"negative and huge", "[0,0,0,0,-40]", "3", -40, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hhtest::purgeModels();
        // Finds out which wit this seed rolls. Seeding again after the second purge repeats that
        // roll, so the load below can be seen to have kept it.
        engine::Random::seed(5);
        int rolledWit = Property::sharedProperty()->getWit();
        hhtest::purgeModels();
        engine::Random::seed(5);
        jhtest::currentSlot()["mainData"]["girl"]["property"].setJson(c.property);
        jhtest::currentSlot()["dietIndex"].setJson(c.diet);
        bindFigure();
        Property* p = Property::sharedProperty();
        p->initPropertyData();
        EXPECT_EQ(p->getWit(), c.witRolled ? rolledWit : c.wit);
        EXPECT_EQ(p->getTreason(), c.treason);
        EXPECT_EQ(p->getDietIndex(), c.diet_);
    }
}

TEST_F(PropertyTest, EditedValuesAtTheEndsOfIntStillClamp) {
    // Restored unclamped from an edited save, then changed: held at 0..999, no overflow.
    jhtest::currentSlot()["mainData"]["girl"]["property"].setJson(
        "[1e12,-1e12,2147483647,-2147483648,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    bindFigure();
    Property* p = Property::sharedProperty();
    p->initPropertyData();
    EXPECT_EQ(p->getPhysicalpower(), 2147483647);  // stored as loaded
    // The attribute already holds the largest int, so the plain sum would not fit an int; the
    // clamp has to work without overflowing.
    p->setPhysicalpower(2147483647);
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit an
    // int.
    p->setMuscle(-2147483647 - 1);
    // One step past either end is enough to overflow: charm holds the largest int and gets 1 more,
    // temperament the smallest and gets 1 less.
    p->setCharm(1);
    p->setTemperament(-1);
    EXPECT_EQ(p->getPhysicalpower(), 999);
    EXPECT_EQ(p->getMuscle(), 0);
    EXPECT_EQ(p->getCharm(), 999);
    EXPECT_EQ(p->getTemperament(), 0);
    p->setTreason(2147483647);
    EXPECT_EQ(p->getTreason(), 999);
    // Stores the value as it is, past the clamp of the setters, with position 1 being
    // physicalpower.
    p->initPropertyDataByIndex(1, 2147483647);  // the illness limit from an edited stamina
    MainPersonInfo::sharedMainPersonInfo()->setFatigue(400);
    // The limit has to stay large: wrapped round to a negative number, it would lie below a
    // fatigue of 400 and report her ill.
    EXPECT_FALSE(MainPersonInfo::sharedMainPersonInfo()->getIsIll());
}

}  // namespace
