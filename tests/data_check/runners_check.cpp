// The day runner, the status remarks, the month runner and the imperial notices: the lines
// they play fit the box and the ill girl's remark has lines to draw from; every flag, state key
// and gift the status remarks name exists; the notice table has a row of every rank, ids that
// are positions, the six rows as given, and conditions and rewards that name state the game
// can read and change. The notice data errors are reported, never left to the draw.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "support/json_spot.h"

namespace {

using game::DataRegistry;
using game::GameDataHandle;
using jhtest::Spot;

// What is wrong with a notice table: a rank without rows, a row whose id is not its position
// - 1, a rank other than 0, 1 and 2, a key no state answers to.
std::vector<std::string> noticeProblems(const Spot& table) {
    std::vector<std::string> problems;
    const Spot rows = table["huangbang"];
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
        const Spot r = rows[i];
        std::string where = "huangbang[" + std::to_string(i) + "]";
        if (!r["id"].is(std::to_string(i))) problems.push_back(where + ": id " + r["id"].dump() + " is not its position - 1");
        int rank = int(r["rank"].asInt());
        if (rank < 0 || rank > 2) problems.push_back(where + ": rank " + std::to_string(rank) + " is not 0, 1 or 2");
        else ++perRank[rank];
        for (const Spot& c : r["condition"].elements()) {
            std::string k = c[0].asText();
            bool readable = GameDataHandle::isStoredValueKey(k) || game::GameEvent::getEventByEventName(k) || isFavourKey(k);
            if (!readable) problems.push_back(where + ": no state under the condition key " + k);
        }
        for (const Spot& a : r["add"].elements()) {
            std::string k = a[0].asText();
            if (!GameDataHandle::isStoredValueKey(k) && !isGoodsKind(k))
                problems.push_back(where + ": a reward key that changes nothing: " + k);
            else if (isGoodsKind(k) && !game::getGoodsByTypeAndId(k, int(a[1].asInt())))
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
    static Spot notices() { return Spot(*DataRegistry::HuangBangTxt); }
};

TEST_F(RunnersCheck, TheLinesTheRunnersPlayFitTheBox) {
    const std::vector<game::DialogueKey> monthStart = game::shippedMonthStart().playedDialogue();
    const std::vector<game::DialogueKey> statusRemarks = game::shippedStatusRemarks().playedDialogue();
    const std::span<const game::DialogueKey> tables[] = {game::kDailyEventDialogue, game::kDailyStatusLinesDialogue,
                                                         statusRemarks, monthStart};
    size_t lines = 0;
    for (const auto& keys : tables)
        for (const auto& k : keys) {
            ASSERT_TRUE(game::DialogTables::entry(k.fileName, k.key)) << k.key;
            lines += boxfit::rowsOf(k).size();
            for (const auto& p : boxfit::problems(k)) ADD_FAILURE() << p;
        }
    EXPECT_GT(lines, 200u);
    // One line of the ill girl's remark is drawn each month she is ill.
    ASSERT_TRUE(game::DialogTables::entry("json/data/monthEvent.data", "girlIll"));
    EXPECT_GE(Spot(*game::DialogTables::entry("json/data/monthEvent.data", "girlIll")).size(), 3u);
}

TEST_F(RunnersCheck, TheStatusRemarksNameFlagsKeysAndGiftsThatExist) {
    const auto& works = GameDataHandle::workKeys();
    auto isWork = [&](const std::string& k) { return std::find_if(works.begin(), works.end(), [&](const char* w) {
                                                   return std::string(w) == k;
                                               }) != works.end(); };
    const game::StoryBeatTable& remarks = game::shippedStatusRemarks();
    for (const auto& p : remarks.problems) ADD_FAILURE() << p;
    size_t hiddenWorks = 0, specialRemarks = 0;
    for (const auto& row : remarks.beats) {
        SCOPED_TRACE(row.row);
        EXPECT_TRUE(game::GameEvent::getEventByEventName(row.flag)) << row.flag;
        ASSERT_EQ(row.outcomes.size(), 1u);
        const auto& effects = row.outcomes[0].effects;
        const bool opensAWork = std::any_of(effects.begin(), effects.end(), [](const game::BeatEffect& e) {
            return e.kind == game::BeatEffect::Kind::OpenWork;
        });
        if (opensAWork) {
            // A hidden work: the work it grows from, and the one it opens.
            ++hiddenWorks;
            ASSERT_EQ(row.when.size(), 1u);
            EXPECT_TRUE(isWork(row.when[0].name)) << row.when[0].name;
            for (const auto& e : effects)
                for (int id : e.ids) EXPECT_TRUE(id >= 0 && size_t(id) < works.size()) << id;
            continue;
        }
        ++specialRemarks;
        for (const auto& t : row.when) EXPECT_TRUE(GameDataHandle::isStoredValueKey(t.name)) << t.name;
        for (const auto& e : effects) {
            ASSERT_EQ(e.kind, game::BeatEffect::Kind::Goods);
            EXPECT_EQ(e.name, "groceries");
            EXPECT_TRUE(game::getGoodsByTypeAndId("groceries", e.value));
        }
    }
    EXPECT_EQ(hiddenWorks, 5u);
    EXPECT_EQ(specialRemarks, 14u);
}

TEST_F(RunnersCheck, TheNoticeTableHasEveryRankAndTheSixRowsAsGiven) {
    for (const auto& p : noticeProblems(notices())) ADD_FAILURE() << p;
    const Spot rows = notices()["huangbang"];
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
        EXPECT_EQ(rows[size_t(i)]["rank"].asInt(), 0);
        EXPECT_EQ(rows[size_t(i)]["condition"].dump(), jhtest::canonicalJson(given[i][0]));
        EXPECT_EQ(rows[size_t(i)]["add"].dump(), jhtest::canonicalJson(given[i][1]));
    }
    // More than the six of every rank, so that a play meets different notices.
    int perRank[3] = {0, 0, 0};
    for (const Spot& r : rows.elements()) ++perRank[r["rank"].asInt()];
    for (int n : perRank) EXPECT_GE(n, 8);
    // The board shows a notice as one line of the girl.
    for (const Spot& r : rows.elements())
        EXPECT_LE(boxfit::characters(r["info"].asText()), boxfit::kMostCharacters) << r["info"].asText();
}

TEST_F(RunnersCheck, NoticeDataErrorsAreReported) {
    auto edited = [&](auto edit) {
        jhtest::Doc t(*DataRegistry::HuangBangTxt);
        edit(t["huangbang"]);
        return noticeProblems(t.root());
    };
    struct Case {
        std::vector<std::string> problems;
        const char* first;
    };
    const Case cases[] = {
        {edited([](const Spot& rows) {
             for (size_t i = 0; i < rows.size();) {
                 if (rows[i]["rank"].is("1")) rows.erase(i);
                 else ++i;
             }
             for (size_t i = 0; i < rows.size(); ++i) rows[i]["id"] = int(i);
         }),
         "no notice of rank 1"},
        {edited([](const Spot& rows) { rows[3]["id"] = 4; }), "huangbang[3]: id 4 is not its position - 1"},
        {edited([](const Spot& rows) { rows.erase(std::size_t(0)); }), "huangbang[0]: id 1 is not its position - 1"},
        {edited([](const Spot& rows) { rows[2]["condition"][0][0] = "wenxuee"; }),
         "huangbang[2]: no state under the condition key wenxuee"},
        {edited([](const Spot& rows) { rows[5]["add"][2][1] = 9999; }), "huangbang[5]: no treasures 9999"},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.problems.empty()) << c.first;
        EXPECT_EQ(c.problems[0], c.first);
    }
}

}  // namespace
