// Resource lookup by name in the table generated at build time.
#include "resources/Resources.h"

#include "resources/Embedded.h"

namespace vortago {

bool FindResource(const std::string& name, std::vector<uint8_t>& out) {
  for (std::size_t i = 0; i < kEmbeddedResourceCount; ++i) {
    const EmbeddedResource& r = kEmbeddedResources[i];
    if (name == r.name) {
      out.assign(r.data, r.data + r.size);
      return true;
    }
  }
  return false;
}

}  // namespace vortago
