/*
 * Gives free heap memory back to the system under glibc.
 */
#include "foundation/devkit/GC.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace fuselo {

void GC::clear() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace fuselo
