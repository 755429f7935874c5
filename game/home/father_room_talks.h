// The father's three talks with his daughter, each a controller with no pictures of its own
// that the room adds to the running scene at order 4 once it has begun:
//   - CriticismLayer: a telling-off, harsher words for a girl gone bad (evil above 55 or
//     treason above 200); its effects come after its last line;
//   - SmallTalkLayer: a chat, counted in Girl_Father_Chat_Count; its effects come as it begins;
//   - PinMoneyLayer: pocket money, "随便给点" (50 to 99) or "多给一些" (180), with no test of the
//     household's money first.
// Each keeps its room in a class field (the last setDelegate wins) and shows it again when it
// closes. The tests of the girl's evil and treason read her own values, without her clothes'.
#pragma once

#include "engine/node.h"
#include "story/back_action_delegate.h"

namespace game {

class FatherRoomLayer;

class CriticismLayer : public engine::Layer, public BackActionDelegate {
public:
    static constexpr int EvilAbove = 55;
    static constexpr int TreasonAbove = 200;

    static engine::Ptr<CriticismLayer> create();
    static void setDelegate(const engine::Ptr<FatherRoomLayer>& room);
    bool init() override;
    const char* className() const override { return "CriticismLayer"; }
    void getBackAction() override;

    // The harsh branch was played.
    bool isA() const { return m_isA; }

private:
    static engine::Weak<FatherRoomLayer> m_delegate;
    bool m_isA = false;
};

class SmallTalkLayer : public engine::Layer, public BackActionDelegate {
public:
    static constexpr int EvilAbove = 80;
    static constexpr int TreasonAbove = 150;

    static engine::Ptr<SmallTalkLayer> create();
    static void setDelegate(const engine::Ptr<FatherRoomLayer>& room);
    bool init() override;
    const char* className() const override { return "SmallTalkLayer"; }
    void getBackAction() override;

private:
    static engine::Weak<FatherRoomLayer> m_delegate;
};

class PinMoneyLayer : public engine::Layer, public BackActionDelegate {
public:
    // The choice buttons' tags.
    enum Choice { LittleTag = 0, MoreTag = 1 };
    static constexpr int LittleBase = 50;   // "随便给点": 50 and a draw of 0 to 49 more
    static constexpr int LittleSpread = 50;
    static constexpr int More = 180;        // "多给一些"
    static constexpr int LittleFatigue = -10;
    static constexpr int MoreFatigue = -20;
    // The question box and the choice overlay stand at this order on the running scene.
    static constexpr int QuestionZ = 4;

    static engine::Ptr<PinMoneyLayer> create();
    static void setDelegate(const engine::Ptr<FatherRoomLayer>& room);
    bool init() override;
    const char* className() const override { return "PinMoneyLayer"; }
    void getBackAction() override;

    // A choice button.
    void choose(int tag);
    engine::Ptr<engine::Node> getDialogLayer() const { return m_DialogLayer.lock(); }
    engine::Ptr<engine::Node> getChoseLayer() const { return m_ChoseLayer.lock(); }

private:
    static engine::Weak<FatherRoomLayer> m_delegate;
    bool m_isFirstDialog = false;
    bool m_answered = false;
    engine::Weak<engine::Node> m_DialogLayer;
    engine::Weak<engine::Node> m_ChoseLayer;
};

}  // namespace game
