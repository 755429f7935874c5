#include "adventure/guan_di_miao_layer.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/adventure_links.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "model/friendly_npc.h"
#include "model/main_person_info.h"
#include "story/dialog_box_layer.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/place_screen.h"

namespace game {

using namespace engine;

namespace {

using T = RuleTest;

constexpr const char* kBeforeTheMeeting = "guandimiao";
constexpr const char* kHadTalk = "hadTalkWithZhuxiaoliu";
constexpr const char* kChengMengdie = "talkWithChengmengdie";
constexpr int kChengMengdieYear = 11;

}  // namespace

const std::vector<TownEvent>& GuanDiMiaoLayer::storyEvents() {
    static const std::vector<TownEvent> rows = {
        {.when = {{T::Flag, First_Meet_Six_inTemple, 0}},
         .sets = {{First_Meet_Six_inTemple, 1}},
         .key = "First_Meet_Six_inTemple"},
        {.when = {{T::Flag, First_BBQtogether, 0}, {T::FavourAtLeast, Zhu_XiaoLiu, 2}},
         .sets = {{First_BBQtogether, 1}},
         .key = "First_BBQtogether"},
        {.when = {{T::Flag, First_TalkAlance_CJL, 1}, {T::Year, nullptr, 11}, {T::Month, nullptr, 10}},
         .sets = {{First_TalkAlance_CJL, 2}},
         .key = "First_TalkAlance_CJL"},
        // Cheng Mengdie grieves for Duan Xiaosi when the girl found him dead on the road.
        {.when = {{T::Flag, First_Meet_Cheng_inTemple, 0}, {T::Year, nullptr, 11}, {T::Month, nullptr, 1}},
         .sets = {{First_Meet_Cheng_inTemple, 1}},
         .key = "First_Meet_Cheng_inTemple_2",
         .variantFlag = First_Die_Xiao4,
         .variantKey = "First_Meet_Cheng_inTemple_1"},
        {.when = {{T::Flag, First_Cheng_killherself_inTemple, 0}, {T::Year, nullptr, 11}, {T::Month, nullptr, 2}},
         .sets = {{First_Cheng_killherself_inTemple, 1}},
         .key = "First_Cheng_killherself_inTemple"},
        {.when = {{T::Flag, First_Cheng_Leave, 0}, {T::Year, nullptr, 12}, {T::Month, nullptr, 1}},
         .sets = {{First_Cheng_Leave, 1}},
         .key = "First_Cheng_Leave"},
    };
    return rows;
}

void GuanDiMiaoLayer::addKeys(std::vector<DialogueKey>& keys) {
    keys.push_back({RiskDataFile, kBeforeTheMeeting, DialogForm::LineList});
    TownEvents::addKeys(storyEvents(), keys);
    keys.push_back({MonthEventFile, kHadTalk, DialogForm::LineList});
    keys.push_back({MonthEventFile, kChengMengdie, DialogForm::LineList});
}

bool GuanDiMiaoLayer::init() {
    if (!Layer::init()) return false;
    setName("GuanDiMiaoLayer");
    m_isLeave = false;
    if (PlaceScreen::flagStatus(First_MeetAgain_Six) != 1) {
        // Zhu Xiaoliu is not here yet: one dialogue, then back to the town.
        playCentred(riskDialog(kBeforeTheMeeting));
        m_isLeave = true;
        return true;
    }
    if (auto event = TownEvents::takeFirst(storyEvents())) playCentred(riskDialog(event->key));
    loadScene();
    return true;
}

void GuanDiMiaoLayer::loadScene() {
    auto bg = Sprite::create(Picture);
    bg->setName("templePicture");
    bg->setScale(2);
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(bg, -1);

    struct Button {
        int tag;
        const char* label;
        const char* name;
    };
    std::vector<Button> buttons = {{ZhuXiaoLiuTag, "朱小六", "zhuXiaoLiu"}};
    if (MainPersonInfo::sharedMainPersonInfo()->getNumberYear() == kChengMengdieYear)
        buttons.push_back({ChengMengDieTag, "程梦蝶", "chengMengDie"});
    buttons.push_back({LeaveTag, "离开", "leave"});

    std::vector<Ptr<MenuItem>> items;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int tag = buttons[i].tag;
        auto item = townButton(buttons[i].label, buttons[i].name, [this, tag] { onButton(tag); });
        item->setTag(tag);
        item->setPosition(townColumnPoint(int(i), item->getContentSize()));
        items.push_back(item);
    }
    m_menu = Menu::create(items);
    m_menu->setName("templeMenu");
    m_menu->setPosition(0, 0);
    addChild(m_menu, 1);
}

void GuanDiMiaoLayer::playMonthEvent(const char* key) {
    playCentred(Dialog::create(MonthEventFile, key)->getDialogs_A());
}

void GuanDiMiaoLayer::onButton(int tag) {
    if (m_handedBack) return;
    switch (tag) {
        case ZhuXiaoLiuTag: {
            auto monthly = GameEvent::getEventByEventName(Every_Month_ZhuXiaoLiu);
            if (monthly && monthly->getEventStatus() == 1) {
                playMonthEvent(kHadTalk);
                break;
            }
            if (!TownTalks::createZhuXiaoLiuTalkLayer) {
                log("adventure: no town talk ZhuXiaoLiuTalkLayer has been registered");
                break;
            }
            if (auto talk = TownTalks::createZhuXiaoLiuTalkLayer()) {
                addChild(talk, TalkZ);
                if (monthly) monthly->setEventStatus(1);
            }
            break;
        }
        case ChengMengDieTag: playMonthEvent(kChengMengdie); break;
        case LeaveTag:
            m_isLeave = true;
            getBackAction();
            break;
        default: break;
    }
}

void GuanDiMiaoLayer::getBackAction() {
    if (m_isLeave) handBack();
}

}  // namespace game
