// The wheels' arithmetic: slots and Names round their rings, the window of nine Names after any
// number of steps, and a step as the wheels take it, one slot refilled from its neighbour.

#include "Assets/Kodlar/CarkModeli.h"

#include <gtest/gtest.h>

#include <array>

namespace esma::teker {
namespace {

using Window = std::array<int, kSlots>;  // the Name each slot shows, slot 1 first

// At rest slot 1 is in front with Name 1, and every step moves both rings on by one.
Window windowAfter(int steps) {
    Window w{};
    for (int slot = 1; slot <= kSlots; ++slot)
        w[slot - 1] = nameShown(slot, slotAfter(1, steps), nameAfter(1, steps));
    return w;
}

TEST(CarkModeli, SlotsGoRoundNine) {
    const struct {
        int slot, steps, after;
    } cases[] = {{1, 1, 2},  {8, 1, 9},   {9, 1, 1},  {1, -1, 9}, {5, 4, 9}, {6, 4, 1},
                 {5, -4, 1}, {4, -4, 9},  {3, 9, 3},  {1, 99, 1}, {3, -100, 2}, {6, 0, 6}};
    for (const auto& c : cases) EXPECT_EQ(slotAfter(c.slot, c.steps), c.after) << c.slot << ", " << c.steps << " steps";
}

TEST(CarkModeli, NamesGoRoundNinetyNine) {
    const struct {
        int name, steps, after;
    } cases[] = {{1, 1, 2},   {98, 1, 99}, {99, 1, 1},   {1, -1, 99},  {96, 4, 1}, {99, 4, 4},
                 {1, 99, 1},  {19, -18, 1}, {1, -100, 99}, {50, 0, 50},
                 // What the wheels make of a picture that is no Name, as they always did.
                 {0, 1, 1},   {0, 4, 4}};
    for (const auto& c : cases) EXPECT_EQ(nameAfter(c.name, c.steps), c.after) << c.name << ", " << c.steps << " steps";
}

TEST(CarkModeli, EverySlotStandsWithinFourOfTheFront) {
    const struct {
        int slot, front, place;
    } cases[] = {{5, 5, 0}, {6, 5, 1}, {9, 5, 4}, {1, 5, -4}, {4, 5, -1},
                 {1, 9, 1}, {5, 1, 4}, {6, 1, -4}, {9, 1, -1}, {2, 7, 4}, {3, 7, -4}};
    for (const auto& c : cases) EXPECT_EQ(place(c.slot, c.front), c.place) << c.slot << " from " << c.front;
}

TEST(CarkModeli, AStepBringsTheSlotFourAwayFromTheNewFrontIntoTheWindow) {
    const struct {
        int front, direction, slot;
    } cases[] = {{2, 1, 6}, {5, 1, 9}, {6, 1, 1}, {1, 1, 5}, {9, -1, 5}, {4, -1, 9}, {5, -1, 1}, {1, -1, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(entering(c.front, c.direction), c.slot) << c.front << " direction " << c.direction;
}

TEST(CarkModeli, TheWindowAfterSoManyStepsIsNineConsecutiveNames) {
    const struct {
        int steps;
        Window names;
    } cases[] = {
        {0, {1, 2, 3, 4, 5, 96, 97, 98, 99}},      // as the designs give the slots
        {1, {1, 2, 3, 4, 5, 6, 97, 98, 99}},
        {4, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {18, {19, 20, 21, 22, 23, 15, 16, 17, 18}},
        {95, {1, 92, 93, 94, 95, 96, 97, 98, 99}},
        {99, {1, 2, 3, 4, 5, 96, 97, 98, 99}},     // a whole pass: every slot as it started
        {-1, {1, 2, 3, 4, 95, 96, 97, 98, 99}},
        {-99, {1, 2, 3, 4, 5, 96, 97, 98, 99}},
    };
    for (const auto& c : cases) EXPECT_EQ(windowAfter(c.steps), c.names) << c.steps << " steps";
}

// Each wheel refills only the slot a step brings in, from the Name of its neighbour inside
// the window (the test wheels, ahead, from the new front): that is the whole window moved on.
TEST(CarkModeli, AStepRefillsOneSlotFromItsNeighbour) {
    for (int steps = -200; steps <= 200; ++steps) {
        for (int direction : {1, -1}) {
            Window w = windowAfter(steps);
            int front = slotAfter(slotAfter(1, steps), direction);
            int in = entering(front, direction);
            int neighbour = slotAfter(in, -direction);
            w[in - 1] = nameShown(in, neighbour, w[neighbour - 1]);
            EXPECT_EQ(w, windowAfter(steps + direction)) << steps << " steps, direction " << direction;
            if (direction == 1) {  // the test wheels: the front from the slot before it, ahead from the front
                int before = slotAfter(front, -1);
                EXPECT_EQ(nameShown(front, before, w[before - 1]), w[front - 1]) << steps;
                EXPECT_EQ(nameShown(in, front, w[front - 1]), w[in - 1]) << steps;
            }
        }
    }
}

}  // namespace
}  // namespace esma::teker
