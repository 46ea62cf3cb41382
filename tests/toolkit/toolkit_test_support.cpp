/*
 * Gives the toolkit tests a headless display, an event recorder, window set-up and clean-up, and
 * small image files. A log binds recorders through watch, gathers events as the toolkit calls
 * them, and on destruction unbinds those that are still its own. The fixture's teardown destroys
 * windows before it releases held input and drains the loop. The image writers build their bytes
 * in memory, low byte first, and hand them to writeFile, which puts them in the shared scratch
 * folder.
 */
#include "toolkit_test_support.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "toolkit/testdriver/window_system.hpp"

namespace quenlor::toolkit::testing {
namespace {

// Tests are headless whatever the shell says, unless a platform was asked for.
[[maybe_unused]] const int headless = [] {
  // The final 0 tells setenv not to overwrite, so a value already in the environment wins.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

void put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

// A handler bound later by someone else must survive: target gives null for another callable type,
// and the log pointer tells this log's recorder from another log's.
EventLog::~EventLog() {
  for (const auto& [id, kind] : watched_) {
    Handler bound = getHandler(id, kind);
    const Recorder* mine = bound.target<Recorder>();
    if (mine && mine->log == this) setHandler(id, kind, Handler());
  }
}

void EventLog::watch(Id id, Event kind) {
  setHandler(id, kind, Recorder{this});
  watched_.emplace_back(id, kind);
}

int EventLog::count(Id id, Event kind) const {
  int n = 0;
  for (const EventInfo& e : events) n += (e.id == id && e.kind == kind) ? 1 : 0;
  return n;
}

int EventLog::count(Event kind) const {
  int n = 0;
  for (const EventInfo& e : events) n += e.kind == kind ? 1 : 0;
  return n;
}

// Searches from the newest event back. The pointer leads into events, so it goes stale once that
// vector grows or is cleared.
const EventInfo* EventLog::last(Event kind) const {
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    if (it->kind == kind) return &*it;
  }
  return nullptr;
}

void ToolkitTest::TearDown() {
  // Windows first: a button still held is let go of below, and the handlers
  // it would reach may capture what died with the test body.
  for (Id id : testdriver::existingWindows()) destroy(id);
  testdriver::resetInput();
  testdriver::processEvents();
}

// With open false the window stays hidden, which lets a test bind its Open handler first.
Id ToolkitTest::window(const std::string& caption, int x, int y, int width, int height, unsigned styleBits, bool open) {
  Id id = createEx(Kind::Window, caption, 0, x, y, width, height, styleBits);
  if (open) {
    openWindow(id, Normal);
    testdriver::processEvents();
    // A desktop activates the window a moment later.
    testdriver::waitUntil([id] { return testdriver::isActive(id); });
  }
  return id;
}

std::string scratchFolder() {
  std::string folder = std::string(QUENLOR_BUILD_DIR) + "/toolkit-test-files/";
  std::filesystem::create_directories(folder);
  return folder;
}

std::string writeFile(const std::string& name, const std::string& bytes) {
  std::string path = scratchFolder() + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string writeBmp(const std::string& name, int width, int height, std::uint32_t colour) {
  // Rows are padded to a multiple of 4 bytes: width 3 needs 9 bytes and gives 4 * (103 / 32) = 12.
  int row = 4 * ((24 * width + 31) / 32);
  std::string out = "BM";
  // The 54 bytes are the 14-byte file header and the 40-byte info header, so the pixels start at
  // offset 54.
  put32(out, static_cast<std::uint32_t>(54 + row * height));
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(width));
  put32(out, static_cast<std::uint32_t>(height));
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);
  put32(out, static_cast<std::uint32_t>(row * height));
  put32(out, 2835);
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);
  for (int y = 0; y < height; ++y) {
    std::string line;
    for (int x = 0; x < width; ++x) {
      line += static_cast<char>((colour >> 16) & 0xFF);  // blue, green, red
      line += static_cast<char>((colour >> 8) & 0xFF);
      line += static_cast<char>(colour & 0xFF);
    }
    line.resize(static_cast<std::size_t>(row), '\0');
    out += line;
  }
  return writeFile(name, out);
}

std::string writeIco(const std::string& name, int size, std::uint32_t colour) {
  // The mask has one bit per pixel, padded to 4 bytes a row: size 16 gives 4, size 33 gives 8.
  int maskRow = 4 * ((size + 31) / 32);
  std::uint32_t imageBytes = static_cast<std::uint32_t>(40 + size * size * 4 + maskRow * size);
  std::string out;
  put16(out, 0);
  put16(out, 1);
  put16(out, 1);
  // Width and height get one byte each; 256 wraps to 0, which the ICO format reads as 256.
  out += static_cast<char>(size);
  out += static_cast<char>(size);
  out += '\0';
  out += '\0';
  put16(out, 1);
  put16(out, 32);
  put32(out, imageBytes);
  put32(out, 22);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(size));
  // The height is doubled because it counts the colour rows and the mask rows together.
  put32(out, static_cast<std::uint32_t>(size * 2));
  put16(out, 1);
  put16(out, 32);
  put32(out, 0);
  put32(out, static_cast<std::uint32_t>(size * size * 4 + maskRow * size));
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  for (int i = 0; i < size * size; ++i) {
    out += static_cast<char>((colour >> 16) & 0xFF);
    out += static_cast<char>((colour >> 8) & 0xFF);
    out += static_cast<char>(colour & 0xFF);
    out += static_cast<char>(0xFF);
  }
  // Zero mask bits leave the pixels opaque.
  out.append(static_cast<std::size_t>(maskRow * size), '\0');
  return writeFile(name, out);
}

}  // namespace quenlor::toolkit::testing
