// Writes every picture and icon the program carries into a folder, as the
// files the program writes, and an index.html that shows each one at 1x and
// at 4x (pixelated) with its name and size, for a person to look over.

#include <cstdio>
#include <filesystem>
#include <string>

#include "files/safe_write.hpp"
#include "resources/pictures.hpp"

namespace {

using quenlor::resources::Bytes;
using quenlor::resources::EmbeddedFile;

// Width and height from a bitmap's information header or an icon's entry.
std::pair<int, int> sizeOf(const Bytes& b) {
  if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
    auto at = [&](std::size_t i) { return b[i] | b[i + 1] << 8 | b[i + 2] << 16 | b[i + 3] << 24; };
    return {at(18), at(22)};
  }
  if (b.size() >= 8) return {b[6] == 0 ? 256 : b[6], b[7] == 0 ? 256 : b[7]};
  return {0, 0};
}

std::string indexPage(const std::vector<EmbeddedFile>& files) {
  std::string html =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Carried pictures</title>\n"
      "<style>body{font-family:sans-serif;background:#ddd}"
      "figure{display:inline-block;vertical-align:top;margin:8px;padding:8px;background:#fff}"
      "img.big{image-rendering:pixelated}</style></head><body>\n<h1>Carried pictures</h1>\n";
  for (const EmbeddedFile& f : files) {
    auto [w, h] = sizeOf(*f.bytes);
    std::string name(f.name);
    html += "<figure><img src=\"" + name + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
            "\"> <img class=\"big\" src=\"" + name + "\" width=\"" + std::to_string(4 * w) + "\" height=\"" +
            std::to_string(4 * h) + "\"><figcaption>" + name + " " + std::to_string(w) + " x " + std::to_string(h) +
            ", " + std::to_string(f.bytes->size()) + " bytes</figcaption></figure>\n";
  }
  html += "</body></html>\n";
  return html;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dump-pictures DIR\n");
    return 2;
  }
  std::filesystem::path dir(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::vector<EmbeddedFile> files = quenlor::resources::allEmbeddedFiles();
  for (const EmbeddedFile& f : files) {
    std::string path = (dir / std::string(f.name)).string();
    std::string_view data(reinterpret_cast<const char*>(f.bytes->data()), f.bytes->size());
    if (!quenlor::writeFileSafely(path, data)) {
      std::fprintf(stderr, "dump-pictures: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  if (!quenlor::writeFileSafely((dir / "index.html").string(), indexPage(files))) {
    std::fprintf(stderr, "dump-pictures: cannot write the index\n");
    return 1;
  }
  std::printf("%zu pictures written to %s\n", files.size(), dir.string().c_str());
  return 0;
}
