/*
 * Turns the chosen answer into a single list of lines, the branch first and for answer 1 the
 * outcome after it, and plays it in one go. The draw and the fee are settled while the list is
 * built, before its dialogue starts.
 */
#include "plot/fortunetelling_layer.h"

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "model/main_person_info.h"
#include "plot/plot_dialogue.h"
#include "story/ending.h"

namespace game {

namespace {

constexpr const char* kSuccessKey = "First_Fortune_Telling_Success";
constexpr const char* kFailKey = "First_Fortune_Telling_Fail";

// The const covers only the handle: the list behind it grows in place.
void append(const DialogList& to, const DialogList& lines) { to->insert(to->end(), lines->begin(), lines->end()); }

}  // namespace

std::string FortunetellingLayer::getFortunetellingName() {
    // The row is the one the ending judge chooses, so the two can never disagree.
    const int row = Ending::chooseProfessionRow();
    // Without a word the result is empty, so the success line is spoken with nothing added.
    auto word = Ending::professionFortune(row);
    if (!word) {
        engine::log("fortune-teller: no profession ending to foretell");
        return "";
    }
    return *word;
}

DialogList FortunetellingLayer::getSuccessDialog() {
    DialogList lines = Dialog::create(PlotDialogFiles::Daily, kSuccessKey)->getDialogs_A();
    if (!lines->empty()) lines->front()->setTalk(lines->front()->getTalk() + getFortunetellingName());
    return lines;
}

void FortunetellingLayer::chooseAnswer(int k) {
    DialogList lines = getBranchDialog()->getBranchDialog(k);
    if (k == 1) {
        // A draw of 79 still succeeds and 80 is the first to fail.
        if (engine::Random::range(0, 99) < SuccessChance) {
            append(lines, getSuccessDialog());
            // Once per reading, however many lines the success takes.
            MainPersonInfo::sharedMainPersonInfo()->setMoney(-Fee);
        } else {
            append(lines, Dialog::create(PlotDialogFiles::Daily, kFailKey)->getDialogs_A());
        }
    }
    playBranch(lines);
}

}  // namespace game
