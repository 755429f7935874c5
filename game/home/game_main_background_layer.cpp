/*
 * Draws the home room in three layers: the season's view at order 0, the room picture at order 1
 * and the flowerpot at order 2. init places the room picture alone; the other two come with
 * setSeasonByMonth and are replaced when the season changes. Entering the layer while a new game
 * is starting also hides the home controls and starts the first month through HomeScreenLinks,
 * whose functions may be empty and are tested before a call.
 */
#include "home/game_main_background_layer.h"

#include <cstdio>

#include "foundation/config.h"
#include "home/main_person_info_layer.h"
#include "story/event.h"
#include "story/game_event.h"
#include "model/model_support.h"

namespace game {

using namespace engine;
namespace ms = modelsupport;

// A missing event counts as not starting: the flag must exist and stand at 0.
bool HomeScreenLinks::newGameStarting() {
    auto flag = GameEvent::getEventByEventName(First_Start_Explain);
    return flag && flag->getEventStatus() == 0;
}
std::function<void()> HomeScreenLinks::runMonthEvent;
std::function<void(bool)> HomeScreenLinks::setFunctionMenuVisible;
std::function<Ptr<Node>()> HomeScreenLinks::createPropertySheet;

namespace {
Ptr<GameMainBackgroundLayer> m_sharedGameMainBackgroundLayer;

struct FlowerpotPlace {
    Vec2 point;
    bool mirrored;
};
// Bottom-left corner of the flowerpot in each room, in screen points of a 1136-wide screen
// (the mirrored pot of room 2 reaches left from its point). A pot in the right half keeps its
// distance from the right edge on other widths, as the home's right-hand controls do, so that
// it stays on a 4:3 screen; the others keep theirs from the left edge.
constexpr float kFlowerpotScreenWidth = 1136;
// Indexed by room - 1, so room 2 takes the mirrored entry.
constexpr FlowerpotPlace kFlowerpot[6] = {{{204, 169}, false}, {{1045, 14}, true}, {{202, 166}, false},
                                          {{-3, 73}, false},   {{210, 163}, false}, {{207, 166}, false}};
}  // namespace

Ptr<GameMainBackgroundLayer> GameMainBackgroundLayer::sharedGameMainBackgroundLayer() {
    if (!m_sharedGameMainBackgroundLayer) m_sharedGameMainBackgroundLayer = makeNode<GameMainBackgroundLayer>();
    return m_sharedGameMainBackgroundLayer;
}

Ptr<GameMainBackgroundLayer> GameMainBackgroundLayer::getSharedGameMainBackgroundLayer() {
    return m_sharedGameMainBackgroundLayer;
}

void GameMainBackgroundLayer::purge() { m_sharedGameMainBackgroundLayer.reset(); }

// Falls back to room 1 when the slot record gives no integer for curScene. The number is not
// limited here, so setFlowerpot checks it before indexing its table.
int GameMainBackgroundLayer::currentRoom() {
    return ms::asInt(ms::find(&ms::slotRecord(), "curScene")).value_or(1);
}

std::string GameMainBackgroundLayer::roomPicturePath(int room) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "images/Dialog/RoomBg/fangjian_%d.png", room);
    return buf;
}

bool GameMainBackgroundLayer::init() {
    if (!Layer::init()) return false;
    setName("GameMainBackgroundLayer");
    // None matches no season, so the first valid month always draws.
    m_CurrentSeason = Season::None;
    auto room = Sprite::create(roomPicturePath(currentRoom()));
    if (room) {
        room->setPosition({WIDTH / 2, HEIGHT / 2});
        room->setAnchorPoint({0.5f, 0.5f});
        addChild(room, 1, RoomPictureTag);
    }
    return true;
}

void GameMainBackgroundLayer::onEnter() {
    Layer::onEnter();
    if (!HomeScreenLinks::newGameStarting()) return;
    if (HomeScreenLinks::setFunctionMenuVisible) HomeScreenLinks::setFunctionMenuVisible(false);
    MainPersonInfoLayer::sharedMainPersonInfoLayer()->setVisible(false);
    // A one-shot timer keeps the month event from running inside onEnter. newGameStarting is asked
    // again when it fires, because the flag may have changed meanwhile.
    scheduleOnce(
        [](float) {
            if (HomeScreenLinks::newGameStarting() && HomeScreenLinks::runMonthEvent) HomeScreenLinks::runMonthEvent();
        },
        0.01f, "firstMonth");
}

void GameMainBackgroundLayer::setSeasonByMonth(int month) {
    struct Look {
        Season season;
        const char* flowerpot;
        const char* view;
    };
    static const Look spring{Season::Spring, "images/Dialog/RoomBg/huapen1.png", "images/Dialog/RoomBg/fangjianChun.png"};
    static const Look summer{Season::Summer, "images/Dialog/RoomBg/huapen2.png", "images/Dialog/RoomBg/fangjianXia.png"};
    static const Look autumn{Season::Autumn, "images/Dialog/RoomBg/huapen3.png", "images/Dialog/RoomBg/fangjianQiu.png"};
    static const Look winter{Season::Winter, "images/Dialog/RoomBg/huapen4.png", "images/Dialog/RoomBg/fangjianDong.png"};
    const Look* look = nullptr;
    if (month >= 1 && month <= 3) look = &spring;
    else if (month >= 4 && month <= 7) look = &summer;
    else if (month >= 8 && month <= 9) look = &autumn;
    else if (month >= 10 && month <= 12) look = &winter;
    // A month outside 1 to 12 leaves the pictures as they are.
    if (!look) return;
    // Going from month 3 to 4 redraws, from 4 to 5 does not. Spring during a new game's start
    // redraws even over spring, which places the pot again for the room then current.
    bool redraw = look->season != m_CurrentSeason ||
                  (look->season == Season::Spring && HomeScreenLinks::newGameStarting());
    if (!redraw) return;
    m_CurrentSeason = look->season;
    setFlowerpot(look->flowerpot);
    setSeason(look->view);
}

void GameMainBackgroundLayer::setFlowerpot(const std::string& path) {
    if (m_FlowerpotSp) {
        m_FlowerpotSp->removeFromParent();
        m_FlowerpotSp = nullptr;
    }
    int room = currentRoom();
    // The old pot has been removed by now, so a room outside 1 to 6 stands without one.
    if (room < 1 || room > 6) return;
    const FlowerpotPlace& place = kFlowerpot[room - 1];
    m_FlowerpotSp = Sprite::create(path);
    if (!m_FlowerpotSp) return;
    m_FlowerpotSp->setAnchorPoint({0, 0});
    Vec2 point = place.point;
    // On a 1024-wide screen room 2's pot moves from 1045 to 933, still 91 points from the right
    // edge, while room 1's stays at 204.
    if (point.x > kFlowerpotScreenWidth / 2) point.x += WIDTH - kFlowerpotScreenWidth;
    m_FlowerpotSp->setPosition(point);
    if (place.mirrored) m_FlowerpotSp->setScaleX(-1);
    addChild(m_FlowerpotSp, 2);
}

void GameMainBackgroundLayer::setSeason(const std::string& path) {
    if (m_SeasonSp) {
        m_SeasonSp->removeFromParent();
        m_SeasonSp = nullptr;
    }
    m_SeasonSp = Sprite::create(path);
    if (!m_SeasonSp) return;
    m_SeasonSp->setAnchorPoint({1, 1});
    // The anchor is the picture's top right corner, so its right edge lies 142.5 - OFFSET points
    // past the screen's and its top meets the screen's top.
    m_SeasonSp->setPosition({WIDTH + 142.5f - OFFSET, HEIGHT});
    addChild(m_SeasonSp, 0);
}

}  // namespace game
