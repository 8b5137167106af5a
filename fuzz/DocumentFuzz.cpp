// libFuzzer target for loading and saving a document: any bytes as the
// file, loaded into a text control and saved again. Where no NUL byte is
// involved and the text fits the control, the saved file must hold exactly
// the bytes that were read.

#include "CountingPrompter.h"
#include "document/Document.h"
#include "document/DocumentView.h"
#include "settings/SettingsStore.h"
#include "support/FixedTextMetrics.h"
#include "text/TextControl.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using fuzz::Check;

// The first view of the document: its text lives in a text control only.
class ControlView : public tsk::DocumentView {
public:
    void OnUpdate(tsk::DocumentView*, int) override {}
    std::string documentText() const override { return control_.GetWindowText(); }
    void setDocumentText(std::string text) override { control_.SetWindowText(text); }

private:
    tsk::test::FixedTextMetrics metrics_;
    tsk::TextControl control_{metrics_};
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string opened = fuzz::scratchFolder() + "/opened.tex";
    const std::string saved = fuzz::scratchFolder() + "/saved.tex";
    std::filesystem::remove(saved);
    std::ofstream(opened, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));

    tsk::SettingsStore settings(fuzz::scratchFolder() + "/settings.json");
    fuzz::CountingPrompter prompter;
    ControlView view;
    tsk::Document document(settings, prompter);
    document.AddView(&view);
    const bool loaded = document.OnOpenDocument(opened);
    const bool plain =
        bytes.find('\0') == std::string::npos && bytes.size() <= tsk::DocumentFile::kMaxBytes;
    if (plain) {
        Check(loaded);
        Check(view.documentText() == bytes);
        Check(document.OnSaveDocument(saved));
        Check(readFile(saved) == bytes);
    }
    document.RemoveView(&view);
    return 0;
}
