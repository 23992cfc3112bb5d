// The names every program shows of itself: the application title (the
// start-error message and the message boxes) and the series caption of the
// shared windows (currency, company, units, mark-up help, About, translation
// editor, drawing viewer, offer dialogs): the text of the caption key and
// the suffix, " Serie" in the series programs and " Catalog" in the
// catalogue programs.
#include "programs/Femo/Profile.h"
#include "programs/Hamora/Profile.h"
#include "programs/Kelto/Profile.h"
#include "programs/Kvadra/Profile.h"
#include "programs/LirenaQVDOVIcata/Profile.h"
#include "programs/LirenaQVUMAcata/Profile.h"
#include "programs/LirenaWTUMAcata/Profile.h"
#include "programs/OrvexKeltocata/Profile.h"
#include "programs/OrvexQVNcata/Profile.h"
#include "programs/OrvexQVUMAcata/Profile.h"
#include "programs/OrvexWTUMAcata/Profile.h"
#include "programs/OrvexWTcata/Profile.h"
#include "programs/OrvexZHYK/Profile.h"
#include "programs/OrvexZHcata/Profile.h"
#include "programs/PlafoQV/Profile.h"
#include "programs/Ruvo/Profile.h"
#include "programs/ToviraQV/Profile.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Names {
    const ProgramProfile& (*profile)();
    const char* program;
    const char* title;  // empty: the program's own start-up sets none
    const char* captionKey;
    const char* captionSuffix;
};

void PrintTo(const Names& names, std::ostream* out) { *out << names.program; }

const Names programNames[] = {
    {profiles::PlafoQV, "PlafoQV", "Plafo QV Serie", "txt0544", " Serie"},
    {profiles::OrvexWTcata, "OrvexWTcata", "Orvex WT Catalog", "txt0716", " Catalog"},
    {profiles::OrvexZHYK, "OrvexZHYK", "Orvex ZH YK Serie", "txt0855", " Serie"},
    {profiles::ToviraQV, "ToviraQV", "Tovira QV Serie", "txt0712", " Serie"},
    {profiles::OrvexQVNcata, "OrvexQVNcata", "Orvex QV Catalog", "txt0525", " Catalog"},
    {profiles::Kelto, "Kelto", "", "txt0925", " Serie"},
    {profiles::OrvexQVUMAcata, "OrvexQVUMAcata", "Orvex QV UMA Catalog", "txt0661", " Catalog"},
    {profiles::OrvexWTUMAcata, "OrvexWTUMAcata", "Orvex WT UMA Catalog", "txt0839", " Catalog"},
    {profiles::OrvexZHcata, "OrvexZHcata", "Orvex ZH Catalog", "txt0643", " Catalog"},
    {profiles::Kvadra, "Kvadra", "", "txt0656", " Serie"},
    {profiles::LirenaQVUMAcata, "LirenaQVUMAcata", "Lirena QV UMA Catalog", "txt0927", " Catalog"},
    {profiles::LirenaQVDOVIcata, "LirenaQVDOVIcata", "Lirena QV DOVI Catalog", "txt0929", " Catalog"},
    {profiles::Femo, "Femo", "", "txt0671", " Serie"},
    {profiles::LirenaWTUMAcata, "LirenaWTUMAcata", "Lirena WT UMA Catalog", "txt0928", " Catalog"},
    {profiles::OrvexKeltocata, "OrvexKeltocata", "", "txt0654", " Catalog"},
    {profiles::Hamora, "Hamora", "", "txt0655", " Serie"},
    {profiles::Ruvo, "Ruvo", "Ruvo Serie", "txt0657", " Serie"},
};

class ProgramNames : public ::testing::TestWithParam<Names> {};

TEST_P(ProgramNames, TitleAndSeriesCaption)
{
    const Names& names = GetParam();
    const ProgramProfile& p = names.profile();
    EXPECT_EQ(p.program, QString::fromLatin1(names.program));
    if (*names.title) {
        EXPECT_EQ(p.title, QString::fromLatin1(names.title));
    }
    EXPECT_EQ(p.captionKey, QString::fromLatin1(names.captionKey));
    EXPECT_EQ(p.captionSuffix, QString::fromLatin1(names.captionSuffix));
    // A catalogue program is named a catalogue wherever it names itself.
    if (p.catalogue && !p.title.isEmpty()) {
        EXPECT_TRUE(p.title.endsWith(" Catalog")) << p.title.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramNames, ::testing::ValuesIn(programNames),
                         [](const ::testing::TestParamInfo<Names>& info) { return std::string(info.param.program); });

}  // namespace
