#include "street/visit_layer.h"

#include "engine/sprite.h"
#include "foundation/config.h"
#include "model/friendly_npc.h"
#include "model/main_person_info.h"
#include "street/place_screen.h"
#include "street/street_dialog.h"

namespace game {

using namespace engine;

namespace {

int favourPoints(const char* character) {
    auto npc = FriendlyNPC::getFriendlyNPCByName(character);
    return npc ? npc->getFriendlyAttr() : 0;
}

}  // namespace

bool EntryDialogue::holds() const {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    if (PlaceScreen::flagStatus(flag) != 0) return false;
    if (year != 0 && info->getNumberYear() != year) return false;
    if (month != 0 && info->getRealMonth() != month) return false;
    if (favourOf && favourPoints(favourOf) < favourAtLeast) return false;
    if (needsFlag && PlaceScreen::flagStatus(needsFlag) != 1) return false;
    return true;
}

Vec2 EntryDialogue::portraitPoint() const { return centred ? Vec2{WIDTH * 0.5f, 0} : Vec2{OFFSET * 0.5f, 0}; }

void VisitLayer::getBackAction() {
    if (m_talk && m_talk->getBackAction() != AskGiftTalk::Step::NotTheTalks) return;
    onDialogueEnd();
}

void VisitLayer::startTalk(const AskGiftTalk::Member& member) { m_talk.emplace(member, selfAs<VisitLayer>()); }

bool VisitLayer::playFirstEntryDialogue(std::span<const EntryDialogue> rules) {
    for (const auto& rule : rules) {
        if (!rule.holds()) continue;
        PlaceScreen::setFlag(rule.flag, 1);
        playDialogue(rule.key, rule.portraitPoint());
        return true;
    }
    return false;
}

void VisitLayer::playDialogue(const char* key, Vec2 point) {
    PlaceScreen::playDialogue(key, point, selfAs<VisitLayer>());
}

void VisitLayer::playDialogue(const DialogList& lines, Vec2 point) {
    PlaceScreen::playDialogue(lines, point, selfAs<VisitLayer>());
}

void VisitLayer::addScenePicture(const char* path, int z) {
    auto picture = Sprite::create(path);
    picture->setName("scenePicture");
    picture->setScale(2);
    picture->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(picture, z);
}

Ptr<Sprite> VisitLayer::addFigure(const char* path, Vec2 anchor, Vec2 point, int z) {
    auto figure = Sprite::create(path);
    figure->setName("figure");
    figure->setAnchorPoint(anchor);
    figure->setPosition(point);
    addChild(figure, z);
    return figure;
}

void VisitLayer::close() { PlaceScreen::close(self(), opener()); }

}  // namespace game
