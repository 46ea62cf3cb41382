#pragma once
// The faces of the personality panel's two switch buttons ("Motivations"
// and "Humor"): a green slab with the button's name, and a magenta slab with
// "Back" while the button's form is open. The calculator's background
// picture lives here too: like the slabs it is one plain surface.

#include <string_view>

#include "resources/bitmap.hpp"

namespace quenlor::resources {

// "Base_Motivations.bmp", "Base_Humor.bmp", "Base_Back2.bmp" or
// "Base_Back.bmp"; an empty result for any other name.
Bytes drawSwitchFace(std::string_view fileName);

// 350 x 200: one grained yellow-olive surface lit from the top-left corner.
Bytes drawCalculatorBack();

}  // namespace quenlor::resources
