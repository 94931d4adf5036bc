#include "Splash.h"

namespace rnv::win32 {

namespace {

constexpr wchar_t kSplashClass[] = L"QuenvarSplash";
constexpr UINT_PTR kTimer = 1;

struct SplashState {
    HBITMAP picture = nullptr;
    SIZE size{};
    COLORREF frame = 0;
    int frameWidth = 0;
    double scale = 1.0;
};

LRESULT CALLBACK splashProc(HWND window, UINT message, WPARAM w, LPARAM l)
{
    auto* state = reinterpret_cast<SplashState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        if (state) {
            RECT client;
            GetClientRect(window, &client);
            HBRUSH brush = CreateSolidBrush(state->frame);
            FillRect(dc, &client, brush);
            DeleteObject(brush);
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, state->picture);
            const int inset = static_cast<int>(state->frameWidth * state->scale);
            SetStretchBltMode(dc, HALFTONE);
            StretchBlt(dc, inset, inset, client.right - 2 * inset, client.bottom - 2 * inset, source, 0, 0, state->size.cx,
                       state->size.cy, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
        }
        EndPaint(window, &ps);
        return 0;
    }
    case WM_TIMER:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_KEYDOWN:
        DestroyWindow(window);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, w, l);
}

}  // namespace

void showSplash(HINSTANCE instance, const std::filesystem::path& picture, COLORREF frame, int frameWidth, int seconds)
{
    if (seconds <= 0 || picture.empty())
        return;
    SplashState state;
    state.picture = static_cast<HBITMAP>(
        LoadImageW(nullptr, picture.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!state.picture)
        return;
    BITMAP info{};
    GetObjectW(state.picture, sizeof(info), &info);
    state.size = {info.bmWidth, info.bmHeight};
    state.frame = frame;
    state.frameWidth = frameWidth < 0 ? 0 : frameWidth;
    HDC screen = GetDC(nullptr);
    state.scale = GetDeviceCaps(screen, LOGPIXELSY) / 96.0;
    ReleaseDC(nullptr, screen);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &splashProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kSplashClass;
    RegisterClassExW(&wc);
    const int width = static_cast<int>((state.size.cx + 2 * state.frameWidth) * state.scale);
    const int height = static_cast<int>((state.size.cy + 2 * state.frameWidth) * state.scale);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kSplashClass, L"", WS_POPUP, x, y, width, height,
                                  nullptr, nullptr, instance, nullptr);
    if (window) {
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        SetTimer(window, kTimer, static_cast<UINT>(seconds) * 1000u, nullptr);
        MSG msg;
        while (IsWindow(window) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    DeleteObject(state.picture);
}

}  // namespace rnv::win32
