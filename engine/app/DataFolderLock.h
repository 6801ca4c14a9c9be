#pragma once
// An advisory lock on the data folder, held for the life of the process, so that two game
// processes never write one database: the lock file "skidlark.lock" in the folder, locked for
// writing as long as this object lives. A second holder, in this process or another, is refused.

#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* fileName = "skidlark.lock";

    enum class Result { Held, HeldByAnother, Failed };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of the folder. HeldByAnother when some other holder has it; Failed when the
    // lock file cannot be made or locked (why says so, with the path).
    Result acquire(const std::string& folder, std::string* why = nullptr);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
