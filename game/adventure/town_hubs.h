// The four town hubs and their settings: YunHai (26), HeiShui (27), XiangHe (28) and Yi (29).
// HeiShui adds its fourth place, chosen by Qiu Xingyu's story (his shop, or the old house once
// he has been refused or has gone back), and a fight at a nearby place; XiangHe holds the
// dragon-boat race when the adventure is the one that set out on the first day of the fifth
// month. registerTownHubs() gives the map the four hubs through its town registry.
#pragma once

#include <vector>

#include "adventure/town_hub_layer.h"
#include "model/risk_map_info.h"
#include "story/dialogue_keys.h"

namespace game {

class YunHaiTownLayer : public OwnOpener<YunHaiTownLayer, TownHubLayer> {
public:
    static const TownSettings& settings();
    bool init() override { return initHub(settings()); }
    const char* className() const override { return "YunHaiTownLayer"; }
};

class YiTownLayer : public OwnOpener<YiTownLayer, TownHubLayer> {
public:
    static const TownSettings& settings();
    bool init() override { return initHub(settings()); }
    const char* className() const override { return "YiTownLayer"; }
};

class HeiShuiTownLayer : public OwnOpener<HeiShuiTownLayer, TownHubLayer> {
public:
    static constexpr int NearbyPlaceId = 30;
    static const TownSettings& settings();
    // The fourth place is the old house: Qiu Xingyu refused (and not helped), or gone back.
    static bool oldHouseShows();

    bool init() override { return initHub(settings()); }
    const char* className() const override { return "HeiShuiTownLayer"; }

    bool isFight() const { return m_isFight; }

protected:
    std::vector<std::string> buttonLabels() const override;
    std::string buttonNameAt(int tag) const override;
    void openButton(int tag) override;
    bool beforeShow() override;

private:
    bool m_isFight = false;
    RiskMapInfo m_curRiskMapInfo;

    void createNearRiskDialog();
    void loadMeetNPCLayer();
};

class XiangHeTownLayer : public OwnOpener<XiangHeTownLayer, TownHubLayer> {
public:
    static const TownSettings& settings();
    static constexpr float RankingStep = 30;
    static constexpr const char* RankingName = "winList";

    bool init() override { return initHub(settings()); }
    const char* className() const override { return "XiangHeTownLayer"; }

    bool isDuanWuJieResult() const { return m_isDuanWuJieResult; }
    engine::Ptr<engine::Node> getWinList() const { return m_winListLayer.lock(); }

protected:
    void entryCheck() override;
    void afterShow() override;

private:
    bool m_isDuanWuJieResult = false;
    engine::Weak<engine::Node> m_winListLayer;

    void loadDuanWuJieDialog();
    void loadDuanWuJieResultDialog();
    void createGameList(const std::vector<std::string>& ranking);
};

// The map's town registry filled with the four hubs.
void registerTownHubs();

// Every dialogue the hubs and the places they open play, for the data check.
std::vector<DialogueKey> townDialogue();

}  // namespace game
