/*
 * Builds the options page and passes each change straight on: the sliders write to SoundHelper and
 * OptionServices as they move, with no confirm step. The two buttons start the account login or
 * put the return question over the settings panel. The page itself stores only its two sliders.
 */
#include "frontend/option_layer.h"

#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "foundation/login_service.h"
#include "foundation/sound_helper.h"
#include "frontend/frontend_ui.h"
#include "frontend/return_menu_layer.h"
#include "story/whole_game_save.h"

namespace game {

using namespace engine;

namespace {
constexpr float CaptionX = 110, SliderX = 370, MusicRowY = 350, SpeedRowY = 260, ButtonRowY = 130;
constexpr const char* Track = "images/Setup/Huatiao.png";
constexpr const char* Thumb = "images/Setup/Huakuai.png";
}  // namespace

nlohmann::json& OptionLayer::saveData() { return WholeGameSave::saveData(); }

Ptr<OptionLayer> OptionLayer::create() { return makeNode<OptionLayer>(); }

bool OptionLayer::init() {
    if (!Layer::init()) return false;
    setName("OptionLayer");
    // Read once here and used below to place the speed slider's thumb.
    const double speed = getGameSpeed();

    auto musicCaption = Sprite::create("images/Setup/Yinyue.png");
    musicCaption->setPosition(CaptionX, MusicRowY);
    addChild(musicCaption);
    m_musicSlider = Slider::create(Track, "", Thumb);
    m_musicSlider->setName("musicSlider");
    m_musicSlider->setMinimumValue(0);
    m_musicSlider->setMaximumValue(1);
    m_musicSlider->setValue(float(SoundHelper::getMusicVolume()));
    // Attached after the starting value is set, so filling in the slider does not write the volume
    // back.
    m_musicSlider->setOnValueChanged([](Slider*, float v) { SoundHelper::setMusicVolume(v); });
    m_musicSlider->setPosition(SliderX, MusicRowY);
    addChild(m_musicSlider);

    auto speedCaption = Sprite::create("images/Setup/Sudu.png");
    speedCaption->setPosition(CaptionX, SpeedRowY);
    addChild(speedCaption);
    m_speedSlider = Slider::create(Track, "", Thumb);
    m_speedSlider->setName("speedSlider");
    m_speedSlider->setMinimumValue(float(OptionServices::MinGameSpeed));
    m_speedSlider->setMaximumValue(float(OptionServices::MaxGameSpeed));
    // A speed of 5 puts the thumb at 15 - 5 = 10, and the callback turns 10 back into 5. A smaller
    // number is the faster speed. The smallest and largest speeds must add up to SpeedSum, or the
    // inverted value falls outside the slider's range.
    m_speedSlider->setValue(float(SpeedSum - speed));
    // The stored speed reaches the slot-save file with the next whole-game save.
    m_speedSlider->setOnValueChanged([](Slider*, float v) { OptionServices::setGameSpeed(SpeedSum - double(v)); });
    m_speedSlider->setPosition(SliderX, SpeedRowY);
    addChild(m_speedSlider);

    auto button = [](const char* caption, const char* pressed) {
        return std::pair{frontend::captioned("images/Setup/Anniu.png", caption),
                         frontend::captioned("images/Setup/AnniuAnxia.png", pressed)};
    };
    auto [accountNormal, accountPressed] = button("images/Setup/qiehuanzhanghao.png", "images/Setup/qiehuanzhanghao-anxia.png");
    auto account = frontend::captionedItem("switchAccount", accountNormal, accountPressed, [this](MenuItem*) { accountCallback(); });
    auto [backNormal, backPressed] = button("images/Setup/Fanhui.png", "images/Setup/FanhuiAnxia.png");
    auto back = frontend::captionedItem("returnToMenu", backNormal, backPressed, [this](MenuItem*) { returnCallback(); });
    auto menu = Menu::create({account, back});
    menu->alignItemsHorizontally(60);
    menu->setPosition(SliderX - 60, ButtonRowY);
    addChild(menu);
    return true;
}

// The callbacks capture nothing of the page, so an answer may arrive after it has closed. The
// server link is tested again because time passes before the platform answers.
void OptionLayer::accountCallback() {
    if (!LoginService::loginPlatform || !LoginService::loginServer) {
        log("settings: no account login is available");
        return;
    }
    // The game-server login stores the new identifiers and writes the global record; the
    // page shows nothing of it.
    LoginService::loginPlatform([](const std::string& uid) {
        if (LoginService::loginServer) LoginService::loginServer(uid, [] {});
    });
}

// Mended: the confirmation goes on the panel, above its left menu, not on the page under it,
// so the menu's captions are not drawn across the question.
void OptionLayer::returnCallback() {
    // Starts with this page as the fallback and climbs to the root without stopping, so the
    // outermost SetupLayer would win. The name is compared as a std::string because == on two
    // character pointers compares addresses.
    Node* holder = this;
    for (Node* p = getParent(); p; p = p->getParent())
        if (std::string(p->className()) == "SetupLayer") holder = p;
    holder->addChild(ReturnMenuLayer::create(), holder == this ? ReturnMenuLayerZ : PanelReturnMenuLayerZ);
}

}  // namespace game
