// The headless stage of the game's tests: the engine's, with the screen constants read from
// it as the program's start-up reads them. Only test binaries that link the game include it.
#pragma once

#include "foundation/config.h"
#include "support/test_env.h"

namespace jhtest {

inline void initGameHeadless() {
    initHeadless();
    game::loadScreenSize();
}

// Reopens the headless picture at another size and reads the screen constants again.
inline void useScreen(int width, int height) {
    reopenHeadless(width, height);
    game::loadScreenSize();
}

}  // namespace jhtest
