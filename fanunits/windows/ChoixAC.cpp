/*
 * Turns two groups of radio buttons, poles and supply, into a filtered request for SelectAC and
 * serves the resulting list one position at a time. A filter click goes back to the first
 * position, has RemplirDatas read both groups and replace list_, and then calls Button1Click.
 * ViewAt reads the same list_, so a position means a given fan only until the next refill.
 */
#include "fanunits/windows/ChoixAC.h"

#include "framework/controls/Controls.h"
#include "framework/controls/Guard.h"
#include "framework/DM1.h"

#include <QLabel>
#include <QRadioButton>

namespace fanunits {

TFrm_Choix_AC::TFrm_Choix_AC(const FanProgram& program, const FanData& data, SelectionInput input, AC_fans& list,
                             QWidget* owner)
    : RankedSelection(program, data, std::move(input), list, owner)
{
    setObjectName("Frm_Choix_AC");
    Panel8 = controls::Make<QWidget>(Panel6, "Panel8", QRect(0, 0, 254, 100));
    Panel10 = controls::Make<QWidget>(Panel6, "Panel10", QRect(254, 0, 254, 100));
    Panel7 = controls::Make<QWidget>(Panel6, "Panel7", QRect(508, 0, 254, 100));
    // Button i sits at y = 7 + 24 * i, so the last starts at 79 and still fits the 100 pixel
    // panel. Qt makes radio buttons with one parent exclusive, so separate parents keep the pole
    // and supply choices independent.
    for (int i = 0; i < 4; ++i) {
        const QRect place(10, 7 + 24 * i, 235, 17);
        Poles[static_cast<std::size_t>(i)] =
            controls::Make<QRadioButton>(Panel8, "RadioButton" + QString::number(5 + i), place);
        Supplies[static_cast<std::size_t>(i)] =
            controls::Make<QRadioButton>(Panel10, "RadioButton" + QString::number(9 + i), place);
    }
    // Needs the buttons made above; setChecked emits no clicked signal, so presetting the filters
    // starts no rating.
    TFrm_Choix_AC::ShowInput();
    Poles[3]->hide();  // 2 poles
    // The user can't click hidden buttons, so the preset first one stays checked and RemplirDatas
    // asks for SupplyFilter::All.
    for (QRadioButton* b : Supplies)
        b->hide();
    // The efficiencies of a fixed-speed fan are not shown in the panels.
    for (ResultPanel& panel : Panels)
        for (const PaneRow row : {kRowMotorEfficiency, kRowTotalEfficiency})
            for (auto* labels : {&panel.captions, &panel.values_, &panel.units})
                (*labels)[row]->hide();
    for (auto* group : {&Poles, &Supplies})
        for (QRadioButton* b : *group)
            connect(b, &QRadioButton::clicked, this, [this] { controls::Guard(this, [this] { RadioButton1Click(); }); });
}

void TFrm_Choix_AC::ShowInput()
{
    // Every pole count and supply.
    Poles[0]->setChecked(true);
    Supplies[0]->setChecked(true);
}

void TFrm_Choix_AC::Translate()
{
    const auto txt = [](const char* key) { return DM1->Txt(key); };
    Poles[0]->setText(txt("txt0043"));
    Supplies[0]->setText(txt("txt0043"));
    static const char* const poles[] = {"6 ", "4 ", "2 "};
    for (int i = 0; i < 3; ++i)
        Poles[static_cast<std::size_t>(i + 1)]->setText(poles[i] + txt("txt0367"));
    static const char* const supplies[] = {"txt0368", "txt0369", "txt0370"};
    for (int i = 0; i < 3; ++i)
        Supplies[static_cast<std::size_t>(i + 1)]->setText(txt(supplies[i]));
}

void TFrm_Choix_AC::RadioButton1Click()
{
    // A narrower filter can leave fewer fans than the old position, hence the return to 0.
    FirstIndex = 0;
    RemplirDatas();
    Button1Click();
}

void TFrm_Choix_AC::RemplirDatas()
{
    auto request = BaseRequest<AcRequest>();
    static constexpr PoleFilter poles[] = {PoleFilter::All, PoleFilter::Six, PoleFilter::Four, PoleFilter::Two};
    static constexpr SupplyFilter supplies[] = {SupplyFilter::All, SupplyFilter::SinglePhase,
                                                SupplyFilter::ThreePhase230, SupplyFilter::ThreePhase400};
    // The index ties button to filter, so both tables must follow the caption order in Translate:
    // Poles[2], captioned "4 ", gives PoleFilter::Four.
    for (std::size_t i = 0; i < 4; ++i) {
        if (Poles[i]->isChecked())
            request.poles = poles[i];
        if (Supplies[i]->isChecked())
            request.supply = supplies[i];
    }
    list_ = SelectAC(*data_, request, program_.rules);
}

CandidateView TFrm_Choix_AC::ViewAt(int position) const
{
    CandidateView v = ViewAcCandidate(list_[static_cast<std::size_t>(position)], DM1->DebitLS,
                                      [](const QString& key) { return DM1->Txt(key); });
    v.chart.thousands = program_.flowAxisInThousands;
    return v;
}

}  // namespace fanunits
