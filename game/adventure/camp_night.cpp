/*
 * Plays the camp scene and the night that follows it, for whichever layer passes itself as
 * delegate. The night is a black sprite scaled over NightSeconds; around it a day is spent, the
 * morning dialogue is played and the sprite is removed. Night's dayAsNightStarts decides whether
 * the day and morning come before or after the scaling.
 */
#include "adventure/camp_night.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/risk_map_layer.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

std::string CampNight::drawCampPicture() {
    // Both ends of the range count, so the pictures are numbered 0, 1 and 2.
    return "images/event/ZhaYing_" + std::to_string(Random::range(0, 2)) + ".png";
}

void CampNight::camp(const Ptr<BackActionDelegate>& delegate, Vec2 portrait) {
    auto lines = Dialog::create(RiskDataFile, CampKey)->getDialogsByInsetPriorityBg(drawCampPicture());
    playDialog(lines, portrait, delegate);
}

std::string CampNight::morningKey(const std::string& callersKey) {
    // Reads the day at the moment of the call, so it must run after the day is spent: a night that
    // brings the counter to LastDay then gets the last morning instead of the caller's key.
    return RiskMapLayer::day >= RiskMapLayer::LastDay ? LastMorningKey : callersKey;
}

void CampNight::night(const Night& variant, const Ptr<BackActionDelegate>& morningDelegate) {
    auto scene = Director::shared().getRunningScene();
    // With no running scene nothing happens at all: no day is spent and the delegate is not
    // called.
    if (!scene) return;
    auto black = Sprite::create("images/event/Hei.png");
    black->setName(NightName);
    black->setPosition(WIDTH / 2, HEIGHT / 2);
    if (variant.startScale > 0) black->setScale(variant.startScale);
    // The night takes every touch while it stands.
    swallowEveryTouch(*black, DialogBoxChoosePriority);
    // One step above DialogBoxZ, so a morning box put up as the night starts lies beneath the
    // black until the sprite is removed.
    scene->addChild(black, DialogBoxZ + 1);

    // Held weakly while the night runs: if the delegate has gone, the morning is skipped, though
    // the day is still spent.
    Weak<BackActionDelegate> delegate = morningDelegate;
    // The variant is copied into the closures because they can run after this method returns, when
    // a caller's local Night no longer exists.
    auto spendDay = [variant] {
        RiskMapLayer::setChangeDaysLabel(1);
        if (variant.onDaySpent) variant.onDaySpent();
    };
    auto morning = [variant, delegate] {
        auto d = delegate.lock();
        if (!d) return;
        auto lines = Dialog::create(RiskDataFile, morningKey(variant.morningKey));
        playDialog(variant.morningBackground.empty() ? lines->getDialogs_A() : lines->getDialogs_B(variant.morningBackground),
                   variant.morningPortrait, d);
    };
    // The sprite holds the action and the action holds the closure, so a strong pointer here would
    // form a cycle.
    Weak<Sprite> weakBlack = black;
    auto over = [variant, weakBlack] {
        if (auto b = weakBlack.lock()) b->removeFromParent();
        if (variant.onNightOver) variant.onNightOver();
    };
    if (variant.dayAsNightStarts) {
        spendDay();
        morning();
        black->runAction(Sequence::create({ScaleTo::create(NightSeconds, variant.endScale), CallFunc::create(over)}));
    } else {
        black->runAction(Sequence::create({ScaleTo::create(NightSeconds, variant.endScale), CallFunc::create([=] {
                                               // The day is spent before morning picks its key, and
                                               // over removes the black before the morning box
                                               // appears.
                                               spendDay();
                                               over();
                                               morning();
                                           })}));
    }
}

}  // namespace game
