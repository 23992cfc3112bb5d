// The AC and EC fan selection windows of the single-flow program: the duty
// point typed in the window (flow in m³/h or l/s, static pressure), the
// family filters (AC: poles and supply too), the name list, a rating 10 ms
// after the last change, and the shared four result panels with their mini
// charts and paging.
#pragma once

#include "fanunits/windows/SelectionWindow.h"
#include "series/singleflow/CandidateViews.h"
#include "series/singleflow/FanFilter.h"
#include "series/singleflow/SelectionState.h"

#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace singleflow {

// The program's rules and names for the shared selection frame.
const fanunits::FanProgram& HamoraProgram();

// The largest flow the duty fields take, m³/h (five digits).
inline constexpr int kFlowLimit = 99999;

// What the AC and EC windows share over their own list.
class DutySelection {
public:
    virtual ~DutySelection() = default;

    QWidget* PanelDuty = nullptr;
    QLabel *Label121 = nullptr, *Label122 = nullptr, *Label123 = nullptr, *Label124 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit1LS = nullptr, *Edit2 = nullptr;
    QComboBox* JvDBLookupCombo1 = nullptr;  // the name list; first entry "< - >"
    QTimer* Timer1 = nullptr;
    // The family radio buttons, in order (RadioButton1 first: all).
    std::vector<QRadioButton*> Families;

    // Handlers, public so that tests can play the user.
    void Edit1Change();
    void Edit1LSChange();
    void Edit2Change();
    void Timer1Timer();
    void RadioButton1Click();
    void JvDBLookupCombo1Change();

protected:
    DutySelection(fanunits::SelectionWindow& window, fanunits::FanData& fans, fanunits::FanKind kind);

    // The duty point and the filters as a new window shows them: no duty
    // point, every family, no name picked.
    void ShowNoChoice();
    // The filter the controls show.
    FanFilter ControlsFilter() const;
    // The fans the filter lets through, listed for the rating.
    fanunits::DutyPoint ListFilteredFans();
    ViewContext Context() const;
    void FillNameList();
    void ShowFlowUnit();
    void TranslateDuty();
    // The controls of a filter group on the top panel.
    QWidget* Group(const QString& name, int left, int width);
    std::vector<QRadioButton*> Radios(QWidget* group, int first, int count, int columns = 1);
    virtual FanFilter OwnFilter(FanFilter filter) const { return filter; }
    virtual QString FamilyPrefix(int index) const = 0;

    fanunits::SelectionWindow& window_;
    fanunits::FanData& fans_;
    fanunits::FanKind kind_;
    bool byName_ = false;  // listed by name once a filter has been chosen

private:
    // The duty flow (m³/h) and pressure as the user typed them: a text the
    // field refuses (out of range, no number, or what a refused key left
    // short: "3" of "3e9" being typed) is none, so that no fan is rated for
    // a number the field does not accept.
    QString TypedFlow() const;
    QString TypedPressure() const;

    void OnChange(QLineEdit* edit, void (DutySelection::*handler)());
    void FlowChange(bool inLs);
    void Restart();
    void ApplyFilter();
};

// A selection window over one kind's ranked list with the duty point.
template <class List>
class SingleFlowSelection : public fanunits::RankedSelection<List>, public DutySelection {
protected:
    SingleFlowSelection(fanunits::FanData& fans, List& list, fanunits::FanKind kind, QWidget* owner)
        : fanunits::RankedSelection<List>(HamoraProgram(), fans, {}, list, owner, SingleFlowPane()),
          DutySelection(*this, fans, kind)
    {
    }
    // Shown again from the start window: as a new window.
    void ShowInput() override { ShowNoChoice(); }
    // Paging: without duty point every fan of the list, else the fans with a
    // working point, which rank first.
    int ValidCount() const override
    {
        return State().NoDutyPoint ? this->CandidateCount() : fanunits::LeadingValid(this->list_);
    }
};

class TFrm_Choix_AC : public SingleFlowSelection<fanunits::AC_fans> {
    Q_OBJECT

public:
    explicit TFrm_Choix_AC(fanunits::FanData& fans, QWidget* owner = nullptr);

    std::vector<QRadioButton*> Poles;     // RadioButton5 .. 8: all, 6, 4, 2
    std::vector<QRadioButton*> Supplies;  // RadioButton9, 10, 14, 11, 12

protected:
    void ShowInput() override;
    void RemplirDatas() override;
    fanunits::CandidateView ViewAt(int position) const override;
    void Translate() override;
    FanFilter OwnFilter(FanFilter filter) const override;
    QString FamilyPrefix(int index) const override;
};

class TFrm_Choix_ECM : public SingleFlowSelection<fanunits::ECM_fans> {
    Q_OBJECT

public:
    explicit TFrm_Choix_ECM(fanunits::FanData& fans, QWidget* owner = nullptr);

protected:
    void RemplirDatas() override;
    fanunits::CandidateView ViewAt(int position) const override;
    void Translate() override;
    QString FamilyPrefix(int index) const override;
};

}  // namespace singleflow
