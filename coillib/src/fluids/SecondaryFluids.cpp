#include "fluids/SecondaryFluids.h"

#include "core/Frame.h"
#include "core/Numbers.h"
#include "fluids/RefrigerantSet.h"

#include <array>
#include <cmath>
#include <string_view>

namespace coilab {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- Water ------------------------------------------------------------------

double Quintic(const std::array<double, 6>& c, double t)
{
    double sum = 0;
    for (std::size_t k = c.size(); k-- > 0;)
        sum = sum * t + c[k];
    return sum;
}

FluidProperties Water(double t)
{
    FluidProperties p;
    p.density = Quintic({999.8414, 0.06318419, -0.007707984, 4.253974e-5, -1.57917e-7, 2.278746e-10}, t);
    p.specificHeat =
        1000 * Quintic({4.215142, -0.002557406, 5.779793e-5, -5.406659e-7, 2.654426e-9, -4.50626e-12}, t);
    p.conductivity = Quintic({0.569004, 0.001905411, -9.056695e-6, 1.561206e-8, -4.473509e-11, 7.428071e-14}, t);
    p.viscosity =
        std::exp(Quintic({7.467111, -0.03177015, 0.0002155488, -1.122178e-6, 3.572582e-9, -4.929361e-12}, t)) / 1e6;
    p.freezingPoint = 0;
    return p;
}

// ---- Glycols: nine-term polynomials in c and T ------------------------------

using NineTerms = std::array<double, 9>;

double NineTermPolynomial(const NineTerms& a, double c, double t)
{
    return a[0] + a[1] * c + a[2] * c * c + a[3] * t + a[4] * t * t + a[5] * c * t + a[6] * c * c * t +
           a[7] * c * t * t + a[8] * c * c * t * t;
}

struct Glycol {
    NineTerms density, specificHeat, conductivityMilli;
    std::array<double, 5> freezing;  // polynomial in c
};

constexpr Glycol kEthylene{
    {1000.4104, 1.8154971, -0.0042091734, -0.17968095, -0.0026076371, -0.00308998, -1.162589e-6, 9.5996032e-6,
     -1.3949698e-7},
    {4102.425, -15.79778, -0.043597278, 0.84425728, 0.0026863989, 0.072308035, -0.00021730629, -9.7469935e-5,
     6.0083362e-7},
    {557.45702, -4.8233155, 0.018845744, 2.2081198, -0.010503981, -0.035442716, 0.00017516001, 0.00020105709,
     -1.1243925e-6},
    {2.30912698412699, -1.03474155474156, 0.0417996286121287, -0.00124158017908018, 9.99058811558813e-6}};

constexpr Glycol kPropylene{
    {1003.4095, 1.2258309, -0.0050934479, -0.21582671, -0.0023630031, -0.0047862504, -1.3649552e-5,
     -2.8447479e-6, 2.3337514e-7},
    {4116.0486, -6.5625528, -0.13337955, 1.1615723, 0.0015608645, 0.047212557, 0.00012971966, -0.00012162297,
     1.7856437e-6},
    {555.98648, -4.8624532, 0.014488933, 2.2644963, -0.010748135, -0.039404212, 0.00015303737, 0.0001758848,
     -5.5178187e-7},
    {7.04, -1.4925, 0.068208333, -0.001775, 1.3916667e-5}};

double Quartic(const std::array<double, 5>& a, double c)
{
    return a[0] + a[1] * c + a[2] * c * c + a[3] * c * c * c + a[4] * c * c * c * c;
}

FluidProperties GlycolBase(const Glycol& g, double c, double t)
{
    FluidProperties p;
    p.density = NineTermPolynomial(g.density, c, t);
    p.specificHeat = NineTermPolynomial(g.specificHeat, c, t);
    p.conductivity = NineTermPolynomial(g.conductivityMilli, c, t) / 1000;
    p.freezingPoint = Quartic(g.freezing, c);
    return p;
}

// Kinematic viscosity N (1e-5 m2/s) = exp(m0 + m1 c + m2/TK + m3 c^2 + m4 c/TK
// + m5/TK^2 + m6 c^3 + m7 c^2/TK + m8 c/TK^2 + m9/TK^3); mu = N rho / 1e5.
using ViscosityTerms = std::array<double, 10>;

constexpr ViscosityTerms kGlycolViscosity{0.5906602, -0.04557472, -2512.958, -0.0001715033, 33.70089,
                                          43161.83,  9.317742e-7, 0.02809996, -3526.974,    1.257717e8};
constexpr ViscosityTerms kPekasol50Viscosity{32.80728, -0.5559462, -15839.9,   -0.001383366, 341.5343,
                                             32409.73, 6.8106e-6,  0.06354499, -46273.6,     4.397037e8};
constexpr ViscosityTerms kPekasolLViscosity{-9.504671, -0.02053372, 5780.894,  -2.74023e-4, 11.75053,
                                            -2234739,  -2.47443e-6, 0.1835294, 127.5036,    3.451363e8};

double KinematicViscosity(const ViscosityTerms& m, double c, double tk)
{
    return std::exp(m[0] + m[1] * c + m[2] / tk + m[3] * c * c + m[4] * c / tk + m[5] / (tk * tk) +
                    m[6] * c * c * c + m[7] * c * c / tk + m[8] * c / (tk * tk) + m[9] / (tk * tk * tk));
}

double DynamicViscosity(const ViscosityTerms& m, double c, double t, double density)
{
    return KinematicViscosity(m, c, CelsiusToKelvin(t)) * density / 100000;
}

// Propylene glycol: viscosity curves at 10, 20, ..., 60 %,
// V(TK) = exp(A/TK + B + C TK + D TK^2) 1e-5 Pa s, interpolated linearly in c.
struct ViscosityCurve {
    double a, b, c, d;
};

constexpr std::array<ViscosityCurve, 6> kPropyleneViscosity{{
    {12938.397, -101.30754, 0.30008449, -0.00030072501},
    {8854.2653, -58.761482, 0.15825182, -0.00014577118},
    {9324.2337, -57.042708, 0.13892781, -0.00011364932},
    {13958.473, -95.315208, 0.24702128, -0.00021632381},
    {13234.922, -88.494778, 0.22979971, -0.00020385961},
    {1019.1153, 45.394199, -0.24847341, 0.00035911182},
}};

double PropyleneViscosity(double c, double t)
{
    const double tk = CelsiusToKelvin(t);
    auto curve = [&](int i) {
        const ViscosityCurve& v = kPropyleneViscosity[static_cast<std::size_t>(i)];
        return std::exp(v.a / tk + v.b + v.c * tk + v.d * tk * tk) * 1e-5;
    };
    double mu = kNaN;  // no curves outside 10..60 %
    for (int i = 2; i <= 6; ++i) {
        const double low = 10.0 * (i - 1);
        if (c >= low && c <= 10.0 * i) {
            const double lower = curve(i - 2);
            mu = lower + (curve(i - 1) - lower) / 10 * (c - low);
        }
    }
    return mu;
}

// ---- Six-term polynomials: Pekasol 50, Pekasol L, Glykosol ------------------

using SixTerms = std::array<double, 6>;

double SixTermPolynomial(const SixTerms& p, double c, double t)
{
    return p[0] + p[1] * c + p[2] * t + p[3] * c * c + p[4] * c * t + p[5] * t * t;
}

struct SixTermFluid {
    SixTerms density, specificHeatKilo, conductivity;
    const ViscosityTerms* viscosity;
    std::array<double, 3> freezing;  // polynomial in c; unused without a freezing limit
    bool freezes;
};

constexpr SixTermFluid kPekasol50Data{
    {999.7441, 3.121963, -0.2859701, -0.001440713, -3.50007e-4, 8.49084e-5},
    {4.632714, -0.02596105, 0.001983307, 1.09642e-4, 8.21523e-6, 8.36107e-6},
    {0.5883617, -0.00167534, 0.001618449, 6.40745e-6, -8.17701e-6, -1.74795e-6},
    &kPekasol50Viscosity,
    {},
    false};

constexpr SixTermFluid kPekasolLData{
    {1014.242, 1.057544, -0.316866, -0.005206062, -0.004689945, -0.001567246},
    {4.212121, -0.006910401, -4.87563e-4, -1.30742e-4, 7.35977e-5, 7.70416e-9},
    {0.6172382, -0.006246772, 0.001286044, 2.96992e-5, -2.57468e-5, -1.10059e-7},
    &kPekasolLViscosity,
    {-0.347, -0.08995, -0.011316},
    true};

constexpr SixTermFluid kGlykosolData{
    {1005.674, 1.262288, -0.2338155, 0.0003537524, -0.004313932, -0.001636195},
    {4.300538, -0.0208748, -0.0004425638, -1.746772e-5, 9.284068e-5, 3.103313e-6},
    {0.8321612, -0.01469629, 0.001182322, 0.0001245548, -2.584262e-5, -5.763003e-7},
    &kGlycolViscosity,
    {-2.33, -0.1681, -0.01065},
    true};

FluidProperties SixTerm(const SixTermFluid& f, double c, double t)
{
    FluidProperties p;
    p.density = SixTermPolynomial(f.density, c, t);
    p.specificHeat = 1000 * SixTermPolynomial(f.specificHeatKilo, c, t);
    p.conductivity = SixTermPolynomial(f.conductivity, c, t);
    p.viscosity = DynamicViscosity(*f.viscosity, c, t, p.density);
    p.freezingPoint = f.freezes ? f.freezing[0] + f.freezing[1] * c + f.freezing[2] * c * c : kNoFreezingPoint;
    return p;
}

// ---- Graded brines: Tyfoxit, Tyfoxit F, Hycool -----------------------------

// The grade index of a share-or-grade value: valid when 0 <= s < count.
int GradeIndex(double shareOrGrade, int count)
{
    return shareOrGrade >= 0 && shareOrGrade < count ? static_cast<int>(shareOrGrade) : -1;
}

struct TyfoxitGrade {
    double r, s, c, ks, k0;   // density, specific heat, conductivity
    double a, b, cc, d;       // viscosity
    double freezing;
};

// cp = 1000 (S T + C); Tyfoxit F has S = 0.001 for every grade.
constexpr std::array<TyfoxitGrade, 4> kTyfoxitGrades{{
    {1.108, 0.0023, 3.5011, 0.0007, 0.517, -0.04419094, 8.79453, 0.0001987762, -2266.251, -10},
    {1.158, 0.0022, 3.2521, 0.0007, 0.485, 0.01115732, -6.579453, 2.518266e-5, 1970.678, -20},
    {1.208, 0.0022, 3.0321, 0.0007, 0.455, 0.1216936, -36.82199, -0.0003442062, 10273.81, -40},
    {1.248, 0.0029, 2.8899, 0.0006, 0.429, 0.06408751, -21.30671, -0.0001644396, 6079.919, -55},
}};

constexpr std::array<TyfoxitGrade, 5> kTyfoxitFGrades{{
    {1.27, 0.001, 2.93, 0.0011, 0.508, 0.04658938, -15.35289, -9.266649e-5, 4336.344, -20},
    {1.292, 0.001, 2.8, 0.0013, 0.485, 0.04132552, -13.97144, -7.857665e-5, 3967.874, -30},
    {1.344, 0.001, 2.68, 0.0011, 0.469, 0.06420994, -20.25082, -0.00015718, 5707.504, -40},
    {1.366, 0.001, 2.6, 0.00128, 0.443, 0.07500431, -23.22971, -0.0001828953, 6541.243, -50},
    {1.402, 0.001, 2.5, 0.0013, 0.434, 0.08869101, -27.14321, -0.000220953, 7641.529, -60},
}};

FluidProperties Tyfoxit(const TyfoxitGrade& g, double t)
{
    FluidProperties p;
    p.density = 1000 * (g.r - 0.0004 * t);
    p.specificHeat = 1000 * (g.s * t + g.c);
    p.conductivity = g.ks * t + g.k0;
    p.viscosity = std::pow(10.0, g.a * t + g.b + g.cc * t * t + g.d / CelsiusToKelvin(t)) / 1000;
    p.freezingPoint = g.freezing;
    return p;
}

struct HycoolGrade {
    double r, rs, c, ks, k0, e, f, m, freezing;
};

constexpr std::array<HycoolGrade, 5> kHycoolGrades{{
    {1202.2, 0.42918, 2.955, 0.001978, 0.5172, 524.75, 142.05, 0.0719, -20},
    {1257.5, 0.47535, 2.783, 0.00184, 0.498, 408.17, 123.15, 0.111, -30},
    {1304.5, 0.51229, 2.646, 0.00173, 0.4826, 498.13, 130.25, 0.0783, -40},
    {1328.7, 0.530754, 2.578, 0.001674, 0.475, 479.09, 126.55, 0.0899, -45},
    {1359, 0.5523, 2.498, 0.00161, 0.466, 581.12, 129.05, 0.0491, -50},
}};

FluidProperties Hycool(const HycoolGrade& g, double t)
{
    FluidProperties p;
    p.density = g.r - g.rs * t;
    p.specificHeat = 1000 * (0.0023 * t + g.c);
    p.conductivity = g.ks * t + g.k0;
    p.viscosity = g.m * std::exp(g.e / (t + g.f)) / 1000;
    p.freezingPoint = g.freezing;
    return p;
}

template <class Grades, class Properties>
FluidProperties Graded(const Grades& grades, double shareOrGrade, double t, Properties properties)
{
    const int g = GradeIndex(shareOrGrade, static_cast<int>(grades.size()));
    if (g < 0)
        return {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
    return properties(grades[static_cast<std::size_t>(g)], t);
}

// ---- Ethanol: eighteen-term polynomials in x = T - 8.1578, y = c - 29.2361 --

// Powers (j of x, i of y) of the eighteen terms; the coefficient lists
// below follow this order (x^3 y^2 is the twelfth term, x^2 y^3 the
// fifteenth).
constexpr std::array<std::array<int, 2>, 18> kEthanolPowers{{
    {0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2},
    {1, 2}, {2, 2}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {0, 4}, {1, 4}, {0, 5},
}};

using EthanolTerms = std::array<double, 18>;

constexpr EthanolTerms kEthanolDensity{961.9, -0.5222, -0.003281, 1.569e-5, -1.433, -0.01989,
                                       1.87e-4, -9.154e-7, -0.0226, 2.281e-4, -8.581e-8, 4.056e-9,
                                       -1.69e-4, 8.594e-6, -9.607e-8, 1.291e-5, -1.59e-7, -8.318e-8};
constexpr EthanolTerms kEthanolSpecificHeat{4204, 2.319, -0.03042, 6.86e-4, -21.02, 0.4927,
                                            -0.003072, -5.69e-5, -0.3714, -0.002335, -1.96e-5, 7.461e-7,
                                            0.01743, -2.969e-4, 1.901e-6, -6.292e-5, 5.353e-6, -8.29e-6};
constexpr EthanolTerms kEthanolConductivity{0.4067, 6.775e-4, 3.105e-7, -2e-8, -0.005008, -2.377e-5,
                                            -3.216e-8, 8.362e-11, 2.801e-5, 2.669e-7, -3.606e-9, 1.552e-11,
                                            -2.009e-8, -6.813e-9, 1.429e-10, -1.506e-9, 1.167e-10, -1.653e-11};
constexpr EthanolTerms kEthanolLogViscosity{1.474, -0.04745, 4.314e-4, -3.023e-6, 0.01565, -4.106e-5,
                                            -5.135e-6, 7.004e-8, -8.435e-4, 1.64e-5, -1.091e-7, -1.967e-9,
                                            7.552e-6, -1.118e-7, 1.899e-9, 1.529e-7, -9.481e-10, -4.13e-9};
constexpr EthanolTerms kEthanolFreezing{-19.41, -3.668e-4, -4.005e-5, 1.524e-6, -0.954, -1.209e-5,
                                        2.877e-6, -4.394e-8, -0.002648, -3.173e-7, 8.652e-9, -3.717e-10,
                                        3.851e-4, 1.34e-8, -2.091e-9, -2.858e-7, 9.312e-10, -1.67e-7};

// The eighteen products x^j y^i, computed once for the five polynomials.
EthanolTerms EthanolProducts(double x, double y)
{
    const std::array<double, 4> xp{1, x, x * x, x * x * x};
    const std::array<double, 6> yp{1, y, y * y, y * y * y, y * y * y * y, y * y * y * y * y};
    EthanolTerms products{};
    for (std::size_t k = 0; k < products.size(); ++k)
        products[k] = xp[static_cast<std::size_t>(kEthanolPowers[k][0])] *
                      yp[static_cast<std::size_t>(kEthanolPowers[k][1])];
    return products;
}

double EthanolPolynomial(const EthanolTerms& q, const EthanolTerms& products)
{
    double sum = 0;
    for (std::size_t k = 0; k < q.size(); ++k)
        sum += q[k] * products[k];
    return sum;
}

FluidProperties Ethanol(double c, double t)
{
    const EthanolTerms xy = EthanolProducts(t - 8.1578, std::trunc(c) - 29.2361);
    FluidProperties p;
    p.density = EthanolPolynomial(kEthanolDensity, xy);
    p.specificHeat = EthanolPolynomial(kEthanolSpecificHeat, xy);
    p.conductivity = EthanolPolynomial(kEthanolConductivity, xy);
    p.viscosity = std::exp(EthanolPolynomial(kEthanolLogViscosity, xy)) / 1000;
    p.freezingPoint = EthanolPolynomial(kEthanolFreezing, xy);
    return p;
}

// ---- Kilfrost -------------------------------------------------------------------

FluidProperties Kilfrost(double c, double t)
{
    const double tk = CelsiusToKelvin(t);
    FluidProperties p;
    p.density = 1070.32217409042 + 0.276405910241938 * tk - 0.00128673786268871 * tk * tk +
                2.5904561833508e-8 * tk * tk * tk + 0.649562502920162 * c + 0.0888646153744048 * c * c -
                0.000725545915059911 * c * c * c;
    p.specificHeat = -3490.8114490509 + 116.2360438 * tk - 0.649077065 * tk * tk + 0.001647492 * tk * tk * tk -
                     1.55278e-6 * tk * tk * tk * tk - 105.2302139 * c + 3.33440993 * c * c -
                     0.06162385 * c * c * c + 4.16205e-4 * c * c * c * c;
    p.conductivity = 0.441506826775367 - 0.001417115 * tk + 9.70711e-6 * tk * tk - 1.2173e-8 * tk * tk * tk -
                     0.007389652 * c + 1.87386e-4 * c * c - 1.82845e-6 * c * c * c;
    const double a = 0.018215152 - 0.002076274 * c + 9.64942e-5 * c * c - 1.81663e-6 * c * c * c +
                     1.31469e-8 * c * c * c * c;
    const double b = -0.042818182 + 0.002745998 * c - 1.49627e-4 * c * c + 2.85004e-6 * c * c * c -
                     1.95804e-8 * c * c * c * c;
    p.viscosity = a * std::exp(b * t);
    p.freezingPoint = -1.70416421741538 - 0.113621016 * c - 0.010331606 * c * c + 2.63747e-5 * c * c * c;
    return p;
}

FluidProperties Compute(int fluid, double c, double t, const UserFluid& user)
{
    switch (fluid) {
    case kWater:
        return Water(t);
    case kEthyleneGlycol: {
        FluidProperties p = GlycolBase(kEthylene, c, t);
        p.viscosity = DynamicViscosity(kGlycolViscosity, c, t, p.density);
        return p;
    }
    case kPropyleneGlycol: {
        FluidProperties p = GlycolBase(kPropylene, c, t);
        p.viscosity = PropyleneViscosity(c, t);
        return p;
    }
    case kPekasol50:
        return SixTerm(kPekasol50Data, c, t);
    case kPekasolL:
        return SixTerm(kPekasolLData, c, t);
    case kGlykosol:
        return SixTerm(kGlykosolData, c, t);
    case kTyfoxit:
        return Graded(kTyfoxitGrades, c, t, Tyfoxit);
    case kTyfoxitF:
        return Graded(kTyfoxitFGrades, c, t, Tyfoxit);
    case kHycool:
        return Graded(kHycoolGrades, c, t, Hycool);
    case kUserFluid:
        return {user.density, user.specificHeat, user.conductivity, user.viscosity, kNoFreezingPoint, 0};
    case kEthanol:
        return Ethanol(c, t);
    case kKilfrost:
        return Kilfrost(c, t);
    default:
        return {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
    }
}

// Names of the graded brines, by grade index.
constexpr std::array<std::string_view, 4> kTyfoxitNames{"Tyfoxit 1.10", "Tyfoxit 1.15", "Tyfoxit 1.20",
                                                        "Tyfoxit 1.24"};
constexpr std::array<std::string_view, 5> kTyfoxitFNames{"Tyfoxit F 20", "Tyfoxit F 30", "Tyfoxit F 40",
                                                         "Tyfoxit F 50", "Tyfoxit F 60"};
constexpr std::array<std::string_view, 5> kHycoolNames{"Hycool 20", "Hycool 30", "Hycool 40", "Hycool 45",
                                                       "Hycool 50"};

template <std::size_t N>
std::string GradeName(const std::array<std::string_view, N>& names, double shareOrGrade)
{
    for (std::size_t g = 0; g < N; ++g)
        if (shareOrGrade == static_cast<double>(g))
            return std::string(names[g]);
    return {};
}

std::string WithConcentration(std::string_view name, double shareOrGrade)
{
    return std::string(name) + FormatNumberTrimmed(shareOrGrade) + "%";
}

}  // namespace

double CelsiusToKelvin(double t)
{
    return t + 273.15;
}

double KelvinToCelsius(double t)
{
    return t - 273.15;
}

FluidProperties GetFluidProperties(int fluid, double shareOrGrade, double temperature, const UserFluid& user)
{
    FluidProperties p = Compute(fluid, shareOrGrade, temperature, user);
    p.prandtl = PrandtlNumber(p.specificHeat, p.viscosity, p.conductivity);
    return p;
}

std::string FluidName(int fluid, double shareOrGrade)
{
    switch (fluid) {
    case kWater:
        return "Water";
    case kEthyleneGlycol:
        return WithConcentration("Etylen Glycol  ", shareOrGrade);
    case kPropyleneGlycol:
        return WithConcentration("Propylen Glycol ", shareOrGrade);
    case kPekasol50:
        return WithConcentration("Pekasol 50 ", shareOrGrade);
    case kPekasolL:
        return WithConcentration("Pekasol L ", shareOrGrade);
    case kGlykosol:
        return WithConcentration("Glykosol ", shareOrGrade);
    case kTyfoxit:
        return GradeName(kTyfoxitNames, shareOrGrade);
    case kTyfoxitF:
        return GradeName(kTyfoxitFNames, shareOrGrade);
    case kHycool:
        return GradeName(kHycoolNames, shareOrGrade);
    case kUserFluid:
        return "Other";
    case kEthanol:
        return WithConcentration("Ethanol  ", shareOrGrade);
    case kKilfrost:
        return "Kilfrost";
    default:
        return {};
    }
}

char* GetFluidName(int fluid, double shareOrGrade)
{
    return MakeText(FluidName(fluid, shareOrGrade));
}

}  // namespace coilab
