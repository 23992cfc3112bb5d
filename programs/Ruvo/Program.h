// The coil program assembled: its settings, its main window, and the offer
// printing the offer dialogs print with.
#pragma once

#include <memory>

class QWidget;
class TDM1;

namespace coils {

struct CoilCatalogue;

// Writes the program's own defaults, reads its price settings, creates the
// coil window and connects the offer dialogs to the coil documents. The
// window reads the catalogue, or lists the one given (read before the
// program's fonts: main.cpp).
std::unique_ptr<QWidget> StartCoilProgram(TDM1& dm);
std::unique_ptr<QWidget> StartCoilProgram(TDM1& dm, CoilCatalogue catalogue);

}  // namespace coils
