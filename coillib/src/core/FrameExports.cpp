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
        if (text == nullptr)
            return;
        if (char* buffer = coilab::MakeText(coilab::kVersion))
            *text = buffer;
    });
}

}  // extern "C"
