// The one way the story's links report an empty link: a line "<owner>: no <what> has been
// registered", once per owner and link for the whole run.
#pragma once

#include <string>

namespace game {

void tellEmptyLink(const std::string& owner, const std::string& what);

// True when the link is filled; otherwise tells it once and gives false.
template <class Link>
bool isLinkFilled(const Link& link, const std::string& owner, const std::string& what) {
    if (link) return true;
    tellEmptyLink(owner, what);
    return false;
}

}  // namespace game
