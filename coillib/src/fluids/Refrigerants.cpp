#include "fluids/Refrigerants.h"

#include "core/Frame.h"
#include "core/Tables.h"
#include "fluids/RefrigerantCoefficients.h"
#include "fluids/WaterSaturation.h"

#include <array>
#include <cmath>
#include <span>

namespace coilab {

namespace {

constexpr std::array<std::string_view, kRefrigerantCount + 1> kNames{
    "",      "R718",  "R717",  "R744",  "R22",  "R123",       "R134a", "R152a",  "R404A", "R407C",
    "R410A", "R507A", "R290",  "R600A", "R1270", "",          "R448A", "R449A",  "407F",  "R1233zd(E)",
    "R32",   "R455A", "R452A", "R245fa", "R513A", "R1234ze(E)", "R417A", "R454A", "R454B", "R454C"};

// p = c0 + c1 T + ... in kPa. Numbers 5, 13, 14 and 22 have curves fitted
// to the dew pressure (RefrigerantCoefficients.h).
struct PolynomialCurve {
    int number;
    std::array<double, 6> c;
};

constexpr std::array<PolynomialCurve, 17> kQuinticCurves{{
    {4, {498.025564155165, 16.2031308740892, 0.198385750016791, 0.00103323746498226, 1.55073771518158e-06,
         -6.24762384408217e-10}},
    {6, {292.751978484549, 10.6161146293192, 0.1481556296795, 0.00089845898990225, 1.55201672624522e-06,
         5.82415528282804e-09}},
    {7, {263.980959283744, 9.48422329426706, 0.131442090460229, 0.000805659623519542, 1.52316130766786e-06,
         9.77966985969361e-10}},
    {8, {604.396693262654, 19.1842250922334, 0.227484437181827, 0.00115483119657424, 2.76499799316868e-06,
         1.37138081102615e-08}},
    {9, {461.166102666503, 16.106299220816, 0.214370517112521, 0.00127006557269958, 3.30537000353125e-06,
         9.53995008121905e-09}},
    {10, {796.956168728939, 25.3250704276181, 0.303162206318259, 0.00159332296314219, 4.31132059930957e-06,
          2.10486717767045e-08}},
    {11, {628.912082344358, 19.7486933818701, 0.231627631979872, 0.00116388915898365, 2.82688254223541e-06,
          1.45368785152256e-08}},
    {15, {315.8030575550378, 10.711870501651788, 0.13838358735054068, 0.0007680682233016261,
          1.1402554118534393e-06, 5.824389105601208e-09}},
    {16, {515.6506432604415, 17.542300736124215, 0.22807159507580668, 0.0012644969276830596,
          1.7546349482188155e-06, 4.0765396868108605e-08}},
    {18, {522.0948322348506, 18.022976737983765, 0.23814399301674363, 0.0013446371007155432,
          1.8699599032184322e-06, 4.092922331428476e-08}},
    {19, {47.85795588039492, 2.1199080001015407, 0.03752198252691197, 0.0003171883351077409,
          1.0260288141874962e-06, -1.324262574589364e-09}},
    {20, {812.9992886097477, 26.054030625309494, 0.3172766077595212, 0.001651596137169244, 2.312838140453144e-06,
          3.641771436267774e-08}},
    {21, {484.11479083811423, 16.28825895762706, 0.21058050703223993, 0.0011706032562807213,
          1.744227168701514e-06, 4.585902095403833e-08}},
    {23, {52.92172487561084, 2.4236031751738993, 0.044718750413609246, 0.00040035840473653266,
          1.421551226360057e-06, -2.1076573787730794e-09}},
    {24, {324.8070154434114, 11.265919605641239, 0.14901767982271497, 0.000851040766774041,
          1.3565608487711792e-06, 5.74866424360721e-09}},
    {25, {216.53795606089196, 7.975111310235563, 0.11342549351680405, 0.0007160129056889295,
          1.337518390260121e-06, 1.5817364382459443e-09}},
    {26, {406.65750315104106, 14.19006274387426, 0.188513119246042, 0.0010612887149867689, 1.368612766505059e-06,
          2.1471709965538136e-08}},
}};

// p = (c0 + c1 T + ... + c6 T^6) / 1000 kPa.
struct SexticCurve {
    int number;
    std::array<double, 7> c;
};

constexpr std::array<SexticCurve, 3> kSexticCurvesInPa{{
    {27, {546476.406931896, 18139.3003861005, 230.265142072094, 1.2658420009052, 0.0017807437840105,
          1.95394847378738e-05, 3.84765801084846e-07}},
    {28, {729299.276238628, 23381.1632183021, 284.733938259757, 1.48918260111964, 0.00235388639713818,
          2.20027189976046e-05, 3.1638578770754e-07}},
    {29, {453536.114951573, 15276.4266142397, 197.379202272612, 1.11381172950928, 0.00174640046028429,
          1.45340607886624e-05, 2.84546854406945e-07}},
}};

// One pressure per whole degree first..last; below first - 1 and above
// last + 1 a straight line through the pressure one degree beyond the table
// with the slope of the end step.
struct StepCurve {
    int number;
    int first;
    std::span<const double> entries;
    double belowSlope, belowValue;  // p = (T - (first - 1)) * slope + value for T <= first - 1
    double aboveSlope, aboveValue;  // p = (T - (last + 1)) * slope + value for T > last
};

double Polynomial(std::span<const double> c, double t)
{
    double sum = 0;
    for (std::size_t k = c.size(); k-- > 0;)
        sum = sum * t + c[k];
    return sum;
}

double StepPressure(const StepCurve& curve, double t)
{
    const int last = curve.first + static_cast<int>(curve.entries.size()) - 1;
    if (std::isnan(t))
        return t;
    if (t <= curve.first - 1)
        return (t - (curve.first - 1)) * curve.belowSlope + curve.belowValue;
    if (t > last)
        return (t - (last + 1)) * curve.aboveSlope + curve.aboveValue;
    // Every T in (n - 1, n] reads the entry at n.
    return curve.entries[static_cast<std::size_t>(static_cast<int>(std::ceil(t)) - curve.first)];
}

const std::array<double, 6>* FittedQuintic(int number)
{
    switch (number) {
    case 5:
        return &kR123Saturation;
    case 13:
        return &kR600aSaturation;
    case 14:
        return &kR1270Saturation;
    case 22:
        return &kR452ASaturation;
    default:
        return nullptr;
    }
}

double WaterPressure(double t)
{
    if (t < kWaterColdLimit)
        return ExpOfPolynomial(kWaterColdSaturation, t);
    if (t < kWaterHighLimit)
        return ExpOfPolynomial(kWaterLowSaturation, t);
    return ExpOfPolynomial(kWaterHighSaturation, t);
}

}  // namespace

std::string_view RefrigerantName(int number)
{
    return number >= 1 && number <= kRefrigerantCount ? kNames[static_cast<std::size_t>(number)] : "";
}

char* GetRefrigerantName(int number)
{
    return MakeText(RefrigerantName(number));
}

double GetSaturationPressure(double temperature, int number)
{
    const StepCurve steps[] = {
        {2, -59, kR717SaturationSteps, 1.48, 21.89, 63.2, 2615.6},
        {3, -55, kR744SaturationSteps, 23.32, 530.65, 162.8, 7213.7},
        {12, -49, kR290SaturationSteps, 3.43, 70.57, 50.3, 2586.8},
    };
    if (number == 1)
        return WaterPressure(temperature);
    if (number == 17)
        number = 16;
    if (const StepCurve* s = FindRow(steps, &StepCurve::number, number))
        return StepPressure(*s, temperature);
    if (const std::array<double, 6>* fitted = FittedQuintic(number))
        return Polynomial(*fitted, temperature);
    if (const PolynomialCurve* q = FindRow(kQuinticCurves, &PolynomialCurve::number, number))
        return Polynomial(q->c, temperature);
    if (const SexticCurve* s = FindRow(kSexticCurvesInPa, &SexticCurve::number, number))
        return Polynomial(s->c, temperature) / 1000;
    return 0;
}

}  // namespace coilab
