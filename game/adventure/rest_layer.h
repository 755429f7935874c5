// The rest, a ten-day activity of the month plan. On the first day of its part the day runner
// adds this scene to the running scene at drawing order 3; it pauses the month, plays a short
// home dialogue in which, now and then, the girl asks her father for pin money, and when the
// last dialogue has been read it removes itself and resumes the month, once, whatever the
// path. The ten rest days themselves are the month run's.
//
//   state      what is on screen                       next
//   first      "rest" (or "restIll")                   the request, or the close
//   request    "pinMoney1" under the choice overlay    the answer
//   answer     "notPayPinMoney" or "payPinMoney"       the close
#pragma once


#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/dialog_box_layer.h"
#include "story/dialogue_keys.h"

namespace game {

inline constexpr const char* DailyDataFile = "json/data/daily.data";

// The rest's dialogue, every line over the season's street picture. "rest" holds at least two
// lines: its last leads into the request and is left out when no request follows.
// "pinMoney1" is the one line the choice stands over.
inline constexpr DialogueKey kRestLayerDialogue[] = {
    {DailyDataFile, "rest", DialogForm::LineList},
    {DailyDataFile, "restIll", DialogForm::LineList},
    {DailyDataFile, "pinMoney1", DialogForm::LineList},
    {DailyDataFile, "notPayPinMoney", DialogForm::LineList},
    {DailyDataFile, "payPinMoney", DialogForm::LineList},
};

class RestLayer : public engine::Layer, public BackActionDelegate {
public:
    // What giving costs: the pin money, then a little more.
    static constexpr int PinMoney = 100, PinMoneyExtra = 15;
    // One rest start in this many brings the request.
    static constexpr int RequestOneIn = 4;

    // Pauses the month and puts the first dialogue up; the caller adds the layer at order 3.
    static engine::Ptr<RestLayer> create();
    bool init() override;
    const char* className() const override { return "RestLayer"; }

    // The call-back of the dialogues it opens.
    void getBackAction() override;

    bool isPinMoney() const { return m_isPinMoney; }

private:
    bool m_isFirst = false;
    bool m_isPinMoney = false;
    bool m_isClosed = false;
    engine::Weak<DialogBoxLayer> m_dialogLayer;  // the request under the choice
    engine::Weak<engine::Node> m_chooseLayer;

    void loadFirstDialog();
    void createChooseLayer();
    void onChoose(int answer);
    void playDialogue(const char* key);
    void close();
};

}  // namespace game
