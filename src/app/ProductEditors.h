#pragma once
// The product editors the program opens: each editor family registers its
// factories once, before the main window opens an editor.

namespace orvel {

// Idempotent.
void registerProductEditors();

}  // namespace orvel
