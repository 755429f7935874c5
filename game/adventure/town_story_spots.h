// Three story spots of the towns, each opened by a button of its hub: TongTianXiang in HeiShui
// and BaiLianGuan in Yi play one dialogue each; the old house in HeiShui, which takes the place
// of Qiu Xingyu's shop once he has been refused or has gone back, plays the meeting with Lü
// Siniang (a plot scene), her farewell, or the empty house. None spends a day or takes money;
// each hands back to its hub when its dialogue or scene ends. (The YunHai temple is
// guan_di_miao_layer.h; the scene of Qiu Xingyu driven out, qxy_be_driven_layer.h.)
#pragma once

#include <vector>

#include "adventure/town_events.h"
#include "adventure/town_place.h"
#include "story/dialogue_keys.h"

namespace game {

// A spot that plays one dialogue (or scene) at once and hands back when it ends.
class TownSpotLayer : public TownPlaceLayer {
public:
    void getBackAction() override { handBack(); }

protected:
    bool initSpot(const char* className, const char* key);
};

class TongTianXiangLayer : public OwnOpener<TongTianXiangLayer, TownSpotLayer> {
public:
    static constexpr const char* Key = "tongtianxiang";
    bool init() override { return initSpot("TongTianXiangLayer", Key); }
    const char* className() const override { return "TongTianXiangLayer"; }
};

class BaiLianGuanLayer : public OwnOpener<BaiLianGuanLayer, TownSpotLayer> {
public:
    static constexpr const char* Key = "bailianguan";
    bool init() override { return initSpot("BaiLianGuanLayer", Key); }
    const char* className() const override { return "BaiLianGuanLayer"; }
};

class OldHouseLayer : public OwnOpener<OldHouseLayer, TownSpotLayer> {
public:
    // The old house's cases are the town events' list `oldHouse`: the first that holds; the
    // last always does.
    bool init() override;
    const char* className() const override { return "OldHouseLayer"; }

private:
    void loadDialog();
};

// The keys the three spots play, for the data check.
void addTownSpotKeys(std::vector<DialogueKey>& keys);

}  // namespace game
