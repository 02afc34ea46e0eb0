// The text of a failed command's error report: the common failures that the
// system reports (a file not found, no permission, a folder, no space, a
// read-only file system, a file or a name too long) and the program's own
// refusals in its own words, any other failure of the system in the system's
// words in parentheses. Control characters are written out.
#pragma once

#include <QString>
#include <exception>

namespace picoran {

QString ErrorText(const std::exception& error);
// The report of a failure that says nothing of itself.
QString UnknownErrorText();

}  // namespace picoran
