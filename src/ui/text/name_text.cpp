/*
 * Converts names between code page bytes and QString, with a fresh stateless converter for each
 * call.
 */
#include "ui/text/name_text.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace picoran {

namespace {
constexpr const char* kNameCodec = "windows-31j";
}

QString NameText(std::string_view bytes) {
    QStringDecoder decoder(kNameCodec, QStringConverter::Flag::Stateless);
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string NameBytes(const QString& text) {
    QStringEncoder encoder(kNameCodec, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder(text);
    return bytes.toStdString();
}

std::string NameBytesForText(const QString& text, const std::string& originalBytes) {
    // Compared as text, since code page 932 has several byte codes for some characters and
    // encoding again could pick another.
    if (NameText(originalBytes) == text) return originalBytes;
    return NameBytes(text);
}

QValidator::State NameValidator::validate(QString& input, int&) const {
    if (input.size() > kTypedNameLimit) return Invalid;
    QStringEncoder encoder(kNameCodec, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder(input);
    // The error flag is known only once the bytes are made. Nine kana pass the length test but
    // take 18 bytes, so they are refused.
    if (encoder.hasError() || bytes.size() > kTypedNameLimit) return Invalid;
    return Acceptable;
}

}  // namespace picoran
