// 京华 — the program's entry point: the error handler, the random seed, the resource search
// paths and the logo scene.
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "adventure/adventure_services.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/script_runner.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/show_logo_scene.h"
#include "foundation/wait_layer.h"
#include "frontend/ending_list_layer.h"
#include "frontend/start_up_screens.h"
#include "home/home_services.h"
#include "online/online_services.h"
#include "plot/plot_services.h"
#include "story/story_services.h"
#include "street/street_services.h"

using namespace engine;

int main(int argc, char** argv) {
    AppOptions opts = parseAppOptions(argc, argv);
    if (!opts.error.empty()) {
        std::fprintf(stderr, "jinghua: %s\n", opts.error.c_str());
        std::fprintf(stderr, "Try 'jinghua --help' for the options and what each takes.\n");
        return 2;
    }
    if (opts.help) {
        std::fputs(appUsage().c_str(), stdout);
        return 0;
    }
    if (!opts.platform.empty()) Device::setPlatform(opts.platform);
    FileUtils::shared().setupDefaultSearchPaths(argv[0]);
    // The data directory is made ready before the first screen: a game that cannot save says
    // so now, not at the player's first save.
    const std::string dataDir = opts.dataDir.empty() ? FileUtils::shared().getWritablePath() : opts.dataDir;
    if (std::string why = prepareDataDir(dataDir); !why.empty()) {
        std::fprintf(stderr, "jinghua: %s\n", why.c_str());
        return 2;
    }
    if (!opts.dataDir.empty()) FileUtils::shared().setWritablePath(opts.dataDir);
    auto& director = Director::shared();
    if (!director.init(opts)) return 1;

    ScriptRunner script;
    if (opts.script == "-") {
        script.streamFrom(STDIN_FILENO);
    } else if (!opts.script.empty()) {
        std::string err;
        if (!script.load(opts.script, &err)) {
            std::fprintf(stderr, "jinghua: %s\n", err.c_str());
            director.shutdown();
            return 2;
        }
    }
    // A headless run always ends: a minute without a script, ten seconds after the last step
    // of a script that does not quit.
    double quitAfter = opts.quitAfter;
    if (opts.headless && opts.script.empty() && quitAfter < 0) quitAfter = 60;
    if (opts.headless) script.setEndAfterLastStep(10);
    director.setFrameHook([&] {
        if (quitAfter >= 0 && director.getTotalTime() + 1e-6 >= quitAfter) director.end();
    });
    if (!opts.script.empty()) director.setFrameEndHook([&] { script.tick(); });

    // Start-up runs under the top-level error handler: an error is logged between two dashed
    // lines with its backtrace, and the program stops, since there is no scene to go on with.
    bool started = guard([&] {
        // One generator for every random draw of the game.
        Random::seed(opts.seeded ? opts.seed : uint32_t(std::time(nullptr)));
        if (game::common::CC_TARGET_PLATFORM() == "android") {
            for (const char* dir : {"assets/", "assets/json/", "assets/json/data/", "assets/script/model/",
                                    "assets/script/layer/plot/"})
                FileUtils::shared().addSearchPath(dir);
        }
        game::loadScreenSize();
        game::WaitLayer::loadTextures();
        game::registerStartUpScreens();
        game::registerOnlineServices();
        game::registerStoryServices();
        game::registerHomeServices();
        game::registerStreetServices();
        game::registerPlotServices();
        game::registerAdventureServices();
        game::registerEndingListLayer();
        auto logo = game::ShowLogoScene::createScene();
        if (!logo) throw GameError("the logo scene could not be made");
        director.runWithScene(logo);
    });
    int rc = 1;
    if (started) rc = director.mainLoop();
    director.setFrameEndHook({});
    game::WaitLayer::releaseTextures();
    director.shutdown();
    return rc;
}
