#pragma once

#include <memory>
#include <string>

namespace zar {

/// A shared library, loaded for as long as this object lives.
class Library {
public:
    virtual ~Library() = default;

    /// The address of an exported function, or null.
    virtual void* find(const char* name) const = 0;
};

/// Loads the library file at the full path `path`; null when that fails.
std::unique_ptr<Library> loadSharedLibrary(const std::string& path);

}  // namespace zar
