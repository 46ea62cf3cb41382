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

// A number in the cell of its C type. Integers are widened to the full cell
// (sign or zero extension), which is what the direct call below passes and
// what libffi reads the low bytes of.
void storeNumber(std::uint64_t& cell, std::int64_t type, const Value& v) {
  switch (type) {
    case 1: cell = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int8_t>(v.asInt()))); break;
    case 2: cell = static_cast<std::uint8_t>(v.asInt()); break;
    case 3: cell = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int16_t>(v.asInt()))); break;
    case 4: cell = static_cast<std::uint16_t>(v.asInt()); break;
    case 5: cell = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(v.asInt()))); break;
    case 6:
    case 7: cell = static_cast<std::uint32_t>(v.asInt()); break;
    case 9: cell = 0; put(cell, static_cast<float>(v.asDouble())); break;
    case 10: put(cell, v.asDouble()); break;
    default: cell = static_cast<std::uint64_t>(v.asInt()); break;
  }
}

Value loadResult(const std::uint64_t* cell, std::int64_t type) {
  // libffi widens integral results narrower than a register to ffi_arg.
  ffi_arg wide;
  std::memcpy(&wide, cell, sizeof wide);
  switch (type) {
    case 1: return Value(static_cast<std::int64_t>(static_cast<std::int8_t>(wide)));
    case 2: return Value(static_cast<std::int64_t>(static_cast<std::uint8_t>(wide)));
    case 3: return Value(static_cast<std::int64_t>(static_cast<std::int16_t>(wide)));
    case 4: return Value(static_cast<std::int64_t>(static_cast<std::uint16_t>(wide)));
    case 5: return Value(static_cast<std::int64_t>(static_cast<std::int32_t>(wide)));
    case 6:
    case 7: return Value(static_cast<std::int64_t>(static_cast<std::uint32_t>(wide)));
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
      void* p;
      std::memcpy(&p, cell, sizeof p);
      return Value(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p)));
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

bool validArgumentType(std::int64_t type) { return (type >= 1 && type <= 10) || (type >= -4 && type <= -1); }
bool validResultType(std::int64_t type) { return type == 0 || validArgumentType(type); }

struct NativeLibraries::Routine {
  std::vector<std::int64_t> types;
  std::int64_t result = 0;
  void* fn = nullptr;
  ffi_cif cif{};
  std::vector<ffi_type*> ffiTypes;
  std::vector<std::uint64_t> cells;  // one per argument
  std::vector<void*> cellPointers;
  std::vector<std::vector<unsigned char>> lists;  // list arguments of the running call
  bool direct = false;  // integers and pointers only, few enough for registers
};

namespace {

bool integerClass(std::int64_t type) { return type != 9 && type != 10; }

#if defined(__x86_64__) && defined(__linux__)
// Up to six integer or pointer arguments travel in registers, each widened to
// 64 bits by storeNumber, and an integer or pointer result comes back in one;
// such a routine is called through a pointer of that shape without libffi's
// general path. The result's unused high bits are cut by its type.
constexpr std::size_t kDirectArguments = 6;
using Word = std::uint64_t;

Word callDirect(void* fn, const std::vector<std::uint64_t>& c) {
  switch (c.size()) {
    case 0: return reinterpret_cast<Word (*)()>(fn)();
    case 1: return reinterpret_cast<Word (*)(Word)>(fn)(c[0]);
    case 2: return reinterpret_cast<Word (*)(Word, Word)>(fn)(c[0], c[1]);
    case 3: return reinterpret_cast<Word (*)(Word, Word, Word)>(fn)(c[0], c[1], c[2]);
    case 4: return reinterpret_cast<Word (*)(Word, Word, Word, Word)>(fn)(c[0], c[1], c[2], c[3]);
    case 5: return reinterpret_cast<Word (*)(Word, Word, Word, Word, Word)>(fn)(c[0], c[1], c[2], c[3], c[4]);
    default:
      return reinterpret_cast<Word (*)(Word, Word, Word, Word, Word, Word)>(fn)(c[0], c[1], c[2], c[3], c[4], c[5]);
  }
}
#else
constexpr std::size_t kDirectArguments = 0;
#endif

}  // namespace

NativeLibraries::NativeLibraries() = default;

NativeLibraries::~NativeLibraries() {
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
  for (std::int64_t t : argumentTypes) r->ffiTypes.push_back(ffiTypeOf(t));
  r->cells.assign(argumentTypes.size(), 0);
  for (std::uint64_t& c : r->cells) r->cellPointers.push_back(&c);
  ffi_type* rtype = resultType == 0 ? &ffi_type_void : ffiTypeOf(resultType);
  r->direct = kDirectArguments > 0 && argumentTypes.size() <= kDirectArguments && integerClass(resultType);
  for (std::int64_t t : argumentTypes) r->direct = r->direct && integerClass(t);
  if (ffi_prep_cif(&r->cif, FFI_DEFAULT_ABI, static_cast<unsigned>(r->ffiTypes.size()), rtype,
                   r->ffiTypes.empty() ? nullptr : r->ffiTypes.data()) != FFI_OK)
    return -1;
  routines_.push_back(std::move(r));
  return static_cast<int>(routines_.size());
}

NativeCallResult NativeLibraries::call(std::int64_t id, const Value& args) {
  NativeCallResult out;
  if (id < 1 || static_cast<std::uint64_t>(id) > routines_.size()) {
    out.error = "no such routine";
    return out;
  }
  Routine& r = *routines_[static_cast<std::size_t>(id - 1)];
  const std::size_t given = args.isList() ? args.size() : 1;
  if (given > r.types.size()) {
    out.error = "more arguments than the routine takes";
    return out;
  }
  if (!r.lists.empty()) r.lists.clear();
  for (std::size_t i = 0; i < r.types.size(); ++i) {
    const std::int64_t type = r.types[i];
    Value v = i < given ? (args.isList() ? args[i] : args) : Value(0);
    if (v.isNumber()) {
      storeNumber(r.cells[i], type, v);
      continue;
    }
    if (type != 8 && type > -1) {
      out.error = "a list for an argument that takes a number";
      return out;
    }
    std::vector<unsigned char> bytes;
    if (!listBytes(v, type, bytes)) {
      out.error = "a list argument that cannot be passed";
      return out;
    }
    r.lists.push_back(std::move(bytes));
    r.cells[i] = reinterpret_cast<std::uintptr_t>(r.lists.back().data());
  }
  std::uint64_t result[2] = {0, 0};
#if defined(__x86_64__) && defined(__linux__)
  if (r.direct)
    result[0] = callDirect(r.fn, r.cells);
  else
#endif
    ffi_call(&r.cif, FFI_FN(r.fn), result, r.cellPointers.empty() ? nullptr : r.cellPointers.data());
  if (!r.lists.empty()) r.lists.clear();
  out.ok = true;
  out.value = r.result == 0 ? Value(0) : loadResult(result, r.result);
  return out;
}

}  // namespace quenlor::platform
