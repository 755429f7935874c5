/*
 * Decides whether the play is over and, if so, runs its ending from the first dialogue to the
 * result panel. judgeEnding puts a controller on the running scene, and from then on each
 * dialogue's end calls getBackAction, which moves m_step on and opens the next part. An early
 * ending fills in its profession and marriage texts at once and jumps to the panel step; the
 * regular one works them out on the way through m_ending. The panel step judges figure, combat and
 * reputation, updates the global record, sends the result and then offers the menu.
 */
#include "plot/ending_layer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/option_services.h"
#include "foundation/save_data.h"
#include "foundation/table_rows.h"
#include "foundation/text_tables.h"
#include "model/girl.h"
#include "model/goods/goods_tables.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "story/dialog_box_layer.h"
#include "story/ending_links.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/home_view_links.h"
#include "story/overall_situation_event.h"

namespace game {

using namespace engine;

// Shared by the whole class, not kept per layer: 1 once the ranking service has taken the result,
// back to 0 when the player leaves the ending.
int EndingLayer::hadUpdata = 0;

namespace {

constexpr const char* kBackground = "images/init/init7.png";
constexpr const char* kPanel = "images/ending/jiejubang.png";
constexpr const char* kHintPlate = "images/ending/hint.png";
constexpr const char* kLookEndingList = "images/ending/chakanJieju.png";
constexpr const char* kSaveAndReturn = "images/ending/baocunFanhui.png";
constexpr const char* kUpload = "images/ending/rtijiao.png";
constexpr const char* kAnalyticsEvent = "Ending_Event";
constexpr const char* kUploadFailed = "上传失败，请重新上传！";
constexpr const char* kUploaded = "结局已上传！";
constexpr const char* kNoText = "--";
constexpr float kPanelTopGap = 27;
constexpr float kMenuRowY = 95;
constexpr float kUploadY = 160;
constexpr float kMenuGap = 13;
constexpr float kRowHeights[] = {180, 150, 120};

// The diamond-shop packs whose story flag the regular end sets, by shopMall entry.
constexpr std::pair<int, const char*> kExtensionPacks[] = {
    {13, Buy_Duner_ExtentPackage},    {14, Buy_LiConger_ExtentPackage}, {18, Buy_HongZhan_ExtentPackage},
    {19, Buy_HongLi_ExtentPackage},   {20, Buy_HongZhou_ExtentPackage}, {21, Buy_ZhuXiaoliu_ExtentPackage},
    {22, Buy_JingXian_ExtentPackage}, {24, Buy_GuNanjue_ExtentPackage},
};

// The achievements the general grant leaves alone: sign-in, the gift pack, and the four that
// have their own steps.
constexpr int kNotGrantedByEndings[] = {5, 8, 12, 13, 14, 15};

// A flag that does not exist reads as 0, so it triggers none of the checks. Some flags are
// counters, so the status can be far above 1.
int storyStatus(const char* name) {
    auto flag = GameEvent::getEventByEventName(name);
    return flag ? flag->getEventStatus() : 0;
}

std::string endingText(const char* key) { return TextTables::text(DataRegistry::EndingTxt, key).value_or(""); }
std::string endingListText(const char* key, int entry) {
    return TextTables::listText(DataRegistry::EndingTxt, key, entry).value_or("");
}

// A mark or id as a number: a number, or the text of one.
std::optional<double> asNumber(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        // The whole text must be a finite number: "12" gives 12, while "12a" gives nothing.
        if (!s.empty() && end == s.c_str() + s.size() && std::isfinite(d)) return d;
    }
    return std::nullopt;
}

// Gives the live list inside the record, so changes made through it are what gets saved. If the
// record lacks the list, callers get an empty array and their loops simply do not run; it is
// emptied again on each such call, so nothing collects in it.
Json& achievements() {
    static Json none;
    Json& record = DataRegistry::RecordTxt;
    if (!record.is_object() || !record.contains("Achieve") || !record["Achieve"].is_array()) {
        none = Json::array();
        return none;
    }
    return record["Achieve"];
}

// The pointer goes into the record's own array, so it must not be kept across a change of that
// array's size. An id stored as text matches as well as a number.
Json* achievement(int id) {
    for (auto& a : achievements())
        if (a.is_object() && asNumber(a.value("ID", Json())) == double(id)) return &a;
    return nullptr;
}

// Accepts null, so callers can pass the result of achievement() straight in; an achievement that
// is not in the record counts as not reached.
bool reached(const Json* a) { return a && asNumber(a->value("isAchieve", Json())) == 1.0; }

// An achievement without a proper list reads as having no conditions, and the general grant passes
// over those.
Json& conditionsOf(Json& a) {
    static Json none;
    if (!a.contains("condition") || !a["condition"].is_array()) {
        none = Json::array();
        return none;
    }
    return a["condition"];
}

// The names of the conditions an achievement may hold, read once with the table (the
// achievements' list reads its rows, frontend/achieve_layer.cpp).
std::vector<std::string> readAchieveNames(const RowRead& table) { return table.texts("AchieveName"); }

const TableRows<std::vector<std::string>> kAchieveNames(DataRegistry::AchieveTxt, "achieve", readAchieveNames);

bool isAchieveName(const std::string& name) {
    const auto& names = kAchieveNames.rows();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// In every achievement, the first condition named `name` gets its mark.
void markAchieveName(const std::string& name) {
    // A name the table does not list leaves the record untouched.
    if (!isAchieveName(name)) return;
    for (auto& a : achievements()) {
        if (!a.is_object()) continue;
        for (auto& c : conditionsOf(a)) {
            // A condition is a pair of name and mark. Entries of another shape are passed over.
            if (c.is_array() && c.size() >= 2 && c[0].is_string() && c[0].get<std::string>() == name) {
                c[1] = 1;
                break;
            }
        }
    }
}

// A missing list counts as 0, which is below the wardrobe thresholds.
size_t recordListSize(const char* key) {
    const Json& record = DataRegistry::RecordTxt;
    auto it = record.is_object() ? record.find(key) : record.end();
    return it != record.end() && it->is_array() ? it->size() : 0;
}

void setAchieved(Json* a) {
    if (a) (*a)["isAchieve"] = 1;
}

Ptr<Node> runningScene() { return Director::shared().getRunningScene(); }

}  // namespace

// ---------------------------------------------------------------- the ending check

bool EndingLayer::judgeEnding() {
    // The order is the priority: illness, debt and the lost girl come before the regular end, even
    // in its own month. The limits are strict: a count of 120 or money of exactly -3000 lets the
    // play go on, 121 or -3001 ends it. Returns true once an ending has been started, false if
    // there is none.
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    if (storyStatus(Girl_Ill_Count) > 120) {
        beginEarlyEnding("illEnding", 2, "badEnding0");
        return true;
    }
    if (info->getNumberMoney() < -3000) {
        beginEarlyEnding("ganchuJingcheng", 1, "badEnding1");
        return true;
    }
    if (storyStatus(First_Girl_Lost) == 1) {
        beginEarlyEnding("lostEnding", 3, "badEnding2");
        return true;
    }
    if (info->getNumberYear() == 14 && info->getRealMonth() == 2) {
        // Before the verdicts, so rows that name a pack's flag see it set.
        for (const auto& [entry, flag] : kExtensionPacks) {
            if (!goodstables::shopMallOwned(entry)) continue;
            if (auto e = GameEvent::getEventByEventName(flag)) e->setEventStatus(1);
        }
        auto controller = addController();
        // The step names what runs when the current box ends, so it must be set along with the
        // opening dialogue.
        controller->m_step = Step::World;
        controller->loadDialogBoxLayer(endingLines("ending1"));
        return true;
    }
    return false;
}

void EndingLayer::beginEarlyEnding(const char* dialogueKey, int professionEntry, const char* flag) {
    // This flag belongs to the cross-play events, which UpdateEndingInfo later copies into the
    // global record. A missing flag is logged and the ending still plays.
    if (auto e = OverallSituationEvent::getEventByEventName(flag))
        e->setEventStatus(1);
    else
        log(std::string("ending: no cross-play flag ") + flag);
    // Both texts are filled in here because this path skips the steps that create and question
    // m_ending. Going straight to EndingList means the one dialogue is followed by the panel.
    auto controller = addController();
    controller->m_professionEnding = endingListText("badProfessionEnding", professionEntry);
    controller->m_marriageEnding = endingText("badMarriageEnding");
    controller->m_isBagEnding = true;
    controller->m_step = Step::EndingList;
    controller->loadDialogBoxLayer(endingLines(dialogueKey));
}

Ptr<EndingLayer> EndingLayer::addController() {
    auto controller = create();
    if (auto scene = runningScene())
        scene->addChild(controller, EndingLayerZ);
    else
        log("ending: no running scene to play the ending on");
    return controller;
}

DialogList EndingLayer::endingLines(const char* key) { return Dialog::create(FileName, key)->getDialogs_A(); }

Ptr<EndingLayer> EndingLayer::create() { return makeNode<EndingLayer>(); }

bool EndingLayer::init() {
    if (!Layer::init()) return false;
    setName("EndingLayer");
    return true;
}

// ---------------------------------------------------------------- the sequence

void EndingLayer::loadDialogBoxLayer(const DialogList& lines) {
    // The delegate is class-wide, so it is set anew for each box. The box goes onto the running
    // scene, not under this layer, and the status display is hidden while the ending talks.
    auto box = DialogBoxLayer::create_A(lines, {WIDTH * 0.5f, 0});
    HomeViewLinks::setChromeVisible(false, HomeViewLinks::Chrome::StatusDisplay);
    DialogBoxLayer::setDelegate(selfAs<EndingLayer>());
    if (auto scene = runningScene()) scene->addChild(box, DialogBoxZ);
}

void EndingLayer::showHint(const std::string& name) {
    auto scene = runningScene();
    if (!scene) return;
    // The old plate goes first, so at most one carries the tag. The plate is a child of the
    // running scene, so later steps take it down by that tag.
    scene->removeChildByTag(Hint_Tag);
    auto plate = Sprite::create(kHintPlate);
    plate->setName("hint");
    plate->setAnchorPoint({1, 1});
    plate->setPosition(WIDTH - 10, HEIGHT - 20);
    auto label = Label::create(name, MVFONT, 24);
    label->setName("hintName");
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(label);
    scene->addChild(plate, HintZ, Hint_Tag);
}

void EndingLayer::removeRunningSceneChild(int tag) {
    if (auto scene = runningScene()) scene->removeChildByTag(tag);
}

void EndingLayer::getBackAction() {
    // Each case sets the next step before it opens its dialogue, so the end of that dialogue lands
    // in the right case. The regular path is World, ProfessionStart, Profession, MarriageStart,
    // MarriageStartSecond, Marriage, EndingList, None.
    switch (m_step) {
    case Step::World:
        m_step = Step::ProfessionStart;
        // Creates the Ending that the Profession and Marriage steps go on using, so this step has
        // to come before them.
        m_ending = Ending::judgeWorldEnding();
        showHint(m_ending->getWorldName());
        loadDialogBoxLayer(m_ending->getWorldDialogArray());
        break;
    case Step::ProfessionStart:
        m_step = Step::Profession;
        removeRunningSceneChild(Hint_Tag);
        loadDialogBoxLayer(endingLines("ending2"));
        break;
    case Step::Profession: {
        m_step = Step::MarriageStart;
        // Must run before the portrait, name and dialogue of the profession are read from
        // m_ending.
        m_ending->judgeProfessionEnding();
        auto portrait = Sprite::create(m_ending->getProfessionAddress());
        portrait->setName("professionPortrait");
        portrait->setScale(1);
        portrait->setAnchorPoint({0.5f, 0.5f});
        portrait->setPosition(WIDTH / 2, HEIGHT / 2);
        // The portrait stands on the running scene under its own tag and stays through "ending3";
        // MarriageStartSecond takes it down.
        if (auto scene = runningScene()) scene->addChild(portrait, ProfessionNPCZ, Profession_NPC_Tag);
        m_professionEnding = m_ending->getProfessionName();
        showHint(m_professionEnding);
        loadDialogBoxLayer(m_ending->getProfessionDialogArray());
        break;
    }
    case Step::MarriageStart:
        m_step = Step::MarriageStartSecond;
        loadDialogBoxLayer(endingLines("ending3"));
        break;
    case Step::MarriageStartSecond:
        m_step = Step::Marriage;
        removeRunningSceneChild(Profession_NPC_Tag);
        removeRunningSceneChild(Hint_Tag);
        loadDialogBoxLayer(endingLines("ending4"));
        break;
    case Step::Marriage:
        m_step = Step::EndingList;
        // As with the profession, the verdict comes before its name and lines are read.
        m_ending->judgeMarriageEnding();
        m_marriageEnding = m_ending->getMarriageName();
        showHint(m_marriageEnding);
        loadDialogBoxLayer(m_ending->getMarriageDialogArray());
        break;
    case Step::EndingList:
        // The panel is driven by its buttons, so a further dialogue end must do nothing.
        m_step = Step::None;
        loadBg();
        // Early endings put up no hint plate, so there is none of theirs to remove.
        if (!m_isBagEnding) removeRunningSceneChild(Hint_Tag);
        createEndlistSp();
        requestData();
        break;
    case Step::LookEndingList:
        m_step = Step::None;
        // The ranking list has closed: the menu, switched off when the list opened, answers again.
        if (m_menu) m_menu->setEnabled(true);
        break;
    case Step::None:
        break;
    }
}

void EndingLayer::loadBg() {
    auto bg = Sprite::create(kBackground);
    bg->setName("endingBackground");
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(bg);
}

void EndingLayer::createEndlistSp() {
    m_endListSp = Sprite::create(kPanel);
    m_endListSp->setName("endListSp");
    m_endListSp->setAnchorPoint({0.5f, 1});
    m_endListSp->setPosition(WIDTH / 2, HEIGHT - kPanelTopGap);
    // Drawn at order 2, above the menu at 1 and the background. It must exist before createEndlist
    // runs, which hangs the text rows on it.
    addChild(m_endListSp, 2);
}

// ---------------------------------------------------------------- the result panel

void EndingLayer::requestData() {
    // The three verdicts come first because createEndlist shows them, and through UpdateEndingInfo
    // also sends them.
    judgeStatureEnding();
    judgeCombatEnding();
    judgeReputationEnding();
    createEndlist();
    createMenu();
}

int EndingLayer::statureEntry(int weight, int bust) {
    // The limits are strict and fall from the top, so the first match is the right band. Bust
    // matters only in two bands: weight 110 gives entry 3 with bust 106 and entry 4 with 105. A
    // weight of exactly 90 falls to entry 7.
    if (weight > 130) return 1;
    if (weight > 115) return 2;
    if (weight > 105) return bust > 105 ? 3 : 4;
    if (weight > 90) return bust > 100 ? 5 : 6;
    if (weight > 80) return 7;
    return 8;
}

int EndingLayer::combatEntry(int actualCombat) {
    // Entries count from 1 for the best. A value on a bound belongs to the lower band: 220 fails
    // 350 and 220, passes 150, and gives entry 3.
    const int bounds[] = {350, 220, 150, 100, 50};
    for (int i = 0; i < 5; ++i)
        if (actualCombat > bounds[i]) return i + 1;
    return 6;
}

int EndingLayer::reputationEntry(int reputation) {
    // Works like combatEntry with six bounds: 600 gives entry 4, and 100 or less gives entry 7.
    const int bounds[] = {990, 800, 600, 400, 250, 100};
    for (int i = 0; i < 6; ++i)
        if (reputation > bounds[i]) return i + 1;
    return 7;
}

void EndingLayer::judgeStatureEnding() {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    m_statureEnding = endingListText("statureEnding", statureEntry(info->getNumberWeight(), info->getNumberBust()));
}

void EndingLayer::judgeCombatEnding() {
    m_combatEnding = endingListText("combatEnding", combatEntry(Property::sharedProperty()->getActualCombat()));
}

void EndingLayer::judgeReputationEnding() {
    m_reputationEnding =
        endingListText("reputationEnding", reputationEntry(MainPersonInfo::sharedMainPersonInfo()->getNumberReputation()));
}

void EndingLayer::createEndlist() {
    if (common::CC_TARGET_PLATFORM() == "android" && EndingLinks::has(EndingLinks::analyticsEvent, "analytics"))
        EndingLinks::analyticsEvent(kAnalyticsEvent);
    // Must come before the rows are put together: it replaces empty verdicts with "--", and the
    // rows should show the same texts as were sent.
    UpdateEndingInfo();

    const std::string period = TextTables::text(DataRegistry::OtherTxt, "period").value_or("");
    auto piece = [](int entry) { return endingListText("gameEnding", entry); };
    const std::string rows[] = {
        Girl::sharedGirl()->getName() + piece(1) + m_professionEnding + period + piece(2) + m_marriageEnding,
        piece(3) + m_statureEnding + period + piece(4) + m_combatEnding + period + piece(5) + m_reputationEnding,
        piece(6),
    };
    // The labels are children of the panel, so their middle is half the panel's width, not the
    // screen's.
    const float middle = m_endListSp ? m_endListSp->getContentSize().width / 2 : WIDTH / 2;
    for (int i = 0; i < 3; ++i) {
        auto label = Label::create(rows[i], MVFONT, 24);
        label->setName("endingRow" + std::to_string(i + 1));
        label->setColor({0, 0, 0});
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(middle, kRowHeights[i]);
        if (m_endListSp) m_endListSp->addChild(label);
    }
}

void EndingLayer::UpdateEndingInfo() {
    // The order of the steps below matters: names are marked before the grants that read the
    // marks, the grants come before the save, and the upload comes last. It must run once per
    // finished game, since it raises the count of finished games.
    Json& record = DataRegistry::RecordTxt;
    // Illustrations.
    if (int k = Ending::chahuaIndex(m_professionEnding)) {
        // The index counts from 1, with 0 for no illustration: 3 marks element 2. The size check
        // keeps a short list from being written past its end.
        if (record.is_object() && record.contains("chahua") && record["chahua"].is_array() &&
            size_t(k) <= record["chahua"].size())
            record["chahua"][size_t(k - 1)] = 1;
    }
    // The names reached, in every achievement that counts them.
    markAchieveName(m_professionEnding);
    // Both names have to be marked before the grant below, so that an achievement completed by
    // this ending is given now and not one game later.
    markAchieveName(m_marriageEnding);
    // The general grant.
    for (auto& a : achievements()) {
        if (!a.is_object()) continue;
        auto id = asNumber(a.value("ID", Json()));
        if (!id || reached(&a)) continue;
        bool ownStep = false;
        // The ids listed as having their own steps are skipped even if their conditions are all
        // marked.
        for (int n : kNotGrantedByEndings) ownStep = ownStep || *id == n;
        if (ownStep) continue;
        Json& conditions = conditionsOf(a);
        // Achievement 6 holds no condition and is kept for its place only: nothing grants it.
        if (conditions.empty()) continue;
        // One condition that is unmarked or malformed blocks the grant. A mark stored as the text
        // "1" counts like the number.
        bool all = true;
        for (const auto& c : conditions)
            all = all && c.is_array() && c.size() >= 2 && asNumber(c[1]) == 1.0;
        if (all) setAchieved(&a);
    }
    // The wardrobe's counts.
    if (Json* a = achievement(13); a && !reached(a) && recordListSize("ClothesID") > 120) setAchieved(a);
    // More than 120 clothes gives 13 and more than 40 hairstyles gives 14, so 121 and 41 are the
    // first counts that do. Both are settled before 15, which needs the two of them and can
    // therefore be given in the same ending.
    if (Json* a = achievement(14); a && !reached(a) && recordListSize("HairID") > 40) setAchieved(a);
    if (Json* a = achievement(15); a && !reached(a) && reached(achievement(13)) && reached(achievement(14)))
        setAchieved(a);
    // Finished games.
    if (Json* a = achievement(12); a && !reached(a)) {
        // Here the first condition's second element is a running count, not a mark. It goes up by
        // one per ending until the achievement is reached: a stored 50 becomes 51 and grants it.
        // An unreadable count starts again from 0.
        Json& conditions = conditionsOf(*a);
        if (!conditions.empty() && conditions[0].is_array() && conditions[0].size() >= 2) {
            const int count = int(asNumber(conditions[0][1]).value_or(0)) + 1;
            conditions[0][1] = count;
            if (count > 50) setAchieved(a);
        }
    }
    // Cross-play flags, then the file.
    Event::copyOverallSituationEventToRecord();
    // A failed write must not end the sequence, as the panel and the upload still have to follow.
    try {
        common::SaveUserRecordData();
    } catch (const std::exception& e) {
        // The panel still comes; what the play reached stays in memory for the next write.
        log(std::string("ending: the global record could not be written: ") + e.what());
    }
    // Done only after the names were looked up in the record, so the placeholder is never searched
    // for as an ending's name.
    for (std::string* t : {&m_professionEnding, &m_marriageEnding, &m_statureEnding, &m_combatEnding, &m_reputationEnding})
        if (t->empty()) *t = kNoText;
    uploadEndingInfo();
}

std::string EndingLayer::endingInfo() const {
    // Seven parts in fixed order, joined by "|": name, profession, marriage, figure, combat,
    // reputation, platform. On other platforms the last part is empty and the text ends with the
    // separator.
    auto platform = common::CC_TARGET_PLATFORM();
    std::string last = platform == "android" ? "android" : platform == "ios" ? "apple" : "";
    // No part is escaped: the new-game setup keeps "|" out of the girl's name.
    return Girl::sharedGirl()->getName() + "|" + m_professionEnding + "|" + m_marriageEnding + "|" + m_statureEnding +
           "|" + m_combatEnding + "|" + m_reputationEnding + "|" + last;
}

void EndingLayer::uploadEndingInfo() {
    // Without a ranking service the player sees the same tip as for a failed upload, and hadUpdata
    // stays 0.
    if (!EndingLinks::has(EndingLinks::saveEndingData, "ranking service")) {
        createTooltip(1);
        return;
    }
    // The reply may come after the player has left the ending, so the callback must not hold the
    // layer or count on it.
    Weak<EndingLayer> weak = selfAs<EndingLayer>();
    EndingLinks::saveEndingData(endingInfo(), [weak](int code, const std::string& text, const std::optional<std::string>& body) {
        if (auto self = weak.lock()) self->onHttpRequestCompleted(code, text, body);
    });
}

void EndingLayer::onHttpRequestCompleted(int errorCode, const std::string&, const std::optional<std::string>& body) {
    // A reply of another status than 200 comes without a body: the record was not taken.
    if (errorCode == 0 && body) {
        // From now on the upload button only reports that the ending was sent.
        hadUpdata = 1;
        return;
    }
    createTooltip(1);
}

void EndingLayer::createMenu() {
    auto look = MenuItemImage::create(kLookEndingList, "images/ending/chakanJieju_anxia.png",
                                      [this](MenuItem*) { onLookEndingList(); });
    look->setName("lookEndingList");
    look->setAnchorPoint({0.5f, 0.5f});
    // The pair stands on either side of the screen's middle, each kMenuGap (13) away from it, so
    // 26 lies between them whatever the picture widths.
    look->setPosition(WIDTH * 0.5f - look->getContentSize().width / 2 - kMenuGap, kMenuRowY);
    auto back = MenuItemImage::create(kSaveAndReturn, "images/ending/baocunFanhui_anxia.png",
                                      [this](MenuItem*) { onSaveAndReturn(); });
    back->setName("saveAndReturn");
    back->setAnchorPoint({0.5f, 0.5f});
    back->setPosition(WIDTH * 0.5f + back->getContentSize().width / 2 + kMenuGap, kMenuRowY);
    auto upload = MenuItemImage::create(kUpload, "images/ending/rtijiao_anxia.png", [this](MenuItem*) { onUpload(); });
    upload->setName("upload");
    upload->setAnchorPoint({0.5f, 0.5f});
    upload->setPosition(WIDTH * 0.5f, kUploadY);
    m_menu = Menu::create({look, back, upload});
    m_menu->setName("endMenu");
    m_menu->setPosition(0, 0);
    addChild(m_menu, 1);
}

void EndingLayer::onLookEndingList() {
    if (!EndingLinks::has(EndingLinks::createEndingListLayer, "ending-ranking list")) return;
    // Set before the list is created, because the list gets this layer as its delegate and its
    // closing must find this step. If no list comes back, the step returns to None and the menu
    // stays usable.
    m_step = Step::LookEndingList;
    auto list = EndingLinks::createEndingListLayer(selfAs<EndingLayer>());
    if (!list) {
        m_step = Step::None;
        return;
    }
    if (auto scene = runningScene()) scene->addChild(list, EndingListZ);
    // The menu stays off while the list is open; the LookEndingList step switches it on again.
    m_menu->setEnabled(false);
}

void EndingLayer::onSaveAndReturn() {
    // Cleared for the next game, whose own result would otherwise be taken as already sent.
    hadUpdata = 0;
    common::deleteSlotSave();
    if (EndingLinks::has(EndingLinks::releasAllResource, "return to the main menu")) EndingLinks::releasAllResource();
    // Comes last, since leaving the parent may release this layer.
    removeFromParent();
}

void EndingLayer::onUpload() {
    // A retry only sends again: the record update counts each finished game once.
    if (hadUpdata == 0)
        uploadEndingInfo();
    else
        createTooltip(2);
}

void EndingLayer::createTooltip(int kind) {
    // Kind 1 is the failure text; any other value reports the ending as uploaded.
    OptionServices::showTipBar(kind == 1 ? kUploadFailed : kUploaded, 20, 0.5f);
}

}  // namespace game
