#include "framework/controls/Guard.h"

#include "framework/controls/MessageDlg.h"

namespace controls {

bool Guard(QWidget* owner, const std::function<void()>& handler, const FailureText& describe)
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        ShowMessage(owner, describe ? describe(e) : QString::fromStdString(e.what()));
        return false;
    }
}

}  // namespace controls
