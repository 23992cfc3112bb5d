/*
 * Hides two group boxes of the given menu, leaving their contents untouched.
 */
#include "catalogue/vertical/rotary/StartWindow.h"

#include <QGroupBox>

namespace verticalrotary {

void PrepareStartWindow(catalogue::TFrm_Menu& menu)
{
    menu.GroupBox1->hide();
    menu.GroupBox2->hide();
}

}  // namespace verticalrotary
