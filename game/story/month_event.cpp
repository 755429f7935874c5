/*
 * Runs the start of a month on the home screen. executeEvent() either stops at the ending check or
 * builds a run, which resets flags, collects lines from the month table and shows them in a
 * dialogue box. While the box is up s_running owns the run; getBackAction() releases it, brings
 * the home screen back and, in a new game, lays a guide whose tap calls executeEvent() again.
 * newGameHomeScene() and dressPlainly() are reached from the table's effects while the lines are
 * being collected.
 */
#include "story/month_event.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "model/bags_goods_layer.h"
#include "model/father.h"
#include "model/girl.h"
#include "model/goods/clothing.h"
#include "model/goods/hair.h"
#include "model/main_person_info.h"
#include "model/model_support.h"
#include "model/property.h"
#include "story/dialog_box_layer.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/home_view_links.h"
#include "story/story_beat.h"
#include "story/story_links.h"

namespace game {

using namespace engine;

namespace {

// There is one slot: a later run that opens a box takes it over, so getBackAction() clears it only
// when it still holds that same run.
std::shared_ptr<MonthEvent> s_running;

// A flag without a record reads as 0, just like one not yet set; setStatus() drops the write in
// that case.
int status(const char* name) {
    auto e = GameEvent::getEventByEventName(name);
    return e ? e->getEventStatus() : 0;
}
void setStatus(const char* name, int v) {
    if (auto e = GameEvent::getEventByEventName(name)) e->setEventStatus(v);
}
// The flags that limit an interaction to once a month, in the order they are reset.
const char* const kEveryMonthFlags[] = {
    Every_Month_Eat,          Every_Month_Donate,          Every_Month_Evaluate,
    Every_Month_YuanBoFu,     Every_Month_HorseRing,       Every_Month_YunQiWeiFu,
    Every_Month_QinFu,        Every_Month_HuDong,          Every_Month_Meng_SanJian,
    Every_Month_Qiu_Xingyu,   Every_Month_Father_CharOrCriticize, Every_Month_Father_GiveMoney,
    Every_Month_Brother_Talk, Every_Month_Brother_FactionEvent,   Every_Month_Brother_CleanRoom,
    Every_Month_ZhuXiaoLiu,   First_Chat_Zhan,             Every_Month_LiConger,
    First_Chat_YLC_PM,        First_Chat_NBDJ_PM,          First_Nosh_PM,
};

// The home scenes of the diamond shop by nextUseSceneID 27 to 32: money and attribute bonus.
struct HomeScene {
    int money;
    int bonus;
};
// Indexed by nextUseSceneID - 27, so the rows must match the range 27 to 32 enforced in
// newGameHomeScene(). Scene 30, for example, takes index 3, {1000, 25}.
constexpr HomeScene kHomeScenes[] = {{0, 0}, {500, 5}, {600, 12}, {1000, 25}, {1500, 45}, {3200, 100}};

Ptr<Node> homeNode(const HomeViewLinks::NodeSource& link, const char* what) { return HomeViewLinks::get(link, what); }

void setVisible(const HomeViewLinks::NodeSource& link, const char* what, bool visible) {
    if (auto n = homeNode(link, what)) n->setVisible(visible);
}

}  // namespace

std::shared_ptr<MonthEvent> MonthEvent::getRunningMonthEvent() { return s_running; }

void MonthEvent::executeEvent(int year, int month) {
    // An ending takes the place of the whole month: no flag is reset and no row plays.
    if (StoryLinks::ask(StoryLinks::judgeEnding, "ending check")) {
        SoundHelper::playBGM(common::getMusicPath("music", EndingMusicId), true);
        return;
    }
    auto run = std::make_shared<MonthEvent>(year, month);
    // The reset comes before the rows are tested, so their conditions already see the new month's
    // flags.
    run->initEveryMonthEvent();
    run->collectLines();
    run->show();
}

void MonthEvent::initEveryMonthEvent() {
    // The imperial household's audience is the other way round: 1 while it is open.
    setStatus(Every_Month_NeiWuFu_OpenClose, 1);
    for (const char* flag : kEveryMonthFlags) setStatus(flag, 0);
}

void MonthEvent::collectLines() {
    DayLineList list;
    // Day 0 is passed because these rows belong to a month and not to a day. Their effects run
    // during this call, before any box exists.
    shippedMonthStart().playEveryThatHolds(m_year, m_month, 0, list);
    m_lines = list.lines;
    m_hasSomething = list.linesAdded;
}

void MonthEvent::newGameHomeScene(int month) {
    namespace ms = modelsupport;
    Json& record = DataRegistry::RecordTxt;
    // The shop writes 27 to 32; anything else (an edited record) is the plain home.
    int next = ms::asInt(ms::find(&record, "nextUseSceneID")).value_or(27);
    if (next < 27 || next > 32) next = 27;
    // The same number feeds three places: scene 29 gives curScene 3 and the picture
    // fangjian_3.png, while currentSceneID keeps 29.
    ms::slotRecord()["curScene"] = next - 26;
    if (record.is_object()) record["currentSceneID"] = next;
    if (HomeViewLinks::has(HomeViewLinks::setSeasonByMonth, "room's seasons")) HomeViewLinks::setSeasonByMonth(month);
    if (auto room = homeNode(HomeViewLinks::getSharedGameMainBackgroundLayer, "room")) {
        char path[64];
        std::snprintf(path, sizeof path, "images/Dialog/RoomBg/fangjian_%d.png", next - 26);
        if (auto picture = std::dynamic_pointer_cast<Sprite>(room->getChildByTag(HomeViewLinks::RoomPictureTag)))
            picture->setTexture(path);
    }
    const HomeScene& scene = kHomeScenes[next - 27];
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    info->setMoney(scene.money);
    // A missing isOpenAddProperty counts as 1, so the bonus is given by default. The money above
    // is handed over either way.
    if (ms::asInt(ms::find(&record, "isOpenAddProperty")).value_or(1) != 1 || scene.bonus == 0) return;
    auto* property = Property::sharedProperty();
    for (const auto& key : Property::propertyKeys()) property->addByKey(key, scene.bonus);
    info->setReputation(scene.bonus);
    info->setStature(scene.bonus);
    info->setWeight(scene.bonus);
    info->setBust(scene.bonus);
}

void MonthEvent::dressPlainly(int hairIcon) {
    auto* girl = Girl::sharedGirl();
    girl->setClothes(Clothes_Normal, 0);
    girl->setHair(1, 0);
    for (const auto& c : BagsGoodsLayer::m_ClothingArray) {
        if (c && c->getID() == 0) {
            // The copied pointer keeps the garment alive and independent of the array, should the
            // call alter it; the break then leaves the loop before the iterator is used again.
            auto plain = c;
            BagsGoodsLayer::changeBagClothes(plain);
            break;
        }
    }
    for (const auto& h : BagsGoodsLayer::m_HairArray) {
        if (h && h->getID() == 0) {
            auto plain = h;
            // The icon is set first, so the hair already carries it when changeBagHair() receives
            // it.
            plain->setIcon(hairIcon);
            // The hair worn so far is not returned to the list.
            BagsGoodsLayer::m_Hair = nullptr;
            BagsGoodsLayer::changeBagHair(plain);
            break;
        }
    }
}

void MonthEvent::show() {
    // A month without lines opens no box, so nothing is hidden and no run is kept.
    if (!m_hasSomething) return;
    setVisible(HomeViewLinks::getSharedGirlLayer, "girl figure", false);
    auto box = DialogBoxLayer::create_A(m_lines, {WIDTH * 0.5f, 0});
    HomeViewLinks::setChromeVisible(false);
    // executeEvent() drops its own pointer when it returns; without this one the run would be gone
    // before the player had read the box.
    s_running = shared_from_this();
    DialogBoxLayer::setDelegate(s_running);
    auto scene = Director::shared().getRunningScene();
    if (box && scene) scene->addChild(box, DialogBoxZ);
    else log("month runner: no running scene for the month's dialogue");
}

void MonthEvent::getBackAction() {
    // s_running may be the last owner, so keep holds the object until this method has finished.
    auto keep = shared_from_this();
    if (s_running.get() == this) s_running.reset();
    HomeViewLinks::setChromeVisible(true);
    if (auto girl = homeNode(HomeViewLinks::getSharedGirlLayer, "girl figure")) {
        girl->setVisible(true);
        girl->setZOrder(1);
    }
    Girl::sharedGirl()->loadGirlExpression();
    if (status(First_Start_Explain) != 0) return;

    auto scene = Director::shared().getRunningScene();
    auto guide = homeNode(HomeViewLinks::createMainGuideLayer, "home guide");
    if (scene && guide) scene->addChild(guide, MainGuideZ);
    // The catcher takes the next tap anywhere: the guide goes, and the month runs again, now
    // without the new game's lines.
    std::weak_ptr<Node> guideRef = guide;
    // The tap has to remove the catcher, but that node exists only after its callback has been
    // built. The callback therefore gets an empty holder, filled right after. Weak pointers keep
    // the menu from owning itself through its own callback.
    auto catcherRef = std::make_shared<std::weak_ptr<Node>>();
    auto catcher = common::noColorCallLayer({WIDTH, HEIGHT}, [guideRef, catcherRef] {
        if (auto g = guideRef.lock()) g->removeFromParent();
        if (auto c = catcherRef->lock()) c->removeFromParent();
        auto* info = MainPersonInfo::sharedMainPersonInfo();
        MonthEvent::executeEvent(info->getNumberYear(), info->getRealMonth());
    });
    *catcherRef = catcher.menu;
    if (scene) {
        // The name goes on the button the tap reaches, so that scripts can tap it by name.
        catcher.item->setName(GuideCatcherName);
        scene->addChild(catcher.menu, GuideCatcherZ);
    }
    // By the time the guide is tapped this flag is 1, so the second run's getBackAction() returns
    // early and lays no second guide.
    setStatus(First_Start_Explain, 1);
    if (Father::sharedFather()->getName() == LuckyFatherName) MainPersonInfo::sharedMainPersonInfo()->setMoney(500);
}

}  // namespace game
