// Files opened as a desktop opens them: given at start, dropped on the window
// or the stage view, or a theme file read back through its menu item.
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include "file_fixture.h"
#include "formats/stage_file.h"
#include "formats/theme_file.h"
#include "support/gif_file.h"
#include "ui/pictures/picture_view.h"
#include "ui/settings/editor_settings.h"

namespace picoran::test {
namespace {

class OpenFilesTest : public FileTest {
  protected:
    // A theme exported from the sample document, and its work file.
    fs::path SampleTheme() {
        WorkingDocument source;
        source.Open(WriteWork("source.wr2", SampleDocument()));
        source.ExportTheme(dir / "sample.bt2");
        return dir / "sample.bt2";
    }
    fs::path StageFileOf(int stage) {
        const fs::path path = dir / ("stage" + std::to_string(stage) + ".sd2");
        WriteStageFile(path, CopyStage(SampleDocument(), stage));
        return path;
    }
    // Drops the file at a point of the window, as a file manager would.
    void Drop(const fs::path& path, QPoint at) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(Q(path))});
        Drop(data, at);
    }
    void Drop(QMimeData& data, QPoint at) {
        // A drop is delivered only where the drag was let in.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
    }
    QPoint OnStageView() const { return StageView()->mapTo(window, QPoint(100, 100)); }
    QPoint OnPanel() const { return QPoint(20, 300); }
};

TEST_F(OpenFilesTest, EachKindOfFileOpensByItsExtension) {
    window->OpenFileNamed(WriteWork("given.wr2", SampleDocument()));
    EXPECT_TRUE(SameDocument(Record(), SampleDocument()));
    EXPECT_EQ(Document().FilePath(), dir / "given.wr2");

    window->OpenFileNamed(SampleTheme());
    EXPECT_TRUE(Document().FilePath().empty()) << "a theme opens unnamed";
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(SameStage(Record(), 4, SampleDocument(), 4));
    EXPECT_EQ(Edit("themeNameEdit")->text(), QStringLiteral("Theme"));

    window->OpenFileNamed(StageFileOf(4));
    EXPECT_TRUE(SameStage(Record(), 0, SampleDocument(), 4)) << "stage 1 of a new document";
    EXPECT_TRUE(SameStage(Record(), 1, EmptyDocument(), 1));
    EXPECT_TRUE(Document().IsModified()) << "nothing of it is saved yet";
    EXPECT_TRUE(platform.Questions.empty()) << "no changes were at stake before";
}

TEST_F(OpenFilesTest, FileThatCannotBeReadLeavesTheDocument) {
    window->OpenFileNamed(dir / "missing.wr2");
    ASSERT_EQ(platform.Errors.size(), 1u);
    EXPECT_TRUE(platform.Errors[0].contains(QStringLiteral("missing.wr2")));
    WriteBytes(dir / "not-a-theme.bt2", std::vector<std::uint8_t>(64, 7));
    window->OpenFileNamed(dir / "not-a-theme.bt2");
    EXPECT_EQ(platform.Errors.size() + platform.Messages.size(), 2u);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(Document().FilePath().empty());
}

// A file name is the system's bytes: one that is not valid text opens, is
// shown as well as it can be, and is saved under its own name.
TEST_F(OpenFilesTest, FileWhoseNameIsNotTextOpensAndSavesUnderItsName) {
    const fs::path bad = dir / "bad\xff.wr2";
    WriteBytes(bad, ImageOf(SampleDocument()));
    window->OpenFileNamed(bad);
    EXPECT_TRUE(platform.Errors.empty());
    EXPECT_EQ(Document().FilePath(), bad);
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("bad\uFFFD.wr2")))
        << window->windowTitle().toStdString();
    Edit("themeNameEdit")->setText(QStringLiteral("changed"));
    Action("saveAction")->trigger();
    EXPECT_TRUE(platform.Errors.empty());
    EXPECT_EQ(ReadName(DocumentFromBytes(ReadBytes(bad)).ThemeName), "changed");
}

TEST_F(OpenFilesTest, ThemeMenuItemAsksAboutChangesFirst) {
    EditSomething();
    platform.Answers.push_back(Answer::Cancel);
    Action("openThemeFileAction")->trigger();
    EXPECT_TRUE(platform.OpenDialogs.empty()) << "cancelled before the dialog";
    EXPECT_TRUE(Document().IsModified());

    platform.Answers.push_back(false);  // let the changes go
    platform.FileChoices.push_back(Q(SampleTheme()));
    Action("openThemeFileAction")->trigger();
    ASSERT_EQ(platform.OpenDialogs.size(), 1u);
    EXPECT_EQ(platform.OpenDialogs[0].filter, QStringLiteral("テーマファイル(*.bt2)|*.bt2"));
    EXPECT_TRUE(SameStage(Record(), 4, SampleDocument(), 4));
    EXPECT_FALSE(Document().IsModified());
}

// Zoomed in, the view goes on under the buttons, scrolled out of sight: a
// stage file dropped there is not dropped on the view.
TEST_F(OpenFilesTest, StageFileDroppedOnlyOnTheShownPartOfTheViewFillsTheStage) {
    for (int step = 0; step < 10; ++step) Action("zoomInAction")->trigger();
    ASSERT_EQ(StageView()->CellPixels(), 64);
    const QRect shown = StageView()->visibleRegion().boundingRect();
    ASSERT_EQ(shown.size(), QSize(384, 384));
    Spin("stageSpin")->setValue(3);
    Drop(StageFileOf(4), StageView()->mapTo(window, shown.center()));
    EXPECT_TRUE(SameStage(Record(), 2, SampleDocument(), 4));

    const QPoint underTheButtons =
        StageView()->mapTo(window, QPoint(shown.left() + 50, shown.bottom() + 10));
    ASSERT_EQ(window->childAt(underTheButtons), Find<QWidget>(window, "paletteButton"));
    platform.Answers.push_back(false);  // let the changes go
    Drop(StageFileOf(5), underTheButtons);
    EXPECT_TRUE(SameStage(Record(), 0, SampleDocument(), 5)) << "stage 1 of a new document";
    EXPECT_TRUE(SameStage(Record(), 2, EmptyDocument(), 2)) << "the earlier stage went";
}

TEST_F(OpenFilesTest, DropsOpenFilesOrFillTheStageShown) {
    // A stage file on the stage view goes into the stage shown.
    Spin("stageSpin")->setValue(3);
    Drop(StageFileOf(4), OnStageView());
    EXPECT_TRUE(SameStage(Record(), 2, SampleDocument(), 4));
    EXPECT_TRUE(Document().CanUndo());

    // A work file anywhere opens, behind the question about the changes.
    platform.Answers.push_back(Answer::Cancel);
    Drop(WriteWork("dropped.wr2", SampleDocument()), OnPanel());
    EXPECT_TRUE(Document().FilePath().empty()) << "cancelled";
    platform.Answers.push_back(false);
    Drop(dir / "dropped.wr2", OnStageView());
    EXPECT_EQ(Document().FilePath(), dir / "dropped.wr2");

    // A picture on the stage view goes through the bitmap conversion.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(Q(dir / "four.png")));
    platform.DialogScripts.push_back([](QDialog& dialog) { dialog.reject(); });
    Drop(dir / "four.png", OnStageView());
    EXPECT_EQ(platform.ShownDialogs.size(), 1u);
}

// A picture in any format Qt reads, as a file or as the data of a drag from
// another program, converts into the stage shown wherever it lands.
TEST_F(OpenFilesTest, DroppedPicturesOfEveryFormatConvert) {
    const QByteArray gif = RedBlueGif();
    WriteBytes(dir / "two.gif", std::vector<std::uint8_t>(gif.begin(), gif.end()));
    const auto accept = [](QDialog& dialog) { dialog.accept(); };

    platform.DialogScripts.push_back(accept);
    Drop(dir / "two.gif", OnPanel());
    EXPECT_EQ(GetCell(Record(), 0, 11, 11).color, 0);
    EXPECT_EQ(GetCell(Record(), 0, 12, 11).color, 2);

    Spin("stageSpin")->setValue(2);
    QMimeData data;
    data.setData(QStringLiteral("image/gif"), gif);
    platform.DialogScripts.push_back(accept);
    Drop(data, OnStageView());
    EXPECT_TRUE(platform.DialogScripts.empty()) << "the dialog was not shown";
    EXPECT_TRUE(SameStage(Record(), 1, Record(), 0));
    EXPECT_TRUE(Document().IsModified());

    // Data that is no picture is not let in.
    QMimeData text;
    text.setText(QStringLiteral("two.gif"));
    QDragEnterEvent enter(OnPanel(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// The work files last opened or saved, newest first, with their full paths as
// hints; one that has gone is taken off the list when chosen.
TEST_F(OpenFilesTest, RecentFilesAreRememberedAndGoneOnesLeaveTheList) {
    QMenu* recent = Find<QMenu>(window, "recentMenu");
    for (int i = 0; i < kRecentFileLimit + 1; ++i)
        OpenWork(WriteWork("work" + std::to_string(i) + ".wr2", SampleDocument()));
    QList<QAction*> items = recent->actions();
    ASSERT_EQ(items.size(), kRecentFileLimit);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&1 work8.wr2"));
    EXPECT_EQ(items[0]->statusTip(), Q(dir / "work8.wr2"));
    EXPECT_EQ(items.back()->text(), QStringLiteral("&8 work1.wr2"));

    // Another editor started later finds the same list.
    ScriptedPlatform otherPlatform;
    MainWindow other(otherPlatform);
    EXPECT_EQ(Find<QMenu>(&other, "recentMenu")->actions().size(), kRecentFileLimit);

    fs::remove(dir / "work5.wr2");
    Action("recentFile4")->trigger();  // work5
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_TRUE(platform.Messages[0].contains(QStringLiteral("work5.wr2")));
    items = recent->actions();
    EXPECT_EQ(items.size(), kRecentFileLimit - 1);
    Action("recentFile4")->trigger();  // now work4
    EXPECT_EQ(Document().FilePath(), dir / "work4.wr2");
    EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("&1 work4.wr2"));
}

// What the editor remembers as it ends comes back in the next one: the
// dialogs' folders, the palette's tab and the bitmap conversion's options.
TEST_F(OpenFilesTest, EndingEditorLeavesItsSettingsForTheNext) {
    OpenWork(WriteWork("kept.wr2", SampleDocument()));
    Find<QTabWidget>(palette, "tabs")->setCurrentIndex(2);
    ConversionOptions options;
    options.import.overwrite = true;
    options.import.onePoint = true;
    options.dithering = Dithering::Ordered;
    options.join = BlockJoin::Tate;
    window->BitmapDialog().RecallOptions(options);
    Action("exitAction")->trigger();  // unmodified: it ends without a question

    ScriptedPlatform otherPlatform;
    MainWindow other(otherPlatform);
    EXPECT_EQ(Find<QTabWidget>(&other.Palette(), "tabs")->currentIndex(), 2);
    const ConversionOptions recalled = other.BitmapDialog().Options();
    EXPECT_TRUE(recalled.import.overwrite);
    EXPECT_FALSE(recalled.import.transparent);
    EXPECT_TRUE(recalled.import.onePoint);
    EXPECT_EQ(recalled.dithering, Dithering::Ordered);
    EXPECT_EQ(recalled.join, BlockJoin::Tate);
    otherPlatform.FileChoices.push_back(std::nullopt);
    Find<QAction>(&other, "openWorkFileAction")->trigger();
    ASSERT_EQ(otherPlatform.OpenDialogs.size(), 1u);
    EXPECT_EQ(otherPlatform.OpenDialogs[0].initialDir, Q(dir.path()));
}

// A settings file that is not what the editor wrote is ignored, never a crash.
TEST_F(OpenFilesTest, DamagedSettingsFileIsIgnored) {
    const QString path = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                   QStringLiteral("picoran"), QStringLiteral("editor"))
                             .fileName();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[palette]\ntab=99\nplace=@Point(\xff\x00\n\x01\x02 "
        "garbage\n[folders\nrecentFiles=@Invalid(");
    file.close();
    ScriptedPlatform otherPlatform;
    MainWindow other(otherPlatform);
    EXPECT_FALSE(Find<QMenu>(&other, "recentMenu")->isEnabled());
    EXPECT_EQ(Find<QTabWidget>(&other.Palette(), "tabs")->currentIndex(), 0);
    QFile::remove(path);
}

}  // namespace
}  // namespace picoran::test
