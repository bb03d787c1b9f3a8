#pragma once
// The wheels' arithmetic, with nothing on a screen to read: nine slots tagged 1 to 9 round a
// ring, and the Names numbered 1 to 99 round another. The slot in front and the four on either
// side of it show nine consecutive Names, so a step moves the front one slot on and brings one
// slot into the window, four ahead of the new front (forwards) or four behind it (backwards).

namespace esma::teker {

constexpr int kSlots = 9;
constexpr int kReach = 4;  // slots that show a Name on either side of the front

// The slot so many steps on round the ring; back when steps is negative.
int slotAfter(int slot, int steps);

// The Name so many steps on, 99 followed by 1. A Name the wheel could not read (0) counts as
// the one before the first, so that a step on from it finds a Name.
int nameAfter(int name, int steps);

// Where slot stands from the slot `from`: -4 (behind it) to 4 (ahead of it).
int place(int slot, int from);

// The Name slot shows while the slot `from` shows fromName.
int nameShown(int slot, int from, int fromName);

// The slot a step brings into the window as it brings front to the front: four ahead of it on
// a step forwards (direction 1), four behind it on a step back (-1). The test wheels hide its
// Name when the level hides its tag.
int entering(int front, int direction);

}  // namespace esma::teker
