// Material cost of one coil by the article method: fins, coil tubes, return
// bends and brazing alloy of the coil block, then every piece, cut tube and
// sheet of the parts lists, each through its article's three prices.
#pragma once

#include "services/article/ArticleCode.h"
#include "services/article/ArticleTables.h"
#include "services/article/PartsLists.h"

#include <optional>

namespace coilab {

// nullopt when an article, a semi-finished item, a density or a quantity is
// missing (the price reports "Cannot calculate price [M.P.]").
std::optional<MaterialTotals> SumMaterialCost(const ArticleCoilData& coil, const PartsLists& lists);

// Fin strip and coil tube articles of a coil; nullopt when none is listed.
std::optional<ArticleNumber> FinArticleFor(int geometry, int finMaterial, int finThickness);
std::optional<ArticleNumber> TubeArticleFor(int geometry, int tubeMaterial, int tubeWall);

// The finning machine of a coil: 1 to 4 (4 when no range holds it).
int MachineClass(int geometry, int tubesPerRow, int rows, int length);

// Cut length (mm) of one coil tube of `slot` (straight tube or hairpin);
// nullopt for a geometry the method does not price.
std::optional<double> TubeCutLength(int geometry, int length, int tubesPerRow, int rows, int tubeWall,
                                    int tubeMaterial, std::size_t slot);

// Return bends: every tube of the slots but one per circuit.
int BendCount(const HairpinCounts& hairpins, int circuits);

// Brazed joints of the coil block: circuits x the coil type's joint factor
// + 2 x (utilized tubes - hairpins).
double CoilBrazingJoints(const ArticleCoilData& coil, const HairpinCounts& hairpins);

// The brazing alloy of a brazed piece: its article and its mass factor.
struct PieceBrazing {
    ArticleNumber article = 0;
    double factor = 0;
};
std::optional<PieceBrazing> PieceBrazingFor(int kind);

}  // namespace coilab
