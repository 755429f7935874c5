// The ending verdicts and the gallery lists over a small ending table of the shipped form:
// first holding row, the fallback rows, the special marriage by key (and the normal rows
// when a key has no row), the flag each verdict sets, operators and keys outside the
// vocabulary; the profession and illustration galleries.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "foundation/registry_fixture.h"
#include "model/play_fixture.h"
#include "story/ending.h"
#include "support/json_spot.h"

namespace {

using game::Ending;
using jhtest::Doc;
using jhtest::Spot;

// A dialogue line as the table writes it.
void line(Spot at, const char* talk) {
    at["id"] = 33;
    at["expression"] = 0;
    at["talk"] = talk;
}
// A row appended to a list: its condition (a JSON text) and what it holds.
Spot appendRow(Spot rows, const char* condition) {
    Spot row = rows[rows.size()];
    row["condition"].setJson(condition);
    return row;
}
void world(Spot rows, const char* condition, const char* name, const char* address, const char* talk) {
    Spot ending = appendRow(rows, condition)["ending"];
    ending["name"] = name;
    ending["address"] = address;
    line(ending["dialog"][0], talk);
}
void profession(Spot rows, const char* condition, const char* name, const char* marriage) {
    Spot ending = appendRow(rows, condition)["ending"];
    ending["name"] = name;
    ending["address"] = std::string("images/ending/") + name + ".png";
    ending["bg"] = std::string(name) + "_bg.png";
    ending["fortunetelling"] = std::string(name) + "的签";
    ending["marriage"] = marriage;
    line(ending["dialog"][0], name);
    line(ending["dialog"][1], "……");
}
void marriage(Spot rows, const char* condition, const char* name) {
    Spot m = appendRow(rows, condition)["marriage"];
    m["name"] = name;
    m["address"] = std::string("images/ending/") + name + ".png";
    line(m["dialog"][0], name);
}

// Five profession rows, the last never tested; two special and three normal marriages.
Doc fixtureTable() {
    Doc t;
    world(t["worldEnding"], R"([["charm", 1, 100]])", "太平", "W1.png", "太平年景");
    world(t["worldEnding"], R"([["wit", 1, 100]])", "动荡", "W2.png", "风雨飘摇");
    const Spot professions = t["professionEnding"];
    profession(professions, R"([["charm", 1, 100]])", "花魁", "keyB");
    // A flag compared with 0 holds while the flag is 0.
    profession(professions, R"([["wit", 1, 100], ["First_Der_Marry", 0, 0]])", "学士", "");
    // A key outside the vocabulary reads -1.
    profession(professions, R"([["noSuchKey", 1, -1]])", "无名", "");
    // An operator other than 1, -1 and 0 never fails a row.
    profession(professions, R"([["wit", 5, 0], ["feel", 1, 50]])", "琴师", "noSuchMarriage");
    profession(professions, R"([["charm", 1, 10]])", "村姑", "");
    marriage(t["specialMarriageEnding"], R"(["A", "keyA"])", "甲缘");
    marriage(t["specialMarriageEnding"], R"(["B", "keyB"])", "乙缘");
    marriage(t["normalMarriageEnding"], R"([["affine", 1, 100]])", "良缘");
    marriage(t["normalMarriageEnding"], R"([["feel", 1, 100]])", "知音");
    marriage(t["normalMarriageEnding"], R"([["affine", 1, 999]])", "独身");
    for (int i = 0; i < 73; ++i) {
        // Rows 1-70 name an opening profession in turn; row 71 names none of them.
        std::string open = i < 70 ? Ending::chahuaOpenNames()[size_t(i % 14)] : "不在名单";
        const Spot row = t["chahua"][i];
        row["OpenName"] = open;
        row["name"] = "图" + std::to_string(i + 1);
        row["address"] = "images/chahua/" + std::to_string(i + 1) + ".png";
    }
    return t;
}

class EndingTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        saved = game::DataRegistry::EndingTxt;
        jhtest::setTable(game::DataRegistry::EndingTxt, fixtureTable().dump());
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
    jhtest::currentRecord()["chahua"][2] = 1;
    entries = Ending::getChahuaArray();
    for (size_t i = 0; i < 71; ++i) {
        bool open = i < 70 && i % 14 == 2;
        EXPECT_EQ(entries[i]->getName(), open ? "图" + std::to_string(i + 1) : Ending::LockedName) << i;
    }
    // A row whose opening name is none of the fourteen stays locked whatever the flags.
    for (const Spot& f : jhtest::currentRecord()["chahua"].elements()) f = 1;
    EXPECT_EQ(Ending::getChahuaArray()[70]->getName(), Ending::LockedName);
    EXPECT_EQ(Ending::getChahuaArray()[69]->getName(), "图70");
}

}  // namespace
