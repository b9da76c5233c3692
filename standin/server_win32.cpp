#include <windows.h>

#include <array>

#include "standin/server.h"

namespace standin {
namespace {

/// Longer than any client's time-out: a window cannot leave a message unanswered.
constexpr DWORD kStallMs = 5000;

/// The block that `atom` names, answered. 0 when there is no such block.
LRESULT answerBlock(Simulator& simulator, ATOM atom) {
    std::array<char, 260> name{};
    GlobalGetAtomNameA(atom, name.data(), static_cast<int>(name.size()));
    const HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, name.data());
    if (!mapping) return 0;
    void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0);
    CloseHandle(mapping);
    if (!view) return 0;

    MEMORY_BASIC_INFORMATION region{};
    VirtualQuery(view, &region, sizeof region);
    const auto reply = simulator.answer({static_cast<std::byte*>(view), region.RegionSize});
    UnmapViewOfFile(view);
    if (!reply) Sleep(kStallMs);
    return reply.value_or(0);
}

LRESULT CALLBACK onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* simulator = reinterpret_cast<Simulator*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (simulator && message == RegisterWindowMessageA("FSASMLIB:IPC")) {
        return answerBlock(*simulator, static_cast<ATOM>(wParam));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class WindowServer final : public Server {
public:
    explicit WindowServer(HWND window) : window_(window) {}
    ~WindowServer() override { DestroyWindow(window_); }

    void serve(int waitMs) override {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(waitMs), QS_ALLINPUT);
        MSG message;
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    }

private:
    HWND window_;
};

}  // namespace

std::unique_ptr<Server> openServer(Simulator& simulator) {
    const char* windowClass = simulator.windowClass.c_str();
    if (FindWindowExA(nullptr, nullptr, windowClass, nullptr)) return nullptr;

    WNDCLASSA description{};
    description.lpfnWndProc = onMessage;
    description.hInstance = GetModuleHandleA(nullptr);
    description.lpszClassName = windowClass;
    RegisterClassA(&description);

    // A message-only window is found like a hidden one, and needs no screen.
    const HWND window = CreateWindowExA(0, windowClass, simulator.title.c_str(), 0, 0, 0, 0, 0,
                                        HWND_MESSAGE, nullptr, description.hInstance, nullptr);
    if (!window) return nullptr;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&simulator));
    return std::make_unique<WindowServer>(window);
}

}  // namespace standin
