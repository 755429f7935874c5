/*
 * Shows the city gate and runs its two talks, the chat and the posted notice. Both buttons hide
 * the gate and play a dialogue, and onDialogueEnd brings the gate back. For a notice,
 * m_isChooseLayer carries the visit one stage further: the end of the text opens the choice, and
 * choose pays or refuses and plays a closing dialogue. The yearly flag Every_Year_HuangBang holds
 * the posted notice, with -1 for none.
 */
#include "street/city_gate_layer.h"

#include "engine/director.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/text_tables.h"
#include "home/girl_layer.h"
#include "model/girl.h"
#include "story/event.h"
#include "street/hub_parts.h"

namespace game {

using namespace engine;

namespace {

enum GateZ { PictureZ = 0, FigureZ = 1, BackMenuZ = 2, MenuZ = 3 };

constexpr float kEdge = 30;
constexpr float kChatTop = 30;
constexpr float kNoticeTop = 90;
constexpr float kChoiceSpacing = 15;
constexpr float kChoiceHeight = 0.6f;

}  // namespace

bool CityGateLayer::init() {
    if (!Layer::init()) return false;
    setName("CityGateLayer");
    // Every tap that reaches the gate stops here; menus, boxes and the choice come first.
    TouchListener swallow;
    swallow.priority = 0;
    swallow.swallowTouches = true;
    swallow.onTouchBegan = [](const Touch&) { return true; };
    addTouchListener(swallow);

    m_pGateArray = HubParts::textList("gate");
    m_huangBang = nullptr;
    m_isChooseLayer = false;
    addScenePicture(Background, PictureZ);
    addFigure("images/npc/LiHui_29.png", {0.5f, 0.5f}, {WIDTH * 0.5f, HEIGHT * 0.5f}, FigureZ);
    createTableView();
    m_getBackMenu = PlaceScreen::createBackMenu([this] { getBack(); });
    addChild(m_getBackMenu, BackMenuZ);
    return true;
}

void CityGateLayer::createTableView() {
    struct Button {
        const char* name;
        float top;
        void (CityGateLayer::*tap)();
    };
    const Button buttons[] = {{"chat", kChatTop, &CityGateLayer::chat}, {"notice", kNoticeTop, &CityGateLayer::readNotice}};
    m_tableView = Menu::create();
    m_tableView->setName("gateMenu");
    m_tableView->setPosition(0, 0);
    // Labels are matched to buttons by position, so init must load m_pGateArray first. A short
    // list leaves a button blank but working.
    for (size_t k = 0; k < std::size(buttons); ++k) {
        const Button& b = buttons[k];
        // The handler takes its own copy of the member pointer, because the local button array is
        // gone by the time of a tap.
        auto item = PlaceScreen::labelledButton(k < m_pGateArray.size() ? m_pGateArray[k] : "",
                                                {WIDTH - kEdge, HEIGHT - b.top}, [this, tap = b.tap] { (this->*tap)(); });
        item->setName(b.name);
        m_tableView->addChild(item);
    }
    addChild(m_tableView, MenuZ);
}

Ptr<DialogBoxLayer> CityGateLayer::play(const DialogList& lines) {
    return PlaceScreen::playDialogue(lines, {WIDTH * 0.5f, 0}, selfAs<CityGateLayer>());
}

void CityGateLayer::chat() {
    setVisible(false);
    play(Dialog::create(StreetDialogFile, "citygateChat")->getDialogs_A());
}

void CityGateLayer::readNotice() {
    setVisible(false);
    const int posted = PlaceScreen::flagStatus(Every_Year_HuangBang);
    // The notice is created afresh at each reading, and m_huangBang keeps it for choose to test
    // and pay.
    m_huangBang = posted != -1 ? HuangBang::create() : nullptr;
    // A posted id that names no row (an edited save, or one written with a longer table) is no
    // notice at all.
    if (posted != -1 && !m_huangBang)
        log("city gate: the posted notice " + std::to_string(posted) + " names no row; none is up");
    if (!m_huangBang) {
        play(Dialog::create(StreetDialogFile, "citygate")->getDialogs_A());
        return;
    }
    // Marks this dialogue as the one whose end opens the choice; chat and the no-notice line leave
    // the mark down.
    m_isChooseLayer = true;
    m_dialogLayer = play(makeDialogList({Dialog::createGirdDialog_B(0, m_huangBang->getInfo(), Background)}));
}

void CityGateLayer::onDialogueEnd() {
    setVisible(true);
    PlaceScreen::bringGirlToFront();
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setVisible(true);
    if (m_isChooseLayer) {
        createChooseLayer();
        // Lowered once used, so the dialogue that choose plays ends at the gate and does not open
        // the choice again.
        m_isChooseLayer = false;
    }
}

void CityGateLayer::createChooseLayer() {
    ChoiceOverlay::Options ask;
    std::vector<std::string> labels;
    for (int k = 1; k <= 2; ++k) labels.push_back(TextTables::listText(DataRegistry::OtherTxt, "huangBang", k).value_or(""));
    ask.buttons = ChoiceOverlay::named({"takeNotice", "leaveNotice"}, labels);
    ask.layout.spacing = kChoiceSpacing;
    ask.layout.centre = Vec2{WIDTH * 0.5f, HEIGHT * kChoiceHeight};
    // Tags count up from TakeTag, so takeNotice gets 0 and leaveNotice gets 1; the order of the
    // names above decides which button pays.
    ask.firstTag = TakeTag;
    Weak<CityGateLayer> weak = selfAs<CityGateLayer>();
    m_chooseLayer = ChoiceOverlay::open(ask, [weak](int tag) {
        if (auto gate = weak.lock()) gate->choose(tag);
    });
}

void CityGateLayer::choose(int tag) {
    // Stands for leaving the notice, and also for a take with no notice held.
    const char* key = "huangBangGetBack";
    if (tag == TakeTag && m_huangBang) {
        if (m_huangBang->isMeetConditions()) {
            key = "meetConditions";
            m_huangBang->huangBangadd();
            // With the flag at -1 the next reading finds no notice, so one posting pays once.
            // Unmet conditions leave the flag alone and the girl can try again.
            PlaceScreen::setFlag(Every_Year_HuangBang, -1);
        } else {
            key = "dissatisfy";
        }
    }
    play(Dialog::create(StreetDialogFile, key)->getDialogs_A());
}

void CityGateLayer::getBack() {
    auto hub = opener();
    PlaceScreen::close(
        self(), [hub] { if (hub) hub->getBackAction(); }, [] { Girl::sharedGirl()->loadGirlExpression(); });
}

}  // namespace game
