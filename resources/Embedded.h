// The table of resources that tools/soundgen generates into the build tree.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vortago {

struct EmbeddedResource {
  const char* name;
  const uint8_t* data;
  std::size_t size;
};

extern const EmbeddedResource kEmbeddedResources[];
extern const std::size_t kEmbeddedResourceCount;

}  // namespace vortago
