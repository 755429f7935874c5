/*
 * Supplies the four towns' settings and the steps two of them add. HeiShui and XiangHe work
 * through the base hub's call-back: a dialogue is played, and when it ends beforeShow() or
 * afterShow() decides what follows, by m_isFight in HeiShui and by the race's story flag in
 * XiangHe. Each marker therefore has to be cleared in the step that acts on it, or that step would
 * run again at the next call-back. The last two functions give the map its hubs and the data check
 * its dialogue keys.
 */
#include "adventure/town_hubs.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/guan_di_miao_layer.h"
#include "adventure/gui_fei_xiang_yu_layer.h"
#include "adventure/jiu_li_fang_layer.h"
#include "adventure/meet_npc_layer.h"
#include "adventure/shi_guang_wu_layer.h"
#include "adventure/tian_ji_fu_layer.h"
#include "adventure/tong_chi_fang_layer.h"
#include "adventure/town_shop_layer.h"
#include "adventure/town_story_spots.h"
#include "adventure/town_talks.h"
#include "adventure/yi_hong_yuan_layer.h"
#include "engine/director.h"
#include "engine/label.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/friendly_npc.h"
#include "story/event.h"
#include "story/faction.h"
#include "story/game_event.h"
#include "street/place_screen.h"

namespace game {

using namespace engine;

namespace {

using B = TownButton;

constexpr const char* kRaceDue = Every_Year_DuanWuJie;
constexpr float kRankingTop = 520;
constexpr float kRankingSize = 24;

int status(const char* name) { return PlaceScreen::flagStatus(name); }
void setStatus(const char* name, int value) { PlaceScreen::setFlag(name, value); }

}  // namespace

// --- the settings ---

const TownSettings& YunHaiTownLayer::settings() {
    // The order of the buttons is the order of the labels in risk.data, as a button's tag indexes
    // both; a change to one needs the same change to the other.
    static const TownSettings s{
        .className = "YunHaiTownLayer",
        .mapId = 26,
        .picture = "images/gameScene/ChangJing_34.png",
        .labels = "yunhaiTown",
        .strollKey = "YHstroll",
        .buttons = {B::Stroll, B::GuiFeiXiangYu, B::GuanDiMiao},
        .entryEvents = nullptr,
    };
    return s;
}

const TownSettings& HeiShuiTownLayer::settings() {
    // The labels list must name only the first three buttons, as buttonLabels() appends the
    // fourth's, which has to land at index 3 to meet its tag.
    static const TownSettings s{
        .className = "HeiShuiTownLayer",
        .mapId = 27,
        .picture = "images/gameScene/ChangJing_36.png",
        .labels = "heiShuiTown",
        .strollKey = "HSstroll",
        .buttons = {B::Stroll, B::TongTianXiang, B::NearbyFight, B::OldHouseOrShiGuangWu},
        // After Qiu Xingyu was refused the constables search the town for a fugitive; Zhu
        // Xiaoliu saved from the river, whom the daily story meets again a month later.
        .entryEvents = "heiShuiEntry",
    };
    return s;
}

const TownSettings& XiangHeTownLayer::settings() {
    static const TownSettings s{
        .className = "XiangHeTownLayer",
        .mapId = 28,
        .picture = "images/gameScene/ChangJing_37.png",
        .labels = "xiangheTown",
        .strollKey = "XHstroll",
        .buttons = {B::Stroll, B::YiHongYuan, B::TongChiFang, B::YeShiJie, B::MingGuWu, B::TianZhuFang},
        // Li Conger met, then stopped (the scene sets its flag by the player's choice, so it
        // plays once), and the young man's chat.
        .entryEvents = "xiangHeEntry",
    };
    return s;
}

const TownSettings& YiTownLayer::settings() {
    static const TownSettings s{
        .className = "YiTownLayer",
        .mapId = 29,
        .picture = "images/gameScene/ChangJing_35.png",
        .labels = "yiTown",
        .strollKey = "Ystroll",
        .buttons = {B::Stroll, B::BaiLianGuan, B::JiuLiFang, B::TianJiFu},
        // Fang Shiyu's uncle dies and leaves the girl his keepsake; the Bailian temple burns.
        .entryEvents = "yiEntry",
    };
    return s;
}

// --- HeiShui: the fourth place and the nearby fight ---

bool HeiShuiTownLayer::oldHouseShows() {
    // Status 2 with no help gives the old house; 2 with help at 1 gives the shop, unless
    // First_QXY_TZX_GoBack is 1, which gives the old house whatever the other two say.
    return (status(First_QXY_BeDriven_Event) == 2 && status(First_QXY_BeDriven_Is_Help) == 0) ||
           status(First_QXY_TZX_GoBack) == 1;
}

std::vector<std::string> HeiShuiTownLayer::buttonLabels() const {
    auto labels = TownHubLayer::buttonLabels();
    auto fourth = riskTexts(oldHouseShows() ? "heiShuiTownPW" : "heiShuiTownSGW");
    labels.push_back(fourth.empty() ? "" : fourth.front());
    return labels;
}

std::string HeiShuiTownLayer::buttonNameAt(int tag) const {
    if (m_settings->buttons.at(size_t(tag)) == B::OldHouseOrShiGuangWu) return oldHouseShows() ? "oldHouse" : "shiGuangWu";
    return TownHubLayer::buttonNameAt(tag);
}

void HeiShuiTownLayer::openButton(int tag) {
    auto me = selfAs<HeiShuiTownLayer>();
    switch (m_settings->buttons[size_t(tag)]) {
        case B::NearbyFight:
            setVisible(false);
            createNearRiskDialog();
            break;
        // The destination follows the story at each tap, whatever the label said.
        case B::OldHouseOrShiGuangWu:
            if (oldHouseShows())
                openPlace(OldHouseLayer::open(me));
            else
                openPlace(ShiGuangWuLayer::open(me));
            break;
        default: TownHubLayer::openButton(tag); break;
    }
}

void HeiShuiTownLayer::createNearRiskDialog() {
    // Set before the notice plays, so that the notice's end goes to beforeShow() and on to the
    // encounter instead of back to the hub.
    m_isFight = true;
    if (auto place = RiskMapInfo::getRiskMapInfoById(NearbyPlaceId)) m_curRiskMapInfo = *place;
    auto notice = Dialog::createGirdDialog_B(
        0, otherText("enter") + " " + m_curRiskMapInfo.getName() + " " + otherText("nearRisk"), m_imageStr);
    playAtLeftEdge(makeDialogList({notice}));
}

void HeiShuiTownLayer::loadMeetNPCLayer() {
    auto encounter = MeetNPCLayer::create(m_curRiskMapInfo);
    // The delegate is set on the class, not on this encounter, and before the encounter enters the
    // scene, so its call-back reaches this hub.
    MeetNPCLayer::setDelegate(selfAs<HeiShuiTownLayer>());
    if (auto running = Director::shared().getRunningScene(); encounter && running) running->addChild(encounter, PlaceZ);
}

bool HeiShuiTownLayer::beforeShow() {
    if (!m_isFight) return false;
    // Cleared before the encounter opens: the fight's own call-back then finds false here, and the
    // hub shows again.
    m_isFight = false;
    loadMeetNPCLayer();
    return true;
}

// --- XiangHe: the dragon-boat race ---

void XiangHeTownLayer::entryCheck() {
    m_isDuanWuJieResult = false;
    // A visit that starts with the race due tries no other entry event.
    if (status(kRaceDue) == 1) {
        // The list's events stay untaken, with none of their flags set, so a later visit can still
        // take them.
        loadDuanWuJieDialog();
        return;
    }
    TownHubLayer::entryCheck();
}

void XiangHeTownLayer::loadDuanWuJieDialog() {
    if (status(First_Assassination_Emperor) == 1) {
        // Called off after the emperor's murder: no result follows.
        setStatus(kRaceDue, 0);
        playCentred(riskDialog("Stop_LongZhouSai"));
        return;
    }
    // Counted as the race opens; the due flag stays 1, which is what makes afterShow() play the
    // result when this dialogue ends.
    setStatus(Kan_LongZhou_Count, status(Kan_LongZhou_Count) + 1);
    playCentred(riskDialog("duanwujie"));
}

// Runs each time the hub shows again. After the opening dialogue the due flag is 1: the result and
// the ranking go up and the flag falls to 0. After the result dialogue m_isDuanWuJieResult is set:
// the ranking comes down, and with the flag at 0 nothing more starts.
void XiangHeTownLayer::afterShow() {
    if (m_isDuanWuJieResult) {
        // The scene owns the ranking; the weak handle is empty if it is already gone.
        if (auto list = m_winListLayer.lock()) list->removeFromParent();
        m_isDuanWuJieResult = false;
    }
    if (status(kRaceDue) == 1) {
        loadDuanWuJieResultDialog();
        setStatus(kRaceDue, 0);
    }
}

void XiangHeTownLayer::loadDuanWuJieResultDialog() {
    m_isDuanWuJieResult = true;
    auto ranking = Faction::getFactionSortByStrenght();
    auto lines = riskDialog("duanwujieResult");
    std::vector<std::string> names;
    // A missing faction gets an empty name, so those after it keep their place in the ranking.
    for (const auto& f : ranking) names.push_back(f ? f->getName() : "");
    if (!ranking.empty() && ranking.front()) {
        // The winner's name closes the first line, and the winner's words follow as the second.
        // With an empty list min(1, 0) is 0, so they become the only line.
        if (!lines->empty()) lines->front()->setTalk(lines->front()->getTalk() + ranking.front()->getName());
        if (auto said = Faction::getDialogByFaction(*ranking.front()))
            lines->insert(lines->begin() + std::min<std::ptrdiff_t>(1, std::ptrdiff_t(lines->size())), said);
    }
    playCentred(lines);
    createGameList(names);
}

void XiangHeTownLayer::createGameList(const std::vector<std::string>& ranking) {
    auto running = Director::shared().getRunningScene();
    if (!running) return;
    auto list = Layer::create();
    list->setName(RankingName);
    auto line = [&](const std::string& text, float y, const std::string& name) {
        auto label = Label::create(text, MVFONT, kRankingSize);
        label->setName(name);
        label->setColor(colors::Black);
        label->setPosition(WIDTH / 2, y);
        list->addChild(label);
    };
    line(otherText("longzhousai"), kRankingTop, "raceTitle");
    // The title stands at 520 and each name 30 lower: i = 0 is place 1 at 490, i = 1 is place 2 at
    // 460. The texts of matchRanking are asked for by place, from 1.
    for (size_t i = 0; i < ranking.size(); ++i) {
        auto place = TextTables::listText(DataRegistry::OtherTxt, "matchRanking", int(i) + 1).value_or("");
        line(place + " " + ranking[i], kRankingTop - RankingStep * float(i + 1), "ranking" + std::to_string(i + 1));
    }
    // One above DialogBoxZ, so the ranking stays in view while the result is being told.
    running->addChild(list, DialogBoxZ + 1);
    m_winListLayer = list;
}

// --- the registry and the keys ---

void registerTownHubs() {
    TownHubs::registerHub(YunHaiTownLayer::settings().mapId,
                          [](const Ptr<BackActionDelegate>& map) -> Ptr<Node> { return YunHaiTownLayer::open(map); });
    TownHubs::registerHub(HeiShuiTownLayer::settings().mapId,
                          [](const Ptr<BackActionDelegate>& map) -> Ptr<Node> { return HeiShuiTownLayer::open(map); });
    TownHubs::registerHub(XiangHeTownLayer::settings().mapId,
                          [](const Ptr<BackActionDelegate>& map) -> Ptr<Node> { return XiangHeTownLayer::open(map); });
    TownHubs::registerHub(YiTownLayer::settings().mapId,
                          [](const Ptr<BackActionDelegate>& map) -> Ptr<Node> { return YiTownLayer::open(map); });
}

// The check covers just what is gathered here: a new place opened from a hub needs its addKeys()
// call added, and a new dialogue of the race its key.
std::vector<DialogueKey> townDialogue() {
    std::vector<DialogueKey> keys;
    for (const TownSettings* s : {&YunHaiTownLayer::settings(), &HeiShuiTownLayer::settings(),
                                  &XiangHeTownLayer::settings(), &YiTownLayer::settings()}) {
        keys.push_back({RiskDataFile, s->strollKey, DialogForm::LineList});
        if (s->entryEvents) TownEvents::addKeys(s->entryEvents, keys);
    }
    for (const char* race : {"Stop_LongZhouSai", "duanwujie", "duanwujieResult"})
        keys.push_back({RiskDataFile, race, DialogForm::LineList});
    addTownSpotKeys(keys);
    GuanDiMiaoLayer::addKeys(keys);
    TownShopLayer::addKeys(keys);
    ShiGuangWuLayer::addKeys(keys);
    TongChiFangLayer::addKeys(keys);
    YiHongYuanLayer::addKeys(keys);
    GuiFeiXiangYuLayer::addKeys(keys);
    JiuLiFangLayer::addKeys(keys);
    TianJiFuLayer::addKeys(keys);
    TownTalks::addKeys(keys);
    return keys;
}

}  // namespace game
