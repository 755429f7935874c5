// The whole-game save: every model copied in its order, the two files, the cross-play flags
// replacing the global record's list, a failed write stopping what follows, and the gem lane's
// stock kept while nothing fills its link.
#include "story/whole_game_save.h"

#include <filesystem>

#include "engine/files.h"
#include "foundation/registry_fixture.h"
#include "foundation/save_data.h"
#include "model/play_fixture.h"
#include "story/gem_lane_link.h"
#include "support/json_spot.h"

namespace {

using namespace game;
using jhtest::Doc;
using jhtest::Spot;
using jhtest::globalRecordOnDisk;
using jhtest::slotSaveOnDisk;

class WholeGameSaveTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        dir = jhtest::freshWritableDir();
        PlayTest::SetUp();
    }
    void TearDown() override {
        GemLaneLink::saveData = nullptr;
        PlayTest::TearDown();
    }
    static std::string fileText(const std::string& path) {
        auto t = engine::FileUtils::shared().readFile(path);
        return t ? *t : std::string();
    }
    std::string dir;
};

TEST_F(WholeGameSaveTest, EveryModelCopiesItselfInOrderThenBothFilesAreWritten) {
    // Changes of the play that each step must carry into the record.
    BagsGoodsLayer::changeBagWeapon(Smithy::getSmityGoodsById(3));  // the girl's record not told
    setFlag("Girl_Risk_Count", 5);
    FriendlyNPC::getFriendlyNPCByName("DunEr")->setFriendlyAttr(8);
    Girl::sharedGirl()->setName("林小婉");
    MainPersonInfo::sharedMainPersonInfo()->setMoney(-500);
    setAttribute("wit", 77);
    SchedulePlan::m_StudyGradeArray[6] = 12;

    // The gem lane's step comes after the favour records and before the girl's, and before any
    // file is written.
    int gemLaneSaves = 0;
    GemLaneLink::saveData = [&] {
        if (++gemLaneSaves > 1) return;
        const Spot r = jhtest::currentSlot();
        EXPECT_EQ(r["friendlyNPC"][1][0].asInt(), 8);
        EXPECT_FALSE(r["mainData"]["girl"]["name"].is(R"("林小婉")"));
        EXPECT_FALSE(std::filesystem::exists(common::slotSavePath()));
    };
    Json& returned = WholeGameSave::saveData();
    EXPECT_EQ(gemLaneSaves, 1);
    EXPECT_EQ(&returned, &DataRegistry::DefaultTxt);

    const Doc slot = slotSaveOnDisk();
    ASSERT_TRUE(slot.root().isObject());
    EXPECT_EQ(slot.dump(), jhtest::currentSlot().dump());
    // The bag ran first: the weapon it carries reached the girl's record before her own save.
    EXPECT_EQ(slot["equip"].dump(), "[0,3,100]");
    EXPECT_EQ(slot["mainData"]["girl"]["girlBodyData"][8].asInt(), 3);
    EXPECT_EQ(slot["gameEvent"].size(), 499u);
    EXPECT_EQ(slot["mainData"]["girl"]["name"].asText(), "林小婉");
    EXPECT_EQ(slot["mainData"]["girl"]["property"][4].asInt(), 77);
    EXPECT_EQ(slot["studyGrade"][6].asInt(), 12);
    EXPECT_EQ(globalRecordOnDisk().dump(), jhtest::currentRecord().dump());

    // A second save with no play between writes the same two files.
    std::string slotText = fileText(common::slotSavePath());
    std::string globalText = fileText(common::globalRecordPath());
    WholeGameSave::saveData();
    EXPECT_EQ(fileText(common::slotSavePath()), slotText);
    EXPECT_EQ(fileText(common::globalRecordPath()), globalText);
}

TEST_F(WholeGameSaveTest, TheCrossPlayStatusesReplaceTheGlobalRecordsList) {
    const Spot stored = jhtest::currentRecord()["overallSituationEvent"];
    stored.setJson("[]");
    for (int i = 0; i < 500; ++i) stored.push(9);
    setCrossPlayFlag("firstMonster4", 1);
    setCrossPlayFlag("badEnding0", 2);
    WholeGameSave::saveData();
    const Doc global = globalRecordOnDisk();
    const Spot list = global["overallSituationEvent"];
    ASSERT_EQ(list.size(), 453u);
    for (size_t i = 0; i < list.size(); ++i) {
        int expected = i == 0 ? 2 : (i == 153 + 5 - 1 ? 1 : 0);
        EXPECT_EQ(list[i].asInt(), expected) << "position " << i + 1;
    }

    // With no cross-play registry both files are still written and the list stays as it was.
    Event::releaseEventData();
    jhtest::currentRecord()["overallSituationEvent"].setJson("[1, 0, 1]");
    std::filesystem::remove(common::globalRecordPath());
    WholeGameSave::saveData();
    const Doc written = globalRecordOnDisk();
    EXPECT_EQ(written["overallSituationEvent"].dump(), "[1,0,1]");
    EXPECT_TRUE(std::filesystem::exists(common::slotSavePath()));
}

TEST_F(WholeGameSaveTest, AFailedWriteStopsTheStepsAfterIt) {
    // The slot-save file cannot be replaced: a folder stands in its place.
    std::filesystem::create_directory(common::slotSavePath());
    jhtest::currentRecord()["overallSituationEvent"].setJson("[7]");
    setCrossPlayFlag("worldEnding1", 1);
    MainPersonInfo::sharedMainPersonInfo()->setMoney(321);
    EXPECT_ANY_THROW(WholeGameSave::saveData());
    // The models had copied themselves; nothing of the global record was touched.
    EXPECT_EQ(jhtest::currentSlot()["mainData"]["girl"]["mainProperty"].size(), 9u);
    EXPECT_EQ(jhtest::currentRecord()["overallSituationEvent"].dump(), "[7]");
    EXPECT_FALSE(std::filesystem::exists(common::globalRecordPath()));
    EXPECT_TRUE(std::filesystem::is_directory(common::slotSavePath()));
}

TEST_F(WholeGameSaveTest, WithoutTheGemLanesLinkTheLoadedStockIsKept) {
    jhtest::currentSlot()["gemLaneSellProp"].setJson("[201, 139, 425]");
    WholeGameSave::saveData();
    const Doc slot = slotSaveOnDisk();
    EXPECT_EQ(slot["gemLaneSellProp"].dump(), "[201,139,425]");
}

}  // namespace
