// How the models read the story engine's flags. The registries live in the story folder,
// above the models, so the story engine fills this link at start-up
// (registerStoryServices in story/story_services.h); until then every read gives nothing and
// the first one logs a line.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace game {

// Which registry a flag name is looked up in.
enum class FlagRegistry {
    Story,      // the flags and counters of the current play (GameEvent)
    CrossPlay,  // the flags kept across plays in the global record (OverallSituationEvent)
};

struct StoryFlagLink {
    // The status of the record with exactly this name, or nothing when the registry holds no
    // such record (or has not been built).
    using Reader = std::function<std::optional<int>(FlagRegistry, std::string_view name)>;
    static void setReader(Reader reader);
    static bool isFilled();

    static std::optional<int> status(FlagRegistry registry, std::string_view name);
    // A story flag's status, a missing one read as 0.
    static int storyFlag(std::string_view name) { return status(FlagRegistry::Story, name).value_or(0); }
};

}  // namespace game
