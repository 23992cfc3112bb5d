// refrigerant-fit: fits the refrigerant property sets and the fitted
// saturation curves of the coil library to saturated-property tables and
// prints them as C++ source.
//
//   refrigerant-fit <table folder> > coillib/src/fluids/RefrigerantCoefficients.cpp
//
// The folder holds one CSV per refrigerant, "NN_NAME.csv" (NN = refrigerant
// number), with the columns T_C, p_dew_kPa, rhoL_kg_m3, cpL_J_kgK,
// lambdaL_W_mK, muL_Pa_s, rhoV_kg_m3, cpV_J_kgK, lambdaV_W_mK, muV_Pa_s,
// r_J_kg, sigma_N_m, hL_J_kg, dpdT_Pa_K, glide_K, T_bubble_C (rows at whole
// degrees; dew temperature for blends; liquid columns at the bubble point of
// the same pressure; an empty cell is no value). The worst deviation of every
// slot of every set goes to standard error.
//
// Every set meets its refrigerant's reference row (the values the library
// guarantees at 0 °C, water at 100 °C, R123 at 20 °C) exactly: the table is
// scaled to the row (a factor per property, an offset for enthalpies) and
// the fit is made through the row's point. Where a table has no values for
// a property (transport properties and surface tension of most blends),
// another refrigerant's table gives the shape over temperature.
#include "FormFit.h"
#include "SaturationTable.h"
#include "fluids/RefrigerantSet.h"
#include "fluids/WaterSaturation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using coilab::Fit;
using coilab::FitForm;
using coilab::RefrigerantSet;
using coilab::SetStyle;
using refit::ErrorKind;
using refit::Point;
using refit::Table;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kSlots = coilab::kRefrigerantSlots;

// ---- What each set is made of ---------------------------------------------

struct SlotPlan {
    FitForm form = FitForm::Zero;
    double scale = 1;
    int degree = 5;
    int denominator = 0;
    double tc = 0;
    std::optional<Fit> fixed;   // coefficients given, not fitted
    bool followTable = false;   // the table's value replaces the reference row's
};

SlotPlan Plan(FitForm form, double scale, int degree = 5, int denominator = 0)
{
    SlotPlan p;
    p.form = form;
    p.scale = scale;
    p.degree = degree;
    p.denominator = denominator;
    return p;
}
SlotPlan Poly(double scale, int degree = 5)
{
    return Plan(FitForm::Polynomial, scale, degree);
}
SlotPlan ExpPoly(double scale)
{
    return Plan(FitForm::ExpPolynomial, scale);
}
SlotPlan Root(double scale)
{
    return Plan(FitForm::SquareRoot, scale);
}
SlotPlan Rat(int numerator, int denominator, double scale)
{
    return Plan(FitForm::Rational, scale, numerator, denominator);
}
SlotPlan ExpRat(int numerator, int denominator, double scale)
{
    return Plan(FitForm::ExpRational, scale, numerator, denominator);
}
SlotPlan Series(double tc)
{
    SlotPlan p = Plan(FitForm::ReducedTemperatureSeries, 1000);
    p.tc = tc;
    return p;
}
SlotPlan Kelvin(double scale)
{
    return Plan(FitForm::KelvinViscosity, scale);
}
SlotPlan Given(FitForm form, double scale, std::initializer_list<double> c)
{
    SlotPlan p = Plan(form, scale);
    Fit f{form, scale, {}};
    std::copy(c.begin(), c.end(), f.c.begin());
    p.fixed = f;
    return p;
}
SlotPlan SurfaceTensionPowerLaw(double tc, double s0, double n)
{
    return Given(FitForm::PowerLaw, 1e-3, {s0, tc, n});
}

struct Member {
    int number = 0;
    SetStyle style = SetStyle::A;
    double low = -40, high = 60;  // fit range, dew temperature °C
    double tRef = 0;
    std::array<double, kSlots> row{};  // reference row, SI; NaN where open
    std::array<SlotPlan, kSlots> plans{};
    int thermoDonor = 0;     // table of another refrigerant for every slot
    int transportDonor = 0;  // table for slots 2, 3, 6, 7, 9 when the own one has none
    int setOf = 0;           // evaluates the set of this number
    std::optional<RefrigerantSet> given;
};

bool IsShifted(SetStyle s)
{
    return s != SetStyle::A;
}

bool IsLiquidSlot(std::size_t s)
{
    return s <= coilab::kLiquidViscosity || s == coilab::kSaturatedLiquidEnthalpy;
}

bool IsTransportSlot(std::size_t s)
{
    return s == coilab::kLiquidConductivity || s == coilab::kLiquidViscosity || s == coilab::kVapourConductivity ||
           s == coilab::kVapourViscosity || s == coilab::kSurfaceTension;
}

// Row in the units of the reference table: densities, heat capacities,
// conductivities, viscosities and surface tension in SI, latent heat and
// liquid enthalpy in kJ/kg, slope in kPa/K, glide in K; NaN where open.
std::array<double, kSlots> Row(std::initializer_list<double> v)
{
    const std::vector<double> r(v);
    std::array<double, kSlots> row{};
    for (std::size_t s = 0; s < 8; ++s)
        row[s] = r[s];
    row[coilab::kLatentHeat] = r[8] * 1000;
    row[coilab::kSurfaceTension] = r[9];
    row[coilab::kSaturatedLiquidEnthalpy] = r[10] * 1000;
    row[coilab::kLiquidEnthalpy] = kNaN;
    row[coilab::kSaturationSlope] = r[11] * 1000;
    row[coilab::kGlide] = r[12];
    return row;
}

std::array<SlotPlan, kSlots> StyleDefaults(SetStyle style)
{
    using namespace coilab;
    std::array<SlotPlan, kSlots> p{};
    switch (style) {
    case SetStyle::A:
        p[kLiquidDensity] = Poly(1);
        p[kLiquidSpecificHeat] = Poly(1000);
        p[kLiquidConductivity] = Poly(1);
        p[kLiquidViscosity] = ExpPoly(1e-6);
        p[kVapourDensity] = Poly(1);
        p[kVapourSpecificHeat] = Poly(1000);
        p[kVapourConductivity] = Poly(1);
        p[kVapourViscosity] = ExpPoly(1e-6);
        p[kLatentHeat] = Poly(1000);
        p[kSurfaceTension] = Poly(1e-3);
        p[kSaturatedLiquidEnthalpy] = Poly(1000);
        p[kSaturationSlope] = Poly(1);
        break;
    case SetStyle::B:
        p[kLiquidDensity] = Poly(1);
        p[kLiquidSpecificHeat] = Poly(1);
        p[kLiquidConductivity] = Poly(1e-3);
        p[kLiquidViscosity] = ExpPoly(1e-3);
        p[kVapourDensity] = Poly(1);
        p[kVapourSpecificHeat] = Poly(1);
        p[kVapourConductivity] = Poly(1e-3);
        p[kVapourViscosity] = ExpPoly(1e-3);
        p[kLatentHeat] = Poly(1000);  // vapour enthalpy
        p[kSurfaceTension] = Poly(1e-3);
        p[kSaturatedLiquidEnthalpy] = Poly(1000);
        p[kSaturationSlope] = Poly(1);
        break;
    case SetStyle::C:
        for (std::size_t s = 0; s < kSlots; ++s)
            p[s] = Poly(1, 6);
        for (std::size_t s : {kLiquidSpecificHeat, kVapourDensity, kVapourSpecificHeat, kVapourConductivity})
            p[s] = Poly(1, 8);
        p[kLiquidEnthalpy] = {};
        p[kGlide] = {};
        break;
    case SetStyle::D:
        p[kLiquidDensity] = Rat(2, 2, 1);
        p[kLiquidSpecificHeat] = Rat(1, 2, 1000);
        p[kLiquidConductivity] = ExpRat(2, 3, 1e-3);
        p[kLiquidViscosity] = Root(1e-6);
        p[kVapourDensity] = ExpRat(2, 3, 1);
        p[kVapourSpecificHeat] = ExpRat(2, 3, 1000);
        p[kVapourConductivity] = Rat(2, 2, 1e-3);
        p[kVapourViscosity] = Rat(2, 3, 1e-6);
        p[kLatentHeat] = Rat(2, 3, 1000);  // vapour enthalpy
        p[kSurfaceTension] = Rat(2, 2, 1e-3);
        p[kSaturatedLiquidEnthalpy] = ExpRat(2, 3, 1000);
        p[kSaturationSlope] = ExpRat(2, 2, 1);
        break;
    }
    return p;
}

// The given set of number 21 (R455A).
RefrigerantSet GivenR455A()
{
    using namespace coilab;
    auto quintic = [](double scale, std::initializer_list<double> c, FitForm form = FitForm::Polynomial) {
        Fit f{form, scale, {}};
        std::copy(c.begin(), c.end(), f.c.begin());
        return f;
    };
    RefrigerantSet set;
    set.number = 21;
    set.style = SetStyle::B;
    set.fitLow = -30;
    set.fitHigh = 60;
    auto& f = set.fits;
    f[kGlide] = quintic(1, {12.078012228661613, -0.0299365446626458, -0.0003393874533053103,
                            -1.7577693804371336e-06, 3.266951380999661e-10, -4.737498990430014e-10});
    f[kLiquidDensity] = quintic(1, {1128.8812539813277, -3.5122595806319277, -0.011187102462920751,
                                    -3.862010548346608e-05, 2.043651211348016e-07, -2.790153901386648e-08});
    f[kLiquidSpecificHeat] = quintic(1, {1430.7308166766607, 4.392279233633969, 0.05570893619190613,
                                         -0.00030154215869830116, -1.720952206136963e-05, 6.468161708618973e-07});
    f[kLiquidConductivity] = quintic(1e-3, {88.13054831324445, -0.4610347844805329, 0.000719352395197745,
                                            6.28587721315437e-07, -5.45298155853827e-08, 4.144407053213844e-10});
    f[kLiquidViscosity] =
        quintic(1e-3,
                {-1.7604309933428623, -0.012150808714553752, 5.9362722679876e-06, -1.7716567779986074e-07,
                 1.1782404517359878e-10, -4.889002630881851e-11},
                FitForm::ExpPolynomial);
    f[kVapourDensity] = quintic(1, {21.0112757705061, 0.698511659222027, 0.009930512438357013,
                                    5.069378426887869e-05, -1.5129567583353846e-07, 2.254658590210743e-08});
    f[kVapourSpecificHeat] = quintic(1, {973.3222288390667, 5.327799934062608, 0.052935599238466254,
                                         -6.424752097638239e-05, -1.3217766981990626e-05, 5.176849284338053e-07});
    f[kVapourConductivity] = quintic(1e-3, {12.10039074707227, 0.08683797242012116, 0.00036445760431080777,
                                            1.940244333224361e-06, 4.314020811143625e-08, 2.55929645084679e-09});
    f[kVapourViscosity] =
        quintic(1e-3,
                {-4.510032986349216, 0.0036257765675756985, -8.786717717575125e-06, 3.400887987926177e-07,
                 7.082647827870966e-09, -4.9465466668975843e-11},
                FitForm::ExpPolynomial);
    f[kSurfaceTension] = quintic(1e-3, {10.192699911746347, -0.14721628372479642, 0.00022263903486337652,
                                        6.429454145704481e-07, 2.2891339019622647e-09, 5.7320949432312054e-11});
    f[kSaturationSlope] = quintic(1, {16044.737398891393, 416.29181220605574, 3.83237091945113,
                                      0.007666807392814784, -0.00015607263916552573, 4.708215551662011e-06});
    f[kLatentHeat] = quintic(1000, {392.73309969896764, 0.5513065357831612, -0.0017923956097482218,
                                    -1.131609172895887e-05, 2.5063204392125184e-08, -3.985139318847666e-09});
    f[kSaturatedLiquidEnthalpy] =
        quintic(1000, {199.9919062298859, 1.4362905854289751, 0.0021072715565892608, 5.609222253461266e-06,
                       -2.658753369773288e-08, 3.1760577914809637e-09});
    return set;
}

std::vector<Member> Members()
{
    using namespace coilab;
    std::vector<Member> list;
    auto add = [&](int number, SetStyle style, std::array<double, kSlots> row) -> Member& {
        Member m;
        m.number = number;
        m.style = style;
        m.row = row;
        m.plans = StyleDefaults(style);
        list.push_back(m);
        return list.back();
    };
    // Blends of style A: liquid specific heat as a reduced-temperature series,
    // conductivities in mW/(m K), liquid viscosity in mPa s, vapour viscosity
    // a rational in µPa s.
    auto blendA = [](Member& m, double tc, bool glide) {
        m.plans[kLiquidSpecificHeat] = Series(tc);
        m.plans[kLiquidConductivity] = Poly(1e-3);
        m.plans[kVapourConductivity] = Poly(1e-3);
        m.plans[kLiquidViscosity] = ExpPoly(1e-3);
        m.plans[kVapourViscosity] = Rat(2, 3, 1e-6);
        if (glide)
            m.plans[kGlide] = Poly(1);
    };
    // The vapour specific heat of R404A, R410A and R507A steepens toward
    // their critical points (71..72 °C), which a quintic follows only
    // within 2..3 %: a rational, as for their vapour viscosity.
    auto steepVapourHeat = [](Member& m) { m.plans[kVapourSpecificHeat] = Rat(2, 3, 1000); };

    {   // Water, from its triple point; vapour density and slope grow a
        // hundredfold over the range, so both are exponentials of a quintic.
        Member& m = add(1, SetStyle::A, Row({958.1, 4216, 0.6809, 0.000279, 0.5978, 2034, 0.02478, 1.202e-05,
                                             2256, 0.05879, 418.9, 3.629, 0}));
        m.low = 0;
        m.high = 150;
        m.tRef = 100;
        m.plans[kVapourViscosity] = Poly(1e-6);
        m.plans[kVapourDensity] = ExpPoly(1);
        m.plans[kSaturationSlope] = ExpPoly(1);
    }
    add(2, SetStyle::A, Row({638.5, 4600, 0.5388, 0.0001699, 3.452, 2056, 0.02177, 9.221e-06, 1262, 0.03201,
                             200, 16.07, 0}));
    {   // Carbon dioxide, below its critical point (31 °C).
        Member& m = add(3, SetStyle::D, Row({926.7, 2548, 0.1109, 0.000103, 97.7, 1872, 0.02021, 1.479e-05, 230.8,
                                             0.00454, 200, 92.26, 0}));
        m.low = -50;
        m.high = 25;
    }
    add(4, SetStyle::A, Row({1285, 1233, 0.1185, 0.0002548, 21.25, 633.4, 0.00854, 1.168e-05, 205.4, 0.01194,
                             200, 16.21, 0}));
    {   // R123. Its reference liquid viscosity (9.434e-5 Pa s) and vapour
        // density (4.482 kg/m3, below the ideal-gas density at its own
        // saturation pressure) are plainly wrong: the table's values are used.
        Member& m = add(5, SetStyle::A, Row({1476, 963.4, 0.07676, 9.434e-05, 4.482, 694.6, 0.009978, 1.056e-05,
                                             173.5, 0.01558, 220.1, 2.939, 0}));
        m.tRef = 20;
        m.plans[kLiquidConductivity] = Poly(1e-3);
        m.plans[kLiquidViscosity] = Kelvin(1e-3);
        m.plans[kLiquidViscosity].followTable = true;
        m.plans[kVapourDensity].followTable = true;
        m.plans[kVapourConductivity] = Poly(1e-3, 1);
        m.plans[kVapourViscosity] = Rat(2, 3, 1e-6);
        m.plans[kSurfaceTension] = SurfaceTensionPowerLaw(456.96, 54.85, 1.227);
    }
    {
        Member& m = add(6, SetStyle::A, Row({1293, 1339, 0.0954, 0.0002653, 14.32, 883.9, 0.0123, 1.102e-05, 198.8,
                                             0.01123, 200, 10.6, 0}));
        m.plans[kLiquidConductivity] = Poly(1e-3);
        m.plans[kSurfaceTension] = SurfaceTensionPowerLaw(374.26, 55.44, 1.22);
    }
    {
        Member& m = add(7, SetStyle::A, Row({958.9, 1699, 0.1167, 0.0002185, 8.353, 1180, 0.01228, 9.347e-06,
                                             306.7, 0.01324, 200, 9.491, 0}));
        m.plans[kLiquidSpecificHeat] = Series(386.66);
        m.plans[kLiquidConductivity] = Poly(1e-3);
        m.plans[kLiquidViscosity] = Kelvin(1e-3);
        m.plans[kVapourViscosity] = Poly(1e-6);
        m.plans[kSurfaceTension] = SurfaceTensionPowerLaw(386.66, 59.05, 1.22);
    }
    {
        Member& m = add(8, SetStyle::A, Row({1151, 1402, 0.07601, 0.0001755, 30.31, 1008, 0.01271, 1.113e-05, 168,
                                             0.007537, 200.2, 19.25, 0.5311}));
        blendA(m, 345.26, true);
        steepVapourHeat(m);
    }
    // R407C: the glide at 0 °C is 6.255607853 K.
    blendA(add(9, SetStyle::A, Row({1233, 1436, 0.0962, 0.0002067, 19.01, 925.8, 0.01252, 1.142e-05, 213.9,
                                    0.009997, 200.1, 18.19, 6.255607853})),
           359.26, true);
    {
        Member& m = add(10, SetStyle::A, Row({1177, 1514, 0.09993, 0.0001674, 30.97, 1063, 0.01306, 1.231e-05,
                                              223.2, 0.008794, 200.1, 25.56, 0.104}));
        blendA(m, 344.76, true);
        steepVapourHeat(m);
        m.plans[kLiquidDensity] = Poly(1000);  // in g/cm3
    }
    {
        Member& m = add(11, SetStyle::A, Row({1161, 1413, 0.07512, 0.0001716, 32.51, 1052, 0.01279, 1.121e-05,
                                              161.8, 0.007357, 200.1, 19.55, 0}));
        blendA(m, 344.06, false);
        steepVapourHeat(m);
    }
    add(12, SetStyle::A, Row({529, 2353, 0.078, 0.0001259, 10.37, 1549, 0.015, 7.53e-06, 374.5, 0.01013, 200,
                              14.52, 0}));
    add(13, SetStyle::A, Row({580.6, 2279, 0.1088, 0.0002078, 4.265, 1581, 0.014, 6.879e-06, 355.7, 0.01303, 200,
                              5.591, 0}));
    {
        Member& m = add(14, SetStyle::A, Row({546.1, 2448, 0.111, 0.0001302, 12.31, 1656, 0.01571, 8.16e-06, 378.3,
                                              0.009937, 200, 17.45, 0}));
        m.plans[kLiquidConductivity] = Rat(2, 2, 1);
        m.plans[kLiquidViscosity] = ExpRat(2, 2, 1e-6);
        m.plans[kVapourConductivity] = ExpRat(2, 2, 1);
        m.plans[kVapourViscosity] = Rat(2, 2, 1e-6);
        m.plans[kSurfaceTension] = Rat(2, 3, 1);
    }
    {   // Number 15 has no table: its reference row describes it. The shape
        // over temperature comes from R513A (thermodynamic properties) and
        // R134a (transport properties, surface tension).
        Member& m = add(15, SetStyle::B, Row({1176, 1289, 0.07147, 0.0002083, 17.62, 925.5, 0.01163, 1.007e-05,
                                              163.3, 0.009463, 200, 10.57, 0}));
        m.thermoDonor = 24;
        m.transportDonor = 6;
    }
    {   // R448A. Its reference slope (19.25 kPa/K) is R404A's; the table's
        // slope of its own dew curve is used.
        Member& m = add(16, SetStyle::B, Row({1218, 1397, 0.09595, 0.0002037, 22.23, 971.5, 0.012, 1.142e-05,
                                              208.8, 0.01072, 191.9, 19.25, 5.716}));
        m.plans[kGlide] = Poly(1);
        m.plans[kSaturationSlope].followTable = true;
        m.transportDonor = 9;
    }
    {
        Member& m = add(17, SetStyle::B, list.back().row);
        m.plans = list[list.size() - 2].plans;
        m.transportDonor = 9;
        m.setOf = 16;
    }
    {   // R407F. Its reference vapour density (25.7 kg/m3) lies 20 % above
        // any equation of state: the table's value is used.
        Member& m = add(18, SetStyle::B, Row({1239, 1418, 0.1012, 0.0002121, 25.7, 1015, 0.01205, 1.143e-05, 222.3,
                                              0.01079, 191.9, kNaN, 5.642}));
        m.plans[kGlide] = Poly(1);
        m.plans[kVapourDensity].followTable = true;
        m.transportDonor = 9;
    }
    {
        Member& m = add(19, SetStyle::B, Row({1321, 1226, 0.08222, 0.0006737, 2.82, 784.2, 0.008641, 1.016e-05,
                                              204.9, 0.01794, 200, 2.082, 0}));
        m.plans[kSurfaceTension] = SurfaceTensionPowerLaw(456.96, 54.85, 1.227);
        m.transportDonor = 23;
    }
    {   // R32. Its reference liquid conductivity (0.07604 W/(m K)) is half
        // the measured value: the table's value is used.
        Member& m = add(20, SetStyle::B, Row({1055, 1733, 0.07604, 0.0001505, 21.93, 1231, 0.01167, 1.151e-05,
                                              315.4, 0.01098, 200, 25.71, 0}));
        m.plans[kLiquidConductivity].followTable = true;
    }
    {
        Member& m = add(21, SetStyle::B, Row({1170, 1386, 0.0938, 0.0001994, 21.01, 973.3, 0.0121, 1.1e-05, 209.8,
                                              0.01019, 182.9, 16.04, 12.08}));
        m.given = GivenR455A();
        m.low = -30;
        m.plans[kGlide] = Poly(1);
        m.transportDonor = 10;
    }
    {
        Member& m = add(22, SetStyle::B, Row({1253, 1299, 0.07881, 0.0001994, 29.34, 914.1, 0.01215, 1.155e-05,
                                              166.1, 0.008607, 194.8, kNaN, 3.914}));
        m.plans[kGlide] = Poly(1);
        m.transportDonor = 10;
    }
    add(23, SetStyle::B, Row({1404, 1274, 0.09589, 0.0005728, 3.23, 868.2, 0.01131, 9.568e-06, 204.5, 0.01691,
                              200, 2.379, 0}));
    {
        Member& m = add(24, SetStyle::B, Row({1222, 1313, 0.07921, 0.0002272, 17.2, 920.1, 0.01173, 1.052e-05,
                                              175.9, 0.01071, 200, kNaN, 0.02078}));
        m.plans[kGlide] = Poly(1e-3);
        m.transportDonor = 6;
    }
    {   // R1234ze(E). Its reference slope (11.12 kPa/K) contradicts its own
        // saturation curve (7.98 kPa/K): the table's value is used.
        Member& m = add(25, SetStyle::B, Row({1240, 1318, 0.08306, 0.000269, 11.71, 883.4, 0.01158, 1.12e-05,
                                              184.2, 0.01218, 200, 11.12, 0}));
        m.plans[kSaturationSlope].followTable = true;
    }
    {
        Member& m = add(26, SetStyle::B, Row({1265, 1321, 0.08402, 0.000242, 21.39, 910.9, 0.01205, 1.118e-05,
                                              176.3, 0.01048, 194.6, 13.98, 4.059}));
        m.plans[kGlide] = Poly(1);
        m.transportDonor = 6;
    }
    for (auto [number, row] : {std::pair{27, Row({1137, 1456, 0.09883, 0.0001759, 22.25, 1021, 0.01189, 1.116e-05,
                                                   216.3, 0.009387, 191.7, 16.99, 5.661})},
                               std::pair{28, Row({1086, 1627, 0.1223, 0.0001553, 23.71, 1145, 0.01194, 1.151e-05,
                                                   263.1, 0.01009, 197.9, 21.97, 1.286})},
                               std::pair{29, Row({1163, 1376, 0.0896, 0.0001911, 20.56, 971.4, 0.01189, 1.091e-05,
                                                   200.1, 0.009264, 189.1, 14.31, 7.798})}}) {
        Member& m = add(number, SetStyle::C, row);
        m.plans[kGlide] = Poly(1, 8);
        m.transportDonor = 10;
    }
    return list;
}

// ---- Points a slot is fitted to and checked against -------------------------

struct Expected {
    double t = 0;      // dew temperature of the table row
    double arg = 0;    // argument of the slot's fit
    double value = 0;  // SI, scaled to the reference row
};

struct SlotData {
    std::vector<Expected> points;
    std::optional<Point> anchor;
    ErrorKind kind = ErrorKind::Relative;
    int source = 0;                   // refrigerant number of the table used
    std::vector<Expected> latent;     // shifted styles: latent heat, for the report
    double rowValue = kNaN;           // the value the set meets at the reference temperature
};

class Tables {
public:
    explicit Tables(fs::path folder) : folder_(std::move(folder)) {}
    const Table* Get(int number)
    {
        auto it = cache_.find(number);
        if (it == cache_.end())
            it = cache_.emplace(number, Table::Load(folder_, number)).first;
        return it->second ? &*it->second : nullptr;
    }

private:
    fs::path folder_;
    std::map<int, std::optional<Table>> cache_;
};

const char* ColumnOf(std::size_t slot)
{
    static const char* const names[kSlots] = {
        "rhoL_kg_m3", "cpL_J_kgK", "lambdaL_W_mK", "muL_Pa_s", "rhoV_kg_m3", "cpV_J_kgK", "lambdaV_W_mK",
        "muV_Pa_s",   "r_J_kg",    "sigma_N_m",    "hL_J_kg",  "",          "dpdT_Pa_K",  "glide_K"};
    return names[slot];
}

// Linear interpolation of (arg, value) pairs at x; NaN outside.
double Interpolate(std::vector<std::pair<double, double>> pairs, double x)
{
    std::sort(pairs.begin(), pairs.end());
    for (std::size_t i = 1; i < pairs.size(); ++i) {
        const auto [x0, y0] = pairs[i - 1];
        const auto [x1, y1] = pairs[i];
        if (x >= x0 && x <= x1)
            return x1 == x0 ? y0 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    }
    return kNaN;
}

// Builds the points of every slot of a member. `glide` is the member's
// glide fit (for the liquid arguments of another refrigerant's table);
// pass nullptr while the glide itself is being prepared.
class Expectations {
public:
    Expectations(const Member& m, Tables& tables) : m_(m), tables_(tables) {}

    SlotData Slot(std::size_t slot, const Fit* glide)
    {
        using namespace coilab;
        const bool shifted = IsShifted(m_.style);
        // The liquid enthalpy is a fit in the liquid's own (bubble)
        // temperature in every style, so that one fit serves the saturated
        // liquid (at T - g) and the liquid line (at tL).
        const bool liquid = (shifted && IsLiquidSlot(slot)) || slot == kSaturatedLiquidEnthalpy;
        int source = m_.thermoDonor ? m_.thermoDonor : m_.number;
        const Table* table = tables_.Get(source);
        if (IsTransportSlot(slot) && (!table || !table->HasValues(ColumnOf(slot)))) {
            source = m_.transportDonor;
            table = source ? tables_.Get(source) : nullptr;
        }
        SlotData d;
        d.source = source;
        d.kind = (slot == kGlide || slot == kSaturatedLiquidEnthalpy || (shifted && slot == kLatentHeat))
                     ? ErrorKind::Absolute
                     : ErrorKind::Relative;
        if (!table)
            return d;
        const bool own = source == m_.number;
        const double rowGlide = m_.row[kGlide];
        const double glideFactor = GlideFactor(*table);

        // Argument of row i: the dew temperature, or for liquid slots of the
        // shifted styles the bubble temperature (the own table's glide
        // scaled to the reference row, so that it matches the glide fit).
        auto arg = [&](std::size_t i, bool liquidArg) {
            const double t = table->At("T_C", i);
            if (!liquidArg)
                return t;
            if (!own)
                return table->At("T_bubble_C", i);
            return m_.plans[kGlide].form == FitForm::Zero ? t : t - glideFactor * table->At("glide_K", i);
        };
        // The table's column of slot s interpolated at argument x.
        auto valueAt = [&](std::size_t s, double x, bool liquidArg) {
            std::vector<std::pair<double, double>> pairs;
            for (std::size_t i = 0; i < table->Rows(); ++i) {
                const double v = table->At(ColumnOf(s), i);
                if (!std::isnan(v))
                    pairs.emplace_back(arg(i, liquidArg), v);
            }
            return Interpolate(pairs, x);
        };
        const double liquidRef = m_.tRef - (m_.plans[kGlide].form == FitForm::Zero ? 0 : rowGlide);
        const double argRef = liquid ? liquidRef : m_.tRef;

        // The row's value (or the table's, where the row is open or wrong).
        auto rowOf = [&](std::size_t s, double x, bool liquidArg) {
            const double r = m_.row[s];
            return (std::isnan(r) || m_.plans[s].followTable) ? valueAt(s, x, liquidArg) : r;
        };

        // Scaling of the table to the row: a factor, an offset for the liquid
        // enthalpy; the vapour enthalpy of the shifted styles is the scaled
        // liquid enthalpy plus the scaled latent heat.
        double factor = 1, offset = 0;
        const double hLRow = rowOf(kSaturatedLiquidEnthalpy, liquidRef, true);
        const double hLOffset = hLRow - valueAt(kSaturatedLiquidEnthalpy, liquidRef, true);
        const double latentRow = rowOf(kLatentHeat, m_.tRef, false);
        const double latentFactor = latentRow / valueAt(kLatentHeat, m_.tRef, false);
        if (slot == kSaturatedLiquidEnthalpy) {
            offset = hLOffset;
            d.rowValue = hLRow;
        } else if (slot == kLatentHeat && shifted) {
            d.rowValue = hLRow + latentRow;
        } else if (slot == kGlide) {
            factor = glideFactor;
            d.rowValue = rowGlide;
        } else {
            d.rowValue = rowOf(slot, argRef, liquid);
            factor = d.rowValue / valueAt(slot, argRef, liquid);
        }

        double low = m_.low, high = m_.high;
        if (liquid && !own && glide) {
            low = m_.low - coilab::Evaluate(*glide, m_.low);
            high = m_.high - coilab::Evaluate(*glide, m_.high);
        }
        for (std::size_t i = 0; i < table->Rows(); ++i) {
            const double t = table->At("T_C", i);
            const double a = arg(i, liquid);
            const double inRange = (liquid && !own) ? a : t;
            if (inRange < low - 1e-9 || inRange > high + 1e-9)
                continue;
            const double v = table->At(ColumnOf(slot), i);
            if (std::isnan(v) || std::isnan(a))
                continue;
            if (slot == kLatentHeat && shifted) {
                const double r = latentFactor * v;
                d.latent.push_back({t, t, r});
                d.points.push_back({t, a, table->At("hL_J_kg", i) + hLOffset + r});
            } else {
                d.points.push_back({t, a, v * factor + offset});
            }
        }
        if (!std::isnan(d.rowValue))
            d.anchor = Point{slot == kLatentHeat && shifted ? m_.tRef : argRef, d.rowValue};
        return d;
    }

private:
    double GlideFactor(const Table& table)
    {
        const auto row = table.RowOf(m_.tRef);
        if (!row || m_.plans[coilab::kGlide].form == FitForm::Zero)
            return 1;
        const double g = table.At("glide_K", *row);
        return g != 0 ? m_.row[coilab::kGlide] / g : 1;
    }

    const Member& m_;
    Tables& tables_;
};

// ---- Fitting and report ----------------------------------------------------

struct SlotReport {
    double worst = 0;     // % for relative slots, kJ/kg for enthalpy, K for glide
    double atRow = 0;     // deviation from the reference row, same units
    int source = 0;
    bool fixed = false;
    bool followsTable = false;
    bool checked = false;
};

double Tolerance(std::size_t slot)
{
    using namespace coilab;
    switch (slot) {
    case kGlide:
        return 0.05;  // K
    case kSaturatedLiquidEnthalpy:
        return 2;  // kJ/kg, 1 % of the 200 kJ/kg reference
    default:
        return IsTransportSlot(slot) ? 2 : 1;  // %
    }
}

double InUnits(ErrorKind kind, std::size_t slot, double deviation)
{
    if (kind == ErrorKind::Relative)
        return deviation * 100;
    return slot == coilab::kGlide ? deviation : deviation / 1000;
}

std::vector<Point> PointsOf(const std::vector<Expected>& e)
{
    std::vector<Point> p;
    for (const auto& x : e)
        p.push_back({x.arg, x.value});
    return p;
}

struct Result {
    RefrigerantSet set;
    std::array<SlotReport, kSlots> report{};
};

void Check(const Member& m, const RefrigerantSet& set, Expectations& ex, Result& result)
{
    using namespace coilab;
    const Fit& glide = set.fits[kGlide];
    const RefrigerantProperties atRef = EvaluateSet(set, m.tRef, m.tRef);
    for (std::size_t s = 0; s < kSlots; ++s) {
        if (s == kLiquidEnthalpy)
            continue;
        SlotReport& r = result.report[s];
        const SlotData d = ex.Slot(s, &glide);
        r.source = d.source;
        r.fixed = m.plans[s].fixed.has_value() || m.given.has_value();
        r.followsTable = m.plans[s].followTable || std::isnan(m.row[s]);
        // A given fit is not checked against another refrigerant's shape.
        const bool compare = !(r.fixed && d.source != m.number);
        const bool shiftedLatent = s == kLatentHeat && IsShifted(m.style);
        const ErrorKind kind = shiftedLatent ? ErrorKind::Relative : d.kind;
        if (compare && shiftedLatent) {
            for (const auto& e : d.latent) {
                const double v = EvaluateSet(set, e.t, e.t).slot[kLatentHeat];
                r.worst = std::max(r.worst, std::abs(InUnits(kind, s, Deviation(kind, v, e.value))));
                r.checked = true;
            }
        } else if (compare) {
            for (const auto& e : d.points) {
                const double v = Evaluate(set.fits[s], e.arg);
                const double dev = std::abs(InUnits(kind, s, Deviation(kind, v, e.value)));
                r.worst = std::isnan(dev) ? kNaN : std::max(r.worst, dev);
                r.checked = true;
            }
        }
        double target = m.row[s];
        if (r.followsTable && d.anchor)
            target = shiftedLatent ? d.anchor->y - ex.Slot(kSaturatedLiquidEnthalpy, &glide).rowValue
                                   : d.anchor->y;
        if (!std::isnan(target)) {
            const ErrorKind rowKind = (s == kGlide || s == kSaturatedLiquidEnthalpy) ? ErrorKind::Absolute
                                                                                      : ErrorKind::Relative;
            r.atRow = InUnits(rowKind, s, Deviation(rowKind, atRef.slot[s], target));
        }
    }
}

Fit FitSlot(const Member& m, std::size_t slot, const SlotData& d)
{
    const SlotPlan& p = m.plans[slot];
    if (p.fixed)
        return *p.fixed;
    if (p.form == FitForm::Zero || d.points.empty())
        return {};
    refit::FormRequest r;
    r.form = p.form;
    r.scale = p.scale;
    r.degree = p.degree;
    r.denominator = p.denominator;
    r.tc = p.tc;
    r.error = d.kind;
    r.points = PointsOf(d.points);
    r.anchor = d.anchor;
    Fit fit = refit::FitPoints(r);
    // A glide through its row at 0 °C: c0 is the row's value itself, not a
    // solve's rounding of it (the glide of R407C at 0 °C is 6.255607853 K).
    if (slot == coilab::kGlide && m.tRef == 0 && p.form == FitForm::Polynomial)
        fit.c[0] = d.rowValue / p.scale;
    return fit;
}

Result Build(const Member& m, Tables& tables, const std::map<int, RefrigerantSet>& built)
{
    using namespace coilab;
    Result result;
    Expectations ex(m, tables);
    if (m.setOf) {
        result.set = built.at(m.setOf);
    } else if (m.given) {
        result.set = *m.given;
    } else {
        RefrigerantSet& set = result.set;
        set.number = m.number;
        set.style = m.style;
        set.fitLow = m.low;
        set.fitHigh = m.high;
        set.fits[kGlide] = FitSlot(m, kGlide, ex.Slot(kGlide, nullptr));
        for (std::size_t s = 0; s < kSlots; ++s)
            if (s != kGlide && s != kLiquidEnthalpy)
                set.fits[s] = FitSlot(m, s, ex.Slot(s, &set.fits[kGlide]));
    }
    Check(m, result.set, ex, result);
    return result;
}

const char* const kSlotNames[kSlots] = {"rhoL", "cpL", "lamL", "muL", "rhoV", "cpV", "lamV",
                                        "muV",  "r",   "sigma", "hL", "",    "dpdT", "glide"};

void Report(std::ostream& out, const Member& m, const Result& r)
{
    out << (m.number < 10 ? " " : "") << m.number << "  " << m.low << ".." << m.high << " °C\n";
    for (std::size_t s = 0; s < kSlots; ++s) {
        if (s == coilab::kLiquidEnthalpy || (r.set.fits[s].form == FitForm::Zero && s == coilab::kGlide))
            continue;
        const SlotReport& x = r.report[s];
        const char* unit = s == coilab::kGlide ? "K" : s == coilab::kSaturatedLiquidEnthalpy ? "kJ/kg" : "%";
        char line[200];
        std::snprintf(line, sizeof line, "    %-6s worst %8.3f %-5s  at row %+8.3f%s%s%s%s\n", kSlotNames[s],
                      x.worst, unit, x.atRow, x.checked ? "" : "  (no table)",
                      x.source != m.number && x.checked ? (" shape of " + std::to_string(x.source)).c_str() : "",
                      x.followsTable ? "  row from the table" : "",
                      x.checked && !(x.worst <= Tolerance(s)) ? "  << beyond tolerance" : "");
        out << line;
    }
}

// ---- Saturation curves -------------------------------------------------------

double RoundEntry(double p)
{
    return p < 1000 ? std::round(p * 100) / 100 : std::round(p * 10) / 10;
}

// Saturation pressures at whole degrees first..last: the table's, made to
// pass through the given anchor entries (the ratio anchor/table interpolated
// linearly between anchors), rounded to two decimals below 1000 kPa and one
// from 1000 kPa on. A degree the table lacks is interpolated in ln p
// through its neighbours.
std::vector<double> StepEntries(const Table& table, int first, int last, const std::map<int, double>& anchors)
{
    auto tablePressure = [&](int t) {
        const auto row = table.RowOf(t);
        return row ? table.At("p_dew_kPa", *row) : kNaN;
    };
    std::vector<std::pair<double, double>> ratios;
    for (const auto& [t, p] : anchors)
        if (!std::isnan(tablePressure(t)))
            ratios.emplace_back(t, p / tablePressure(t));
    std::vector<double> entries;
    for (int t = first; t <= last; ++t) {
        double p = kNaN;
        if (const auto a = anchors.find(t); a != anchors.end()) {
            p = a->second;
        } else if (!std::isnan(tablePressure(t))) {
            double ratio = Interpolate(ratios, t);
            if (std::isnan(ratio))
                ratio = t < ratios.front().first ? ratios.front().second : ratios.back().second;
            p = RoundEntry(tablePressure(t) * ratio);
        }
        entries.push_back(p);
    }
    // Gaps: quadratic in ln p through the two entries below and the one above.
    for (std::size_t i = 2; i + 1 < entries.size(); ++i) {
        if (!std::isnan(entries[i]))
            continue;
        const double l0 = std::log(entries[i - 2]), l1 = std::log(entries[i - 1]), l3 = std::log(entries[i + 1]);
        // Lagrange through x = -2, -1, +1 at x = 0.
        const double l = l0 * (-1.0 / 3) + l1 * 1.0 + l3 * (1.0 / 3);
        entries[i] = RoundEntry(std::exp(l));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::isnan(entries[i]))
            throw std::runtime_error("step table has a gap");
        if (i > 0 && !(entries[i] > entries[i - 1]))
            throw std::runtime_error("step table does not rise");
    }
    return entries;
}

struct CurveFit {
    Fit fit;
    double worst = 0;  // relative
};

CurveFit FitPressure(const Table& table, FitForm form, int degree, double low, double high,
                     std::optional<Point> anchor)
{
    refit::FormRequest r;
    r.form = form;
    r.degree = degree;
    r.anchor = anchor;
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const double t = table.At("T_C", i);
        if (t >= low && t <= high)
            r.points.push_back({t, table.At("p_dew_kPa", i)});
    }
    const Fit fit = refit::FitPoints(r);
    return {fit, refit::WorstDeviation(fit, ErrorKind::Relative, r.points)};
}

// ---- Output --------------------------------------------------------------------

std::string Number(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    if (s.find_first_of(".e") == std::string::npos && s != "inf" && s != "-inf")
        s += ".0";
    return s;
}

const char* FormName(FitForm f)
{
    switch (f) {
    case FitForm::Zero: return "Zero";
    case FitForm::Polynomial: return "Polynomial";
    case FitForm::ExpPolynomial: return "ExpPolynomial";
    case FitForm::SquareRoot: return "SquareRoot";
    case FitForm::Rational: return "Rational";
    case FitForm::ExpRational: return "ExpRational";
    case FitForm::ReducedTemperatureSeries: return "ReducedTemperatureSeries";
    case FitForm::PowerLaw: return "PowerLaw";
    case FitForm::KelvinViscosity: return "KelvinViscosity";
    }
    return "Zero";
}

std::string Coefficients(const double* c, std::size_t n)
{
    std::string s;
    for (std::size_t k = 0; k < n; ++k)
        s += (k ? ", " : "") + Number(c[k]);
    return s;
}

std::string FitText(const Fit& f)
{
    if (f.form == FitForm::Zero)
        return "{}";
    std::size_t n = f.c.size();
    while (n > 1 && f.c[n - 1] == 0)
        --n;
    return std::string("{FitForm::") + FormName(f.form) + ", " + Number(f.scale) + ", {" +
           Coefficients(f.c.data(), n) + "}}";
}

const char* const kSlotComments[kSlots] = {
    "liquid density",       "liquid specific heat", "liquid conductivity", "liquid viscosity",
    "vapour density",       "vapour specific heat", "vapour conductivity", "vapour viscosity",
    "latent heat / hV",     "surface tension",      "liquid enthalpy",     "(slot 10's fit)",
    "saturation slope",     "glide"};

template <class T>
void PrintArray(std::ostream& out, const char* name, const T& values, const char* comment)
{
    out << "\n// " << comment << "\nconst std::array<double, " << values.size() << "> " << name << "{\n   ";
    for (std::size_t i = 0; i < values.size(); ++i)
        out << " " << Number(values[i]) << (i + 1 < values.size() ? "," : "") << ((i % 8 == 7) ? "\n   " : "");
    out << "};\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: refrigerant-fit <folder of the saturation tables>\n";
        return 2;
    }
    try {
        Tables tables(argv[1]);
        const std::vector<Member> members = Members();
        std::map<int, RefrigerantSet> built;
        std::vector<RefrigerantSet> sets;
        std::cerr << "Worst deviation from the tables (scaled to the reference rows) over each fit range,\n"
                     "and deviation from the reference row. Tolerances: 1 % (2 % transport and surface tension),\n"
                     "2 kJ/kg liquid enthalpy, 0.05 K glide.\n";
        for (const Member& m : members) {
            const Result r = Build(m, tables, built);
            Report(std::cerr, m, r);
            if (!m.setOf) {
                built[m.number] = r.set;
                sets.push_back(r.set);
            }
        }

        // Saturation curves.
        const Table* water = tables.Get(1);
        const Table* ammonia = tables.Get(2);
        const Table* co2 = tables.Get(3);
        const Table* propane = tables.Get(12);
        const Table* isobutane = tables.Get(13);
        const Table* propylene = tables.Get(14);
        if (!water || !ammonia || !co2 || !propane || !isobutane || !propylene)
            throw std::runtime_error("a saturation table is missing");
        const auto r717 = StepEntries(*ammonia, -59, 59,
                                      {{-59, 23.37}, {-58, 24.93}, {-50, 40.84}, {-40, 71.69}, {-30, 119.43},
                                       {-20, 190.08}, {-10, 290.71}, {0, 429.38}, {1, 445.68}, {10, 615.05},
                                       {20, 857.48}, {30, 1167.2}, {40, 1555.4}, {50, 2034.0}, {57, 2429.5},
                                       {58, 2490.4}, {59, 2552.4}});
        const auto r744 = StepEntries(*co2, -55, 29,
                                      {{-55, 553.97}, {-54, 578.05}, {-50, 682.34}, {-40, 1004.5}, {-30, 1427.8},
                                       {-20, 1969.6}, {-10, 2648.7}, {0, 3485.1}, {10, 4502.2}, {20, 5729.1},
                                       {29, 7050.9}});
        const auto r290 = StepEntries(*propane, -49, 69,
                                      {{-49, 74.0}, {-40, 111.12}, {-30, 167.83}, {-20, 244.52}, {-10, 345.28},
                                       {0, 474.46}, {10, 636.6}, {20, 836.46}, {30, 1079.0}, {40, 1369.4},
                                       {50, 1713.3}, {60, 2116.8}, {69, 2536.5}});
        const double lowAt100 = coilab::ExpOfPolynomial(coilab::kWaterLowSaturation, coilab::kWaterColdLimit);
        const CurveFit cold = FitPressure(*water, FitForm::ExpPolynomial, 6, 0, coilab::kWaterColdLimit,
                                          Point{coilab::kWaterColdLimit, lowAt100});
        const CurveFit r600a = FitPressure(*isobutane, FitForm::Polynomial, 5, -40, 60, std::nullopt);
        const CurveFit r1270 = FitPressure(*propylene, FitForm::Polynomial, 5, -40, 60, std::nullopt);
        // Replacements of two given curves that miss their fluid: R123's falls
        // 12 % short at 0 °C and below 0 kPa near -30 °C, R452A's lies 33 %
        // above its dew pressure.
        const Table* r123Table = tables.Get(5);
        const Table* r452aTable = tables.Get(22);
        if (!r123Table || !r452aTable)
            throw std::runtime_error("a saturation table is missing");
        const CurveFit r123 = FitPressure(*r123Table, FitForm::Polynomial, 5, -40, 60, std::nullopt);
        const CurveFit r452a = FitPressure(*r452aTable, FitForm::Polynomial, 5, -40, 60, std::nullopt);
        char line[200];
        std::snprintf(line, sizeof line,
                      "Saturation pressure, worst deviation: water 0..100 °C %.3f %%; -40..60 °C: R123 %.3f %%, "
                      "R600A %.3f %%, R1270 %.3f %%, R452A %.3f %%\n",
                      cold.worst * 100, r123.worst * 100, r600a.worst * 100, r1270.worst * 100, r452a.worst * 100);
        std::cerr << line;

        std::ostream& out = std::cout;
        out << "// Generated by tools/refrigerant-fit: do not edit. Regenerate with\n"
               "//   refrigerant-fit <folder of the saturation tables> > coillib/src/fluids/RefrigerantCoefficients.cpp\n"
               "// from the saturated-property tables (CoolProp 8, HEOS backend). The tool prints the worst\n"
               "// deviation of every fit to standard error.\n"
               "#include \"fluids/RefrigerantCoefficients.h\"\n\n"
               "namespace coilab {\n\n"
               "// Property sets of refrigerants 1..29 (17 evaluates the set of 16).\n"
               "const std::array<RefrigerantSet, " << sets.size() << "> kRefrigerantSets{{\n";
        for (const RefrigerantSet& s : sets) {
            const char style = "ABCD"[static_cast<int>(s.style)];
            out << "    {" << s.number << ", SetStyle::" << style << ", " << Number(s.fitLow) << ", "
                << Number(s.fitHigh) << ", {{\n";
            for (std::size_t k = 0; k < kSlots; ++k)
                out << "        /* " << kSlotComments[k] << " */ " << FitText(s.fits[k]) << ",\n";
            out << "    }}},\n";
        }
        out << "}};\n";
        PrintArray(out, "kR717SaturationSteps", r717, "R717 (2): saturation pressure in kPa at -59 .. 59 °C.");
        PrintArray(out, "kR744SaturationSteps", r744, "R744 (3): saturation pressure in kPa at -55 .. 29 °C.");
        PrintArray(out, "kR290SaturationSteps", r290, "R290 (12): saturation pressure in kPa at -49 .. 69 °C.");
        PrintArray(out, "kWaterColdSaturation", std::vector<double>(cold.fit.c.begin(), cold.fit.c.begin() + 7),
                   "Water below 100 °C: p = exp(c0 + c1 T + ... + c6 T^6) kPa, equal to the low set at 100 °C.");
        auto quintic = [](const CurveFit& f) { return std::vector<double>(f.fit.c.begin(), f.fit.c.begin() + 6); };
        PrintArray(out, "kR123Saturation", quintic(r123),
                   "R123 (5): p = c0 + c1 T + ... + c5 T^5 kPa (dew pressure), fitted -40 .. 60 °C.");
        PrintArray(out, "kR452ASaturation", quintic(r452a),
                   "R452A (22): p = c0 + c1 T + ... + c5 T^5 kPa (dew pressure), fitted -40 .. 60 °C.");
        PrintArray(out, "kR600aSaturation", quintic(r600a),
                   "R600A (13): p = c0 + c1 T + ... + c5 T^5 kPa, fitted -40 .. 60 °C.");
        PrintArray(out, "kR1270Saturation", quintic(r1270),
                   "R1270 (14): p = c0 + c1 T + ... + c5 T^5 kPa, fitted -40 .. 60 °C.");
        out << "\n}  // namespace coilab\n";
    } catch (const std::exception& e) {
        std::cerr << "refrigerant-fit: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
