#pragma once

#include "document/DocumentView.h"

#include <string>
#include <vector>

namespace tsk::test {

// A view that only holds the text, records the hints it was sent and counts
// the times its text was replaced.
class FakeView : public DocumentView {
public:
    std::string text;
    std::vector<int> hints;
    int loads = 0;

    void OnUpdate(DocumentView*, int hint) override { hints.push_back(hint); }
    std::string documentText() const override { return text; }
    void setDocumentText(std::string newText) override {
        text = std::move(newText);
        ++loads;
    }
};

} // namespace tsk::test
