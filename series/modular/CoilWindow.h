// The coil module window of the modular program: the Plafo program's coil
// window for the coil module at one position of the assembly. The module's
// code gives the coil type and which applications it offers; the window
// rates the coil through the coil library and, when it closes after a
// successful calculation of its own, stores the coil result record and the
// module's air pressure drop of its position.
#pragma once

#include "series/modular/Assembly.h"

#include "series/plafo/CoilModule.h"

#include "framework/coilclient/CoilTables.h"

#include <array>
#include <optional>
#include <vector>

namespace modular {

// What a coil module's code says: the last three characters give the kind
// ("-2-"/"-4-" cooling coil, "DX-" direct expansion, "-2+"/"-4+" heating
// coil), the code without its last character is the coil type (BA_TYPE).
struct CoilKind {
    std::array<bool, 4> enabled{};  // heating, cooling, condensing, evaporating
    coilclient::Application selected = coilclient::Application::Heating;
};
std::optional<CoilKind> CoilKindOf(const QString& sing);
QString CoilTypeOf(const QString& sing);
// The applications offered again for a coil stored in `stored`.
CoilKind RestoredKind(coilclient::Application stored);
// Whether a coil of the catalogue with `rows` (ROWS of table batterie) is
// listed for application `a`: heating and cooling every coil but the
// direct-expansion ones ("4DX"), evaporating only those, condensing every
// coil with rows ("0" marks none), the 2-row coils included.
bool ModuleCoilOffered(const QString& rows, coilclient::Application a);
// The window title's key and literal suffix of an application.
QString TitleKey(coilclient::Application a);
QString TitleSuffix(coilclient::Application a);

// Closing: a rated record with a positive air pressure drop becomes the
// position's coil record and the module's pressure drop; anything else
// leaves the position as it was. True when stored.
bool StoreCoilResult(Assembly& a, int tag, const Mybatterie& record);

class TFrm_detail_batteries : public plafo::TFrm_HRplBA_batteries {
    Q_OBJECT

public:
    // `tag`: the module's position. The flows are the start window's.
    TFrm_detail_batteries(TDM1& dm, Assembly& assembly, int tag, const QString& flowM3h, const QString& flowLs,
                          QWidget* owner = nullptr);

    void Langue() override;
    void wwRadioGroup1Click() override;

    // The result of this window's last successful calculation (the
    // position's stored record until then).
    const Mybatterie& Result() const { return record_; }
    // Whether closing stored a result for the position.
    bool Stored() const { return stored_; }
    // A double click on a result heading: the verification window with the
    // arguments and results of the last calculation.
    void Label8DblClick();

protected:
    void FormActivate() override;
    void FormClose() override;
    Mybatterie& Record() override { return record_; }
    void RenderResults() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Assembly& assembly_;
    int tag_;
    Mybatterie record_;
    bool stored_ = false;
    std::vector<coilclient::CatalogueCoil> all_;  // every catalogue coil
};

}  // namespace modular
