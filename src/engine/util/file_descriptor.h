#pragma once

#include <unistd.h>

/// Owns an open file of the system's, and closes it. A negative value holds none.
class FileDescriptor {
public:
    explicit FileDescriptor(int value) : _value(value) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_value >= 0) close(_value);
    }

    int get() const { return _value; }

private:
    int _value;
};
