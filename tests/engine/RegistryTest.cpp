// A component the registry is given with its description is described when it is first found,
// once, and is then what it would have been described at once: the app's start describes only
// the components its first screen holds.

#include <gtest/gtest.h>

#include "host/Registry.h"

namespace esma {
namespace {

struct Bead : Component {
    float speed = 0;
    int turns = 0;
    void spin() { ++turns; }
};

int descriptions = 0;

void describeBead(TypeBuilder<Bead>& t) {
    ++descriptions;
    t.field("speed", &Bead::speed).operation("spin", &Bead::spin);
}

TEST(Registry, AComponentIsDescribedOnceWhenFirstFound) {
    descriptions = 0;
    Registry r;
    r.add<Bead>("Bead", describeBead);
    EXPECT_EQ(descriptions, 0) << "not before it is needed";

    const ComponentType* t = r.find("Bead");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(descriptions, 1);
    EXPECT_EQ(r.find("Bead"), t);
    EXPECT_EQ(descriptions, 1) << "and only once";

    std::unique_ptr<Component> made = t->make();
    ASSERT_TRUE(t->fields.count("speed"));
    ASSERT_TRUE(t->operations.count("spin"));
    t->operations.at("spin")(*made);
    EXPECT_EQ(static_cast<Bead&>(*made).turns, 1);
    EXPECT_EQ(t->fields.at("speed").get(*made), Json(0.0f));
    EXPECT_EQ(r.find("Marble"), nullptr);
}

}  // namespace
}  // namespace esma
