// Printing tests of the modular offer: the calculating program's data
// module on a copy of the built data set, a unit assembled by hand (price
// lines, module pictures, result records) and a printing form drawing on
// the recording canvas.
#pragma once

#include "programs/Kelto/Profile.h"
#include "printing/RecordingCanvas.h"
#include "series/modular/print/ModularOffer.h"
#include "tests/support/ProgramTree.h"

#include <QDateTime>

#include <functional>
#include <tuple>

#include <gtest/gtest.h>

struct ModularPrint {
    ProgramTree tree;
    modular::print::ModularUnit unit;
    TFrm_Impressions form{*tree.dm};

    explicit ModularPrint(const ProgramProfile& profile = profiles::Kelto()) : tree(profile)
    {
        unit.model = "Kelto U3";
        unit.flowM3h = "3600";
        unit.flowLS = "1000";
        form.SetRecordingChannel();
    }

    TDM1& dm() { return *tree.dm; }
    modular::Assembly& a() { return unit.assembly; }
    modular::print::ModularOffer Offer() { return modular::print::ModularOffer(dm(), unit); }

    // Price line p with its module code, article code and label.
    void Line(int p, const QString& sing, const QString& codeid, const QString& libelle = QString(),
              const QString& monte = "0", const QString& prix = "100")
    {
        modular::MyPrix& m = a().TabPrix[static_cast<size_t>(p)];
        m.sing = sing;
        m.codeid = codeid;
        m.libelle = libelle.isEmpty() ? "/" + sing : libelle;
        m.monte = monte;
        m.prix = prix;
        a().NbPrix = std::max(a().NbPrix, p);
    }
    // Module k with its picture's size in the assembly window's pixels.
    void Module(int k, int width, int height, int baseWidth = 0)
    {
        modular::Mydessin& m = a().TabDessin[static_cast<size_t>(k)];
        m.dessin = dm().DrawingsFolder() + "450101.wmf";
        std::tie(m.imagewidth, m.imageheight, m.Bawidth) = std::tuple{width, height, baseWidth};
        // 120 kg, 900 mm long, 1000 mm high and 1200 mm wide.
        std::tie(m.poids, m.Dim_Long, m.Dim_haut, m.Dim_Larg) =
            std::tuple<QString, QString, QString, QString>{"120", "900", "1000", "1200"};
        a().NbDessin = std::max(a().NbDessin, k);
    }

    // One portrait page with the grid set and `draw` from line `line`.
    const printing::RecordingCanvas& Draw(const std::function<void(const modular::print::ModularOffer&)>& draw)
    {
        const modular::print::ModularOffer offer = Offer();
        form.PrintDocument([&] {
            form.Canvas().BeginDoc();
            form.SetEchelles();
            form.NoPage = 1;
            draw(offer);
        });
        return *form.Recording();
    }

    // A whole document of the driver.
    const printing::RecordingCanvas& Print(int nochoix, bool lot6 = false)
    {
        const modular::print::ModularOffer offer = Offer();
        modular::print::PrintOffrePDF(form, offer, "Offer", nochoix, lot6);
        return *form.Recording();
    }

    // A unit of the catalogue edition: a fan section with its coil.
    void CatalogueUnit()
    {
        unit.catalogue = true;
        unit.model = "Orvex Kelto U3";
        unit.flowM3h.clear();
        unit.flowLS.clear();
        Module(1, 300, 200);
        Line(1, "ZOV", "410001", "/fan");
        Line(2, "KYR 7-4+", "410002", "/coil");
    }

    static printing::PageGrid Portrait() { return printing::PageGrid::ForPage(printing::A4Width, printing::A4Height); }
};
