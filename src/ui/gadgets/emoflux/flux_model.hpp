#pragma once
// The Emotional Flux gadget's rules and step, without windows. A flux object
// is ten numbers:
//   {emotion 1-5 (Happy, Sad, Anger, Fear, Stress), chance 1-100, direction
//    (1 Increasing, 2 Decreasing), amount, mode (1 absolute, 2 relational),
//    interval, condition (1 Always, 2 If it is), comparison (1 Under, 2 Over,
//    3 Equal To), threshold, elapsed}
// The step counts every object's elapsed time up by 10; a due object draws
// 1..101 and, past 100 - chance and with its condition met, moves its
// emotion's level (held within 1..100), each object on what the ones before
// it left.

#include <string>
#include <string_view>

#include "core/value.hpp"

namespace quenlor {
struct Agent;
class RandomSource;
}  // namespace quenlor

namespace quenlor::ui::emoflux {

struct FluxState {
  Value objects = Value::list();
  bool on = false;      // fluxOn
  bool fileOn = false;  // emotionFileOn
  std::string file;     // emotionFile
  // A refused write has been reported: the refusals that follow it, every
  // step, are not, until a write goes through or writing is turned on again.
  bool fileRefusalShown = false;
};

// One step; false (and nothing changed) while the flux is off.
bool fluxStep(Agent& agent, FluxState& state, RandomSource& random);
// The sentence the flux list shows for an object.
std::string fluxSentence(const Value& object);
// True for ten numbers whose codes name an emotion, a direction, a mode, a
// condition and a comparison.
bool isFluxObject(const Value& v);

// Lines 1 to 5 of the emotion output file set to the five levels, the rest
// of the file kept; written through a temporary file renamed over it (not
// synced to disk: it is rewritten every step), a symbolic link followed to
// the file it names, the old file's permissions kept. A file that exists but
// cannot be read, and one the safe writer refuses (read-only, no plain file),
// is left alone. False when not written, with the reason in *error.
[[nodiscard]] bool writeEmotionFile(const std::string& path, const Agent& agent, std::string* error = nullptr);

// The flux file: the objects as one value on one line, no line end.
std::string fluxFileText(const Value& objects);
// ".wfx" appended unless the name holds it somewhere (case counts).
std::string withFluxExtension(std::string path);
// The objects that the first line of a flux file gives: a missing closing
// brace is added, unreadable text is the empty list; objects that are not
// flux objects are dropped (counted in dropped).
Value readFluxLine(std::string line, int* dropped = nullptr);

}  // namespace quenlor::ui::emoflux
