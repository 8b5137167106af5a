/*
 * Asks the X server for the Caps Lock and Num Lock indicators by name, and reports both as unknown
 * when there is no X11 display or support for it was not built in.
 */
#include "frame/KeyboardIndicators.h"

#include <QGuiApplication>

#ifdef TSUMIKAGE_HAVE_X11
// Qt's headers first: Xlib defines macros that clash with Qt's names.
#include <X11/XKBlib.h>
#include <qguiapplication_platform.h>
#endif

namespace tsk {

#ifdef TSUMIKAGE_HAVE_X11
namespace {

std::optional<bool> namedIndicator(Display* display, const char* name) {
    // True means look up only: a name the server does not know gives None instead of a new atom.
    Atom atom = XInternAtom(display, name, True);
    Bool on = False;
    if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
}

} // namespace
#endif

KeyboardIndicators KeyboardIndicators::read() {
#ifdef TSUMIKAGE_HAVE_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (Display* display = x11 ? x11->display() : nullptr)
        return {namedIndicator(display, "Caps Lock"), namedIndicator(display, "Num Lock")};
#endif
    return {};
}

} // namespace tsk
