#include "catalogue/kit/ConfigWindow.h"

#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/CatalogueOptions.h"
#include "catalogue/kit/rules/FlowRangeChart.h"
#include "catalogue/kit/SideView.h"
#include "framework/Pictures.h"
#include "framework/controls/Controls.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/DrawingViewer.h"
#include "framework/dialogs/MenuRow.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/numbers/Numbers.h"
#include "framework/offer/DocumentationLanguage.h"
#include "framework/units/Clearing.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <tuple>
#include <utility>

namespace catalogue {

namespace {

constexpr int kOpeningHeight = 127;
// The window's height: on a 1366 x 768 screen with its taskbar every page
// shows whole, without scrolling.
constexpr int kWindowHeight = kConfigWindowHeight;
// Its width when the window lays its controls out itself: the unit's
// choices left of the drawing, its components and accessories right of it.
// Rules that place the controls themselves do so in the narrower window.
constexpr int kColumnsWidth = 1270, kPlacedWidth = 1018;
// The columns: left of the drawing and right of it, each 240 wide.
constexpr int kLeftColumn = 10, kRightColumn = 1020, kColumnTop = 26;
// The price detail and the commands at the foot of the window.
constexpr int kPricesTop = kConfigPricesTop;
// The strip of the top view above the body.
constexpr int kTopStripHeight = 90;
// The model's name ends at y 60 and the port groups start at y 412, the
// drawing panel between them; a top strip's body has its width under it in
// a line of 18 pixels.
constexpr int kModelNameBottom = 60, kOpeningGroupsTop = 412, kBodyWidthRoom = 18;

// The zone picture of each opening (index into Images) and its place.
constexpr std::array<int, 4> kOpeningImage{0, 1, 3, 4};  // PAV Image1, AAF Image2, PAF Image4, AAV Image5

controls::RadioGroup* Group(QWidget* parent, const QString& name, const QRect& r, int columns, int items)
{
    auto* g = controls::Make<controls::RadioGroup>(parent, name, r);
    g->SetColumns(columns);
    for (int i = 0; i < items; ++i)
        g->AddItem(QString());
    return g;
}

int ValueOf(const controls::RadioGroup* g) { return g->ItemIndex(); }
bool ValueOf(const controls::CheckBox* b) { return b->Checked(); }

QString Framed(const QString& text) { return " " + text + " "; }

void SetItems(controls::RadioGroup* g, const QStringList& captions)
{
    for (int i = 0; i < captions.size(); ++i)
        g->SetItemCaption(i, captions[i]);
}

}  // namespace

TFrm_Main::TFrm_Main(TDM1& dm, CatalogueState& state, std::unique_ptr<ConfigRules> rules, QWidget* owner)
    : Form(owner), dm_(dm), state_(state), rules_(std::move(rules)), features_(rules_->Features())
{
    setObjectName("Frm_Main");
    const int windowWidth = features_.places.empty() ? kColumnsWidth : kPlacedWidth;
    setFixedSize(windowWidth, kWindowHeight);
    SetCentreOnOwner(true);

    Panel1 = controls::Make<QWidget>(this, "Panel1", QRect(0, 0, windowWidth, kWindowHeight));
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);
    QWidget* p = Panel1;

    Menus = MakeMenuRow(p);
    // The sound settings have no use in this program: the button stays hidden.
    Menu7 = controls::Make<QPushButton>(p, "Menu7", QRect());
    Menu7->hide();
    wwDBLookupCombo1 = MakeLanguagePicker(p, windowWidth - 160);
    // The model's name over the drawing.
    LabelModel = controls::MakeLabel(p, "LabelModel", QRect(262, 30, 600, 30));
    LabelModel->setStyleSheet("font-size: 20px; font-weight: bold;");
    LabelModel->setWordWrap(true);

    // Left column: the unit's choices (LayOutColumns stacks the columns).
    wwRadioGroupVEX = Group(p, "wwRadioGroupVEX", QRect(10, 62, 240, 52), 2, 2);
    wwRadioGroupRL = Group(p, "wwRadioGroupRL", QRect(10, 118, 240, 52), 2, 2);
    wwRadioGroup1 = Group(p, "wwRadioGroup1", QRect(10, 174, 240, 70), 1, 2);
    wwRadioGroup8 = Group(p, "wwRadioGroup8", QRect(10, 248, 240, 112), 1, kPostHeatingItems);
    wwCheckBoxPrefiltre = controls::Make<controls::CheckBox>(p, "wwCheckBoxPrefiltre", QRect(16, 364, 230, 22));
    wwRadioGroupDUCT = Group(p, "wwRadioGroupDUCT", QRect(10, 390, 240, 92), 1, 3);
    PanelKitMontage = controls::Make<QWidget>(p, "PanelKitMontage", QRect(10, 488, 240, 24));
    wwCheckBoxKitMontage =
        controls::Make<controls::CheckBox>(PanelKitMontage, "wwCheckBoxKitMontage", QRect(6, 0, 230, 22));
    wwCheckBox1 = controls::Make<controls::CheckBox>(p, "wwCheckBox1", QRect(16, 514, 230, 22));
    // The filter box is never switched on in this program: its box lies
    // below the visible part of its panel.
    auto* panelGF = controls::Make<QWidget>(p, "PanelGFext", QRect(10, 598, 240, 45));
    wwCheckBoxGFext = controls::Make<controls::CheckBox>(panelGF, "wwCheckBoxGFext", QRect(6, 50, 230, 22));
    wwCheckBoxGFext->setEnabled(false);
    // The empty panel lets the pointer through to the groups the longer
    // groups above move under it.
    panelGF->setAttribute(Qt::WA_TransparentForMouseEvents);
    wwCheckBoxSilencieux = controls::Make<controls::CheckBox>(p, "wwCheckBoxSilencieux", QRect(16, 388, 230, 22));
    wwCheckBoxSilencieux->setVisible(features_.silencer);
    // Right of the drawing: rotor, fan, insulation and servo-motor.
    wwRadioGroupROTOR = Group(p, "wwRadioGroupROTOR", QRect(262, 536, 240, 66), 1, 2);
    wwRadioGroupFAN = Group(p, "wwRadioGroupFAN", QRect(512, 536, 240, 66), 1, 2);
    wwRadioGroupT2TB2 = Group(p, "wwRadioGroupT2TB2", QRect(762, 536, 246, 66), 1, 2);
    wwRadioGroupSMO = Group(p, "wwRadioGroupSMO", QRect(10, 540, 240, 52), 3, 3);
    wwRadioGroupSMO->SetItemCaption(1, "SMO1");
    wwRadioGroupSMO->SetItemCaption(2, "SMO2");
    // Kept for its value beyond the window, unless it takes the mounting's place.
    wwRadioGroupKitCA = Group(p, "wwRadioGroupKitCA", QRect(windowWidth + 32, 400, 200, 60), 1, 2);
    wwRadioGroupKitCA->setVisible(true);
    // The climate takes the rotor's place where a program has no rotor; the
    // fire by-pass stands under the servo-motors.
    wwRadioGroupClimate = Group(p, "wwRadioGroupClimate", QRect(262, 536, 240, 66), 1, 2);
    PanelFireBP = controls::Make<QWidget>(p, "PanelFireBP", QRect(10, 0, 240, 24));
    wwCheckBoxFireBP = controls::Make<controls::CheckBox>(PanelFireBP, "wwCheckBoxFireBP", QRect(6, 0, 230, 22));
    wwRadioGroupROTOR->setVisible(features_.rotor);
    wwRadioGroupClimate->setVisible(features_.climate);
    PanelFireBP->setVisible(features_.climate);
    if (const int antifreezeItems = rules_->AntifreezeItems(); antifreezeItems > 2) {
        // A longer antifreeze group (LayOutColumns moves the groups under it).
        for (int i = 2; i < antifreezeItems; ++i)
            wwRadioGroup1->AddItem(QString());
        wwRadioGroup1->resize(wwRadioGroup1->width(), wwRadioGroup1->height() + (antifreezeItems - 2) * 21);
    }
    if (const int postHeatingItems = rules_->PostHeatingItemCount(); postHeatingItems > kPostHeatingItems) {
        // So does a longer post-heating group.
        for (int i = kPostHeatingItems; i < postHeatingItems; ++i)
            wwRadioGroup8->AddItem(QString());
        wwRadioGroup8->resize(wwRadioGroup8->width(),
                              wwRadioGroup8->height() + (postHeatingItems - kPostHeatingItems) * 21);
    }
    if (!features_.unitMounting) {
        // A unit without outdoor version: its fan control takes the place
        // of the mounting group.
        wwRadioGroupVEX->hide();
        if (features_.fanControl)
            wwRadioGroupKitCA->setGeometry(kLeftColumn, 0, 240, 66);
    }
    // A shorter post-heating group shows only its own items.
    for (int i = rules_->PostHeatingItemCount(); i < wwRadioGroup8->ItemCount(); ++i)
        wwRadioGroup8->SetItemVisible(i, false);
    model_.available.postHeating.assign(static_cast<size_t>(wwRadioGroup8->ItemCount()), true);

    // The drawing: the unit body between its four openings, the roof strip
    // above it and the base pictures under the lower openings.
    PanelDessin = controls::Make<QWidget>(p, "PanelDessin", QRect(262, 66, 746, 340));
    PanelDessin->setStyleSheet("#PanelDessin { background: white; border: 1px solid #b0b0b0; }");
    PanelDessin->setAttribute(Qt::WA_StyledBackground);
    const QRect opening[4] = {QRect(90, 34, 120, kOpeningHeight), QRect(90, 161, 120, kOpeningHeight),
                              QRect(536, 161, 120, kOpeningHeight), QRect(536, 34, 120, kOpeningHeight)};
    const char* imageNames[5] = {"Image1", "Image2", "Image3", "Image4", "Image5"};
    for (int i = 0; i < 5; ++i) {
        Images[i] = controls::MakeLabel(PanelDessin, imageNames[i], QRect());
        Images[i]->setScaledContents(true);
        Images[i]->setMouseTracking(true);
        Images[i]->installEventFilter(this);
    }
    Images[2]->setGeometry(210, 34, 326, 280);
    // Each opening picture lies in its panel, which takes the clicks beside
    // the narrower picture as well.
    const char* panelNames[4] = {"PanelOptionLeftTop", "PanelOptionLeftBottom", "PanelOptionRightBottom",
                                 "PanelOptionRightTop"};
    for (int o = 0; o < 4; ++o) {
        OptionPanels[o] = controls::Make<QWidget>(PanelDessin, panelNames[o], opening[o]);
        OptionPanels[o]->installEventFilter(this);
        QLabel* image = Images[kOpeningImage[o]];
        image->setParent(OptionPanels[o]);
        image->setGeometry(0, 0, opening[o].width(), opening[o].height());
    }
    Image6 = controls::MakeLabel(PanelDessin, "Image6", QRect(210, 8, 326, 24));
    Image6->setMouseTracking(true);
    Image6->installEventFilter(this);
    Image7 = controls::MakeLabel(PanelDessin, "Image7", QRect(536, 290, 40, 26));
    Image8 = controls::MakeLabel(PanelDessin, "Image8", QRect(90, 290, 40, 26));
    for (QLabel* base : {Image7, Image8}) {
        base->setStyleSheet("background: #808080;");
        base->hide();
    }
    ImageTop = controls::MakeLabel(PanelDessin, "ImageTop", QRect(90, 34, 566, kTopStripHeight));
    ImageTop->setScaledContents(true);
    ImageTop->hide();
    LabelGroupW = controls::MakeLabel(PanelDessin, "LabelGroupW", QRect(210, 316, 326, 18));
    LabelGroupW->setAlignment(Qt::AlignCenter);
    LabelGroupH = controls::MakeLabel(PanelDessin, "LabelGroupH", QRect(660, 150, 80, 18));
    LabelOptionsH = controls::MakeLabel(PanelDessin, "LabelOptionsH", QRect(4, 182, 84, 18));
    LabelOptionsH->hide();
    for (QLabel* l : {LabelGroupW, LabelGroupH, LabelOptionsH})
        l->setStyleSheet("font-size: 10px;");
    Label1 = controls::MakeLabel(p, "Label1", QRect());
    Label2 = controls::MakeLabel(p, "Label2", QRect());
    Label1->hide();
    Label2->hide();
    for (int i = 0; i < 5; ++i) {
        EditZoneImages[i] = controls::Make<QLineEdit>(p, QString("EditZoneImage%1").arg(i + 1), QRect(), "0");
        EditZoneImages[i]->hide();
    }
    LayOutPicture();
    TimerHint = new QTimer(this);
    TimerHint->setObjectName("TimerHint");
    TimerHint->setInterval(100);

    // The opening groups under the drawing: the left pair, then the right.
    const char* groupNames[4] = {"wwRadioGroup3", "wwRadioGroup4", "wwRadioGroup5", "wwRadioGroup6"};
    const int groupX[4] = {262, 450, 826, 638};
    for (int o = 0; o < 4; ++o)
        OpeningGroups[o] = Group(p, groupNames[o], QRect(groupX[o], kOpeningGroupsTop, 182, 120), 2, 8);

    // Beside the price detail: offer, options, back.
    const int commands = windowWidth - 146;
    BitBtnWithColor1 = controls::Make<QPushButton>(p, "BitBtnWithColor1", QRect(commands, kPricesTop + 2, 136, 36));
    BitBtnWithColor2 = controls::Make<QPushButton>(p, "BitBtnWithColor2", QRect(commands, kPricesTop + 44, 136, 36));
    BitBtnWithColor3 = controls::Make<QPushButton>(p, "BitBtnWithColor3", QRect(commands, kPricesTop + 86, 136, 36));
    // The offer road comes with the price detail; until then it is not offered.
    BitBtnWithColor1->setEnabled(false);
    SetCancelButton(BitBtnWithColor3);

    // Under the groups: the price detail and the quality-control code.
    StringGridDetail = new controls::StringGrid(p);
    StringGridDetail->setObjectName("StringGridDetail");
    StringGridDetail->setGeometry(262, kPricesTop, 600, 128);
    unitwindows::SetUpPriceGrid(StringGridDetail,
                                [this](int x, int y) { hints_.Show(StringGridDetail, x, y); });
    Label3 = controls::MakeLabel(p, "Label3", QRect(10, 600, 240, 20));
    Label3->setStyleSheet("font-family: monospace; font-size: 11px; color: #404040;");
    Label3->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The external coil box page and the external filter box page.
    PanelHRbBA = controls::Make<QWidget>(this, "PanelHRbBA", QRect(0, 0, windowWidth, kWindowHeight));
    PanelWTGF = controls::Make<QWidget>(this, "PanelWTGF", QRect(0, 0, windowWidth, kWindowHeight));
    // The groups of both pages: application, sides, mounting (and valve kit).
    const struct {
        controls::RadioGroup** group;
        QWidget* page;
        const char* name;
        QRect rect;
        int columns, items;
    } boxGroups[] = {
        // The side groups have the rows of their six items.
        {&wwRadioGroupBAC, PanelHRbBA, "wwRadioGroupBAC", {20, 30, 300, 200}, 1, 7},
        {&wwRadioGroupBAL, PanelHRbBA, "wwRadioGroupBAL", {340, 30, 180, 160}, 1, 6},
        {&wwRadioGroupBAR, PanelHRbBA, "wwRadioGroupBAR", {530, 30, 180, 160}, 1, 6},
        {&wwRadioGroupBAVEX, PanelHRbBA, "wwRadioGroupBAVEX", {720, 30, 280, 52}, 2, 2},
        {&wwRadioGroupBAV3V, PanelHRbBA, "wwRadioGroupBAV3V", {720, 90, 280, 90}, 1, 3},
        {&wwRadioGroupGFC, PanelWTGF, "wwRadioGroupGFC", {20, 30, 300, 60}, 1, 1},
        {&wwRadioGroupGFL, PanelWTGF, "wwRadioGroupGFL", {340, 30, 180, 160}, 1, 6},
        {&wwRadioGroupGFR, PanelWTGF, "wwRadioGroupGFR", {530, 30, 180, 160}, 1, 6},
        {&wwRadioGroupGFVEX, PanelWTGF, "wwRadioGroupGFVEX", {720, 30, 280, 52}, 2, 2},
    };
    for (const auto& g : boxGroups)
        *g.group = Group(g.page, g.name, g.rect, g.columns, g.items);
    // The six rows of a side group stand close, so that each item reads
    // whole above the box's drawing.
    for (controls::RadioGroup* g : {wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupGFL, wwRadioGroupGFR}) {
        g->layout()->setSpacing(0);
        const QMargins m = g->layout()->contentsMargins();
        g->layout()->setContentsMargins(m.left(), 2, m.right(), 2);
    }
    wwRadioGroupBAV3V->SetItemCaption(1, "Kit V3V+SMO+kit EBA");
    wwRadioGroupBAV3V->SetItemCaption(2, "Kit EBA control");
    // Each page's OK button in its lower right corner.
    const QRect ok(windowWidth - 170, kWindowHeight - 50, 160, 40);
    BitBtnBA = controls::Make<QPushButton>(PanelHRbBA, "BitBtnBA", ok);
    CoilBoxPage = MakeBoxPage(PanelHRbBA, true, "BA");
    wwRadioGroupGFC->hide();
    BitBtnGF = controls::Make<QPushButton>(PanelWTGF, "BitBtnGF", ok);
    FilterBoxPage = MakeBoxPage(PanelWTGF, false, "GF");
    ImageBAL = CoilBoxPage.left;
    ImageBAC = CoilBoxPage.centre;
    ImageBAR = CoilBoxPage.right;
    ImageDessinBAVEX = CoilBoxPage.roof;
    StringGridBA = CoilBoxPage.grid;
    ImageGFL = FilterBoxPage.left;
    ImageGFC = FilterBoxPage.centre;
    ImageGFR = FilterBoxPage.right;
    ImageDessinGFVEX = FilterBoxPage.roof;
    StringGridGF = FilterBoxPage.grid;
    for (QWidget* page : {static_cast<QWidget*>(PanelHRbBA), PanelWTGF})
        page->setAutoFillBackground(true);
    // On a low screen the menu row, the commands, the prices and the pages'
    // OK buttons stay in view while the rest scrolls.
    QList<QWidget*> pinned(Menus.begin(), Menus.end());
    pinned << wwDBLookupCombo1 << BitBtnWithColor1 << BitBtnWithColor2 << BitBtnWithColor3 << StringGridDetail
           << StringGridBA << BitBtnBA << StringGridGF << BitBtnGF;
    SetPinned(pinned);

    MakeFeatureControls();
    LayOutColumns();
    PlaceFeatureControls();
    ConnectHandlers();
    ShowChoices();
    FormCreate();
}

void TFrm_Main::MakeFeatureControls()
{
    QWidget* p = Panel1;
    wwRadioGroupHV = Group(p, "wwRadioGroupHV", QRect(20, 62, 170, 65), 1, 2);
    wwRadioGroup9 = Group(p, "wwRadioGroup9", QRect(830, 62, 170, 125), 1, 4);
    PanelPompe = controls::Make<QWidget>(p, "PanelPompe", QRect(10, 272, 240, 28));
    wwCheckBoxPompe = controls::Make<controls::CheckBox>(PanelPompe, "wwCheckBoxPompe", QRect(6, 3, 230, 22));
    PanelBAPompe = controls::Make<QWidget>(PanelHRbBA, "PanelBAPompe", QRect(720, 190, 280, 30));
    wwCheckBoxBAPompe = controls::Make<controls::CheckBox>(PanelBAPompe, "wwCheckBoxBAPompe", QRect(6, 4, 270, 22));
    BitBtnWithColor5 = controls::Make<QPushButton>(p, "BitBtnWithColor5", QRect(20, 330, 170, 36));
    wwRadioGroupHV->setVisible(features_.hvMounting);
    wwRadioGroup9->setVisible(features_.externalCoilGroup);
    PanelPompe->setVisible(features_.pumps);
    PanelBAPompe->setVisible(features_.pumps);
    BitBtnWithColor5->setVisible(features_.dimensionDrawing);
    wwRadioGroupBAVEX->setVisible(features_.coilBoxMounting);
    if (features_.hvMounting)
        wwRadioGroupVEX->hide();
    if (features_.externalCoilGroup) {
        wwCheckBox1->hide();
        // A press on the chosen post-heating or external coil item runs the
        // hub again (it reopens the coil box).
        for (controls::RadioGroup* g : {wwRadioGroup8, wwRadioGroup9})
            for (int i = 0; i < g->ItemCount(); ++i)
                g->Button(i)->installEventFilter(this);
    }
    if (!features_.openingGroups) {
        for (controls::RadioGroup* g : OpeningGroups)
            g->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{wwRadioGroupDUCT, wwRadioGroupSMO, wwRadioGroupT2TB2,
                                                          PanelKitMontage, wwCheckBoxSilencieux,
                                                          findChild<QWidget*>("PanelGFext")})
            if (w)
                w->hide();
    }
    if (features_.cornerCaptions) {
        const char* names[4] = {"LabelCornerUL", "LabelCornerUR", "LabelCornerLL", "LabelCornerLR"};
        for (int i = 0; i < 4; ++i) {
            CornerLabels[i] = controls::MakeLabel(PanelDessin, names[i], QRect());
            CornerLabels[i]->setAlignment(Qt::AlignCenter);
        }
    }
}

void TFrm_Main::LayOutColumns()
{
    if (!features_.places.empty())
        return;
    // Each shown control of a column under the one before it, at its
    // column's left (a check box a little in from it).
    const auto stack = [](int left, std::initializer_list<std::pair<QWidget*, int>> column) {
        int y = kColumnTop;
        for (const auto& [w, indent] : column) {
            if (w->isHidden())
                continue;
            w->move(left + indent, y);
            y += w->height() + 4;
        }
    };
    // Left of the drawing the unit's own choices; the fan control takes
    // the mounting's place in a unit without one.
    QWidget* fanControl = features_.fanControl && !features_.unitMounting ? wwRadioGroupKitCA : wwRadioGroupVEX;
    stack(kLeftColumn, {{fanControl, 0},
                        {wwRadioGroupRL, 0},
                        {wwRadioGroup1, 0},
                        {wwRadioGroup8, 0},
                        {wwCheckBoxPrefiltre, 6},
                        {wwRadioGroupDUCT, 0}});
    // The silencer stands beside the pre-filter, on its line (Langue shares
    // the line out by the captions).
    wwCheckBoxSilencieux->move(wwCheckBoxPrefiltre->pos());
    // Right of it the components, the accessories and the quality-control
    // code.
    for (controls::RadioGroup* g : {wwRadioGroupROTOR, wwRadioGroupClimate, wwRadioGroupFAN, wwRadioGroupT2TB2})
        g->resize(240, g->height());
    stack(kRightColumn, {{wwRadioGroupROTOR, 0},
                         {wwRadioGroupClimate, 0},
                         {wwRadioGroupFAN, 0},
                         {wwRadioGroupT2TB2, 0},
                         {wwRadioGroupSMO, 0},
                         {PanelFireBP, 0},
                         {PanelKitMontage, 0},
                         {wwCheckBox1, 6},
                         {Label3, 0}});
}

void TFrm_Main::PlaceFeatureControls()
{
    for (const auto& [name, place] : features_.places) {
        QWidget* w = name == objectName() ? nullptr : findChild<QWidget*>(name);
        if (!w)
            continue;
        w->setGeometry(place);
        if (place.x() >= width())
            w->hide();
    }
    if (features_.cornerCaptions && features_.cornerCaptionPlaces) {
        // The captions where the rules place them, on the window.
        for (int i = 0; i < 4; ++i) {
            CornerLabels[i]->setParent(Panel1);
            CornerLabels[i]->setGeometry((*features_.cornerCaptionPlaces)[i]);
            CornerLabels[i]->show();
        }
        LayOutPicture();
    } else if (features_.cornerCaptions) {
        // The body in the drawing as placed, the captions at its corners.
        LayOutPicture();
        const QRect body = Images[2]->geometry();
        const int w = std::min(150, body.x() - 8);
        for (QLabel* l : CornerLabels)
            l->setWordWrap(true);
        CornerLabels[0]->setGeometry(body.x() - w - 4, body.y() + 10, w, 36);
        CornerLabels[1]->setGeometry(body.right() + 4, body.y() + 10, w, 36);
        CornerLabels[2]->setGeometry(body.x() - w - 4, body.bottom() - 46, w, 36);
        CornerLabels[3]->setGeometry(body.right() + 4, body.bottom() - 46, w, 36);
    }
    // The quality-control code under the lowest control of the left column.
    int bottom = 0;
    for (QWidget* w : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != Label3 && !w->isHidden() && w->x() < 250 && w->geometry().bottom() < 700 && w->y() > 40)
            bottom = std::max(bottom, w->geometry().bottom());
    const bool codePlaced = std::any_of(features_.places.begin(), features_.places.end(),
                                        [](const auto& place) { return place.first == "Label3"; });
    if (!features_.places.empty() && !codePlaced)
        Label3->move(Label3->x(), std::max(bottom + 6, 600));
}

void TFrm_Main::TellNotices()
{
    const QStringList notices = model_.notices;
    model_.notices.clear();
    for (const QString& key : notices)
        controls::ShowMessage(this, dm_.Txt(key));
}

// ---- Creation, activation, closing --------------------------------------------------

void TFrm_Main::FormCreate()
{
    PanelHRbBA->hide();
    PanelWTGF->hide();
    Panel1->raise();
    Panel1->show();
    wwRadioGroupKitCA->setVisible(true);

    // A place in each accessory list per option of the model.
    const qsizetype options = OptionCatalogue(dm_, rules_->OptionListSize(state_.modelCode)).size();
    for (QVector<MyAccessories>* list : {&dm_.Accessoires1, &dm_.Accessoires2, &dm_.Accessoires3, &dm_.Accessoires4})
        list->resize(options);

    // The machine switches: panels shown, items offered.
    const ConfigRules::Creation shown = rules_->Create(dm_, model_);
    PanelKitMontage->setVisible(shown.mountingKit);
    wwRadioGroupClimate->setVisible(features_.climate && shown.climate);
    PanelFireBP->setVisible(features_.climate && shown.fireBypass);
    // A control the rules place beyond the window keeps its value unseen.
    for (QWidget* w : {static_cast<QWidget*>(wwRadioGroupClimate), PanelFireBP, PanelKitMontage})
        if (w->x() >= width())
            w->hide();
    ShowChoices();
}

void TFrm_Main::FormActivate()
{
    state_.hoverZones.fill(0);
    for (QLineEdit* e : EditZoneImages) {
        const QSignalBlocker block(e);
        e->setText("0");
    }
    Langue();
    wwDBLookupCombo1->SetKeyValue(QString::number(dm_.LangueId));
    wwDBLookupCombo1->SetOnChange([this] {
        controls::Guard(this, [this] {
            if (const std::optional<int> id = TakePickedLanguage(dm_, *wwDBLookupCombo1)) {
                // The documents follow the language as on the start window:
                // the quality-control code and the offer dialog's list.
                if (const std::optional<int> language = offer::DocumentationLanguageOf(dm_.SharedDb(), *id))
                    state_.documentationLanguage = *language;
                Langue();
                AfficherCacherSingularites(wwDBLookupCombo1);
                Prix(wwDBLookupCombo1);
                PrixBA(wwDBLookupCombo1);
                PrixGF(wwDBLookupCombo1);
            }
        });
    });
    AfficherCacherSingularites(this);
    CheckRECFANdispo();

    // The remembered choices, or the presets at a first opening.
    ActivationContext ctx;
    ctx.model = state_.modelCode;
    ctx.customize = [this](const QString& name) { return Customize(name); };
    ctx.fanZA = model_.fanZA;
    ctx.fanOther = model_.fanOther && rules_->OtherFanMakeAllowed();
    ctx.rotorPremium = model_.rotorPremium;
    ctx.mountingKitOffered = PanelKitMontage->isVisibleTo(this);
    ctx.iconName = dm_.IconName;
    rules_->Activate(state_.RememberedChoices(), state_.ChoicesRemembered(), model_, ctx);
    ShowChoices();

    // The items follow the restored duct connection and orientation.
    Langue();
    AfficherCacherSingularites(this);
    if (features_.rotor)
        wwRadioGroupROTORClick(this);
    wwRadioGroupCombiClick(this);
    if (features_.externalCoilGroup && model_.choices.externalCoil > 0) {
        // A remembered external coil opens its box at once; the box keeps
        // the remembered application and sides where they are offered.
        const Choices restored = model_.choices;
        wwRadioGroupCombiClick(wwRadioGroup9);
        Choices& c = model_.choices;
        const auto& apps = model_.available.coilApplication;
        if (restored.coilApplication >= 0 && restored.coilApplication < 7 &&
            (!apps || (*apps)[static_cast<size_t>(restored.coilApplication)]) &&
            restored.coilApplication != c.coilApplication) {
            c.coilApplication = restored.coilApplication;
            ShowChoices();
            BoxRedraw(CoilBoxPage, this);
        }
    }
    for (int o = 0; o < 4; ++o)
        OpeningClick(static_cast<Opening>(o), this);
    wwRadioGroupFANClick(this);
    // The box grids are read by the offer whether or not their page is opened.
    PrixBA(this);
    PrixGF(this);
    TellNotices();
}

bool TFrm_Main::FormCloseQuery()
{
    // A box page is left through its own OK button only: a close from the
    // title bar or Escape while it is in front would end the window with
    // the box half chosen.
    return Panel1->isVisibleTo(this);
}

void TFrm_Main::FormClose()
{
    TimerHint->stop();
    ClearCoils();
    state_.SetOptionsPicked(false);
    rules_->StoreChoices(state_.RememberedChoices(), model_.choices);
}

void TFrm_Main::ClearCoils()
{
    for (Mybatterie& coil : state_.coils)
        units::InitNV(coil);
}

void TFrm_Main::InitAll()
{
    for (MySING& record : dm_.SingTab)
        units::InitSingul(record);
    units::InitFan(dm_.FanPulsion);
    units::InitFan(dm_.FanExtraction);
}

QString TFrm_Main::Customize(const QString& name) const
{
    return TDM1::GetRegistryHKLMValue(QString(TDM1::GroupKey) + "\\" + dm_.Profile().seriesKey + "\\Customize", name);
}

Txt TFrm_Main::Translator()
{
    return [this](const QString& key) { return dm_.Txt(key); };
}

// ---- Controls and model ----------------------------------------------------------------

template <class Handler>
void TFrm_Main::PricedOnce(const Handler& handler)
{
    ++pricingHeld_;
    try {
        handler();
    } catch (...) {
        // The handler's own fault is told; the grid still follows the
        // choices it made before it failed (a failing pricing adds no
        // second message).
        if (--pricingHeld_ == 0 && std::exchange(pricingDue_, false)) {
            try {
                PriceUnit();
            } catch (...) {
            }
        }
        throw;
    }
    if (--pricingHeld_ == 0 && std::exchange(pricingDue_, false))
        PriceUnit();
}

void TFrm_Main::ConnectHandlers()
{
    // Each choice control writes its item into the model before its handler
    // runs, for a user's click and for an item set by code alike; while the
    // window shows its model in the controls nothing runs.
    const auto bind = [this](auto* control, auto* field, std::function<void()> handler) {
        control->SetOnClick([this, control, field, handler] {
            if (quiet_)
                return;
            controls::Guard(this, [&] {
                *field = ValueOf(control);
                PricedOnce(handler);
            });
        });
    };
    const auto group = [&bind](controls::RadioGroup* g, int* field, std::function<void()> handler) {
        bind(g, field, std::move(handler));
    };
    const auto box = [&bind](controls::CheckBox* b, bool* field, std::function<void()> handler) {
        bind(b, field, std::move(handler));
    };
    Choices& c = model_.choices;
    group(wwRadioGroup8, &c.postHeating, [this] { wwRadioGroupCombiClick(wwRadioGroup8); });
    group(wwRadioGroup1, &c.antifreeze, [this] { wwRadioGroupCombiClick(wwRadioGroup1); });
    box(wwCheckBox1, &c.coilBox, [this] { wwRadioGroupCombiClick(wwCheckBox1); });
    box(wwCheckBoxPrefiltre, &c.prefilter, [this] { wwRadioGroupCombiClick(wwCheckBoxPrefiltre); });
    box(wwCheckBoxSilencieux, &c.silencer, [this] { wwRadioGroupCombiClick(wwCheckBoxSilencieux); });
    group(wwRadioGroupRL, &c.orientation, [this] { wwRadioGroupRLClick(); });
    group(wwRadioGroupROTOR, &c.rotor, [this] {
        wwRadioGroupROTORChange();
        wwRadioGroupROTORClick(wwRadioGroupROTOR);
    });
    group(wwRadioGroupFAN, &c.fan, [this] {
        wwRadioGroupFANChange();
        wwRadioGroupFANClick(wwRadioGroupFAN);
    });
    group(wwRadioGroupVEX, &c.mounting, [this] { wwRadioGroupVEXClick(wwRadioGroupVEX); });
    group(wwRadioGroupDUCT, &c.duct, [this] { wwRadioGroupDUCTChange(); });
    group(wwRadioGroupSMO, &c.servo, [this] { wwRadioGroupDUCTChange(); });
    // Insulation, fan control and mounting kit change only the price.
    group(wwRadioGroupT2TB2, &c.insulation, [this] { Prix(wwRadioGroupT2TB2); });
    group(wwRadioGroupKitCA, &c.fanControl, [this] { wwRadioGroupKitCAClick(); });
    group(wwRadioGroupClimate, &c.climate, [this] { wwRadioGroupClimateClick(); });
    box(wwCheckBoxFireBP, &c.fireBypass, [this] { wwCheckBoxFireBPClick(); });
    box(wwCheckBoxKitMontage, &c.mountingKit, [this] { Prix(wwCheckBoxKitMontage); });
    for (int o = 0; o < 4; ++o) {
        controls::RadioGroup* g = OpeningGroups[o];
        group(g, &c.openings[o], [this, o, g] { OpeningClick(static_cast<Opening>(o), g); });
    }
    // A box side redraws its picture and reprices the box; the lock of the
    // unit's lower opening on "ECAc" follows at once.
    using SideClick = void (TFrm_Main::*)(QObject*);
    const std::tuple<controls::RadioGroup*, int*, SideClick> sides[] = {
        {wwRadioGroupBAL, &c.coilLeft, &TFrm_Main::wwRadioGroupBALClick},
        {wwRadioGroupBAR, &c.coilRight, &TFrm_Main::wwRadioGroupBARClick},
        {wwRadioGroupGFL, &c.filterLeft, &TFrm_Main::wwRadioGroupGFLClick},
        {wwRadioGroupGFR, &c.filterRight, &TFrm_Main::wwRadioGroupGFRClick}};
    for (const auto& [g, field, click] : sides)
        group(g, field, [this, g, click] {
            (this->*click)(g);
            AfficherCacherSingularites(g);
        });
    group(wwRadioGroupBAC, &c.coilApplication, [this] {
        wwRadioGroupBACChange();
        wwRadioGroupBACClick(wwRadioGroupBAC);
    });
    group(wwRadioGroupBAV3V, &c.valveKit, [this] { wwRadioGroupBAV3VClick(); });
    group(wwRadioGroupBAVEX, &c.coilMounting, [this] { wwRadioGroupBAVEXClick(wwRadioGroupBAVEX); });
    group(wwRadioGroupGFC, &c.filterKind, [this] { wwRadioGroupGFCClick(wwRadioGroupGFC); });
    group(wwRadioGroupGFVEX, &c.filterMounting, [this] { wwRadioGroupGFVEXClick(wwRadioGroupGFVEX); });
    box(wwCheckBoxGFext, &c.filterBox, [this] { wwCheckBoxGFextClick(); });
    group(wwRadioGroupHV, &c.mounting, [this] { wwRadioGroupHVClick(); });
    group(wwRadioGroup9, &c.externalCoil, [this] { wwRadioGroupCombiClick(wwRadioGroup9); });
    box(wwCheckBoxPompe, &c.pump, [this] { Prix(wwCheckBoxPompe); });
    box(wwCheckBoxBAPompe, &c.coilPump, [this] { PrixBA(wwCheckBoxBAPompe); });
    controls::OnClick(BitBtnWithColor5, [this] { BitBtnWithColor5Click(); });
    wwCheckBox1->installEventFilter(this);
    wwCheckBoxGFext->installEventFilter(this);

    controls::OnClick(BitBtnWithColor2, [this] { BitBtnWithColor2Click(); });
    controls::OnClick(BitBtnWithColor3, [this] { BitBtnWithColor3Click(); });
    controls::OnClick(BitBtnBA, [this] { PricedOnce([this] { BitBtnBAClick(); }); });
    controls::OnClick(BitBtnGF, [this] { BitBtnGFClick(); });
    controls::OnClick(Menu7, [this] { Menu7Click(); });
    controls::OnClick(Menus[0], [this] { Menu1Click(); });
    controls::OnClick(Menus[1], [this] {
        TFrm_devise dialog(this);
        dialog.ShowModal();
        state_.SetOptionsPicked(false);
        Prix(Menus[1]);
        PrixBA(Menus[1]);
        PrixGF(Menus[1]);
    });
    controls::OnClick(Menus[2], [this] {
        TFrm_Company dialog(this);
        dialog.ShowModal();
    });
    controls::OnClick(Menus[3], [this] {
        TFrm_About dialog(this);
        dialog.setWindowTitle(WithoutHotKey(dm_.Txt("txt0005")));
        dialog.ShowModal();
    });
    controls::OnClick(Menus[4], [this] {
        TFrm_Unit dialog(this);
        dialog.ShowModal();
        // The quality-control code names the flow unit: it follows at once.
        ShowQualityCode();
    });
    controls::OnClick(Menus[5], [this] {
        TFrm_MarkUp dialog(this);
        dialog.ShowModal();
        state_.SetOptionsPicked(false);
        Prix(Menus[5]);
        PrixBA(Menus[5]);
        PrixGF(Menus[5]);
    });
    wwDBLookupCombo1->SetRows(LanguageRows(dm_));
    for (int i = 0; i < 5; ++i)
        controls::Connect(EditZoneImages[i], &QLineEdit::textChanged, this, [this, i] {
            QLineEdit* sender = EditZoneImages[i];
            PricedOnce([this, i, sender] {
                switch (i) {
                case 0: wwRadioGroup3Click(sender); break;
                case 1: wwRadioGroup4Click(sender); break;
                case 2: wwRadioGroupCombiClick(sender); break;
                case 3: wwRadioGroup5Click(sender); break;
                case 4: wwRadioGroup6Click(sender); break;
                }
            });
        });
    connect(TimerHint, &QTimer::timeout, this, [] {
        // The hint of the hovered zone follows the pointer.
        if (QWidget* under = QApplication::widgetAt(QCursor::pos()); under && !under->toolTip().isEmpty())
            QToolTip::showText(QCursor::pos(), under->toolTip(), under);
    });
}

void TFrm_Main::ShowChoices()
{
    const bool was = quiet_;
    quiet_ = true;
    const Choices& c = model_.choices;
    wwRadioGroupVEX->SetItemIndex(c.mounting);
    wwRadioGroupRL->SetItemIndex(c.orientation);
    wwRadioGroup1->SetItemIndex(c.antifreeze);
    wwRadioGroupROTOR->SetItemIndex(c.rotor);
    wwRadioGroupFAN->SetItemIndex(c.fan);
    wwRadioGroup8->SetItemIndex(c.postHeating);
    wwCheckBoxPrefiltre->SetChecked(c.prefilter);
    wwCheckBoxSilencieux->SetChecked(c.silencer);
    for (int o = 0; o < 4; ++o)
        OpeningGroups[o]->SetItemIndex(c.openings[o]);
    wwRadioGroupDUCT->SetItemIndex(c.duct);
    wwRadioGroupSMO->SetItemIndex(c.servo);
    wwRadioGroupT2TB2->SetItemIndex(c.insulation);
    wwRadioGroupKitCA->SetItemIndex(c.fanControl);
    wwCheckBoxKitMontage->SetChecked(c.mountingKit);
    wwCheckBox1->SetChecked(c.coilBox);
    wwRadioGroupBAC->SetItemIndex(c.coilApplication);
    wwRadioGroupBAL->SetItemIndex(c.coilLeft);
    wwRadioGroupBAR->SetItemIndex(c.coilRight);
    wwRadioGroupBAV3V->SetItemIndex(c.valveKit);
    wwRadioGroupBAVEX->SetItemIndex(c.coilMounting);
    wwCheckBoxGFext->SetChecked(c.filterBox);
    wwRadioGroupGFC->SetItemIndex(c.filterKind);
    wwRadioGroupGFL->SetItemIndex(c.filterLeft);
    wwRadioGroupGFR->SetItemIndex(c.filterRight);
    wwRadioGroupGFVEX->SetItemIndex(c.filterMounting);
    wwRadioGroupClimate->SetItemIndex(c.climate);
    wwCheckBoxFireBP->SetChecked(c.fireBypass);
    wwRadioGroupHV->SetItemIndex(c.mounting);
    wwRadioGroup9->SetItemIndex(c.externalCoil);
    wwCheckBoxPompe->SetChecked(c.pump);
    wwCheckBoxBAPompe->SetChecked(c.coilPump);

    // What the model and the rules allow.
    const Availability& a = model_.available;
    wwRadioGroupFAN->SetItemEnabled(0, model_.fanZA);
    wwRadioGroupFAN->SetItemEnabled(1, model_.fanOther && rules_->OtherFanMakeAllowed());
    wwRadioGroupROTOR->SetItemEnabled(0, model_.rotorPremium);
    wwRadioGroupROTOR->SetItemEnabled(1, false);  // STANDARD is never offered
    wwRadioGroupSMO->SetItemEnabled(0, false);
    wwRadioGroupBAC->SetItemEnabled(0, TwoRowCoilOffered());
    const std::vector<bool> postHeating = rules_->PostHeatingItems(state_.modelCode, model_);
    for (int i = 0; i < wwRadioGroup8->ItemCount() && i < int(postHeating.size()); ++i)
        wwRadioGroup8->SetItemEnabled(i, postHeating[i]);
    for (int i = 0; i < wwRadioGroup1->ItemCount() && i < int(a.antifreeze.size()); ++i)
        wwRadioGroup1->SetItemEnabled(i, a.antifreeze[i]);
    for (int i = 0; i < 3; ++i)
        wwRadioGroupDUCT->SetItemEnabled(i, a.duct[i]);
    for (int i = 0; i < 2; ++i) {
        wwRadioGroupClimate->SetItemEnabled(i, a.climate[i]);
        wwRadioGroupKitCA->SetItemEnabled(i, a.fanControl[i]);
    }
    wwCheckBoxPrefiltre->setEnabled(a.prefilter);
    for (int i = 1; i <= 6; ++i)
        wwRadioGroupBAC->SetItemEnabled(i, CoilApplicationOffered(i, c.postHeating));
    wwRadioGroupBAV3V->SetItemEnabled(1, ValveKitFor(c.coilApplication).kitOffered);
    if (a.coilApplication)
        for (int i = 0; i < 7; ++i)
            wwRadioGroupBAC->SetItemEnabled(i, (*a.coilApplication)[static_cast<size_t>(i)]);
    for (int i = 0; i < 2; ++i) {
        wwRadioGroupRL->SetItemEnabled(i, a.orientation[static_cast<size_t>(i)]);
        wwRadioGroupHV->SetItemEnabled(i, a.mounting[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < 4; ++i)
        wwRadioGroup9->SetItemEnabled(i, a.externalCoil[static_cast<size_t>(i)]);
    wwCheckBoxPompe->setEnabled(a.pump);
    wwCheckBoxBAPompe->setEnabled(a.coilPump);
    quiet_ = was;
}

// ---- Texts and items -----------------------------------------------------------------

void TFrm_Main::Langue()
{
    dm_.ReadUserValues();
    const Txt txt = Translator();
    const QString none = txt("txt0519");
    const QString caption = txt(dm_.Profile().captionKey) + " " + RowSuffix(state_.modelCode);
    setWindowTitle(rules_->WindowTitle(model_.choices, txt, dm_.Profile().captionKey));
    LabelModel->setText(caption);
    const char* menuKeys[6] = {"txt0468", "txt0006", "txt0004", "txt0005", "txt0719", "txt0789"};
    for (int i = 0; i < 6; ++i)
        Menus[i]->setText(WithoutHotKey(txt(menuKeys[i])));
    // New, Company, Currency, Units, Mark-up, About.
    LayOutMenuRow(Menus, {0, 2, 1, 4, 5, 3}, Menus[0]->font());
    for (int o = 0; o < 4; ++o)
        OpeningGroups[o]->SetCaption(
            Framed(txt(rules_->OpeningCaptionKey(static_cast<Opening>(o), model_.choices.orientation))));
    BitBtnWithColor1->setText(WithoutHotKey(txt("txt0028")));
    BitBtnWithColor2->setText(WithoutHotKey(txt("txt0467")));
    BitBtnWithColor3->setText(WithoutHotKey(txt("txt0530")));
    for (controls::RadioGroup* g : {wwRadioGroupVEX, wwRadioGroupBAVEX, wwRadioGroupGFVEX}) {
        g->SetCaption(Framed(txt("txt0535")));
        SetItems(g, {txt("txt0528"), txt("txt0529")});
    }
    wwRadioGroup8->SetCaption(Framed(txt("txt0533")));
    SetItems(wwRadioGroup8, rules_->PostHeatingCaptions(txt));
    wwRadioGroup1->SetCaption(Framed(txt("txt0794")));
    SetItems(wwRadioGroup1, rules_->AntifreezeCaptions(txt));
    wwRadioGroupClimate->SetCaption(Framed(txt("txt0819")));
    SetItems(wwRadioGroupClimate, {txt("txt0820"), txt("txt0821")});
    wwCheckBoxFireBP->setText(txt("txt0822"));
    wwRadioGroupKitCA->SetCaption(Framed(txt("txt0709")));
    // Item 0 constant air flow (the CA kit), item 1 constant torque.
    SetItems(wwRadioGroupKitCA, {txt("txt0711"), txt("txt0710")});
    wwRadioGroupRL->SetCaption(Framed(txt("txt0799")));
    SetItems(wwRadioGroupRL, {txt("txt0800"), txt("txt0801")});
    wwRadioGroupT2TB2->SetCaption(Framed(txt("txt0875")));
    SetItems(wwRadioGroupT2TB2, {txt("txt0876"), txt("txt0877")});
    wwRadioGroupSMO->SetCaption(Framed(txt("txt0917")));
    wwRadioGroupSMO->SetItemCaption(0, none);
    wwCheckBox1->setText(txt("txt0667"));
    for (controls::RadioGroup* g : {wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupBAV3V, wwRadioGroupGFL, wwRadioGroupGFR})
        g->SetItemCaption(0, none);
    wwRadioGroupBAC->SetCaption(txt("txt0148"));
    for (int i = 0; i < 7; ++i)
        wwRadioGroupBAC->SetItemCaption(i, CoilApplicationCaption(i, txt));
    // The filter box's one application: its filter class.
    wwRadioGroupGFC->SetItemCaption(0, txt("txt0887") + " " + rules_->FilterBoxClass());
    BitBtnBA->setText(WithoutHotKey(txt("txt0029")));
    BitBtnGF->setText(WithoutHotKey(txt("txt0029")));
    wwRadioGroupBAV3V->SetCaption(txt("txt0723"));
    // The box sides by the side of the box they stand on.
    for (controls::RadioGroup* g : {wwRadioGroupBAL, wwRadioGroupGFL})
        g->SetCaption(Framed(txt("txt0801")));
    for (controls::RadioGroup* g : {wwRadioGroupBAR, wwRadioGroupGFR})
        g->SetCaption(Framed(txt("txt0800")));
    wwCheckBoxGFext->setText(txt("txt0887"));
    wwCheckBoxKitMontage->setText(txt("txt0788"));
    wwRadioGroupDUCT->SetCaption(Framed(txt("txt0830")));
    SetItems(wwRadioGroupDUCT, {txt("txt0831"), txt("txt0791"), txt("txt0832")});
    wwCheckBoxPrefiltre->setText(txt("txt0840"));
    wwCheckBoxSilencieux->setText(txt("txt0912"));
    if (features_.silencer) {
        // The pre-filter as wide as its caption, the silencer in the rest of the line.
        const int right = wwCheckBoxPrefiltre->x() + 230;
        wwCheckBoxPrefiltre->resize(wwCheckBoxPrefiltre->sizeHint().width(), wwCheckBoxPrefiltre->height());
        const int left = wwCheckBoxPrefiltre->geometry().right() + 1 + 8;
        wwCheckBoxSilencieux->setGeometry(left, wwCheckBoxPrefiltre->y(), right - left, wwCheckBoxPrefiltre->height());
    }
    wwRadioGroupROTOR->SetCaption(Framed(txt("txt0841")));
    SetItems(wwRadioGroupROTOR, {txt("txt0842"), txt("txt0843")});
    wwRadioGroupFAN->SetCaption(Framed(txt("txt0844")));
    SetItems(wwRadioGroupFAN, {txt("txt0845"), txt("txt0846")});
    wwRadioGroupHV->SetCaption(Framed(txt("txt0535")));
    SetItems(wwRadioGroupHV, rules_->MountingCaptions(txt));
    wwRadioGroup9->SetCaption(Framed(txt("txt0667")));
    SetItems(wwRadioGroup9, rules_->ExternalCoilCaptions(txt));
    wwCheckBoxPompe->setText(txt("txt0878"));
    wwCheckBoxBAPompe->setText(txt("txt0878"));
    BitBtnWithColor5->setText(WithoutHotKey(txt("txt0027")));
    if (features_.cornerCaptions) {
        const std::array<QString, 4> corners = rules_->CornerCaptionKeys(model_.choices);
        for (int i = 0; i < 4; ++i)
            CornerLabels[i]->setText(corners[i].isEmpty() ? QString() : Framed(txt(corners[i])));
    }
    ShowHintSurRadioGroup();
}

void TFrm_Main::AfficherCacherSingularites(QObject*)
{
    const std::array<int, 4> before = model_.choices.openings;
    rules_->ApplyOpeningRules(model_.choices);
    ShowChoices();
    const Txt txt = Translator();
    const Choices& c = model_.choices;
    for (int o = 0; o < 4; ++o) {
        const GroupItems items = rules_->OpeningItems(static_cast<Opening>(o), state_.modelCode, c, txt);
        for (int i = 0; i < 8; ++i) {
            OpeningGroups[o]->SetItemCaption(i, items[i].caption);
            OpeningGroups[o]->SetItemEnabled(i, items[i].enabled);
            OpeningGroups[o]->SetItemVisible(i, items[i].visible);
        }
    }
    const std::pair<controls::RadioGroup*, bool> sides[] = {
        {wwRadioGroupBAL, true}, {wwRadioGroupBAR, false}, {wwRadioGroupGFL, true}, {wwRadioGroupGFR, false}};
    for (const auto& [g, left] : sides) {
        const auto items = rules_->BoxSideItems(left, state_.modelCode, c, txt);
        for (int i = 0; i < 6; ++i) {
            g->SetItemCaption(i, items[i].caption);
            g->SetItemEnabled(i, items[i].enabled);
            g->SetItemVisible(i, items[i].visible);
        }
    }
    ShowHintSurRadioGroup();
    // An opening the rules moved is redrawn as if it had been chosen.
    for (int o = 0; o < 4; ++o)
        if (model_.choices.openings[o] != before[o])
            OpeningClick(static_cast<Opening>(o), OpeningGroups[o]);
}

void TFrm_Main::ShowHintSurRadioGroup()
{
    const Txt txt = Translator();
    const Choices& c = model_.choices;
    for (int o = 0; o < 4; ++o)
        for (int i = 0; i < 8; ++i)
            if (QWidget* b = static_cast<QWidget*>(OpeningGroups[o]->Button(i)))
                b->setToolTip(rules_->OpeningHint(static_cast<Opening>(o), i, c, txt));
    for (controls::RadioGroup* g : {wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupGFL, wwRadioGroupGFR})
        for (int i = 0; i < 6; ++i)
            if (QWidget* b = static_cast<QWidget*>(g->Button(i)))
                b->setToolTip(rules_->BoxSideHint(i, c, txt));
    const QString smo[3] = {QString(), txt("txt0918"), txt("txt0919")};
    for (int i = 0; i < 3; ++i)
        if (QWidget* b = static_cast<QWidget*>(wwRadioGroupSMO->Button(i)))
            b->setToolTip(smo[i]);
}

void TFrm_Main::ShowGroupDimensionOnScreen()
{
    QSqlDatabase db = dm_.SeriesDb();
    const QString& model = state_.modelCode;
    LabelGroupW->setText(rules_->WidthLabel(model, SumDimension(db, model, state_.unitDrawing, Dimension::Long)));
    LabelGroupH->setText(
        num::FloatToStrF(SumDimension(db, model, state_.unitDrawing, Dimension::Haut), num::FloatFormat::Fixed, 6, 0) +
        " mm");
    if (!StripLayout())
        LabelOptionsH->move(LabelOptionsH->x(), rules_->SmallGroup(model) ? 197 : 182);
    std::array<float, 4> h{};
    for (int o = 0; o < 4; ++o)
        h[o] = SumDimension(db, model, state_.openingDrawings[o], Dimension::Haut);
    LabelOptionsH->setText(rules_->PortsHeightLabel(model, h));
}

// ---- The hub and the choices ------------------------------------------------------------

bool TFrm_Main::LoadDrawing(QLabel* image, int number, int zone, int* larg)
{
    const DrawingRow row = LookupDrawing(dm_.SeriesDb(), number, zone);
    // A drawing without a picture of the zone under the pointer shows its
    // plain picture.
    if (!row.found && zone != 0)
        return LoadDrawing(image, number, 0, larg);
    // A drawing that cannot be shown leaves its place empty: the picture of
    // the choice before would show a unit the user did not choose.
    const auto missing = [image] {
        image->clear();
        image->setProperty("shownDrawing", QVariant());
        return false;
    };
    if (!row.found)
        return missing();
    const QString file = ResolvePicture(dm_.DrawingsFolder(), row.dessin + ".wmf");
    if (file.isEmpty())
        return missing();
    // Most clicks keep a picture as it is: it is drawn again only when its
    // file or its size changes.
    const QString shown = QString("%1|%2x%3").arg(file).arg(image->width()).arg(image->height());
    if (image->property("shownDrawing").toString() != shown || image->pixmap().isNull()) {
        const QImage picture = LoadPicture(file, image->size());
        if (picture.isNull())
            return missing();
        image->setPixmap(QPixmap::fromImage(picture));
        image->setProperty("shownDrawing", shown);
    }
    Label2->setText(row.dessin + ".wmf");
    if (larg)
        *larg = row.larg;
    return true;
}

void TFrm_Main::wwRadioGroupCombiClick(QObject* sender)
{
    // The antifreeze may hand the follow-up steps to the post-heating or to
    // the coil box.
    const HubSender from = sender == wwRadioGroup1   ? HubSender::Antifreeze
                           : sender == wwRadioGroup8 ? HubSender::PostHeating
                           : sender == wwCheckBox1   ? HubSender::CoilBox
                           : sender == wwRadioGroup9 ? HubSender::ExternalCoil
                                                     : HubSender::Other;
    const bool hover = std::find(EditZoneImages.begin(), EditZoneImages.end(), sender) != EditZoneImages.end();
    rules_->HubExclusivity(from, model_);
    if (features_.externalCoilGroup && !hover)
        InitAll();
    const HubSender to = rules_->HubSenderFor(from, model_.choices);
    if (to != from)
        sender = to == HubSender::PostHeating    ? static_cast<QObject*>(wwRadioGroup8)
                 : to == HubSender::CoilBox      ? static_cast<QObject*>(wwCheckBox1)
                 : to == HubSender::ExternalCoil ? static_cast<QObject*>(wwRadioGroup9)
                                                 : sender;
    Choices& c = model_.choices;
    model_.available.prefilter = rules_->PrefilterOffered(state_.modelCode, c.antifreeze);
    if (!model_.available.prefilter)
        c.prefilter = false;
    ShowChoices();
    state_.unitDrawing = rules_->UnitDrawing(state_.modelCode, c);
    DrawTopView();
    LoadDrawing(Images[2], state_.unitDrawing, state_.hoverZones[2]);
    Prix(sender);
    if (!hover)
        state_.SetOptionsPicked(false);
    if (sender == wwRadioGroup1) {
        // The air the components see has changed: their records go until
        // the paths are computed again.
        InitAll();
        const int before = c.postHeating;
        rules_->AfterAntifreeze(state_.modelCode, model_);
        ShowChoices();
        // A post-heating the pre-heater moved runs its group's handler.
        if (c.postHeating != before)
            wwRadioGroupCombiClick(wwRadioGroup8);
    }
    if (sender == wwRadioGroup8) {
        units::InitNV(state_.coils[0]);
        InitAll();
        // The post-heating decides which coil box applications are offered:
        // a ticked box's application is checked again, as when it was
        // ticked, and a changed one takes its valve kit, drawing and prices.
        if (c.coilBox) {
            const int application = c.coilApplication;
            CoilApplicationRule();
            if (c.coilApplication != application) {
                wwRadioGroupBACChange();
                BoxCentreClick(CoilBoxPage);
            }
        }
    }
    ShowGroupDimensionOnScreen();
    if (sender == wwRadioGroup9) {
        units::InitNV(state_.coils[1]);
        units::InitNV(state_.coils[2]);
        ExternalCoilStep();
        return;
    }
    if (sender != wwCheckBox1)
        return;
    if (!c.coilBox) {
        units::InitNV(state_.coils[1]);
        units::InitNV(state_.coils[2]);
        c.coilLeft = c.coilRight = 0;
        rules_->CoilBoxOff(state_.modelCode, model_);
        ShowChoices();
        AfficherCacherSingularites(sender);
        return;
    }
    CoilApplicationRule(true);
    c.coilLeft = c.coilRight = BoxSideDefault(rules_->SmallGroup(state_.modelCode), c.duct);
    ShowChoices();
    ShowPage(PanelHRbBA);
    AfficherCacherSingularites(sender);
    BoxRedraw(CoilBoxPage, sender);
}

bool TFrm_Main::TwoRowCoilOffered() const
{
    return rules_->CoilApplication0Offered(state_.modelCode) && model_.choices.postHeating == 0;
}

void TFrm_Main::CoilApplicationRule(bool ticked)
{
    Choices& c = model_.choices;
    if (ticked)
        c.coilApplication = rules_->CoilBoxStartApplication(state_.modelCode, c.coilApplication);
    // The 2-row heating coil stays where the model and the post-heating
    // offer it; any other application follows the post-heating's rule.
    if (c.coilApplication != 0 || !TwoRowCoilOffered())
        c.coilApplication = CoilApplicationFor(c.coilApplication, c.postHeating);
    ShowChoices();
}

void TFrm_Main::ShowPage(QWidget* page)
{
    // While a box page is in front the window cannot be closed from its
    // title bar: the page's OK button brings the main page back.
    for (QWidget* p : {Panel1, PanelHRbBA, PanelWTGF})
        p->setVisible(p == page);
    page->raise();
    const bool main = page == Panel1;
    const bool shown = isVisible();
    // The window manager leaves the close button out only when the flags
    // are customized.
    const Qt::WindowFlags before = windowFlags();
    Qt::WindowFlags flags = before | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowCloseButtonHint, main);
    flags.setFlag(Qt::WindowSystemMenuHint, main);
    if (flags != before) {
        setWindowFlags(flags);
        if (shown)
            show();
    }
}

void TFrm_Main::BitBtnBAClick()
{
    // Post-heating stays possible only behind an application that heats
    // after the box.
    if (rules_->LeaveCoilBox(state_.modelCode, model_)) {
        units::InitNV(state_.coils[0]);
        InitAll();
    }
    ShowChoices();
    ShowPage(Panel1);
    AfficherCacherSingularites(BitBtnBA);
    for (int o = 0; o < 4; ++o)
        OpeningClick(static_cast<Opening>(o), BitBtnBA);
    wwRadioGroupCombiClick(BitBtnBA);
}

void TFrm_Main::BitBtnGFClick()
{
    ShowPage(Panel1);
    AfficherCacherSingularites(BitBtnGF);
}

void TFrm_Main::wwRadioGroupRLClick()
{
    // The rules move the accessories with the orientation (on most units
    // each physical opening keeps its own while its place on the screen
    // changes side); then the captions and items follow.
    rules_->SwapOrientation(model_.choices);
    ShowChoices();
    Langue();
    AfficherCacherSingularites(wwRadioGroupRL);
    wwRadioGroupCombiClick(wwRadioGroupRL);
    for (int o = 0; o < 4; ++o)
        OpeningClick(static_cast<Opening>(o), wwRadioGroupRL);
    // The fan makes the orientation allows; a fan the rules moved runs its
    // handler as a click would.
    const int fan = model_.choices.fan;
    rules_->OrientationClick(state_.modelCode, model_);
    ShowChoices();
    if (model_.choices.fan != fan) {
        wwRadioGroupFANChange();
        wwRadioGroupFANClick(wwRadioGroupFAN);
    }
    TellNotices();
}

void TFrm_Main::wwRadioGroupHVClick()
{
    Langue();
    AfficherCacherSingularites(wwRadioGroupHV);
    wwRadioGroupCombiClick(wwRadioGroupHV);
}

void TFrm_Main::ExternalCoilStep()
{
    if (model_.choices.externalCoil <= 0) {
        PrixBA(wwRadioGroup9);
        return;
    }
    AfficherCacherSingularites(wwRadioGroup9);
    rules_->OpenExternalCoil(state_.modelCode, model_);
    ShowChoices();
    ShowPage(PanelHRbBA);
    BoxRedraw(CoilBoxPage, wwRadioGroup9);
}

void TFrm_Main::BitBtnWithColor5Click()
{
    // The dimension drawing of the unit's first article.
    const QString code = model_.unitGrid.FirstCode();
    bool ok = false;
    const int number = code.trimmed().toInt(&ok);
    if (!ok || number <= 0) {
        controls::ShowMessage(this, dm_.Txt("txt1350") + " " + code);
        return;
    }
    if (ResolvePicture(dm_.DrawingsFolder(), QString::number(number) + ".wmf").isEmpty()) {
        controls::ShowMessage(this, dm_.Txt("txt1350") + " " + QString::number(number));
        return;
    }
    TFrm_Plan viewer(this);
    viewer.SetTag(number);
    viewer.ShowModal();
}

void TFrm_Main::wwRadioGroupROTORChange() { CheckFANdispo(); }

void TFrm_Main::wwRadioGroupROTORClick(QObject* sender)
{
    state_.rotorType = model_.choices.rotor == 0 ? "PREMIUM" : "STANDARD";
    wwRadioGroupCombiClick(sender);
    wwRadioGroupROTOR->SetItemEnabled(1, false);
}

void TFrm_Main::wwRadioGroupFANChange()
{
    // Which rotor the fan allows; a unit without rotor has nothing to check.
    if (features_.rotor)
        CheckRECdispo();
}

void TFrm_Main::wwRadioGroupFANClick(QObject* sender)
{
    state_.fanCode = rules_->FanCode(state_.modelCode, model_.choices.fan);
    wwRadioGroupCombiClick(sender);
}

void TFrm_Main::wwRadioGroupVEXClick(QObject* sender)
{
    DrawRoof();
    Choices& c = model_.choices;
    if (c.mounting != 1 || sender != wwRadioGroupVEX) {
        Prix(sender);
        return;
    }
    // The two openings on the outdoor-air side take the hood with damper.
    const std::array<Opening, 2> outdoor = c.orientation == 0 ? std::array{PAV, AAF} : std::array{AAV, PAF};
    const bool atNone = c.openings[outdoor[0]] == 0 && c.openings[outdoor[1]] == 0;
    // Cancel keeps the openings; the roof and the price follow the choice.
    if (atNone || controls::MessageDlg(this, dm_.Txt("txt0879"), controls::DlgType::Confirmation,
                                       controls::Button::Ok | controls::Button::Cancel) == controls::mrOk)
    {
        for (Opening o : outdoor)
            c.openings[o] = 6;
        ShowChoices();
        for (Opening o : outdoor)
            OpeningClick(o, OpeningGroups[o]);
    }
    Prix(sender);
}

void TFrm_Main::DrawRoof()
{
    if (model_.choices.mounting != 1 || !features_.unitMounting) {
        Image6->setPixmap(QPixmap());
        return;
    }
    QPixmap roof(Image6->size());
    roof.fill(Qt::transparent);
    QPainter p(&roof);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(200, 200, 200));
    const int w = roof.width(), h = roof.height();
    p.drawPolygon(QPolygon({QPoint(2, h - 2), QPoint(12, 3), QPoint(w - 12, 3), QPoint(w - 2, h - 2)}));
    p.end();
    Image6->setPixmap(roof);
}

void TFrm_Main::LayOutPicture()
{
    if (features_.picture == PictureLayout::SideOpenings)
        return;
    // The openings are no pictures of their own: their drawing numbers are
    // still kept for the printing, their hints come from the body's zones.
    for (QWidget* panel : OptionPanels)
        panel->hide();
    if (features_.picture == PictureLayout::HoverZones) {
        // The body alone, centred, in the pixels its zones are given in.
        if (const QSize body = rules_->HoverBodySize(state_.modelCode); !body.isEmpty()) {
            PanelDessin->resize(std::max(PanelDessin->width(), body.width() + 8),
                                std::max(PanelDessin->height(), body.height() + 4));
            // The length under the body, or beside it at its foot when the
            // drawing has no room under it.
            const bool under = PanelDessin->height() >= body.height() + 22;
            const int x = (PanelDessin->width() - body.width()) / 2;
            const int y = (PanelDessin->height() - body.height() - (under ? 20 : 0)) / 2;
            Images[2]->setGeometry(x, y, body.width(), body.height());
            if (under)
                LabelGroupW->setGeometry(x, y + body.height() + 2, body.width(), 18);
            else
                LabelGroupW->setGeometry(x + body.width() + 4, y + body.height() - 18, 100, 18);
            LabelGroupW->setAlignment(under ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            LabelGroupH->setGeometry(x + body.width() + 4, y + body.height() / 2 - 9, 80, 18);
        }
        Image6->hide();
        return;
    }
    if (features_.picture != PictureLayout::TopStrip)
        return;
    const TopStripLayout strip = rules_->TopStrip(state_.modelCode);
    if (strip.pictures.empty()) {
        ImageTop->show();
        const QRect body = Images[2]->geometry();
        Images[2]->setGeometry(body.x(), body.y() + kTopStripHeight, body.width(), body.height() - kTopStripHeight);
        return;
    }
    // The strip's pictures side by side over the body, both centred in the
    // drawing; the body keeps the size its zones are given in.
    int width = 0;
    for (const StripPicture& picture : strip.pictures)
        width += picture.width;
    const int top = StripTop(strip);
    const int left = (PanelDessin->width() - std::max(width, strip.bodyWidth)) / 2;
    int x = left + std::max(0, strip.bodyWidth - width) / 2;
    const int bodyX = left + std::max(0, width - strip.bodyWidth) / 2;
    for (const StripPicture& picture : strip.pictures) {
        QLabel* label = nullptr;
        if (picture.opening >= 0 && picture.opening < 4) {
            label = Images[kOpeningImage[picture.opening]];
            label->setParent(PanelDessin);
            label->setObjectName(picture.name);
        } else {
            label = controls::MakeLabel(PanelDessin, picture.name, QRect());
            label->setScaledContents(true);
            label->setMouseTracking(true);
            label->installEventFilter(this);
        }
        label->setGeometry(x, top, picture.width, strip.height);
        label->setCursor(Qt::PointingHandCursor);
        label->show();
        if (!picture.file.isEmpty())
            if (const QString file = ResolvePicture(dm_.DrawingsFolder(), picture.file); !file.isEmpty())
                if (const QImage image = LoadPicture(file, label->size()); !image.isNull())
                    label->setPixmap(QPixmap::fromImage(image));
        StripImages.push_back(label);
        x += picture.width;
    }
    const QRect body(bodyX, top + strip.height, strip.bodyWidth, strip.bodyHeight);
    Images[2]->setGeometry(body);
    // Centred under the body, the width reads as the body's.
    LabelGroupW->setGeometry(body.x(), body.bottom() + 2, body.width(), kBodyWidthRoom - 2);
    LabelGroupW->setAlignment(Qt::AlignCenter);
    // The dimensions beside the picture: the strip's height, the body's
    // height and its length.
    const int labels = std::max(bodyX + strip.bodyWidth, x) + 8;
    LabelOptionsH->setGeometry(labels, top + strip.height / 2 - 9, 120, 18);
    LabelOptionsH->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelOptionsH->show();
    LabelGroupH->setGeometry(labels, body.y() + body.height() / 2 - 9, 120, 18);
    Image6->hide();
}

int TFrm_Main::StripTop(const TopStripLayout& strip)
{
    // The strip, the body and the body's width under it stand 8 pixels under
    // the panel's top where the panel has room. Where it has not, the strip
    // starts under the panel's border and the panel takes what is still
    // missing from the gaps between it and the model's name above and the
    // port groups below, so that the width stands under the body on every
    // size.
    const int needed = 1 + strip.height + strip.bodyHeight + kBodyWidthRoom;
    QRect panel = PanelDessin->geometry();
    if (needed > panel.height()) {
        const int above = panel.y() - kModelNameBottom, below = kOpeningGroupsTop - panel.y() - panel.height();
        const int grow = std::min(needed - panel.height(), above + below);
        const int up = std::min(above, (grow + 1) / 2);
        panel.setTop(panel.top() - up);
        panel.setHeight(panel.height() + grow - up);
        PanelDessin->setGeometry(panel);
    }
    return 1 + std::clamp(panel.height() - needed, 0, 7);
}

bool TFrm_Main::StripLayout() const { return !StripImages.empty(); }

void TFrm_Main::DrawTopView()
{
    if (features_.picture != PictureLayout::TopStrip)
        return;
    const int number = rules_->TopViewDrawing(state_.modelCode, model_.choices);
    if (number <= 0 || !LoadDrawing(ImageTop, number, 0))
        ImageTop->setPixmap(QPixmap());
}

void TFrm_Main::wwRadioGroupDUCTChange()
{
    AfficherCacherSingularites(wwRadioGroupDUCT);
    for (int o = 0; o < 4; ++o)
        OpeningClick(static_cast<Opening>(o), wwRadioGroupDUCT);
    ShowHintSurRadioGroup();
}

int TFrm_Main::OpeningZoneIndex(Opening opening) const { return kOpeningImage[opening]; }

void TFrm_Main::OpeningClick(Opening opening, QObject* sender)
{
    if (sender == OpeningGroups[opening])
        InitAll();
    const Choices& c = model_.choices;
    const int number = rules_->OpeningDrawing(state_.modelCode, opening, c);
    state_.openingDrawings[opening] = number;
    const int index = OpeningZoneIndex(opening);
    QLabel* image = Images[index];
    int larg = 0;
    if (LoadDrawing(image, number, state_.hoverZones[index], &larg) && !StripLayout()) {
        const int width = PictureWidth(larg, rules_->OpeningScale(state_.modelCode));
        // Left pictures keep their right edge against the unit body.
        QWidget* panel = OptionPanels[opening];
        const bool left = opening == PAV || opening == AAF;
        image->setGeometry(left ? panel->width() - width : 0, 0, width, panel->height());
        const int x = panel->x() + image->x();
        const bool sides = features_.picture == PictureLayout::SideOpenings;
        if (opening == AAF) {
            Image8->setGeometry(x, Image8->y(), width, Image8->height());
            Image8->setVisible(sides && AafJoined(c));
        } else if (opening == PAF) {
            Image7->setGeometry(x, Image7->y(), width, Image7->height());
            Image7->setVisible(sides && PafJoined(c));
        }
    }
    wwRadioGroupCombiClick(sender);
    wwRadioGroupVEXClick(sender);
}

// ---- Availability ---------------------------------------------------------------------

int TFrm_Main::DesignFlow() const { return std::max(state_.supplyFlow, state_.extractFlow); }

void TFrm_Main::CheckRECFANdispo()
{
    const QString& m = state_.modelCode;
    const int q = DesignFlow();
    if (const auto items = rules_->FanItems(dm_, m, model_.choices, q)) {
        std::tie(model_.fanZA, model_.fanOther) = *items;
        ShowChoices();
        return;
    }
    model_.fanZA = SupplyFanReaches(dm_.SeriesDb(), dm_.SharedDb(), m, "ZA", true, {}, q);
    model_.fanOther = SupplyFanReaches(dm_.SeriesDb(), dm_.SharedDb(), m, "ZA", false, {}, q);
    if (features_.rotor)
        model_.rotorPremium = SupplyFanReaches(dm_.SeriesDb(), dm_.SharedDb(), m, {}, true, "PREMIUM", q);
    ShowChoices();
}

void TFrm_Main::CheckRECdispo()
{
    model_.rotorPremium = SupplyFanReaches(dm_.SeriesDb(), dm_.SharedDb(), state_.modelCode, "ZA",
                                                      model_.choices.fan == 0, "PREMIUM", DesignFlow());
    ShowChoices();
}

void TFrm_Main::CheckFANdispo()
{
    const QString rotor = state_.rotorType;
    const int q = DesignFlow();
    model_.fanZA = SupplyFanReaches(dm_.SeriesDb(), dm_.SharedDb(), state_.modelCode, "ZA", true, rotor, q);
    model_.fanOther =
        SupplyFanReaches(dm_.SeriesDb(), dm_.SharedDb(), state_.modelCode, "ZA", false, rotor, q);
    ShowChoices();
}

// ---- Zones ------------------------------------------------------------------------------

void TFrm_Main::SetHoverZones(const std::array<int, 5>& zones)
{
    PricedOnce([&] {
        for (int i = 0; i < 5; ++i) {
            if (state_.hoverZones[i] == zones[i])
                continue;
            state_.hoverZones[i] = zones[i];
            EditZoneImages[i]->setText(QString::number(zones[i]));
        }
    });
}

void TFrm_Main::ImageOpeningMouseMove(Opening opening)
{
    TimerHint->stop();
    std::array<int, 5> zones{};
    zones[OpeningZoneIndex(opening)] = 1;
    SetHoverZones(zones);
    Images[OpeningZoneIndex(opening)]->setToolTip(
        rules_->OpeningHint(opening, model_.choices.openings[opening], model_.choices, Translator()));
    TimerHint->start();
}

void TFrm_Main::Image3MouseMove(int x, int y)
{
    TimerHint->stop();
    const int zone = rules_->BodyZone(state_.modelCode, model_.choices, x, y);
    SetHoverZones({0, 0, zone, 0, 0});
    Label1->setText(QString("%1 / X=%2 - Y=%3").arg(zone).arg(x).arg(y));
    ComponentIssues issues;
    Images[2]->setToolTip(rules_->BodyHint(zone, model_.choices, Translator(), issues));
    Tell(issues);
    TimerHint->start();
}

void TFrm_Main::Image6MouseMove()
{
    TimerHint->stop();
    Image6->setToolTip(model_.choices.mounting == 1 ? dm_.Txt("txt0353") : QString());
    TimerHint->start();
}

void TFrm_Main::Panel1MouseMove()
{
    TimerHint->stop();
    SetHoverZones({0, 0, 0, 0, 0});
}

void TFrm_Main::ImageOpeningClick(Opening opening)
{
    {
        // The components of both paths as the side view shows them.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const ComponentIssues issues = rules_->CalculPaths(model_.choices);
        QApplication::restoreOverrideCursor();
        Tell(issues);
    }
    OpenDetailView(opening);
}

void TFrm_Main::OpenDetailView(Opening opening)
{
    TFrm_detail_Lateral view(dm_, state_.modelCode, model_.choices, *rules_, this);
    view.GD = opening == PAV || opening == AAF ? "D" : "G";
    view.ShowModal();
}

bool TFrm_Main::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        controls::Guard(this, [&] {
            if (watched == Panel1)
                Panel1MouseMove();
            else if (watched == Images[2])
                Image3MouseMove(pos.x(), pos.y());
            else if (watched == Image6)
                Image6MouseMove();
            else if (QLabel* picture = qobject_cast<QLabel*>(watched); picture && picture->window() == this) {
                for (BoxPage* box : {&CoilBoxPage, &FilterBoxPage})
                    if (picture == box->left || picture == box->centre || picture == box->right ||
                        picture == box->roof)
                        BoxHint(*box, picture);
            }
            else
                for (int o = 0; o < 4; ++o)
                    if (watched == Images[kOpeningImage[o]])
                        ImageOpeningMouseMove(static_cast<Opening>(o));
        });
    } else if (event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
               (watched == wwCheckBox1 || watched == wwCheckBoxGFext)) {
        controls::Guard(this, [&] { watched == wwCheckBox1 ? wwCheckBox1MouseDown() : wwCheckBoxGFextMouseDown(); });
        return true;
    } else if (event->type() == QEvent::MouseButtonPress && features_.externalCoilGroup &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (controls::RadioGroup* g : {wwRadioGroup8, wwRadioGroup9})
            for (int i = 0; i < g->ItemCount(); ++i)
                if (watched == g->Button(i) && g->Button(i)->isChecked() && g->Button(i)->isEnabled())
                    controls::Guard(this, [&] { wwRadioGroupCombiClick(g); });
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (int o = 0; o < 4; ++o)
            if (watched == OptionPanels[o] || (StripLayout() && watched == Images[kOpeningImage[o]]))
                controls::Guard(this, [&] { ImageOpeningClick(static_cast<Opening>(o)); });
        // A fixed picture of the strip opens the view as the openings do.
        if (std::find(StripImages.begin(), StripImages.end(), watched) != StripImages.end() &&
            std::find(Images.begin(), Images.end(), watched) == Images.end())
            controls::Guard(this, [&] { ImageOpeningClick(PAV); });
    }
    return Form::eventFilter(watched, event);
}

// ---- Buttons ------------------------------------------------------------------------------

void TFrm_Main::BitBtnWithColor2Click()
{
    const Mybatterie* coils[] = {&state_.coils[0], &state_.coils[1], &state_.coils[2]};
    CalculAccessoires();
    TFrm_Options picker(dm_, rules_->OptionPicker(state_.modelCode, rules_->CommissioningInBase(model_.choices, coils), dm_.IconName), this);
    picker.ShowModal();
    state_.SetOptionsPicked(true);
    CalculAccessoires();
}

void TFrm_Main::BitBtnWithColor3Click()
{
    state_.SetChoicesRemembered(true);
    ClearCoils();
    SetModalResult(controls::mrCancel);
}

void TFrm_Main::Menu1Click() { SetModalResult(controls::mrCancel); }

// ---- Climate, fan control and fire by-pass ---------------------------------------------------

void TFrm_Main::wwRadioGroupClimateClick()
{
    // The climate keeps the options the user picked: the picker is not
    // filled anew with its defaults.
    const bool picked = state_.OptionsPicked();
    const Choices before = model_.choices;
    rules_->ClimateClick(model_);
    ShowChoices();
    Prix(wwRadioGroupClimate);
    // The post-heating and the coil box the climate resets run their own
    // handlers, as a click on them would: the box's sides, their port lock
    // and the post-heating items it held go with the box.
    const Choices& c = model_.choices;
    if (c.postHeating != before.postHeating)
        wwRadioGroupCombiClick(wwRadioGroup8);
    if (before.coilBox && !c.coilBox)
        wwRadioGroupCombiClick(wwCheckBox1);
    if (before.externalCoil != c.externalCoil)
        wwRadioGroupCombiClick(wwRadioGroup9);
    // The last run as the unit picture's zone runs it, which leaves the
    // component records and the options as they are.
    wwRadioGroupCombiClick(EditZoneImages[2]);
    state_.SetOptionsPicked(picked);
}

void TFrm_Main::wwRadioGroupKitCAClick()
{
    rules_->FanControlClick(model_);
    ShowChoices();
    Prix(wwRadioGroupKitCA);
}

void TFrm_Main::wwCheckBoxFireBPClick() { Prix(wwCheckBoxFireBP); }

TFrm_Main::~TFrm_Main() = default;

}  // namespace catalogue
