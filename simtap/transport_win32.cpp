#include <windows.h>

#include <array>

#include "simtap/protocol.h"
#include "simtap/transport.h"

namespace simtap {
namespace {

/// A named file mapping, announced to the server's window by a registered message with an atom.
class WindowTransport final : public Transport {
public:
    ~WindowTransport() override { closeBlock(); }

    std::optional<Server> findServer(const char* windowClass) override {
        const HWND window = FindWindowExA(nullptr, nullptr, windowClass, nullptr);
        if (!window) return std::nullopt;

        std::array<char, 256> title{};
        GetWindowTextA(window, title.data(), static_cast<int>(title.size()));
        // Window handles have 32 significant bits in 64-bit processes too.
        return Server{HandleToLong(window), static_cast<signed char>(title[0])};
    }

    std::span<std::byte> openBlock(std::int32_t window, std::uint32_t instanceNumber,
                                   std::size_t size) override {
        targetWindow_ = static_cast<HWND>(LongToHandle(window));
        if (!createBlock(blockName(GetCurrentProcessId(), instanceNumber), size)) {
            closeBlock();
            return {};
        }
        return {static_cast<std::byte*>(viewBase_), size};
    }

    void closeBlock() override {
        if (atom_) GlobalDeleteAtom(atom_);
        if (viewBase_) UnmapViewOfFile(viewBase_);
        if (mappingHandle_) CloseHandle(mappingHandle_);
        atom_ = 0;
        viewBase_ = nullptr;
        mappingHandle_ = nullptr;
    }

    std::optional<std::int64_t> send(std::uint32_t timeoutMs) override {
        DWORD_PTR reply = 0;
        if (!SendMessageTimeoutA(targetWindow_, messageId_, atom_, 0, SMTO_BLOCK, timeoutMs,
                                 &reply)) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(reply);
    }

    void giveWay() override { Sleep(kGiveWayMs); }

private:
    bool createBlock(const BlockName& name, std::size_t size) {
        messageId_ = RegisterWindowMessageA(kMessageName);
        if (!messageId_) return false;
        atom_ = GlobalAddAtomA(name.data());
        if (!atom_) return false;
        mappingHandle_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                            static_cast<DWORD>(size), name.data());
        if (!mappingHandle_ || GetLastError() == ERROR_ALREADY_EXISTS) return false;
        viewBase_ = MapViewOfFile(mappingHandle_, FILE_MAP_WRITE, 0, 0, 0);
        return viewBase_ != nullptr;
    }

    HWND targetWindow_ = nullptr;
    UINT messageId_ = 0;
    ATOM atom_ = 0;
    HANDLE mappingHandle_ = nullptr;
    void* viewBase_ = nullptr;
};

}  // namespace

std::unique_ptr<Transport> makeSystemTransport() { return std::make_unique<WindowTransport>(); }

}  // namespace simtap
