// The ending verdicts and the gallery lists over a small ending table of the shipped form:
// first holding row, the fallback rows, the special marriage by key (and the normal rows
// when a key has no row), the flag each verdict sets, operators and keys outside the
// vocabulary; the profession and illustration galleries.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "model/play_fixture.h"
#include "story/ending.h"

namespace {

using game::Ending;
using game::Json;

// Five profession rows, the last never tested; two special and three normal marriages.
Json fixtureTable() {
    auto line = [](const char* talk) { return Json{{"id", 33}, {"expression", 0}, {"talk", talk}}; };
    auto profession = [&](Json condition, const char* name, const char* marriage) {
        return Json{{"condition", condition},
                    {"ending",
                     {{"name", name}, {"address", std::string("images/ending/") + name + ".png"},
                      {"bg", std::string(name) + "_bg.png"}, {"fortunetelling", std::string(name) + "的签"},
                      {"marriage", marriage}, {"dialog", Json::array({line(name), line("……")})}}}};
    };
    auto marriage = [&](Json condition, const char* name) {
        return Json{{"condition", condition},
                    {"marriage", {{"name", name}, {"address", std::string("images/ending/") + name + ".png"},
                                  {"dialog", Json::array({line(name)})}}}};
    };
    Json t;
    t["worldEnding"] = Json::array({
        Json{{"condition", Json::parse(R"([["charm", 1, 100]])")},
             {"ending", {{"name", "太平"}, {"address", "W1.png"}, {"dialog", Json::array({line("太平年景")})}}}},
        Json{{"condition", Json::parse(R"([["wit", 1, 100]])")},
             {"ending", {{"name", "动荡"}, {"address", "W2.png"}, {"dialog", Json::array({line("风雨飘摇")})}}}},
    });
    t["professionEnding"] = Json::array({
        profession(Json::parse(R"([["charm", 1, 100]])"), "花魁", "keyB"),
        // A flag compared with 0 holds while the flag is 0.
        profession(Json::parse(R"([["wit", 1, 100], ["First_Der_Marry", 0, 0]])"), "学士", ""),
        // A key outside the vocabulary reads -1.
        profession(Json::parse(R"([["noSuchKey", 1, -1]])"), "无名", ""),
        // An operator other than 1, -1 and 0 never fails a row.
        profession(Json::parse(R"([["wit", 5, 0], ["feel", 1, 50]])"), "琴师", "noSuchMarriage"),
        profession(Json::parse(R"([["charm", 1, 10]])"), "村姑", ""),
    });
    t["specialMarriageEnding"] = Json::array({
        marriage(Json::parse(R"(["A", "keyA"])"), "甲缘"),
        marriage(Json::parse(R"(["B", "keyB"])"), "乙缘"),
    });
    t["normalMarriageEnding"] = Json::array({
        marriage(Json::parse(R"([["affine", 1, 100]])"), "良缘"),
        marriage(Json::parse(R"([["feel", 1, 100]])"), "知音"),
        marriage(Json::parse(R"([["affine", 1, 999]])"), "独身"),
    });
    Json chahua = Json::array();
    for (int i = 0; i < 73; ++i) {
        // Rows 1-70 name an opening profession in turn; row 71 names none of them.
        std::string open = i < 70 ? Ending::chahuaOpenNames()[size_t(i % 14)] : "不在名单";
        chahua.push_back({{"OpenName", open}, {"name", "图" + std::to_string(i + 1)},
                          {"address", "images/chahua/" + std::to_string(i + 1) + ".png"}});
    }
    t["chahua"] = chahua;
    return t;
}

class EndingTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        saved = game::DataRegistry::EndingTxt;
        game::DataRegistry::EndingTxt = std::make_shared<const Json>(fixtureTable());
        takeOffEverything();
        for (const char* key : {"charm", "wit", "feel", "affine"}) setAttribute(key, 0);
    }
    void TearDown() override {
        game::DataRegistry::EndingTxt = saved;
        PlayTest::TearDown();
    }
    // The cross-play flags named by the format that are 1.
    static std::vector<int> setFlags(const char* format, int count) {
        std::vector<int> set;
        for (int k = 0; k < count; ++k) {
            char name[40];
            std::snprintf(name, sizeof name, format, k);
            if (game::OverallSituationEvent::getEventByEventName(name)->getEventStatus() == 1) set.push_back(k);
        }
        return set;
    }
    static std::vector<std::string> insets(const game::DialogList& lines) {
        std::vector<std::string> v;
        for (const auto& d : *lines) v.push_back(d->getInset());
        return v;
    }
    game::DataTable saved;
};

TEST_F(EndingTest, TheWorldIsTheFirstRowThatHoldsTheLastOneIncluded) {
    struct Case {
        int charm, wit;
        const char* name;
        int flag;
        const char* why;
    };
    const Case cases[] = {
        {200, 200, "太平", 0, "both hold: the first"},
        {0, 200, "动荡", 1, "the last row holds by its own test"},
        {0, 0, "动荡", 1, "nothing holds: the last row all the same"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        game::Event::initEventData(false);
        setAttribute("charm", c.charm);
        setAttribute("wit", c.wit);
        auto e = Ending::judgeWorldEnding();
        EXPECT_EQ(e->getWorldName(), c.name);
        EXPECT_EQ(setFlags("worldEnding%d", 2), std::vector<int>{c.flag});
        ASSERT_EQ(e->getWorldDialogArray()->size(), 1u);
        EXPECT_EQ(insets(e->getWorldDialogArray())[0], "images/gameScene/" + e->getWorldAddress());
        EXPECT_EQ(e->getWorldDialogArray()->front()->getBackground(), "");
    }
}

TEST_F(EndingTest, TheProfessionIsTheFirstTestedRowThatHoldsOrTheLastRow) {
    struct Case {
        int charm, wit, feel, derMarry;
        const char* name;
        int row;
        const char* why;
    };
    const Case cases[] = {
        {200, 200, 200, 0, "花魁", 1, "the first row wins over the later ones"},
        {0, 200, 0, 0, "学士", 2, "a flag equal to 0 holds while it is 0"},
        {0, 200, 60, 1, "琴师", 4, "an unknown key reads -1; an operator 5 never fails"},
        {0, 0, 0, 0, "村姑", 5, "nothing holds: the last row"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        game::Event::initEventData(false);
        setAttribute("charm", c.charm);
        setAttribute("wit", c.wit);
        setAttribute("feel", c.feel);
        setFlag("First_Der_Marry", c.derMarry);
        auto e = Ending::judgeWorldEnding();
        e->judgeProfessionEnding();
        EXPECT_EQ(e->getProfessionName(), c.name);
        EXPECT_EQ(Ending::chooseProfessionRow(), c.row);
        EXPECT_EQ(setFlags("professionEnding%d", 72), std::vector<int>{c.row - 1});
        EXPECT_EQ(e->getProfessionAddress(), std::string("images/ending/") + c.name + ".png");
        EXPECT_EQ(e->getFortunetelling(), std::string(c.name) + "的签");
        EXPECT_EQ(e->getBg(), std::string(c.name) + "_bg.png");
        EXPECT_EQ(insets(e->getProfessionDialogArray()),
                  std::vector<std::string>(2, std::string("images/gameScene/") + c.name + "_bg.png"));
    }
    // With every earlier row failing, a last row whose own triples would hold is still
    // reached only as the fallback.
    game::Event::initEventData(false);
    setAttribute("charm", 50);
    EXPECT_EQ(Ending::chooseProfessionRow(), 5);
}

TEST_F(EndingTest, TheMarriageFollowsTheProfessionsKeyOrElseTheNormalRows) {
    struct Case {
        int charm, wit, feel, affine;
        const char* profession;
        const char* marriage;
        int flag;
        const char* why;
    };
    // Two special rows (flags 0, 1), then three normal rows (flags 2, 3, 4).
    const Case cases[] = {
        {200, 0, 0, 200, "花魁", "乙缘", 1, "key B: the second special row, normal rows not looked at"},
        {0, 200, 0, 200, "学士", "良缘", 2, "no key: normal row 1 holds and sets flag s"},
        {0, 200, 200, 0, "学士", "知音", 3, "normal row 2"},
        {0, 200, 0, 0, "学士", "独身", 4, "nothing holds: the last normal row, flag s + m - 1"},
        {0, 200, 60, 200, "琴师", "良缘", 2, "a key without a special row: the normal rows decide"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        game::Event::initEventData(false);
        setAttribute("charm", c.charm);
        setAttribute("wit", c.wit);
        setAttribute("feel", c.feel);
        setAttribute("affine", c.affine);
        if (std::string(c.profession) == "琴师") setFlag("First_Der_Marry", 1);
        auto e = Ending::judgeWorldEnding();
        e->judgeProfessionEnding();
        ASSERT_EQ(e->getProfessionName(), c.profession);
        engine::logrec::clear();
        e->judgeMarriageEnding();
        EXPECT_EQ(e->getMarriageName(), c.marriage);
        EXPECT_EQ(setFlags("marriageEnding%d", 41), std::vector<int>{c.flag});
        EXPECT_EQ(insets(e->getMarriageDialogArray()), std::vector<std::string>{e->getMarriageAddress()});
        EXPECT_EQ(engine::logrec::contains("no special marriage for the key"), e->getMarriage() == "noSuchMarriage");
    }
}

TEST_F(EndingTest, TheProfessionGalleryReadsItsFlagsByPosition) {
    auto locked = Ending::getEndingIncludeArray();
    ASSERT_EQ(locked.size(), 5u);
    for (const auto& e : locked) {
        EXPECT_EQ(e->getName(), Ending::LockedName);
        EXPECT_EQ(e->getPathStr(), Ending::LockedPicture);
    }
    // Position 3 + 2 + 1 of the cross-play list is the first profession's flag.
    game::OverallSituationEvent::m_OverallSituationEventArray()[5]->setEventStatus(1);
    setCrossPlayFlag("professionEnding3", 1);
    auto open = Ending::getEndingIncludeArray();
    EXPECT_EQ(open[0]->getName(), "花魁");
    EXPECT_EQ(open[0]->getPathStr(), "images/ending/花魁.png");
    EXPECT_EQ(open[3]->getName(), "琴师");
    EXPECT_EQ(open[1]->getName(), Ending::LockedName);

    // The shipped table: one entry per profession row.
    game::DataRegistry::EndingTxt = saved;
    EXPECT_EQ(Ending::getEndingIncludeArray().size(), 72u);
}

TEST_F(EndingTest, IllustrationsOpenByTheirProfessionFlagAndRowsAfterTheSeventyFirstAlways) {
    auto entries = Ending::getChahuaArray();
    ASSERT_EQ(entries.size(), 73u);
    for (size_t i = 0; i < 71; ++i) EXPECT_EQ(entries[i]->getName(), Ending::LockedName) << i;
    EXPECT_EQ(entries[71]->getName(), "图72");
    EXPECT_EQ(entries[72]->getPathStr(), "images/chahua/73.png");

    // Flag 3 is "经营发屋": rows 3, 17, 31, 45 and 59 name it.
    game::DataRegistry::RecordTxt["chahua"][2] = 1;
    entries = Ending::getChahuaArray();
    for (size_t i = 0; i < 71; ++i) {
        bool open = i < 70 && i % 14 == 2;
        EXPECT_EQ(entries[i]->getName(), open ? "图" + std::to_string(i + 1) : Ending::LockedName) << i;
    }
    // A row whose opening name is none of the fourteen stays locked whatever the flags.
    for (auto& f : game::DataRegistry::RecordTxt["chahua"]) f = 1;
    EXPECT_EQ(Ending::getChahuaArray()[70]->getName(), Ending::LockedName);
    EXPECT_EQ(Ending::getChahuaArray()[69]->getName(), "图70");
}

}  // namespace
