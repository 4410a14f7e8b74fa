#pragma once
// Makes the editor of the two-channel pedals (models 250 and 251) known to
// the editor factory by its class name.

namespace orvel {

void registerSkarvoEditors();

}  // namespace orvel
