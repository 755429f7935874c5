/*
 * The theatre door is built here, together with what happens when the girl tries it. init() lays
 * out picture, figure and buttons, then plays the sealing dialogue if the month calls for it.
 * Later the enter button picks one of three outcomes from two story flags and the bag's props.
 * isHaveTicket() leaves the found ticket in m_ticket, and enter() takes that object out of the
 * bag.
 */
#include "street/li_chun_park_layer.h"

#include <algorithm>

#include "foundation/config.h"
#include "model/bags_goods_layer.h"
#include "model/main_person_info.h"
#include "story/event.h"
#include "street/hub_parts.h"

namespace game {

using namespace engine;

namespace {

enum TheatreZ { PictureZ = 0, FigureZ = 1, MenuZ = 2, BackMenuZ = 3 };

constexpr float kEdge = 30;
constexpr float kEnterTop = 50;

}  // namespace

// The labels are read before createTableView(), which needs the first of them. The sealing
// dialogue comes last, over a finished screen.
bool LiChunParkLayer::init() {
    if (!Layer::init()) return false;
    setName("LiChunParkLayer");
    m_liChunParkArray = HubParts::textList("liChunParkArray");
    addScenePicture("images/gameScene/ChangJing_17.png", PictureZ);
    addFigure("images/npc/LiHui_14.png", {0.5f, 0}, {WIDTH * 0.5f, 0}, FigureZ);
    createTableView();
    m_getBackMenu = PlaceScreen::createBackMenu([this] { close(); });
    addChild(m_getBackMenu, BackMenuZ);
    createShutdownDialog();
    return true;
}

void LiChunParkLayer::createTableView() {
    // front() on an empty vector is undefined, so a missing text list gives a button without
    // caption.
    auto item = PlaceScreen::labelledButton(m_liChunParkArray.empty() ? "" : m_liChunParkArray.front(),
                                            {WIDTH - kEdge, HEIGHT - kEnterTop}, [this] { enter(); });
    item->setName("enter");
    m_tableView = Menu::create({item});
    m_tableView->setName("theatreMenu");
    m_tableView->setPosition(0, 0);
    addChild(m_tableView, MenuZ);
}

void LiChunParkLayer::createShutdownDialog() {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    if (info->getNumberYear() != ShutdownYear || info->getRealMonth() != ShutdownMonth) return;
    if (PlaceScreen::flagStatus(First_Theatre_Shutdown) != 0) return;
    // The troupe's master tells it from the left of the door.
    playDialogue("First_Theatre_Shutdown", {OFFSET * 0.5f, 0});
    // Raised as soon as the dialogue starts, so it plays once, and enter() turns her away already
    // during this visit.
    PlaceScreen::setFlag(First_Theatre_Shutdown, 1);
}

// m_ticket is assigned on every call, so a search that finds nothing also clears an earlier
// result.
bool LiChunParkLayer::isHaveTicket() {
    const auto& props = BagsGoodsLayer::m_PropArray;
    auto it = std::find_if(props.begin(), props.end(), [](const PropPtr& p) { return p && p->getID() == TicketId; });
    m_ticket = it != props.end() ? *it : nullptr;
    return m_ticket != nullptr;
}

void LiChunParkLayer::enter() {
    DialogList lines;
    // The seal is tested first, so a ticket still in the bag is neither looked for nor used up.
    if (PlaceScreen::flagStatus(First_Theatre_Shutdown) == 1) {
        lines = Dialog::create(StreetDialogFile, "liChunYuanNoOpen")->getDialogs_A();
    } else if (isHaveTicket() && PlaceScreen::flagStatus(First_JingXian_GiveTicket) == 1) {
        lines = Dialog::create(StreetDialogFile, "First_Enter_Acotr")->getDialogs_A();
        // One random opera is appended to the entrance lines, so both play through a single
        // dialogue box.
        auto opera = Dialog::create(StreetDialogFile, "traditionakOpera")->getRandomDialogs();
        lines->insert(lines->end(), opera->begin(), opera->end());
        // That very ticket is torn; another held stays for another show.
        auto& props = BagsGoodsLayer::m_PropArray;
        if (auto it = std::find(props.begin(), props.end(), m_ticket); it != props.end()) props.erase(it);
        m_ticket.reset();
        PlaceScreen::setFlag(First_Playgoing, 1);
    } else {
        lines = Dialog::create(StreetDialogFile, "liChunYuanNoTicket")->getDialogs_A();
    }
    playDialogue(lines, {WIDTH * 0.5f, 0});
}

}  // namespace game
