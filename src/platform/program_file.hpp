#pragma once
// Writing a program file that is started next: the companion's executable,
// carried inside the workbench.

#include <cstddef>
#include <string>

namespace quenlor::platform {

// Writes size bytes to path as an executable of mode 0700, replacing a
// regular file of that name. Never follows a link planted at path, and
// refuses anything that is not a regular file owned by this user. False when
// the file cannot be written, for example while a program started from it
// still runs (the kernel refuses to change a running program's file): the
// old file is then unchanged.
bool writeProgramFile(const std::string& path, const unsigned char* bytes, std::size_t size);

}  // namespace quenlor::platform
