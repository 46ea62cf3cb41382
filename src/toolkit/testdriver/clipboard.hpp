#pragma once
// The clipboard and the primary selection for tests, as a desktop holds them.

#include <string_view>

namespace quenlor::toolkit::testdriver {

// Empty: no format at all, as on a fresh login or once the program that
// copied has quit.
void emptyClipboard();
// Holding the text, with an HTML form of it when html is given.
void setClipboard(std::string_view text, std::string_view html = {});

}  // namespace quenlor::toolkit::testdriver
