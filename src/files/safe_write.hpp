#pragma once
// Whole-file writing and reading for every file the program keeps.
//
// A file written whole goes to a fresh temporary file in the same folder and
// is renamed over the old one only after every byte is on disk, so a failed
// write (full disk, read-only folder, bad name) never destroys the old file.
// The temporary file has a unique name and is removed on failure; it stays
// locked while it is written, and a successful save removes the unlocked
// temporary files of its target that saves killed part way left behind.
// Only a plain file is replaced: a target that is a named pipe, a device, a
// socket or a folder (or a link to one) is refused and nothing is created.
// So is a file its user may not write ("it is read-only"), although the
// rename would need only the folder's permission; the superuser, who may
// write any file, replaces it. Both are looked at again before the rename.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quenlor {

// Streams a file into place: write() as often as needed, then commit().
// Without a successful commit() the target stays as it was and the temporary
// file is removed (also when the writer is destroyed early).
class SafeFileWriter {
 public:
  // Synced: every byte is on disk before the rename, and the target's stale
  // temporary files are removed after it. Unsynced, for a file rewritten
  // many times a second: neither (a crash may lose the last few versions,
  // never a whole file to a half one).
  enum class Durability { Synced, Unsynced };

  explicit SafeFileWriter(const std::string& path, Durability durability = Durability::Synced);
  ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  // False once anything failed; error() then says what.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  bool write(std::string_view data);
  // Flushes, syncs and renames the temporary file over the target.
  bool commit();

  // The file that commit() replaces (a symbolic link is followed, so the
  // link stays a link).
  const std::string& target() const { return target_; }

 private:
  void fail(std::string what);
  void discard();

  std::string path_;  // as given
  Durability durability_;
  std::string target_;
  std::string temp_;
  int fd_ = -1;
  std::uint64_t written_ = 0;
  std::uint64_t flushedTo_ = 0;  // bytes whose writing out has been started
  bool committed_ = false;
  std::string error_;
};

// Writes data as the whole content of path. False (with the reason in *error
// when given) leaves any old file unchanged.
[[nodiscard]] bool writeFileSafely(const std::string& path, std::string_view data, std::string* error = nullptr);

// The same replacement (a link followed, the permissions kept, the same
// refusals) without waiting for the disk: for a file that another program
// reads and this one rewrites many times a second.
[[nodiscard]] bool replaceFileUnsynced(const std::string& path, std::string_view data, std::string* error = nullptr);

// Streaming with a producer: produce writes through the writer and answers
// false to give up; nothing is replaced then.
[[nodiscard]] bool writeFileSafely(const std::string& path, const std::function<bool(SafeFileWriter&)>& produce,
                                   std::string* error = nullptr);

// The whole file as bytes. False (with the reason) when it cannot be opened
// or read; out is then empty.
[[nodiscard]] bool readFileBytes(const std::string& path, std::string& out, std::string* error = nullptr);

// True when path names a plain file (not a folder, pipe or device) that can
// be opened for reading; the readers below refuse the others likewise.
[[nodiscard]] bool fileOpensForReading(const std::string& path, std::string* error = nullptr);

// Reads the file in pieces of about chunkBytes, in order, so that a large
// file never sits in memory whole. False when it cannot be opened or a read
// fails part way (consume may have seen part of the file then).
[[nodiscard]] bool readFileChunks(const std::string& path, const std::function<void(std::string_view)>& consume,
                                  std::string* error = nullptr, std::size_t chunkBytes = 1 << 20);

// A plain file read in pieces the reader asks for, when a callback does not
// fit the reader's shape. Opens what readFileBytes opens and refuses the same.
class FileReadStream {
 public:
  FileReadStream() = default;
  FileReadStream(const FileReadStream&) = delete;
  FileReadStream& operator=(const FileReadStream&) = delete;
  ~FileReadStream();
  [[nodiscard]] bool open(const std::string& path, std::string* error = nullptr);
  // Up to n bytes into out: how many, 0 at the end, -1 when reading failed
  // (the reason in *error).
  [[nodiscard]] long read(char* out, std::size_t n, std::string* error = nullptr);
  // The size the file reported when it was opened (0 when none).
  std::uint64_t sizeHint() const { return size_; }

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

// The file dialogs' rule for a chosen name: ext (".qnx") is appended unless
// it occurs anywhere in the name, compared with case.
std::string appendMissingExtension(std::string name, std::string_view ext);

}  // namespace quenlor
