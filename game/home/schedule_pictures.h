// Pictures that the plan screen, its activity chooser and the month run share.
#pragma once

#include <string>

#include "engine/node.h"

namespace game {

// An activity's picture: "images/Schedule/Event/event_%d.png" with its picture number.
std::string eventPicture(int frame);

// The blurred full-screen backdrop behind the plan screen and the month run, at order 0.
void addBlurredBackdrop(engine::Node* screen);

// The activity's picture at half size at the left end of a button, named `name`; gives the x
// at which the button's text starts.
float addActivityPicture(engine::Node* button, int frame, const std::string& name);

}  // namespace game
