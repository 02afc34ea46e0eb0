// Runs a handler's work so that no exception crosses the event loop: a failure
// becomes the standard error report and ends the command where it failed.
#pragma once

#include <QString>
#include <exception>
#include <utility>

#include "ui/platform/platform.h"
#include "ui/text/error_text.h"

namespace picoran {

template <class Work>
void RunGuarded(Platform& platform, Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& e) {
        platform.ReportError(ErrorText(e));
    } catch (...) {
        platform.ReportError(UnknownErrorText());
    }
}

}  // namespace picoran
