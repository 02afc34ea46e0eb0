/*
 * Turns a caught exception into the text an error report shows. ErrorText picks the path by the
 * exception's dynamic type: a FileError goes through FileErrorText, a file system error with a
 * generic code gets its path and a reason, and anything else keeps its own what(). A FileError's
 * message is translated by cutting a known reason off its end and putting translated words there,
 * so what stands before the reason is kept as it was.
 */
#include "ui/text/error_text.h"

#include <QCoreApplication>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "formats/file_io.h"
#include "ui/platform/file_names.h"
#include "ui/text/shown_text.h"
#include "ui/text/translated_texts.h"

namespace picoran {

namespace {

// An empty result sends ReasonOfSystem to the system's own wording.
std::optional<QString> CommonReason(int error) {
    switch (error) {
        case ENOENT:
            return QCoreApplication::translate("picoran::ErrorText",
                                               "ファイルまたはフォルダが見つかりません");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("picoran::ErrorText",
                                               "アクセスが許可されていません");
        case EISDIR:
            return QCoreApplication::translate("picoran::ErrorText",
                                               "ファイルではなくフォルダです");
        // A used-up quota reads as a full disk; the guard is for platforms whose headers lack
        // EDQUOT.
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return QCoreApplication::translate("picoran::ErrorText", "ディスクの空きが足りません");
        case EROFS:
            return QCoreApplication::translate("picoran::ErrorText",
                                               "読み込み専用のファイルシステムです");
        case EFBIG:
            return QCoreApplication::translate("picoran::ErrorText", "ファイルが大きすぎます");
        case ENAMETOOLONG:
            return QCoreApplication::translate("picoran::ErrorText", "ファイル名が長すぎます");
        default:
            return std::nullopt;
    }
}

// The common reason, or what failed with the system's words in parentheses.
QString ReasonOfSystem(int error, const std::string& systemText, const QString& failed) {
    if (std::optional<QString> common = CommonReason(error)) return *common;
    return QCoreApplication::translate("picoran::ErrorText", "%1（%2）")
        .arg(failed, QString::fromStdString(systemText));
}

// The message with its ending reason put in other words, when it ends so.
std::optional<QString> Reworded(const std::string& message, const std::string& reason,
                                const QString& words) {
    // An empty reason would match the end of every message and append the words to the whole of
    // it. With the reason "too big", "a.wr2: too big" keeps "a.wr2: " and gets the new words after
    // it.
    if (reason.empty() || !message.ends_with(reason)) return std::nullopt;
    return QString::fromStdString(message.substr(0, message.size() - reason.size())) + words;
}

std::optional<QString> FileErrorText(const FileError& error) {
    const std::string message = error.what();
    if (const char* reason = error.reason()) {
        // Its values are numbers and kinds of file, which are translated too.
        QString words = Translated(kFileErrorTexts, reason);
        // Each arg call fills the lowest-numbered marker left, so the values go in by their order
        // even where a translation places the markers differently.
        for (const std::string& value : error.values())
            words = words.arg(Translated(kFileErrorTexts, value.c_str()));
        // The message holds the untranslated reason with its values filled in, so that form is
        // what must be cut, not the bare pattern.
        return Reworded(message, FilledReason(reason, error.values()), words);
    }
    if (const int system = error.systemError()) {
        const std::string systemText = SystemReason(system);
        return Reworded(
            message, systemText,
            ReasonOfSystem(
                system, systemText,
                error.kind() == FileErrorKind::CannotWrite
                    ? QCoreApplication::translate("picoran::ErrorText", "書き込めません")
                    : QCoreApplication::translate("picoran::ErrorText", "読み込めません")));
    }
    // With neither a reason nor a system error, the fixed endings are tried in turn; if none fits,
    // the empty result makes ErrorText show the message as it came.
    if (std::optional<QString> text = Reworded(
            message, kNotWritableKindReason,
            QCoreApplication::translate("picoran::ErrorText",
                                        "ファイルでもデバイスでも名前付きパイプでもありません")))
        return text;
    if (std::optional<QString> text = Reworded(
            message, kNotRegularFileReason,
            QCoreApplication::translate("picoran::ErrorText", "通常のファイルではありません")))
        return text;
    return Reworded(message, kUnknownFormatMessage,
                    QCoreApplication::translate("picoran::ErrorText", "形式が異なります！"));
}

}  // namespace

QString ErrorText(const std::exception& error) {
    std::optional<QString> text;
    if (const auto* file = dynamic_cast<const FileError*>(&error)) {
        text = FileErrorText(*file);
    } else if (const auto* system = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
               system && system->code().category() == std::generic_category()) {
        // CommonReason compares the value with errno constants, which only the generic category is
        // sure to use; a code of another category falls through to what().
        text = PathText(system->path1()) + QStringLiteral(": ") +
               ReasonOfSystem(system->code().value(), system->code().message(),
                              QCoreApplication::translate("picoran::ErrorText", "扱えません"));
    }
    return ShownText(text ? *text : QString::fromUtf8(error.what()));
}

QString UnknownErrorText() {
    return QCoreApplication::translate("picoran::ErrorText", "原因の分からないエラーが起きました");
}

}  // namespace picoran
