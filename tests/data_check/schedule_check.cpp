// The activity table, the schedule texts, the speaker table and the palace staff: every row has
// its form, every id they name resolves, every work is offered some way in a play, and every
// grade and attribute that a story beat or a hidden work tests can be reached by the activities
// within the months the story gives for it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "data_check/tables_check.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "model/friendly_npc.h"
#include "model/schedule_plan.h"

namespace {

using game::DataRegistry;
using game::Json;
using game::SchedulePlan;

// The attribute keys a level-up may change (combat experience comes from adventures only).
const std::set<std::string> kEffectKeys = {
    "physicalpower", "muscle", "charm", "temperament", "wit", "wakan", "scheming", "leadership", "eloquence",
    "communication", "ceremony", "belief", "morality", "affine", "feel", "originality", "skill", "selfconfidence",
    "courage", "malicious", "evil", "pAtk", "DEF", "fagong", "fafang", "treason"};

const char* const kWorkKeys[29] = {"jiawu",    "yuyoutang", "kezhan",  "simiao",   "gengzhong", "xiban",
                                   "muchang",  "shichang",  "yongren", "gongdi",   "fangzhi",   "shoulie",
                                   "zhensuo",  "buyu",      "sishu",   "wenxueshe", "tiejianpu", "caiyao",
                                   "duchang",  "qinglou",   "dageng",  "shoumu",   "biaoju",    "zhangfang",
                                   "gongjiang", "nvpuguan", "fashizhushou", "heidian", "bingying"};
const char* const kStudyKeys[20] = {"shuhua", "qiyi",    "shiyi",  "wuqi",   "wushu",  "junfa",   "mashu",
                                    "yinyue", "lifa",    "fofa",   "maoshan", "pengren", "caifeng", "wenxue",
                                    "wudao",  "zhusuan", "yixue",  "gongxue", "nongye", "tiyu"};

// Months counted from year 8, month 1 (index 0); the last month of a play is year 14, month 2.
int monthIndex(int year, int month) { return (year - 8) * 12 + month - 1; }
const int kLastMonth = monthIndex(14, 2);

// When each work is first offered: open at the start, opened by the month runner, or hidden
// until another work reaches grade 15.
struct WorkOpening {
    int year = 8, month = 1;
    int hiddenBehind = -1;  // work id whose grade 15 opens it
};
std::map<int, WorkOpening> workOpenings() {
    std::map<int, WorkOpening> o;
    for (int id : {0, 1, 2, 3, 4}) o[id] = {8, 1};
    for (int id : {5, 6}) o[id] = {8, 7};
    for (int id : {8, 13}) o[id] = {8, 8};
    for (int id : {10, 17, 9, 20, 15, 28, 7}) o[id] = {9, 1};
    for (int id : {16, 11, 24, 23}) o[id] = {10, 1};
    for (int id : {27, 22}) o[id] = {11, 1};
    for (int id : {19, 18}) o[id] = {12, 1};
    o[12] = {0, 0, 17};  // clinic, behind herb gathering
    o[14] = {0, 0, 15};  // village school, behind the literary society
    o[21] = {0, 0, 20};  // grave keeping, behind the night watch
    o[25] = {0, 0, 2};   // maid house, behind the inn
    o[26] = {0, 0, 3};   // ritual assistant, behind the temple
    return o;
}
const int kLessonsOpen = monthIndex(8, 4);

// Expected experience per working day at a grade, from the month run's performance roll:
// r = 0..n-1 plus the grade gives tiers 0..4 at 15, 30, 50 and 75, worth 0, 1, 1, 2, 2.
double expPerDay(int grade, int n) {
    double sum = 0;
    for (int r = 0; r < n; ++r) {
        int v = r + grade;
        int tier = v < 15 ? 0 : v < 30 ? 1 : v < 50 ? 2 : v < 75 ? 3 : 4;
        sum += (tier + 1) / 2;
    }
    return sum / n;
}
// Days of full-time practice (one rest day a week) to reach a grade from 0.
double daysToGrade(int grade, bool work) {
    double days = 0;
    for (int g = 0; g < grade; ++g) days += SchedulePlan::expNeeded(g) / expPerDay(g, work ? 60 : 100);
    return days * 7.0 / 6.0;
}

// Every grade a beat, a hidden work or the month runner tests: the key, the grade that passes
// the test and the last month in which it still matters.
struct GradeTest {
    const char* key;
    int grade;
    int byYear, byMonth;
};
const GradeTest kGradeTests[] = {
    // hidden works open at grade 15 of these works
    {"caiyao", 15, 14, 2}, {"wenxueshe", 15, 14, 2}, {"dageng", 15, 14, 2}, {"kezhan", 15, 14, 2},
    {"simiao", 15, 14, 2},
    // special remarks (the troupe's remark asks for its grade above 45, which the music and
    // dance lessons' links to the troupe make room for)
    {"wuqi", 40, 14, 2}, {"mashu", 40, 14, 2}, {"yinyue", 30, 14, 2}, {"xiban", 46, 14, 2},
    // dated story chain
    {"wushu", 21, 11, 9}, {"xiban", 31, 11, 4}, {"wudao", 31, 11, 5}, {"wushu", 31, 11, 7},
    {"mashu", 6, 14, 2}, {"mashu", 11, 14, 2}, {"mashu", 19, 14, 2}, {"mashu", 36, 14, 2}, {"mashu", 43, 14, 2},
    // independent beats
    {"pengren", 11, 14, 2}, {"pengren", 22, 14, 2}, {"pengren", 41, 13, 3}, {"wushu", 6, 10, 1},
    {"pengren", 29, 11, 12},
    // month runner: the soldier's clothes
    {"bingying", 21, 11, 6}, {"wushu", 31, 14, 2}, {"wuqi", 31, 14, 2},
};

class ScheduleCheck : public datacheck::TablesCheck {
protected:
    static const Json& schedule() { return *DataRegistry::ScheduleTxt; }
    static const Json& row(const char* type, int id) { return schedule()[type][size_t(id)]; }
    static int workId(const std::string& key) {
        for (int i = 0; i < 29; ++i)
            if (key == kWorkKeys[i]) return i;
        return -1;
    }
    static int studyId(const std::string& key) {
        for (int i = 0; i < 20; ++i)
            if (key == kStudyKeys[i]) return i;
        return -1;
    }
    // The highest cap a work can reach: its own 30 plus every link into it at every grade of
    // the linking activity.
    static int reachableCap(int work) {
        int cap = row("work", work)["upperLimit"].get<int>();
        for (const char* type : {"work", "study"})
            for (const Json& r : schedule()[type])
                if (r.contains("relevancy"))
                    for (const Json& link : r["relevancy"])
                        if (link[0].get<int>() == work) cap += link[1].get<int>() * r["upperLimit"].get<int>();
        return cap;
    }
    // The month in which a work is first offered at the earliest.
    static int openingMonth(int work) {
        WorkOpening o = workOpenings().at(work);
        if (o.hiddenBehind < 0) return monthIndex(o.year, o.month);
        return openingMonth(o.hiddenBehind) + int(std::ceil(daysToGrade(15, true) / 30.0));
    }
};

// The rows' fields and kinds, and the 29, 20 and 4 rows, are the table's form (checked when it
// loads); these are the values the rows must hold.
TEST_F(ScheduleCheck, ActivityRowsHoldTheirValues) {
    ASSERT_TRUE(DataRegistry::ScheduleTxt);
    ASSERT_TRUE(DataRegistry::PropertyTxt);
    for (const char* type : {"work", "study", "other"}) {
        SCOPED_TRACE(type);
        std::set<std::string> names;
        for (size_t i = 0; i < schedule()[type].size(); ++i) {
            const Json& r = schedule()[type][i];
            SCOPED_TRACE(r.dump());
            EXPECT_EQ(r["id"], i);
            EXPECT_FALSE(r["name"].get<std::string>().empty());
            EXPECT_TRUE(names.insert(r["name"].get<std::string>()).second) << "names are unique";
            EXPECT_EQ(r["grade"], 0);
            EXPECT_GE(r["expend"].get<double>(), 0);
            for (const Json& a : r["add"]) {
                const std::string key = a["addType"];
                EXPECT_TRUE(kEffectKeys.count(key)) << key;
                EXPECT_TRUE((*DataRegistry::PropertyTxt)[key].is_string()) << "display name of " << key;
                EXPECT_NE(a["value"], 0);
            }
            if (r.contains("relevancy")) {
                for (const Json& link : r["relevancy"]) {
                    EXPECT_GE(link[0].get<int>(), 0);
                    EXPECT_LT(link[0].get<int>(), 29);
                    EXPECT_GT(link[1].get<int>(), 0);
                }
            }
        }
    }
    for (int i = 0; i < 29; ++i) {
        EXPECT_EQ(row("work", i)["frame"], i);
        EXPECT_EQ(row("work", i)["upperLimit"], 30);
        EXPECT_EQ(row("work", i)["open"], i < 5 ? 1 : 0) << "the new game opens works 0 to 4";
        EXPECT_FALSE(row("work", i)["add"].empty()) << "work " << i;
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(row("study", i)["frame"], 30 + i);
        EXPECT_EQ(row("study", i)["open"], 0) << "lessons open later";
        EXPECT_LT(row("study", i)["salary"].get<int>(), 0) << "lessons cost a fee";
        EXPECT_LE(row("study", i)["upperLimit"].get<int>(), 100) << "a lesson grade stops at 100";
        EXPECT_FALSE(row("study", i)["add"].empty()) << "lesson " << i;
    }
}

TEST_F(ScheduleCheck, NewGameTemplateMirrorsTheOpenFields) {
    const Json& t = DataRegistry::defaultTemplate();
    const std::pair<const char*, size_t> lists[] = {{"work", 29}, {"study", 20}, {"other", 3}};
    for (auto [type, n] : lists) {
        ASSERT_EQ(t[type].size(), n) << type;
        for (size_t i = 0; i < n; ++i) EXPECT_EQ(t[type][i], schedule()[type][i]["open"]) << type << " " << i;
    }
    for (size_t i = 0; i < 29; ++i) EXPECT_EQ(t["workUpperLimit"][i], schedule()["work"][i]["upperLimit"]) << i;
    for (const Json& entry : t["lastMonth"]) EXPECT_EQ(entry, Json::parse(R"(["work", 0])"));
}

TEST_F(ScheduleCheck, GivenRowsStandAsWritten) {
    struct Other {
        const char* name;
        int frame, open;
    };
    const Other others[] = {{"休息", 60, 1}, {"旅游度假", 61, 0}, {"外出冒险", 62, 0}, {"离家出走", 63, 1}};
    for (int i = 0; i < 4; ++i) {
        const Json& r = row("other", i);
        EXPECT_EQ(r["name"], others[i].name);
        EXPECT_EQ(r["frame"], others[i].frame);
        EXPECT_EQ(r["open"], others[i].open);
        EXPECT_EQ(r["upperLimit"], 1000);
        EXPECT_EQ(r["salary"], 0);
        EXPECT_EQ(r["expend"], 0);
        EXPECT_TRUE(r["add"].empty());
        EXPECT_FALSE(r.contains("relevancy"));
    }
    struct Work {
        const char* name;
        int open, salary;
        double expend;
        const char* add;
    };
    const Work works[] = {
        {"家务", 1, 4, 1, R"([{"addType":"affine","value":14},{"addType":"physicalpower","value":8},{"addType":"charm","value":-6}])"},
        {"育幼堂", 1, 13, 2, R"([{"addType":"affine","value":8},{"addType":"feel","value":14},{"addType":"courage","value":-5}])"},
        {"客栈", 1, 15, 2.5, R"([{"addType":"selfconfidence","value":14},{"addType":"communication","value":8},{"addType":"leadership","value":-4}])"},
        {"寺庙", 1, 1, 1, R"([{"addType":"belief","value":14},{"addType":"morality","value":10},{"addType":"evil","value":-8}])"},
        {"耕种", 1, 14, 2.5, R"([{"addType":"physicalpower","value":14},{"addType":"muscle","value":8},{"addType":"scheming","value":-6}])"},
        {"戏班", 0, 16, 2, R"([{"addType":"temperament","value":15},{"addType":"charm","value":10},{"addType":"muscle","value":-4}])"},
    };
    for (int i = 0; i < 6; ++i) {
        const Json& r = row("work", i);
        SCOPED_TRACE(works[i].name);
        EXPECT_EQ(r["name"], works[i].name);
        EXPECT_EQ(r["open"], works[i].open);
        EXPECT_EQ(r["salary"], works[i].salary);
        EXPECT_DOUBLE_EQ(r["expend"].get<double>(), works[i].expend);
        EXPECT_EQ(r["add"], Json::parse(works[i].add));
        EXPECT_FALSE(r.contains("relevancy"));
    }
}

TEST_F(ScheduleCheck, EveryWorkIsOfferedSomeWayInAPlay) {
    auto openings = workOpenings();
    ASSERT_EQ(openings.size(), 29u);
    for (const auto& [id, o] : openings) {
        SCOPED_TRACE(kWorkKeys[id]);
        EXPECT_LE(openingMonth(id), kLastMonth - 6) << "offered with months of the play left";
        if (o.hiddenBehind >= 0) {
            EXPECT_GE(reachableCap(o.hiddenBehind), 15);
        }
    }
}

TEST_F(ScheduleCheck, StoryGradesAreReachableInTime) {
    std::map<std::string, double> earlyDays;  // per key, the tests that must pass by the end of year 11
    for (const auto& t : kGradeTests) {
        SCOPED_TRACE(std::string(t.key) + " " + std::to_string(t.grade));
        int w = workId(t.key), s = studyId(t.key);
        ASSERT_TRUE(w >= 0 || s >= 0);
        int opens = 0;
        if (w >= 0) {
            EXPECT_GE(reachableCap(w), t.grade);
            opens = openingMonth(w);
            if (t.grade > row("work", w)["upperLimit"].get<int>()) {
                // The cap must be raised by a lesson that is open before the deadline.
                bool linked = false;
                for (const Json& r : schedule()["study"])
                    if (r.contains("relevancy"))
                        for (const Json& link : r["relevancy"]) linked = linked || link[0].get<int>() == w;
                EXPECT_TRUE(linked);
            }
        } else {
            EXPECT_GE(row("study", s)["upperLimit"].get<int>(), t.grade) << "the month run stops at the cap";
            opens = kLessonsOpen;
        }
        int months = monthIndex(t.byYear, t.byMonth) - opens;
        double days = daysToGrade(t.grade, w >= 0);
        EXPECT_LE(days, months * 30.0 * 0.6) << "full-time days needed against the months it has";
        if (t.byYear <= 11) earlyDays[t.key] = std::max(earlyDays[t.key], days);
    }
    double together = 0;
    for (const auto& [key, days] : earlyDays) together += days;
    EXPECT_LE(together, (monthIndex(11, 12) - kLessonsOpen) * 30.0 * 0.8)
        << "the beats of the first years fit into one play together";
}

TEST_F(ScheduleCheck, StoryAttributesAreReachableByLevelUps) {
    // Attribute thresholds of the status lines and story beats (base values, no goods).
    const std::pair<const char*, int> tests[] = {
        {"leadership", 500}, {"scheming", 451},     {"muscle", 550},         {"wakan", 550},
        {"belief", 481},     {"charm", 550},        {"temperament", 481},    {"treason", 280},
        {"evil", 141},       {"communication", 480}, {"ceremony", 481},      {"selfconfidence", 481},
        {"courage", 481},    {"feel", 450},         {"affine", 391},         {"wit", 201},
        {"charm", 401},      {"evil", 61},          {"affine", 800},         {"muscle", 301},
    };
    for (auto [key, threshold] : tests) {
        int reach = 0, best = 0;
        for (const char* type : {"work", "study"})
            for (const Json& r : schedule()[type])
                for (const Json& a : r["add"])
                    if (a["addType"] == key && a["value"].get<int>() > 0) {
                        int grades = r["upperLimit"].get<int>();
                        if (std::string(type) == "work") grades = reachableCap(r["id"].get<int>());
                        reach += a["value"].get<int>() * grades;
                        best = std::max(best, a["value"].get<int>());
                    }
        EXPECT_GE(reach, threshold) << key;
        EXPECT_GE(best, 8) << key << ": a level-up moves it noticeably";
    }
    // Money comes from pay; combat experience from the adventure.
    int bestPay = 0;
    for (const Json& r : schedule()["work"]) bestPay = std::max(bestPay, r["salary"].get<int>());
    EXPECT_GE(bestPay, 30);
    EXPECT_EQ(row("other", 2)["name"], "外出冒险");
}

TEST_F(ScheduleCheck, ImperialNoticesAskWhatTheirYearsCanReach) {
    // A notice of a rank is answered by month 2 after the last July of the rank's years (the
    // last of year 14 is month 1, the game ends at the start of month 2).
    const int answeredBy[3] = {monthIndex(10, 2), monthIndex(12, 2), monthIndex(14, 1)};
    ASSERT_TRUE(DataRegistry::HuangBangTxt);
    for (const Json& notice : (*DataRegistry::HuangBangTxt)["huangbang"]) {
        SCOPED_TRACE(notice["info"].get<std::string>());
        int end = answeredBy[notice["rank"].get<int>()];
        double together = 0;
        for (const Json& c : notice["condition"]) {
            const std::string key = c[0];
            const int minimum = c[1];
            int w = workId(key), s = studyId(key);
            // The quickest way there: days of full-time practice, if they fit between the month
            // the activity opens and the answer.
            std::optional<double> best;
            auto consider = [&](double days, int opens) {
                if (days <= (end - opens) * 30.0 * 0.6 && (!best || days < *best)) best = days;
            };
            if (w >= 0) {
                if (minimum <= reachableCap(w)) consider(daysToGrade(minimum, true), openingMonth(w));
            } else if (s >= 0) {
                if (minimum <= row("study", s)["upperLimit"].get<int>()) consider(daysToGrade(minimum, false), kLessonsOpen);
            } else {
                // An attribute, from where a new girl stands (physical power starts at 100),
                // by the level-ups of one activity.
                int start = key == "physicalpower" ? 100 : 0;
                for (const char* type : {"work", "study"})
                    for (const Json& r : schedule()[type])
                        for (const Json& a : r["add"]) {
                            int gain = a["value"].get<int>();
                            if (a["addType"] != key || gain <= 0) continue;
                            int levels = (std::max(0, minimum - start) + gain - 1) / gain;
                            bool isWork = std::string(type) == "work";
                            int id = r["id"].get<int>();
                            if (levels > (isWork ? reachableCap(id) : r["upperLimit"].get<int>())) continue;
                            consider(daysToGrade(levels, isWork), isWork ? openingMonth(id) : kLessonsOpen);
                        }
            }
            ASSERT_TRUE(best) << key << " " << minimum << " is out of reach in the notice's years";
            together += *best;
        }
        EXPECT_LE(together, (end - kLessonsOpen) * 30.0 * 0.6) << "both conditions together";
    }
}

TEST_F(ScheduleCheck, ScheduleTextsHaveTheirCounts) {
    ASSERT_TRUE(DataRegistry::SchedulestringsTxt);
    const Json& t = *DataRegistry::SchedulestringsTxt;
    const std::pair<const char*, const char*> fixed[] = {
        {"confirmprompt", "日程还未排满"}, {"emptyprompt", "日程安排已清空"}, {"lastmonthprompt", "日程排入上月项目"},
        {"illNotTravel", "生病了，无法旅行"}, {"upgrade", "升级了"}};
    for (auto [key, text] : fixed) EXPECT_EQ(t[key], text) << key;
    EXPECT_EQ(t["status"], Json::parse(R"(["焦头烂额","频频出错","表现平平","表现良好","超常发挥","生病","没去工作"])"));
    EXPECT_EQ(t["other"], Json::parse(R"(["自由活动","度假","冒险"])"));
    EXPECT_EQ(t["weekendRest"][0], "");
    EXPECT_EQ(t["weekendRest"][1], "周末:休息一天");
    EXPECT_EQ(t["weekendRest"][2], "周末：生病卧床");
    EXPECT_EQ(t["weekendRest"][3], "卧床休息");
    EXPECT_EQ(t["weekendRest"][4], "周末：休息疯玩");
    EXPECT_EQ(t["weekendRest"][5], "不像话，周末连个人影都看不到。") << "the month run shows it as it stands";
    EXPECT_EQ(t["months"][0], "一月");
    EXPECT_EQ(t["months"][9], "十月");
    EXPECT_EQ(t["months"][11], "十二月");
    const std::pair<int, const char*> days[] = {{1, "初一日"}, {10, "初十日"}, {11, "十一日"}, {19, "十九日"},
                                                {20, "廿十日"}, {21, "廿一日"}, {29, "廿九日"}, {30, "三十日"}};
    for (auto [d, text] : days) EXPECT_EQ(t["days"][size_t(d - 1)], text) << d;

    const std::pair<const char*, std::vector<size_t>> pools[] = {
        {"work", {6, 7, 4, 6, 4}}, {"study", {6, 6, 3, 6, 4}}, {"temple", {14}}, {"weekend", {7}},
        {"fallIll", {5}},          {"studyBad", {6}}};
    size_t sentences = 0;
    std::set<std::string> seen;
    for (const auto& [key, counts] : pools) {
        SCOPED_TRACE(key);
        const Json& pool = t[key];
        std::vector<const Json*> lists;
        if (counts.size() == 1) lists.push_back(&pool);
        else {
            ASSERT_EQ(pool.size(), counts.size());
            for (const Json& l : pool) lists.push_back(&l);
        }
        for (size_t i = 0; i < counts.size(); ++i) {
            EXPECT_EQ(lists[i]->size(), counts[i]) << "tier " << i;
            for (const Json& s : *lists[i]) {
                EXPECT_FALSE(s.get<std::string>().empty());
                EXPECT_TRUE(seen.insert(s.get<std::string>()).second) << s;
                ++sentences;
            }
        }
    }
    EXPECT_EQ(sentences, 84u);
}

TEST_F(ScheduleCheck, SpeakersCharactersAndPalaceStaffResolve) {
    ASSERT_TRUE(DataRegistry::NPCTxt);
    const Json& npc = (*DataRegistry::NPCTxt)["npc"];
    ASSERT_EQ(npc.size(), 113u);
    for (size_t i = 0; i < npc.size(); ++i) {
        EXPECT_EQ(npc[i]["id"], i);
    }
    EXPECT_EQ(npc[0]["name"], "girlName");
    EXPECT_EQ(npc[3]["name"], "fatherName");
    EXPECT_EQ(npc[33]["name"], "none");
    EXPECT_EQ(npc[33]["head"], 35);
    EXPECT_EQ(npc[33]["npc"], 32);
    for (int id : {89, 90, 97, 100, 102, 111, 112}) EXPECT_EQ(npc[size_t(id)]["npc"], 32) << id;
    EXPECT_EQ(npc[102]["head"], 35);

    const char* const names[17] = {"弘昼", "墩儿", "景娴", "马双儿", "邱星宇", "陈家洛", "孟三剪", "秦涧泉", "禄公公",
                                   "弘曕", "吕四娘", "方世玉", "朱小六", "余连城", "李聪儿", "古男爵", "若白多杰"};
    const auto& members = game::FriendlyNPC::members();
    ASSERT_EQ(members.size(), 17u);
    for (size_t i = 0; i < 17; ++i) EXPECT_EQ(npc[size_t(members[i].speakerId)]["name"], names[i]) << members[i].name;

    ASSERT_TRUE(DataRegistry::ImperialHouseTxt);
    const Json& staff = (*DataRegistry::ImperialHouseTxt)["imperialHouseNPC"];
    ASSERT_EQ(staff.size(), 12u);
    for (size_t i = 0; i < staff.size(); ++i) {
        SCOPED_TRACE(staff[i].dump());
        EXPECT_EQ(staff[i]["id"], i);
        int speaker = staff[i]["NPCId"].get<int>();
        ASSERT_GE(speaker, 0);
        ASSERT_LT(speaker, 113);
        // The last row is speaker 68 under her palace name.
        if (i < 11) {
            EXPECT_EQ(staff[i]["name"], npc[size_t(speaker)]["name"]);
        }
        EXPECT_TRUE(staff[i]["isStrike"] == 0 || staff[i]["isStrike"] == 1);
    }
    EXPECT_EQ(staff[11]["name"], "吕姑姑");
    EXPECT_EQ(staff[11]["NPCId"], 68);
    EXPECT_EQ((*DataRegistry::ImperialHouseTxt)["and"], "和");
    EXPECT_EQ((*DataRegistry::ImperialHouseTxt)["succeedDialog"].size(), 3u);
    EXPECT_EQ((*DataRegistry::ImperialHouseTxt)["failFirstTalk"].size(), 2u);
}

TEST_F(ScheduleCheck, ASixYearPlayReachesEveryStoryGradeInTime) {
    // A plain plan played with the month run's rolls: each ten-day part goes to the unmet test
    // with the nearest deadline (to a lesson that raises the work's cap while the work stands at
    // its cap); the weekly rest day gives nothing.
    for (uint32_t seed : {1u, 7u, 2026u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::seed(seed);
        std::vector<int> workGrade(29, 0), workExp(29, 0), workCap(29, 30), studyGrade(20, 0), studyExp(20, 0);
        std::vector<bool> workOpen(29, false);
        const auto openings = workOpenings();
        const size_t n = std::size(kGradeTests);
        std::vector<int> reachedAt(n, -1);
        // A lesson below its cap that raises the cap of work w, or -1.
        auto raisingLesson = [&](int w, const std::vector<int>& grades) {
            for (int l = 0; l < 20; ++l) {
                const Json& r = row("study", l);
                if (!r.contains("relevancy") || grades[size_t(l)] >= r["upperLimit"].get<int>()) continue;
                for (const Json& link : r["relevancy"])
                    if (link[0].get<int>() == w) return l;
            }
            return -1;
        };
        auto practise = [&](bool work, int id) {
            int& grade = work ? workGrade[size_t(id)] : studyGrade[size_t(id)];
            int& exp = work ? workExp[size_t(id)] : studyExp[size_t(id)];
            const Json& r = row(work ? "work" : "study", id);
            int cap = work ? workCap[size_t(id)] : r["upperLimit"].get<int>();
            if (grade >= cap) return;
            int v = engine::Random::range(0, work ? 59 : 99) + grade;
            int tier = v < 15 ? 0 : v < 30 ? 1 : v < 50 ? 2 : v < 75 ? 3 : 4;
            exp += (tier + 1) / 2;
            if (exp < SchedulePlan::expNeeded(grade)) return;
            exp -= SchedulePlan::expNeeded(grade);
            ++grade;
            if (r.contains("relevancy"))
                for (const Json& link : r["relevancy"]) workCap[link[0].get<size_t>()] += link[1].get<int>();
        };
        int day = 0;
        for (int month = 0; month <= kLastMonth; ++month) {
            for (const auto& [id, o] : openings)
                if (o.hiddenBehind < 0 && monthIndex(o.year, o.month) == month) workOpen[size_t(id)] = true;
            for (int part = 0; part < 3; ++part) {
                bool work = false;
                int chosen = -1, deadline = kLastMonth + 1;
                for (size_t i = 0; i < n; ++i) {
                    const GradeTest& t = kGradeTests[i];
                    int by = monthIndex(t.byYear, t.byMonth);
                    if (reachedAt[i] >= 0 || by >= deadline) continue;
                    int w = workId(t.key), s = studyId(t.key);
                    if (w >= 0 && workOpen[size_t(w)] && workGrade[size_t(w)] < workCap[size_t(w)]) {
                        work = true, chosen = w, deadline = by;
                    } else if (w >= 0 && workOpen[size_t(w)] && month >= kLessonsOpen) {
                        int l = raisingLesson(w, studyGrade);
                        if (l >= 0) work = false, chosen = l, deadline = by;
                    } else if (s >= 0 && month >= kLessonsOpen) {
                        work = false, chosen = s, deadline = by;
                    }
                }
                for (int d = 0; d < 10; ++d, ++day)
                    if (chosen >= 0 && day % 7 != 0) practise(work, chosen);
                for (const auto& [id, o] : openings)
                    if (o.hiddenBehind >= 0 && workGrade[size_t(o.hiddenBehind)] >= 15) workOpen[size_t(id)] = true;
                for (size_t i = 0; i < n; ++i) {
                    int w = workId(kGradeTests[i].key), s = studyId(kGradeTests[i].key);
                    int grade = w >= 0 ? workGrade[size_t(w)] : studyGrade[size_t(s)];
                    if (reachedAt[i] < 0 && grade >= kGradeTests[i].grade) reachedAt[i] = month;
                }
            }
        }
        int last = 0;
        for (size_t i = 0; i < n; ++i) {
            const GradeTest& t = kGradeTests[i];
            EXPECT_GE(reachedAt[i], 0) << t.key << " " << t.grade;
            EXPECT_LT(reachedAt[i], monthIndex(t.byYear, t.byMonth)) << t.key << " " << t.grade << " reached too late";
            last = std::max(last, reachedAt[i]);
        }
        for (int h : {12, 14, 21, 25, 26}) EXPECT_TRUE(workOpen[size_t(h)]) << "hidden work " << kWorkKeys[h];
        std::cout << "seed " << seed << ": every story grade reached by month " << last << " of " << kLastMonth << "\n";
    }
}

}  // namespace
