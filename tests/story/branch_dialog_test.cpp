// The branching record: labels, intro and question lines, the picture carried from the intro
// into the question (and kept for the rest of the run), answers built afresh for each call.
// The entries come from a fixture file under a name of its own, read like any other file.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "story/branch_dialog.h"
#include "story/dialog_tables.h"
#include "story/dialogue_fixture.h"

namespace {

using game::BranchDialog;
using game::DialogTables;
using Pictures = std::vector<std::string>;

const std::string kFile = std::string(JH_SOURCE_DIR) + "/tests/story/fixtures/branch_fixture.json";
const std::string kMonkeys = "images/event/MiaoHui_2.png";

class BranchDialogTest : public dtest::DialogueTest {};

TEST_F(BranchDialogTest, LabelsIntroAndQuestionOfTheEntry) {
    auto b = BranchDialog::create(kFile, "askAboutTheFair");
    EXPECT_EQ(b->getChooseArray(), (std::vector<std::string>{"去看耍猴", "去买糖人", "回家"}));
    ASSERT_EQ(b->getDialogArray1()->size(), 2u);
    ASSERT_EQ(b->getDialogArray2()->size(), 2u);
    EXPECT_EQ((*b->getDialogArray1())[1]->getInset(), kMonkeys);
    EXPECT_EQ((*b->getDialogArray2())[0]->getTalk(), "想去看看吗？");
    EXPECT_EQ((*b->getDialogArray2())[1]->getInset(), "");
    EXPECT_EQ(b->getFileName(), "");  // the scene's own to set
}

TEST_F(BranchDialogTest, QuestionOpensOnTheIntrosLastPictureForTheRestOfTheRun) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::seed(seed);
        auto b = BranchDialog::create(kFile, "askAboutTheFair");
        EXPECT_EQ((*b->getDialogArray2())[0]->getInset(), kMonkeys) << "seed " << seed;
    }
    // The loaded entry's first question row holds the picture alone now.
    const game::DialogEntry* entry = DialogTables::rows(kFile, "askAboutTheFair");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->question[0].insetList);
    EXPECT_EQ(entry->question[0].insets, (Pictures{kMonkeys, kMonkeys}));
}

// Rows [A, B] then [A, C]: a first row on A hands its list to the second, in the loaded
// entry's rows, for good; a first row on B leaves the second as it was.
TEST_F(BranchDialogTest, InsetCarryOverChangesTheLoadedEntryForGood) {
    const Pictures ab = {"images/event/A.png", "images/event/B.png"};
    bool sawA = false, sawB = false;
    for (uint32_t seed = 1; seed < 40 && !(sawA && sawB); ++seed) {
        DialogTables::reset();  // the file read afresh
        engine::Random::seed(seed);
        auto intro = BranchDialog::create(kFile, "carryOver")->getDialogArray1();
        ASSERT_EQ(intro->size(), 3u);
        EXPECT_EQ((*intro)[2]->getInset(), "");  // no alternatives, no inset
        const Pictures& second = DialogTables::rows(kFile, "carryOver")->intro[1].insets;
        if ((*intro)[0]->getInset() == "images/event/A.png") {
            sawA = true;
            EXPECT_EQ(second, ab);
            EXPECT_EQ((*intro)[1]->getInset(), "images/event/A.png");
            // A later play of the entry draws the second row from the first row's list.
            std::set<std::string> later;
            for (int i = 0; i < 30; ++i) later.insert((*BranchDialog::create(kFile, "carryOver")->getDialogArray1())[1]->getInset());
            EXPECT_FALSE(later.count("images/event/C.png"));
        } else {
            sawB = true;
            EXPECT_EQ(second, (Pictures{"images/event/A.png", "images/event/C.png"}));
        }
    }
    EXPECT_TRUE(sawA && sawB);
}

TEST_F(BranchDialogTest, WithoutAnIntroPictureTheQuestionDrawsItsOwn) {
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed < 30; ++seed) {
        engine::Random::seed(seed);
        seen.insert((*BranchDialog::create(kFile, "noPictureAtTheEnd")->getDialogArray2())[0]->getInset());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"images/event/Ye_1.png", "images/event/Ye_2.png"}));
    EXPECT_EQ(DialogTables::rows(kFile, "noPictureAtTheEnd")->question[0].insets.size(), 2u);
}

TEST_F(BranchDialogTest, AnswersAreBuiltAfreshForEachChoice) {
    auto b = BranchDialog::create(kFile, "askAboutTheFair");
    auto first = b->getBranchDialog(2);
    auto second = b->getBranchDialog(2);
    ASSERT_EQ(first->size(), 2u);
    ASSERT_EQ(second->size(), 2u);
    EXPECT_NE(first, second);
    EXPECT_NE((*first)[0], (*second)[0]);
    EXPECT_EQ((*first)[0]->getTalk(), "糖人真甜。");
    first->clear();  // the box consumes one; the other stays whole
    EXPECT_EQ(second->size(), 2u);
    // Choice k means entry k of the answers, in label order.
    EXPECT_EQ((*b->getBranchDialog(1))[0]->getTalk(), "好厉害的猴儿！");
    EXPECT_EQ((*b->getBranchDialog(3))[0]->getTalk(), "天色不早，回去吧。");

    engine::logrec::clear();
    EXPECT_TRUE(b->getBranchDialog(0)->empty());
    EXPECT_TRUE(b->getBranchDialog(4)->empty());
    EXPECT_TRUE(engine::logrec::contains("has no answer 4"));
}

TEST_F(BranchDialogTest, MissingEntryGivesEmptyPartsAndOneLogLine) {
    engine::logrec::clear();
    auto b = BranchDialog::create(kFile, "noSuchScene");
    EXPECT_TRUE(b->getChooseArray().empty());
    EXPECT_TRUE(b->getDialogArray1()->empty());
    EXPECT_TRUE(b->getDialogArray2()->empty());
    EXPECT_TRUE(b->getBranchDialog(1)->empty());
    int lines = 0;
    for (const auto& l : engine::logrec::lines()) lines += l == DialogTables::missingEntryLine(kFile, "noSuchScene");
    EXPECT_EQ(lines, 2);  // the record's making and the answer asked for
}

}  // namespace
