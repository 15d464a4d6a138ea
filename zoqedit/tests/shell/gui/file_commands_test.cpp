#include "shell/file_commands.h"

#include "shell/core/program_state.h"
#include "shell/deck_editor_window.h"
#include "shell/text_viewer_window.h"
#include "test_host.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zoqedit {
namespace {

using testing_support::TestHost;

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

class FileCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing_support::ensureApplication(); }

    void SetUp() override
    {
        ZOQSEDMode = false;
        CurrentDeckName.clear();
        AssignedFiles.clear();
        DeckEditorWindow::resetWindowCounter();
        area_ = std::make_unique<QMdiArea>();
        area_->resize(800, 600);
        windowsMenu_ = std::make_unique<QMenu>();
        items_ = WindowsMenuItems::addTo(*windowsMenu_);
        commands_ = std::make_unique<FileCommands>(host_, *area_, items_);
        deck_ = at("deck.dck");
        writeBytes(deck_, "VERSION 16\r\nASSIGN ***.res 12\r\nEND\r\n");
    }

    void TearDown() override
    {
        // Nothing left to ask about when the area goes.
        for (ChildWindow* child : commands_->childWindows())
            if (auto* editor = qobject_cast<DeckEditorWindow*>(child))
                editor->editor()->document()->setModified(false);
        commands_.reset();
    }

    QString at(const char* name) const { return dir_.filePath(name); }

    QList<WindowKind> kinds() const
    {
        QList<WindowKind> result;
        for (ChildWindow* child : commands_->childWindows())
            result << child->kind();
        return result;
    }

    QStringList outputItems() const
    {
        QStringList captions;
        for (QAction* item : items_.output->actions())
            captions << item->text();
        return captions;
    }

    QTemporaryDir dir_;
    QString deck_;
    TestHost host_;
    std::unique_ptr<QMdiArea> area_;
    std::unique_ptr<QMenu> windowsMenu_;
    WindowsMenuItems items_;
    std::unique_ptr<FileCommands> commands_;
};

TEST_F(FileCommandsTest, DeckOpensWithItsResultsInTheWindowsMenu)
{
    writeBytes(at("deck.LST"), "listing\r\n");
    writeBytes(at("deck.log"), "log\r\n");
    writeBytes(at("DECK.OUT"), "out\r\n");
    writeBytes(at("deck.BMP"), "BM");
    writeBytes(at("deck.res"), "assigned\r\n");

    commands_->readFile(deck_);

    EXPECT_EQ(kinds(), QList<WindowKind>({WindowKind::DeckEditor}));
    EXPECT_EQ(commands_->childWindows().front()->fileName(), deck_);
    EXPECT_EQ(items_.input->text(), "Input " + deck_);
    EXPECT_TRUE(items_.input->isEnabled());
    EXPECT_EQ(items_.listing->text(), "Listing " + at("deck.LST"));
    EXPECT_TRUE(items_.listing->isEnabled());
    EXPECT_EQ(items_.log->text(), "Log " + at("deck.log"));
    EXPECT_TRUE(items_.log->isEnabled());
    EXPECT_EQ(items_.diagram->text(), "Diagram " + at("deck.BMP"));
    EXPECT_EQ(host_.diagramsShown, QStringList({at("deck.BMP")}));
    EXPECT_FALSE(items_.table->isEnabled());
    EXPECT_EQ(items_.output->menuAction()->text(), "Output");
    EXPECT_EQ(outputItems(), QStringList({"DECK.OUT", at("deck.res")}));
    EXPECT_EQ(AssignedFiles, QStringList({at("deck.res")}));
    EXPECT_EQ(CurrentDeckName, deck_);
    EXPECT_EQ(commands_->currentDeckFile(), deck_);
    EXPECT_EQ(host_.recent.entries(), QStringList({deck_}));

    items_.listing->trigger();
    items_.log->trigger();
    items_.output->actions().front()->trigger();
    EXPECT_EQ(kinds(), QList<WindowKind>({WindowKind::DeckEditor, WindowKind::Listing, WindowKind::Log,
                                          WindowKind::Output}));
    auto* output = qobject_cast<TextViewerWindow*>(commands_->childWindows().back());
    ASSERT_TRUE(output);
    EXPECT_EQ(output->viewer()->toPlainText(), "out");
    EXPECT_TRUE(output->viewer()->isReadOnly());
    EXPECT_EQ(output->windowTitle(), "DECK.OUT");

    // A second Listing brings the open viewer to the front instead of another one.
    items_.listing->trigger();
    EXPECT_EQ(kinds().count(WindowKind::Listing), 1);
}

TEST_F(FileCommandsTest, DeckWithoutResultsLeavesTheirItemsDisabled)
{
    commands_->readFile(at("deck.dck"));
    for (QAction* item : {items_.listing, items_.log, items_.table, items_.diagram})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_EQ(items_.output->menuAction()->text(), "Output");
    EXPECT_TRUE(items_.output->menuAction()->isEnabled());  // the assigned file is listed anyway
    writeBytes(deck_, "END\r\n");
    commands_->readFile(deck_);
    EXPECT_FALSE(items_.output->menuAction()->isEnabled());
}

TEST_F(FileCommandsTest, ResultNamesCutWithinTheFileName)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir("runs.old"));
    const QString deck = at("runs.old/deck.v2.dck");
    writeBytes(deck, "END\r\n");
    writeBytes(at("runs.old/deck.TBL"), "");
    writeBytes(at("runs.old/deck.v2.lst"), "x\r\n");
    writeBytes(at("runs.TBL"), "");  // what cutting at the first point of the path would find
    commands_->readFile(deck);
    EXPECT_EQ(items_.table->text(), "Table " + at("runs.old/deck.TBL"));
    EXPECT_EQ(items_.listing->text(), "Listing " + at("runs.old/deck.v2.lst"));
}

TEST_F(FileCommandsTest, ResultFilesOpenDirectlyInViewersOfTheirKind)
{
    struct Case {
        const char* name;
        WindowKind kind;
    };
    for (const Case& c : {Case{"run.LST", WindowKind::Listing}, Case{"run.log", WindowKind::Log},
                          Case{"run.plt", WindowKind::Listing}, Case{"notes.txt", WindowKind::OtherText}}) {
        writeBytes(at(c.name), "text\r\n");
        commands_->readFile(at(c.name));
        ASSERT_FALSE(commands_->childWindows().isEmpty()) << c.name;
        EXPECT_EQ(commands_->childWindows().back()->kind(), c.kind) << c.name;
    }
    writeBytes(at("run.tbl"), "");
    commands_->readFile(at("run.tbl"));
    EXPECT_EQ(host_.tablesShown, QStringList({at("run.tbl")}));
}

TEST_F(FileCommandsTest, RefreshingAsksAboutAChangedDeck)
{
    commands_->readFile(deck_);
    auto* editor = qobject_cast<DeckEditorWindow*>(commands_->childWindows().front());
    editor->editor()->insertPlainText("x");
    const QString other = at("other.dck");
    writeBytes(other, "END\r\n");

    host_.answers = {MessageAnswer::Cancel};
    commands_->readFile(other);
    ASSERT_EQ(host_.messages.size(), 1);
    EXPECT_EQ(host_.messages[0].text, deck_ + " has been changed.  Save it?");
    EXPECT_EQ(commands_->childWindows().size(), 1);
    EXPECT_EQ(commands_->currentDeckFile(), deck_);  // the old deck stays current

    host_.answers = {MessageAnswer::Yes};
    commands_->readFile(other);
    EXPECT_EQ(readBytes(deck_), QByteArray("xVERSION 16\r\nASSIGN ***.res 12\r\nEND\r\n"));
    EXPECT_EQ(commands_->childWindows().size(), 1);
    EXPECT_EQ(commands_->childWindows().front()->fileName(), other);
}

TEST_F(FileCommandsTest, OpenOutputViewersStayOpenAcrossARefresh)
{
    writeBytes(at("deck.out"), "1\r\n");
    writeBytes(at("deck.o2"), "2\r\n");
    commands_->readFile(deck_);
    items_.output->actions().front()->trigger();  // deck.o2 (name order)
    commands_->findOutputFiles(deck_, false);
    ASSERT_EQ(kinds().count(WindowKind::Output), 1);
    EXPECT_EQ(commands_->childWindows().back()->windowTitle(), "deck.o2");
}

TEST_F(FileCommandsTest, GoneOutputFileIsReported)
{
    writeBytes(at("deck.out"), "1\r\n");
    commands_->readFile(deck_);
    ASSERT_TRUE(QFile::remove(at("deck.out")));
    items_.output->actions().front()->trigger();
    ASSERT_EQ(host_.messages.size(), 1);
    EXPECT_EQ(host_.messages[0].text, "deck.out no longer exists");
    EXPECT_EQ(host_.messages[0].kind, 2);
    EXPECT_TRUE(host_.messages[0].beep);
    EXPECT_EQ(items_.output->actions().size(), 2);  // the item stays
}

TEST_F(FileCommandsTest, RecentListKeepsTheEightNewest)
{
    for (int i = 1; i <= 9; ++i) {
        const QString name = at(qPrintable(QString("deck%1.txt").arg(i)));
        writeBytes(name, "x\r\n");
        commands_->readFile(name);
    }
    ASSERT_EQ(host_.recent.entries().size(), 8);
    EXPECT_EQ(host_.recent.entries().front(), at("deck2.txt"));
    EXPECT_EQ(host_.recent.entries().back(), at("deck9.txt"));
}

TEST_F(FileCommandsTest, DeletedRecentFileIsReportedAndDropped)
{
    commands_->readFile(deck_);
    ASSERT_TRUE(QFile::remove(deck_));
    commands_->openRecentFile(deck_);
    ASSERT_EQ(host_.messages.size(), 1);
    EXPECT_EQ(host_.messages[0].text, deck_ + " no longer exists");
    EXPECT_EQ(host_.messages[0].kind, 2);
    EXPECT_FALSE(host_.messages[0].beep);
    EXPECT_TRUE(host_.recent.entries().isEmpty());
}

TEST_F(FileCommandsTest, MarkedDeckAsksForRenameAndOpensAsZoqsedSource)
{
    writeBytes(deck_, "VERSION 16\r\n*ZOQSED\r\nEND\r\n");
    commands_->readFile(deck_);
    ASSERT_EQ(host_.messages.size(), 1);
    EXPECT_EQ(host_.messages[0].kind, 1);
    EXPECT_TRUE(host_.messages[0].text.startsWith("File " + deck_ + " contains a *ZOQSED comment line"));
    EXPECT_EQ(kinds(), QList<WindowKind>({WindowKind::FormSource}));
    EXPECT_TRUE(QFile::exists(at("~temp.zqd")));
}

TEST_F(FileCommandsTest, MarkupRunModeRefusesOtherFilesAndGoesOn)
{
    ZOQSEDMode = true;
    commands_->readFile(deck_);
    ASSERT_EQ(host_.messages.size(), 1);
    EXPECT_EQ(host_.messages[0].text, deck_ + " is not a ZOQSED file.");
    EXPECT_EQ(host_.messages[0].kind, 0);
    EXPECT_TRUE(commands_->childWindows().isEmpty());
}

TEST_F(FileCommandsTest, OpenDialogAsksChangedWindowsFirst)
{
    commands_->readFile(deck_);
    qobject_cast<DeckEditorWindow*>(commands_->childWindows().front())->editor()->insertPlainText("x");
    host_.answers = {MessageAnswer::Cancel};
    commands_->openWithDialog();
    EXPECT_TRUE(host_.openRequests.isEmpty());

    // Dropping the changes is asked once, not again when the window is replaced.
    host_.answers = {MessageAnswer::No};
    const QString other = at("other.DCK");
    writeBytes(other, "END\r\n");
    host_.openAnswer = other;
    commands_->openWithDialog();
    ASSERT_EQ(host_.openRequests.size(), 1);
    EXPECT_EQ(host_.openRequests[0].filterIndex, 2);
    EXPECT_EQ(host_.openRequests[0].filters.size(), 9);
    EXPECT_EQ(host_.messages.size(), 2);
    EXPECT_EQ(commands_->childWindows().front()->fileName(), other);
}

TEST_F(FileCommandsTest, SaveWritesEveryEditorAndAsksNamesOfNewOnes)
{
    commands_->readFile(deck_);
    auto* opened = qobject_cast<DeckEditorWindow*>(commands_->childWindows().front());
    opened->editor()->insertPlainText("*");
    DeckEditorWindow* fresh = commands_->newDeckWindow();
    fresh->editor()->insertPlainText("UNIT 1");
    host_.saveAnswer = at("fresh.dck");

    commands_->saveAll();
    EXPECT_EQ(readBytes(deck_), QByteArray("*VERSION 16\r\nASSIGN ***.res 12\r\nEND\r\n"));
    ASSERT_EQ(host_.saveRequests.size(), 1);
    EXPECT_EQ(host_.saveRequests[0].title, "Saving window NoName2.DCK");
    EXPECT_EQ(readBytes(at("fresh.dck")), QByteArray("UNIT 1\r\n"));
    EXPECT_EQ(fresh->windowTitle(), at("fresh.dck"));
    EXPECT_FALSE(opened->isModified());
    EXPECT_FALSE(fresh->isModified());
}

TEST_F(FileCommandsTest, SaveAsWritesTheActiveEditorUnderTheNewName)
{
    writeBytes(at("notes.TXT"), "a\r\n");
    commands_->readFile(at("notes.TXT"));
    area_->setActiveSubWindow(area_->subWindowList().front());
    host_.saveAnswer = at("notes2.txt");
    commands_->saveActiveAs();
    ASSERT_EQ(host_.saveRequests.size(), 1);
    EXPECT_EQ(host_.saveRequests[0].fileName, at("notes.TXT"));
    EXPECT_EQ(host_.saveRequests[0].filterIndex, 10);
    EXPECT_EQ(host_.saveRequests[0].defaultExtension, "TXT");
    EXPECT_EQ(readBytes(at("notes2.txt")), QByteArray("a\r\n"));
    EXPECT_EQ(commands_->childWindows().front()->fileName(), at("notes2.txt"));
    EXPECT_EQ(items_.input->text(), "Input " + at("notes2.txt"));

    // A viewer shows the dialog but writes nothing.
    writeBytes(at("deck.LST"), "l\r\n");
    commands_->readFile(at("deck.LST"));
    area_->setActiveSubWindow(area_->subWindowList().back());
    host_.saveAnswer = at("copy.lst");
    commands_->saveActiveAs();
    EXPECT_EQ(host_.saveRequests.size(), 2);
    EXPECT_FALSE(QFile::exists(at("copy.lst")));
}

}  // namespace
}  // namespace zoqedit
