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
#include "foundation/save_data.h"
#include "foundation/sound_helper.h"
#include "model/bags_goods_layer.h"
#include "model/father.h"
#include "model/friendly_npc.h"
#include "model/game_data_handle.h"
#include "model/girl.h"
#include "model/goods/clothing.h"
#include "model/goods/hair.h"
#include "model/main_person_info.h"
#include "model/model_support.h"
#include "model/property.h"
#include "model/schedule_plan.h"
#include "story/dialog_box_layer.h"
#include "story/event.h"
#include "story/faction.h"
#include "story/game_event.h"
#include "story/home_view_links.h"
#include "story/huang_bang.h"
#include "story/story_links.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kMonthEvent = "json/data/monthEvent.data";

std::shared_ptr<MonthEvent> s_running;

int status(const char* name) {
    auto e = GameEvent::getEventByEventName(name);
    return e ? e->getEventStatus() : 0;
}
void setStatus(const char* name, int v) {
    if (auto e = GameEvent::getEventByEventName(name)) e->setEventStatus(v);
}
void giveClothes(int id) { GameDataHandle::setValueByKey("clothes", id); }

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
constexpr HomeScene kHomeScenes[] = {{0, 0}, {500, 5}, {600, 12}, {1000, 25}, {1500, 45}, {3200, 100}};

Ptr<Node> homeNode(const HomeViewLinks::NodeSource& link, const char* what) { return HomeViewLinks::get(link, what); }

void setVisible(const HomeViewLinks::NodeSource& link, const char* what, bool visible) {
    if (auto n = homeNode(link, what)) n->setVisible(visible);
}

}  // namespace

std::shared_ptr<MonthEvent> MonthEvent::getRunningMonthEvent() { return s_running; }

void MonthEvent::executeEvent(int year, int month) {
    if (StoryLinks::ask(StoryLinks::judgeEnding, "ending check")) {
        SoundHelper::playBGM(common::getMusicPath("music", EndingMusicId), true);
        return;
    }
    auto run = std::make_shared<MonthEvent>(year, month);
    run->initEveryMonthEvent();
    run->dateEvent();
    run->collectLines();
    run->show();
}

void MonthEvent::initEveryMonthEvent() {
    // The imperial household's audience is the other way round: 1 while it is open.
    setStatus(Every_Month_NeiWuFu_OpenClose, 1);
    for (const char* flag : kEveryMonthFlags) setStatus(flag, 0);
}

void MonthEvent::dateEvent() {
    // The street's dated scenes of year 8 play only in their month.
    struct Lapse {
        int month;
        const char* flag;
    };
    const Lapse lapses[] = {{2, First_Meet_Barber}, {3, First_Father_Barber_Dispute}, {7, First_DunEr_Haircut}};
    if (m_year != 8) return;
    for (const auto& l : lapses)
        if (m_month == l.month && status(l.flag) == 0) setStatus(l.flag, 1);
}

void MonthEvent::openCourses(std::initializer_list<int> ids) {
    for (int id : ids)
        if (size_t(id) < SchedulePlan::m_StudyArray.size()) SchedulePlan::m_StudyArray[size_t(id)] = 1;
}

void MonthEvent::openNewJob(std::initializer_list<int> ids) {
    for (int id : ids)
        if (size_t(id) < SchedulePlan::m_WorkArray.size()) SchedulePlan::m_WorkArray[size_t(id)] = 1;
}

void MonthEvent::openHoliday() {
    if (SchedulePlan::m_OtherArray.size() > 1) SchedulePlan::m_OtherArray[1] = 1;
}

void MonthEvent::openRisk() {
    if (SchedulePlan::m_OtherArray.size() > 2) SchedulePlan::m_OtherArray[2] = 1;
}

void MonthEvent::append(const char* key) { appendLines(Dialog::create(kMonthEvent, key)->getDialogs_A()); }

void MonthEvent::appendLines(const DialogList& lines) {
    if (lines) m_lines->insert(m_lines->end(), lines->begin(), lines->end());
    m_hasSomething = true;
}

void MonthEvent::collectLines() {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    auto* property = Property::sharedProperty();

    // The season, with its banner; a play begins in spring without one.
    const char* season = m_month == 1 && m_year != 8 ? "spring"
                         : m_month == 4              ? "summer"
                         : m_month == 8              ? "autumn"
                         : m_month == 10             ? "winter"
                                                     : nullptr;
    if (season) {
        append(season);
        if (StoryLinks::has(StoryLinks::showSeasonBanner, "season banner")) StoryLinks::showSeasonBanner();
    }

    if (info->getIsIll()) {
        info->setIsHealing(false);
        append("illHint");
        auto one = Dialog::randomDialog_A(kMonthEvent, "girlIll");
        appendLines(one ? makeDialogList({one}) : makeDialogList());
    }

    if (property->getTreason() >= 180) append("studyBadHint");

    if (m_month == 12) {
        // Both files as the records stand: the models are not asked to copy themselves in,
        // so this is the last whole-game save of the play, not a new one.
        try {
            common::SaveUserData();
            common::SaveUserRecordData();
        } catch (const std::exception& e) {
            log(std::string("month runner: the December write failed: ") + e.what());
        }
        append("saveByYouself");
    }

    if (property->getisLeaveHome()) {
        append("goHomeHint");
        property->setisLeaveHome(false);
        property->setLeaveHomeDay(0);
    }

    const auto& worn = BagsGoodsLayer::m_Clothes;
    const std::string wornSeason = worn ? worn->getSeason() : "";
    if (m_month == 12) {
        if (wornSeason == "summer") {
            append("coldHint");
            info->setFatigue(20);
        }
    } else if ((m_month == 5 || m_month == 6) && wornSeason == "winter") {
        append("hotHint");
        info->setFatigue(20);
    }

    if (m_month == 5) append("everyYearDuanWuJie");

    firstMatchChain();

    if ((m_year == 10 || m_year == 12) && m_month == 1) {
        updataGirlClothesHairByYear(m_year);
        append("growUpDressUp");
    }

    if (m_month == 3 && status(Every_Year_HuangBang) != -1) {
        append("jieHuangBang");
        setStatus(Every_Year_HuangBang, -1);
    }
    if (m_month == 7) {
        // A notice still open is replaced.
        int posted = HuangBang::getRandomHuangIdBangByRank();
        setStatus(Every_Year_HuangBang, posted);
        if (posted != -1) append("huangbangTask");
    }

    if (m_year == 8 && m_month == 7 && status(First_SendWuShuFu) == 0) {
        append("sendWuShuFu");
        giveClothes(15);
        setStatus(First_SendWuShuFu, 1);
    }

    if (m_month == 12) {
        auto increments = Faction::getDefasultTempStrength();
        Faction::addStrengthEveryYear(increments);
        append("tanzilaibao");
    }

    auto dunEr = FriendlyNPC::getFriendlyNPCByName(Dun_Er);
    if (Girl::sharedGirl()->getAge() < 14 && dunEr && dunEr->getSendGiftAttr() >= 2 &&
        status(First_DunEr_Send_YHLF) == 0) {
        append("First_DunEr_Send_YHLF");
        setStatus(First_DunEr_Send_YHLF, 1);
        giveClothes(5);
    }

    if (m_year == 11 && m_month == 10 && status(First_Father_Send_Trousseau) == 0) {
        append("First_Father_Send_Trousseau");
        giveClothes(37);
    }
}

void MonthEvent::firstMatchChain() {
    auto grade = [](const char* key) { return GameDataHandle::getValueByKey(key); };
    int y = m_year, m = m_month;
    if (y == 8 && m == 1 && status(First_Start_Explain) == 0) {
        append("startExplain");
        newGameHomeScene();
    } else if (y == 8 && m == 2) {
        append("selfIntroduction");
    } else if (y == 8 && m == 3) {
        append("reminderRest");
        MainPersonInfo::sharedMainPersonInfo()->setFatigue(-1000);
    } else if (y == 8 && m == 4) {
        append("openCourses");
        openCourses({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    } else if (y == 8 && m == 6) {
        append("openHoliday");
        openHoliday();
    } else if (y == 8 && m == 5) {
        append("openRisk");
        openRisk();
    } else if (y == 8 && m == 7) {
        append("openNewJob");
        openNewJob({5, 6});
    } else if (y > 11 && m == 7 && grade("wushu") > 30 && grade("wuqi") > 30 && grade("bingying") > 20 &&
               status(First_Gift_SoldierCloth_Leader) == 0 && status(First_SoldierCloth) == 1) {
        append("First_Gift_SoldierCloth_Leader");
        setStatus(First_Gift_SoldierCloth_Leader, 1);
        giveClothes(69);
    } else if (y <= 11 && m == 6 && grade("bingying") > 20 && status(First_SoldierCloth) == 0) {
        append("First_SoldierCloth");
        setStatus(First_SoldierCloth, 1);
        giveClothes(38);
    } else if (y == 8 && m == 8) {
        append("openClothing");
        openNewJob({8, 13});
    } else if (y == 9 && m == 1) {
        append("work");
        openNewJob({10, 17, 9, 20, 15, 28, 7});
    } else if (y == 10 && m == 1) {
        append("work");
        openNewJob({16, 11, 24, 23});
    } else if (y == 11 && m == 1) {
        append("work");
        openNewJob({27, 22});
    } else if (y == 12 && m == 1) {
        append("work");
        openNewJob({19, 18});
    }
}

void MonthEvent::newGameHomeScene() {
    namespace ms = modelsupport;
    Json& record = DataRegistry::RecordTxt;
    // The shop writes 27 to 32; anything else (an edited record) is the plain home.
    int next = ms::asInt(ms::find(&record, "nextUseSceneID")).value_or(27);
    if (next < 27 || next > 32) next = 27;
    ms::slotRecord()["curScene"] = next - 26;
    if (record.is_object()) record["currentSceneID"] = next;
    if (HomeViewLinks::has(HomeViewLinks::setSeasonByMonth, "room's seasons")) HomeViewLinks::setSeasonByMonth(m_month);
    if (auto room = homeNode(HomeViewLinks::getSharedGameMainBackgroundLayer, "room")) {
        char path[64];
        std::snprintf(path, sizeof path, "images/Dialog/RoomBg/fangjian_%d.png", next - 26);
        if (auto picture = std::dynamic_pointer_cast<Sprite>(room->getChildByTag(HomeViewLinks::RoomPictureTag)))
            picture->setTexture(path);
    }
    const HomeScene& scene = kHomeScenes[next - 27];
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    info->setMoney(scene.money);
    if (ms::asInt(ms::find(&record, "isOpenAddProperty")).value_or(1) != 1 || scene.bonus == 0) return;
    auto* property = Property::sharedProperty();
    for (const auto& key : Property::propertyKeys()) property->addByKey(key, scene.bonus);
    info->setReputation(scene.bonus);
    info->setStature(scene.bonus);
    info->setWeight(scene.bonus);
    info->setBust(scene.bonus);
}

void MonthEvent::updataGirlClothesHairByYear(int year) {
    auto* girl = Girl::sharedGirl();
    girl->setClothes(Clothes_Normal, 0);
    girl->setHair(1, 0);
    for (const auto& c : BagsGoodsLayer::m_ClothingArray) {
        if (c && c->getID() == 0) {
            auto plain = c;
            BagsGoodsLayer::changeBagClothes(plain);
            break;
        }
    }
    for (const auto& h : BagsGoodsLayer::m_HairArray) {
        if (h && h->getID() == 0) {
            auto plain = h;
            plain->setIcon(year == 10 ? 262 : 272);
            // The hair worn so far is not returned to the list.
            BagsGoodsLayer::m_Hair = nullptr;
            BagsGoodsLayer::changeBagHair(plain);
            break;
        }
    }
}

void MonthEvent::show() {
    if (!m_hasSomething) return;
    setVisible(HomeViewLinks::getSharedGirlLayer, "girl figure", false);
    auto box = DialogBoxLayer::create_A(m_lines, {WIDTH * 0.5f, 0});
    setVisible(HomeViewLinks::getSharedGameMainFunctionMenuLayer, "function menu", false);
    setVisible(HomeViewLinks::getSharedMainPersonInfoLayer, "status display", false);
    s_running = shared_from_this();
    DialogBoxLayer::setDelegate(s_running);
    auto scene = Director::shared().getRunningScene();
    if (box && scene) scene->addChild(box, DialogBoxZ);
    else log("month runner: no running scene for the month's dialogue");
}

void MonthEvent::getBackAction() {
    auto keep = shared_from_this();
    if (s_running.get() == this) s_running.reset();
    setVisible(HomeViewLinks::getSharedGameMainFunctionMenuLayer, "function menu", true);
    setVisible(HomeViewLinks::getSharedMainPersonInfoLayer, "status display", true);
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
    setStatus(First_Start_Explain, 1);
    if (Father::sharedFather()->getName() == LuckyFatherName) MainPersonInfo::sharedMainPersonInfo()->setMoney(500);
}

}  // namespace game
