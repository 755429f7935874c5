/*
 * Drives Girl and Father through their public calls and checks her ages, clothes, face and drawn
 * pictures, and what the slot save keeps. The models are shared objects, so a case that needs a
 * new start purges them, fills the current slot and only then calls initGirlData on the shared
 * girl. A recording figure collects a part and a picture path for each draw, in order, so a test
 * clears its list before the step it wants to observe. Illness and treason, held by MainPersonInfo
 * and Property, change which clothes and face she shows.
 */
#include <set>

#include "foundation/registry_fixture.h"
#include "household_fixture.h"
#include "model/goods/clothing.h"

using namespace game;
using hhtest::HouseholdTest;
using jhtest::Doc;
using jhtest::Spot;

namespace {

class GirlTest : public HouseholdTest {};

TEST_F(GirlTest, NewGirlStartsInTheDefaultLook) {
    auto tryOn = Girl::create();
    for (Girl* g : {Girl::sharedGirl(), tryOn.get()}) {
        EXPECT_EQ(g->getAge(), 12);
        EXPECT_EQ(g->getImageAge(), 12);
        EXPECT_EQ(g->getExpression(), Expression_Normal);
        EXPECT_EQ(g->getHair(), 1);
        EXPECT_EQ(g->getClothes(), Clothes_Normal);
        EXPECT_EQ(g->getNecklace(), 2);
        EXPECT_EQ(g->getEarrings(), 1);
        EXPECT_EQ(g->getClothesID() + g->getHairID() + g->getNecklaceID() + g->getEarringID() + g->getWeaponID(), 0);
        EXPECT_EQ(g->getEquipID(), 100);
    }
    // tryOn is still held, so the new girl cannot sit at the same address and the inequality shows
    // a separate object.
    EXPECT_NE(Girl::create(), tryOn);
    EXPECT_EQ(Girl::sharedGirl(), Girl::sharedGirl());
}

TEST_F(GirlTest, SetAgeGivesAgeAndPictureAge) {
    struct Case {
        int from;  // age set first
        int age;
        int wantAge, wantImage;
    };
    // The picture age is the highest of 12, 14 and 16 not above the age: 13 gives 12, 15 gives 14,
    // 18 gives 16. An age below 12 is raised to 12. One above 18 is cut to 18 but leaves the
    // picture alone, so 12 then 19 ends with picture 12, while 12 then 18 ends with picture 16.
    const Case cases[] = {
        {12, 11, 12, 12}, {14, 11, 12, 12}, {14, 12, 12, 12}, {12, 13, 13, 12}, {12, 14, 14, 14},
        {12, 15, 15, 14}, {12, 16, 16, 16}, {12, 17, 17, 16}, {12, 18, 18, 16},
        {14, 19, 18, 14},  // above 18 keeps the picture age it had
        {12, 19, 18, 12}, {17, 40, 18, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " set " << c.age);
        auto g = Girl::create();
        g->setAge(c.from);
        g->setAge(c.age);
        EXPECT_EQ(g->getAge(), c.wantAge);
        EXPECT_EQ(g->getImageAge(), c.wantImage);
    }
}

TEST_F(GirlTest, FigureGetsEveryPartInOrderAndSingleParts) {
    Girl* g = Girl::sharedGirl();
    g->setExpression(5);
    g->setHair(34, 7);
    // Binding draws the full set at once from the state the setters left. The file number is the
    // picture, not the id: setHair(34, 7) loads toufa/34.png.
    auto f = bindFigure();
    const std::vector<std::pair<std::string, std::string>> want = {
        {"face", "images/Dialog/Person/12/biaoqing/5.png"},  {"earrings", "images/Dialog/Person/12/erhuan/1.png"},
        {"body", "images/Dialog/Person/12/shenzi/1.png"},    {"head", "images/Dialog/Person/12/tou/1.png"},
        {"hair", "images/Dialog/Person/12/toufa/34.png"},    {"necklace", "images/Dialog/Person/12/xianglian/2.png"},
        {"clothes", "images/Dialog/Person/12/yifu/1.png"},
    };
    EXPECT_EQ(f->loads, want);

    f->loads.clear();
    g->setNecklace(6, 3);
    g->setEarrings(4, 2);
    g->setWeaponID(5);
    g->setEquipID(104);
    // Necklace and earrings each redraw just their own part. Weapon and equipment have no picture
    // on the figure, so four setters give two loads.
    ASSERT_EQ(f->loads.size(), 2u);
    EXPECT_EQ(f->last("necklace"), "images/Dialog/Person/12/xianglian/6.png");
    EXPECT_EQ(f->last("earrings"), "images/Dialog/Person/12/erhuan/4.png");

    f->loads.clear();
    g->setAge(16);
    EXPECT_EQ(f->loads.size(), 7u);
    EXPECT_EQ(f->last("body"), "images/Dialog/Person/16/shenzi/1.png");
    EXPECT_EQ(f->last("clothes"), "images/Dialog/Person/16/yifu/1.png");
}

TEST_F(GirlTest, ClothesPrecedence) {
    struct Case {
        const char* name;
        bool bedRidden;
        int treason;
        int want;
    };
    // Illness wins over rebellion, and rebellion over the requested picture 20. The treason limit
    // is exclusive: 201 brings the rebel clothes, 200 does not.
    const Case cases[] = {
        {"bed-ridden", true, 0, Clothes_Ill},
        {"bed-ridden and rebellious", true, 300, Clothes_Ill},
        {"treason 201, healing", false, 201, Clothes_Treason},
        {"treason 200", false, 200, 20},
        {"well", false, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The models are dropped so that illness and treason of the last case do not carry over;
        // the figure is bound afterwards, to the new girl.
        hhtest::purgeModels();
        auto f = bindFigure();
        MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
        if (c.bedRidden) m->setGirlIll();
        Property::sharedProperty()->setTreason(c.treason);
        Girl::sharedGirl()->setClothes(20, 7);
        EXPECT_EQ(Girl::sharedGirl()->getClothes(), c.want);
        EXPECT_EQ(Girl::sharedGirl()->getClothesID(), 7);
        EXPECT_EQ(f->last("clothes"), "images/Dialog/Person/12/yifu/" + std::to_string(c.want) + ".png");
    }
}

TEST_F(GirlTest, HealingPutsTheWornClothesBackOn) {
    auto f = bindFigure();
    Girl* g = Girl::sharedGirl();
    g->setClothes(20, 7);
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    m->setGirlIll();
    // setGirlIll changes the picture and leaves the healing flag false, so the next
    // setIsHealing(true) is a real change.
    EXPECT_EQ(g->getClothes(), Clothes_Ill);
    EXPECT_FALSE(m->getIsHealing());
    // From the bag when it says what she wears, else the last clothes she was dressed in.
    m->setIsHealing(true);
    EXPECT_EQ(g->getClothes(), 20);
    EXPECT_EQ(g->getClothesID(), 7);

    m->setIsHealing(false);  // true -> false changes no clothes
    EXPECT_EQ(g->getClothes(), 20);
    // 31 and 12 are never passed to setClothes, so seeing them later proves that the source is
    // preferred to the remembered 20 and 7.
    Girl::setWornClothesSource([] { return std::optional<WornClothes>(WornClothes{31, 12}); });
    m->setIsHealing(false);  // false -> false: asked to wear the sickbed clothes
    EXPECT_EQ(g->getClothes(), Clothes_Ill);
    m->setIsHealing(true);
    EXPECT_EQ(g->getClothes(), 31);
    EXPECT_EQ(g->getClothesID(), 12);
    EXPECT_EQ(f->last("clothes"), "images/Dialog/Person/12/yifu/31.png");
}

TEST_F(GirlTest, TryOnGirlNeverTouchesThePlay) {
    auto g = Girl::create();
    auto f = std::make_shared<hhtest::RecordingFigure>();
    g->setGirlLayer(f);
    g->setClothes(Clothes_Treason, 0);
    g->setClothes(20, 7);
    g->loadGirlExpression();
    EXPECT_EQ(g->getClothes(), 20);
    EXPECT_TRUE(g->getExpression() == Expression_Normal || g->getExpression() == Expression_Happy);
    // exists() is used because sharedMainPersonInfo() and sharedProperty() would create the very
    // objects whose absence is checked.
    EXPECT_FALSE(MainPersonInfo::exists());
    EXPECT_FALSE(Property::exists());
}

TEST_F(GirlTest, MoodFace) {
    bindFigure();
    Girl* g = Girl::sharedGirl();
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();

    // The face is drawn at random, so many draws are gathered in a set: equality then demands that
    // each expected face turns up and that no other does.
    std::set<int> faces;
    for (int i = 0; i < 200; ++i) {
        g->loadGirlExpression();
        faces.insert(g->getExpression());
    }
    EXPECT_EQ(faces, (std::set<int>{Expression_Normal, Expression_Happy}));

    Property::sharedProperty()->setTreason(300);
    faces.clear();
    for (int i = 0; i < 200; ++i) {
        g->loadGirlExpression();
        faces.insert(g->getExpression());
    }
    EXPECT_EQ(faces, (std::set<int>{Expression_Anger, Expression_Pout, Expression_Speechless}));

    // Treason is still 300 here, so getting only Expression_Ill shows that illness outranks
    // rebellion.
    m->setInitFatigue(400);  // ill comes first
    ASSERT_TRUE(m->getIsIll());
    for (int i = 0; i < 20; ++i) {
        g->loadGirlExpression();
        EXPECT_EQ(g->getExpression(), Expression_Ill);
    }
}

TEST_F(GirlTest, SaveAndLoadKeepLookNameBirthdayAndZodiac) {
    Girl* g = Girl::sharedGirl();
    g->setName("小满");
    g->setDay(17);
    g->setMonth(4);
    g->setAnimal(11);
    g->setHair(34, 21);
    g->setNecklace(6, 5);
    g->setEarrings(9, 8);
    g->setWeaponID(3);
    g->setEquipID(107);
    MainPersonInfo::sharedMainPersonInfo()->setGirlIll();  // saved with the sickbed picture
    g->setClothes(41, 13);
    g->setExpression(Expression_Pout);
    g->saveGirlData();
    const Spot girl = jhtest::currentSlot()["mainData"]["girl"];
    // The list holds picture and id for hair (34,21), clothes (3,13), necklace (6,5) and earrings
    // (9,8), then weapon 3, equipment 107 and expression 7. The requested picture 41 is not saved,
    // because she is ill; id 13 is what still names the garment.
    EXPECT_TRUE(girl["girlBodyData"].is("[34,21,3,13,6,5,9,8,3,107,7]")) << girl["girlBodyData"].dump();
    girl["mainProperty"].setJson("[15, 10, 0, 140, 70, 70, 1500, true, false]");

    auto text = jhtest::currentSlot().dump();
    hhtest::purgeModels();
    jhtest::setCurrentSlot(Doc::parse(text));
    Girl* l = Girl::sharedGirl();
    auto f = bindFigure();
    // Binding has just drawn all the parts; unless those loads are cleared, the check for silent
    // loading would fail.
    f->loads.clear();
    l->initGirlData();
    EXPECT_TRUE(f->loads.empty());  // nothing is redrawn while loading
    EXPECT_EQ(l->getName(), "小满");
    EXPECT_EQ(l->getDay(), 17);
    EXPECT_EQ(l->getMonth(), 4);
    EXPECT_EQ(l->getAnimal(), 11);
    EXPECT_EQ(l->getHair(), 34);
    EXPECT_EQ(l->getHairID(), 21);
    EXPECT_EQ(l->getClothes(), 3);
    EXPECT_EQ(l->getClothesID(), 13);
    EXPECT_EQ(l->getNecklace(), 6);
    EXPECT_EQ(l->getNecklaceID(), 5);
    EXPECT_EQ(l->getEarrings(), 9);
    EXPECT_EQ(l->getEarringID(), 8);
    EXPECT_EQ(l->getWeaponID(), 3);
    EXPECT_EQ(l->getEquipID(), 107);
    EXPECT_EQ(l->getExpression(), Expression_Pout);
    // Loading leaves the picture age at the starting 12, whereas setAge(15) would have made it 14.
    EXPECT_EQ(l->getAge(), 15);       // from mainProperty element 1
    EXPECT_EQ(l->getImageAge(), 12);  // the household's load sets it
}

TEST_F(GirlTest, LoadedInSickbedOrRebelClothesKnowsHerGarment) {
    auto garment = Clothing::getClothesByID(7);
    ASSERT_TRUE(garment);
    const int frame7 = garment->getFrame();
    // If garment 7 used the normal picture, a failed look-up would give the same result as a
    // successful one.
    ASSERT_NE(frame7, Clothes_Normal);
    struct Case {
        const char* body;
        int wantFrame, wantId;
    };
    // Items 2 and 3, counted from 0, are the picture and id of the clothes. Pictures 3 and 4 only
    // tell her state, so the garment's picture is looked up by id: 7 gives frame7, while 9999
    // finds nothing and falls back to Clothes_Normal with the id kept. Picture 20 is taken as it
    // stands.
    const Case cases[] = {
        {"[1,0,3,7,2,0,1,0,0,100,0]", frame7, 7},                   // saved bed-ridden
        {"[1,0,4,7,2,0,1,0,0,100,0]", frame7, 7},                   // saved rebellious
        {"[1,0,3,9999,2,0,1,0,0,100,0]", Clothes_Normal, 9999},     // no such garment
        {"[1,0,20,7,2,0,1,0,0,100,0]", 20, 7},                      // as shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        hhtest::purgeModels();
        hhtest::useTemplateRecord();
        jhtest::currentSlot()["mainData"]["girl"]["girlBodyData"].setJson(c.body);
        Girl::sharedGirl()->initGirlData();
        EXPECT_EQ(Girl::sharedGirl()->getWornClothes().frame, c.wantFrame);
        EXPECT_EQ(Girl::sharedGirl()->getWornClothes().id, c.wantId);
    }
    // Continued bed-ridden, then cured: back in her garment's own picture.
    hhtest::purgeModels();
    hhtest::useTemplateRecord();
    const Spot girl = jhtest::currentSlot()["mainData"]["girl"];
    girl["girlBodyData"].setJson("[1,0,3,7,2,0,1,0,0,100,0]");
    girl["mainProperty"].setJson("[12,10,0,140,70,70,1500,true,false]");
    Girl::sharedGirl()->initGirlData();
    auto f = bindFigure();
    MainPersonInfo* m = MainPersonInfo::sharedMainPersonInfo();
    m->initMainPersonInfoData();
    EXPECT_EQ(Girl::sharedGirl()->getClothes(), Clothes_Ill);
    m->setIsHealing(true);
    m->setFatigue(0);
    EXPECT_FALSE(m->getIsIll());
    EXPECT_EQ(Girl::sharedGirl()->getClothes(), frame7);
    EXPECT_EQ(Girl::sharedGirl()->getClothesID(), 7);
    EXPECT_EQ(f->last("clothes"), "images/Dialog/Person/12/yifu/" + std::to_string(frame7) + ".png");
}

TEST_F(GirlTest, DamagedGirlRecordsLoadAsFarAsTheyFit) {
    struct Case {
        const char* name;
        const char* girl;  // mainData.girl, or a whole record when it starts with "!"
        int hair, clothes, equip, age;
        std::string wantName;
    };
    // A value that is absent or of the wrong type keeps its default: [5,9,20] sets hair 5 and
    // clothes 20, while equipment stays 100. In the long list item 9, counted from 0, gives
    // equipment 101, and the items past the eleventh are ignored.
    const Case cases[] = {
        {"short body list", R"({"name":"甲","girlBodyData":[5,9,20]})", 5, 20, 100, 12, "甲"},
        {"wrong types", R"({"name":7,"day":"x","girlBodyData":["a",null,true,4],"mainProperty":["old"]})", 1, 1, 100,
         12, ""},
        {"long body list", R"({"girlBodyData":[2,0,6,0,2,0,1,0,0,101,0,99,99],"mainProperty":[13]})", 2, 6, 101, 13,
         ""},
        {"body list not a list", R"({"girlBodyData":{"a":1},"mainProperty":17})", 1, 1, 100, 12, ""},
        {"girl is a list", R"([1,2,3])", 1, 1, 100, 12, ""},
        {"no mainData", "!{}", 1, 1, 100, 12, ""},
        {"record is a number", "!5", 1, 1, 100, 12, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hhtest::purgeModels();
        if (c.girl[0] == '!') {
            jhtest::currentSlot().setJson(c.girl + 1);
        } else {
            hhtest::useTemplateRecord();
            jhtest::currentSlot()["mainData"]["girl"].setJson(c.girl);
        }
        Girl* g = Girl::sharedGirl();
        g->initGirlData();
        EXPECT_EQ(g->getHair(), c.hair);
        EXPECT_EQ(g->getClothes(), c.clothes);
        EXPECT_EQ(g->getEquipID(), c.equip);
        EXPECT_EQ(g->getAge(), c.age);
        EXPECT_EQ(g->getName(), c.wantName);
        g->saveGirlData();  // and it can be saved again
        // Saving writes a full list whatever was loaded: 3 items grow to 11, 13 shrink to 11, and
        // a slot that was only a number gets the whole path.
        EXPECT_EQ(jhtest::currentSlot()["mainData"]["girl"]["girlBodyData"].size(), 11u);
    }
}

TEST_F(GirlTest, FatherLoadsFromItsRecordAndSaves) {
    // Father reads his record when the shared object is first made, so a changed record shows only
    // after a purge.
    Father* f = Father::sharedFather();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getName(), "zuz");
    EXPECT_EQ(f->getDay(), 2);
    EXPECT_EQ(f->getMonth(), 8);
    f->setName("林伯");
    f->setDay(30);
    f->setMonth(12);
    f->saveFatherData();
    const Spot father = jhtest::currentSlot()["mainData"]["father"];
    EXPECT_TRUE(father.is(R"({"name":"林伯","day":30,"month":12})")) << father.dump();

    // Back at the main menu and continuing another game: that game's father.
    Father::purge();
    father.setJson(R"({"name": "沈安", "day": 5, "month": 3})");
    EXPECT_EQ(Father::sharedFather()->getName(), "沈安");
    EXPECT_EQ(Father::sharedFather()->getMonth(), 3);

    Father::purge();
    father.setJson(R"({"name": 12, "day": "二"})");
    EXPECT_EQ(Father::sharedFather()->getName(), "");
    EXPECT_EQ(Father::sharedFather()->getDay(), 0);
}

}  // namespace
