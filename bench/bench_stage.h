// The headless stage every benchmark runs on: the engine's headless director (1136 x 640,
// manual clock), a quiet log and the resources found as the program finds them. Made once per
// process.
#pragma once

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"

namespace benchstage {

inline void headless() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::logrec::setQuiet(true);
    engine::FileUtils::shared().setupDefaultSearchPaths(nullptr);
    engine::AppOptions o;
    o.headless = true;
    engine::Director::shared().init(o);
}

}  // namespace benchstage
