#pragma once
// The personality panel's tab faces (a raised gold plate with the tab's word,
// active or dimmed) and the start face of its "Humor" button.

#include <string_view>

#include "resources/bitmap.hpp"

namespace quenlor::resources {

inline constexpr Rgb kActiveLabel{0x55, 0x45, 0x00};
inline constexpr Rgb kDimmedLabel{0x7F, 0x7F, 0x7F};

// The dimmed twin of an active plate colour.
Rgb dimmed(Rgb active);

// 62 x 31: "Ethics", "Fears", "Likes" or "Opinions" on the tab plate. Active
// faces carry resolution 0, dimmed ones 3780 pixels per metre.
Bytes drawTabFace(std::string_view word, bool active);
// 63 x 32: the green "Humor" plate with its smoothed, outlined yellow word.
Bytes drawHumorStartFace();

}  // namespace quenlor::resources
