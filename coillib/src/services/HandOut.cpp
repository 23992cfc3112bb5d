#include "services/HandOut.h"

#include "core/Frame.h"

namespace coilab {

bool HandOutText(std::string_view text, char** target)
{
    char* buffer = MakeText(text);
    if (buffer == nullptr)
        return false;
    if (target != nullptr)
        *target = buffer;
    else
        FreeText(buffer);
    return true;
}

}  // namespace coilab
