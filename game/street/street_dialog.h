// The street's dialogue data file: the scenes of the street, its shops and its places.
#pragma once

namespace game {

inline constexpr const char* StreetDialogFile = "json/streetDialog.data";

}  // namespace game
