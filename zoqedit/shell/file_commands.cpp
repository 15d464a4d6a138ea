#include "shell/file_commands.h"

#include "shell/core/assigned_files.h"
#include "shell/core/deck_text_file.h"
#include "shell/core/file_kinds.h"
#include "shell/core/file_names.h"
#include "shell/core/program_state.h"
#include "shell/core/result_files.h"
#include "shell/core/save_rules.h"
#include "shell/deck_editor_window.h"
#include "shell/shell_host.h"
#include "shell/text_viewer_window.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace zoqedit {

namespace {

// Menu captions treat "&" as the access key; a file name shows it as it is.
QString menuText(const QString& text)
{
    return QString(text).replace(u'&', QLatin1String("&&"));
}

void setItem(QAction* item, const QString& caption, bool enabled)
{
    item->setText(menuText(caption));
    item->setEnabled(enabled);
}

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

bool fileExists(const QString& path) { return !FindFileNoCase(path).isEmpty(); }

}  // namespace

WindowsMenuItems WindowsMenuItems::addTo(QMenu& windows)
{
    WindowsMenuItems items;
    items.input = windows.addAction(QStringLiteral("Input"));
    items.output = windows.addMenu(QStringLiteral("Other files"));
    items.output->addAction(QStringLiteral("Name.out"));
    items.listing = windows.addAction(QStringLiteral("Listing"));
    items.log = windows.addAction(QStringLiteral("Log"));
    items.table = windows.addAction(QStringLiteral("Table"));
    items.diagram = windows.addAction(QStringLiteral("Diagram"));
    for (QAction* item : {items.input, items.output->menuAction(), items.listing, items.log, items.table,
                          items.diagram})
        item->setEnabled(false);
    return items;
}

FileCommands::FileCommands(ShellHost& host, QMdiArea& area, WindowsMenuItems items, QObject* parent)
    : QObject(parent), host_(host), area_(area), items_(items)
{
    connect(items_.input, &QAction::triggered, this, &FileCommands::showInput);
    connect(items_.listing, &QAction::triggered, this, &FileCommands::showListing);
    connect(items_.log, &QAction::triggered, this, &FileCommands::showLog);
    connect(items_.table, &QAction::triggered, this, &FileCommands::showTable);
    connect(items_.diagram, &QAction::triggered, this, &FileCommands::showDiagram);
    connect(&area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (sub)
            if (auto* child = qobject_cast<ChildWindow*>(sub->widget()))
                child->activated();
    });
}

FileCommands::~FileCommands() { scratch_.removeAll(); }

// ---- child windows ---------------------------------------------------------------------------------

QMdiSubWindow* FileCommands::addChild(ChildWindow* window)
{
    QMdiSubWindow* sub = area_.addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return sub;
}

void FileCommands::addExternalWindow(QWidget* window)
{
    if (!window)
        return;
    if (auto* child = qobject_cast<ChildWindow*>(window); child && !subWindowOf(child))
        addChild(child);
}

QList<ChildWindow*> FileCommands::childWindows() const
{
    QList<ChildWindow*> children;
    for (QMdiSubWindow* sub : area_.subWindowList())
        if (auto* child = qobject_cast<ChildWindow*>(sub->widget()); child && !sub->isHidden())
            children << child;
    return children;
}

ChildWindow* FileCommands::activeChild() const
{
    QMdiSubWindow* sub = area_.activeSubWindow();
    return sub ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
}

QMdiSubWindow* FileCommands::subWindowOf(ChildWindow* window) const
{
    for (QMdiSubWindow* sub : area_.subWindowList())
        if (sub->widget() == window)
            return sub;
    return nullptr;
}

ChildWindow* FileCommands::firstOfKind(WindowKind kind) const
{
    for (ChildWindow* child : childWindows())
        if (child->kind() == kind)
            return child;
    return nullptr;
}

DeckEditorWindow* FileCommands::lastEditor() const { return lastEditor_.data(); }

DeckEditorWindow* FileCommands::newDeckWindow()
{
    auto* editor = new DeckEditorWindow(host_);
    lastEditor_ = editor;
    addChild(editor);
    return editor;
}

void FileCommands::openViewer(const QString& path, const QString& caption, WindowKind kind)
{
    auto* viewer = new TextViewerWindow(host_, kind);
    if (!viewer->load(path)) {
        delete viewer;
        return;
    }
    viewer->setFileName(path);
    viewer->setWindowTitle(caption);
    addChild(viewer);
}

// ---- closing result windows ------------------------------------------------------------------------

void FileCommands::resetMenuFor(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Table: setItem(items_.table, QStringLiteral("Table"), false); break;
    case WindowKind::Output:
        items_.output->clear();
        setItem(items_.output->menuAction(), QStringLiteral("Output"), false);
        break;
    case WindowKind::Diagram: setItem(items_.diagram, QStringLiteral("Diagram"), false); break;
    case WindowKind::Log: setItem(items_.log, QStringLiteral("Log"), false); break;
    case WindowKind::DeckEditor:
    case WindowKind::FormPage:
        setItem(items_.input, QStringLiteral("Input"), false);
        zoqFileName_.clear();
        break;
    case WindowKind::Listing: setItem(items_.listing, QStringLiteral("Listing"), false); break;
    default: break;
    }
}

bool FileCommands::disposeResultWindows(WindowKind kind)
{
    killedFileList_.clear();
    for (ChildWindow* child : childWindows()) {
        if (!SameWindowFamily(int(child->kind()), int(kind)))
            continue;
        // Windows with changed data are asked first; a refusal keeps that window and the rest.
        if (!child->mayClose())
            return false;
        killedFileList_ << child->windowTitle();
        QMdiSubWindow* sub = subWindowOf(child);
        if (child == lastEditor_)
            lastEditor_.clear();
        delete sub;
        resetMenuFor(kind);
    }
    return true;
}

// ---- the finders -----------------------------------------------------------------------------------

void FileCommands::findLogFile(const QString& deck, bool show)
{
    disposeResultWindows(WindowKind::Log);
    const QString log = FindFileNoCase(logFileName(deck));
    if (log.isEmpty()) {
        setItem(items_.log, QStringLiteral("Log"), false);
        return;
    }
    if (show)
        openViewer(log, log, WindowKind::Log);
    setItem(items_.log, QStringLiteral("Log ") + log, true);
}

void FileCommands::findListingFile(const QString& deck, bool show)
{
    disposeResultWindows(WindowKind::Listing);
    const QString listing = FindFileNoCase(listingFileName(deck));
    if (listing.isEmpty()) {
        setItem(items_.listing, QStringLiteral("Listing"), false);
        return;
    }
    if (show)
        openViewer(listing, listing, WindowKind::Listing);
    setItem(items_.listing, QStringLiteral("Listing ") + listing, true);
}

void FileCommands::findPlotDataFile(const QString& deck, bool show)
{
    disposeResultWindows(WindowKind::Plot);
    plotFileName_ = FindFileNoCase(plotDataFileName(deck));
    if (!plotFileName_.isEmpty() && show)
        openViewer(plotFileName_, plotFileName_, WindowKind::Listing);
}

void FileCommands::findTableFile(const QString& deck, bool show)
{
    disposeResultWindows(WindowKind::Table);
    const QString table = FindFileNoCase(tableFileName(deck));
    if (table.isEmpty()) {
        setItem(items_.table, QStringLiteral("Table"), false);
        return;
    }
    if (show)
        addExternalWindow(host_.openTableWindow(table));
    setItem(items_.table, QStringLiteral("Table ") + table, true);
}

void FileCommands::findDiagramFile(const QString& deck)
{
    disposeResultWindows(WindowKind::Diagram);
    const QString picture = zoqedit::findDiagramFile(deck);
    if (picture.isEmpty()) {
        setItem(items_.diagram, QStringLiteral("Diagram"), false);
        return;
    }
    addExternalWindow(host_.openDiagramWindow(picture));
    setItem(items_.diagram, QStringLiteral("Diagram ") + picture, true);
}

void FileCommands::addOutputItem(const QString& caption, const QString& path, const QString& deck, bool show)
{
    Q_UNUSED(deck);
    QAction* item = items_.output->addAction(menuText(caption));
    item->setData(path);
    connect(item, &QAction::triggered, this, [this, item] { openOutputItem(item); });
    if (show || killedFileList_.contains(caption))
        if (fileExists(path))
            openViewer(FindFileNoCase(path), caption, WindowKind::Output);
}

void FileCommands::findOutputFiles(const QString& deck, bool show)
{
    disposeResultWindows(WindowKind::Output);
    items_.output->clear();
    QAction* menu = items_.output->menuAction();
    menu->setEnabled(true);
    for (const QString& path : zoqedit::findOutputFiles(deck))
        addOutputItem(FileNamePart(path), path, deck, show);
    // Relative names in ASSIGN statements are taken from the deck's folder, where the run writes them.
    const QString folder = FolderPart(localPath(deck));
    for (const QString& assigned : AssignedFiles) {
        const QString caption = UnquoteFileName(assigned);
        QString path = localPath(assigned);
        if (QFileInfo(path).isRelative() && !folder.isEmpty())
            path = JoinPath(folder, path);
        addOutputItem(caption, path, deck, show);
    }
    if (items_.output->actions().isEmpty())
        setItem(menu, QStringLiteral("Output"), false);
    else
        menu->setText(QStringLiteral("Output"));
}

void FileCommands::openOutputItem(QAction* item)
{
    const QString path = FindFileNoCase(item->data().toString());
    const QString caption = item->text().replace(QLatin1String("&&"), QLatin1String("&"));
    if (path.isEmpty()) {
        host_.showMessageBox(caption + QStringLiteral(" no longer exists"), 2, true);
        return;
    }
    openViewer(path, caption, WindowKind::Output);
    host_.updateMenu();
}

// ---- opening ---------------------------------------------------------------------------------------

void FileCommands::fillAssignedFiles(const QString& deck)
{
    AssignedFiles.clear();
    QStringList lines;
    if (!readTextLines(localPath(deck), lines).ok)
        return;
    for (const QString& line : lines)
        if (const auto name = assignedFileOf(deck, line))
            AssignedFiles << *name;
}

bool FileCommands::openDeckFamily(const QString& deck, bool zoqsed, bool sourceView)
{
    // The old deck's windows go first; one with changes that the user keeps stops the opening.
    if (!disposeResultWindows(zoqsed ? WindowKind::FormPage : WindowKind::DeckEditor))
        return false;
    findDiagramFile(deck);
    findListingFile(deck, false);
    findLogFile(deck, false);
    findTableFile(deck, false);
    findPlotDataFile(deck, false);
    fillAssignedFiles(deck);

    if (zoqsed) {
        scratch_.copyFrom(deck);
        QWidget* form = host_.openZoqsedForm(deck, sourceView);
        if (form) {
            addExternalWindow(form);
        } else {
            // Until the form window exists, a ZOQSED deck is edited as the text of its source page.
            auto* source = new DeckEditorWindow(host_);
            if (!source->open(deck)) {
                delete source;
                return false;
            }
            source->setKind(WindowKind::FormSource);
            lastEditor_ = source;
            addChild(source);
        }
    } else {
        auto* editor = new DeckEditorWindow(host_);
        if (!editor->open(deck)) {
            delete editor;
            return false;
        }
        lastEditor_ = editor;
        addChild(editor);
    }
    findOutputFiles(deck, false);
    setItem(items_.input, QStringLiteral("Input ") + deck, true);
    CurrentDeckName = deck;
    zoqFileName_ = deck;
    host_.updateMenu();
    return true;
}

void FileCommands::readFile(const QString& fileName)
{
    const OpenDecision decision =
        decideOpen(fileName, readFirstLines(localPath(fileName), kMarkerLinesLooked), ZOQSEDMode);
    host_.addRecentFile(fileName);
    if (decision.askToRename)
        host_.showMessageBox(renameToZqdMessage(fileName), 1, true);
    if (decision.kind == OpenAs::Refused) {
        // Only the start-up ends the program for a file of the wrong kind; here the user goes on.
        host_.showMessageBox(notZoqsedMessage(fileName), 0, true);
        return;
    }
    WaitCursor wait;
    switch (decision.kind) {
    case OpenAs::PlainDeck: openDeckFamily(fileName, false, false); break;
    case OpenAs::ZoqsedDeck: openDeckFamily(fileName, true, decision.sourceView); break;
    case OpenAs::PlotWindow: addExternalWindow(host_.openPlotWindow(fileName)); break;
    case OpenAs::Diagram: findDiagramFile(fileName); break;
    case OpenAs::Table: findTableFile(fileName, true); break;
    case OpenAs::PlotData: findPlotDataFile(fileName, true); break;
    case OpenAs::Listing: findListingFile(fileName, true); break;
    case OpenAs::Log: findLogFile(fileName, true); break;
    case OpenAs::OtherText: {
        auto* editor = new DeckEditorWindow(host_);
        if (editor->open(fileName)) {
            lastEditor_ = editor;
            addChild(editor);
        } else {
            delete editor;
        }
        break;
    }
    case OpenAs::Refused: break;
    }
}

void FileCommands::openWithDialog()
{
    for (ChildWindow* child : childWindows()) {
        const WindowKind kind = child->kind();
        const bool asked = kind == WindowKind::DeckEditor || kind == WindowKind::OtherText ||
                           kind == WindowKind::FormPage || kind == WindowKind::FormSource ||
                           kind == WindowKind::Table;
        if (asked && !child->mayClose()) {
            host_.updateMenu();
            return;
        }
    }
    for (ChildWindow* child : childWindows())
        if (child->kind() == WindowKind::Output)
            delete subWindowOf(child);

    const bool markupRun = ZOQSEDMode;
    ShellHost::FileDialogRequest request;
    request.filters = qtNameFilters(openDialogFilter(markupRun));
    request.filterIndex = markupRun ? 1 : 2;
    if (markupRun)
        request.defaultExtension = QStringLiteral("ZQD");
    const QString chosen = host_.askOpenFileName(request);
    if (!chosen.isEmpty()) {
        if (!zoqFileName_.isEmpty())
            scratch_.remove(ScratchDecks::scratchPathFor(zoqFileName_));
        readFile(chosen);
    }
    host_.updateMenu();
}

void FileCommands::openRecentFile(const QString& fileName)
{
    CurrentDeckName = fileName;
    const QString found = FindFileNoCase(fileName);
    if (found.isEmpty()) {
        host_.showMessageBox(fileName + QStringLiteral(" no longer exists"), 2, false);
        host_.removeRecentFile(fileName);
        host_.updateMenu();
        return;
    }
    readFile(fileName);
    host_.updateMenu();
}

// ---- the Windows menu ------------------------------------------------------------------------------

void FileCommands::bringToFront(WindowKind kind, void (FileCommands::*finder)(const QString&, bool))
{
    if (ChildWindow* child = firstOfKind(kind))
        area_.setActiveSubWindow(subWindowOf(child));
    else if (!zoqFileName_.isEmpty())
        (this->*finder)(zoqFileName_, true);
    host_.updateMenu();
}

void FileCommands::showListing() { bringToFront(WindowKind::Listing, &FileCommands::findListingFile); }
void FileCommands::showLog() { bringToFront(WindowKind::Log, &FileCommands::findLogFile); }
void FileCommands::showTable() { bringToFront(WindowKind::Table, &FileCommands::findTableFile); }

void FileCommands::showDiagram()
{
    if (ChildWindow* child = firstOfKind(WindowKind::Diagram))
        area_.setActiveSubWindow(subWindowOf(child));
    else if (!zoqFileName_.isEmpty())
        findDiagramFile(zoqFileName_);
    host_.updateMenu();
}

void FileCommands::showInput()
{
    for (ChildWindow* child : childWindows()) {
        const WindowKind kind = child->kind();
        const bool deckWindow = kind == WindowKind::DeckEditor || kind == WindowKind::FormPage ||
                                kind == WindowKind::FormSource;
        if (deckWindow && child->fileName() == zoqFileName_) {
            area_.setActiveSubWindow(subWindowOf(child));
            host_.updateMenu();
            return;
        }
    }
    if (!zoqFileName_.isEmpty()) {
        QWidget* form = nullptr;
        if (ExtensionKey(zoqFileName_) == QLatin1String(".ZQD"))
            form = host_.openZoqsedForm(zoqFileName_, false);
        if (form) {
            addExternalWindow(form);
        } else {
            auto* editor = new DeckEditorWindow(host_);
            if (editor->open(zoqFileName_)) {
                lastEditor_ = editor;
                addChild(editor);
            } else {
                delete editor;
            }
        }
    }
    host_.updateMenu();
}

// ---- saving ----------------------------------------------------------------------------------------

void FileCommands::saveAll()
{
    for (ChildWindow* child : childWindows()) {
        const bool saved = child->saveWindow();
        // The scratch copy follows the saved source of a ZOQSED deck.
        if (saved && child->kind() == WindowKind::FormSource)
            scratch_.copyFrom(child->fileName());
    }
    host_.updateMenu();
}

void FileCommands::saveActiveAs()
{
    ChildWindow* child = activeChild();
    if (!child)
        return;
    const WindowKind kind = child->kind();
    QString proposed;
    switch (kind) {
    case WindowKind::DeckEditor:
    case WindowKind::OtherText: proposed = child->fileName(); break;
    case WindowKind::FormPage:
    case WindowKind::FormSource: proposed = zoqFileName_; break;
    case WindowKind::Plot: proposed = plotFileName_; break;
    case WindowKind::Table: proposed = child->windowTitle(); break;
    default: break;
    }
    ShellHost::FileDialogRequest request;
    request.fileName = proposed;
    request.filters = qtNameFilters(saveDialogFilter());
    if (const auto entry = saveAsEntryFor(proposed)) {
        request.filterIndex = entry->filterIndex;
        request.defaultExtension = ExtensionKey(proposed).mid(1);
    }
    const QString chosen = host_.askSaveFileName(request);
    if (chosen.isEmpty())
        return;
    if (child->saveWindowAs(chosen)) {
        switch (kind) {
        case WindowKind::DeckEditor:
        case WindowKind::OtherText:
        case WindowKind::FormPage:
        case WindowKind::FormSource:
            setItem(items_.input, QStringLiteral("Input ") + chosen, true);
            zoqFileName_ = chosen;
            if (kind == WindowKind::FormSource)
                scratch_.copyFrom(chosen);
            break;
        default: break;
        }
    }
    host_.updateMenu();
}

}  // namespace zoqedit
