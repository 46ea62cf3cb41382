#include "platform/native_call.hpp"

#include <dlfcn.h>
#include <ffi.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace quenlor::platform {

namespace {

ffi_type* ffiTypeOf(std::int64_t type) {
  switch (type) {
    case 1: return &ffi_type_sint8;
    case 2: return &ffi_type_uint8;
    case 3: return &ffi_type_sint16;
    case 4: return &ffi_type_uint16;
    case 5: return &ffi_type_sint32;
    case 6:
    case 7: return &ffi_type_uint32;
    case 9: return &ffi_type_float;
    case 10: return &ffi_type_double;
    default: return &ffi_type_pointer;  // 8 and the array types
  }
}

template <class T>
void put(std::uint64_t& cell, T v) {
  std::memcpy(&cell, &v, sizeof v);
}

bool integerClass(std::int64_t type) { return type != 9 && type != 10; }

// A number in the cell of its C type.
void storeNumber(std::uint64_t& cell, std::int64_t type, IntegerForm form, const Value& v) {
  switch (type) {
    // clang-format off
    case 9: cell = 0; put(cell, static_cast<float>(v.asDouble())); break;
    case 10: put(cell, v.asDouble()); break;
    default: cell = cutTo(form, static_cast<std::uint64_t>(v.isInt() ? v.rawInt() : v.asInt())); break;
      // clang-format on
  }
}

Value loadResult(const std::uint64_t* cell, std::int64_t type) {
  switch (type) {
    case 9: {
      float f;
      std::memcpy(&f, cell, sizeof f);
      return Value(static_cast<double>(f));
    }
    case 10: {
      double d;
      std::memcpy(&d, cell, sizeof d);
      return Value(d);
    }
    default: {
      // libffi widens integral results narrower than a register to ffi_arg;
      // the cut keeps the type's own bits either way.
      ffi_arg wide;
      std::memcpy(&wide, cell, sizeof wide);
      return Value(static_cast<std::int64_t>(cutTo(integerForm(type), static_cast<std::uint64_t>(wide))));
    }
  }
}

// The bytes a list argument becomes: a zero-terminated copy (type 8) or an
// array of s-byte little-endian elements (type -s). False when an element is
// not a number or no memory can be had.
bool listBytes(const Value& list, std::int64_t type, std::vector<unsigned char>& out) {
  const std::size_t width = type == 8 ? 1 : static_cast<std::size_t>(-type);
  try {
    // One byte at least: an empty array still passes a valid address.
    out.assign(std::max<std::size_t>(1, list.size() * width + (type == 8 ? 1 : 0)), 0);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  std::string_view packed;
  if (list.bytesView(packed)) {
    for (std::size_t k = 0; k < packed.size(); ++k) out[k * width] = static_cast<unsigned char>(packed[k]);
    return true;
  }
  for (std::size_t k = 0; k < list.size(); ++k) {
    Value e = list[k];
    if (!e.isNumber()) return false;
    auto bits = static_cast<std::uint64_t>(e.asInt());
    for (std::size_t b = 0; b < width; ++b) out[k * width + b] = static_cast<unsigned char>(bits >> (8 * b));
  }
  return true;
}

}  // namespace

IntegerForm integerForm(std::int64_t type) {
  switch (type) {
    case 1: return {0xFF, 0x80};
    case 2: return {0xFF, 0};
    case 3: return {0xFFFF, 0x8000};
    case 4: return {0xFFFF, 0};
    case 5: return {0xFFFFFFFF, 0x80000000};
    case 6:
    case 7: return {0xFFFFFFFF, 0};
    default: return {};
  }
}

bool validArgumentType(std::int64_t type) { return (type >= 1 && type <= 10) || (type >= -4 && type <= -1); }
bool validResultType(std::int64_t type) { return type == 0 || validArgumentType(type); }

namespace {

#if defined(__x86_64__) && defined(__linux__)
// Up to six integer or pointer arguments travel in registers, each widened to
// 64 bits, and an integer or pointer result comes back in one; such a routine
// is called through a pointer of that shape without libffi's general path.
// The result's unused high bits are cut by its type.
constexpr bool kRegisterCalls = true;
using Word = std::uint64_t;

template <std::size_t N>
Word callDirect(void* fn, const std::uint64_t* c) {
  if constexpr (N == 0) return reinterpret_cast<Word (*)()>(fn)();
  if constexpr (N == 1) return reinterpret_cast<Word (*)(Word)>(fn)(c[0]);
  if constexpr (N == 2) return reinterpret_cast<Word (*)(Word, Word)>(fn)(c[0], c[1]);
  if constexpr (N == 3) return reinterpret_cast<Word (*)(Word, Word, Word)>(fn)(c[0], c[1], c[2]);
  if constexpr (N == 4) return reinterpret_cast<Word (*)(Word, Word, Word, Word)>(fn)(c[0], c[1], c[2], c[3]);
  if constexpr (N == 5)
    return reinterpret_cast<Word (*)(Word, Word, Word, Word, Word)>(fn)(c[0], c[1], c[2], c[3], c[4]);
  if constexpr (N == 6)
    return reinterpret_cast<Word (*)(Word, Word, Word, Word, Word, Word)>(fn)(c[0], c[1], c[2], c[3], c[4], c[5]);
}

constexpr std::uint64_t (*kDirectCalls[])(void*, const std::uint64_t*) = {
    callDirect<0>, callDirect<1>, callDirect<2>, callDirect<3>, callDirect<4>, callDirect<5>, callDirect<6>};
#else
constexpr bool kRegisterCalls = false;
#endif

}  // namespace

struct NativeLibraries::Routine {
  std::vector<std::int64_t> types;
  std::vector<IntegerForm> forms;  // per argument; unused for 9 and 10
  std::int64_t result = 0;
  void* fn = nullptr;
  ffi_cif cif{};
  std::vector<ffi_type*> ffiTypes;
  std::vector<std::uint64_t> cells;  // one per argument
  std::vector<void*> cellPointers;
  std::vector<std::vector<unsigned char>> lists;  // list arguments of the running call
};

NativeLibraries::NativeLibraries() = default;

NativeLibraries::~NativeLibraries() {
  registerRoutines_.clear();
  routines_.clear();
  for (void* h : libraries_) dlclose(h);
}

int NativeLibraries::openLibrary(const std::string& file) {
  if (file.empty() || file.find('\0') != std::string::npos) return 0;
  void* h = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) return 0;
  for (std::size_t i = 0; i < libraries_.size(); ++i)
    if (libraries_[i] == h) {
      dlclose(h);  // the table holds one reference
      return static_cast<int>(i + 1);
    }
  libraries_.push_back(h);
  return static_cast<int>(libraries_.size());
}

int NativeLibraries::defineRoutine(std::int64_t library, const std::string& name,
                                   const std::vector<std::int64_t>& argumentTypes, std::int64_t resultType) {
  if (library < 1 || static_cast<std::uint64_t>(library) > libraries_.size()) return -1;
  if (name.empty() || name.find('\0') != std::string::npos) return -1;
  if (!validResultType(resultType)) return -1;
  for (std::int64_t t : argumentTypes)
    if (!validArgumentType(t)) return -1;
  void* fn = dlsym(libraries_[static_cast<std::size_t>(library - 1)], name.c_str());
  if (!fn) return -1;

  auto r = std::make_unique<Routine>();
  r->types = argumentTypes;
  r->result = resultType;
  r->fn = fn;
  r->ffiTypes.reserve(argumentTypes.size());
  for (std::int64_t t : argumentTypes) {
    r->ffiTypes.push_back(ffiTypeOf(t));
    r->forms.push_back(integerForm(t));
  }
  r->cells.assign(argumentTypes.size(), 0);
  for (std::uint64_t& c : r->cells) r->cellPointers.push_back(&c);
  ffi_type* rtype = resultType == 0 ? &ffi_type_void : ffiTypeOf(resultType);
  if (ffi_prep_cif(&r->cif, FFI_DEFAULT_ABI, static_cast<unsigned>(r->ffiTypes.size()), rtype,
                   r->ffiTypes.empty() ? nullptr : r->ffiTypes.data()) != FFI_OK)
    return -1;

  RegisterRoutine quick;
  bool inRegisters = kRegisterCalls && argumentTypes.size() <= kRegisterArguments && integerClass(resultType);
  for (std::int64_t t : argumentTypes) inRegisters = inRegisters && integerClass(t);
  if (inRegisters) {
#if defined(__x86_64__) && defined(__linux__)
    quick.invoke = kDirectCalls[argumentTypes.size()];
#endif
    quick.fn = fn;
    quick.count = static_cast<std::uint32_t>(argumentTypes.size());
    quick.procedure = resultType == 0;
    quick.result = integerForm(resultType);
    for (std::size_t i = 0; i < argumentTypes.size(); ++i) quick.forms[i] = r->forms[i];
  }
  registerRoutines_.reserve(routines_.size() + 1);
  routines_.push_back(std::move(r));
  registerRoutines_.push_back(quick);
  return static_cast<int>(routines_.size());
}

// Every call the register way does not take: a list argument, a double or a
// nested list among the arguments, a float or double type; and the refusals.
const char* NativeLibraries::callGeneral(std::int64_t id, const Value& args, Value& result) {
  if (id < 1 || static_cast<std::uint64_t>(id) > routines_.size()) return "no such routine";
  Routine& r = *routines_[static_cast<std::size_t>(id - 1)];
  const RegisterRoutine& quick = registerRoutines_[static_cast<std::size_t>(id - 1)];
  const std::size_t given = args.isList() ? args.size() : 1;
  if (given > r.types.size()) return "more arguments than the routine takes";
  if (!r.lists.empty()) r.lists.clear();
  for (std::size_t i = 0; i < r.types.size(); ++i) {
    const std::int64_t type = r.types[i];
    Value v = i < given ? (args.isList() ? args[i] : args) : Value(0);
    if (v.isNumber()) {
      storeNumber(r.cells[i], type, r.forms[i], v);
      continue;
    }
    if (type != 8 && type > -1) {
      r.lists.clear();
      return "a list for an argument that takes a number";
    }
    std::vector<unsigned char> bytes;
    if (!listBytes(v, type, bytes)) {
      r.lists.clear();
      return "a list argument that cannot be passed";
    }
    r.lists.push_back(std::move(bytes));
    r.cells[i] = reinterpret_cast<std::uintptr_t>(r.lists.back().data());
  }
  std::uint64_t out[2] = {0, 0};
  if (quick.invoke)
    out[0] = quick.invoke(r.fn, r.cells.data());
  else
    ffi_call(&r.cif, FFI_FN(r.fn), out, r.cellPointers.empty() ? nullptr : r.cellPointers.data());
  if (!r.lists.empty()) r.lists.clear();
  result = r.result == 0 ? Value(0) : loadResult(out, r.result);
  return nullptr;
}

}  // namespace quenlor::platform
