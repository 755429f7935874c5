#include "plot/new_year_layer.h"

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/main_person_info.h"
#include "plot/festival_choice_overlay.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kButton = "images/Common/duihuaanniu.png";
constexpr const char* kButtonPressed = "images/Common/duihuaanniu-anxia.png";
constexpr float kButtonTextSize = 28;
constexpr float kButtonGap = 15;

// A button picture with its text centred on it.
Ptr<Node> captioned(const char* picture, const std::string& text) {
    auto sp = Sprite::create(picture);
    auto label = Label::create(text, MVFONT, kButtonTextSize);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(sp->getContentSize().width / 2, sp->getContentSize().height / 2);
    sp->addChild(label);
    return sp;
}

}  // namespace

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

    std::vector<Ptr<MenuItem>> items;
    Weak<NewYearLayer> weak = selfAs<NewYearLayer>();
    for (int tag = 0; tag < int(Envelopes.size()); ++tag) {
        const std::string text = TextTables::choiceText(DataRegistry::OtherTxt, "newYear", tag).value_or("");
        auto item = MenuItemSprite::create(captioned(kButton, text), captioned(kButtonPressed, text),
                                           [weak, tag](MenuItem*) {
                                               if (auto self = weak.lock()) self->onChoose(tag);
                                           });
        item->setName(Envelopes[size_t(tag)].control);
        item->setTag(tag);
        items.push_back(item);
    }
    auto menu = Menu::create(items);
    menu->setName("envelopeMenu");
    menu->alignItemsVertically(kButtonGap);
    menu->setPosition(WIDTH * 0.5f, HEIGHT * 0.6f);
    m_chooseLayer = festival::layChoiceOverlay(menu, DialogBoxZ);
}

void NewYearLayer::onChoose(int tag) {
    if (tag < 0 || size_t(tag) >= Envelopes.size() || !m_chooseLayer.lock()) return;
    auto keep = selfAs<NewYearLayer>();
    if (auto box = m_dialogLayer.lock()) box->removeFromParent();
    if (auto overlay = m_chooseLayer.lock()) overlay->removeFromParent();
    m_dialogLayer.reset();
    m_chooseLayer.reset();

    const Envelope& e = Envelopes[size_t(tag)];
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    info->setMoney(e.money);
    info->setFatigue(e.fatigue);

    auto reply = festival::lines("newYear2");
    if (e.lineLeftOut - 1 < reply->size()) reply->erase(reply->begin() + long(e.lineLeftOut - 1));
    m_isReplying = true;
    play(reply);
}

}  // namespace game
