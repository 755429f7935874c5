// The noblewoman's men on the road, in months 1 to 3 of year 12, after the girl crossed her on
// the street. No choice: the game state picks the way out, the first that holds of Qiu Xingyu
// coming to the rescue (he owes her since she helped him when he was driven out), the girl
// fighting them off (a martial-arts grade above 20, without the bonuses of what she wears), and
// an even chance between the steward's rescue and capture. Capture loses the girl: the ending
// takes the play over and the scene never hands back. Every line plays over the place's picture.
// The encounter opens it at drawing order 4 with itself as delegate (create, then setDelegate;
// create does not clear the delegate).
#pragma once

#include <string>

#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"

namespace game {

class MeetNoblewomenInRisk : public engine::Layer, public BackActionDelegate {
public:
    // The martial-arts grade above which she fights them off, and the steward's chance in 100.
    static constexpr int SelfHelpGrade = 20;
    static constexpr int GuanJiaChance = 50;

    static engine::Ptr<MeetNoblewomenInRisk> create(const std::string& riskMapStr);
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }
    // create(place picture), then setDelegate(opener).
    static engine::Ptr<engine::Node> open(const engine::Ptr<BackActionDelegate>& opener, const std::string& riskMapStr);

    using engine::Layer::init;
    bool init(const std::string& riskMapStr);
    const char* className() const override { return "MeetNoblewomenInRisk"; }
    void getBackAction() override;

    bool m_isQiuXingYuHelp = false;
    bool m_isSelfHelp = false;
    bool m_isGuanJiaHelp = false;
    bool m_isDie = false;
    bool m_isEnd = false;
    const std::string& getRiskMapStr() const { return m_riskMapStr; }

private:
    std::string m_riskMapStr;
    static inline engine::Weak<BackActionDelegate> m_delegate;

    void play(const char* key);
    void QiuXingYuHelp();
    void BeatUpHelp();
    void BaiGuanJiaHelp();
    void Catch();
};

}  // namespace game
