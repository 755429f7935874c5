// The monthly talks of the towns: four befriendable characters, each once a month, on the
// gift-asking talk (home/ask_gift_talk.h), each with its row. Qiu Xingyu talks in his shop
// ShiGuangWu (HeiShui), Li Conger in the gambling den (XiangHe), Hong Zhan in his manor
// TianJiFu (Yi) and Zhu Xiaoliu in the Guandi temple (YunHai). None costs an adventure day.
//
// Qiu Xingyu's and Hong Zhan's talks test and set their monthly flags themselves; Hong Zhan's
// flag is the one his talk in the capital uses too, so he talks once a month in either place.
// Li Conger's and Zhu Xiaoliu's flags are tested and set by their openers (the den, the temple),
// which then make a talk layer that starts at the favour step: their rows name no flag, so the
// talk never finds its own flag set.
#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"
#include "home/ask_gift_talk.h"
#include "story/back_action_delegate.h"
#include "story/dialogue_keys.h"

namespace game {

// The goods kinds Li Conger and Zhu Xiaoliu ask for.
inline constexpr const char* LiCongerEr_Gift_Type = "jade";
inline constexpr const char* ZhuXiaoLiu_Gift_Type = "jade";

struct TownTalks {
    static constexpr const char* MonthEventFile = "json/data/monthEvent.data";
    // The number of Qiu Xingyu's normal talks, "shiguanwuChat0" to "shiguanwuChat6".
    static constexpr int Qiu_Xingyu_Random_Dialog = 7;

    static const AskGiftTalk::Member QiuXingyu;   // run by ShiGuangWuLayer
    static const AskGiftTalk::Member LiConger;    // LiCongerTalkLayer, opened by the gambling den
    static const AskGiftTalk::Member HongZhan;    // run by TianJiFuLayer
    static const AskGiftTalk::Member ZhuXiaoLiu;  // ZhuXiaoLiuTalkLayer, opened by the temple

    // Every key the four rows play, for the data check.
    static void addKeys(std::vector<DialogueKey>& keys);
};

// A talk that has no place of its own: it starts at once, is the delegate of its dialogues,
// and goes when its last dialogue has ended (the normal talk, or the reply to its question).
class TownTalkLayer : public engine::Layer, public BackActionDelegate {
public:
    void getBackAction() override;

    const AskGiftTalk& getTalk() const { return *m_talk; }
    bool isOver() const { return m_isOver; }

protected:
    bool initTalk(const char* className, const AskGiftTalk::Member& member);
    // Where the talk stands while it runs.
    virtual void standWhileTalking() {}
    // The talk is over.
    virtual void leave() { removeFromParent(); }

private:
    std::optional<AskGiftTalk> m_talk;
    bool m_isOver = false;
};

// Li Conger's talk outlives the den that starts it: the den hands back to the town as soon as
// the talk has begun and closes. The talk keeps itself on the running scene (out of sight,
// taking no touch) until its last dialogue has ended, since the dialogue box holds its delegate
// only weakly: so its gift question is never lost, and no call reaches a talk that has gone.
class LiCongerTalkLayer : public TownTalkLayer {
public:
    static engine::Ptr<LiCongerTalkLayer> create() { return engine::makeNode<LiCongerTalkLayer>(); }
    bool init() override { return initTalk("LiCongerTalkLayer", TownTalks::LiConger); }
    const char* className() const override { return "LiCongerTalkLayer"; }

protected:
    void standWhileTalking() override;
};

// Zhu Xiaoliu's talk: the temple adds it as its child (GuanDiMiaoLayer::TalkZ) and it removes
// itself when the talk is over; the temple stays open throughout.
class ZhuXiaoLiuTalkLayer : public TownTalkLayer {
public:
    static engine::Ptr<ZhuXiaoLiuTalkLayer> create() { return engine::makeNode<ZhuXiaoLiuTalkLayer>(); }
    bool init() override { return initTalk("ZhuXiaoLiuTalkLayer", TownTalks::ZhuXiaoLiu); }
    const char* className() const override { return "ZhuXiaoLiuTalkLayer"; }
};

}  // namespace game
