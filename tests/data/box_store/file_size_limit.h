#pragma once
// A real write failure for tests: the kernel's limit on the size of the files this process
// writes (RLIMIT_FSIZE). A write that would pass the limit stops at it and then fails with
// EFBIG, as a full disk stops a write half-way; nothing in the code under test is bent for it.
// The limit holds for the whole process, so keep the scope short.
#include <sys/resource.h>
#include <csignal>

namespace pos::box::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // fail the write instead of killing us
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};

}  // namespace pos::box::test
