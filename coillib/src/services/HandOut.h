// Texts the services hand to a C caller.
#pragma once

#include <string_view>

namespace coilab {

// Makes a library text and gives it to the caller through `target` (or
// releases it when the caller takes none); false when no buffer can be
// allocated, and `target` is then left as it was.
bool HandOutText(std::string_view text, char** target);

}  // namespace coilab
