// The offer page layout: every page is a grid 467.6 units wide and 674.4
// units high, drawn on a page measured in device units (tenths of a
// millimetre, A4 portrait 2100 × 2970). The scales are held in single
// precision and grid positions become device positions by truncation (a few
// places round instead); both are reproduced exactly, because the page
// printers' frames and texts meet on these integers.
#pragma once

#include <QPoint>

namespace printing {

// A4 in device units (tenths of a millimetre).
inline constexpr int A4Width = 2100;
inline constexpr int A4Height = 2970;

// Fixed lines and columns of the offer page layout, in grid units.
namespace layout {
inline constexpr int FirstLine = 10;         // LigneSuivante on a new page
inline constexpr int PageLimit = 640;        // a block reaching it goes to the next page
inline constexpr int LinePitch = 8;          // one text line of a block
inline constexpr int DescriptionLines = 30;  // lines of a description counted and printed
inline constexpr int FrameLeft = 30;
inline constexpr int FrameRight = 450;
inline constexpr int TextIndent = 35;
}  // namespace layout

// A rectangle in device units given by its corners, left-top (x1, y1) and
// right-bottom (x2, y2), as the page printers name them. The constructor is
// explicit so that a braced list of grid values is never taken for device
// units by mistake.
struct DeviceRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    DeviceRect() = default;
    explicit DeviceRect(int left, int top, int right, int bottom) : x1(left), y1(top), x2(right), y2(bottom) {}
    int Width() const { return x2 - x1; }
    int Height() const { return y2 - y1; }
    QPoint TopLeft() const { return {x1, y1}; }
    // Shrunk by d device units on every side (the inset cells of the certificates).
    DeviceRect Inset(int d) const { return DeviceRect(x1 + d, y1 + d, x2 - d, y2 - d); }
    bool operator==(const DeviceRect&) const = default;
};

// Grid-to-device conversion of one document (EchelleX, EchelleY).
struct PageGrid {
    static constexpr double Width = 467.6;
    static constexpr double Height = 674.4;

    float EchelleX = 0;  // device units per horizontal grid unit
    float EchelleY = 0;  // device units per vertical grid unit

    // Scales of a page of `width` × `height` device units, in single precision.
    static PageGrid ForPage(int width, int height);

    // Truncated toward zero, as every block prints.
    int X(double gx) const;
    int Y(double gy) const;
    QPoint Pt(double gx, double gy) const { return {X(gx), Y(gy)}; }
    DeviceRect Rect(double gx1, double gy1, double gx2, double gy2) const
    {
        return DeviceRect(X(gx1), Y(gy1), X(gx2), Y(gy2));
    }

    // Rounded (halves to even), where a block rounds instead of truncating.
    int XRounded(double gx) const;
    int YRounded(double gy) const;
    QPoint PtRounded(double gx, double gy) const { return {XRounded(gx), YRounded(gy)}; }
    DeviceRect RectRounded(double gx1, double gy1, double gx2, double gy2) const
    {
        return DeviceRect(XRounded(gx1), YRounded(gy1), XRounded(gx2), YRounded(gy2));
    }
};

// Geometry of a framed text block of n lines starting at line `start`, with
// or without a bold title (description, control box, casing, coil module
// blocks): where the frame ends, where line i (1..n) stands and the line
// below the block.
struct FramedBlock {
    int start = 0;
    int lines = 0;
    bool titled = false;

    int TitleY() const { return start + 3; }
    int Bottom() const { return start + layout::LinePitch * lines + (titled ? 16 : 8); }
    int LineY(int i) const { return titled ? start + 4 + layout::LinePitch * i : start + layout::LinePitch * i - 4; }
    int Next() const { return start + layout::LinePitch * lines + (titled ? 20 : 12); }
};

}  // namespace printing
