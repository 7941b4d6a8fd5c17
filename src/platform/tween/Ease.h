#pragma once

namespace fuselo {

/// `In`, `Out` and `InOut` are quadratic. `Hold` stays at the start until the very end.
enum class Ease { Linear, In, Out, InOut, CubicOut, BackOut, BounceOut, Hold };

/// How far a value has come after the fraction `time` of its way.
double eased(Ease ease, double time);

}  // namespace fuselo
