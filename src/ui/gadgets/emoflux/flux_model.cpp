/*
 * Holds the flux objects' arithmetic and their two file forms. fluxStep changes the agent's levels
 * and the elapsed times inside the state, and its true result tells the window to show the levels
 * and perhaps call writeEmotionFile. Objects go to a flux file through fluxFileText and come back
 * through readFluxLine, which lets in only what isFluxObject accepts.
 */
#include "ui/gadgets/emoflux/flux_model.hpp"

#include <filesystem>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/text_file.hpp"
#include "core/workbench.hpp"
#include "engine/tick/tick_numbers.hpp"
#include "files/safe_write.hpp"

namespace quenlor::ui::emoflux {

namespace {

Value Agent::*const kPairs[] = {&Agent::happy, &Agent::sad, &Agent::anger, &Agent::fear, &Agent::stress};
const char* const kEmotionNames[] = {"Happy", "Sad", "Anger", "Fear", "Stress"};
const char* const kFileNames[] = {" -> Happiness", " -> Sadness", " -> Anger", " -> Fear", " -> Stress"};
const char* const kComparisons[] = {"Under", "Over", "Equal to"};

// The code as a position 1..n, 0 when it is none.
int code(const Value& v, int n) {
  // Fractions and non-numbers count as no code, so callers can index a table with the result - 1
  // after testing for 0.
  if (!v.isNumber() || !v.isWhole()) return 0;
  std::int64_t c = v.asInt();
  return c >= 1 && c <= n ? static_cast<int>(c) : 0;
}

// Under and Over are strict: a level of 50 is neither under nor over a threshold of 50. An unknown
// comparison code is never met.
bool met(const Value& object, const Value& level) {
  if (object[6] == Value(1)) return true;
  int c = Value::compare(level, object[8]);
  switch (code(object[7], 3)) {
    case 1: return c < 0;
    case 2: return c > 0;
    case 3: return c == 0;
    default: return false;
  }
}

}  // namespace

bool fluxStep(Agent& agent, FluxState& state, RandomSource& random) {
  if (!state.on) return false;
  Value& objects = state.objects;
  for (std::size_t i = 0, n = objects.size(); i < n; ++i) {
    Value* object = objects.mutableAt(i);
    if (!object || !object->isList() || object->size() < 10) continue;
    int emotion = code((*object)[0], 5);
    // An object with no valid emotion code still counts time and draws, but works on a dummy pair
    // and its result is dropped.
    Value pair = emotion ? agent.*kPairs[emotion - 1] : Value::list({0, 0});
    Value elapsed = addNumbers((*object)[9], Value(10));
    // The elapsed time must pass the interval, not just reach it: with 100, ten steps bring it to
    // 100 and the eleventh, at 110, makes the object due.
    if (Value::compare(elapsed, (*object)[5]) <= 0) {
      object->set(9, elapsed);
      continue;
    }
    object->set(9, Value(0));
    std::int64_t draw = random.rand(101);
    Value current = pair[0];
    // With a chance of 30, draws up to 70 are skipped and 71 or more go on.
    if (Value::compare(Value(draw), subtractNumbers(Value(100), (*object)[1])) <= 0) continue;
    if (!met(*object, current)) continue;
    Value amount = (*object)[3];
    // Relational mode takes the amount as a factor of the level: 0.5 at level 40 gives a change of
    // 20, so the level becomes 60 or 20.
    Value change = (*object)[4] == Value(1) ? amount : multiplyNumbers(amount, current);
    Value level = (*object)[2] == Value(1) ? addNumbers(current, change) : subtractNumbers(current, change);
    if (Value::compare(level, Value(100)) > 0)
      level = Value(100);
    else if (Value::compare(level, Value(1)) < 0)
      level = Value(1);
    if (emotion) agent.*kPairs[emotion - 1] = Value::list({level, current});
  }
  // True even if no object was due, so the caller refreshes on every step.
  return true;
}

std::string fluxSentence(const Value& o) {
  int emotion = code(o[0], 5);
  std::string s = emotion ? kEmotionNames[emotion - 1] : "";
  s += " has a " + valueToText(o[1]) + "% chance of ";
  s += o[2] == Value(1) ? "Increasing" : (o[2] == Value(2) ? "Decreasing" : "");
  s += " by " + valueToText(o[3]) + " ";
  s += o[4] == Value(1) ? "(Absolutely) every " : "(Relationally) every ";
  s += valueToText(o[5]) + " milliseconds ";
  if (o[6] == Value(1)) {
    s += "Always.";
  } else {
    int c = code(o[7], 3);
    s += ", if it is " + std::string(c ? kComparisons[c - 1] : "") + " " + valueToText(o[8]) + ".";
  }
  return s;
}

bool isFluxObject(const Value& v) {
  if (!v.isList() || v.size() != 10) return false;
  for (const Value& x : v)
    if (!x.isNumber()) return false;
  // Only the five codes are checked for range; the size test above must come first, as it makes
  // these indexes valid.
  return code(v[0], 5) && code(v[2], 2) && code(v[4], 2) && code(v[6], 2) && code(v[7], 3);
}

bool writeEmotionFile(const std::string& path, const Agent& agent, std::string* error) {
  std::error_code ec;
  Value old = readFileText(Value::text(path));
  if (!old.isList() && std::filesystem::exists(path, ec)) {  // there but unreadable
    // If the file does open, there is no opening error to report, so this general reason is given.
    if (error && fileOpensForReading(path, error)) *error = "it could not be read";
    return false;
  }
  Value lines = old.isList() ? readLines(Value::text(path)) : Value::list();
  if (old.isList() && !old.empty() && lines.empty()) {
    if (error) *error = "it is too large to read whole";
    return false;
  }
  std::string text;
  std::size_t count = lines.size() < 5 ? 5 : lines.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i < 5) {
      text += valueToText((agent.*kPairs[i])[0]) + kFileNames[i];
    } else {
      text += toString(lines[i]);
    }
    text += "\r\n";
  }
  // The emotion file is rewritten every 20 ms for another program to read:
  // replaced whole (a reader never sees half a file) as every save replaces
  // its file, a link followed to its target and the old file's permissions
  // kept, but without waiting for the disk on every step.
  return replaceFileUnsynced(path, text, error);
}

std::string fluxFileText(const Value& objects) { return valueToText(objects.isList() ? objects : Value::list()); }

std::string withFluxExtension(std::string path) {
  if (path.find(".wfx") == std::string::npos) path += ".wfx";
  return path;
}

Value readFluxLine(std::string line, int* dropped) {
  // A whole list of objects ends in "}}". A line ending in "0}" closes only its last object, so
  // the outer brace is added.
  if (line.size() < 2 || line[line.size() - 2] != '}') line += '}';
  Value v = parseValue(line).value;
  Value out = Value::list();
  int bad = 0;
  if (v.isList()) {
    for (const Value& o : v) {
      if (isFluxObject(o))
        out.push(o);
      else
        ++bad;
    }
  } else if (!(v == Value(0))) {
    ++bad;
  }
  if (dropped) *dropped = bad;
  return out;
}

}  // namespace quenlor::ui::emoflux
