// The imperial household (内务府), the street's first place. While the bag holds the household
// token (grocery 172) the girl may seek an audience with one of eleven palace staff once a
// month: it succeeds when her reputation is greater than the member requires and adds the
// member's amount; it fails otherwise, costing 4 reputation and ending in a beating, a beating
// with illness, or expulsion. In place of any audience Hong Zhou may turn up (11 chances in 101
// a tap, until he leaves the capital); each meeting raises his favour, and while the bag holds
// wood he asks for it as a gift. Every audience, meeting and gift talk closes the screen and
// the household until next month; the close button does not.
//
// Before the screen is built, at each opening, one dated story event may play: the first row
// of the household's entry events that holds (street/street_rules.h: seven dialogues of the
// household's table and three branching scenes). It sets its flag first, plays over the bare
// picture, and its hand-back builds the rest of the screen.
//
// Opened by the street hub while the household is open this month (Every_Month_NeiWuFu_OpenClose
// not 0): create (so that an entry event starts before the screen is on the stage), then
// setDelegate with the hub, then added at drawing order 3.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/table_view.h"
#include "home/ask_gift_talk.h"
#include "model/imperial_house_npc.h"
#include "plot/plot_dialogue.h"
#include "story/dialogue_keys.h"
#include "street/place_list.h"
#include "street/place_screen.h"
#include "street/street_dialog.h"
#include "street/visit_layer.h"

namespace game {

inline constexpr const char* ImperialHouseDialogFile = PlotDialogFiles::ImperialHouse;

inline constexpr DialogueKey kImperialHouseDialogue[] = {
    {StreetDialogFile, "imperialHouse", DialogForm::LineList},
    {ImperialHouseDialogFile, "noHaveToken", DialogForm::LineList},
    {ImperialHouseDialogFile, "firstMeetHongZhou", DialogForm::LineList},
    {ImperialHouseDialogFile, "meetDrunkHongZhou1", DialogForm::LineList},
    {ImperialHouseDialogFile, "meetDrunkHongZhou2", DialogForm::LineList},
    {ImperialHouseDialogFile, "meetHongZhou0", DialogForm::LineList},
    {ImperialHouseDialogFile, "meetHongZhou1", DialogForm::LineList},
    {ImperialHouseDialogFile, "meetHongZhou2", DialogForm::LineList},
    {ImperialHouseDialogFile, "meetHongZhou3", DialogForm::LineList},
    {ImperialHouseDialogFile, "beatUpIll", DialogForm::LineList},
    {ImperialHouseDialogFile, "beatUp", DialogForm::LineList},
    {ImperialHouseDialogFile, "expel", DialogForm::LineList},
};

class ImperialHouseLayer : public ClassWideOpener<ImperialHouseLayer, VisitLayer> {
public:
    static constexpr int MusicId = 18;
    static constexpr int StreetMusicId = 2;
    static constexpr int TokenId = 172;
    static constexpr int BackgroundTag = 11;
    static constexpr const char* Background = "images/gameScene/ChangJing_18.png";
    // Above this many entries the list has its scroll indicator.
    static constexpr int ImperialHouse_SHOWCOUNT = 8;
    static constexpr float ListWidth = 158;
    static constexpr float ListHeight = 480;
    // Where the branching scenes stand on the running scene.
    static constexpr int SceneZ = 4;
    // Out of 101: the chance that Hong Zhou turns up in place of an audience, and those of the
    // failed audience's endings.
    static constexpr int HongZhouChance = 11;
    static constexpr int BeatUpIllChance = 14;
    static constexpr int BeatUpChance = 40;
    static constexpr int FailureCost = -4;
    // A beating with illness below this fatigue leaves the girl ill at IllFatigue.
    static constexpr double BeatenIllBelow = 150;
    static constexpr double IllFatigue = 190;
    static constexpr int OrdinaryMeetings = 4;
    static constexpr int DrunkMeetings = 2;

    // Whether the household opens the branching scene of that class name, as an entry event's
    // row names it.
    static bool opensScene(const std::string& className);
    // Hong Zhou's gift talk: an ask of wood goods, nothing more.
    static const AskGiftTalk::Member Talk;

    // The scroll indicator's calibration, shared by every household of the run: isFirst is 1
    // until a list that overflows its frame has reported a scroll, then 2.
    static inline int isFirst = 1;
    static inline float offsetY = 0;
    static inline float ratio = 0;

    static engine::Ptr<ImperialHouseLayer> create() { return engine::makeNode<ImperialHouseLayer>(); }

    bool init() override;
    const char* className() const override { return "ImperialHouseLayer"; }
    // The end of every dialogue the screen opened, and the hand-back of its branching scenes.
    void getBackAction() override;
    // Every child but the picture hidden (the list untouchable), or all shown (touchable).
    void hideChildren();
    void showChildren();

    bool isTokenHeld() const { return m_isHaveToken; }
    bool isEventRunning() const { return m_isEventRunning; }
    bool isBeatenIll() const { return m_isBeatUpIll; }
    const std::vector<ImperialHouseNPC>& getStaff() const { return m_staff; }
    engine::Ptr<engine::TableView> getTableView() const { return m_tableView; }
    engine::Ptr<engine::Node> getDrawSlip() const { return m_drawSlip; }
    engine::Ptr<engine::Sprite> getSlidingBlock() const { return m_slidingBlock; }

private:
    bool m_isHaveToken = false;
    bool m_isEventRunning = false;
    bool m_isBeatUpIll = false;
    bool m_isBuilt = false;
    std::vector<ImperialHouseNPC> m_staff;
    ImperialHouseNPC m_curNPC;
    std::unique_ptr<PlaceList> m_placeList;
    engine::Ptr<engine::TableView> m_tableView;
    engine::Ptr<engine::Node> m_drawSlip;
    engine::Ptr<engine::Sprite> m_slidingBlock;
    engine::Ptr<engine::Menu> m_getBackMenu;

    bool judgeLuGongGongEvent();
    engine::Ptr<engine::Node> openScene(const std::string& className);
    void loadBg();
    void buildRest();
    void createGetBackMenu();
    void judgeToken();
    void createDrawSlide();
    void createSlideMenu();
    void scrolled(engine::ScrollView* view);
    void createNoTokenMenu();
    void askDoorkeeper();

    void audience(size_t entry);
    void isSatisfyReputation();
    void succeedDialog();
    void failDialog(const char* key, int firstTalk);
    void meetHongZhouDialog();
    void play(const DialogList& lines);
    void playEntry(const char* file, const std::string& key);
    void getBack();
};

}  // namespace game
