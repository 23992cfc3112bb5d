// The page header of a modular document with the unit's schematic, and the
// landscape plan page with its larger schematic and the MS drawings. Both
// schematics stand the module pictures side by side as the assembly window
// does, at the scale of GraphicScale, with weights, lengths and the
// section's height and width around them.
#include "series/modular/print/ModularOffer.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <QFileInfo>

namespace modular::print {

using namespace printing;

namespace {

// How a schematic is placed: the band it is centred on, the font of its
// labels, how far above and below the modules weights and lengths stand,
// and how far the roof reaches beyond the end modules.
struct SchemaStyle {
    Orientation orientation = Orientation::Portrait;
    double fontSize = 7;
    int band = 420, weightGap = 10, lengthGap = 8, roofMargin = 5;
};

struct ModuleBox {
    int left = 0, width = 0, baseWidth = 0, height = 0;
};

// The modules' places at the style's scale (schemaleft, schemawidth,
// BAschemawidth, schemaheight).
std::vector<ModuleBox> Boxes(const Assembly& a, const SchemaStyle& style)
{
    const float scale = GraphicScale(a, style.orientation);
    std::vector<ModuleBox> boxes;
    int sum = 0;
    for (int k = 1; k <= a.NbDessin && k <= kMaxModules; ++k) {
        const Mydessin& m = a.TabDessin[k];
        ModuleBox b;
        b.width = static_cast<int>(num::Trunc(static_cast<float>(m.imagewidth) * scale));
        b.baseWidth = static_cast<int>(num::Trunc(static_cast<float>(m.Bawidth) * scale));
        b.height = static_cast<int>(num::Trunc(static_cast<float>(m.imageheight) * scale));
        sum += b.width;
        boxes.push_back(b);
    }
    int left = FirstSchemaLeft(style.band, sum);
    for (ModuleBox& b : boxes) {
        b.left = left;
        left += b.width;
    }
    return boxes;
}

// Draws the modules from line `top` with their labels, roof and base.
void DrawSchematic(TFrm_Impressions& form, const ModularOffer& offer, const SchemaStyle& style,
                   const std::vector<ModuleBox>& boxes, int top)
{
    if (boxes.empty())
        return;
    const Assembly& a = offer.A();
    PrintCanvas& c = form.Canvas();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const ModuleBox& b = boxes[i];
        const QString& drawing = a.TabDessin[static_cast<int>(i) + 1].dessin;
        if (!drawing.isEmpty() && b.width > 0 && b.height > 0)
            c.StretchDraw(b.left, top, b.left + b.width, top + b.height,
                          CanvasPicture::FromFile(DocumentPicture(offer, QFileInfo(drawing).fileName())));
    }
    form.SetBlockFont();
    c.Font.size = style.fontSize;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const ModuleBox& b = boxes[i];
        const Mydessin& m = a.TabDessin[static_cast<int>(i) + 1];
        const double centre = b.left + b.width / 2.0;
        c.AlignedText(centre, top - style.weightGap, HAlign::Center, a.PE50 ? m.poidsAvecPE : m.poids);
        c.AlignedText(centre, top + b.height + style.lengthGap, HAlign::Center, m.Dim_Long);
    }
    const ModuleBox& last = boxes.back();
    const int right = last.left + last.width;
    c.TextOut(right + 3, top - style.weightGap, "kg");
    c.TextOut(right + 3, top + last.height + style.lengthGap, "mm (L)");
    const int mid = top + last.height / 2;
    const Mydessin& first = a.TabDessin[1];
    c.AlignedText(right + 20, mid - 12, HAlign::Center, first.Dim_haut + " mm (H)");
    c.AlignedText(right + 20, mid - 4, HAlign::Center, "x");
    c.AlignedText(right + 20, mid + 4, HAlign::Center, first.Dim_Larg + " mm (B)");
    if (a.Toiture)
        c.Rectangle(boxes.front().left - style.roofMargin, top - 3, right + style.roofMargin, top);
    if (a.Socle) {
        int baseLeft = -1, baseWidth = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (baseLeft < 0 && a.TabDessin[static_cast<int>(i) + 1].Bawidth != 0)
                baseLeft = boxes[i].left;
            baseWidth += boxes[i].baseWidth;
        }
        if (baseLeft >= 0) {
            const int y = top + boxes.front().height;
            c.Rectangle(baseLeft, y, baseLeft + baseWidth, y + 7);
        }
    }
    form.SetBlockFont();
}

// The unit's title line in bold from x, in the block font made smaller
// (down to 5 points) where the line would run past `right`; a line still
// too long gives up the end of its details, never the flow.
void TitleText(TFrm_Impressions& form, const ModularOffer& offer, double x, double y, double right)
{
    PrintCanvas& c = form.Canvas();
    const QString flow = TitleFlow(offer);
    QString title = TitleLine(offer);
    form.SetBlockFont(true);
    const double room = (right - x) * static_cast<double>(c.Grid().EchelleX);
    while (c.Font.size > 5 && TextWidth(c.Font, title) > room)
        c.Font.size -= 0.5;
    QString head = title.chopped(flow.size());
    while (!head.isEmpty() && TextWidth(c.Font, title) > room) {
        head.chop(1);
        title = head + QString::fromUtf8("…") + flow;
    }
    c.TextOut(x, y, title);
    form.SetBlockFont();
}

// The service-side arrow, when a side is chosen.
void DrawSideArrow(const ModularOffer& offer, PrintCanvas& c, double x1, double y1, double x2, double y2)
{
    const Assembly& a = offer.A();
    if (!a.CoteGauche && !a.CoteDroit)
        return;
    const char* file = a.CoteGauche ? "flechegauche.wmf" : "flechedroite.wmf";
    c.StretchDraw(x1, y1, x2, y2, CanvasPicture::FromFile(DocumentPicture(offer, file)));
}

// The schematic is printed when a price line has a label and the special
// execution dialog leaves "print the plan on the offer" ticked.
bool SchematicWanted(const Assembly& a)
{
    if (!a.SpecialActif)
        return false;
    for (int p = 1; p <= kMaxPositions; ++p)
        if (!a.TabPrix[p].libelle.isEmpty())
            return true;
    return false;
}

// Where the MS pieces of a drawing stand: the left edge of each of the
// three pictures, the picture's width and rows, and the places of the
// dimension texts from the picture's left edge.
struct MsLayout {
    int lefts[3];
    int width, top, bottom;
    int dimLx, dimLy, dimHRight, dimHy;
    int right22, right30;
    int y22, y30, y22Kbs, y30Kbs;
};

void DrawMsPieces(TFrm_Impressions& form, const ModularOffer& offer, int start, int count, const MsLayout& l)
{
    const Assembly& a = offer.A();
    PrintCanvas& c = form.Canvas();
    int positions[3] = {0, 0, 0};
    int found = 0;
    bool kbs = false;
    for (int p = 1; p <= kMaxPositions; ++p) {
        kbs = kbs || a.TabPrix[p].libelle.contains("KBS");
        if (a.TabPrix[p].sing == "MS" && found < 3)
            positions[found++] = p;
    }
    if (positions[0] == 0)
        return;
    // Pieces with the same identifier are drawn once.
    bool drawn[3] = {true, false, false};
    const auto id = [&a, &positions](int i) { return a.TabMS[positions[i]].MSid; };
    drawn[1] = count > 1 && positions[1] != 0 && id(1) != id(0);
    drawn[2] = count > 2 && positions[2] != 0 && id(2) != id(0) && id(2) != id(1);
    for (int i = 0; i < 3; ++i) {
        if (!drawn[i])
            continue;
        const MyMS& ms = a.TabMS[positions[i]];
        const bool withKbs = i == 0 && kbs;
        const int x = l.lefts[i];
        c.StretchDraw(x, start + l.top, x + l.width, start + l.bottom,
                      CanvasPicture::FromFile(DocumentPicture(offer, withKbs ? "msb.wmf" : "ms.wmf")));
        c.TextOut(x + l.dimLx, start + l.dimLy, ms.DimL);
        RightText(c, x + l.dimHRight, start + l.dimHy, ms.DimH);
        RightText(c, x + l.right22, start + (withKbs ? l.y22Kbs : l.y22), "22");
        RightText(c, x + l.right30, start + (withKbs ? l.y30Kbs : l.y30), "30");
    }
}

}  // namespace

QString ModularOffer::ModelName() const
{
    QString name = unit.model;
    if (unit.catalogue)
        return name.replace("Orvex Kelto", dm.Txt("txt0654"), Qt::CaseInsensitive);
    return name.replace("Kelto", dm.Txt("txt0925"), Qt::CaseInsensitive);
}

namespace {

// " - (3600 m³/h)"; nothing without a flow (the catalogue edition takes
// none), rather than empty brackets.
QString FlowSuffix(const QString& flow, const QString& unit)
{
    return flow.trimmed().isEmpty() ? QString() : " - (" + flow + " " + unit + ")";
}

QString WithDetails(QString line, const Assembly& a)
{
    for (int p = 1; p <= std::min(a.NbPrix, kMaxPositions); ++p)
        line += a.TabPrix[p].detail;
    return line;
}

}  // namespace

QString TitleFlow(const ModularOffer& offer)
{
    if (offer.dm.DebitLS)
        return FlowSuffix(offer.unit.flowLS, "l/s");
    return FlowSuffix(offer.unit.flowM3h, QString::fromUtf8("m³/h"));
}

QString TitleLine(const ModularOffer& offer)
{
    return WithDetails(offer.ModelName(), offer.A()) + TitleFlow(offer);
}

QString ArchiveModele(const ModularUnit& unit)
{
    return WithDetails(unit.model, unit.assembly) + FlowSuffix(unit.flowM3h, QString::fromUtf8("m³/h"));
}

void PrintEntetePDF(TFrm_Impressions& form, const ModularOffer& offer, const QString& choix, int start,
                    bool schematic)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    int y = start;
    form.LigneBloc = y;
    PrintHeadingTop(form, offer, choix, y, offer.unit.catalogue);
    y += 30;
    PrintCustomerBox(form, offer, y, 36, LabelOf(dm, "txt0067"), LabelOf(dm, "txt0186"), true);
    y += 38;
    form.SetBlockFont();
    c.Rectangle(30, y, 450, y + 12);
    c.TextOut(35, y + 3, LabelOf(dm, "txt0018"));
    TitleText(form, offer, 70, y + 3, 428);
    DrawSideArrow(offer, c, 430, y + 2, 445, y + 10);
    y += 14;
    form.LigneSuivante = form.LigneBloc = y;
    if (!schematic)
        return;

    const SchemaStyle style;
    const std::vector<ModuleBox> boxes = Boxes(offer.A(), style);
    if (!SchematicWanted(offer.A()) || boxes.empty()) {
        c.Rectangle(30, y, 450, y + 90);
        form.LigneSuivante = form.LigneBloc = y + 92;
        return;
    }
    const int bottom = y + 12 + boxes.back().height + 16;
    c.Rectangle(30, y, 450, bottom);
    DrawSchematic(form, offer, style, boxes, y + 12);
    form.LigneSuivante = form.LigneBloc = bottom + 2;
}

void PrintMSPDF(TFrm_Impressions& form, const ModularOffer& offer, int start, int count)
{
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(30, start, 450, start + 76);
    form.SetBlockFont(true);
    c.TextOut(35, start + 4, offer.dm.Txt("txt0300"));
    form.SetBlockFont();
    c.Font.size = 7;
    static const MsLayout layout{{50, 195, 335}, 92, 18, 73, 23, 14, 2, 42, 42, 60, 48, 30, 30, 54};
    DrawMsPieces(form, offer, start, count, layout);
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = start + 78;
}

void PrintMSsurPlanPDF(TFrm_Impressions& form, const ModularOffer& offer, int start, int count)
{
    PrintCanvas& c = form.Canvas();
    const int line = form.LigneSuivante;
    form.LigneBloc = start;
    form.SetBlockFont(true);
    c.TextOut(35, start + 4, offer.dm.Txt("txt0300"));
    form.SetBlockFont();
    static const MsLayout layout{{50, 235, 415}, 138, 28, 110, 38, 26, 4, 67, 61, 89, 74, 49, 48, 85};
    DrawMsPieces(form, offer, start, count, layout);
    form.LigneSuivante = line;
}

void PrintPlanPDF(TFrm_Impressions& form, const ModularOffer& offer)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    // The landscape page's own grid: 674.4 units across, 467.6 down.
    PageGrid grid;
    grid.EchelleX = num::AsSingle(c.PageWidth() / PageGrid::Height);
    grid.EchelleY = num::AsSingle(c.PageHeight() / PageGrid::Width);
    c.SetGrid(grid);
    const auto thick = [&c](const std::function<void()>& draw) {
        c.Pen.width = 3;
        draw();
        c.Pen.width = 1;
    };
    form.SetBlockFont();
    thick([&] { c.Rectangle(20, 20, 660, 450); });
    int y = 20;
    thick([&] { c.Line(20, y + 40, 660, y + 40); });
    c.StretchDraw(25, 25, 165, 54, CanvasPicture::FromFile(PrintLogo(offer), true));

    const platform::SettingsStore store = platform::SettingsStore::User();
    const auto last = [&store](const char* name) { return store.ReadString(settingkeys::kLastOffre, name, QString()); };
    QString contact = last("NomContact");
    if (store.ReadInteger(settingkeys::kCrm, settingkeys::kLinkedWithCrm, 0) != 0) {
        const QString first = last("PrenomContact");
        contact = (first.isEmpty() ? last("SexeContact") : first) + " " + contact;
    }
    const struct {
        const char* key;
        QString value;
    } rows[] = {{"txt0067", last("societe")}, {"txt0068", contact}, {"txt0069", last("concerne")},
                {"txt0186", last("references")}};
    for (int i = 0; i < 4; ++i) {
        c.TextOut(185, y + 4 + 8 * i, LabelOf(dm, rows[i].key));
        c.TextOut(250, y + 4 + 8 * i, rows[i].value);
    }
    c.TextOut(490, y + 4, LabelOf(dm, "txt0080"));
    c.TextOut(540, y + 4, DocumentDate(dm, offer.now.date()));
    c.TextOut(490, y + 28, LabelOf(dm, "txt0081"));
    c.TextOut(540, y + 28, store.ReadString(settingkeys::kUser, "username", QString()));

    y += 40;
    thick([&] { c.Line(20, y + 16, 660, y + 16); });
    c.TextOut(25, y + 3, LabelOf(dm, "txt0018"));
    TitleText(form, offer, 60, y + 3, 628);
    DrawSideArrow(offer, c, 630, y + 2, 645, y + 10);

    const SchemaStyle style{Orientation::Landscape, 8, 620, 12, 10, 10};
    const std::vector<ModuleBox> boxes = Boxes(offer.A(), style);
    if (!SchematicWanted(offer.A()) || boxes.empty())
        return;
    const int t = (450 - boxes.front().height) / 3;
    DrawSchematic(form, offer, style, boxes, t + 12);
    int ms = 0;
    for (int p = 1; p <= kMaxPositions; ++p)
        ms += offer.A().TabPrix[p].sing == "MS" ? 1 : 0;
    if (ms > 0) {
        form.LigneSuivante = 330;
        PrintMSsurPlanPDF(form, offer, 330, ms);
    }
}

}  // namespace modular::print
