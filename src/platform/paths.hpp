#pragma once
// The one path policy of the program on Linux.
//
// The program's own file names keep their form, except that a backslash
// (the folder separator the program was written with) becomes '/'.
// Files that the program writes for itself go to a private folder inside the
// temporary folder, never to a shared, guessable path.

#include <string>
#include <string_view>

namespace quenlor::platform {

// Folder separators made '/': "Pics\\Wizard.ico" -> "Pics/Wizard.ico".
std::string normalizePath(std::string_view path);

// $TMP, else $TMPDIR, else "/tmp", with separators normalised and one '/'
// at the end, so a file name can be appended directly.
std::string temporaryFolder();

// A folder of mode 0700 inside the temporary folder, made on first use and
// the same for the rest of the run; it ends with '/'. "" when it cannot be
// made: every write into it then fails, which callers treat as "not written".
std::string privateTempFolder();

// The user's desktop folder, ending with '/': $XDG_DESKTOP_DIR, else
// $HOME/Desktop when it exists, else $HOME, else the working folder ("").
// Stands in for the program's own "c:\Windows\Desktop\".
std::string desktopFolder();

}  // namespace quenlor::platform
