#pragma once
// Saving a whole file to what its name means; the system's error for a failure.

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

// Writes `bytes`, all of them already at hand, as the whole contents of what `path` names. On Linux:
// - a name for one of the process's own descriptors (/dev/stdout, /dev/fd/N) is written through that descriptor, as a
//   program writes to its standard output;
// - a regular file, reached through any links, is replaced in its own folder by a new file that takes its name only
//   once every byte is written and synced, so it holds either its former contents or all of `bytes`; the new file
//   keeps the former one's permission bits (and owner and group where the process may set them), a file that did not
//   exist gets 0666 narrowed by the umask, and the folder is synced after the rename;
// - a regular file with more than one hard link, or one in a folder where no new file can be made, is rewritten in
//   place and synced;
// - anything else (a named pipe, a terminal, a device) is written to directly, never replaced; a pipe without a
//   reader is an error, not a wait.
// A failed save leaves nothing else in the folder, and where the file system has unnamed files neither does a
// process killed while it writes. On Windows the bytes go through a text-mode stream (each "\n" reaches the disk as
// CR LF) into a new file in the target's folder, flushed to the disk, which replaces the file the name leads to
// through any links (keeping its attributes) or takes a new name; a read-only file, or one another program holds
// without delete sharing, is refused and keeps its contents; the null device (NUL) and the console (CON) are written
// to, and any other device's name (COM1, AUX, PRN.txt, ...) is refused. The system's error on failure.
[[nodiscard]] std::error_code SaveFileContents(const std::string& path, std::string_view bytes);

// Writes `bytes` to the process's standard output (in text mode on Windows); a reader that went away is an error, not
// the end of the process.
[[nodiscard]] std::error_code WriteStandardOutput(std::string_view bytes);

// What makes a saved file's bytes, then its folder's new entry, reach the disk before the save succeeds: given an
// open file or folder, it gives the system's error. Every save calls the one in place.
using DurableSync = std::function<std::error_code(int descriptor)>;

// Puts `sync` in place (an empty one puts the system's own back) and returns the one it replaced, so that a test can
// watch each sync happen and hand it on.
DurableSync ReplaceDurableSync(DurableSync sync);
