// The frame the EC and AC selection windows share: the top panel with the
// other-selection and paging buttons, the four result panels (header
// button, mini chart, values pane) and the paging through the ranked
// candidates four at a time. Each window adds its own choices on the top
// panel and rates its own list.
#pragma once

#include "fanunits/windows/CandidateView.h"
#include "fanunits/windows/FanProgram.h"
#include "framework/controls/Form.h"

#include <QFont>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QPixmap;
class QPushButton;
class QStatusBar;

namespace fanunits {

// The start window's choices and duty point that a selection rates.
struct SelectionInput {
    QString flow;      // m³/h, as typed
    QString pressure;  // Pa, as typed
    QString TypeVentilo;
    QString ConfigCaisson;
};

// Opens the detail window of a candidate (its fan code id and test number).
using DetailOpener = std::function<void(const QString& codeid, const QString& Tnumb)>;

// The access classes the user may see (Commun\User AccesKMQ, default "A").
QString AccessClass();

// The position the next button pages to: one further while the four panels
// do not yet end at the last of `leadingValid` valid candidates.
int NextFirstIndex(int firstIndex, int leadingValid);

// The number of leading valid candidates of a ranked list.
template <class List>
int LeadingValid(const List& list)
{
    int v = 0;
    while (v < static_cast<int>(list.size()) && list[static_cast<std::size_t>(v)].Valid())
        ++v;
    return v;
}

// How the values pane of a result panel is laid out: per row, the number of
// its caption label in the first panel (its value label is 10 higher, its
// unit label 20; each next panel 30 higher) and its unit text; the speed
// row's unit is the translated one.
struct PaneLayout {
    std::array<int, kPaneRows> labels{};
    std::array<const char*, kPaneRows> units{};
    int speedRow = -1;
    static const PaneLayout& FanUnits();
};

class SelectionWindow : public controls::Form {
    Q_OBJECT

public:
    // One result panel's controls.
    struct ResultPanel {
        QWidget* panel = nullptr;
        QWidget* header = nullptr;
        QWidget* chart = nullptr;
        QWidget* values = nullptr;  // Panel2B .. Panel5B
        QPushButton* button = nullptr;  // BitBtn2 .. BitBtn5
        QLabel* image = nullptr;        // Image2 .. Image5
        QLabel* labelTest = nullptr;    // Labeltest1 .. Labeltest4
        std::array<QLabel*, kPaneRows> captions{}, values_{}, units{};
    };

    int FirstIndex = 0;
    float FacteurDebit = 1;
    int SpeedRow = -1;  // the row of the speed in the values pane
    DetailOpener OpenDetail;

    QWidget* Panel6;
    QWidget* Panel1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;
    QPushButton* Button1;
    QStatusBar* StatusBar1;
    std::array<ResultPanel, 4> Panels;

    void RefreshUniteDebit();
    // Draws the four panels from FirstIndex on.
    void Button1Click();
    void BitBtn1Click();
    void BitBtn6Click();
    void BitBtn7Click();
    // Opens the detail of result panel `p` (0 to 3) while its header button
    // is shown and the window's number fields hold what they take (a refused
    // one is told and gets the cursor); afterwards the window is read again
    // as on its activation.
    void OpenPanelDetail(int p);
    // The translated captions, the list rated again and the panels redrawn.
    void Refresh();
    // Draws, on an image, what the first paint of a window draws only once:
    // the glyphs of its fonts and of its charts' fonts, then the style's
    // pictures of its controls, which are kept for the program. Done while
    // the start window waits, it leaves the first opening only to paint.
    // One part a call (one font at one quarter pixel, or the controls);
    // true once all is drawn.
    bool DrawAhead();
    // Makes the window show `input` as a window made anew for it shows it
    // (its own choices set by the input, no control holding the focus, the
    // first page, the list rated again), so that the widgets are made once
    // per program.
    void ShowAgainFor(SelectionInput input);
    // The candidate view shown in panel `p`.
    const CandidateView& Shown(int p) const { return shown_[static_cast<std::size_t>(p)]; }

protected:
    SelectionWindow(const FanProgram& program, SelectionInput input, QWidget* owner,
                    const PaneLayout& layout = PaneLayout::FanUnits());

    // The window's own choices as the input sets them in a new window.
    virtual void ShowInput() {}

    virtual void RemplirDatas() = 0;
    virtual int CandidateCount() const = 0;
    virtual int ValidCount() const = 0;
    virtual CandidateView ViewAt(int position) const = 0;
    // Captions of the window's own controls.
    virtual void Translate() {}

    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The request of a rating: the duty point, type and casing of the
    // start window and the user's access classes.
    template <class Request>
    Request BaseRequest() const
    {
        Request request;
        request.duty = {input_.flow, input_.pressure};
        request.typeVentilo = input_.TypeVentilo;
        request.casing = CasingFromText(input_.ConfigCaisson);
        request.accesKMQ = AccessClass();
        return request;
    }

    const FanProgram& program_;
    SelectionInput input_;

private:
    void BuildPanel(int p, const PaneLayout& layout);
    // DrawAhead's fonts and the parts drawn.
    std::vector<QFont> aheadFonts_;
    std::size_t aheadDrawn_ = 0;
    void ShowPanel(int p, const CandidateView& view);
    std::array<CandidateView, 4> shown_;
};

// A selection window over a ranked list of candidates of one kind. The
// list belongs to the program: it stays filled after the window closes,
// for the detail window and the documents.
template <class List>
class RankedSelection : public SelectionWindow {
public:
    const List& Candidates() const { return list_; }
    // To be shown again for another duty point on `data` (read again by the
    // caller), as a window made anew for it.
    void Reopen(const FanData& data, SelectionInput input)
    {
        data_ = &data;
        ShowAgainFor(std::move(input));
    }

protected:
    // `data`: the series and fan tables, read by the caller.
    RankedSelection(const FanProgram& program, const FanData& data, SelectionInput input, List& list, QWidget* owner,
                    const PaneLayout& layout = PaneLayout::FanUnits())
        : SelectionWindow(program, std::move(input), owner, layout), data_(&data), list_(list)
    {
    }
    int CandidateCount() const override { return static_cast<int>(list_.size()); }
    int ValidCount() const override { return LeadingValid(list_); }

    const FanData* data_;
    List& list_;
};

// The chart of a result panel showing `view` on a picture of `size`: the
// mini chart, or the single-flow chart of a shown view that has one.
QPixmap ChartPicture(const CandidateView& view, QSize size);

// Before a selection opens on `data`: one message on `owner` naming the
// fans whose curve points cannot be read, which the selection leaves out.
void TellUnreadableFans(QWidget* owner, const FanData& data);

}  // namespace fanunits
