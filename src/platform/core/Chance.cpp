/*
 * Forwards draws to the run's one `Random`, so both functions share its sequence.
 */
#include "platform/core/Chance.h"

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace fuselo {

double randomReal() {
    return perRun<Random>().real();
}

int randomIndex(std::size_t count) {
    return perRun<Random>().index(count);
}

}  // namespace fuselo
