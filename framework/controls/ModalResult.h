// Results of a modal window or message box, with the values the ported
// windows compare against (a window closed by its close icon ends with
// mrCancel).
#pragma once

namespace controls {

enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

}  // namespace controls
