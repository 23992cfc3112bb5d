// What the single-flow detail windows show of their fan, built without
// widgets: the identity panel, the value rows of the selection tab (AC: at
// the working point C and the duty point A; EC: at A, or at B with " (B)"
// on every caption when the fan falls short of the duty pressure), the
// data-sheet rows and the nominal installation grid. Each text carries the
// name of the label that shows it.
#pragma once

#include "fanunits/Candidates.h"
#include "fanunits/windows/CandidateView.h"

#include <QString>

#include <vector>

namespace singleflow {

// The captions of the four sound grids: each grid's title, then the caption
// its total follows.
inline constexpr const char* kSoundCaptionKeys[8] = {"txt0403", "txt0404", "txt0405", "txt0406",
                                                     "txt0407", "txt0408", "txt0049", "txt0050"};

struct LabelText {
    QString name, text;
};

struct DetailContent {
    std::vector<LabelText> identity;   // Label9, Label19, Label49 (AC), Label10, Label20 / Label44
    std::vector<LabelText> rows;       // selection tab, row by row: caption, qualifier, value, unit
    int columnsPerRow = 4;
    std::vector<LabelText> dataSheet;  // caption, value pairs
    // The nominal grids: AC StringGrid6 (2 header rows) and StringGrid7
    // (2 data rows); EC StringGrid6 alone (2 header rows, 1 data row).
    std::vector<std::vector<QString>> grid6, grid7;
    QString soundHeading;  // Label43
    QString qualifier;     // AC: empty; EC: " (A)" or " (B)"
};

DetailContent AcDetail(const fanunits::VAZ_fans& r, float flowFactor, const fanunits::TextOf& txt);
DetailContent EcDetail(const fanunits::TECM_fans& r, float flowFactor, const fanunits::TextOf& txt);

// The text of the label `name` in a content, empty when it has none.
QString LabelTextOf(const DetailContent& content, const QString& name);

}  // namespace singleflow
