#pragma once

#include <string>
#include <vector>

// Records, while it lives, the calls that make a write durable as the C library receives them:
// each fsync with the path of what it flushed and that file's size then, and each rename. The
// test program's own fsync and rename stand in for the library's and pass every call on, so
// the code under test is watched from outside and runs unchanged.
class Aufrufprotokoll {
public:
    Aufrufprotokoll();
    ~Aufrufprotokoll();
    Aufrufprotokoll(const Aufrufprotokoll&) = delete;
    Aufrufprotokoll& operator=(const Aufrufprotokoll&) = delete;

    // In order, paths relative to the working directory: "fsync <path>, <n> bytes",
    // "fsync <path>, folder" or "rename <from> -> <to>".
    std::vector<std::string> aufrufe() const;
};
