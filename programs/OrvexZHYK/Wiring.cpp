#include "programs/OrvexZHYK/Wiring.h"

#include "series/zh_tovira/FanWindow.h"
#include "series/zh_tovira/MainWindow.h"
#include "series/zh_tovira/StartWindow.h"
#include "series/zh_tovira/print/OfferWiring.h"

namespace zh {

void ConnectWindows(plafo::TFrm_Menu& menu)
{
    menu.OpenConfiguration = OpenConfigurationWindow;
    InstallProgramWindows(menu);
    InstallZhFanWindow();
    ConnectOffer();
}

}  // namespace zh
