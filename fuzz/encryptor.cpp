// The File Encryptor's files: decrypting arbitrary file text never crashes
// and gives content only with the Ok status; encrypting any content under
// any password and decrypting it with that password gives the content back.
// The first byte tells how many of the next bytes are the password.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/encrypted_file.hpp"

using namespace quenlor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t n = data[0] % 32 < size ? data[0] % 32 : size - 1;
  const std::string_view password(reinterpret_cast<const char*>(data + 1), n);
  const std::string_view rest(reinterpret_cast<const char*>(data + 1 + n), size - 1 - n);

  const DecryptResult any = decryptFileText(rest, password);
  if (any.status != DecryptStatus::Ok && !any.content.empty()) std::abort();

  // Seeded draws, so that a finding replays the same way.
  std::uint64_t state = size;
  DrawFn draw = [&state](std::int64_t lo, std::int64_t hi) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return hi <= lo ? lo : lo + static_cast<std::int64_t>((state >> 33) % static_cast<std::uint64_t>(hi - lo + 1));
  };
  const DecryptResult back = decryptFileText(encryptFileText(rest, password, draw), password);
  if (back.status != DecryptStatus::Ok || back.content != rest) std::abort();
  return 0;
}
