/*
 * Runs the birthday as a chain of dialogue boxes in which m_isFirst tells getBackAction whether
 * the opening or the meal dialogue has ended. The opening leads to the question and its menu;
 * chooseMeal stores the tag, applies the meal and plays the meal dialogue, and m_selectIndex then
 * picks the closing line.
 */
#include "plot/girl_birthday_layer.h"

#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/text_tables.h"
#include "model/main_person_info.h"
#include "plot/plot_dialogue.h"

namespace game {

using namespace engine;

namespace {

DialogList linesOf(const char* key) { return Dialog::create(PlotDialogFiles::Daily, key)->getDialogs_A(); }

}  // namespace

const std::array<GirlBirthdayLayer::Meal, 4>& GirlBirthdayLayer::meals() {
    // These are changes, not totals: tag 2 takes 200 money and lowers fatigue by 120.
    static const std::array<Meal, 4> m = {{{-30, -20}, {-80, -55}, {-200, -120}, {-400, -220}}};
    return m;
}

Ptr<GirlBirthdayLayer> GirlBirthdayLayer::create() { return makeNode<GirlBirthdayLayer>(); }

// The opening is already showing when the runner is set; that is early enough, because the runner
// is first read for the closing line.
Ptr<Node> GirlBirthdayLayer::open(const Ptr<BackActionDelegate>& runner) {
    auto birthday = create();
    setDialyDelegate(runner);
    return birthday;
}

bool GirlBirthdayLayer::init() {
    if (!Layer::init()) return false;
    setName("GirlBirthdayLayer");
    m_selectIndex = 0;
    m_isFirst = true;
    showBox(linesOf("girlBirthday1"), selfAs<GirlBirthdayLayer>());
    return true;
}

Ptr<DialogBoxLayer> GirlBirthdayLayer::showBox(const DialogList& lines, const Ptr<BackActionDelegate>& delegate) {
    return showPlotBox(lines, delegate);
}

void GirlBirthdayLayer::getBackAction() {
    if (m_isFirst) {
        askTheMeal();
        return;
    }
    // The closing line of the meal chosen; its end is the runner's.
    auto lines = makeDialogList();
    auto all = linesOf("girlBirthday4");
    // The text table may hold fewer lines than there are meals; the list then stays empty but
    // still goes to showBox with the runner.
    if (size_t(m_selectIndex) < all->size())
        lines->push_back((*all)[size_t(m_selectIndex)]);
    else
        logf("girl's birthday: no closing line for meal %d", m_selectIndex);
    showBox(lines, m_dialyDelegate.lock());
}

void GirlBirthdayLayer::askTheMeal() {
    m_dialogBoxLayer = showBox(linesOf("girlBirthday2"), selfAs<GirlBirthdayLayer>());
    ChoiceOverlay::Options ask;
    std::vector<std::string> labels;
    // A missing label becomes an empty string instead of being skipped, so each position still
    // matches its meal.
    for (int i = 0; i < int(meals().size()); ++i)
        labels.push_back(TextTables::choiceText(DataRegistry::OtherTxt, "birthdayGift", i).value_or(""));
    ask.buttons = ChoiceOverlay::labelled(labels, "meal", 0);
    // Tags start at 0 because chooseMeal uses the tag unchecked as an index into meals().
    ask.firstTag = 0;
    ask.layout.spacing = MealSpacing;
    // Held weakly, so the menu's callback does not keep the controller alive.
    Weak<GirlBirthdayLayer> weak = selfAs<GirlBirthdayLayer>();
    // Over the question's pictures, so that the four meals stay in sight and in reach.
    m_chooseLayer = ChoiceOverlay::open(ask, [weak](int tag) {
        if (auto me = weak.lock()) me->chooseMeal(tag);
    });
    m_isFirst = false;
}

void GirlBirthdayLayer::chooseMeal(int tag) {
    if (auto question = m_dialogBoxLayer.lock()) question->removeFromParent();
    m_selectIndex = tag;
    const Meal& meal = meals()[size_t(tag)];
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    info->setMoney(meal.money);
    info->setFatigue(meal.fatigue);
    showBox(linesOf("girlBirthday3"), selfAs<GirlBirthdayLayer>());
}

}  // namespace game
