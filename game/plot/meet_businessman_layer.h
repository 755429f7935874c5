// The travelling merchant, six times in a play during the month run: he shows up over his own
// background with a one-off shop of 38 goods drawn from his list, talks, and asks whether the
// player wants to look at his wares. "看看" leaves his shop open until the close button;
// "不", or the close button, ends the visit: the merchant's screen goes, the girl's figure is
// hidden and the daily runner's getBackAction continues the day. The offer is never saved;
// what is bought stays bought, and each purchase counts for his later gift.
//
// The daily runner sets the day's flag, then:
//     auto merchant = MeetBusinessmanLayer::create();      // pauses the month itself
//     MeetBusinessmanLayer::setDailyDelegate(runner);      // class-wide, held weakly
//     runningScene->addChild(merchant, 3);
// The shop is the streets' grid, reached through PlotLinks::createShop.
#pragma once

#include <vector>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "story/back_action_delegate.h"
#include "story/choice_overlay.h"
#include "story/dialog_box_layer.h"

namespace game {

class MeetBusinessmanLayer : public engine::Layer, public BackActionDelegate {
public:
    static constexpr int Show_Business_Goods_Count = 38;
    static constexpr const char* Background = "images/gameScene/ChangJing_23.png";
    static constexpr const char* Portrait = "images/npc/LiHui_104.png";
    // The shop kind whose bought goods leave the offer and count as the merchant's.
    static constexpr const char* ShopKind = "onceGoods";
    // The answers' tags.
    static constexpr int BrowseTag = 0;
    static constexpr int DeclineTag = 1;

    static engine::Ptr<MeetBusinessmanLayer> create();
    static void setDailyDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_dailyDelegate = delegate; }
    // create, then setDailyDelegate(runner).
    static engine::Ptr<engine::Node> open(const engine::Ptr<BackActionDelegate>& runner);

    // The ids of one visit's offer: Show_Business_Goods_Count distinct ids of the merchant's
    // list, in the order drawn (the list itself is never changed).
    static std::vector<int> drawOffer();

    bool init() override;
    const char* className() const override { return "MeetBusinessmanLayer"; }
    // The end of the first dialogue: the question.
    void getBackAction() override;

    bool isFirst() const { return m_isFirst; }
    engine::Ptr<engine::Node> getShop() const { return m_shop; }
    engine::Ptr<DialogBoxLayer> getDialogLayer() const { return m_dialogLayer.lock(); }
    engine::Ptr<ChoiceOverlay> getChooseLayer() const { return m_chooseLayer.lock(); }

private:
    bool m_isFirst = false;
    bool m_isClosed = false;
    engine::Weak<DialogBoxLayer> m_dialogLayer;
    engine::Weak<ChoiceOverlay> m_chooseLayer;
    engine::Ptr<engine::Node> m_shop;
    static inline engine::Weak<BackActionDelegate> m_dailyDelegate;

    engine::Ptr<DialogBoxLayer> showBox(const char* key);
    void answer(int tag);
    void closeVisit();
};

}  // namespace game
