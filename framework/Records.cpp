#include "framework/Records.h"

#include <cassert>

namespace {

template <typename Record, size_t N>
QString& fieldOf(Record& r, QString Record::* const (&members)[N], int i)
{
    assert(i >= 0 && static_cast<size_t>(i) < N);
    return r.*members[i];
}

QString MyFan::* const fanFields[MyFan::FieldCount] = {
    &MyFan::id, &MyFan::modelefan, &MyFan::nbrefan, &MyFan::debitfan, &MyFan::PstatIntFan,
    &MyFan::PstatExtFan, &MyFan::PstatDispoFan, &MyFan::RPMFan, &MyFan::KWFan, &MyFan::AMPFan,
    &MyFan::VoltFan, &MyFan::dbL63, &MyFan::dbL125, &MyFan::dbL250, &MyFan::dbL500,
    &MyFan::dbL1000, &MyFan::dbL2000, &MyFan::dbL4000, &MyFan::dbL8000, &MyFan::dbLTot,
    &MyFan::dbA63, &MyFan::dbA125, &MyFan::dbA250, &MyFan::dbA500, &MyFan::dbA1000,
    &MyFan::dbA2000, &MyFan::dbA4000, &MyFan::dbA8000, &MyFan::dbATot,
};

QString MySING::* const singTexts[MySING::TextCount] = {
    &MySING::sing, &MySING::A, &MySING::B, &MySING::C, &MySING::D, &MySING::H, &MySING::L,
    &MySING::P, &MySING::DIA, &MySING::Qty, &MySING::CoteA, &MySING::CoteB, &MySING::CoteC,
    &MySING::CoteD, &MySING::CoteE, &MySING::CoteF, &MySING::CoteG, &MySING::CoteH,
    &MySING::Dim_ext, &MySING::txt1, &MySING::txt2, &MySING::txt3,
};

QString Mybatterie::* const batterieFields[Mybatterie::FieldCount] = {
    &Mybatterie::NVAltitude, &Mybatterie::NVAirDebit, &Mybatterie::NVapplication,
    &Mybatterie::NVmodele, &Mybatterie::NVLibelle, &Mybatterie::NVfluide, &Mybatterie::NVrangs,
    &Mybatterie::NVcircuits, &Mybatterie::NVPuissanceTotal, &Mybatterie::NVPuissanceSensible,
    &Mybatterie::NVTAirIn, &Mybatterie::NVTAirOut, &Mybatterie::NVHRIn, &Mybatterie::NVHROut,
    &Mybatterie::NVVitesseAir, &Mybatterie::NVPDCAir, &Mybatterie::NVEauTIn,
    &Mybatterie::NVEauTOut, &Mybatterie::NVEauDebit, &Mybatterie::NVGlycol,
    &Mybatterie::NVPDCEau, &Mybatterie::NVEvapCondTemp, &Mybatterie::NVRaccordement,
    &Mybatterie::NVLiquideVolume,
};

}  // namespace

QString& MyFan::field(int i) { return fieldOf(*this, fanFields, i); }
const QString& MyFan::field(int i) const { return fieldOf(const_cast<MyFan&>(*this), fanFields, i); }
std::array<QString*, 8> MyFan::dbL() { return {&dbL63, &dbL125, &dbL250, &dbL500, &dbL1000, &dbL2000, &dbL4000, &dbL8000}; }
std::array<QString*, 8> MyFan::dbA() { return {&dbA63, &dbA125, &dbA250, &dbA500, &dbA1000, &dbA2000, &dbA4000, &dbA8000}; }

QString& MySING::text(int i) { return fieldOf(*this, singTexts, i); }
const QString& MySING::text(int i) const { return fieldOf(const_cast<MySING&>(*this), singTexts, i); }

QString& Mybatterie::field(int i) { return fieldOf(*this, batterieFields, i); }
const QString& Mybatterie::field(int i) const { return fieldOf(const_cast<Mybatterie&>(*this), batterieFields, i); }

Mybatterie Mybatterie::Cleared()
{
    Mybatterie b;
    b.NVPDCAir = "0";
    return b;
}
