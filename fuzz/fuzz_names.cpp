// Any bytes as a name field, decoded from code page 932 as picoran-tool prints
// it and as the editor shows it, and any text as typed into a name edit.
// Both decoders give the same characters for a well-formed name of printable
// characters; an unedited name goes back byte for byte; an edited one as its
// text; a name the edit accepts fits its field and reads back as typed.
#include <QString>
#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "cli/cp932.h"
#include "fuzz_check.h"
#include "model/document.h"
#include "ui/text/name_text.h"

using picoran::fuzz::Check;

namespace {

using namespace picoran;

bool IsUtf8(const std::string& text) {
    return QString::fromUtf8(text).toUtf8().toStdString() == text;
}

// No replacement character and no control character: the two decoders are
// held to agree only here (they differ on what to show for broken bytes).
bool IsPrintableText(const QString& text) {
    return std::ranges::none_of(text, [](QChar ch) {
        return ch == QChar::ReplacementCharacter || ch.unicode() < 0x20 || ch.unicode() == 0x7F;
    });
}

void CheckField(std::span<const std::uint8_t> input) {
    NameField field{};
    std::memcpy(field, input.data(), std::min(input.size(), kNameFieldSize));
    const std::string bytes = ReadName(field);

    const std::string printed = cli::Cp932ToUtf8(bytes);
    Check(IsUtf8(printed));
    const QString shown = NameText(bytes);
    if (IsPrintableText(QString::fromUtf8(printed))) {
        Check(shown == QString::fromUtf8(printed));
        Check(NameText(NameBytes(shown)) == shown);
    }
    Check(NameBytesForText(shown, bytes) == bytes);
    const QString edited = shown + QStringLiteral("名");
    Check(NameBytesForText(edited, bytes) == NameBytes(edited));
}

void CheckTyped(std::span<const std::uint8_t> input) {
    QString typed = QString::fromUtf8(reinterpret_cast<const char*>(input.data()),
                                      static_cast<qsizetype>(input.size()));
    int position = 0;
    if (NameValidator().validate(typed, position) != QValidator::Acceptable) return;
    const std::string bytes = NameBytes(typed);
    Check(bytes.size() <= static_cast<std::size_t>(kTypedNameLimit));
    Check(NameText(bytes) == typed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if (data[0] & 1)
        CheckTyped(rest);
    else
        CheckField(rest);
    return 0;
}
