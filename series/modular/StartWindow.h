// The start window of the modular programs. The calculating program takes
// the supply flow (m³/h or l/s) and offers a button per size showing the
// coil face velocity at that flow; a click checks the flow against the
// size's maximum and opens the assembly window. The catalogue edition hides
// buttons and flow and chooses the size on a flow-range chart: one bar per
// size from the smallest to the largest flow of its fans, a red mark at the
// recommended maximum, the flow under the pointer read out in both units.
#pragma once

#include "catalogue/kit/rules/FlowRangeChart.h"
#include "framework/unitwindows/StartWindowBase.h"
#include "series/modular/Assembly.h"
#include "series/modular/Sizes.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace modular {

class TFrm_Main;

// What the start window and the assembly window share for the whole run.
struct Session {
    QString ModeleChoisi;
    int QExtraction = 0;
    bool RefaireGroupe = false;
    QString TinKW;
    int PositionKW = 0;  // the heater computed last
    Assembly assembly;
};

class TFrm_Menu : public unitwindows::StartWindowBase {
    Q_OBJECT

public:
    explicit TFrm_Menu(QWidget* owner = nullptr);
    ~TFrm_Menu() override;

    Session& State() { return session_; }
    const Edition& EditionInUse() const { return edition_; }
    // The assembly window, made the first time it is asked for: the start
    // window opens without waiting for it.
    TFrm_Main& Main();
    // What the assembly window's print button does, for the window made now
    // or later.
    void SetOnPrint(std::function<void(TFrm_Main&)> onPrint);

    // ---- Sizes and flow ----
    std::array<QPushButton*, 11> SizeButtons{};  // BtnU0 .. BtnM8, in size-table order
    // Off-screen: takes the focus while the pointer is over a size button, so
    // the flow edit loses its caret before the click.
    QPushButton* BtnFocus = nullptr;
    void SizeClick(int index);
    void OuvrirConfig();
    // The buttons' captions with the face velocity at the flow typed.
    void RefreshVelocities();
    // The supply flow in m³/h as the other windows read it (0 when empty).
    int SupplyFlow() const;

    // ---- The catalogue edition's chart ----
    QFrame* PanelModel = nullptr;
    QLabel *PanelM0tL = nullptr, *PanelM0tC = nullptr, *PanelM0tR = nullptr;
    QLabel *PanelM99tL = nullptr, *PanelM99tC = nullptr, *PanelM99tR = nullptr;
    QFrame* Shape99b = nullptr;
    QLabel* Label99b = nullptr;
    void ShowPanelModel();
    void PanelModelOnMouseMove(QWidget* sender, int x);
    void PanelModelOnMouseEnter(QWidget* sender);
    void PanelModelOnMouseLeave(QWidget* sender);
    void PanelModelOnClick(QWidget* sender);
    // A size chosen on the chart is chosen at the flow read under the
    // pointer: the click makes it the supply flow of the assembly (none read,
    // none known).
    void TakeChartFlow(float m3h);
    // The flow read on a size's bar, held at the size's maximum (the user
    // told) where it is above it.
    float ChartFlowWithinLimit(float m3h);
    const catalogue::FlowScale& Scale() const { return scale_; }
    // The chart opens row by row, one row every 100 ms; this completes it.
    void FinishUnroll();
    bool Unrolling() const;
    catalogue::ModelFlows FlowsOf(const QString& model) const;

protected:
    void TranslateModels() override;
    QList<QWidget*> ResultWidgets() const override { return {}; }
    void FlowUnitChanged() override;
    void RunTranslationEditor() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void GreyCaption(QPushButton* button);
    struct ChartRow {
        QString model;
        QLabel *left = nullptr, *bar = nullptr, *right = nullptr;
        QFrame* marker = nullptr;
        catalogue::ModelFlows flows;
        catalogue::RowLayout layout;
    };
    void BuildChart();
    const ChartRow* RowFor(const QObject* w) const;
    void RestoreUnitCaptions();

    Edition edition_;
    Session session_;
    std::unique_ptr<TFrm_Main> main_;
    std::function<void(TFrm_Main&)> onPrint_;
    catalogue::FlowScale scale_{300, 0};
    std::vector<ChartRow> rows_;
    QHash<const QObject*, bool> chartWidgets_;  // true: reacts to clicks
    std::vector<QWidget*> chartRows_;           // header, sizes, footer
    // The flow read last over a bar or marker, and its row's model.
    float pointerFlow_ = -1;
    QString pointerModel_;
    size_t unrolled_ = 0;
    QTimer* unrollTimer_ = nullptr;
};

}  // namespace modular
