/*
 * Runs a visit to the temple, which takes one of two courses by the flag First_MeetAgain_Six.
 * While it is not 1, a single dialogue plays and its end closes the visit. Once it is 1, a story
 * event may play and the picture with its column of buttons is built. From then on onButton starts
 * the talks, and m_isLeave decides whether a call to getBackAction hands back to the town or
 * leaves the temple open.
 */
#include "adventure/guan_di_miao_layer.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/town_talks.h"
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

constexpr const char* kBeforeTheMeeting = "guandimiao";
constexpr const char* kHadTalk = "hadTalkWithZhuxiaoliu";
constexpr const char* kChengMengdie = "talkWithChengmengdie";
constexpr int kChengMengdieYear = 11;

}  // namespace

void GuanDiMiaoLayer::addKeys(std::vector<DialogueKey>& keys) {
    keys.push_back({RiskDataFile, kBeforeTheMeeting, DialogForm::LineList});
    // The same name is given to takeFirst in init; the two must agree, or the check would cover
    // other events than the ones played.
    TownEvents::addKeys("guanDiMiao", keys);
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
        // With this set, the dialogue's end goes straight to the hand-back; no picture or menu is
        // built on this course.
        m_isLeave = true;
        return true;
    }
    // Cheng Mengdie grieves for Duan Xiaosi when the girl found him dead on the road.
    if (auto event = TownEvents::takeFirst("guanDiMiao")) playCentred(riskDialog(event->key));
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
    // Added last so that it stands at the bottom of the column: index 2 in year 11, index 1 in
    // other years.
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
    // The items carry their own column points, so the menu stays at the origin and does not shift
    // them.
    m_menu->setPosition(0, 0);
    addChild(m_menu, 1);
}

void GuanDiMiaoLayer::playMonthEvent(const char* key) {
    playCentred(Dialog::create(MonthEventFile, key)->getDialogs_A());
}

void GuanDiMiaoLayer::onButton(int tag) {
    // A tap that comes after the hand-back must not open another talk or hand back a second time.
    if (m_handedBack) return;
    switch (tag) {
        case ZhuXiaoLiuTag: {
            auto monthly = GameEvent::getEventByEventName(Every_Month_ZhuXiaoLiu);
            // Status 1 means this month's talk has been held, so a further tap plays a short
            // dialogue instead. Without the event record there is nothing to mark, and the talk
            // opens at each tap.
            if (monthly && monthly->getEventStatus() == 1) {
                playMonthEvent(kHadTalk);
                break;
            }
            // Marked first: the talk starts at the favour step.
            if (monthly) monthly->setEventStatus(1);
            addChild(ZhuXiaoLiuTalkLayer::create(), TalkZ);
            break;
        }
        case ChengMengDieTag: playMonthEvent(kChengMengdie); break;
        case LeaveTag:
            // Has to come before the call, since getBackAction hands back only when this is set.
            m_isLeave = true;
            getBackAction();
            break;
        default: break;
    }
}

void GuanDiMiaoLayer::getBackAction() {
    // The end of an event or a talk also arrives here; with m_isLeave false it does nothing, and
    // the menu stays up for the next choice.
    if (m_isLeave) handBack();
}

}  // namespace game
