/*
 * Plays New Year's Eve in three steps: greeting, question with two envelopes, reply. Every
 * dialogue box ends in getBackAction, which tells the steps apart by m_isFirst, m_isReplying and
 * whether the choice overlay still exists. onChoose is the only way from the question to the
 * reply, and the reply's end removes the layer and lets the month run again.
 */
#include "plot/new_year_layer.h"

#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/main_person_info.h"
#include "story/choice_overlay.h"

namespace game {

using namespace engine;

Ptr<NewYearLayer> NewYearLayer::create() {
    auto layer = makeNode<NewYearLayer>();
    layer->addChild(festival::background());
    auto greeting = makeDialogList();
    if (auto line = festival::oneOfFirst("newYear0", 4)) greeting->push_back(line);
    layer->play(greeting);
    festival::pauseMonth();
    return layer;
}

bool NewYearLayer::init() {
    if (!Layer::init()) return false;
    setName("NewYearLayer");
    return true;
}

void NewYearLayer::play(const DialogList& lines) {
    festival::play(lines, {WIDTH * 0.5f, 0}, selfAs<NewYearLayer>());
}

void NewYearLayer::getBackAction() {
    // The question waits under the overlay; only an envelope goes on from there.
    if (m_chooseLayer.lock()) return;
    // Keeps the layer alive through removeFromParent and the calls that follow it.
    auto keep = selfAs<NewYearLayer>();
    if (m_isFirst) {
        m_isFirst = false;
        showQuestion();
    } else if (m_isReplying) {
        m_isReplying = false;
        removeFromParent();
        festival::showGirlFigure(false);
        festival::resumeMonth();
    }
}

void NewYearLayer::showQuestion() {
    auto box = festival::play(festival::lines("newYear1"), {WIDTH * 0.5f, 0}, selfAs<NewYearLayer>());
    if (!box) return;
    m_dialogLayer = box;

    // The two envelopes in one column above the question, tagged by their place in Envelopes.
    ChoiceOverlay::Options ask;
    for (int tag = 0; tag < int(Envelopes.size()); ++tag)
        ask.buttons.push_back({Envelopes[size_t(tag)].control,
                               TextTables::choiceText(DataRegistry::OtherTxt, "newYear", tag).value_or("")});
    ask.layout.centre = Vec2{WIDTH * 0.5f, HEIGHT * 0.6f};
    ask.firstTag = 0;
    Weak<NewYearLayer> weak = selfAs<NewYearLayer>();
    m_chooseLayer = ChoiceOverlay::open(ask, [weak](int tag) {
        if (auto self = weak.lock()) self->onChoose(tag);
    });
}

// A tag outside the table is ignored, and so is a second choice, because the first one clears
// m_chooseLayer.
void NewYearLayer::onChoose(int tag) {
    if (tag < 0 || size_t(tag) >= Envelopes.size() || !m_chooseLayer.lock()) return;
    auto keep = selfAs<NewYearLayer>();
    if (auto box = m_dialogLayer.lock()) box->removeFromParent();
    if (auto overlay = m_chooseLayer.lock()) overlay->removeFromParent();
    m_dialogLayer.reset();
    // Cleared by hand because the overlay may outlive its removal for a moment; while the weak
    // pointer still locks, getBackAction would ignore the reply's end.
    m_chooseLayer.reset();

    const Envelope& e = Envelopes[size_t(tag)];
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    // These setters take a change, not a new total: the small envelope passes -300 and -30.
    info->setMoney(e.money);
    info->setFatigue(e.fatigue);

    auto reply = festival::lines("newYear2");
    // lineLeftOut counts from 1, the list from 0. The small envelope's 2 erases index 1 and the
    // large one's 1 erases index 0; a reply too short to hold that line is left as it is.
    if (e.lineLeftOut - 1 < reply->size()) reply->erase(reply->begin() + long(e.lineLeftOut - 1));
    m_isReplying = true;
    play(reply);
}

}  // namespace game
