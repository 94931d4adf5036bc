#pragma once

// The Ui the benchmarks run their work with: it shows nothing and asks
// nothing, prints any message on stderr (a benchmark that meets one measures
// the wrong thing), and counts progress reports, which are part of the work.
#include "ui/Ui.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace qv::bench {

class QuietUi final : public Ui {
public:
    MsgResult messageBox(const Message& m, MsgKind, MsgButtons) override
    {
        std::fprintf(stderr, "message: %s\n", m.text.c_str());
        return MsgResult::Ok;
    }
    void playClick() override {}
    void playSound(const std::filesystem::path&) override {}
    void stopSound() override {}
    std::optional<std::filesystem::path> openFile(const FileDialogSpec&) override { return std::nullopt; }
    std::optional<std::filesystem::path> saveFile(const FileDialogSpec&) override { return saveAnswer; }
    std::optional<std::filesystem::path> browseFolder(const std::string&, const std::filesystem::path&) override
    {
        return std::nullopt;
    }
    std::optional<ColourValue> chooseColour(ColourValue, CustomColours&) override { return std::nullopt; }
    void showModal(ModalWindow&) override {}
    bool shellOpen(const std::string&) override { return false; }
    bool shellExplore(const std::filesystem::path&) override { return false; }
    bool startProgram(const std::filesystem::path&, const std::vector<std::string>&) override { return false; }
    std::optional<RgbImage> clipboardBitmap() override { return std::nullopt; }
    void showHelp(const std::filesystem::path&, int) override {}

    // What the save chooser answers.
    std::optional<std::filesystem::path> saveAnswer;
    int progressReports = 0;

protected:
    void workBegun(std::string_view, std::int64_t, Stopping) override {}
    bool workProgress(std::int64_t, std::int64_t) override
    {
        ++progressReports;
        return true;
    }
    void workEnded() override {}
};

}  // namespace qv::bench
