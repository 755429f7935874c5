// ShiGuangWu, Qiu Xingyu's shop in HeiShui. It opens on one day of each adventure only (day
// index 2); on other days a notice sends the girl back. On its day a visit first runs Qiu
// Xingyu's story: the scene in which he is driven out of the town (year 9, once), or, after the
// greeting, the first of his six rules that holds, each a dialogue that ends the visit without
// the shop. With no story to play the greeting plays over the shop, and then the girl is asked
// whether to talk with him (his monthly talk) or to look at the goods.
#pragma once

#include <optional>
#include <vector>

#include "adventure/town_events.h"
#include "adventure/town_shop_layer.h"
#include "home/ask_gift_talk.h"

namespace game {

class ShiGuangWuLayer : public OwnOpener<ShiGuangWuLayer, TownShopLayer> {
public:
    // The day index on which the shop opens.
    static constexpr int OpenDay = 2;

    // Qiu Xingyu's six rules, in order; the first that holds plays after the greeting.
    // Whether the scene of Qiu Xingyu driven out plays now (its flag still to be set).
    static bool judgeQXYBeDrivenEvent();
    // The keys the shop plays, for the data check.
    static void addKeys(std::vector<DialogueKey>& keys);

    bool init() override;
    const char* className() const override { return "ShiGuangWuLayer"; }
    void getBackAction() override;

    bool isLeave() const { return m_isLeave; }
    bool isFirst() const { return m_isFirst; }
    bool isEvent() const { return m_isEvent; }

private:
    bool m_isLeave = false;
    bool m_isFirst = true;
    bool m_isEvent = false;
    // Qiu Xingyu's talk of this visit, which holds its gift question.
    std::optional<AskGiftTalk> m_talk;

    void loadNormalEvent();
    void loadDialog();
    void createDialog(const char* key);
    void createChooseLayer();
    void onChoice(int position);
    void endVisit();
};

}  // namespace game
