#pragma once
// The name a named preset stores after its data in its flash sector, shared by
// the backup reader and the programming plan, which both size such a record.

namespace orvel {

// Bytes of a named preset's name.
constexpr int kNameBytes = 32;

}  // namespace orvel
