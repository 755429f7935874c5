/*
 * Copies the engine's visible size into the shared screen variables.
 */
#include "foundation/config.h"

#include "engine/director.h"

namespace game {
inline namespace Config {

void loadScreenSize() {
    engine::Size s = engine::Director::shared().getVisibleSize();
    WIDTH = s.width;
    HEIGHT = s.height;
    // Needs the new WIDTH: 953 gives a shift of 50.
    OFFSET = (WIDTH - DESIGN_WIDTH) / 2;
}

}  // namespace Config
}  // namespace game
