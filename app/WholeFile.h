#pragma once

#include <string>
#include <string_view>

namespace vindeka {

// A file that is either written whole or not at all. The bytes go to a new temporary file
// beside the target (".NAME.XXXXXX" in the same folder, so that the rename cannot cross a
// file system), which replaces the target only once every byte is written, flushed to the disk
// and closed. Until then the old file stays as it was; a failure, or SIGTERM, SIGINT, SIGHUP or
// SIGPIPE while the temporary file exists, removes the temporary file, so no half file is left.
// A symbolic link is followed: the file it names is replaced. One at a time in a process: the
// signal handlers know one temporary file.
class WholeFile {
public:
    // Makes the temporary file at once, so that a folder that cannot be written is known
    // before any time is spent on the contents.
    explicit WholeFile(std::string target);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Whether the temporary file could be made.
    bool Ready() const { return descriptor_ >= 0; }

    // Writes `bytes`, flushes, closes and renames over the target; whether all of it held.
    // On failure the temporary file is removed and the target left as it was.
    bool Commit(std::string_view bytes);

private:
    void Discard();

    std::string target_;
    std::string temporary_;
    int descriptor_ = -1;
};

} // namespace vindeka
