/*
 * Creates the window's print controller and routes the print commands to it, with check marks
 * computed from its current margin and column count.
 */
#include "Features.h"
#include "frame/MainFrame.h"
#include "print/PrintController.h"
#include "view/EditorView.h"

#include <string>

namespace tsk {

void installPrintFeatures(MainFrame& frame) {
    // Not deleted here: the constructor makes the frame its QObject parent, which destroys it.
    auto* printing = new PrintController(frame);
    CommandRouter& router = frame.router();
    using Level = CommandRouter::Level;
    router.add(Level::View, "Print", [printing] { printing->print(); });
    router.add(Level::View, "PrintPreview", [printing] { printing->preview(); });
    router.add(Level::View, "PrinterFont", [printing] { printing->chooseFont(); });
    router.add(Level::App, "PrintSetup", [printing] { printing->setup(); });
    // Captures k by value, so \"PrintColumns3\" keeps passing 3 after the loop ends. The upper
    // bound matches the clamp in storedColumns.
    for (int k = 1; k <= 4; ++k) {
        router.add(
            Level::View, "PrintMargin" + std::to_string(k),
            [printing, k] { printing->setMargin(k); },
            [printing, k](CommandState& state) { state.checked = printing->marginChoice() == k; });
        router.add(
            Level::View, "PrintColumns" + std::to_string(k),
            [printing, k] { printing->setColumns(k); },
            [printing, k](CommandState& state) { state.checked = printing->columns() == k; });
    }
}

} // namespace tsk
