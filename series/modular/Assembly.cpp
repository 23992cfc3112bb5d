/*
 * Keeps a row of modules, the price lines derived from their articles and the results per position
 * in step while modules are added, inserted and removed. An edit first checks the module kind and
 * the free places, then changes TabDessin; inserting and removing also shift the position records,
 * so that results stay with their module. Remplirprix then rewrites the lines from the articles
 * but keeps the pressure drops by position, which is why the shift has to come before it. The next
 * edit in turn counts fan sections and MK3 boxes in those lines, so it needs the rebuild done. The
 * side view is scaled from the drawing sizes in millimetres and laid out from the resulting pixel
 * widths.
 */
#include "series/modular/Assembly.h"

#include "framework/numbers/Numbers.h"

#include <algorithm>
#include <vector>

namespace modular {

bool IsCoil(const QString& sing)
{
    return sing.startsWith("JYV") || sing.startsWith("WQZ") || sing.startsWith("KYR");
}

// Searches the whole code, while Classify takes only a code that is exactly "FCA" for a carbon
// filter.
bool IsFilter(const QString& sing) { return sing.contains("G4") || sing.contains("F7") || sing.contains("FCA"); }

namespace {

// Text that is no number, the empty price of an unknown article included, counts as 0 in the sums.
double Number(const QString& text) { return num::TryStrToFloat(text).value_or(0); }

}  // namespace

QStringList Mydessin::Articles() const
{
    QStringList codes;
    for (const QString& c : {cid1, cid2, cid3})
        if (!c.isEmpty())
            codes << c;
    return codes;
}

// At 100 % a length of 1000 mm gives 1000 / 3.381 = 295.77, so 295 pixels; at 90 % it gives 266.
int ScaledPixels(double mm, int zoom) { return static_cast<int>(num::Trunc(mm * zoom * 0.01 / kEchelleMM)); }

// The flags gather over all articles of the row, so one module can be of several kinds at once.
ModuleKind Classify(const DrawingRow& row, const ModuleData& data)
{
    ModuleKind kind;
    for (const QString& code : row.cid) {
        if (code.isEmpty())
            continue;
        const std::optional<Article> a = data.article(code);
        if (!a)
            continue;  // an unknown article adds no module code
        kind.carbonFilter |= a->sing == "FCA";
        kind.fanSection |= a->sing == "ZOV";
        kind.mk3 |= a->sing == "MK3";
    }
    return kind;
}

// ---- Counting ----------------------------------------------------------------------

int Assembly::FanLines() const
{
    int n = 0;
    for (int p = 1; p <= NbPrix; ++p)
        n += TabPrix[p].sing == "ZOV";
    return n;
}

int Assembly::Mk3Lines() const
{
    int n = 0;
    for (int p = 1; p <= NbPrix; ++p)
        n += TabPrix[p].sing == "MK3";
    return n;
}

// Counts from the modules' own codes rather than from TabPrix, so the figure holds even before the
// price lines are rebuilt.
int Assembly::ModulePositions() const
{
    int n = 0;
    for (int k = 1; k <= NbDessin; ++k)
        n += TabDessin[k].Articles().size();
    return n;
}

int Assembly::ExtraLines() const { return int(Toiture) + int(Socle) + int(PE50) + int(Autre); }

// Counts the price lines of the last rebuild, not the modules. With one fan section and no MK3 box
// another fan section is refused; with one of each it is accepted; with two fan sections it is
// refused whatever else is there. The first fan section passes without a test.
bool Assembly::Allows(const ModuleKind& kind) const
{
    bool allowed = true;
    const int fans = FanLines();
    const int mk3 = Mk3Lines();
    if (fans > 0 && kind.fanSection)
        allowed = mk3 > 0 && fans < 2;
    if (mk3 > 0 && kind.mk3)
        allowed = false;
    return allowed;
}

// ---- Editing -------------------------------------------------------------------------

Mydessin Assembly::NewModule(const DrawingRow& row, const QString& drawingPath) const
{
    // The left edge and the weights stay at their defaults here: Layout sets the one and
    // Remplirprix the others.
    Mydessin m;
    m.plan = row.dessin;
    m.dessin = drawingPath;
    m.imagetop = kMargeY;
    m.imagewidth = ScaledPixels(row.largeur, Zoom);
    m.Bawidth = ScaledPixels(row.balargeur, Zoom);
    m.imageheight = ScaledPixels(row.hauteur, Zoom);
    m.cid1 = row.cid[0];
    m.cid2 = row.cid[1];
    m.cid3 = row.cid[2];
    // The panel choice of this moment decides; Remplirprix reads the dimensions again, so a later
    // change of PE50 still reaches the module.
    m.Dim_Long = PE50 ? row.l50 : row.l30;
    m.Dim_Larg = PE50 ? row.p50 : row.p30;
    m.Dim_haut = PE50 ? row.h50 : row.h30;
    m.conseil = row.conseil;
    return m;
}

namespace {

int ArticleCount(const DrawingRow& row)
{
    return static_cast<int>(std::count_if(row.cid.begin(), row.cid.end(), [](const QString& c) { return !c.isEmpty(); }));
}

}  // namespace

// All checks come before the first change, so any outcome but Done leaves the assembly as it was.
// Seventeen positions, two new articles and one extra line make 20 and fit; one more article is
// refused.
EditOutcome Assembly::Add(const DrawingRow& row, const QString& drawingPath, const ModuleData& data)
{
    if (!Allows(Classify(row, data)))
        return EditOutcome::Refused;
    if (NbDessin >= kMaxModules)
        return EditOutcome::Full;
    // The position table has twenty lines: a module whose articles would
    // not find a line is refused rather than priced without them.
    if (ModulePositions() + ArticleCount(row) + ExtraLines() > kMaxPositions)
        return EditOutcome::NoPositions;
    ++NbDessin;
    TabDessin[NbDessin] = NewModule(row, drawingPath);
    // Set at the current scale; if AutoscaleMin has to shrink, Rescale works it out again.
    BasModules = kMargeY + ScaledPixels(row.hauteur, Zoom);
    AutoscaleMin(data);
    OptionsChoisies = false;
    return EditOutcome::Done;
}

EditOutcome Assembly::Insert(const DrawingRow& row, const QString& drawingPath, const ModuleData& data)
{
    if (!Allows(Classify(row, data)))
        return EditOutcome::Refused;
    if (ModuleSelect == 0 || ModuleSelect > NbDessin)
        return EditOutcome::NothingSelected;
    if (NbDessin >= kMaxModules)
        return EditOutcome::Full;
    if (ModulePositions() + ArticleCount(row) + ExtraLines() > kMaxPositions)
        return EditOutcome::NoPositions;
    const int at = ModuleSelect;
    // Runs from the last module down, so that no module is overwritten before it has been copied.
    // With fewer than ten modules, k + 1 stays within the table.
    for (int k = NbDessin; k >= at; --k)
        TabDessin[k + 1] = TabDessin[k];
    ++NbDessin;
    TabDessin[at] = NewModule(row, drawingPath);
    int decalage = 0;
    for (int i = 0; i < 3; ++i)
        if (!row.cid[static_cast<size_t>(i)].isEmpty())
            decalage = i + 1;
    AutoscaleMin(data);
    // Moves the lines and results of the modules from `at` onwards, which opens empty positions
    // for the new articles. It still works with the NbPrix of the last rebuild.
    InsererBlockPrix(at, decalage);
    OptionsChoisies = false;
    ModuleSelect = 0;
    return EditOutcome::Done;
}

EditOutcome Assembly::Remove()
{
    if (ModuleSelect == 0 || ModuleSelect > NbDessin) {
        ModuleSelect = 0;
        return EditOutcome::NothingSelected;
    }
    const int s = ModuleSelect;
    TabDessin[s] = Mydessin{};
    // Finds the lines by the module number they were given at the last rebuild. The later modules'
    // lines keep their old numbers until Remplirprix writes new ones.
    DecalerBlockPrix(s);
    for (int k = s; k < NbDessin; ++k)
        TabDessin[k] = TabDessin[k + 1];
    // Empties the last slot, whose module has moved down by one, and the unused ones after it. The
    // width sums run over all ten slots, so a leftover picture would still count.
    for (int k = NbDessin; k <= kMaxModules; ++k)
        TabDessin[k] = Mydessin{};
    --NbDessin;
    ModuleSelect = 0;
    OptionsChoisies = false;
    return EditOutcome::Done;
}

// ---- Position records ---------------------------------------------------------------

PositionSet Assembly::Take(int p) const
{
    const MyPrix& l = TabPrix[p];
    return {l.dessinref, l.codeid,    l.libelle,   l.detail,    l.prix,      l.prixAvecPE, l.devise,
            l.sing,      l.pdc,       TabEU[p],    TabBatterie[p], TabCT[p], TabMS[p],     TabKW[p],
            TabGD[p]};
}

// Writes only what PositionSet carries: pdcmk3, delaimin and monte of the line, and TabCTExt and
// TabMK2, stay as they are.
void Assembly::Put(int p, const PositionSet& s)
{
    MyPrix& l = TabPrix[p];
    l.dessinref = s.dessinref;
    l.codeid = s.codeid;
    l.libelle = s.libelle;
    l.detail = s.detail;
    l.prix = s.prix;
    l.prixAvecPE = s.prixAvecPE;
    l.devise = s.devise;
    l.sing = s.sing;
    l.pdc = s.pdc;
    TabEU[p] = s.eu;
    TabBatterie[p] = s.batterie;
    TabCT[p] = s.ct;
    TabMS[p] = s.ms;
    TabKW[p] = s.kw;
    TabGD[p] = s.gd;
}

void Assembly::ClearSet(int p) { Put(p, PositionSet{}); }

void Assembly::InsererBlockPrix(int num, int decalage)
{
    std::vector<PositionSet> copied;
    for (int p = 1; p <= NbPrix; ++p)
        copied.push_back(Take(p));
    for (int p = 1; p <= kMaxPositions; ++p)
        ClearSet(p);
    for (int p = 1; p <= static_cast<int>(copied.size()); ++p) {
        PositionSet s = copied[static_cast<size_t>(p - 1)];
        const int ref = s.dessinref.toInt();
        int to = p;
        if (!s.dessinref.isEmpty() && ref >= num) {
            to = p + decalage;
            s.dessinref = QString::number(ref + decalage);
        }
        // Never beyond the table: adding and inserting keep the lines
        // within twenty, so only the extra lines can fall off here, and
        // the rebuild writes them again.
        if (to <= kMaxPositions)
            Put(to, s);
    }
}

void Assembly::DecalerBlockPrix(int num)
{
    const QString ref = QString::number(num);
    for (int p = 1; p <= NbPrix; ++p)
        if (TabPrix[p].dessinref == ref)
            ClearSet(p);
    // An empty dessinref marks a line as gone. The others close up in their order together with
    // their results: of modules 1, 1, 2, 3 the removal of 2 leaves 1, 1, 3. Extra lines carry "0"
    // and are kept.
    std::vector<PositionSet> kept;
    for (int p = 1; p <= kMaxPositions; ++p)
        if (!TabPrix[p].dessinref.isEmpty())
            kept.push_back(Take(p));
    for (int p = 1; p <= kMaxPositions; ++p) {
        if (p <= static_cast<int>(kept.size()))
            Put(p, kept[static_cast<size_t>(p - 1)]);
        else
            ClearSet(p);
    }
}

// ---- Clearing ----------------------------------------------------------------------

void Assembly::ClearPositions()
{
    for (int p = 1; p <= kMaxPositions; ++p) {
        ClearSet(p);
        // ClearSet does not reach the rest of the line or the two tables below, so they are reset
        // here one by one.
        TabPrix[p] = MyPrix{};
        TabCTExt[p] = MyCT{};
        TabMK2[p] = MyCT{};
    }
    // The fan sections are rated again for the new flow.
    fanSlots.fill(FanSectionRecord{});
}

void Assembly::NouveauGroupe()
{
    // Only roof and base are unticked; PE50 and Autre keep their state for the next group.
    Toiture = false;
    Socle = false;
    for (Mydessin& m : TabDessin)
        m = Mydessin{};
    ClearPositions();
    NbDessin = 0;
    NbPrix = 0;
    ModuleSelect = 0;
}

// ---- Prices ------------------------------------------------------------------------

namespace {

// Adds to `faults` the line of an article the assembly calls for that is
// missing from the price table or damaged there: its code no article code,
// its price no number, or (with `weighed`, a module's article whose weight
// the offer prints) its weight no number.
void NoteArticleFault(offer::PriceGrid& faults, const QString& code, const std::optional<Article>& a, bool weighed)
{
    offer::PriceLine line;
    line.code = code;
    line.known = false;
    // The first fault found is the one reported: a malformed code before a missing article, and a
    // wrong price before a wrong weight. A wrong weight alone leaves the line known, and a sound
    // article adds nothing.
    if (!offer::IsArticleCode(code)) {
        line.fault = offer::LineFault::Code;
        line.stored = code;
    } else if (!a) {
        line.fault = offer::LineFault::NotFound;
    } else if (!a->priceKnown) {
        line.fault = offer::LineFault::Price;
        line.stored = a->storedPrice;
    } else if (weighed && !a->weightKnown) {
        line.known = true;
        line.weightKnown = false;
        line.storedWeight = a->storedWeight;
    } else {
        return;
    }
    faults.lines.push_back(line);
}

}  // namespace

// Positions are handed out in a fixed order: the modules' articles, then roof, base, panel
// surcharge and special execution. The surcharge depends on this order, as it sums the lines
// written before it.
void Assembly::Remplirprix(const ModuleData& data, const QString& model)
{
    // Dimensions of the current model.
    for (int k = 1; k <= NbDessin; ++k) {
        Mydessin& m = TabDessin[k];
        if (const std::optional<DrawingRow> row = data.drawing(m.plan)) {
            m.Dim_Long = PE50 ? row->l50 : row->l30;
            m.Dim_Larg = PE50 ? row->p50 : row->p30;
            m.Dim_haut = PE50 ? row->h50 : row->h30;
        }
    }

    NbPrix = 0;
    priceFaults = offer::PriceGrid{};
    // Every rebuild asks for the fans again: their ratings no longer hold.
    fanRated.fill(false);
    fanSlots.fill(FanSectionRecord{});
    const auto next = [this]() -> MyPrix* {
        if (NbPrix >= kMaxPositions)
            return nullptr;
        MyPrix& line = TabPrix[++NbPrix];
        // The results (pdc onwards) stay with the position; the line is rewritten.
        const QString pdc = line.pdc, pdcmk3 = line.pdcmk3;
        line = MyPrix{};
        line.pdc = pdc;
        line.pdcmk3 = pdcmk3;
        return &line;
    };

    double width = 0;
    double totalLength = 0;
    for (int k = 1; k <= NbDessin; ++k) {
        Mydessin& m = TabDessin[k];
        double w = 0, wPE = 0;
        // The width is that of the last module, while the lengths add up over all of them; roof
        // and base are priced from these.
        width = Number(m.Dim_Larg);
        totalLength += Number(m.Dim_Long);
        for (const QString& code : m.Articles()) {
            MyPrix* line = next();
            if (!line)
                break;
            line->dessinref = QString::number(k);
            line->codeid = code;
            // An article missing from the price table shows with its code and
            // no price, so that the lines stay with their module; it and any
            // damaged article are kept to refuse the offer.
            const std::optional<Article> a = data.article(code);
            NoteArticleFault(priceFaults, code, a, true);
            if (a) {
                line->libelle = a->libelle;
                line->detail = a->detail;
                line->prix = num::FloatToStr(a->prix);
                // The price with PE is rounded to a whole number, so 120.5 with a coefficient of
                // 1.1 gives 133; the plain price keeps its decimals.
                line->prixAvecPE = num::IntToStr(num::Round(a->prix * a->coefPrixPE));
                line->sing = a->sing;
                line->delaimin = a->delaimin;
                line->monte = a->monte;
                w += a->poids;
                wPE += a->poids * a->coefPdsPE;
            }
        }
        m.poids = num::Fixed(w, 15, 1);
        m.poidsAvecPE = num::Fixed(wPE, 15, 1);
    }

    const auto fill = [](MyPrix& line, const Article& a) {
        line.dessinref = "0";
        line.codeid = a.codeid;
        line.libelle = a.libelle;
        line.detail = a.detail;
        line.sing = a.sing;
        line.delaimin = a.delaimin;
        line.monte = a.monte;
    };
    if (Toiture) {
        const std::optional<Article> roof = data.article("845810");
        NoteArticleFault(priceFaults, "845810", roof, false);
        // Without the article there is no roof line, only the fault noted above.
        if (MyPrix* line = roof ? next() : nullptr) {
            fill(*line, *roof);
            // Millimetres to square metres: a total length of 1500 and a width of 700 give 1.5 ×
            // 0.7 = 1.05.
            const double area = (totalLength / 1000) * (width / 1000);
            line->prix = num::FloatToStr(roof->prix * area);
            line->prixAvecPE = num::FloatToStr(roof->prix * area * roof->coefPrixPE);
        }
    }
    if (Socle) {
        const std::optional<Article> perMetre = data.article("845811");
        // The code of the fixed part is built from the last two characters of the model. If there
        // is no such article, it counts 0 and no fault is noted.
        const std::optional<Article> fixedPart = data.article("BA" + model.right(2));
        NoteArticleFault(priceFaults, "845811", perMetre, false);
        if (fixedPart)
            NoteArticleFault(priceFaults, fixedPart->codeid, fixedPart, false);
        if (MyPrix* line = perMetre ? next() : nullptr) {
            const Article fixedRow = fixedPart.value_or(Article{});
            // Takes sing, delaimin and monte from the fixed part; code and texts are then replaced
            // by those of the article priced per metre.
            fill(*line, fixedRow);
            line->codeid = "845811";
            line->libelle = perMetre->libelle;
            line->detail = perMetre->detail;
            const double p1 = perMetre->prix, p1pe = p1 * perMetre->coefPrixPE;
            const double p2 = fixedRow.prix, p2pe = p2 * fixedRow.coefPrixPE;
            // At 20 per metre, 1500 mm of length and a fixed part of 50 the base costs 20 × 1.5 +
            // 50 = 80.
            line->prix = num::FloatToStr(p1 * totalLength * 0.001 + p2);
            line->prixAvecPE = num::FloatToStr(p1pe * totalLength * 0.001 + p2pe);
        }
    }
    if (PE50) {
        double sum = 0, sumPE = 0;
        for (int p = 1; p <= NbPrix; ++p) {
            sum += Number(TabPrix[p].prix);
            sumPE += Number(TabPrix[p].prixAvecPE);
        }
        if (MyPrix* line = next()) {
            line->dessinref = "0";
            line->codeid = "PE";
            line->libelle = "/PE";
            line->detail = "/PE";
            // Lines adding up to 1000 without and 1150 with PE give a surcharge of 150. It goes
            // into both price fields.
            line->prix = line->prixAvecPE = num::FloatToStr(sumPE - sum);
            line->monte = "1";
        }
    }
    if (Autre) {
        if (MyPrix* line = next()) {
            line->dessinref = "0";
            line->codeid = "845812";
            line->libelle = "/" + SpecialTexte;
            line->detail = "/SP";
            // Taken over as text, without a check that it is a number.
            line->prix = line->prixAvecPE = SpecialPrix;
            line->monte = "1";
        }
    }
    // Lines beyond the rebuilt ones are no longer part of the assembly.
    for (int p = NbPrix + 1; p <= kMaxPositions; ++p)
        TabPrix[p] = MyPrix{};
}

// A line without sing shows no marker, which covers the panel and special lines and articles not
// found. A coil turns green once its position has a pressure drop, a fan section once FanRated was
// called; other lines are green from the start.
Marker Assembly::MarkerOf(int p) const
{
    if (p < 1 || p > kMaxPositions || TabPrix[p].codeid.isEmpty() || TabPrix[p].sing.isEmpty())
        return Marker::Hidden;
    const QString& sing = TabPrix[p].sing;
    if (IsCoil(sing))
        return TabPrix[p].pdc.isEmpty() ? Marker::Red : Marker::Green;
    if (sing == "ZOV")
        return fanRated[p] ? Marker::Green : Marker::Red;
    return Marker::Green;
}

void Assembly::FanRated(int p)
{
    if (p >= 1 && p <= kMaxPositions && TabPrix[p].sing == "ZOV")
        fanRated[p] = true;
}

// ---- Side view ---------------------------------------------------------------------

void Assembly::Rescale(const ModuleData& data, int zoom)
{
    Zoom = zoom;
    for (int k = 1; k <= NbDessin; ++k) {
        Mydessin& m = TabDessin[k];
        if (const std::optional<DrawingRow> row = data.drawing(m.plan)) {
            m.imagewidth = ScaledPixels(row->largeur, Zoom);
            m.Bawidth = ScaledPixels(row->balargeur, Zoom);
            m.imageheight = ScaledPixels(row->hauteur, Zoom);
            // The lower edge follows the last module alone. A module whose drawing is not found
            // keeps its former size.
            if (k == NbDessin)
                BasModules = kMargeY + ScaledPixels(row->hauteur, Zoom);
        }
    }
}

void Assembly::Layout()
{
    // Unused slots have width 0 and do not move the edge. Widths of 295 and 266 put the first
    // modules at 15 and 310, and the slot after them at 576.
    int left = kMargeX;
    for (int k = 1; k <= kMaxModules; ++k) {
        TabDessin[k].imageleft = left;
        left += TabDessin[k].imagewidth;
    }
}

int Assembly::TotalWidth() const
{
    int s = 0;
    for (int k = 1; k <= kMaxModules; ++k)
        s += TabDessin[k].imagewidth;
    return s;
}

int Assembly::TotalBaseWidth() const
{
    int s = 0;
    for (int k = 1; k <= kMaxModules; ++k)
        s += TabDessin[k].Bawidth;
    return s;
}

void Assembly::AutoscaleMin(const ModuleData& data)
{
    // Each step is one "Diminuer": 10 % smaller, sizes read again.
    while (!Fits() && Zoom - 10 >= kSmallestZoom)
        Rescale(data, Zoom - 10);
    // Needed even when nothing was shrunk, since the modules themselves may have changed. The loop
    // never enlarges, and it ends at 10 % even if the row is still too wide.
    Layout();
}

void Assembly::AutoscaleMax(const ModuleData& data)
{
    // Going back to 100 % first lets the pictures grow again after modules were removed.
    Rescale(data, 100);
    AutoscaleMin(data);
}

bool Assembly::ReadForModel(const ModuleData& data)
{
    // All drawings are looked up before any module is touched, so a missing one leaves the
    // assembly unchanged.
    std::vector<DrawingRow> rows;
    for (int k = 1; k <= NbDessin; ++k) {
        const std::optional<DrawingRow> row = data.drawing(TabDessin[k].plan);
        if (!row)
            return false;
        rows.push_back(*row);
    }
    for (int k = 1; k <= NbDessin; ++k) {
        const DrawingRow& row = rows[static_cast<size_t>(k - 1)];
        Mydessin& m = TabDessin[k];
        // Built only to take over the fields that depend on the model. Plan, picture path, left
        // edge and weights of the module stay, and the price lines are not rebuilt here.
        const Mydessin fresh = NewModule(row, m.dessin);
        m.imagewidth = fresh.imagewidth;
        m.Bawidth = fresh.Bawidth;
        m.imageheight = fresh.imageheight;
        m.cid1 = fresh.cid1;
        m.cid2 = fresh.cid2;
        m.cid3 = fresh.cid3;
        m.Dim_Long = fresh.Dim_Long;
        m.Dim_Larg = fresh.Dim_Larg;
        m.Dim_haut = fresh.Dim_haut;
        m.conseil = fresh.conseil;
    }
    return true;
}

}  // namespace modular
