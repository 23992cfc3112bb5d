/*
 * Makes one rating call by spreading the input record over the library's long argument list and
 * collecting the results in the output record. Numbers are written straight into that record,
 * while the two texts arrive in library buffers that are copied and then released. The short
 * overload finds the entry and the free function in the library and passes them to the full one,
 * which does the work.
 */
#include "framework/coilclient/Dllv5Call.h"

#include "framework/LibraryOnDemand.h"

#include <QByteArray>

#include <array>
#include <memory>

namespace coilclient {

namespace {

// A library text owned by the caller until it goes out of scope.
using LibraryText = std::unique_ptr<char, LibraryFree>;

// Copies the text, so the result outlives the buffer. The length is bounded, so a text without a
// zero byte ends after kLibraryTextSize bytes.
QString TakeText(const LibraryText& text)
{
    if (!text)
        return QString();
    return QString::fromLatin1(text.get(), static_cast<int>(qstrnlen(text.get(), kLibraryTextSize)));
}

}  // namespace

int CallDllv5(const Dllv5Arguments& in, Dllv5Results& out, Dllv5Entry entry, LibraryFree release)
{
    // Null beforehand, so a pointer the library does not set reads as an empty text and is not
    // released.
    char* code = nullptr;
    char* fluidName = nullptr;
    // The library writes the warnings as a 32-bit integer; it gets an
    // 8-byte slot, cleared before every call.
    alignas(8) std::array<int, 2> warnings{};
    // Arguments are matched by position alone. Many neighbours share a type, so swapping two of
    // them would still compile and give wrong ratings; keep the order of the library's
    // declaration.
    const int result = entry(
        in.MODE, in.GEOMETRY, in.TUBESTYPE, in.FINSPACING, in.FREEFINSPACING, in.FINTYPE, in.TURBOFINS, in.FLUID,
        in.FLUIDSPECIFICATION, in.HEADERVALUE1, in.HEADERVALUE2, in.CIRCUITSTYPE, in.NOTUSEDTUBES,
        in.MAXALLOWFLUIDPRESSUREDROP, in.AMSL, in.FOULINGFACTOR, in.SAFETYFACTOR, in.AIRFLOWRATE, in.AIRVELOCITY,
        in.AIRINLETTEMPERATURE, in.AIRINLETHUMIDITY, in.AIROUTLETTEMPERATURE, in.FLUIDINLETTEMPERATURE,
        in.FLUIDOUTLETTEMPERATURE, in.FLUIDSUPERHEATING, in.FLUIDSUBCOOLING, in.TEVAPORATIONORCONDENSATION,
        in.FLUIDFLOWRATE, in.TCONDENSATION, in.CAPACITY, in.RE_LENGTH, in.RE_HEIGHT, in.NROWS, in.NCIRCUITS,
        in.HEADERCONFIGURATION, in.PERCENTAGEDEHUMIDIFICATION,
        // 37 to 73
        &out.out_AIRFLOWRATE, &out.out_AIRVELOCITY, &out.out_AIRINLETTEMPERATURE, &out.out_AIRINLETHUMIDITY,
        &out.out_AIROUTLETTEMPERATURE, &out.out_AIROUTLETHUMIDITY, &out.out_AIRPRESSUREDROP, &out.out_SHF,
        &out.out_CONDENSEDWATER, &out.out_FLUIDINLETTEMPERATURE, &out.out_FLUIDOUTLETTEMPERATURE,
        &out.out_FLUIDSUPERHEATING, &out.out_FLUIDSUBCOOLING, &out.out_TEVAPORATIONORCONDENSATION,
        &out.out_FLUIDFLOWRATE, &out.out_FLUIDVELOCITY, &out.out_FLUIDPRESSUREDROP, &out.out_NOMINALCAPACITY,
        &out.out_MAXCAPACITY, &out.out_LENGTH, &out.out_HEIGHT, &out.out_NROWS, &out.out_NCIRCUITS,
        &out.out_PRIMARYSURFACE, &out.out_SECONDARYSURFACE, &out.out_VOLUME, &out.out_WEIGHT, &out.out_AIRPRESSURE,
        &out.out_HEADERPRESSUREDROP, &out.out_AIRMASSFLOWRATE, &out.out_FLUIDMASSFLOWRATE,
        &out.out_INLETWATERONAIR, &out.out_OUTLETWATERONAIR, &out.out_INLETVAPORFRACTION, &code, &fluidName,
        &out.out_EVAPORATIONORCONDENSATIONPRESSURE,
        // 74 to 83
        in.AIRPROPERTIES, nullptr, in.USERDEFINEDFLUIDSPECIFICHEAT, in.USERDEFINEDFLUIDSPECIFICWEIGHT,
        in.USERDEFINEDFLUIDVISCOSITY, in.USERDEFINEDFLUIDCONDUCTIVITY, in.INVERSE, in.TIMEOUTMILLISECONDS,
        &out.out_REYNOLDSNUMBER, warnings.data(),
        // 84 to 88
        &out.out_FLUIDSPECIFICHEAT, &out.out_FLUIDSPECIFICWEIGHT, &out.out_FLUIDVISCOSITY, &out.out_FLUIDCONDUCTIVITY,
        in.CHECKINPUT);
    // Both buffers get an owner before either is copied, so they are released even if a copy
    // throws, and whatever the result code is.
    const LibraryText codeText(code, release);
    const LibraryText nameText(fluidName, release);
    // Only the first integer of the slot is kept; the second is just room.
    out.out_WARNINGS = warnings[0];
    out.out_CODE = TakeText(codeText);
    out.out_FLUIDNAME = TakeText(nameText);
    return result;
}

int CallDllv5(const Dllv5Arguments& in, Dllv5Results& out)
{
    const QString library = QStringLiteral(VELMORA_COILAB_LIBRARY);
    // Both functions are looked up before the entry runs, so a rating does not start without a way
    // to free its texts. They come from the same library because its buffers must go back to the
    // allocator that made them.
    return CallDllv5(in, out, ondemand::Function<decltype(DLLv5)>(library, "DLLv5"),
                     ondemand::Function<decltype(CoilabFree)>(library, "CoilabFree"));
}

}  // namespace coilclient
