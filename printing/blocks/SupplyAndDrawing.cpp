// The electric supply block of the technical section (table AlimKW by the
// number of electric heaters), the drawing of a landscape drawing page,
// and the lengths and weights of parts of a unit from the price table.
#include "printing/blocks/SharedOfferBlocks.h"

#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/platform/System.h"
#include "printing/blocks/DocumentBlocks.h"

#include <QSqlQuery>

#include <algorithm>

namespace printing {

// ---- Electric supply ---------------------------------------------------------------------------

AlimKWRow ReadAlimKW(const TDM1& dm, const QString& modele, int heaters)
{
    // Only the count is set here; the other fields keep their defaults, and the overload below
    // filters by fan type or voltage only where those are not empty.
    ElectricHeaters electric;
    electric.count = heaters;
    return ReadAlimKW(dm, modele, electric);
}

// Returns the first matching row of AlimKW. If the statement can't be obtained, fails or finds
// nothing, the default row comes back without an error, so callers can't tell these cases apart.
AlimKWRow ReadAlimKW(const TDM1& dm, const QString& modele, const ElectricHeaters& heaters)
{
    AlimKWRow row;
    QString sql = "SELECT NbreAlim, AlimV1, AlimA1, AlimProt1, AlimV2, AlimA2, AlimProt2 FROM AlimKW "
                  "WHERE TYPEHR = ? AND NbreKW = ?";
    // The two optional conditions must be added under the same tests and in the same order as the
    // values are bound below. With a voltage but no fan type, the voltage is the third placeholder
    // and is bound at index 2.
    if (!heaters.fanType.isEmpty())
        sql += " AND FANtype = ?";
    if (!heaters.voltage.isEmpty())
        sql += " AND VoltageKW = ?";
    QSqlQuery* q = dm.SeriesStatement(sql);
    if (!q)
        return row;
    int at = 0;
    q->bindValue(at++, modele);
    q->bindValue(at++, heaters.count);
    if (!heaters.fanType.isEmpty())
        q->bindValue(at++, heaters.fanType);
    if (!heaters.voltage.isEmpty())
        q->bindValue(at++, heaters.voltage);
    // An empty database cell reads as 0 for the supply count and as an empty string for the other
    // columns.
    if (q->exec() && q->next()) {
        row.NbreAlim = q->value(0).toInt();
        row.AlimV1 = q->value(1).toString();
        row.AlimA1 = q->value(2).toString();
        row.AlimProt1 = q->value(3).toString();
        row.AlimV2 = q->value(4).toString();
        row.AlimA2 = q->value(5).toString();
        row.AlimProt2 = q->value(6).toString();
    }
    // Ends the result set while keeping the statement, which is not deleted here.
    q->finish();
    return row;
}

// For two heaters both marks are joined whatever the fitted flags say, and the second is trimmed
// because the joint brings its own spacing: "A" and " B" with " + " give "A + B". For other counts
// the flags choose the marks, which are appended untrimmed and without the joint.
QString HeaterMarks(const ElectricHeaters& heaters, const QString& joint)
{
    if (heaters.count == 2)
        return heaters.preMark + joint + heaters.postMark.trimmed();
    QString marks;
    if (heaters.preFitted)
        marks += heaters.preMark;
    if (heaters.postFitted)
        marks += heaters.postMark;
    return marks;
}

SupplyHeadlines SupplyHeadlinesOf(TDM1& dm, int heaters, int supplies, bool preFitted, bool postFitted)
{
    ElectricHeaters electric;
    electric.count = heaters;
    electric.preFitted = preFitted;
    electric.postFitted = postFitted;
    return SupplyHeadlinesOf(dm, electric, supplies);
}

// One supply puts unit and heaters into the first headline; two supplies with heaters move the
// heaters to the second. Other combinations, such as no supply or two supplies without heaters,
// give two empty headlines.
SupplyHeadlines SupplyHeadlinesOf(TDM1& dm, const ElectricHeaters& electric, int supplies)
{
    const int heaters = electric.count;
    const QString p = dm.Txt("txt0331") + " : ";
    const QString unit = p + dm.Txt("txt0664");
    const QString heater = dm.Txt("txt0620") + HeaterMarks(electric, " + ");
    if (heaters == 0 && supplies == 1)
        return {unit, QString()};
    if (heaters > 0 && supplies == 1)
        return {unit + " + " + heater, QString()};
    if (heaters > 0 && supplies == 2)
        return {unit, p + " " + heater};
    return {};
}

// Draws a frame 40 units high and leaves both line positions 4 units below it: a start of 100
// frames 100 to 140 and continues at 144. The frame and the first column's labels are printed even
// when the table has no matching row.
void PrintAlimentationPDF(TFrm_Impressions& form, const OfferContext& offer, const QString& modele,
                          const ElectricHeaters& electric, int start)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const int s = start;
    form.LigneSuivante = form.LigneBloc = s;
    form.SetBlockFont();
    c.Rectangle(30, s, 450, s + 40);

    const AlimKWRow row = ReadAlimKW(dm, modele, electric);
    const SupplyHeadlines headlines = SupplyHeadlinesOf(dm, electric, row.NbreAlim);

    // A headline longer than its column (a translated heater name and both
    // marks) is set smaller rather than run across the next column or the frame.
    const auto column = [&](int x, int valueX, int end, const QString& headline, const QString& volts,
                            const QString& amps, const QString& protection) {
        form.SetBlockFont(true);
        c.FittedText(x, s + 3, end, headline);
        form.SetBlockFont();
        c.TextOut(x, s + 12, LabelOf(dm, "txt0047"));
        c.TextOut(x, s + 20, LabelOf(dm, "txt0048"));
        c.TextOut(x, s + 28, LabelOf(dm, "txt0442"));
        c.TextOut(valueX, s + 12, volts);
        c.TextOut(valueX, s + 20, amps);
        c.TextOut(valueX, s + 28, protection);
    };
    const bool two = row.NbreAlim == 2;
    // Any supply count other than 2 gives a single column. Its headline may run to 447, 3 units
    // inside the frame; with two columns the first ends at 277, 3 units before the second begins.
    column(35, 105, two ? 277 : 447, headlines.first, row.AlimV1, row.AlimA1, row.AlimProt1);
    if (two)
        column(280, 350, 447, headlines.second, row.AlimV2, row.AlimA2, row.AlimProt2);
    form.LigneSuivante = form.LigneBloc = s + 44;
}

// ---- Drawing page ---------------------------------------------------------------------------------

namespace {

// "1.0", or empty when the program carries no version information.
QString ShortVersion(const TDM1& dm)
{
    try {
        // A missing version must not stop the page, so the error becomes an empty string and the
        // footer is still printed.
        return dm.ApplicationVersion("Short");
    } catch (const DataModuleError&) {
        return QString();
    }
}

}  // namespace

void PrintPlanPDF(TFrm_Impressions& form, const OfferContext& offer, const QString& planwmf, int footerX,
                  const QString& programName)
{
    TDM1& dm = offer.dm;
    // The name is checked before it is joined to the drawings folder, and a refusal is thrown
    // before anything is drawn.
    if (!platform::IsPlainFileName(planwmf))
        throw PrintError(dm.Txt("txt2585").arg(planwmf));
    QString file = ResolvePicture(dm.DrawingsFolder(), planwmf);
    if (file.isEmpty())
        file = dm.DrawingsFolder() + planwmf;  // named in the message of the missing drawing
    form.ReadPdfSettings();
    PrintCanvas& c = form.Canvas();
    const int w = c.PageWidth();
    const int h = c.PageHeight();
    // The rectangle follows the current page, so the caller must already have set its orientation.
    // On a page of 2970 by 2100 the drawing fills (80, 80) to (2890, 2020) and the footer starts
    // at 2025.
    c.StretchDraw(DeviceRect(80, 80, w - 80, h - 80), CanvasPicture::FromFile(file));

    // Starts from a fresh font so that no setting left by an earlier block reaches the footer.
    c.Font = CanvasFont();
    c.Font.size = 7;
    const QString name = programName.isEmpty() ? dm.Txt(dm.Profile().captionKey) : programName;
    c.TextOut(QPoint(footerX, h - 75),
              dm.Txt("txt1455").arg(name, ShortVersion(dm), DocumentDate(dm, offer.now.date())));
}

// ---- Unit size ------------------------------------------------------------------------------------------

namespace {

// Sum of a column over the price rows of the model key and a drawing
// number, in single precision; empty cells count nothing.
float PriceColumnSum(const TDM1& dm, const QString& modele, const char* column, int nodessin)
{
    float sum = 0;
    // No matching rows give 0, and text that is not a number also adds 0.
    for (const QVariantList& row : PriceRowValues(dm, QLatin1String(column), modele, nodessin))
        if (!row[0].isNull() && !row[0].toString().isEmpty())
            sum += static_cast<float>(row[0].toDouble());
    return sum;
}

}  // namespace

// Lengths add up within one drawing number, but the two numbers are compared: sums of 1200 and 900
// give 1200.
float GetTaille(const TDM1& dm, const QString& modele, int nodessin1, int nodessin2)
{
    return std::max(PriceColumnSum(dm, modele, "LONG", nodessin1), PriceColumnSum(dm, modele, "LONG", nodessin2));
}

// Weights add up over all three drawing numbers, so a number passed twice counts twice.
float GetPoids(const TDM1& dm, const QString& modele, int nodessin1, int nodessin2, int nodessin3)
{
    return PriceColumnSum(dm, modele, "POIDS", nodessin1) + PriceColumnSum(dm, modele, "POIDS", nodessin2) +
           PriceColumnSum(dm, modele, "POIDS", nodessin3);
}

}  // namespace printing
