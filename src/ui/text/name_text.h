// Theme and author names between the document's code-page-932 bytes and the
// name edits, and the validator that keeps a typed name within its field.
#pragma once

#include <QString>
#include <QValidator>
#include <string>
#include <string_view>

#include "model/document.h"

namespace picoran {

// A typed name leaves room for the terminating zero of its 17-byte field.
inline constexpr int kTypedNameLimit = static_cast<int>(kNameFieldSize) - 1;

QString NameText(std::string_view bytes);

// Characters that code page 932 cannot hold become its substitute character.
std::string NameBytes(const QString& text);

// What a save stores for an edit's text: the bytes the name came with, as long
// as the text still reads as them, so a name nobody edited goes back unchanged.
std::string NameBytesForText(const QString& text, const std::string& originalBytes);

// Accepts at most 16 characters that code page 932 can hold in at most 16 bytes.
class NameValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace picoran
