/*
 * Reads and writes the game speed through the slot-save record and shows short texts on a fading
 * bar. The record is the source: each read takes the speed from it afresh and overwrites
 * gameSpeed, so a value assigned to gameSpeed alone is lost at the next read. createTooltip looks
 * up its text and passes it to showTipBar, which has makeTipBar build the bar, then animates it
 * and adds it to the scene.
 */
#include "foundation/option_services.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"

namespace game {

using namespace engine;

double OptionServices::gameSpeed = OptionServices::DefaultGameSpeed;

namespace {
double heldToRange(double speed) { return std::clamp(speed, OptionServices::MinGameSpeed, OptionServices::MaxGameSpeed); }
}  // namespace

double OptionServices::getGameSpeed() {
    const Json& record = DataRegistry::DefaultTxt;
    double speed = DefaultGameSpeed;
    std::string problem;
    auto it = record.is_object() ? record.find("gameSpeed") : record.end();
    if (record.is_object() && it != record.end() && it->is_number() && std::isfinite(it->get<double>())) {
        double stored = it->get<double>();
        speed = heldToRange(stored);
        if (speed != stored) problem = "game speed " + it->dump() + " is outside 3 to 12";
    } else {
        problem = "the record holds no game speed";
    }
    // The ticker and the typing read the speed often; a bad value is told once until it changes.
    static std::string told;
    if (problem != told && !problem.empty()) logf("%s; %g is used", problem.c_str(), speed);
    // Kept even when empty, so a bad value that returns after a good read is logged again. A
    // stored 15 read twice gives 12 both times but one log line.
    told = problem;
    gameSpeed = speed;
    return speed;
}

void OptionServices::setGameSpeed(double speed) {
    // std::clamp would let a NaN through, so the finite test comes first; an infinite speed gives
    // 3, not 12.
    gameSpeed = std::isfinite(speed) ? heldToRange(speed) : DefaultGameSpeed;
    Json& record = DataRegistry::DefaultTxt;
    if (!record.is_object()) record = Json::object();
    record["gameSpeed"] = gameSpeed;
}

void OptionServices::createTooltip(const std::string& key) {
    auto text = TextTables::text(DataRegistry::OtherTxt, key);
    if (!text) {
        log("tip bar: OtherTxt has no text \"" + key + "\"");
        return;
    }
    showTipBar(*text);
}

Ptr<Sprite> OptionServices::makeTipBar(const std::string& text, float fontSize) {
    auto bar = Sprite::create(TooltipBar);
    if (!bar) return nullptr;
    // Without this the label would stay fully visible while the bar fades.
    bar->setCascadeOpacityEnabled(true);
    auto label = Label::create(text, MVFONT, fontSize);
    Size size = bar->getContentSize();
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size.width / 2, size.height / 2);
    bar->addChild(label);
    bar->setPosition(0.5f * WIDTH, 0.8f * HEIGHT);
    return bar;
}

void OptionServices::showTipBar(const std::string& text, float fontSize, float fadeSeconds) {
    auto scene = Director::shared().getRunningScene();
    if (!scene) {
        log("tip bar: no running scene for \"" + text + "\"");
        return;
    }
    auto bar = makeTipBar(text, fontSize);
    if (!bar) return;
    bar->setName(TooltipName);
    bar->setOpacity(0);
    bar->runAction(Sequence::create({FadeIn::create(fadeSeconds), FadeOut::create(fadeSeconds), RemoveSelf::create()}));
    // Each call adds a bar of its own, so bars shown in quick succession overlap until each
    // removes itself.
    scene->addChild(bar, TooltipZ);
}

}  // namespace game
