/*
 * Checks which part of the apparatus a point lies in, by asking seven region predicates about
 * points from a table and their mirror images. Each row gives a point and six expected answers;
 * the seventh, for solid matter, is derived from three of them. Many rows lie exactly on a face or
 * rim, where the point belongs to no region.
 */
#include <gtest/gtest.h>

#include "vindeka/model/Vessel.h"

namespace vindeka {
namespace {

struct RegionCase {
    double x, y;
    // Rows fill these by position, so their order must match the table's column heading; two
    // swapped flags would still compile.
    bool glass, stopper, tubeWall, flask, tube, census;
};

class VesselRegions : public ::testing::TestWithParam<RegionCase> {};

TEST_P(VesselRegions, PointBelongsToExactlyTheExpectedRegions) {
    const RegionCase& c = GetParam();
    // A row with x = 0 simply runs twice, with 0.0 and -0.0.
    for (double x : {c.x, -c.x}) { // the apparatus is symmetric about its axis
        SCOPED_TRACE(::testing::Message() << "(" << x << ", " << c.y << ")");
        EXPECT_EQ(InGlassWall(x, c.y), c.glass);
        EXPECT_EQ(InStopper(x, c.y), c.stopper);
        EXPECT_EQ(InTubeWall(x, c.y), c.tubeWall);
        // The solid is the union of the three walls, so it needs no column.
        EXPECT_EQ(InSolid(x, c.y), c.glass || c.stopper || c.tubeWall);
        EXPECT_EQ(InFlask(x, c.y), c.flask);
        EXPECT_EQ(InTube(x, c.y), c.tube);
        EXPECT_EQ(InCensusFlaskBody(x, c.y), c.census);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, VesselRegions,
    ::testing::Values(
        //          x     y     glass  stop   tubeW  flask  tube   census
        RegionCase{0.0, 0.5, false, false, false, true, false, true},
        RegionCase{0.7, 0.5, false, false, false, false, false, false}, // inner face
        RegionCase{1.2, 0.0, false, false, false, false, false, false}, // outer face
        RegionCase{1.1, 0.0, true, false, false, false, false, false},
        RegionCase{0.45, 0.99, true, false, false, false, false, false},
        RegionCase{0.3, 1.1, false, true, false, false, false, false},
        RegionCase{0.05, 1.1, false, false, false, false, true, false},
        RegionCase{0.2, 1.3, false, false, true, false, false, false},
        RegionCase{0.3, 1.3, false, false, false, false, false, false},
        RegionCase{0.55, 1.05, false, false, false, false, false, false},
        RegionCase{0.05, 1.5, false, false, false, false, false, false},
        RegionCase{0.0, 1.0, false, false, false, false, false, false}, // rim: no region
        RegionCase{0.3, 1.0, false, false, false, false, false, false},
        RegionCase{0.3, 1.2, false, false, false, false, false, false},  // stopper top
        RegionCase{0.0, 1.4, false, false, false, false, false, false},  // tube mouth
        RegionCase{0.08, 1.1, false, false, false, false, false, false}, // bore wall
        RegionCase{0.5, 1.1, false, false, false, false, false, false},  // stopper side
        RegionCase{0.23, 1.3, false, false, false, false, false, false}, // tube wall side
        RegionCase{0.97, 0.0, false, false, false, true, false, false},  // strip 0.95..1
        RegionCase{0.95, 0.0, false, false, false, true, false, false},  // census boundary
        RegionCase{0.9, 0.0, false, false, false, true, false, true}));

} // namespace
} // namespace vindeka
