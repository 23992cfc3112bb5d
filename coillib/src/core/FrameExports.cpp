// C exports of the library frame.
#include "Coilab.h"
#include "core/Frame.h"

extern "C" {

COILAB_API void CoilabFree(void* text)
{
    coilab::FreeText(text);
}

COILAB_API void Version(char** text)
{
    coilab::RunExport([&] {
        if (text != nullptr)
            coilab::HandOutText(coilab::kVersion, text);
    });
}

}  // extern "C"
