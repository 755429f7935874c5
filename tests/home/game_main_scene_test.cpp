// The game scene's assembly after a continue and after a new game: its children with their
// drawing orders and tags, the models built from the slot save, an existing bag kept, the
// season of the month, the home music and the masked identifiers in the log.
#include <tuple>
#include <vector>

#include "home/home_fixture.h"

namespace {

using namespace game;
using engine::Ptr;

class GameMainSceneTest : public hometest::HomeTest {
protected:
    // The scene's children in drawing order, as (name, z, tag).
    using Child = std::tuple<std::string, int, int>;
    std::vector<Child> children() const {
        std::vector<Child> v;
        for (const auto& c : scene->getChildren()) v.push_back({c->getName(), c->getZOrder(), c->getTag()});
        return v;
    }
    const std::vector<Child> kHome = {{"GameMainBackgroundLayer", 0, engine::kInvalidTag},
                                      {"GirlLayer", 1, engine::kInvalidTag},
                                      {"GameMainFunctionMenuLayer", 3, engine::kInvalidTag},
                                      {"MainPersonInfoLayer", 3, engine::kInvalidTag},
                                      {"QuitLayer", 100, engine::kInvalidTag}};
};

TEST_F(GameMainSceneTest, AContinuedPlayIsBuiltFromTheSlotSave) {
    writeSlotSave([](jhtest::Spot r) {
        r["mainData"]["month"] = 5;  // summer
        r["mainData"]["girl"]["name"] = "林小婉";
        r["curScene"] = 3;
        r["work"][6] = 1;
        r["friendlyNPC"][1].setJson("[7, 2]");
    });
    jhtest::currentRecord()["UID"] = "8800123";
    jhtest::currentRecord()["UUID"] = "u-5f3a9c";
    int gemLaneBuilds = 0;
    GemLaneLink::initGemLaneSellPropArray = [&] { ++gemLaneBuilds; };

    ASSERT_TRUE(continuePlay());
    EXPECT_EQ(scene->getName(), "GameMainScene");
    EXPECT_EQ(children(), kHome);
    EXPECT_EQ(scene->getChildren()[1], GirlLayer::getSharedGirlLayer());
    EXPECT_EQ(scene->getChildren()[2], menu());
    EXPECT_EQ(scene->getChildren()[3], status());
    EXPECT_EQ(scene->getChildren()[0], GameMainBackgroundLayer::getSharedGameMainBackgroundLayer());

    // The models of the play, from the save.
    EXPECT_EQ(Girl::sharedGirl()->getName(), "林小婉");
    EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getRealMonth(), 5);
    EXPECT_EQ(FriendlyNPC::members().size(), 17u);
    EXPECT_EQ(FriendlyNPC::getFriendlyNPCByName(FriendlyNPC::members()[1].name)->getFriendlyAttr(), 7);
    EXPECT_EQ(SchedulePlan::m_WorkArray[6], 1);
    EXPECT_EQ(gemLaneBuilds, 1);

    // The room of the save in its season; the first month is not run again.
    auto room = GameMainBackgroundLayer::getSharedGameMainBackgroundLayer();
    EXPECT_EQ(room->getCurrentSeason(), GameMainBackgroundLayer::Season::Summer);
    EXPECT_EQ(room->getSeasonSp()->getSource(), "images/Dialog/RoomBg/fangjianXia.png");
    auto picture =
        std::static_pointer_cast<engine::Sprite>(room->getChildByTag(GameMainBackgroundLayer::RoomPictureTag));
    EXPECT_EQ(picture->getSource(), "images/Dialog/RoomBg/fangjian_3.png");
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(status()->isVisible());

    EXPECT_EQ(lastMusic(), std::make_pair(std::string("musics/music/YinYue_8.mp3"), true));
    EXPECT_TRUE(logged("GameMainScene UID ****, UUID ****"));
    for (const auto& line : engine::logrec::lines()) {
        EXPECT_EQ(line.find("8800123"), std::string::npos) << line;
        EXPECT_EQ(line.find("u-5f3a9c"), std::string::npos) << line;
    }
}

TEST_F(GameMainSceneTest, AContinueKeepsTheBagItAlreadyHas) {
    writeSlotSave([](jhtest::Spot) {});
    ASSERT_TRUE(LoadingLayer::readSlotSave());
    Girl::sharedGirl()->initGirlData();
    auto* bag = BagsGoodsLayer::shareBagsGoodsLayerFromSlotSave();
    MainPersonInfo::sharedMainPersonInfo()->initMainPersonInfoData();
    BagsGoodsLayer::m_PropArray.push_back(Prop::getPropOrGroceriesOrTreasuresById("prop", 400));
    const size_t props = BagsGoodsLayer::m_PropArray.size();
    auto worn = BagsGoodsLayer::m_Clothes;

    enter(GameMainScene::create());
    EXPECT_EQ(BagsGoodsLayer::getSharedBagsGoodsLayer(), bag);
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), props);
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.back()->getID(), 400);
    EXPECT_EQ(BagsGoodsLayer::m_Clothes, worn);
}

TEST_F(GameMainSceneTest, ANewPlayBuildsItsBagAndStartsTheFirstMonth) {
    int monthRuns = 0;
    HomeScreenLinks::runMonthEvent = [&] { ++monthRuns; };
    ASSERT_FALSE(BagsGoodsLayer::getSharedBagsGoodsLayer());

    ASSERT_TRUE(newPlay());
    EXPECT_EQ(children(), kHome);
    ASSERT_TRUE(BagsGoodsLayer::getSharedBagsGoodsLayer());
    ASSERT_TRUE(BagsGoodsLayer::m_Clothes);
    EXPECT_EQ(Girl::sharedGirl()->getName(), "小满");
    EXPECT_EQ(GameMainBackgroundLayer::getSharedGameMainBackgroundLayer()->getCurrentSeason(),
              GameMainBackgroundLayer::Season::Spring);
    EXPECT_EQ(lastMusic(), std::make_pair(std::string("musics/music/YinYue_8.mp3"), true));
    // The template's identifiers are masked too.
    EXPECT_TRUE(logged("GameMainScene UID ****, UUID ****"));

    // Entering a new play hides the menu and the status display through the room's link, and
    // starts the month runner a moment later.
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_FALSE(status()->isVisible());
    wait(0.02);
    EXPECT_EQ(monthRuns, 1);
}

TEST_F(GameMainSceneTest, EveryPlayGetsAFreshMenuAndOneWithoutIdsLogsSo) {
    jhtest::currentRecord().erase("UID");
    newPlay();
    auto first = menu();
    ASSERT_TRUE(first);
    EXPECT_TRUE(logged("GameMainScene UID (none), UUID ****"));

    // The return to the main menu drops the home singletons; the loader's last step and the
    // next play's start drop the menu.
    hometest::dropPlay();
    newPlay();
    EXPECT_NE(menu(), first);
    EXPECT_EQ(scene->getChildren()[2], menu());
}

}  // namespace
