// What the places of the streets that show a picture, someone there and a few buttons share:
// a befriendable character's gift-asking talk when the place has one (home/ask_gift_talk.h),
// which takes every end of a dialogue first; the dated entry dialogues, as rows; the picture and
// the figure; and the way the place closes. The bakery and the salon (shops with a talk), the
// four mansions, the temple, the theatre, the dog track, the city gate and the imperial household
// are built on it.
#pragma once

#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/sprite.h"
#include "home/ask_gift_talk.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"
#include "story/story_beat.h"

namespace game {

class VisitLayer : public engine::Layer, public BackActionDelegate {
public:
    // The talk's step first; what is no dialogue of the talk goes to the place.
    void getBackAction() override;

    AskGiftTalk* getTalk() { return m_talk ? &*m_talk : nullptr; }

protected:
    std::optional<AskGiftTalk> m_talk;

    // The place's own continuation after a dialogue that was not the talk's.
    virtual void onDialogueEnd() {}
    // The class-wide opener of the concrete place.
    virtual engine::Ptr<BackActionDelegate> opener() const = 0;

    void startTalk(const AskGiftTalk::Member& member);
    // The first row that holds of the place's entry list (street/street_rules.h): its flag is
    // set and its lines play. False when none holds.
    bool playFirstEntryDialogue(const std::string& list);
    // Where an entry row's portraits stand: at the bottom centre, or with their lower-left
    // corner at (OFFSET / 2, 0).
    static engine::Vec2 portraitPoint(const BeatOutcome& outcome);
    // A dialogue of the street's table, the place as delegate.
    void playDialogue(const char* key, engine::Vec2 point);
    void playDialogue(const DialogList& lines, engine::Vec2 point);
    // The place's picture at twice its size, centred, named "scenePicture".
    void addScenePicture(const char* path, int z);
    // Someone standing at the place: the picture's anchor put at the point, named "figure".
    engine::Ptr<engine::Sprite> addFigure(const char* path, engine::Vec2 anchor, engine::Vec2 point, int z);
    // No more taps, the opener's continuation at once, the closing animation, then gone.
    void close();
};

}  // namespace game
