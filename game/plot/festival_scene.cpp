/*
 * Supplies the steps a festival scene chains together: taking the month over, fetching and joining
 * dialogue lines, playing them on the running scene and giving the month back. The pause lasts
 * beyond the call, so a scene that calls pauseMonth has to reach resumeMonth at its end.
 */
#include "plot/festival_scene.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/notifications.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "home/girl_layer.h"

namespace game::festival {

using namespace engine;

namespace {

constexpr const char* kBackground = "images/gameScene/ChangJing_22.png";

}  // namespace

void pauseMonth() {
    NotificationCenter::shared().post(PAUSE_EVENT);
    SoundHelper::stopBGM();
    SoundHelper::playBGM(common::getMusicPath("music", MusicId), true);
}

void resumeMonth() { NotificationCenter::shared().post(EXECUTE_EVENT); }

Ptr<Sprite> background() {
    auto bg = Sprite::create(kBackground);
    bg->setName("festivalBackground");
    bg->setScale(2);
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    return bg;
}

DialogList lines(const char* key) { return Dialog::create(DailyFile, key)->getDialogs_A(); }

DialogPtr oneOfFirst(const char* key, size_t first) {
    auto all = lines(key);
    // With first = 3 and an entry of two lines, n is 2 and the draw of 1 or 2 becomes index 0 or
    // 1.
    size_t n = std::min(first, all->size());
    if (n == 0) return nullptr;
    return (*all)[size_t(Random::upTo(int(n)) - 1)];
}

// The two lists must be different ones, since pushing into the list being walked would invalidate
// the loop's iterators.
void append(const DialogList& lines, const DialogList& more) {
    for (const auto& line : *more) lines->push_back(line);
}

Ptr<DialogBoxLayer> play(const DialogList& lines, Vec2 point, const Ptr<BackActionDelegate>& delegate) {
    auto box = DialogBoxLayer::create_A(lines, point);
    // Set on the class rather than on this box, and therefore changed even when no scene is
    // running and null is returned.
    DialogBoxLayer::setDelegate(delegate);
    auto scene = Director::shared().getRunningScene();
    if (!scene) {
        log("festival: no running scene to play a dialogue on");
        return nullptr;
    }
    scene->addChild(box, DialogBoxZ);
    return box;
}

void showGirlFigure(bool atOrderOne) {
    auto girl = GirlLayer::getSharedGirlLayer();
    if (!girl) return;
    girl->setVisible(true);
    if (atOrderOne) girl->setZOrder(1);
}

}  // namespace game::festival
