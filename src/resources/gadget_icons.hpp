#pragma once
// The gadget windows' icons: small 24-bit icons with plain symbols (a clock
// face, locks, a pencil on a page, a clipboard, a pen on a line, a heart with
// arrows, a question mark, an abacus).

#include <string_view>

#include "resources/bitmap.hpp"

namespace quenlor::resources {

// "Clock.ico", "Encrypt.ico", "Decrypt.ico", "abaxion.ico" (20 x 20) or
// "FileEdit.ico", "Clipboard.ico", "Modify.ico", "Emoflux.ico",
// "emohelp.ico" (15 x 15); an empty result for any other name.
Bytes drawGadgetIcon(std::string_view fileName);

}  // namespace quenlor::resources
