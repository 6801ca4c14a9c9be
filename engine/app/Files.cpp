/*
 * Does file work through std::filesystem and POSIX calls and turns failures into results whose
 * text names the path. Both write methods go through writeWhole, which fills a temporary file and
 * renames it over the target; both read methods go through readWhole. No state is kept between
 * calls. The filesystem calls take an error_code, so that they report instead of throwing.
 */
#include "engine/app/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string reason(const std::string& what, const std::string& path, const std::error_code& ec) {
    return what + " '" + path + "': " + ec.message();
}

// The caller passes errno in as a value because cleanup calls such as close and unlink may
// overwrite it before the text is built.
std::string reasonErrno(const std::string& what, const std::string& path, int err) {
    return what + " '" + path + "': " + std::strerror(err);
}

// Until the rename the target is untouched, so each earlier failure leaves the old content in
// place.
FileStatus writeWhole(const std::string& path, const char* data, std::size_t size) {
    if (path.empty()) return FileStatus::failure("cannot write a file without a name");
    std::error_code ec;
    if (fs::is_directory(path, ec)) return FileStatus::failure("cannot write '" + path + "': it is a folder");
    // Beside the target, so that the rename stays within one filesystem. The process id keeps two
    // processes apart: "save.json" written by process 42 goes through "save.json.tmp-42".
    const std::string temp = path + ".tmp-" + std::to_string(::getpid());
    // O_TRUNC empties a leftover of the same name. The new file brings its own mode along, so
    // replacing a file does not keep the old permissions.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return FileStatus::failure(reasonErrno("cannot write", path, errno));
    std::size_t done = 0;
    // write may take fewer bytes than asked: of 10 bytes with 4 taken, the next round offers 6
    // from data + 4. With size 0 the loop is skipped and the file ends up empty.
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return FileStatus::failure(reasonErrno("cannot write", path, err));
        }
        done += std::size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return FileStatus::failure(reasonErrno("cannot write", path, err));
    }
    // The rename swaps the name in one step, so a reader opens either the old file or the complete
    // new one.
    fs::rename(temp, path, ec);
    if (ec) {
        // A separate code, so that the cleanup cannot overwrite the rename's error before it is
        // reported.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return FileStatus::failure(reason("cannot replace", path, ec));
    }
    return FileStatus::success();
}

template <class Container>
FileResult<Container> readWhole(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return FileResult<Container>::failure("cannot read '" + path + "': no such file");
    if (fs::is_directory(path, ec)) return FileResult<Container>::failure("cannot read '" + path + "': it is a folder");
    std::ifstream in(path, std::ios::binary);
    // The stream need not set errno, so EIO stands in when it is zero.
    if (!in) return FileResult<Container>::failure(reasonErrno("cannot read", path, errno ? errno : EIO));
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    Container out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return FileResult<Container>::failure("cannot read '" + path + "': read error");
    return FileResult<Container>::success(std::move(out));
}

}  // namespace

bool Files::exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool Files::isDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

FileResult<std::chrono::system_clock::time_point> Files::lastWriteTime(const std::string& path) {
    using R = FileResult<std::chrono::system_clock::time_point>;
    std::error_code ec;
    auto t = fs::last_write_time(path, ec);
    if (ec) return R::failure(reason("cannot read the write time of", path, ec));
    // File times count on their own clock, so they are converted before being cut to the system
    // clock's precision.
    auto sys = std::chrono::file_clock::to_sys(t);
    return R::success(std::chrono::time_point_cast<std::chrono::system_clock::duration>(sys));
}

FileStatus Files::deleteFile(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself: a dangling link still counts as present, and a link
    // to a folder is removed without touching that folder.
    if (!fs::exists(fs::symlink_status(path, ec))) return FileStatus::success();
    if (fs::is_directory(fs::symlink_status(path, ec)))
        return FileStatus::failure("cannot delete '" + path + "': it is a folder");
    fs::remove(path, ec);
    if (ec) return FileStatus::failure(reason("cannot delete", path, ec));
    return FileStatus::success();
}

FileStatus Files::createDirectory(const std::string& path) {
    if (path.empty()) return FileStatus::failure("cannot create a folder without a name");
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) return FileStatus::failure(reason("cannot create the folder", path, ec));
    // The result of create_directories is no test, since it is also false for a folder that
    // already existed.
    if (!fs::is_directory(path, ec)) return FileStatus::failure("cannot create the folder '" + path + "': a file is in the way");
    return FileStatus::success();
}

FileStatus Files::writeAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return writeWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

FileStatus Files::writeAllText(const std::string& path, const std::string& text) {
    return writeWhole(path, text.data(), text.size());
}

FileResult<std::vector<std::uint8_t>> Files::readAllBytes(const std::string& path) {
    return readWhole<std::vector<std::uint8_t>>(path);
}

FileResult<std::string> Files::readAllText(const std::string& path) { return readWhole<std::string>(path); }

FileResult<std::vector<std::string>> Files::listFiles(const std::string& folder) {
    using R = FileResult<std::vector<std::string>>;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return R::failure("cannot list '" + folder + "': not a folder");
    std::vector<std::string> out;
    // increment(ec) is used because ++ could throw. An error ends the loop, and the names gathered
    // so far are dropped for a failure.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        // Links to regular files are listed too. The entry has its own error code, so one
        // unreadable entry is skipped without ending the listing.
        if (it->is_regular_file(ec2)) out.push_back(it->path().string());
    }
    if (ec) return R::failure(reason("cannot list", folder, ec));
    std::sort(out.begin(), out.end());
    return R::success(std::move(out));
}

}  // namespace engine
