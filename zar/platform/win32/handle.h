#pragma once

#include <windows.h>

#include <memory>

namespace zar {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

/// A kernel object that closes with its scope.
using Handle = std::unique_ptr<void, HandleCloser>;

/// Takes over what a system call returned; empty for either of the two marks of failure.
inline Handle adopt(HANDLE handle) {
    return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

}  // namespace zar
