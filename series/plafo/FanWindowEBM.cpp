#include "series/plafo/FanWindowEBM.h"

namespace plafo {

TFrm_Detail_ZOVEBM::TFrm_Detail_ZOVEBM(TDM1& dm, QWidget* owner) : FanWindowBase(dm, FanKind::Ec, owner)
{
    setObjectName("Frm_Detail_ZOVEBM");
}

}  // namespace plafo
