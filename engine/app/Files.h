#pragma once
// File and folder helpers that report failures as results (with a readable reason naming the path)
// instead of throwing.

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A value, or the reason there is none.
template <class T>
struct FileResult {
    T value{};
    std::string error;  // empty on success

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
    static FileResult success(T v) { return FileResult{std::move(v), {}}; }
    static FileResult failure(std::string why) { return FileResult{T{}, why.empty() ? "failed" : std::move(why)}; }
};

// Success or the reason for a failure.
struct FileStatus {
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
    static FileStatus success() { return {}; }
    static FileStatus failure(std::string why) { return FileStatus{why.empty() ? "failed" : std::move(why)}; }
};

class Files {
public:
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    static FileResult<std::chrono::system_clock::time_point> lastWriteTime(const std::string& path);
    // Deleting a file that is not there succeeds; a folder is refused.
    static FileStatus deleteFile(const std::string& path);
    // Creates the folder and any missing parents; an existing folder is fine.
    static FileStatus createDirectory(const std::string& path);
    // Replaces the file as a whole: written beside it first, then moved over it, so a failed write
    // leaves the old content. The parent folder must exist.
    static FileStatus writeAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static FileStatus writeAllText(const std::string& path, const std::string& text);
    static FileResult<std::vector<std::uint8_t>> readAllBytes(const std::string& path);
    static FileResult<std::string> readAllText(const std::string& path);
    // Full paths of the regular files directly in the folder, sorted by name.
    static FileResult<std::vector<std::string>> listFiles(const std::string& folder);
};

}  // namespace engine
