// The dimension drawings the configuration and fan windows open in the
// drawing viewer: drawing N is "N.wmf" of the program's Drawings folder (an
// SVG file of that base name, see framework/Pictures.h).
#pragma once

class QWidget;
class TDM1;

namespace plafo {

// Whether drawing `number` is installed. When it is not, the user is told
// which drawing is missing (a message over `owner`) and false is returned,
// so that no empty viewer opens.
bool DrawingInstalled(TDM1& dm, QWidget* owner, int number);

}  // namespace plafo
