#include "ViewerWindow.h"

#include <algorithm>

// Left out by WIN32_LEAN_AND_MEAN, needed by GDI+.
#include <objidl.h>

#include <gdiplus.h>

#include "Win32Text.h"

namespace rnv::win32 {

namespace {

constexpr wchar_t kViewerClass[] = L"QuenvarViewer";
constexpr int kCloseId = 100;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;

struct Viewer {
    bool hasText = false;
    std::wstring text;       // the info text
    HFONT textFont = nullptr;
    HWND edit = nullptr;
    HWND close = nullptr;
    HBITMAP picture = nullptr;  // the screenshot, or none
    SIZE pictureSize{};
    HFONT font = nullptr;
};

void place(HWND window, Viewer& v)
{
    RECT c;
    GetClientRect(window, &c);
    const int buttonTop = c.bottom - kMargin - kButtonHeight;
    if (v.edit)
        MoveWindow(v.edit, kMargin, kMargin, c.right - 2 * kMargin, buttonTop - 2 * kMargin, TRUE);
    MoveWindow(v.close, c.right - kMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight, TRUE);
}

LRESULT CALLBACK viewerProc(HWND window, UINT message, WPARAM w, LPARAM l)
{
    auto* v = reinterpret_cast<Viewer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_SIZE:
        if (v)
            place(window, *v);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        if (v && v->picture) {
            RECT c;
            GetClientRect(window, &c);
            const int areaWidth = c.right - 2 * kMargin;
            const int areaHeight = c.bottom - 3 * kMargin - kButtonHeight;
            // Fitted with its proportions, never enlarged.
            const double scale = std::min({1.0, static_cast<double>(areaWidth) / v->pictureSize.cx,
                                           static_cast<double>(areaHeight) / v->pictureSize.cy});
            const int pw = static_cast<int>(v->pictureSize.cx * scale);
            const int ph = static_cast<int>(v->pictureSize.cy * scale);
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, v->picture);
            SetStretchBltMode(dc, HALFTONE);
            StretchBlt(dc, kMargin + (areaWidth - pw) / 2, kMargin + (areaHeight - ph) / 2, pw, ph, source, 0, 0,
                       v->pictureSize.cx, v->pictureSize.cy, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
        }
        EndPaint(window, &ps);
        return 0;
    }
    case WM_COMMAND:
        if (LOWORD(w) == kCloseId || LOWORD(w) == IDCANCEL)
            DestroyWindow(window);
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, w, l);
}

// Runs the viewer until it is closed, its owner disabled meanwhile.
void run(HWND owner, const std::string& title, const std::string& closeWord, Viewer& v, int width, int height)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &viewerProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kViewerClass;
    RegisterClassExW(&wc);
    const DWORD style = WS_OVERLAPPEDWINDOW;
    RECT r{0, 0, width, height};
    AdjustWindowRect(&r, style, FALSE);
    HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, kViewerClass, wide(title).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  r.right - r.left, r.bottom - r.top, owner, nullptr, instance, nullptr);
    if (!window)
        return;
    v.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    v.close = CreateWindowExW(0, L"BUTTON", wide(closeWord).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                              0, kButtonWidth, kButtonHeight, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCloseId)),
                              instance, nullptr);
    SendMessageW(v.close, WM_SETFONT, reinterpret_cast<WPARAM>(v.font), TRUE);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&v));
    if (v.hasText) {
        v.edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", v.text.c_str(),
                                 WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL |
                                     ES_AUTOHSCROLL,
                                 0, 0, 100, 100, window, nullptr, instance, nullptr);
        SendMessageW(v.edit, WM_SETFONT, reinterpret_cast<WPARAM>(v.textFont), TRUE);
    }
    place(window, v);
    if (owner)
        EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOWNORMAL);
    SetFocus(v.close);
    MSG msg;
    while (IsWindow(window) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    if (owner) {
        EnableWindow(owner, TRUE);
        SetForegroundWindow(owner);
    }
}

}  // namespace

void showInfoText(HWND owner, const std::string& title, const std::string& closeWord, const std::string& text)
{
    // The edit control breaks lines only at CR LF.
    std::string lines;
    lines.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            lines += '\r';
        lines += text[i];
    }
    Viewer v;
    v.hasText = true;
    v.text = wide(lines);
    v.textFont = CreateFontW(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, FIXED_PITCH | FF_MODERN, L"Consolas");
    run(owner, title, closeWord, v, 620, 460);
    DeleteObject(v.textFont);
}

bool showPicture(HWND owner, const std::string& title, const std::string& closeWord, const std::filesystem::path& file)
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return false;
    Viewer v;
    {
        Gdiplus::Bitmap bitmap(file.c_str());
        if (bitmap.GetLastStatus() == Gdiplus::Ok)
            bitmap.GetHBITMAP(Gdiplus::Color(255, 255, 255), &v.picture);
    }
    Gdiplus::GdiplusShutdown(token);
    if (!v.picture)
        return false;
    BITMAP info{};
    GetObjectW(v.picture, sizeof(info), &info);
    v.pictureSize = {info.bmWidth, info.bmHeight};
    // Within four fifths of the screen.
    const int maxWidth = GetSystemMetrics(SM_CXSCREEN) * 4 / 5;
    const int maxHeight = GetSystemMetrics(SM_CYSCREEN) * 4 / 5;
    const int width = std::clamp<int>(info.bmWidth + 2 * kMargin, 240, std::max(240, maxWidth));
    const int height = std::clamp<int>(info.bmHeight + 3 * kMargin + kButtonHeight, 160, std::max(160, maxHeight));
    run(owner, title, closeWord, v, width, height);
    DeleteObject(v.picture);
    return true;
}

}  // namespace rnv::win32
