// The menu runtime for Windows: reads CFG\ beside the program (or --cfg DIR)
// and shows the menu; --screenshot FILE.bmp [--select N-I] paints it into a
// bitmap instead and exits. --run-log FILE [--select N-I] runs the chosen
// item's Run command with a desktop that only writes down what it was asked
// to start, open or say, so tests see the CD's paths resolved by Windows.
#include <cwchar>
#include <fstream>
#include <string>

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include "MenuData.h"
#include "GdiPainter.h"
#include "MenuFrame.h"
#include "Splash.h"
#include "Win32Text.h"
#include "WindowsFontCatalogue.h"

namespace rnv {

MenuData readMenu(const std::filesystem::path& cfg, const std::filesystem::path& root)
{
    const win32::WindowsFontCatalogue catalogue;
    // Private to this process: the CD's fonts leave nothing behind on the PC.
    const MenuFonts fonts{catalogue, [](const std::filesystem::path& file) {
                              return AddFontResourceExW(file.c_str(), FR_PRIVATE, nullptr) > 0;
                          }};
    return readMenu(cfg, root, fonts);
}

}  // namespace rnv

namespace {

struct Options {
    std::filesystem::path cfg;
    std::filesystem::path screenshot;
    std::filesystem::path runLog;
    int category = -1;
    int item = -1;
    bool valid = true;
};

bool parsePair(const std::wstring& text, int& category, int& item)
{
    wchar_t* end = nullptr;
    const long n = std::wcstol(text.c_str(), &end, 10);
    if (end == text.c_str() || n < 0 || n > 99999)
        return false;
    category = static_cast<int>(n);
    if (*end == L'\0')
        return true;
    if (*end != L'-')
        return false;
    const wchar_t* rest = end + 1;
    const long i = std::wcstol(rest, &end, 10);
    if (end == rest || *end != L'\0' || i < 0 || i > 99999)
        return false;
    item = static_cast<int>(i);
    return true;
}

Options parse()
{
    Options options;
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    wchar_t self[32768];
    const DWORD length = GetModuleFileNameW(nullptr, self, 32768);
    options.cfg = std::filesystem::path(std::wstring(self, length)).parent_path() / L"CFG";
    for (int i = 1; args && i < count; ++i) {
        const std::wstring a = args[i];
        const bool hasValue = i + 1 < count;
        if (a == L"--cfg" && hasValue)
            options.cfg = args[++i];
        else if (a == L"--screenshot" && hasValue)
            options.screenshot = args[++i];
        else if (a == L"--run-log" && hasValue)
            options.runLog = args[++i];
        else if (a == L"--select" && hasValue)
            options.valid = parsePair(args[++i], options.category, options.item) && options.valid;
        else
            options.valid = false;
    }
    LocalFree(args);
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(options.cfg, ec);
    if (!ec)
        options.cfg = absolute.lexically_normal();
    // "DIR\" names the same folder as "DIR"; its parent is the CD either way.
    if (!options.cfg.has_filename() && options.cfg.has_parent_path())
        options.cfg = options.cfg.parent_path();
    return options;
}

// Does nothing, writes down everything, in UTF-8.
class LoggingDesktop final : public rnv::Desktop {
public:
    explicit LoggingDesktop(const std::filesystem::path& file)
        : m_out(file, std::ios::binary | std::ios::trunc)
    {
    }
    bool good() const { return static_cast<bool>(m_out); }
    bool startProgram(const std::filesystem::path& program) override { return note("start", program.u8string()); }
    bool openPath(const std::filesystem::path& path) override { return note("open", path.u8string()); }
    bool openAddress(const std::string& address) override { return note("address", address); }
    std::optional<std::filesystem::path> chooseFolder(const std::string&) override
    {
        note("choose", "");
        return std::nullopt;
    }
    void message(const std::string& text) override { note("message", text); }
    bool note(const char* what, const std::u8string& text)
    {
        return note(what, std::string(text.begin(), text.end()));
    }
    bool note(const char* what, const std::string& text)
    {
        m_out << what << '\t' << text << '\n';
        m_out.flush();
        return true;
    }

private:
    std::ofstream m_out;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    const Options options = parse();
    if (!options.valid)
        return 2;
    // CD paths are relative to the folder that holds CFG\, which is the runtime's own folder.
    rnv::MenuData data = rnv::readMenu(options.cfg, options.cfg.parent_path());
    if (!options.runLog.empty()) {
        LoggingDesktop desktop(options.runLog);
        rnv::MenuScene scene(std::move(data), desktop);
        if (options.category >= 0)
            scene.select(options.category, options.item);
        const rnv::MenuItem* item = scene.currentItem();
        const bool ran = item && scene.actions().run(*item);
        desktop.note("ran", ran ? std::string("yes") : std::string("no"));
        return desktop.good() ? 0 : 1;
    }
    if (!options.screenshot.empty()) {
        rnv::win32::MenuFrame frame(std::move(data), false);
        // An entry that is not there leaves the first one chosen, as the Qt runtime does.
        if (options.category >= 0)
            frame.scene().select(options.category, options.item);
        return frame.writeScreenshot(options.screenshot) ? 0 : 1;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    rnv::win32::MenuFrame frame(std::move(data), true);
    const rnv::MenuData& shown = frame.scene().data();
    rnv::win32::showSplash(instance, shown.splash, rnv::win32::colourRef(shown.look.splashFrame),
                           shown.look.splashFrameWidth, shown.look.splashSeconds);
    const int code = frame.run(instance, show);
    CoUninitialize();
    return code;
}
