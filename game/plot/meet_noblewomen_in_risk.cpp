/*
 * Plays the ambush as two dialogues with a decision between them. The end of the opening lines
 * brings getBackAction its first call, which picks one outcome and starts its lines; the end of
 * those brings the second call, which leaves the scene. The m_is flags carry the outcome from one
 * call to the other.
 */
#include "plot/meet_noblewomen_in_risk.h"

#include "engine/random.h"
#include "foundation/config.h"
#include "model/game_data_handle.h"
#include "plot/girl_lost.h"
#include "plot/plot_dialogue.h"
#include "story/dialog_box_layer.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

using namespace engine;

Ptr<MeetNoblewomenInRisk> MeetNoblewomenInRisk::create(const std::string& riskMapStr) {
    return makeNode<MeetNoblewomenInRisk>(riskMapStr);
}

Ptr<Node> MeetNoblewomenInRisk::open(const Ptr<BackActionDelegate>& opener, const std::string& riskMapStr) {
    auto scene = create(riskMapStr);
    setDelegate(opener);
    return scene;
}

bool MeetNoblewomenInRisk::init(const std::string& riskMapStr) {
    if (!Layer::init()) return false;
    setName("MeetNoblewomenInRisk");
    m_riskMapStr = riskMapStr;
    m_isQiuXingYuHelp = m_isSelfHelp = m_isGuanJiaHelp = m_isDie = m_isEnd = false;
    play("First_Meet_noblewomen_Risk");
    return true;
}

void MeetNoblewomenInRisk::play(const char* key) {
    showPlotBox(Dialog::create(PlotDialogFiles::Risk, key)->getDialogs_B(m_riskMapStr), selfAs<MeetNoblewomenInRisk>());
}

void MeetNoblewomenInRisk::getBackAction() {
    auto qiu = GameEvent::getEventByEventName(First_QXY_BeDriven_Event);
    // The order of the tests is the order of precedence, and m_isEnd sends the second call past
    // all three to the last branch. A missing event counts as not happened. A grade of 20 is not
    // enough to fight them off, 21 is.
    if (qiu && qiu->getEventStatus() == 1 && !m_isQiuXingYuHelp && !m_isEnd) {
        QiuXingYuHelp();
    } else if (GameDataHandle::getValueByKey("wushu") > SelfHelpGrade && !m_isSelfHelp && !m_isEnd) {
        BeatUpHelp();
    } else if (!m_isGuanJiaHelp && !m_isEnd) {
        // Drawn only when both earlier ways out fail: 0 to 49 brings the steward, 50 to 99 the
        // capture.
        if (Random::range(0, 99) < GuanJiaChance)
            BaiGuanJiaHelp();
        else
            Catch();
    } else if (m_isEnd && (m_isQiuXingYuHelp || m_isSelfHelp || m_isGuanJiaHelp || m_isDie)) {
        // If no ending begins, the captured girl's scene falls through and hands back like the
        // other three.
        if (m_isDie && GirlLost::loseTheGirl(false)) return;
        auto keep = self();
        if (auto opener = m_delegate.lock()) opener->getBackAction();
        removeFromParent();
    }
}

void MeetNoblewomenInRisk::QiuXingYuHelp() {
    m_isQiuXingYuHelp = true;
    play("First_Meet_noblewomen_Risk1");
    m_isEnd = true;
}

void MeetNoblewomenInRisk::BeatUpHelp() {
    m_isSelfHelp = true;
    play("First_Meet_noblewomen_Risk4");
    m_isEnd = true;
}

void MeetNoblewomenInRisk::BaiGuanJiaHelp() {
    m_isGuanJiaHelp = true;
    play("First_Meet_noblewomen_Risk2");
    m_isEnd = true;
}

// Only marks the loss; the girl is lost in getBackAction, after the capture's lines have been
// played.
void MeetNoblewomenInRisk::Catch() {
    play("First_Meet_noblewomen_Risk3");
    m_isEnd = true;
    m_isDie = true;
}

}  // namespace game
