/*
 * Runs the rest as a chain of dialogues, each handing control back to getBackAction(), which
 * either asks the pin money question or closes the layer. Two flags set at the start decide which:
 * m_isFirst marks the opening dialogue, and m_isPinMoney says a request was drawn. An answer plays
 * one more dialogue, whose end leads to the close.
 */
#include "adventure/rest_layer.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/month_activity.h"
#include "engine/notifications.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/main_person_info.h"

namespace game {

using namespace engine;

namespace {

DialogList restDialog(const char* key) { return Dialog::create(DailyDataFile, key)->getSeasonBackgroundDialog(); }

}  // namespace

Ptr<RestLayer> RestLayer::create() { return makeNode<RestLayer>(); }

bool RestLayer::init() {
    if (!Layer::init()) return false;
    setName("RestLayer");
    m_isPinMoney = false;
    NotificationCenter::shared().post(PAUSE_EVENT);
    m_isFirst = true;
    loadFirstDialog();
    return true;
}

void RestLayer::loadFirstDialog() {
    auto* household = MainPersonInfo::sharedMainPersonInfo();
    DialogList lines;
    // Illness skips the draw, so m_isPinMoney stays false and the next hand-back closes the rest.
    if (household->getIsIll()) {
        lines = restDialog("restIll");
    } else {
        lines = restDialog("rest");
        // Money decides only whether she may ask; a request is drawn only when there is some.
        if (household->getNumberMoney() > 0 && Random::upTo(RequestOneIn) == RequestOneIn) m_isPinMoney = true;
        if (!m_isPinMoney && !lines->empty()) lines->pop_back();
    }
    playDialog(lines, leftEdgePortrait(), selfAs<RestLayer>());
}

void RestLayer::getBackAction() {
    // The request's line stays under the choice: only an answer moves the rest on.
    if (m_isClosed || m_chooseLayer.lock()) return;
    // Clearing m_isFirst makes the hand-back after the answer's dialogue fall through to close()
    // instead of asking again.
    if (m_isFirst && m_isPinMoney) {
        m_isFirst = false;
        m_dialogLayer = askQuestion(restDialog("pinMoney1"), leftEdgePortrait(), selfAs<RestLayer>());
        createChooseLayer();
        return;
    }
    close();
}

void RestLayer::createChooseLayer() {
    std::vector<std::string> labels;
    for (int i = 1; i <= 2; ++i) labels.push_back(TextTables::listText(DataRegistry::OtherTxt, "notPayOrPay", i).value_or(""));
    // The overlay's callback holds the layer weakly, so an answer arriving after the layer is gone
    // does nothing.
    Weak<RestLayer> weak = selfAs<RestLayer>();
    m_chooseLayer = openActivityChoice({"notPay", "pay"}, labels, [weak](int answer) {
        if (auto me = weak.lock()) me->onChoose(answer);
    });
}

void RestLayer::onChoose(int answer) {
    // Must be empty before the answer's dialogue ends, or getBackAction() could still see a choice
    // and not close.
    m_chooseLayer.reset();
    if (auto question = m_dialogLayer.lock()) question->removeFromParent();
    if (answer == 1) {
        playDialogue("notPayPinMoney");
        return;
    }
    // Given whatever the money is: the setter's floor is all that holds it.
    auto* household = MainPersonInfo::sharedMainPersonInfo();
    // Both calls pass a change, not a new balance: 500 becomes 400, then 385.
    household->setMoney(-PinMoney);
    household->setMoney(-PinMoneyExtra);
    playDialogue("payPinMoney");
}

void RestLayer::playDialogue(const char* key) {
    playDialog(restDialog(key), leftEdgePortrait(), selfAs<RestLayer>());
}

void RestLayer::close() {
    // Set before the removal, so a further hand-back returns early and the month is resumed only
    // once.
    m_isClosed = true;
    endMonthActivity(*this);
}

}  // namespace game
