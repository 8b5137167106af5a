/*
 * Brings the editor up in two stages. The constructor reads the settings, decides the install
 * folder and builds the main frame around the shared settings, prompter, document and recent-file
 * list. InitInstance then places and shows that frame and only afterwards loads the named file or
 * an empty document. When a file is named, a guess of its encoding is started before the frame is
 * built and handed to the converter just before the file is opened.
 */
#include "TsumikageApp.h"

#include "frame/MainFrame.h"
#include "settings/InstallFolder.h"
#include "settings/WindowPlacement.h"
#include "sjis/Cp932Codec.h"
#include "tex/EncodingController.h"
#include "tex/NkfWorkFolder.h"
#include "trace/Trace.h"
#include "view/EditorView.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace tsk {

namespace {

// Joins the arguments with single spaces, so "a" and "b" give "a b". Argument boundaries are lost
// here, which is why the file name is taken from the argument vector and not from this string.
std::string joined(const std::vector<std::string>& arguments) {
    std::string raw;
    for (const std::string& argument : arguments)
        raw += (raw.empty() ? "" : " ") + argument;
    return raw;
}

// Falls back to 1024 by 768 when Qt reports no screen, so the placement code always has a size to
// work from.
ScreenSize primaryScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    QSize size = screen ? screen->size() : QSize(1024, 768);
    return {size.width(), size.height()};
}

// The stored font names come from the other platform; map them onto the
// Japanese fonts the install script brings, and take Adwaita's icons.
void prepareFontsAndIcons() {
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"),
                               {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"),
                               {QStringLiteral("IPAMincho"), QStringLiteral("IPAexMincho")});
    QFont::insertSubstitution(QStringLiteral("Helv"), QStringLiteral("DejaVu Sans"));
    // An empty name or hicolor, the bare fallback theme, means no real theme was chosen; a theme
    // set by the desktop is left alone.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    // Platforms without a desktop theme (offscreen) search only the resources.
    QStringList searchPaths = QIcon::themeSearchPaths();
    for (const QString& folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory)) {
        // Folders are appended and duplicates skipped, so the paths Qt already had keep their
        // precedence.
        if (!searchPaths.contains(folder))
            searchPaths << folder;
    }
    QIcon::setThemeSearchPaths(searchPaths);
}

} // namespace

// Members are initialised in the order the header declares them, and the list relies on it:
// commandLine_ reads the moved-in arguments_, m_bEnglish reads settings_, and the document needs
// both settings_ and prompter_. prompter_ is a reference, so a prompter passed in must outlive
// this object.
TsumikageApp::TsumikageApp(std::vector<std::string> arguments, Prompter* prompter)
    : arguments_(std::move(arguments)), commandLine_(joined(arguments_)),
      settings_(SettingsStore::userFilePath()),
      m_bEnglish(settings_.GetProfileInt("Settings", "English", 0)), qtPrompter_(m_bEnglish != 0),
      prompter_(prompter ? *prompter : qtPrompter_), recentFiles_(settings_),
      document_(settings_, prompter_) {
    Trace::start("settings read");
    prepareFontsAndIcons();
    // Qt's own dialogs (files, fonts) speak the interface language too.
    if (!m_bEnglish && qtTranslator_.load(QStringLiteral("qtbase_ja"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator_);
    std::string program = QCoreApplication::applicationFilePath().toStdString();
    std::string shipped = InstallFolder::shippedFolderFor(program, TSUMIKAGE_SHARE_DIR);
    InstallFolder::decideForFrame(settings_, shipped);
    // The view's step records the folder; taken before the frame is built so
    // that every feature sees the folder decided.
    InstallFolder::decideForView(settings_, InstallFolder::workingFolder(), shipped);
    // Runs after the two folder decisions because it passes on the current install folder, and
    // before the frame is built so that the guess gains that time.
    guessAhead();
    frame_ =
        std::make_unique<MainFrame>(settings_, prompter_, document_, recentFiles_, commandLine_);
    // The prompter has to exist before the frame, which takes it as an argument, so its parent can
    // be set only now.
    qtPrompter_.setParent(frame_.get());
    Trace::start("frame built");
}

// Defined here, where MainFrame is a complete type, as the unique_ptr holding it requires. Members
// go in reverse order: encodingTable_ first, which waits for its thread to end, then the frame,
// and only later the guess, document and settings.
TsumikageApp::~TsumikageApp() = default;

// The window shows before the file is read and laid out: it appears at once,
// and its first paint, which waits for the event loop, shows the text.
bool TsumikageApp::InitInstance() {
    placeWindow();
    if (settings_.unreadable())
        prompter_.message(settings_.unreadableMessage(m_bEnglish != 0));
    // The bars are hidden before show(), so the help viewer never appears with them.
    if (commandLine_.helpViewer()) {
        for (QToolBar* bar : frame_->findChildren<QToolBar*>())
            bar->hide();
        frame_->statusBar()->hide();
        frame_->menuBar()->hide();
    }
    frame_->show();
    Trace::start("window shown");
    std::optional<std::string> file = CommandLine::fileArgument(arguments_);
    // The converter must have the guess before openDocumentFile runs. It gets a plain pointer;
    // guessAhead_ keeps ownership and is declared before frame_, so it outlives the frame. The
    // controller must already be a child of the frame, as the result of findChild is used
    // directly.
    if (guessAhead_)
        frame_->findChild<EncodingController*>()->converter().UseGuessAhead(guessAhead_.get());
    if (file) {
        if (!frame_->openDocumentFile(*file))
            return false;
    } else {
        frame_->newDocument();
    }
    Trace::start("document loaded");
    // Started last, so a failed open returns without starting the thread.
    encodingTable_ = std::jthread([] { Cp932Codec::instance().prepareEncoding(); });
    return true;
}

// Without a file argument guessAhead_ stays null, which InitInstance tests before handing it over.
// The runner it uses is declared ahead of it and so is destroyed after it.
void TsumikageApp::guessAhead() {
    std::optional<std::string> file = CommandLine::fileArgument(arguments_);
    if (file)
        guessAhead_ = std::make_unique<NkfGuessAhead>(
            guessRunner_, InstallFolder::current(),
            NkfWorkFolder::Absolute(NkfRunner::TempFolder()), *file);
}

void TsumikageApp::placeWindow() {
    ScreenSize screen = primaryScreen();
    int caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    std::optional<Placement> placement =
        WindowPlacement::forCommandLine(commandLine_, screen, caption);
    // A placement from the command line wins as a whole. Otherwise each stored value has its own
    // default: with only wndW stored, the window keeps that width, sits at 0,0 and takes the
    // default height.
    if (!placement) {
        placement = Placement{
            settings_.GetProfileInt("Settings", "wndX", 0),
            settings_.GetProfileInt("Settings", "wndY", 0),
            settings_.GetProfileInt("Settings", "wndW", WindowPlacement::defaultWidth(screen)),
            settings_.GetProfileInt("Settings", "wndH", WindowPlacement::defaultHeight(screen))};
    }
    frame_->placeFrame(*placement);
}

} // namespace tsk
