/*
 * Holds the rows of dialogue keys for four gift-asking talks and the layer that runs such a talk
 * by itself. The layer builds the talk from its row, takes its place, and starts the first
 * dialogue; from then on each dialogue end is passed to the talk, which answers with its next
 * step. When that step is Over, the layer removes itself.
 */
#include "adventure/town_talks.h"

#include "adventure/adventure_dialogue.h"
#include "engine/director.h"
#include "model/friendly_npc.h"
#include "story/event.h"

namespace game {

using namespace engine;

const AskGiftTalk::Member TownTalks::QiuXingyu = {
    .character = Qiu_Xingyu,
    .giftKind = "jade",
    .monthlyFlag = Every_Month_Qiu_Xingyu,
    .fileName = RiskDataFile,
    .alreadyTalked = "QXY_Been_Talk",
    .normalTalk = "shiguanwuChat",
    .numberedTalks = Qiu_Xingyu_Random_Dialog,
    .askLine1 = "qiuxingyuAskGift",
    .askLine2 = "qiuxingyuAskGift1",
    .questionLine = "qiuxingyuAskGift2",
    .tail = "qiuXingyu",
    .gave = "qiuxingyuSendGift",
    .refused = "qiuxingyuNotSendGift",
};

// The den plays "hadTalkWithLiConger" itself.
const AskGiftTalk::Member TownTalks::LiConger = {
    .character = Li_CongEr,
    .giftKind = LiCongerEr_Gift_Type,
    .fileName = MonthEventFile,
    .normalTalk = "LiCongerTalk",
    .askLine1 = "LiCongerAskGift",
    .askLine2 = "LiCongerAskGift1",
    .questionLine = "LiCongerAskGift2",
    .tail = "liConger",
    .gave = "LiCongerSendGift",
    .refused = "LiCongerNotSendGift",
};

// Hong Zhan away from year 10 on is TianJiFu's own step, taken before the month's.
const AskGiftTalk::Member TownTalks::HongZhan = {
    .character = Hong_Zhan,
    .giftKind = HongZhan_Gift_Type,
    .monthlyFlag = First_Chat_Zhan,
    .fileName = RiskDataFile,
    .alreadyTalked = "hadTalkWithTianJiFuZhan",
    .normalTalk = "TianJiFuZhanTalk",
    .askLine1 = "TianJiFuZhanAskGift",
    .askLine2 = "TianJiFuZhanAskGift1",
    .questionLine = "TianJiFuZhanAskGift2",
    .tail = "hongZhan",
    .gave = "TianJiFuZhanSendGift",
    .refused = "TianJiFuZhanNotSendGift",
};

// The temple plays "hadTalkWithZhuxiaoliu" itself.
const AskGiftTalk::Member TownTalks::ZhuXiaoLiu = {
    .character = Zhu_XiaoLiu,
    .giftKind = ZhuXiaoLiu_Gift_Type,
    .fileName = MonthEventFile,
    .normalTalk = "zhuxiaoliuTalk",
    .askLine1 = "zhuxiaoliuAskGift",
    .askLine2 = "zhuxiaoliuAskGift1",
    .questionLine = "zhuxiaoliuAskGift2",
    .tail = "zhuXiaoLiu",
    .gave = "zhuxiaoliuSendGift",
    .refused = "zhuxiaoliuNotSendGift",
};

void TownTalks::addKeys(std::vector<DialogueKey>& keys) {
    for (const auto* m : {&QiuXingyu, &LiConger, &HongZhan, &ZhuXiaoLiu})
        for (const auto& k : AskGiftTalk::dialogueKeys(*m)) keys.push_back(k);
}

bool TownTalkLayer::initTalk(const char* className, const AskGiftTalk::Member& member) {
    if (!Layer::init()) return false;
    setName(className);
    // The talk is made here and not with the layer, because it needs a handle to the finished node
    // as its delegate.
    m_talk.emplace(member, selfAs<TownTalkLayer>());
    // Comes before the first dialogue starts, so the layer already has its place in the scene when
    // the talk begins.
    standWhileTalking();
    // Its opener has marked the month: the talk starts at the favour step.
    m_talk->loadChatDialog();
    return true;
}

void TownTalkLayer::getBackAction() {
    if (m_isOver || !m_talk) return;
    // Steps other than Over mean the talk goes on, and the layer stays to receive the next
    // dialogue end.
    if (m_talk->getBackAction() != AskGiftTalk::Step::Over) return;
    // Set before leaving, so a late dialogue end no longer reaches the talk. The reference below
    // keeps the layer alive until leave has returned.
    m_isOver = true;
    auto keep = self();
    leave();
}

void LiCongerTalkLayer::standWhileTalking() {
    setVisible(false);
    // With no running scene the talk is attached nowhere, and lives just as long as its creator's
    // handle.
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(self());
}

}  // namespace game
