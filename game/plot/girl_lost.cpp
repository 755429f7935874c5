#include "plot/girl_lost.h"

#include "engine/log.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "plot/ending_layer.h"
#include "plot/plot_links.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

namespace {

constexpr int kEndingMusic = 6;

}  // namespace

bool GirlLost::loseTheGirl(bool endAdventureDay) {
    if (auto lost = GameEvent::getEventByEventName(First_Girl_Lost)) lost->setEventStatus(1);
    if (endAdventureDay) PlotLinks::endAdventureDay();
    if (!EndingLayer::judgeEnding()) {
        // Cannot happen while the flag holds; the scene then goes on as if she had come back.
        engine::log("plot scene: the girl is lost but no ending began");
        return false;
    }
    SoundHelper::playBGM(common::getMusicPath("music", kEndingMusic), true);
    return true;
}

}  // namespace game
