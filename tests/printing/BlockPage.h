// Blocks drawn as an offer's driver draws them: on the first page of a
// document on the recording canvas, from a given line, and the device
// positions of grid points of that A4 page to compare with.
#pragma once

#include "printing/Impressions.h"
#include "printing/PageGrid.h"
#include "printing/RecordingCanvas.h"

#include <functional>

namespace printing {

// Runs `draw` on page 1 of a new document of `form` on its channel with
// LigneSuivante and LigneBloc at `line`.
inline void PrintOnFirstPage(TFrm_Impressions& form, const std::function<void()>& draw, int line = 100)
{
    form.PrintDocument([&] {
        form.Canvas().BeginDoc();
        form.SetEchelles();
        form.NoPage = 1;
        form.LigneSuivante = form.LigneBloc = line;
        draw();
    });
}

// The same on a form that records; the recording it leaves.
inline const RecordingCanvas& DrawOnFirstPage(TFrm_Impressions& form, const std::function<void()>& draw,
                                              int line = 100)
{
    PrintOnFirstPage(form, draw, line);
    return *form.Recording();
}

// Device position of a grid position on portrait A4, and of a grid rectangle.
namespace a4 {
inline QPoint At(double gx, double gy) { return PageGrid::ForPage(A4Width, A4Height).Pt(gx, gy); }

inline DeviceRect Box(double gx1, double gy1, double gx2, double gy2)
{
    return PageGrid::ForPage(A4Width, A4Height).Rect(gx1, gy1, gx2, gy2);
}
}  // namespace a4

}  // namespace printing
