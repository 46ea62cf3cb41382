#pragma once
// The emotion, memory and timer statements:
//   10131 / 10132  Enable / Disable Emotional Flux (payload not read)
//   10133  Change Emotion {relative flag, "Happy".."Stress", amount}: the pair
//          {current, previous} becomes {current * amount or current + amount,
//          current}, without bounds; any other name changes nothing
//   10134 / 10135  Change Memory {relative flag, "STM"/"LTM", amount}: the
//          short-term / long-term capacity scaled or moved, held in 1..100 and
//          rounded half up; the opcode picks the store, never the name
//   10140  Set Quenlor Timer {ticks text, unit index (1 Second, else Minute)}:
//          ticks that are not a number above 0 change nothing; otherwise
//          TickRate and the main timer take the setting
//   10146  Reset Quenlor Timer: TickRate {10, 1000}, a 100 ms timer
//   10141  Add Timed Action {title, tick rate text}: appended with counter 0
//          unless an entry has that title
//   10142  Remove Timed Action title: the first entry of that title goes
// What they change on screen goes through the refresh slots "emotionDisplay",
// "memorySliders" and the "applyTickRate" routine; none logs.

#include "engine/ilf/opcodes.hpp"

namespace quenlor {

void registerEmotionTimerStatements(OpcodeTable& table);

}  // namespace quenlor
