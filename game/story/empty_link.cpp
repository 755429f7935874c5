/*
 * Logs each empty link once per run, remembering the owner and link pairs in a static set.
 */
#include "story/empty_link.h"

#include <set>
#include <utility>

#include "engine/log.h"

namespace game {

void tellEmptyLink(const std::string& owner, const std::string& what) {
    static std::set<std::pair<std::string, std::string>> told;
    if (told.insert({owner, what}).second) engine::log(owner + ": no " + what + " has been registered");
}

}  // namespace game
