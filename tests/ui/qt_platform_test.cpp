// The Qt side of the platform layer: its real dialogs, answered while they are
// open as a user would answer them.
#include "ui/platform/qt_platform.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <functional>

#include "shown_language.h"
#include "support/gif_file.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"
#include "ui/pictures/rgb_picture.h"

namespace picoran::test {
namespace {

// Runs `answer` on the dialog of the given kind once it is open. Any other
// dialog is cancelled, so that a test fails rather than waits.
template <class Dialog>
void WhenOpen(std::function<void(Dialog&)> answer, int triesLeft = 100) {
    // The lambda copies what it needs because WhenOpen has returned by the time the timer fires.
    // One check every 10 ms, starting from 100 tries, gives the dialog about a second to open.
    QTimer::singleShot(10, [answer, triesLeft] {
        QWidget* open = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<Dialog*>(open)) return answer(*dialog);
        // Rejecting ends the wrong dialog's own event loop, so the platform call under test
        // returns and the failure below is reported.
        if (auto* other = qobject_cast<QDialog*>(open)) other->reject();
        if (open || triesLeft == 0) return ADD_FAILURE() << "the expected dialog did not open";
        // Reached only while no modal window is open. Setting a new timer instead of looping here
        // gives control back to the event loop, without which the dialog could not open.
        WhenOpen(answer, triesLeft - 1);
    });
}

// QMessageBox ignores Esc and close() when it has no escape button, so the last two cases also
// need No to act as one.
TEST(QtPlatform, YesNoBoxAnswersNoUnlessYesIsChosen) {
    const struct {
        const char* how;
        std::function<void(QMessageBox&)> answer;
        bool expected;
    } cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"close box", [](QMessageBox& box) { box.close(); }, false},
    };
    QtPlatform platform;
    for (const auto& c : cases) {
        // The answer is queued before the question is asked, because AskYesNo returns only once
        // the box has closed.
        WhenOpen<QMessageBox>(c.answer);
        EXPECT_EQ(platform.AskYesNo(QStringLiteral("保存しますか？")), c.expected) << c.how;
    }
}

// The question about unsaved changes: Esc and the close box decide nothing.
TEST(QtPlatform, YesNoCancelBoxCancelsUnlessYesOrNoIsChosen) {
    // Esc and the close box must give Cancel and not No, so that a caller can tell a refusal from
    // no decision. The letters are sent without Alt.
    const struct {
        const char* how;
        std::function<void(QMessageBox&)> answer;
        Answer expected;
    } cases[] = {
        {"はい", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, Answer::Yes},
        {"いいえ", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, Answer::No},
        {"キャンセル", [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); },
         Answer::Cancel},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, Answer::Cancel},
        {"close box", [](QMessageBox& box) { box.close(); }, Answer::Cancel},
        // The access letters, as the yes/no questions have them.
        {"Y", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Y); }, Answer::Yes},
        {"N", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_N); }, Answer::No},
        {"C", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_C); }, Answer::Cancel},
    };
    QtPlatform platform;
    for (const auto& c : cases) {
        QStringList captions;
        // Capturing by reference holds here: AskYesNoCancel does not return before the box closes,
        // so `captions` and `c` outlive the lambda's run.
        WhenOpen<QMessageBox>([&](QMessageBox& box) {
            // The captions are read by button kind and not by position, since the order on screen
            // depends on the style. They are read before the answer, which closes the box.
            for (const auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                captions << box.button(button)->text();
            c.answer(box);
        });
        EXPECT_EQ(platform.AskYesNoCancel(QStringLiteral("保存しますか？")), c.expected) << c.how;
        EXPECT_EQ(captions.join(QLatin1Char('/')),
                  QStringLiteral("はい(&Y)/いいえ(&N)/キャンセル(&C)"));
    }
}

// Where no window manager gives the keys back, the window that a box or a
// dialog was opened for takes them again when it closes.
TEST(QtPlatform, WindowGetsTheKeysBackWhenABoxCloses) {
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtPlatform platform;
    platform.SetParentWindow(&window);
    // Wrapping each call as a function without arguments lets one loop make the same check for all
    // three kinds of box.
    const std::function<void()> boxes[] = {
        [&] { platform.ShowMessage(QStringLiteral("保存しました。")); },
        [&] { platform.AskYesNo(QStringLiteral("よろしいですか？")); },
        [&] { platform.AskYesNoCancel(QStringLiteral("保存しますか？")); },
    };
    for (const auto& box : boxes) {
        WhenOpen<QMessageBox>([](QMessageBox& open) {
            // The box must first have taken the activation; otherwise the window being active
            // afterwards would prove nothing.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&open));
            // done() ends the box without a click, so the same answer serves all three kinds
            // whatever buttons they have.
            open.done(QMessageBox::No);
        });
        box();
        // Activation arrives through the event loop, so the test waits for it instead of looking
        // once.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QDialog dialog(&window);
    // The dialog is at hand here, so no search for the active modal window is needed. Naming it as
    // the timer's context drops the call if the dialog is destroyed first.
    QTimer::singleShot(10, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.reject();
    });
    platform.ShowModal(dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A box asked while another of the editor's windows was active (the stage
// overview) gives the keys back to that window, not to the main window.
TEST(QtPlatform, TheWindowThatAskedGetsTheKeysBack) {
    QWidget window;
    window.show();
    // Qt::Tool makes the child a window of its own, which can be active while its parent is not.
    QWidget overview(&window, Qt::Tool);
    overview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overview));
    overview.activateWindow();
    // The overview has to be active before the message is shown, or it would not be the window
    // that asked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return overview.isActiveWindow(); }));
    QtPlatform platform;
    // The main window is the registered parent although the overview is active, so handing the
    // keys to the parent every time would fail this test.
    platform.SetParentWindow(&window);
    WhenOpen<QMessageBox>([](QMessageBox& open) { open.done(QMessageBox::Ok); });
    platform.ShowMessage(QStringLiteral("ステージは16までです。これ以上入りません。"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return overview.isActiveWindow(); }));
}

// The window's own control for the keys (its focus proxy) has them again when
// a box closes, whichever control had them before.
TEST(QtPlatform, KeysGoBackToTheWindowsOwnControlWhenABoxCloses) {
    QWidget window;
    auto* home = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    // With the proxy set, focus given to the window itself lands in `home`.
    window.setFocusProxy(home);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus is moved away from `home` first. Merely restoring the control that had it before the
    // box would give `other` and fail the check at the end.
    other->setFocus();
    QtPlatform platform;
    platform.SetParentWindow(&window);
    WhenOpen<QMessageBox>([](QMessageBox& open) { open.done(QMessageBox::Ok); });
    platform.ShowMessage(QStringLiteral("保存しました。"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return home->hasFocus(); }));
}

// A long question stays on its lines, whole words and all, and the box is wide
// enough for a title bar to show the program's name whole, in either language.
class MessageBoxInLanguage : public ::testing::TestWithParam<Language> {
  public:
    // The language shown is shared by the whole process. TearDown runs even after a failed
    // assertion, so later tests that compare source texts do not meet a leftover translation.
    void SetUp() override { ShowInLanguage(GetParam()); }
    void TearDown() override { ShowSourceTexts(); }
};

TEST_P(MessageBoxInLanguage, KeepsItsLinesAndTitleWhole) {
    // Context and source text are the lookup key: if either differs from the translated entry,
    // translate() returns the Japanese text and the English run would measure the wrong words. The
    // Japanese source gives three lines, one from the first text and two from the second.
    const QString question =
        QCoreApplication::translate(
            "picoran::MainWindow",
            "「ぴこらん」で使用できるテーマファイルとして保存します。よろしいですか？") +
        QLatin1Char('\n') +
        QCoreApplication::translate("picoran::MainWindow",
                                    "作業ファイルは保存されていません。保存しますか？\nテーマファ"
                                    "イルはエディタで再編集できません。");
    QtPlatform platform;
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
        // This is the object name Qt itself gives to the text label of a QMessageBox.
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        // Each line is measured by itself, since a label narrower than its longest line would have
        // to wrap or cut it.
        for (const QString& line : question.split(QLatin1Char('\n')))
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(line))
                << line.toStdString();
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(platform.AskYesNo(question));
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), EditorTitle());
        // The title must fit with 100 pixels to spare: a title 240 pixels wide needs a box of at
        // least 340.
        EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(box.windowTitle()) + 100);
        box.accept();
    });
    platform.ShowMessage(
        QCoreApplication::translate("picoran::MainWindow", "%1\nに保存しました。").arg("a.wr2"));
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
        // text() still holds the & of the access letter, so the width asked for is slightly more
        // than the caption as drawn.
        for (QAbstractButton* button : box.buttons())
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()))
                << button->text().toStdString();
        box.button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(platform.AskYesNoCancel(question), Answer::Cancel);
}

// Every language runs as a test of its own, with LanguageName supplying the suffix that tells them
// apart in a failure.
INSTANTIATE_TEST_SUITE_P(BothLanguages, MessageBoxInLanguage, kBothLanguages, LanguageName);

// Both contexts belong to Qt, not to the editor. Showing English after Japanese also proves that
// the Japanese texts are taken away again, as translate() then gives back the source text.
TEST(QtTranslation, QtsOwnTextsFollowTheLanguageShown) {
    ShowInLanguage(Language::Japanese);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("開く(&O)"))
        << "qtbase_ja is not installed (qt6-translations-l10n)";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QStringLiteral("キャンセル"));
    ShowInLanguage(Language::English);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Open"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // A plain TEST has no TearDown, so the source texts are put back by hand. The checks above are
    // EXPECTs, which do not return early, so this line is reached even when they fail.
    ShowSourceTexts();
}

TEST(QtPlatform, FileDialogShowsEachFilterOnceAndStartsInItsFolder) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    FileDialogSpec spec;
    // Labels and patterns alternate, separated by |. QtNameFilters appends the patterns to a label
    // that already names them, as in "ビットマップ (*.bmp) (*.bmp)", yet the list must show them once.
    spec.filter =
        QStringLiteral("作業ファイル(*.wr2;*.wrk)|*.wr2;*.wrk|ビットマップ (*.bmp)|*.bmp");
    spec.initialDir = folder;
    QStringList shown;
    QString startedIn;
    WhenOpen<QFileDialog>([&](QFileDialog& box) {
        // If the combo box is not found, `shown` stays empty and the comparison after the dialog
        // fails.
        if (const auto* types = box.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
        startedIn = box.directory().absolutePath();
        box.reject();
    });
    QtPlatform platform;
    EXPECT_FALSE(platform.ChooseOpenFile(spec));
    EXPECT_EQ(shown.join(QStringLiteral(" | ")).toStdString(),
              "作業ファイル(*.wr2;*.wrk) | ビットマップ (*.bmp)");
    EXPECT_EQ(startedIn, QDir(folder).absolutePath());
}

// The clipboard's picture in any format Qt reads, as ARGB32 with its alpha,
// whose colours alpha does not change; nothing when it holds no picture.
TEST(QtPlatform, ClipboardPictureComesInEveryReadableFormat) {
    QImage translucent(2, 1, QImage::Format_ARGB32);
    // An alpha of 10 tells dropping from blending: red blended over black would come out near 10,
    // while the check below wants the full 255.
    translucent.setPixel(0, 0, qRgba(255, 0, 0, 10));
    translucent.setPixel(1, 0, qRgba(0, 0, 255, 255));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(translucent.save(&buffer, "PNG"));
    const struct {
        const char* name;
        const char* mimeType;  // none: the picture itself
        QByteArray bytes;
    } cases[] = {
        {"picture", nullptr, {}},
        {"gif data", "image/gif", RedBlueGif()},
        {"png data", "image/png", png},
    };
    QtPlatform platform;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No parent and no delete: the clipboard takes ownership in setMimeData.
        auto* data = new QMimeData;
        if (c.mimeType)
            data->setData(QString::fromLatin1(c.mimeType), c.bytes);
        else
            data->setImageData(translucent);
        QApplication::clipboard()->setMimeData(data);
        const QImage picture = platform.ClipboardPicture().picture;
        ASSERT_EQ(picture.size(), QSize(2, 1));
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
        EXPECT_EQ(ToRgbPicture(picture).pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(ToRgbPicture(picture).pixel(1, 0), qRgb(0, 0, 255));
        // Only the second pixel's alpha is compared, because it is opaque in all three cases while
        // the first is not.
        EXPECT_EQ(qAlpha(picture.pixel(1, 0)), 255);
    }
    auto* text = new QMimeData;
    text->setText(QStringLiteral("no picture"));
    QApplication::clipboard()->setMimeData(text);
    EXPECT_EQ(platform.ClipboardPicture().problem, PictureProblem::Missing);
}

// Every column of the file list and every place in the side bar shows its text
// whole: the name, the size, the type, the date.
// The cells go on the system clipboard beside a picture that image programs
// take; the clipboard read back gives both, and without cells gives none.
TEST(QtPlatform, ClipboardCarriesCellsWithTheirPicture) {
    QtPlatform platform;
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    // The length is given because the data ends in a zero byte. Without it the constructor would
    // stop there and keep 10 bytes instead of 11.
    const QByteArray cells("PCRG\x01\x01\x01\x01\x02\x03\x00", 11);
    platform.SetClipboardCells(cells, picture);
    EXPECT_EQ(platform.ClipboardCells(), cells);
    EXPECT_EQ(ToRgbPicture(platform.ClipboardPicture().picture), picture);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(data->hasImage());
    // The PNG bytes are decoded separately from hasImage(), for programs that look for that format
    // by its MIME name.
    EXPECT_EQ(QImage::fromData(data->data(QStringLiteral("image/png")), "PNG"), picture);

    // Setting text replaces everything on the clipboard, so cells remembered anywhere else would
    // show up in the next check.
    QApplication::clipboard()->setText(QStringLiteral("text"));
    EXPECT_TRUE(platform.ClipboardCells().isEmpty());
}

TEST(QtPlatform, FileDialogColumnsShowTheirTextsWhole) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    QFile file(QDir(folder).filePath(QStringLiteral("ながい名前のテーマの作業ファイル.wr2")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(27708, '\0'));
    // Closing writes out the buffered bytes, so the dialog finds the file at its full size.
    file.close();
    FileDialogSpec spec;
    spec.filter = QStringLiteral("作業ファイル(*.wr2)|*.wr2");
    spec.initialDir = folder;
    WhenOpen<QFileDialog>([&](QFileDialog& box) {
        auto* list = box.findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* places = box.findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_TRUE(list && places);
        // The columns belong to the detail view, so the dialog is switched to it before they are
        // measured.
        box.setViewMode(QFileDialog::Detail);
        // The dialog's model reads the folder in the background. Before the first row arrives
        // there is no file text to measure.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) > 0; }));
        QTest::qWait(100);  // the columns follow the rows that came in
        const QHeaderView* header = list->header();
        // sizeHintForColumn is protected in QTreeView but public in QAbstractItemView, hence the
        // cast.
        for (int column = 0; column < header->count(); ++column)
            EXPECT_GE(header->sectionSize(column),
                      static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column))
                << "column " << column;
        // The viewport is measured, not the whole list, because a frame or scroll bar takes width
        // that the text cannot use.
        for (int row = 0; row < places->model()->rowCount(); ++row) {
            const QModelIndex place = places->model()->index(row, 0);
            EXPECT_GE(places->viewport()->width(), places->sizeHintForIndex(place).width())
                << place.data().toString().toStdString();
        }
        box.reject();
    });
    QtPlatform platform;
    EXPECT_FALSE(platform.ChooseOpenFile(spec));
}

TEST(QtPlatform, SavedNameGetsTheDefaultExtension) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    FileDialogSpec spec;
    spec.filter = QStringLiteral("作業ファイル(*.wr2)|*.wr2");
    spec.defaultExt = QStringLiteral("wr2");
    spec.initialDir = folder;
    WhenOpen<QFileDialog>([](QFileDialog& box) {
        auto* name = box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("stage"));
        // Return in the name field accepts the dialog as the save button would.
        QTest::keyClick(name, Qt::Key_Return);
    });
    QtPlatform platform;
    ASSERT_TRUE(platform.ChooseSaveFile(spec));
    // The spec carries the result too: "stage" typed in the folder comes back in fileName as the
    // full path ending in stage.wr2, with native separators.
    EXPECT_EQ(spec.fileName, QDir::toNativeSeparators(QDir(folder).filePath("stage.wr2")));
}

}  // namespace
}  // namespace picoran::test
