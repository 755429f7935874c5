// The day runner, the status remarks, the month runner and the imperial notices: the lines
// they play fit the box and the ill girl's remark has lines to draw from; every flag, state key
// and gift the status remarks name exists; the notice table has a row of every rank, ids that
// are positions, the six rows as given, and conditions and rewards that name state the game
// can read and change. The notice data errors are reported, never left to the draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "data_check/box_fit.h"
#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "model/friendly_npc.h"
#include "model/game_data_handle.h"
#include "model/goods/goods.h"
#include "story/daily_event.h"
#include "story/daily_status_lines.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/month_event.h"
#include "story/story_beat.h"

namespace {

using game::DataRegistry;
using game::GameDataHandle;
using game::Json;

// What is wrong with a notice table: a rank without rows, a row whose id is not its position
// - 1, a rank other than 0, 1 and 2, a key no state answers to.
std::vector<std::string> noticeProblems(const Json& table) {
    std::vector<std::string> problems;
    const Json& rows = table["huangbang"];
    int perRank[3] = {0, 0, 0};
    auto isGoodsKind = [](const std::string& k) {
        const auto& kinds = GameDataHandle::goodsKindKeys();
        return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
    };
    auto isFavourKey = [](const std::string& k) {
        if (k.size() <= 6 || !(k.ends_with("_FAttr") || k.ends_with("_GAttr"))) return false;
        return game::FriendlyNPC::getFriendlyNPCByName(k.substr(0, k.size() - 6)) != nullptr;
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& r = rows[i];
        std::string where = "huangbang[" + std::to_string(i) + "]";
        if (r["id"] != int(i)) problems.push_back(where + ": id " + r["id"].dump() + " is not its position - 1");
        int rank = r["rank"].get<int>();
        if (rank < 0 || rank > 2) problems.push_back(where + ": rank " + std::to_string(rank) + " is not 0, 1 or 2");
        else ++perRank[rank];
        for (const auto& c : r["condition"]) {
            std::string k = c[0];
            bool readable = GameDataHandle::isStoredValueKey(k) || game::GameEvent::getEventByEventName(k) || isFavourKey(k);
            if (!readable) problems.push_back(where + ": no state under the condition key " + k);
        }
        for (const auto& a : r["add"]) {
            std::string k = a[0];
            if (!GameDataHandle::isStoredValueKey(k) && !isGoodsKind(k))
                problems.push_back(where + ": a reward key that changes nothing: " + k);
            else if (isGoodsKind(k) && !game::getGoodsByTypeAndId(k, a[1].get<int>()))
                problems.push_back(where + ": no " + k + " " + a[1].dump());
        }
    }
    for (int rank = 0; rank < 3; ++rank)
        if (perRank[rank] == 0) problems.push_back("no notice of rank " + std::to_string(rank));
    return problems;
}

class RunnersCheck : public datacheck::FreshGameCheck {
protected:
    void SetUp() override {
        FreshGameCheck::SetUp();
        game::FriendlyNPC::initFriendlyNPC();
    }
    void TearDown() override {
        game::FriendlyNPC::releaseFriendlyNPCData();
        FreshGameCheck::TearDown();
    }
    static const Json& notices() { return *DataRegistry::HuangBangTxt; }
};

TEST_F(RunnersCheck, TheLinesTheRunnersPlayFitTheBox) {
    const std::vector<game::DialogueKey> monthStart = game::shippedMonthStart().playedDialogue();
    const std::span<const game::DialogueKey> tables[] = {game::kDailyEventDialogue, game::kDailyStatusLinesDialogue,
                                                         monthStart};
    size_t lines = 0;
    for (const auto& keys : tables)
        for (const auto& k : keys) {
            ASSERT_TRUE(game::DialogTables::entry(k.fileName, k.key)) << k.key;
            lines += boxfit::rowsOf(k).size();
            for (const auto& p : boxfit::problems(k)) ADD_FAILURE() << p;
        }
    EXPECT_GT(lines, 200u);
    // One line of the ill girl's remark is drawn each month she is ill.
    EXPECT_GE(game::DialogTables::entry("json/data/monthEvent.data", "girlIll")->size(), 3u);
}

TEST_F(RunnersCheck, TheStatusRemarksNameFlagsKeysAndGiftsThatExist) {
    const auto& works = GameDataHandle::workKeys();
    auto isWork = [&](const char* k) { return std::find_if(works.begin(), works.end(), [&](const char* w) {
                                                   return std::string(w) == k;
                                               }) != works.end(); };
    for (const auto& w : game::DailyStatusLines::hiddenWorks()) {
        EXPECT_TRUE(game::GameEvent::getEventByEventName(w.flag)) << w.flag;
        EXPECT_TRUE(isWork(w.requiredWork)) << w.requiredWork;
        EXPECT_TRUE(isWork(w.openedWork)) << w.openedWork;
    }
    for (const auto& r : game::DailyStatusLines::specialRemarks()) {
        EXPECT_TRUE(game::GameEvent::getEventByEventName(r.flag)) << r.flag;
        for (const auto& c : {r.first, r.second})
            if (c.key) {
                EXPECT_TRUE(GameDataHandle::isStoredValueKey(c.key)) << c.key;
            }
        if (r.groceriesGift >= 0) {
            EXPECT_TRUE(game::getGoodsByTypeAndId("groceries", r.groceriesGift));
        }
    }
    EXPECT_EQ(game::DailyStatusLines::hiddenWorks().size(), 5u);
    EXPECT_EQ(game::DailyStatusLines::specialRemarks().size(), 14u);
}

TEST_F(RunnersCheck, TheNoticeTableHasEveryRankAndTheSixRowsAsGiven) {
    for (const auto& p : noticeProblems(notices())) ADD_FAILURE() << p;
    const Json& rows = notices()["huangbang"];
    ASSERT_GE(rows.size(), 6u);
    const char* given[6][2] = {
        {R"([["yixue",5],["physicalpower",120]])", R"([["money",800],["reputation",30],["prop",434]])"},
        {R"([["mashu",5],["affine",120]])", R"([["money",850],["reputation",30]])"},
        {R"([["wenxue",5],["wit",120]])", R"([["money",800],["reputation",30],["prop",448]])"},
        {R"([["tiyu",5],["physicalpower",140]])", R"([["money",850],["reputation",45]])"},
        {R"([["wenxue",8],["yinyue",8]])", R"([["money",1000],["reputation",45]])"},
        {R"([["gongxue",8],["originality",60]])", R"([["money",800],["reputation",50],["treasures",216]])"},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[size_t(i)]["rank"], 0);
        EXPECT_EQ(rows[size_t(i)]["condition"], Json::parse(given[i][0]));
        EXPECT_EQ(rows[size_t(i)]["add"], Json::parse(given[i][1]));
    }
    // More than the six of every rank, so that a play meets different notices.
    int perRank[3] = {0, 0, 0};
    for (const auto& r : rows) ++perRank[r["rank"].get<int>()];
    for (int n : perRank) EXPECT_GE(n, 8);
    // The board shows a notice as one line of the girl.
    for (const auto& r : rows) EXPECT_LE(boxfit::characters(r["info"]), boxfit::kMostCharacters) << r["info"];
}

TEST_F(RunnersCheck, NoticeDataErrorsAreReported) {
    auto edited = [&](auto edit) {
        Json t = notices();
        edit(t["huangbang"]);
        return noticeProblems(t);
    };
    struct Case {
        std::vector<std::string> problems;
        const char* first;
    };
    const Case cases[] = {
        {edited([](Json& rows) {
             for (auto it = rows.begin(); it != rows.end();) it = (*it)["rank"] == 1 ? rows.erase(it) : it + 1;
             for (size_t i = 0; i < rows.size(); ++i) rows[i]["id"] = int(i);
         }),
         "no notice of rank 1"},
        {edited([](Json& rows) { rows[3]["id"] = 4; }), "huangbang[3]: id 4 is not its position - 1"},
        {edited([](Json& rows) { rows.erase(rows.begin()); }), "huangbang[0]: id 1 is not its position - 1"},
        {edited([](Json& rows) { rows[2]["condition"][0][0] = "wenxuee"; }),
         "huangbang[2]: no state under the condition key wenxuee"},
        {edited([](Json& rows) { rows[5]["add"][2][1] = 9999; }), "huangbang[5]: no treasures 9999"},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.problems.empty()) << c.first;
        EXPECT_EQ(c.problems[0], c.first);
    }
}

}  // namespace
