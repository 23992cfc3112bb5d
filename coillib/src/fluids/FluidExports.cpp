// C exports of the secondary-fluid and refrigerant properties.
#include "Coilab.h"
#include "core/Frame.h"
#include "fluids/RefrigerantProperties.h"
#include "fluids/SecondaryFluids.h"

#include <limits>

namespace {

double Read(const double* value)
{
    return value ? *value : std::numeric_limits<double>::quiet_NaN();
}

void Write(double* target, double value)
{
    if (target)
        *target = value;
}

}  // namespace

extern "C" {

COILAB_API double FHCProperties(int fluid, double fluidSpecification, double temperature, double* density,
                                double* specificHeat, double* conductivity, double* viscosity,
                                double* freezingPoint, double* prandtl, double* userSpecificHeat,
                                double* userDensity, double* userViscosity, double* userConductivity)
{
    return coilab::RunExport(0.0, [&] {
        coilab::UserFluid user;
        if (fluid == coilab::kUserFluid)
            user = {Read(userSpecificHeat), Read(userDensity), Read(userViscosity), Read(userConductivity)};
        const coilab::FluidProperties p = coilab::GetFluidProperties(fluid, fluidSpecification, temperature, user);
        Write(density, p.density);
        Write(specificHeat, p.specificHeat);
        Write(conductivity, p.conductivity);
        Write(viscosity, p.viscosity);
        Write(freezingPoint, p.freezingPoint);
        Write(prandtl, p.prandtl);
        Write(userSpecificHeat, p.specificHeat);
        Write(userDensity, p.density);
        Write(userViscosity, p.viscosity);
        Write(userConductivity, p.conductivity);
        return 0.0;
    });
}

COILAB_API double GLD(int refrigerant, double liquidTemperature, double saturationTemperature, int oil,
                      double oilFraction, double* glide)
{
    return coilab::RunExport(0.0, [&] {
        if (const auto g = coilab::RefrigerantGlide(refrigerant, saturationTemperature))
            Write(glide, *g);
        return 0.0;
    });
}

}  // extern "C"
