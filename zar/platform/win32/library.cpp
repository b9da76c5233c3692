#include "zar/platform/library.h"

#include <windows.h>

namespace zar {
namespace {

class Dll final : public Library {
public:
    explicit Dll(HMODULE module) : module_(module) {}
    Dll(const Dll&) = delete;
    Dll& operator=(const Dll&) = delete;
    ~Dll() override { FreeLibrary(module_); }

    void* find(const char* name) const override {
        return reinterpret_cast<void*>(GetProcAddress(module_, name));
    }

private:
    HMODULE module_;
};

}  // namespace

std::unique_ptr<Library> loadSharedLibrary(const std::string& path) {
    const HMODULE module = LoadLibraryA(path.c_str());
    if (!module) return nullptr;
    return std::make_unique<Dll>(module);
}

}  // namespace zar
