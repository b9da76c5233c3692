#include "zar/platform/library.h"

#include <dlfcn.h>

namespace zar {
namespace {

class SharedObject final : public Library {
public:
    explicit SharedObject(void* handle) : handle_(handle, dlclose) {}

    void* find(const char* name) const override { return dlsym(handle_.get(), name); }

private:
    std::unique_ptr<void, int (*)(void*)> handle_;
};

}  // namespace

std::unique_ptr<Library> loadSharedLibrary(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return std::make_unique<SharedObject>(handle);
}

}  // namespace zar
