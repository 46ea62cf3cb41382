/*
 * Makes, checks, prints and reads back the clock's action records. clockFileText and
 * readClockActions are the two directions of the file format, and isClockAction is the filter that
 * decides which of the values read become list entries.
 */
#include "ui/gadgets/clock/clock_actions.hpp"

#include "core/print_notation.hpp"

namespace quenlor::ui::clock {

namespace {
bool isText(const Value& v) { return v.isList() && v.isByteString(); }
}  // namespace

Value buildClockAction(std::string_view path, std::string_view hour, std::string_view minute, std::string_view second,
                       int position, std::string_view meridiem) {
  // The texts are kept as typed beside the numbers: "7", "05", "00" with "PM" give "7:05:00 PM"
  // and {7, 5, 0}.
  std::string timeText =
      std::string(hour) + ":" + std::string(minute) + ":" + std::string(second) + " " + std::string(meridiem);
  return Value::list(
      {Value::text(path),
       Value::list({toNumber(Value::text(hour)), toNumber(Value::text(minute)), toNumber(Value::text(second))}),
       Value::text(timeText),
       Value::list({Value::text(hour), Value::text(minute), Value::text(second), Value(position)}), Value(0)});
}

bool isClockAction(const Value& v) {
  // The size is settled first, since the tests below index up to element 4. An empty path is
  // refused as well.
  if (!v.isList() || v.size() != 5) return false;
  Value time = v[1];
  if (!isText(v[0]) || v[0].empty() || !time.isList() || time.size() != 3 || !isText(v[2]) || !v[3].isList() ||
      !v[4].isNumber())
    return false;
  for (const Value& n : time)
    if (!n.isNumber()) return false;
  return true;
}

std::string clockActionLine(const Value& action) { return toString(action[0]) + " - " + toString(action[2]); }

std::string clockFileText(const Value& actions) {
  // A text must be written as its codes even when it is empty or the list
  // happens to be stored packed: valueToText writes every list that way.
  return valueToText(actions.isList() ? actions : Value::list());
}

Value readClockActions(std::string_view text, int* dropped) {
  Value out = Value::list();
  int bad = 0;
  auto take = [&](const Value& v) {
    if (isClockAction(v))
      out.push(v);
    else
      ++bad;
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    ParseResult r = readValue(text, pos);
    // readValue must move pos forward for the loop to end. A value that cannot be read stops the
    // loop, and the actions found before it are kept.
    if (r.status != 0) break;
    // Lists are opened one level only. A single record outside a list is therefore taken apart,
    // and its five elements are counted as dropped.
    if (r.value.isList()) {
      for (const Value& v : r.value) take(v);
    } else {
      take(r.value);
    }
  }
  if (dropped) *dropped = bad;
  return out;
}

}  // namespace quenlor::ui::clock
