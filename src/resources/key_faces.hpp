#pragma once
// The calculator's key faces: raised gold blank keys (35 x 35, 50 x 35 and
// the 50 x 25 "Off" key) with a pure black word, digit or sign on them.

#include <string_view>

#include "resources/bitmap.hpp"

namespace quenlor::resources {

enum class KeySize { Square, Wide, Off };

// The blank key of that size, as shown.
const Canvas& blankKey(KeySize size);

// The face of a key, by its file name ("Tan.bmp", "CalcNum7.bmp", ...); an
// empty result for a name that is no key face.
Bytes drawKeyFace(std::string_view fileName);

}  // namespace quenlor::resources
