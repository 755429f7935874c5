#include "adventure/town_talks.h"

#include "adventure/adventure_dialogue.h"
#include "engine/director.h"
#include "model/friendly_npc.h"
#include "story/event.h"

namespace game {

using namespace engine;

namespace {

constexpr auto Centre = AskGiftTalk::ReplyPoint::Centre;

}  // namespace

const AskGiftTalk::Member TownTalks::QiuXingyu = {
    Qiu_Xingyu, "jade", Every_Month_Qiu_Xingyu, RiskDataFile, "QXY_Been_Talk", "shiguanwuChat",
    Qiu_Xingyu_Random_Dialog, "qiuxingyuAskGift", "qiuxingyuAskGift1", "qiuxingyuAskGift2", "qiuXingyu",
    "qiuxingyuSendGift", "qiuxingyuNotSendGift", Centre, 0, nullptr};

// The den plays "hadTalkWithLiConger" itself.
const AskGiftTalk::Member TownTalks::LiConger = {
    Li_CongEr, LiCongerEr_Gift_Type, nullptr, MonthEventFile, nullptr, "LiCongerTalk", 0, "LiCongerAskGift",
    "LiCongerAskGift1", "LiCongerAskGift2", "liConger", "LiCongerSendGift", "LiCongerNotSendGift", Centre, 0, nullptr};

// Hong Zhan away from year 10 on is TianJiFu's own step, taken before the month's.
const AskGiftTalk::Member TownTalks::HongZhan = {
    Hong_Zhan, HongZhan_Gift_Type, First_Chat_Zhan, RiskDataFile, "hadTalkWithTianJiFuZhan", "TianJiFuZhanTalk", 0,
    "TianJiFuZhanAskGift", "TianJiFuZhanAskGift1", "TianJiFuZhanAskGift2", "hongZhan", "TianJiFuZhanSendGift",
    "TianJiFuZhanNotSendGift", Centre, 0, nullptr};

// The temple plays "hadTalkWithZhuxiaoliu" itself.
const AskGiftTalk::Member TownTalks::ZhuXiaoLiu = {
    Zhu_XiaoLiu, ZhuXiaoLiu_Gift_Type, nullptr, MonthEventFile, nullptr, "zhuxiaoliuTalk", 0, "zhuxiaoliuAskGift",
    "zhuxiaoliuAskGift1", "zhuxiaoliuAskGift2", "zhuXiaoLiu", "zhuxiaoliuSendGift", "zhuxiaoliuNotSendGift", Centre,
    0, nullptr};

void TownTalks::addKeys(std::vector<DialogueKey>& keys) {
    for (const auto* m : {&QiuXingyu, &LiConger, &HongZhan, &ZhuXiaoLiu})
        for (const auto& k : AskGiftTalk::dialogueKeys(*m)) keys.push_back(k);
}

bool TownTalkLayer::initTalk(const char* className, const AskGiftTalk::Member& member) {
    if (!Layer::init()) return false;
    setName(className);
    m_talk.emplace(member, selfAs<TownTalkLayer>());
    standWhileTalking();
    // Its opener has marked the month: the talk starts at the favour step.
    m_talk->loadChatDialog();
    return true;
}

void TownTalkLayer::getBackAction() {
    if (m_isOver || !m_talk) return;
    if (m_talk->getBackAction() != AskGiftTalk::Step::Over) return;
    m_isOver = true;
    auto keep = self();
    leave();
}

void LiCongerTalkLayer::standWhileTalking() {
    setVisible(false);
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(self());
}

}  // namespace game
