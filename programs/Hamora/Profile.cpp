#include "programs/Hamora/Profile.h"

#include "fanunits/FanUnitProfile.h"

namespace profiles {

const ProgramProfile& Hamora()
{
    static const ProgramProfile p = [] {
        // The fan family's defaults ("Hamora Serie\SoundTestRoom" and
        // "Hamora Serie\PDF"), without a series database.
        ProgramProfile profile = fanunits::FanUnitProfile("Hamora");
        profile.seriesDatabase.clear();
        // The series caption of every shared window (about box, offer
        // dialog, noise-rating chart, test room): "Hamora Serie".
        profile.captionKey = "txt0655";
        profile.seriesFolder.clear();
        return profile;
    }();
    return p;
}

}  // namespace profiles
