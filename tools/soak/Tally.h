#pragma once

#include <map>
#include <string>

namespace fuselo::soak {

/// How often each thing happened. It shows what a run that found nothing has been through.
using Tally = std::map<std::string, long>;

}  // namespace fuselo::soak
