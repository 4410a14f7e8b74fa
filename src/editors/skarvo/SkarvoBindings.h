#pragma once
// The Skarvo editor's binding table: every control whose change the editor
// answers, by window id and the event its kind raises. A panel may appear
// twice, once for its ON/OFF switch and once for its reset link.
//
// What a change stores and sends follows the pedal's channel rule (the Link
// and Channel toggles choose the parameter number and the channel bytes),
// which a single key of the block cannot say. Until those handlers exist,
// every row is pending: the control is bound and its change does nothing.

#include "editors/kit/ControlBinding.h"

#include <span>

namespace orvel::skarvo {

std::span<const ControlBinding> skarvoBindings();

}  // namespace orvel::skarvo
