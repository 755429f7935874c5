/*
 * Holds the one reader function through which flag lookups pass, and answers "missing" while none
 * is set.
 */
#include "model/story_flag_link.h"

#include "engine/log.h"

namespace game {

namespace {
// A local static is built on first use, so a reader can be set even during start-up of other
// statics.
StoryFlagLink::Reader& reader() {
    static StoryFlagLink::Reader r;
    return r;
}
}  // namespace

void StoryFlagLink::setReader(Reader r) { reader() = std::move(r); }
bool StoryFlagLink::isFilled() { return static_cast<bool>(reader()); }

std::optional<int> StoryFlagLink::status(FlagRegistry registry, std::string_view name) {
    if (!reader()) {
        static bool told = false;
        if (!told) engine::log("story flags: no reader has been registered; every flag reads as missing");
        told = true;
        return std::nullopt;
    }
    return reader()(registry, name);
}

}  // namespace game
