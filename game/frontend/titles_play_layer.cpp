/*
 * Draws the title and turns either login into one handover to the loading screen. Both taps end in
 * giveWayToLoading, where m_gaveWay lets only the first arrival through. The account road waits
 * for two replies in turn, so its callbacks hold the title weakly and check it again when they
 * run.
 */
#include "frontend/titles_play_layer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/loading_layer.h"
#include "foundation/login_service.h"

namespace game {

using namespace engine;

// Weak, so the record doesn't keep a title alive; last() gives null once the title is gone.
Weak<TitlesPlayLayer> TitlesPlayLayer::s_last;

namespace {
// The standard title button with a caption picture centred on it.
Ptr<Node> titleButton(const char* frame, const Ptr<Sprite>& caption) {
    auto button = Sprite::createWithSpriteFrameName(frame);
    caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(caption);
    return button;
}

// A template with no "versions" entry, or one that is not a string, gives an empty text, and init
// goes on.
std::string templateVersion() {
    const Json& templ = DataRegistry::defaultTemplate();
    auto it = templ.find("versions");
    return it != templ.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

Ptr<TitlesPlayLayer> TitlesPlayLayer::create() {
    auto layer = makeNode<TitlesPlayLayer>();
    s_last = layer;
    return layer;
}

bool TitlesPlayLayer::init() {
    if (!Layer::init()) return false;
    setName("TitlesPlayLayer");
    // The atlas must be loaded before the sprites below ask for its frames by name.
    SpriteFrameCache::shared().addSpriteFramesWithFile(kAtlas);

    auto bg = Sprite::createWithSpriteFrameName("zhucaidanBeijingtu.png");
    Size bs = bg->getContentSize();
    // The larger ratio makes the picture cover the whole screen, cropping the excess. A 1000 x 500
    // picture on a 1200 x 800 screen has ratios 1.2 and 1.6, so it is drawn at 1600 x 800. An
    // empty size is skipped to avoid dividing by zero.
    if (bs.width > 0 && bs.height > 0) bg->setScale(std::max(WIDTH / bs.width, HEIGHT / bs.height));
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(bg, 0);

    auto logo = Sprite::createWithSpriteFrameName("zhucaidanLOGO.png");
    logo->setPosition(WIDTH / 2, HEIGHT * 0.75f);
    addChild(logo, 1);

    auto notice = Sprite::createWithSpriteFrameName("banquanShuoming.png");
    notice->setAnchorPoint({0.5f, 0});
    notice->setPosition(WIDTH / 2, 0);
    addChild(notice, 2);

    auto version = Label::create(templateVersion(), MVFONT, kVersionFontSize);
    version->setAnchorPoint({1, 1});
    version->setPosition(WIDTH - 10, HEIGHT - 8);
    version->setName("versionLabel");
    addChild(version, 3);

    // Each state gets a caption sprite of its own, because a node can have only one parent.
    m_account = MenuItemSprite::create(
        titleButton("zhucaidanAnniu.png", Sprite::createWithSpriteFrameName("zhanghaodenglu.png")),
        titleButton("zhucaidanAnni-Anxia.png", Sprite::createWithSpriteFrameName("zhanghaodenglu.png")),
        [this](MenuItem*) { loadingCallback(); });
    m_account->setName("accountLogin");
    m_guest = MenuItemSprite::create(titleButton("zhucaidanAnniu.png", Sprite::create(kGuestCaption)),
                                     titleButton("zhucaidanAnni-Anxia.png", Sprite::create(kGuestCaption)),
                                     [this](MenuItem*) { PlayCallback(); });
    m_guest->setName("guestLogin");
    auto menu = Menu::create({m_account, m_guest});
    menu->alignItemsVertically(16);
    menu->setPosition(WIDTH / 2, HEIGHT * 0.38f);
    addChild(menu, 4);
    return true;
}

void TitlesPlayLayer::PlayCallback() {
    // The server login runs on under the busy overlay; the title does not wait for it, and a
    // login that cannot even be sent is logged and does not stop the guest road.
    if (LoginService::loginServer)
        guard([] { LoginService::loginServer("", [] {}); });
    else
        log("title: no game-server login is available; going on as a guest");
    giveWayToLoading();
}

void TitlesPlayLayer::loadingCallback() {
    if (!LoginService::loginPlatform) {
        log("title: no account login is available");
        return;
    }
    // The reply may come after the title is gone, so the callback must not hold a bare pointer to
    // it.
    Weak<TitlesPlayLayer> weakSelf = selfAs<TitlesPlayLayer>();
    LoginService::loginPlatform([weakSelf](const std::string& uid) {
        auto title = weakSelf.lock();
        // The guest login may have been tapped while the platform was answering; then no second
        // server login is sent from here.
        if (!title || title->m_gaveWay || !LoginService::loginServer) return;
        LoginService::loginServer(uid, [weakSelf] {
            // A login that completes after the title has given way changes only the record.
            if (auto t = weakSelf.lock()) t->giveWayToLoading();
        });
    });
}

void TitlesPlayLayer::giveWayToLoading() {
    if (m_gaveWay) return;
    auto scene = Director::shared().getRunningScene();
    // With no running scene the flag is still unset, so a later call can try again.
    if (!scene) return;
    m_gaveWay = true;
    // Keeps the title alive to the end of this method, since members are still written after it
    // has left its parent.
    auto keep = self();
    removeAllChildren();
    removeFromParent();
    m_account = m_guest = nullptr;
    if (auto loading = LoadingLayer::create()) scene->addChild(loading);
}

}  // namespace game
