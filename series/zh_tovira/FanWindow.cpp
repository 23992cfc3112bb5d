/*
 * Replaces the sound panel of the Plafo fan window with one that shows two spectra of the fan's
 * side, each with a total in dBA. The constructor builds the panel once, with empty values.
 * Activation selects the supply or extract side; after a rating, the sound is calculated into the
 * shared spectra and the panel is filled from them. An install function makes this window the one
 * opened for tabulated fans.
 */
#include "series/zh_tovira/FanWindow.h"

#include "series/zh_tovira/calc/SoundStore.h"

#include "framework/DM1.h"
#include "framework/controls/StringGrid.h"
#include "framework/controls/Make.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zh {

TFrm_Detail_ZOV::TFrm_Detail_ZOV(TDM1& dm, QWidget* owner) : FanWindowBase(dm, plafo::FanKind::Tabulated, owner)
{
    setObjectName("Frm_Detail_ZOV");
    PanelSonCaisson = new QWidget(this);
    PanelSonCaisson->setObjectName("PanelSonCaisson");
    PanelSonCaisson->setFixedSize(439, 290);
    PanelSonCaisson->setAutoFillBackground(true);
    PanelSonCaisson->setStyleSheet("#PanelSonCaisson { background: rgb(240, 240, 240); }");
    auto* rows = new QVBoxLayout(PanelSonCaisson);
    rows->setContentsMargins(2, 2, 2, 2);
    // Creates labels as children of the panel, so the panel must exist before the first call.
    const auto label = [this](const char* name) { return controls::MakeLabel(PanelSonCaisson, name, QRect()); };

    auto* title = new QHBoxLayout;
    Label56 = label("Label56");
    BitBtn1 = new QPushButton("?", PanelSonCaisson);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setFixedSize(16, 16);
    title->addWidget(Label56, 1);
    title->addWidget(BitBtn1);
    rows->addLayout(title);

    // The two label pointers are taken by reference because the row creates the labels and stores
    // them in the members that the display step fills later. The unit label is fixed and not kept.
    const auto totalRow = [&](QLabel*& caption, const char* captionName, QLabel*& value, const char* valueName,
                              const char* unitName) {
        auto* line = new QHBoxLayout;
        caption = label(captionName);
        value = label(valueName);
        value->setStyleSheet("color: rgb(0, 0, 128);");
        line->addWidget(caption, 1);
        line->addWidget(value);
        line->addWidget(controls::MakeLabel(PanelSonCaisson, unitName, QRect(), "dBA"));
        rows->addLayout(line);
    };
    Label48 = label("Label48");
    rows->addWidget(Label48);
    StringGrid6 = grid("StringGrid6", true);
    StringGrid7 = grid("StringGrid7", false);
    rows->addWidget(StringGrid6);
    rows->addWidget(StringGrid7);
    totalRow(Label49, "Label49", Label52, "Label52", "Label53");
    Label50 = label("Label50");
    rows->addWidget(Label50);
    // The numbering runs the other way here: StringGrid9 is the header and StringGrid8 the values,
    // whereas above 6 is the header and 7 the values.
    StringGrid9 = grid("StringGrid9", true);
    StringGrid8 = grid("StringGrid8", false);
    rows->addWidget(StringGrid9);
    rows->addWidget(StringGrid8);
    totalRow(Label51, "Label51", Label54, "Label54", "Label55");
    rows->addStretch();
    ReplaceSoundPanel(PanelSonCaisson);

    // The sound-unit help of the fan windows.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtnWithColor5Click(); });
}

void TFrm_Detail_ZOV::FormActivate()
{
    // Set before the base class activates, so that whatever runs from there already finds the side
    // chosen.
    FluxVentilo() = Side() == plafo::FanSide::Exhaust ? QString(kExtractSide) : QString(kSupplySide);
    Label56->setText(dm_.Txt("txt0229") + " (A)");
    FanWindowBase::FormActivate();
}

void TFrm_Detail_ZOV::RatingShown()
{
    // No working point: the store and the panel keep what they show.
    if (!Run().rating.rated)
        return;
    Label56->setText(dm_.Txt("txt0229") + (Run().rating.shown.pointB ? " (B)" : " (A)"));
    plafo::CalcIssues issues;
    const float z = plafo::FanRoomAttenuation(dm_, issues);
    // Must come before the display call, which reads the same spectra for the same side.
    RateSound(Spectra(), FluxVentilo(), Run().sound, z);
    DisplaySoundLevelCalculationOnScreen(FluxVentilo());
}

void TFrm_Detail_ZOV::DisplaySoundLevelCalculationOnScreen(const QString& monFlux)
{
    // Runs to kBands inclusive: the column after the last band holds the unit, so kBandHeader
    // needs kBands + 1 entries.
    for (controls::StringGrid* header : {StringGrid6, StringGrid9})
        for (int j = 0; j <= plafo::kBands; ++j)
            header->SetCells(j, 0, plafo::kBandHeader[static_cast<size_t>(j)]);
    // For a side without spectra only the headers are written; the value rows and totals stay as
    // they were.
    const std::optional<SideSpectra> side = SideOf(Spectra(), monFlux);
    if (!side)
        return;
    const auto show = [this](controls::StringGrid* g, QLabel* caption, QLabel* totalCaption, QLabel* total,
                             const SoundSpectrum& linear, const SoundSpectrum& weighted, const char* key) {
        const PanelRow row = PanelRowOf(linear, weighted);
        for (int j = 0; j < plafo::kBands; ++j)
            g->SetCells(j, 0, row.bands[static_cast<size_t>(j)]);
        g->SetCells(plafo::kBands, 0, "dBL");
        const QString stream = " (" + dm_.Txt(key) + ")";
        caption->setText(dm_.Txt("txt0895") + stream);
        totalCaption->setText(dm_.Txt("txt0896") + stream);
        total->setText(row.total);
    };
    show(StringGrid7, Label48, Label49, Label52, *side->first, *side->firstA, side->firstKey);
    show(StringGrid8, Label50, Label51, Label54, *side->second, *side->secondA, side->secondKey);
}

void InstallZhFanWindow()
{
    // Setting an empty set hands back the current one, so the other dialogs survive when only the
    // tabulated window is exchanged. Until the second call puts the set back, no dialogs are
    // installed.
    plafo::FanWindowDialogs dialogs = plafo::SetFanWindowDialogs({});
    dialogs.tabulatedWindow = [](TDM1& dm) -> std::unique_ptr<plafo::FanWindowBase> {
        return std::make_unique<TFrm_Detail_ZOV>(dm);
    };
    plafo::SetFanWindowDialogs(std::move(dialogs));
}

}  // namespace zh
