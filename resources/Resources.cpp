// Resource lookup. Until the generated resources land this holds none.
#include "resources/Resources.h"

namespace vortago {

bool FindResource(const std::string&, std::vector<uint8_t>&) { return false; }

}  // namespace vortago
