/*
 * Passes the box's model key, application item and both flow texts unchanged to the Plafo coil
 * window, whose behaviour it keeps.
 */
#include "series/zh_tovira/CoilWindow.h"

namespace zh {

TFrm_HRsBA_batteries::TFrm_HRsBA_batteries(TDM1& dm, const QString& modelKey, int application,
                                           const QString& flowM3h, const QString& flowLs, QWidget* owner)
    : TFrm_HRplBA_batteries(dm, plafo::CoilModuleContext{modelKey, application, flowM3h, flowLs}, owner)
{
    setObjectName("Frm_HRsBA_batteries");
}

}  // namespace zh
