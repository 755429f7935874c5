#include "foundation/main_menu_stub.h"

#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/label.h"
#include "foundation/data_registry.h"

namespace game {

namespace {
// Built on first use, so a setter that runs during another file's static initialisation still
// finds it ready.
MainMenuFactory& factory() {
    static MainMenuFactory f;
    return f;
}
std::function<void()>& dropHook() {
    static std::function<void()> h;
    return h;
}
}  // namespace

void setMainMenuFactory(MainMenuFactory f) { factory() = std::move(f); }

engine::Ptr<engine::Node> createMainMenuLayer() {
    if (factory()) return factory()();
    return MainMenuStubLayer::create();
}

void setDropFunctionMenuHook(std::function<void()> hook) { dropHook() = std::move(hook); }

void dropFunctionMenuSingleton() {
    if (dropHook()) dropHook()();
}

bool MainMenuStubLayer::init() {
    if (!Layer::init()) return false;
    setName(kName);
    std::string version;
    const auto& record = DataRegistry::DefaultTxt;
    if (record.is_object()) {
        auto it = record.find("versions");
        // A missing or non-text version leaves the label empty instead of throwing.
        if (it != record.end() && it->is_string()) version = it->get<std::string>();
    }
    auto size = engine::Director::shared().getVisibleSize();
    auto label = engine::Label::create(version, "FZCuYuan-M03S.ttf", 18);
    label->setAnchorPoint({1, 1});
    label->setPosition({size.width - 10, size.height - 10});
    label->setName("versionLabel");
    addChild(label, 1);
    return true;
}

}  // namespace game
