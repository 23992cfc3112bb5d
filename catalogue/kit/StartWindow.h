// The start window of a catalogue program: the shared start window (menu,
// inlet edits, dealer box, language) and the flow-range chart through
// which the user chooses a model. One bar per model of the profile's chart
// list runs from the smallest to the largest flow of the model's
// supply-side fans, with a red mark at the recommended maximum; the axis
// rows above and below read out the flow under the pointer in both units;
// a click on a bar opens the configuration window of that model.
#pragma once

#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/CatalogueState.h"
#include "catalogue/kit/rules/FlowRangeChart.h"
#include "framework/unitwindows/StartWindowBase.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace catalogue {

class TFrm_Menu : public unitwindows::StartWindowBase {
    Q_OBJECT

public:
    explicit TFrm_Menu(QWidget* owner = nullptr);
    ~TFrm_Menu() override;

    // The configuration window of the current model, shown modally by the
    // program (the start window hides meanwhile). Without it a click on a
    // bar only chooses the model.
    std::function<void(TFrm_Menu&)> OpenConfiguration;

    CatalogueState& State() { return state_; }

    // The fan type of the program's main fans: the model buttons' hints
    // compare it with the other makes. A hover over the chart chooses it
    // with the supply side when `hoverChoosesFan` is set.
    QString mainFanCode = "ZA";
    bool hoverChoosesFan = false;

    // ---- The chart ----
    // The chart is made at the first step of its unroll, after the window's
    // first paint (it shows nothing before it), or by FinishUnroll or a model
    // button's click if they come first: until then it has no rows.
    // Lays the chart out anew (making it first if need be) and unrolls it.
    void ShowPanelModel();
    float GetModelFlowLimit(FlowLimit kind, const QString& model) const;
    void AssignPanelModelEvents(QWidget* container);
    void PanelModelOnMouseMove(QWidget* sender, int x);
    void PanelModelOnMouseEnter(QWidget* sender);
    void PanelModelOnMouseLeave(QWidget* sender);
    void PanelModelOnClick(QWidget* sender);
    // Completes the row-by-row unroll of the chart at once.
    void FinishUnroll();
    bool Unrolling() const;

    // ---- Model buttons ----
    // Hidden unless the program shows them beside the chart: each then
    // reads the series name and the model's designation, and hovering a
    // model no longer made shows the notice with the date production ended.
    struct ModelButtonVariant {
        std::function<QString(const QString& model)> designation;
        QStringList discontinued;
        QDate discontinuedSince;
        // The buttons stay hidden (the chart's bars open the models).
        bool hidden = false;
        // The models whose button hint adds the other fan make's maximum;
        // empty for every model.
        QStringList otherMakeModels;
        // Blanks between the figures of a bar hint and the unit.
        int barHintBlanks = 2;
    };
    void ShowModelButtons(ModelButtonVariant variant);
    // The text of the notice of a model no longer made (empty for the others).
    QString DiscontinuedNotice(const QString& model) const;
    void SpeedButton05MouseEnter(QPushButton* button);
    void SpeedButton05MouseMove(QPushButton* button);
    void SpeedButton05MouseLeave();
    void SpeedButton05Click(QPushButton* button);

    void Menu7Click() {}
    void misejour1Click() { RunTranslationEditor(); }
    float CalculSFPv() const { return 0; }
    // The translated "Yes" (value 1) or "No".
    static QString BoolToTranslatedStr(int value);

    // The chart row of a model (nullptr for a model outside the chart).
    QWidget* RowOf(const QString& model) const;
    ModelFlows FlowsOf(const QString& model) const;
    const FlowScale& Scale() const { return scale_; }

    QFrame* PanelModel;
    // The chart's parts, null until the chart is made.
    QLabel *PanelM0tL = nullptr, *PanelM0tC = nullptr, *PanelM0tR = nullptr;
    QLabel *PanelM99tL = nullptr, *PanelM99tC = nullptr, *PanelM99tR = nullptr;
    QFrame* Shape99b = nullptr;
    QLabel* Label99b = nullptr;
    std::vector<QPushButton*> SpeedButtons;  // in the order of the chart models
    QPushButton* Menu7;
    QLabel *LabelSFPv, *LabelLot6Compliance, *LabelWarningAF;
    QLabel* LabelModelDiscontinued;

    // Colours of the chart: bars, a bar under the pointer, markers.
    static const QColor kBarColour, kHighlightColour, kMarkerColour;

protected:
    QString WindowCaption() const override;
    void TranslateModels() override;
    void FlowUnitChanged() override { ShowPanelModel(); }
    QList<QWidget*> ResultWidgets() const override;
    void RunTranslationEditor() override;
    void LanguageChanged(int languageId) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QString model;
        QWidget* row = nullptr;
        QWidget* strip = nullptr;
        QLabel* left = nullptr;
        QLabel* bar = nullptr;
        QLabel* right = nullptr;
        QFrame* marker = nullptr;
        QWidget* gap = nullptr;
        ModelFlows flows;
        RowLayout layout;
    };
    enum Binding { OnClick = 1, OnLeave = 2, OnMove = 4, OnEnter = 8 };

    void FormCreate();
    // Makes and lays out the chart's rows when they are not made yet.
    void MakeChart();
    void BuildChart();
    // The scale, the bars and the markers from the series' fan limits.
    void LayOutChart();
    // The chart hidden and of no height, growing again row by row.
    void StartUnroll();
    QLabel* AxisRow(const QString& name, int height, QLabel** left, QLabel** right);
    void StackRows();
    void UnrollStep();
    const Row* RowFor(const QObject* widget) const;
    void RestoreUnitCaptions();
    void ShowReading(float m3h);
    void Paint(QWidget* widget, const QColor& colour);

    CatalogueState state_;
    SupplyFanLimits limits_;
    FlowScale scale_{300, 0};
    std::vector<Row> rows_;
    QWidget* PanelM0 = nullptr;
    QWidget* PanelM99 = nullptr;
    std::vector<QWidget*> unrollRows_;  // every child row, hidden ones included
    size_t unrolled_ = 0;
    QTimer* unrollTimer_ = nullptr;
    QHash<const QObject*, int> bindings_;
    std::optional<ModelButtonVariant> buttons_;
};

}  // namespace catalogue
