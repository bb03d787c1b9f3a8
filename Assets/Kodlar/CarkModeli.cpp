// The wheels' arithmetic: slots and Names counted round their rings.

#include "Assets/Kodlar/CarkModeli.h"

#include "names/Names.h"

namespace esma::teker {

namespace {
// n steps round a ring of `size`, from 0, whatever the sign of n.
int onRing(int n, int size) { return (n % size + size) % size; }
}  // namespace

int slotAfter(int slot, int steps) { return onRing(slot - 1 + steps, kSlots) + 1; }

int nameAfter(int name, int steps) { return onRing(name - 1 + steps, names::kCount) + 1; }

int place(int slot, int from) {
    int ahead = onRing(slot - from, kSlots);
    return ahead > kReach ? ahead - kSlots : ahead;
}

int nameShown(int slot, int from, int fromName) { return nameAfter(fromName, place(slot, from)); }

int entering(int front, int direction) { return slotAfter(front, direction * kReach); }

}  // namespace esma::teker
