#include "zar/platform/win32/window_handle.h"

namespace zar {
namespace {

constexpr const char* kClassName = "zarWindow";

LRESULT CALLBACK passToHandler(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    auto* handler = reinterpret_cast<MessageHandler*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    const auto result = handler ? handler->answer({window, id, wParam, lParam}) : std::nullopt;
    return result ? *result : DefWindowProcA(window, id, wParam, lParam);
}

/// Registering it a second time does no harm.
void registerClass(HINSTANCE program) {
    WNDCLASSA windowClass{};
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = passToHandler;
    windowClass.hInstance = program;
    windowClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
}

}  // namespace

WindowHandle::WindowHandle(WindowThread& thread, MessageHandler& handler, DWORD style,
                           DWORD extendedStyle, const WindowPixels& bounds)
    : thread_(thread) {
    thread_.run([&] {
        const HINSTANCE program = GetModuleHandleA(nullptr);
        registerClass(program);
        window_ = CreateWindowExA(extendedStyle, kClassName, "", style, bounds.left, bounds.top,
                                  bounds.width, bounds.height, nullptr, nullptr, program, nullptr);
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&handler));
    });
}

WindowHandle::~WindowHandle() {
    thread_.run([this] {
        SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    });
}

}  // namespace zar
