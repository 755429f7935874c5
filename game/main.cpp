// 京华 — the program's entry point.
#include <cstdio>
#include <ctime>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/actions.h"

using namespace engine;

namespace {

// A small scene that shows the engine at work until the game's own start-up is in.
Ptr<Scene> demoScene() {
    auto scene = Scene::create();
    Size s = Director::shared().getVisibleSize();
    auto bg = LayerColor::create({40, 44, 60, 255});
    scene->addChild(bg, 0);
    for (int i = 0; i < 4; ++i) {
        auto sp = Sprite::create("images/demo/card_" + std::to_string(i) + ".png");
        sp->setPosition(s.width / 2 - 240 + i * 160, s.height / 2 + 40);
        sp->runAction(RepeatForever::create(Sequence::create({MoveBy::create(1, {0, 20}), MoveBy::create(1, {0, -20})})));
        scene->addChild(sp, 1);
    }
    auto title = Label::create("京华：父女六年", "FZCuYuan-M03S.ttf", 36);
    title->setPosition(s.width / 2, s.height - 60);
    scene->addChild(title, 2);
    auto status = Label::create("轻点按钮", "FZCuYuan-M03S.ttf", 22);
    status->setPosition(s.width / 2, 60);
    status->setName("status");
    scene->addChild(status, 2);
    int count = 0;
    auto item = MenuItemImage::create("images/demo/button.png", "images/demo/button_down.png", [status, count](MenuItem*) mutable {
        ++count;
        status->setString("已点按 " + std::to_string(count) + " 次");
    });
    item->setName("demoButton");
    auto menu = Menu::create({item});
    menu->setPosition(s.width / 2, 140);
    scene->addChild(menu, 3);
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions opts = parseAppOptions(argc, argv);
    if (!opts.error.empty()) {
        std::fprintf(stderr, "jinghua: %s\n", opts.error.c_str());
        std::fprintf(stderr,
                     "usage: jinghua [--headless] [--seed N] [--data-dir DIR] [--script FILE] [--quit-after SECONDS]"
                     " [--platform android|ios|windows] [--size WxH]\n");
        return 2;
    }
    Random::seed(opts.seeded ? opts.seed : uint32_t(std::time(nullptr)));
    FileUtils::shared().setupDefaultSearchPaths(argv[0]);
    if (!opts.dataDir.empty()) FileUtils::shared().setWritablePath(opts.dataDir);
    auto& director = Director::shared();
    if (!director.init(opts)) return 1;

    ScriptRunner script;
    if (!opts.script.empty()) {
        std::string err;
        if (!script.load(opts.script, &err)) {
            std::fprintf(stderr, "jinghua: %s\n", err.c_str());
            director.shutdown();
            return 2;
        }
    }
    double quitAfter = opts.quitAfter;
    if (opts.headless && opts.script.empty() && quitAfter < 0) quitAfter = 60;
    director.setFrameHook([&] {
        script.tick();
        if (quitAfter >= 0 && director.getTotalTime() + 1e-6 >= quitAfter) director.end();
    });

    guard([&] { director.runWithScene(demoScene()); });
    int rc = director.mainLoop();
    director.shutdown();
    return rc;
}
