// DLL calls (OPENDLL, DEFDLLFUNC, DEFDLLPROC, DLLFUNC, DLLPROC), I/O ports
// (PORTIN, PORTOUT), and the graphics and low-memory commands, which have no
// screen and no low memory to act on.

#include <string>
#include <vector>

#include "script/commands/native_support.hpp"
#include "script/commands/routines.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor::script {

NativeServices* nativeServices(ScriptEngine& engine) {
  if (engine.services.native) return engine.services.native;
  engine.fault("native services are not available");
  return nullptr;
}

bool addressArgument(ScriptEngine& engine, const Value& v, std::uint64_t& out, const char* what) {
  std::int64_t n;
  if (!needWhole(engine, v, n, what)) return false;
  out = static_cast<std::uint64_t>(n);
  return true;
}

namespace {

void cmd_openDLL(ScriptEngine& e, const CommandArgs& a) {
  NativeServices* s = nativeServices(e);
  if (!s) return;
  int id = a[0].isList() ? s->libraries.openLibrary(toString(a[0])) : 0;
  e.setVar(a, 1, Value(id));
}

// Type numbers are taken with any fraction dropped; one number stands for a
// list of one. False for a type that is a list.
bool typeNumbers(const Value& v, std::vector<std::int64_t>& out) {
  if (v.isNumber()) {
    out.push_back(v.asInt());
    return true;
  }
  for (std::size_t i = 0; i < v.size(); ++i) {
    Value t = v[i];
    if (!t.isNumber()) return false;
    out.push_back(t.asInt());
  }
  return true;
}

std::int64_t define(NativeServices& s, const CommandArgs& a, const Value& resultType) {
  std::vector<std::int64_t> types;
  std::int64_t library;
  if (!wholeArgument(a[0], library) || !a[1].isList() || !typeNumbers(a[2], types) || !resultType.isNumber()) return -1;
  return s.libraries.defineRoutine(library, toString(a[1]), types, resultType.asInt());
}

void cmd_defDLLfunc(ScriptEngine& e, const CommandArgs& a) {
  if (NativeServices* s = nativeServices(e)) e.setVar(a, 4, Value(define(*s, a, a[3])));
}

void cmd_defDLLproc(ScriptEngine& e, const CommandArgs& a) {
  if (NativeServices* s = nativeServices(e)) e.setVar(a, 3, Value(define(*s, a, Value(0))));
}

[[gnu::cold, gnu::noinline]] void refuseCall(ScriptEngine& e, const char* why) {
  e.fault(std::string("DLL call refused: ") + why);
}

[[gnu::always_inline]] inline bool callRoutine(ScriptEngine& e, const CommandArgs& a, Value& result) {
  NativeServices* s = e.services.native;
  if (!s) [[unlikely]]
    s = nativeServices(e);
  std::int64_t id;
  if (!s || !wholeNumber(e, a[0], id, "DLL routine id")) return false;
  if (const char* refused = s->libraries.call(id, a[1], result)) [[unlikely]] {
    refuseCall(e, refused);
    return false;
  }
  return true;
}

void cmd_DLLfunc(ScriptEngine& e, const CommandArgs& a) {
  Value result;
  if (callRoutine(e, a, result)) e.setVar(a, 2, std::move(result));
}

void cmd_DLLproc(ScriptEngine& e, const CommandArgs& a) {
  Value result;
  callRoutine(e, a, result);
}

void cmd_portin(ScriptEngine& e, const CommandArgs& a) {
  NativeServices* s = nativeServices(e);
  std::int64_t port;
  if (!s || !needWhole(e, a[0], port, "PORTIN port")) return;
  bool ok;
  std::int64_t value;
  if (isTrue(a[1])) {
    std::uint16_t w = 0;
    ok = s->ports->inWord(static_cast<std::uint32_t>(port), w);
    value = w;
  } else {
    std::uint8_t b = 0;
    ok = s->ports->inByte(static_cast<std::uint32_t>(port), b);
    value = b;
  }
  if (!ok) {
    e.fault("PORTIN cannot use that port");
    return;
  }
  e.setVar(a, 2, Value(value));
}

void cmd_portout(ScriptEngine& e, const CommandArgs& a) {
  NativeServices* s = nativeServices(e);
  std::int64_t port, value;
  if (!s || !needWhole(e, a[0], port, "PORTOUT port") || !needWhole(e, a[2], value, "PORTOUT value")) return;
  bool ok = isTrue(a[1]) ? s->ports->outWord(static_cast<std::uint32_t>(port), static_cast<std::uint16_t>(value))
                         : s->ports->outByte(static_cast<std::uint32_t>(port), static_cast<std::uint8_t>(value));
  if (!ok) e.fault("PORTOUT cannot use that port");
}

// No screen and no low memory: drawing does nothing, a pixel reads 0, low
// memory is never given.
void cmd_drawNothing(ScriptEngine&, const CommandArgs&) {}
void cmd_readpixel(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, Value(0)); }
void cmd_alloclow(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, Value(0)); }

// The screen has no pixels, so every region lies outside it (4). The region
// is judged before the file is touched: the file is neither made nor emptied.
void cmd_capturescreen(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 2, Value(4)); }

constexpr ScriptRoutine kRoutines[] = {
    {"cmd_openDLL", cmd_openDLL},
    {"cmd_defDLLfunc", cmd_defDLLfunc},
    {"cmd_defDLLproc", cmd_defDLLproc},
    // The calls read every argument before they write their result.
    {"cmd_DLLfunc", cmd_DLLfunc, kReadsArgumentsFirst},
    {"cmd_DLLproc", cmd_DLLproc, kReadsArgumentsFirst},
    {"cmd_portin", cmd_portin},
    {"cmd_portout", cmd_portout},
    {"cmd_line", cmd_drawNothing},
    {"cmd_polygon", cmd_drawNothing},
    {"cmd_ellipse", cmd_drawNothing},
    {"cmd_setpixel", cmd_drawNothing},
    {"cmd_freelow", cmd_drawNothing},
    {"cmd_readpixel", cmd_readpixel},
    {"cmd_alloclow", cmd_alloclow},
    {"cmd_capturescreen", cmd_capturescreen},
};

}  // namespace

std::span<const ScriptRoutine> nativeCallRoutines() { return kRoutines; }

std::vector<ScriptRoutine> nativeRoutines() {
  std::vector<ScriptRoutine> all;
  for (auto family : {memoryRoutines(), nativeCallRoutines(), neuralRoutines()})
    all.insert(all.end(), family.begin(), family.end());
  return all;
}

}  // namespace quenlor::script
