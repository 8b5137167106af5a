#pragma once

#include "document/Document.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <utime.h>
#include <vector>

namespace tsk::test {

// A view that only holds the text and records the hints it was sent.
class FakeView : public DocumentView {
public:
    std::string text;
    std::vector<int> hints;

    void OnUpdate(DocumentView*, int hint) override { hints.push_back(hint); }
    std::string documentText() const override { return text; }
    void setDocumentText(std::string newText) override { text = std::move(newText); }
};

// A document with one fake view, its settings and files in a fresh folder.
class DocumentTest : public ::testing::Test {
protected:
    TempDir dir;
    SettingsStore settings{dir.file("settings.json")};
    ScriptedPrompter prompter;
    FakeView view;
    Document document{settings, prompter};

    DocumentTest() { document.AddView(&view); }

    void open(const std::string& name) {
        ASSERT_TRUE(document.OnOpenDocument(dir.file(name)));
        document.SetPathName(dir.file(name));
    }

    // Moves a file's time into the past so that a later write is surely newer.
    void age(const std::string& name) {
        struct utimbuf old {
            1000000000, 1000000000
        };
        ::utime(dir.file(name).c_str(), &old);
    }
};

} // namespace tsk::test
