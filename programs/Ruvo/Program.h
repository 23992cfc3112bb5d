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
// first reads the catalogue; the second lists the one given (main.cpp reads
// it while the program's fonts are prepared).
std::unique_ptr<QWidget> StartCoilProgram(TDM1& dm);
std::unique_ptr<QWidget> StartCoilProgram(TDM1& dm, CoilCatalogue catalogue);

}  // namespace coils
