// One assembly of the modular programs: up to ten modules side by side, the
// price lines (positions) their articles give, and the results computed per
// position. The assembly lives in memory for the whole program run; the
// assembly window edits it, the module dialogs and the printing read it.
//
// Arrays are indexed as the windows number them: modules 1 .. 10,
// positions 1 .. 20 (index 0 is unused).
//
// The rules here need no widget: adding, inserting and removing modules
// with the fan-section and MK3 rules, the position records that follow
// their module, the rebuild of the price lines from the articles, and the
// scale of the side view.
#pragma once

#include "framework/Records.h"
#include "framework/offer/PriceGrid.h"

#include "series/modular/FanSectionRecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace modular {

constexpr int kMaxModules = 10;
constexpr int kMaxPositions = 20;
// Side view: millimetres per pixel at 100 %, left edge of module 1, top of
// the module pictures, and the right edge the assembly must stay below.
constexpr double kEchelleMM = 3.381;
constexpr int kMargeX = 15;
constexpr int kMargeY = 30;
constexpr int kFitLimit = 951;
// The scale shrinks in steps of 10 % and never below this.
constexpr int kSmallestZoom = 10;

struct Mydessin {
    QString plan;    // DESSIN: the key the module is found by again
    QString dessin;  // full path of the drawing file
    int imagetop = 0, imageleft = 0, imageheight = 0, imagewidth = 0, Bawidth = 0;
    QString cid1, cid2, cid3;
    int schemaleft = 0, schemawidth = 0, BAschemawidth = 0, schemaheight = 0;
    QString Dim_Long, Dim_Larg, Dim_haut, poids, poidsAvecPE, conseil;

    // The non-empty article codes in the order cid1, cid2, cid3.
    QStringList Articles() const;
    bool operator==(const Mydessin&) const = default;
};

struct MyPrix {
    QString dessinref, codeid, libelle, detail, prix, prixAvecPE, devise, sing, pdc;
    QString pdcmk3, delaimin, monte;
    bool operator==(const MyPrix&) const = default;
};

struct MyEU {
    QString ClasseEU, TypeEU, MarqueEU, DimEU, qteEU, debitEU, VitesseEU, PDCEU;
    bool operator==(const MyEU&) const = default;
};
struct MyCT {
    QString DimIntCT, DimExtCT, debitCT, VitesseCT, PDCCT;
    bool operator==(const MyCT&) const = default;
};
struct MyMS {
    QString MSid, DimH, DimL, DimP;
    bool operator==(const MyMS&) const = default;
};
struct MyKW {
    QString KWTotal, KWEtage, KWAlim, KWDim, KWID, KWVitesse, KWPDC, KWTin, KWTout, KWUtil;
    bool operator==(const MyKW&) const = default;
};
struct MyGD {
    QString GDQty, GDDebit, GDVitesse, GDPDC, GDDim;
    bool operator==(const MyGD&) const = default;
};

// What follows a module when modules move: the position's line up to its
// pressure drop and the results computed for it.
struct PositionSet {
    QString dessinref, codeid, libelle, detail, prix, prixAvecPE, devise, sing, pdc;
    MyEU eu;
    Mybatterie batterie;
    MyCT ct;
    MyMS ms;
    MyKW kw;
    MyGD gd;
};

// A row of table dessins: one module drawing of one size.
struct DrawingRow {
    QString dessin;
    int type = 0, tri = 0;
    int hauteur = 0, largeur = 0, balargeur = 0;  // mm
    std::array<QString, 3> cid;
    QString l30, p30, h30, l50, p50, h50, conseil;
};

// A row of table prix.
struct Article {
    QString codeid, sing, libelle, detail, delaimin, monte;
    double prix = 0, coefPrixPE = 1, poids = 0, coefPdsPE = 1;
    // false: PRIX or POIDS holds no number (then counted 0); stored* keep
    // them as the table holds them, for the message that refuses the offer.
    bool priceKnown = true, weightKnown = true;
    QString storedPrice{}, storedWeight{};
};

// Where the assembly finds its data: the drawings of the current model and
// the articles.
struct ModuleData {
    std::function<std::optional<DrawingRow>(const QString& dessin)> drawing;
    std::function<std::optional<Article>(const QString& codeid)> article;
};

// Module codes: a coil module (the JYV, WQZ and KYR families), a filter or
// carbon-filter module ("G4", "F7" or "FCA" anywhere in the code).
bool IsCoil(const QString& sing);
bool IsFilter(const QString& sing);

// A length of `mm` millimetres at `zoom` percent, in pixels (truncated).
int ScaledPixels(double mm, int zoom);

// What a chooser row is, from the module codes of its articles.
struct ModuleKind {
    bool carbonFilter = false;
    bool fanSection = false;
    bool mk3 = false;
};
ModuleKind Classify(const DrawingRow& row, const ModuleData& data);

// The coloured marker beside a price line.
enum class Marker { Hidden, Green, Red };

enum class EditOutcome {
    Done,
    Refused,          // the fan-section / MK3 rule: "txt0322"
    Full,             // ten modules (adding: silently; inserting: "txt0321")
    NothingSelected,  // inserting, removing: "txt0321" / "txt0273"
    NoPositions,      // the articles would not fit the twenty price lines
};

class Assembly {
public:
    std::array<Mydessin, kMaxModules + 1> TabDessin{};
    int NbDessin = 0;
    int NbPrix = 0;
    std::array<MyPrix, kMaxPositions + 1> TabPrix{};
    std::array<MyEU, kMaxPositions + 1> TabEU{};
    std::array<MyCT, kMaxPositions + 1> TabCT{}, TabCTExt{}, TabMK2{};
    std::array<MyMS, kMaxPositions + 1> TabMS{};
    std::array<MyKW, kMaxPositions + 1> TabKW{};
    std::array<MyGD, kMaxPositions + 1> TabGD{};
    std::array<Mybatterie, kMaxPositions + 1> TabBatterie{};

    int ModuleSelect = 0;
    bool OptionsChoisies = false;
    int Zoom = 100;
    int BasModules = kMargeY;
    int baseLeft = 0;  // left x of the base outline, kept when no module has a base part
    bool CoteGauche = true, CoteDroit = false;
    QString SpecialTexte, SpecialPrix;
    bool SpecialActif = true;
    // The check boxes of the window: roof, base, 50 mm panels, special execution.
    bool Toiture = false, Socle = false, PE50 = false, Autre = false;
    double TotalOffre = 0;
    // The damaged articles of the last price rebuild, one line each: an
    // article missing from the price table, a price or a module's weight
    // that is no number, a code that is no article code. An offer with one
    // is refused (offer::PriceFaultMessage).
    offer::PriceGrid priceFaults{};
    // Fan sections whose window closed since the last price rebuild.
    std::array<bool, kMaxPositions + 1> fanRated{};
    // The rated fans: the first fan section (before an MK3 box, or every
    // fan section without one) and the second (after the MK3 box). An
    // empty record is a fan section not rated. Each holds the fan's
    // working points and its sound (FanSectionRecord.h).
    std::array<FanSectionRecord, 2> fanSlots{};

    // ---- Counting --------------------------------------------------------------
    int FanLines() const;
    int Mk3Lines() const;
    // The positions the modules' articles take, and the extra lines (roof,
    // base, panels, special execution) the ticked boxes add.
    int ModulePositions() const;
    int ExtraLines() const;
    // Whether the assembly accepts a module of this kind: a second fan
    // section only beside an MK3 box, a third never, one MK3 box at most.
    bool Allows(const ModuleKind& kind) const;

    // ---- Editing the module list ----------------------------------------------------
    // `row` is the chooser's current row, `drawingPath` its picture. Adding
    // to ten modules does nothing; inserting acts before ModuleSelect and
    // resets it; removing drops ModuleSelect with its positions. After a
    // change the caller rebuilds the prices (Remplirprix) and the view.
    EditOutcome Add(const DrawingRow& row, const QString& drawingPath, const ModuleData& data);
    EditOutcome Insert(const DrawingRow& row, const QString& drawingPath, const ModuleData& data);
    EditOutcome Remove();
    Mydessin NewModule(const DrawingRow& row, const QString& drawingPath) const;

    // Moving the position records (InsererBlockPrix, DecalerBlockPrix).
    PositionSet Take(int p) const;
    void Put(int p, const PositionSet& set);
    void ClearSet(int p);
    void InsererBlockPrix(int num, int decalage);
    void DecalerBlockPrix(int num);

    // ---- Clearing ---------------------------------------------------------------------
    // Every position's line and results ("Changer débit" keeps the modules).
    void ClearPositions();
    // "Effacer groupe": no modules, no lines, no roof and base.
    void NouveauGroupe();

    // ---- Prices -------------------------------------------------------------------------
    // Rebuilds the module dimensions, the positions and the module weights
    // from the articles of the current model; never beyond position 20.
    void Remplirprix(const ModuleData& data, const QString& model);
    // The marker of position p in the calculating program.
    Marker MarkerOf(int p) const;
    // The fan window of the fan section at position p has closed: its marker
    // is green until the next price rebuild.
    void FanRated(int p);

    // ---- Side view ------------------------------------------------------------------------
    // Re-reads every module's picture size at `zoom` (and BasModules).
    void Rescale(const ModuleData& data, int zoom);
    // Lays the modules out from MargeX, left to right.
    void Layout();
    int TotalWidth() const;      // sum of the picture widths
    int TotalBaseWidth() const;  // sum of the base parts
    bool Fits() const { return kMargeX + TotalWidth() < kFitLimit; }
    // Shrinks by 10 % steps until the assembly fits (AutoscaleMin), or
    // restarts from 100 % first (AutoscaleMax).
    void AutoscaleMin(const ModuleData& data);
    void AutoscaleMax(const ModuleData& data);
    // Re-reads the modules for another model (the start window's change of
    // size): false, and nothing changed, when the model lacks one of them.
    bool ReadForModel(const ModuleData& data);
};

}  // namespace modular
