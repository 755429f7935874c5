/*
 * Checks the list of speakers and the palace staff, both built from the loaded data tables. The
 * staff list is asked for in two ways: first with a year and a flag passed in, then without
 * arguments, when both come from the running play. The second way needs the story services
 * registered and the event data set up before the flag can be looked up. This fixture has no
 * teardown, so the test that starts the event data and the shared person info also releases them.
 */
#include "model/npc.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "model/imperial_house_npc.h"
#include "model/main_person_info.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/story_services.h"
#include "support/test_env.h"

namespace {

class NPCTest : public ::testing::Test {
protected:
    void SetUp() override {
        jhtest::initHeadless();
        game::DataRegistry::loadAllTables();
        engine::Random::seed(3);
    }
};

TEST_F(NPCTest, GalleryListsEverySpeakerButTheGirlAndTheNarrator) {
    auto all = game::NPC::getAllNPC();
    // Ids run from 1 to 112 with only 33 left out, which makes 111.
    ASSERT_EQ(all.size(), 111u);
    EXPECT_EQ(all.front().getId(), 1);
    EXPECT_EQ(all.front().getName(), "白心砚");
    EXPECT_EQ(all.front().getHead(), 4);
    EXPECT_EQ(all.front().getNPCStr(), "images/npc/LiHui_0.png");
    EXPECT_EQ(all[2].getId(), 3);
    EXPECT_EQ(all[2].getName(), jhtest::Spot(*game::DataRegistry::OtherTxt)["father"].asText());
    EXPECT_EQ(all.back().getId(), 112);
    EXPECT_EQ(all.back().getName(), "刺客乙");
    EXPECT_EQ(all.back().getNPCStr(), "images/npc/LiHui_32.png");
    // Zero lies below the first id, and the strict comparison in the loop also rules out
    // duplicates.
    int previous = 0;
    for (const auto& n : all) {
        EXPECT_NE(n.getId(), 33);
        EXPECT_GT(n.getId(), previous) << "table order";
        previous = n.getId();
    }
}

TEST_F(NPCTest, PalaceStaffByYearAndAssassination) {
    const std::vector<std::string> plain = {"禄公公", "杨公公", "田掌事", "王掌事", "杨掌事", "李姑姑",
                                            "李支事", "唐厨子", "小太监", "何宫女", "薛门卫"};
    std::vector<std::string> standIn = plain;
    // Only the sixth post changes hands; the length and order of the list stay the same.
    standIn[5] = "吕姑姑";
    struct Case {
        int year, flag;
        const std::vector<std::string>* names;
    };
    const Case cases[] = {{8, 0, &plain},   {9, 0, &plain},   {10, 0, &standIn}, {10, 1, &plain},
                          {10, 2, &standIn}, {12, 0, &standIn}, {12, 1, &plain},  {14, 3, &standIn}};
    for (const auto& c : cases) {
        auto list = game::ImperialHouseNPC::getImperialHouseNPCArray(c.year, c.flag);
        std::vector<std::string> names;
        for (const auto& n : list) names.push_back(n.getName());
        EXPECT_EQ(names, *c.names) << "year " << c.year << " flag " << c.flag;
    }
    auto lv = game::ImperialHouseNPC::getImperialHouseNPCArray(10, 0)[5];
    EXPECT_EQ(lv.getID(), 11);
    EXPECT_EQ(lv.getNPCID(), 68);
    EXPECT_EQ(lv.getReputation(), 200);
    EXPECT_EQ(lv.getAdd(), 7);
    auto li = game::ImperialHouseNPC::getImperialHouseNPCArray(9, 0)[5];
    EXPECT_EQ(li.getID(), 5);
    EXPECT_EQ(li.getNPCID(), 19);
    EXPECT_EQ(li.getIsStrike(), 1);

    // The play's own year and flag, read from the story registry.
    game::registerStoryServices();
    jhtest::currentSlot().setJson("{}");
    game::Event::initEventData(true);
    auto flag = game::GameEvent::getEventByEventName("First_Assassination_Emperor");
    ASSERT_TRUE(flag);
    auto* info = game::MainPersonInfo::sharedMainPersonInfo();
    info->setYear(12);
    EXPECT_EQ(game::ImperialHouseNPC::getImperialHouseNPCArray()[5].getName(), "吕姑姑");
    flag->setEventStatus(1);
    EXPECT_EQ(game::ImperialHouseNPC::getImperialHouseNPCArray()[5].getName(), "李姑姑");
    info->setYear(9);
    flag->setEventStatus(0);
    EXPECT_EQ(game::ImperialHouseNPC::getImperialHouseNPCArray()[5].getName(), "李姑姑");
    game::Event::releaseEventData();
    game::MainPersonInfo::purge();
}

}  // namespace
