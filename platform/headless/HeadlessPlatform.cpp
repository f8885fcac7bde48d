// The headless platform (placeholder until it lands).
#include "platform/headless/HeadlessPlatform.h"
