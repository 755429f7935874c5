/*
 * Carries the behaviour shared by the place screens. Dialogues are started with the screen as
 * delegate, so each end comes back to getBackAction, which offers it to the talk and passes on
 * what the talk does not claim.
 */
#include "street/visit_layer.h"

#include "engine/sprite.h"
#include "foundation/config.h"
#include "model/friendly_npc.h"
#include "model/main_person_info.h"
#include "street/place_screen.h"
#include "street/street_dialog.h"
#include "street/street_rules.h"

namespace game {

using namespace engine;

Vec2 VisitLayer::portraitPoint(const BeatOutcome& outcome) {
    return outcome.centred ? Vec2{WIDTH * 0.5f, 0} : Vec2{OFFSET * 0.5f, 0};
}

void VisitLayer::getBackAction() {
    // Without a talk the test is skipped, and every end goes to the place.
    if (m_talk && m_talk->getBackAction() != AskGiftTalk::Step::NotTheTalks) return;
    onDialogueEnd();
}

// emplace replaces any earlier talk, so its progress is lost.
void VisitLayer::startTalk(const AskGiftTalk::Member& member) { m_talk.emplace(member, selfAs<VisitLayer>()); }

bool VisitLayer::playFirstEntryDialogue(const std::string& list) {
    const StoryBeatTable& rows = StreetRules::placeEntry(list);
    // One scope serves the whole loop, so all rows are judged against the same state.
    const BeatScope scope = BeatScope::now();
    for (const auto& row : rows.beats) {
        if (!row.holds(scope)) continue;
        auto played = row.take(scope, rows.linesFile);
        // A row that holds but gives nothing to play does not end the search; the next row gets
        // its chance.
        if (!played) continue;
        playDialogue(played->lines, portraitPoint(*played->outcome));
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

// opener() is virtual, so the concrete place supplies its own class-wide delegate.
void VisitLayer::close() { PlaceScreen::close(self(), opener()); }

}  // namespace game
