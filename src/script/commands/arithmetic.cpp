// Numbers, comparisons that give a value, truth over nested lists, random
// numbers and bit patterns. Every command writes its result into the
// variable named by its last argument (STORE: its first).

#include <cmath>
#include <string>
#include <vector>

#include "core/print_notation.hpp"
#include "core/words.hpp"
#include "core/workbench.hpp"
#include "script/commands/routines.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor::script {

namespace {

constexpr double kPi = 3.141592653589793;

// Serves the commands with two operands. The operator is a template argument, so each one becomes
// a plain function that fits the table at the end. Operands are arguments 0 and 1 and the result
// goes to argument 2; after a fault nothing is written.
template <BinaryOp op>
void binaryCommand(ScriptEngine& e, const CommandArgs& a) {
  const Value& x = a[0];
  const Value& y = a[1];
  if constexpr (op == BinaryOp::Add) {
    std::int64_t r;
    // Shortcut for two whole numbers whose sum fits 64 bits. If the sum overflows, or an operand
    // is a double or a list, the general binaryOp below takes over and r is not used.
    if (x.isInt() && y.isInt() && !__builtin_add_overflow(x.rawInt(), y.rawInt(), &r)) {
      e.setVar(a, 2, Value(r));
      return;
    }
  }
  Value result;
  if (OpError err = binaryOp(op, x, y, result)) {
    e.fault(err);
    return;
  }
  e.setVar(a, 2, std::move(result));
}

// The counterpart for one operand: it reads argument 0 and writes argument 1, and a fault again
// leaves the variable alone.
template <UnaryOp op>
void unaryCommand(ScriptEngine& e, const CommandArgs& a) {
  Value result;
  if (OpError err = unaryOp(op, a[0], result)) {
    e.fault(err);
    return;
  }
  e.setVar(a, 1, std::move(result));
}

void cmd_STORE(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 0, a[1]); }

void cmd_val(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, toNumber(a[0])); }

void cmd_abs(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, absDeep(a[0])); }

void cmd_pi(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 0, Value(kPi)); }

// Draws one random number for each number in a nested value and keeps the shape, so {6, {2, 10}}
// gives a list of the same form and an empty list stays empty. The first unfit number faults and
// ends the whole walk with false; the caller then writes nothing, though earlier draws have
// already been taken from the shared random source.
bool randomDeep(ScriptEngine& e, const Value& n, Value& out) {
  if (n.isNumber()) {
    std::int64_t k;
    // k is looked at only after wholeArgument has succeeded in filling it.
    if (!wholeArgument(n, k) || k < 1) {
      e.fault("RANDOM needs a number of at least 1");
      return false;
    }
    out = Value(e.workbench().random().rand(k));
    return true;
  }
  std::vector<Value> items(n.size());
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!randomDeep(e, n[i], items[i])) return false;
  out = Value::list(std::move(items));
  return true;
}

void cmd_random(ScriptEngine& e, const CommandArgs& a) {
  Value r;
  if (randomDeep(e, a[0], r)) e.setVar(a, 1, std::move(r));
}

void cmd_negRand(ScriptEngine& e, const CommandArgs& a) {
  // A list, which includes text, is converted first, so the number check below applies to the
  // converted value.
  Value n = a[0].isList() ? toNumber(a[0]) : a[0];
  if (!n.isNumber()) {
    e.fault("NEGRAND needs a number");
    return;
  }
  e.setVar(a, 1, negRandom(n, e.workbench().random()));
}

void cmd_specRand(ScriptEngine& e, const CommandArgs& a) {
  // The list test comes first because the size only matters for a list. A list longer than two is
  // accepted and passed on whole.
  if (!a[0].isList() || a[0].size() < 2) {
    e.fault("SPECRAND needs a list of two values");
    return;
  }
  e.setVar(a, 1, pickOneOfTwo(a[0], e.workbench().random()));
}

void cmd_compare(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 2, Value(Value::compare(a[0], a[1]))); }

void cmd_fEqual(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 2, Value(a[0] == a[1] ? 1 : 0)); }

void cmd_max(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, maxDeep(a[0])); }

void cmd_min(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, minDeep(a[0])); }

void cmd_fand(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, Value(allTrue(a[0]))); }

void cmd_or(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, Value(anyTrue(a[0]))); }

void cmd_xor(ScriptEngine& e, const CommandArgs& a) {
  // The negation of a list is a list, and so true.
  auto negationTrue = [](const Value& v) { return v.isList() || !isTrue(v); };
  // For 1 and 1 both halves fail and the result is 0. For 1 and a list the first half holds,
  // because the list's negation counts as true, and the result is 1.
  bool r = (isTrue(a[0]) && negationTrue(a[1])) || (negationTrue(a[0]) && isTrue(a[1]));
  e.setVar(a, 2, Value(r ? 1 : 0));
}

void cmd_fnot(ScriptEngine& e, const CommandArgs& a) {
  const Value& x = a[0];
  std::int64_t r = 0;
  if (x.isNumber() || x.empty()) {
    r = 1;
  } else {
    // Stops at the first element that is a list or is true: {0, 3, 0} gives 1 at the second
    // element, while {0, 0} runs to the end and keeps 0.
    for (std::size_t i = 0; i < x.size(); ++i) {
      Value el = x[i];
      if (el.isList() || isTrue(el)) {
        r = 1;
        break;
      }
    }
  }
  // A list of zeros only gives 0.
  e.setVar(a, 1, Value(r));
}

void cmd_toggle(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, Value(isZero(a[0]))); }

void cmd_iff(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 3, isTrue(a[0]) ? a[1] : a[2]); }

// Element i of the result is bit i, lowest bit first: 6 with a count of 4 gives {0, 1, 1, 0}.
void cmd_int2bits(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t x, n;
  if (!a[0].isNumber()) {
    e.fault("INT2BITS needs a number");
    return;
  }
  wholeArgument(a[0], x);
  if (!needWhole(e, a[1], n, "INT2BITS bit count")) return;
  // Has to come before the cast to an unsigned size below, which would turn -1 into a huge count.
  if (n < 0) {
    e.fault("INT2BITS bit count must not be negative");
    return;
  }
  // Tested before the vector is made, so an oversized count faults instead of allocating.
  if (!fitsList(e, static_cast<std::size_t>(n))) return;
  std::vector<Value> bits(static_cast<std::size_t>(n));
  // Shifting a 64-bit number by 64 or more is undefined, so positions past 63 repeat bit 63, the
  // sign. A positive number is thus padded with zeros, and -1 gives ones at any length.
  for (std::int64_t i = 0; i < n; ++i) bits[static_cast<std::size_t>(i)] = Value((x >> (i < 63 ? i : 63)) & 1);
  e.setVar(a, 2, Value::list(std::move(bits)));
}

// Reads the list lowest bit first, as INT2BITS writes it: {0, 1, 1, 0} gives 2 + 4 = 6. Any
// element that is true counts as a set bit, and an empty list gives 0.
void cmd_bits2int(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "BITS2INT bits")) return;
  const Value& bits = a[0];
  // Whole arithmetic while the sum fits (bits 0..62); a higher bit makes it a double.
  std::int64_t whole = 0;
  double big = 0.0;
  bool useDouble = false;
  for (std::size_t i = 0; i < bits.size(); ++i) {
    if (!isTrue(bits[i])) continue;
    // Bits 0 to 62 together reach at most the largest signed 64-bit number, so this sum cannot
    // overflow. Bit 63 is counted as plus 2 to the 63rd, not as a sign.
    if (i < 63) {
      whole += std::int64_t{1} << i;
    } else {
      useDouble = true;
      // The index is capped before it is narrowed to int. The cap changes no result, since 2 to
      // the 1024th is already infinite as a double.
      big += std::ldexp(1.0, static_cast<int>(std::min<std::size_t>(i, 2000)));
    }
  }
  // The low bits were summed exactly as a whole number and join the double in one step, so
  // rounding happens here and not at each low bit.
  if (useDouble) big += static_cast<double>(whole);
  e.setVar(a, 1, useDouble ? wholeAsInt(big) : Value(whole));
}

// Each routine reads its arguments, then writes its one result.
constexpr ScriptRoutine kRoutines[] = {
    {"cmd_STORE", cmd_STORE, kReadsArgumentsFirst},
    {"cmd_val", cmd_val, kReadsArgumentsFirst},
    {"cmd_ADD", binaryCommand<BinaryOp::Add>, kReadsArgumentsFirst},
    {"cmd_SUB", binaryCommand<BinaryOp::Sub>, kReadsArgumentsFirst},
    {"cmd_MUL", binaryCommand<BinaryOp::Mul>, kReadsArgumentsFirst},
    {"cmd_DIV", binaryCommand<BinaryOp::Div>, kReadsArgumentsFirst},
    {"cmd_remainder", binaryCommand<BinaryOp::Rem>, kReadsArgumentsFirst},
    {"cmd_power", binaryCommand<BinaryOp::Pow>, kReadsArgumentsFirst},
    {"cmd_abs", cmd_abs, kReadsArgumentsFirst},
    {"cmd_floor", unaryCommand<UnaryOp::Floor>, kReadsArgumentsFirst},
    {"cmd_round", unaryCommand<UnaryOp::Round>, kReadsArgumentsFirst},
    {"cmd_sRoot", unaryCommand<UnaryOp::Sqrt>, kReadsArgumentsFirst},
    {"cmd_log", unaryCommand<UnaryOp::Log>, kReadsArgumentsFirst},
    {"cmd_sin", unaryCommand<UnaryOp::Sin>, kReadsArgumentsFirst},
    {"cmd_cos", unaryCommand<UnaryOp::Cos>, kReadsArgumentsFirst},
    {"cmd_tangent", unaryCommand<UnaryOp::Tan>, kReadsArgumentsFirst},
    {"cmd_aTan", unaryCommand<UnaryOp::Atan>, kReadsArgumentsFirst},
    {"cmd_aSin", unaryCommand<UnaryOp::Asin>, kReadsArgumentsFirst},
    {"cmd_aCos", unaryCommand<UnaryOp::Acos>, kReadsArgumentsFirst},
    {"cmd_pi", cmd_pi, kReadsArgumentsFirst},
    {"cmd_random", cmd_random, kReadsArgumentsFirst},
    {"cmd_negRand", cmd_negRand, kReadsArgumentsFirst},
    {"cmd_specRand", cmd_specRand, kReadsArgumentsFirst},
    {"cmd_compare", cmd_compare, kReadsArgumentsFirst},
    {"cmd_fEqual", cmd_fEqual, kReadsArgumentsFirst},
    {"cmd_fgreater", binaryCommand<BinaryOp::Greater>, kReadsArgumentsFirst},
    {"cmd_fless", binaryCommand<BinaryOp::Less>, kReadsArgumentsFirst},
    {"cmd_max", cmd_max, kReadsArgumentsFirst},
    {"cmd_min", cmd_min, kReadsArgumentsFirst},
    {"cmd_fand", cmd_fand, kReadsArgumentsFirst},
    {"cmd_or", cmd_or, kReadsArgumentsFirst},
    {"cmd_xor", cmd_xor, kReadsArgumentsFirst},
    {"cmd_fnot", cmd_fnot, kReadsArgumentsFirst},
    {"cmd_toggle", cmd_toggle, kReadsArgumentsFirst},
    {"cmd_iff", cmd_iff, kReadsArgumentsFirst},
    {"cmd_andbits", binaryCommand<BinaryOp::AndBits>, kReadsArgumentsFirst},
    {"cmd_orbits", binaryCommand<BinaryOp::OrBits>, kReadsArgumentsFirst},
    {"cmd_xorbits", binaryCommand<BinaryOp::XorBits>, kReadsArgumentsFirst},
    {"cmd_notbits", unaryCommand<UnaryOp::NotBits>, kReadsArgumentsFirst},
    {"cmd_int2bits", cmd_int2bits, kReadsArgumentsFirst},
    {"cmd_bits2int", cmd_bits2int, kReadsArgumentsFirst},
};

}  // namespace

std::span<const ScriptRoutine> arithmeticRoutines() { return kRoutines; }

}  // namespace quenlor::script
