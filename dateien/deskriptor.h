#pragma once

#include <unistd.h>
#include <utility>

// An open file descriptor, closed when it goes out of scope.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;

    int fd() const { return fd_; }
    bool offen() const { return fd_ >= 0; }
    // close() can report a write that failed late, so its answer counts.
    bool schliessen() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};
