// The page header, the metal casing's description block and the electric
// heater block.
#include "printing/blocks/SharedOfferBlocks.h"

#include "framework/DM1.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "framework/platform/Settings.h"
#include "framework/Captions.h"

#include <QCoreApplication>

namespace printing {

// Builds the small version text under the logo. Each lookup has its own try block, so a failing
// version still leaves the date to print and the other way round; the failed one stays empty.
// Passing both to a single arg call fills the two places at once, so a percent sign with a digit
// inside the version can't swallow the date.
QString VersionLine(TDM1& dm)
{
    QString version, date;
    try {
        version = dm.ApplicationVersion("Short");
    } catch (const DataModuleError&) {
    }
    try {
        date = DocumentDate(dm, dm.GetApplicationDateTime("Modified", QCoreApplication::applicationFilePath()).date());
    } catch (const DataModuleError&) {
    }
    return dm.Txt("txt1459").arg(version, date);
}

// Draws the frame with four text rows: customer entries on the left, and date, author and page
// from 300 on. The entries come from the user's stored settings of the last offer, not from the
// data module. The page row reads the form's page number and total, so both must be set before the
// call.
void PrintCustomerBox(TFrm_Impressions& form, const OfferContext& offer, int top, int height,
                      const QString& companyLabel, const QString& referenceLabel, bool plainCrmLabels)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const platform::SettingsStore store = platform::SettingsStore::User();
    const auto lastOffre = [&store](const char* name) { return store.ReadString(settingkeys::kLastOffre, name, QString()); };
    // Row positions count from the top of the heading, 30 above the box, so the first row at s +
    // 34 lies 4 below the frame's top edge.
    const int s = top - 30;
    form.LigneSuivante = form.LigneBloc = top;
    form.SetBlockFont();
    c.Rectangle(30, top, 450, top + height);
    // With nothing stored, the defaults (an empty path, or 0) select the plain contact without fax
    // and telephone.
    const bool crm = offer.contactByCrmAlias
                         ? !store.ReadString("CRM\\Commun", "AliasPath", QString()).isEmpty()
                         : store.ReadInteger(settingkeys::kCrm, settingkeys::kLinkedWithCrm, 0) != 0;
    QString contact = lastOffre("NomContact");
    if (crm) {
        // The first name takes precedence; the form of address stands in only when it is empty.
        const QString first = lastOffre("PrenomContact");
        contact = (first.isEmpty() ? lastOffre("SexeContact") : first) + " " + contact;
    }
    // The user's entries end before the next label on their line (the CRM
    // contact's phone and fax, else the date, author and page column).
    const auto value = [&c](double gy, const QString& text, double end = 298) { c.FittedText(100, gy, end, text); };
    c.TextOut(35, s + 34, companyLabel);
    // With CRM data the fax label starts at 200, so the entry must end at 198. The two lower rows
    // have no such column and keep the full width.
    value(s + 34, lastOffre("societe"), crm ? 198 : 298);
    c.TextOut(300, s + 34, LabelOf(dm, "txt0080"));
    c.TextOut(350, s + 34, DocumentDate(dm, offer.now.date()));
    c.TextOut(35, s + 42, LabelOf(dm, "txt0068"));
    value(s + 42, contact, crm ? 198 : 298);
    c.TextOut(300, s + 42, LabelOf(dm, "txt0081"));
    c.TextOut(350, s + 42, store.ReadString(settingkeys::kUser, "username", QString()));
    if (crm) {
        c.TextOut(200, s + 34, plainCrmLabels ? QString("Fax :") : LabelOf(dm, "txt1457"));
        c.TextOut(220, s + 34, lastOffre("FaxContact"));
        c.TextOut(200, s + 42, plainCrmLabels ? QString("Tel :") : LabelOf(dm, "txt1456"));
        c.TextOut(220, s + 42, lastOffre("TelContact"));
    }
    c.TextOut(35, s + 50, LabelOf(dm, "txt0069"));
    value(s + 50, lastOffre("concerne"));
    c.TextOut(35, s + 58, referenceLabel);
    value(s + 58, lastOffre("references"));
    c.TextOut(300, s + 58, LabelOf(dm, "txt0187"));
    c.TextOut(350, s + 58, QString("%1 / %2").arg(form.NoPage).arg(form.NbrePageTotal));
}

// Draws logo, version line and title. It leaves the canvas font at size 12 bold, so the next block
// has to set its own, as PrintCustomerBox does through SetBlockFont.
void PrintHeadingTop(TFrm_Impressions& form, const OfferContext& offer, const QString& choix, int s, bool secondLogo)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const PageGrid& grid = c.Grid();
    c.StretchDraw(30, s + 1, 162, s + 30, CanvasPicture::FromFile(PrintLogo(offer), true));

    // Starting from a fresh font drops whatever size or style the previous block left behind.
    c.Font = CanvasFont();
    c.Font.size = 6;
    c.TextOut(grid.PtRounded(180, s + 22), VersionLine(dm));
    if (secondLogo)
        c.StretchDraw(grid.RectRounded(390, s + 1, 450, s + 28),
                      CanvasPicture::FromFile(DocumentPicture(offer, "logoZOV.bmp"), true));

    c.Font.size = 12;
    c.Font.bold = true;
    // The title names the program's series (the Plafo program's "txt0544");
    // it ends before the second logo when there is one.
    c.DrawText(85, s + 2, secondLogo ? 385 : 450, s + 3, HAlign::Right, VAlign::Top,
               choix + " " + dm.Txt(dm.Profile().captionKey));
}

// Stacks the heading, the customer box (s + 30 to s + 68) and the unit's frame (s + 72 to s + 86).
// The next block starts at s + 90, which keeps gaps of 4 between the frames.
void PrintEntetePDF(TFrm_Impressions& form, const OfferContext& offer, const QString& choix, int s,
                    const QString& model)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = s;
    PrintHeadingTop(form, offer, choix, s, true);

    // Customer and offer.
    PrintCustomerBox(form, offer, s + 30, 38, WithoutHotKey(dm.Txt("txt0004")) + " :", LabelOf(dm, "txt0070"));

    // The unit.
    form.LigneSuivante = form.LigneBloc = s + 72;
    c.Rectangle(30, s + 72, 450, s + 86);
    c.TextOut(35, s + 76, LabelOf(dm, "txt0018"));
    form.SetBlockFont(true);
    // A coil box's model is its long article label: it is set smaller to
    // end inside the frame.
    c.FittedText(100, s + 76, 447, model);
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = s + 90;
}

void PrintCasingPDF(TFrm_Impressions& form, const OfferContext& offer, int start, int /*nochoix*/)
{
    form.PrintFramedText(start, "CasingPPE", offer.dm.Txt("txt0787"));
}

// The extended description has its own key: "KWin" becomes "KWinExt".
QString KWDescriptionKey(const MySING& MonKW, HeaterDescription description)
{
    return description == HeaterDescription::Extended ? MonKW.sing + "Ext" : MonKW.sing;
}

void PrintKWPDF(TFrm_Impressions& form, const OfferContext& offer, const MySING& MonKW, int start,
                HeaterDescription description)
{
    // Written as a negation so that a NaN pressure drop is skipped as well as zero or less. The
    // form's line positions stay untouched, and the following block can take this place.
    if (!(MonKW.PDC > 0))
        return;
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    const QStringList lines = form.DescriptionLines(KWDescriptionKey(MonKW, description));
    const int n = static_cast<int>(lines.size());
    // The frame grows with the description: its last line lies at b - 4, the value rows at b + 12
    // and b + 20, and the frame ends at b + 30.
    const int b = start + layout::LinePitch * n + 8;

    c.Rectangle(30, start, 450, b + 30);
    // A heater with another mark keeps an empty title; its description and values still print.
    QString title;
    if (MonKW.sing == "KWin")
        title = dm.Txt("txt0534") + " (" + dm.Txt("txt0532") + ") - KWin";
    else if (MonKW.sing == "KWout")
        title = dm.Txt("txt0533") + " (" + dm.Txt("txt0532") + ") - KWout";
    c.Font.bold = true;
    c.TextOut(35, start + 3, title);
    c.Font.bold = false;
    // Counting from 1 leaves the first line pitch to the title.
    for (int k = 1; k <= n; ++k)
        c.TextOut(35, start + 4 + layout::LinePitch * k, lines[k - 1]);

    // Values right-aligned in boxes 40 units wide whose top is the row's line.
    const auto value = [&c](double right, int y, const QString& text) {
        c.DrawText(right - 40, y, right, y + layout::LinePitch, HAlign::Right, VAlign::Top, text);
    };
    const auto fixed = [](float v, int precision, int decimals) {
        return num::FloatToStrF(v, num::FloatFormat::Fixed, precision, decimals);
    };
    const int row1 = b + 12;
    const int row2 = b + 20;
    c.TextOut(35, row1, dm.Txt("txt0536") + " :");
    c.TextOut(110, row1, MonKW.txt1);
    c.TextOut(180, row1, dm.Txt("txt0175") + " :");
    value(260, row1, fixed(MonKW.Vitesse, 5, 2));
    c.TextOut(265, row1, "m/s");
    c.TextOut(300, row1, dm.Txt("txt0472") + " :");
    value(405, row1, fixed(MonKW.Tin, 5, 1));
    c.TextOut(410, row1, QString::fromUtf8("°C"));

    c.TextOut(35, row2, dm.Txt("txt0331") + " :");
    c.TextOut(110, row2, MonKW.txt2);
    c.TextOut(180, row2, dm.Txt("txt0176") + " :");
    value(260, row2, fixed(MonKW.PDC, 4, 0));
    c.TextOut(265, row2, "Pa");
    c.TextOut(300, row2, dm.Txt("txt0473") + " :");
    value(405, row2, fixed(MonKW.Tout, 5, 1));
    c.TextOut(410, row2, QString::fromUtf8("°C  (") + fixed(MonKW.kw, 5, 1) + " kW)");

    // The next block begins 4 below the frame, the same gap as in the page header.
    form.LigneSuivante = form.LigneBloc = b + 34;
}

}  // namespace printing
