/*
 * Looks for the drawing's "N.wmf" through ResolvePicture, where an empty path means missing and
 * leads to the message with the drawing's number.
 */
#include "series/plafo/Drawings.h"

#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/controls/MessageDlg.h"

#include <QString>

namespace plafo {

bool DrawingInstalled(TDM1& dm, QWidget* owner, int number)
{
    const QString name = QString::number(number);
    if (!ResolvePicture(dm.DrawingsFolder(), name + ".wmf").isEmpty())
        return true;
    controls::ShowMessage(owner, dm.Txt("txt1350") + " " + name);
    return false;
}

}  // namespace plafo
