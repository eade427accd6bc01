#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ProgramProbe.h"
#include "vindeka/drawing/DamageMerge.h"
#include "vindeka/program/Program.h"

namespace vindeka {

void PrintTo(const PixelBox& b, std::ostream* os) {
    *os << "{" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << "}";
}

namespace {

constexpr int kW = PixelSurface::kWidth;
constexpr int kH = PixelSurface::kHeight;

// ---- The merge of changed boxes into a few rectangles ----

struct MergeCase {
    const char* name;
    std::vector<PixelBox> boxes;
    std::vector<PixelBox> merged;
};

void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class MergeDamageTable : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeDamageTable, GivesTheseRectangles) {
    const MergeCase& c = GetParam();
    EXPECT_EQ(MergeDamage(c.boxes, kW, kH), c.merged) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MergeDamageTable,
    ::testing::Values(
        MergeCase{"Nothing", {}, {}},
        MergeCase{"EmptyOrOutside", {{5, 5, 0, 9}, {-20, 3, 10, 10}, {kW, 0, 4, 4}}, {}},
        MergeCase{"OneBoxAsItIs", {{100, 100, 17, 17}}, {{100, 100, 17, 17}}},
        MergeCase{"ClippedAtTheEdges", {{-5, -5, 17, 17}}, {{0, 0, 12, 12}}},
        // Joined, they would copy 2100 pixels instead of 200 and one more rectangle's 1024.
        MergeCase{"FarApartStayTwo",
                  {{0, 0, 10, 10}, {200, 0, 10, 10}},
                  {{0, 0, 10, 10}, {200, 0, 10, 10}}},
        MergeCase{"CloseJoinWithTheGap", {{0, 0, 10, 10}, {26, 2, 10, 10}}, {{0, 0, 36, 12}}},
        // A box across two bands goes on into the next; one that spans other columns there
        // does not.
        MergeCase{"DownThroughTheBands", {{40, 10, 17, 40}}, {{40, 10, 17, 40}}},
        MergeCase{"BandsOfDifferentWidths",
                  {{40, 10, 17, 30}, {40, 35, 30, 5}},
                  {{40, 10, 17, 22}, {40, 32, 30, 8}}},
        // Three quarters of the picture in one rectangle costs less than all of it.
        MergeCase{"ThreeQuartersInOneStay", {{0, 0, kW, 460}}, {{0, 0, kW, 460}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A few hundred molecules scattered over the picture, each at its old and new place, cost
// more in rectangles than the whole picture: it is copied whole.
TEST(MergeDamage, ScatteredOverThePictureIsTheWhole) {
    std::vector<PixelBox> boxes;
    boxes.reserve(400);
    for (int i = 0; i < 400; ++i) {
        boxes.push_back({(i * 97) % (kW - 17), (i * 61) % (kH - 17), 17, 17});
    }
    EXPECT_EQ(MergeDamage(boxes, kW, kH), (std::vector<PixelBox>{{0, 0, kW, kH}}));
}

// Every pixel of every box lies in a merged rectangle, for boxes scattered as molecules are.
TEST(MergeDamage, CoversEveryBoxItWasGiven) {
    std::uint32_t state = 12345;
    auto next = [&state](int below) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
    };
    for (int round = 0; round < 50; ++round) {
        std::vector<PixelBox> boxes;
        const int count = 1 + next(120);
        boxes.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            boxes.push_back({next(kW + 20) - 10, next(kH + 20) - 10, 1 + next(20), 1 + next(20)});
        }
        std::vector<char> covered(static_cast<std::size_t>(kW) * kH, 0);
        for (const PixelBox& m : MergeDamage(boxes, kW, kH)) {
            for (int y = m.top; y < m.top + m.height; ++y) {
                std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(y) * kW + m.left, m.width,
                            1);
            }
        }
        for (const PixelBox& b : boxes) {
            for (int y = std::max(b.top, 0); y < std::min(b.top + b.height, kH); ++y) {
                for (int x = std::max(b.left, 0); x < std::min(b.left + b.width, kW); ++x) {
                    ASSERT_TRUE(
                        covered[static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)])
                        << "round " << round << " pixel " << x << "," << y;
                }
            }
        }
    }
}

// ---- A screen kept up to date from the changed rectangles alone ----

// What a view shows when it copied the whole picture once and since then only the rectangles
// the surface gave as changed.
class DamagedScreen {
public:
    explicit DamagedScreen(PixelSurface& surface) : surface_(surface) {
        surface_.TakeDamage();
        const std::uint32_t* pixels = surface_.Pixels();
        shown_.assign(pixels, pixels + std::ptrdiff_t{kW} * kH);
    }

    // Copies what changed; the area copied, in pixels.
    long long Follow() {
        const std::vector<PixelBox> damage = surface_.TakeDamage();
        const std::uint32_t* pixels = surface_.Pixels();
        long long area = 0;
        for (const PixelBox& b : damage) {
            for (int y = b.top; y < b.top + b.height; ++y) {
                const std::ptrdiff_t from = std::ptrdiff_t{y} * kW + b.left;
                std::copy_n(pixels + from, b.width, shown_.begin() + from);
            }
            area += static_cast<long long>(b.width) * b.height;
        }
        return area;
    }

    // Where the screen first differs from the whole picture; empty where it does not.
    std::string Difference() {
        const std::uint32_t* pixels = surface_.Pixels();
        const auto at = std::mismatch(shown_.begin(), shown_.end(), pixels).first;
        if (at == shown_.end()) {
            return {};
        }
        const std::ptrdiff_t i = at - shown_.begin();
        char text[96];
        std::snprintf(text, sizeof text, "pixel %td,%td shows %08x where the picture has %08x",
                      i % kW, i / kW, *at, pixels[i]);
        return text;
    }

private:
    PixelSurface& surface_;
    std::vector<std::uint32_t> shown_;
};

enum class Step { Frames, Start, Pause, Continue, Trajectory, Helium, English, Swedish };

struct Scene {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Scene& s, std::ostream* os) {
    *os << s.name;
}

class DamageFollowsTheRun : public ::testing::TestWithParam<Scene> {};

// After every frame of a seeded run (a varying number of ticks each), the screen built from
// the changed rectangles is the whole picture, pixel for pixel; and a running frame changes
// less than the whole picture.
TEST_P(DamageFollowsTheRun, ScreenFromChangedRectanglesIsTheWholePicture) {
    const Scene& scene = GetParam();
    Program program(std::make_unique<FixedSeedUniform>(4242), ",", PixelSurface::Layout::Argb);
    DamagedScreen screen(program.Surface());
    int frame = 0;
    long long partFrames = 0;
    for (const Step step : scene.steps) {
        switch (step) {
        case Step::Start:
            ProgramProbe::Start(program);
            break;
        case Step::Pause:
            ProgramProbe::Pause(program);
            break;
        case Step::Continue:
            ProgramProbe::Continue(program);
            break;
        case Step::Trajectory:
            ProgramProbe::ShowTrajectory(program);
            break;
        case Step::Helium:
            ProgramProbe::OpenDialog(program);
            ASSERT_FALSE(
                ProgramProbe::ConfirmDialog(program, 1, ProgramProbe::FieldTexts(program)));
            ASSERT_TRUE(ProgramProbe::Inverted(program));
            break;
        case Step::English:
            program.SetLanguage(Language::English);
            break;
        case Step::Swedish:
            program.SetLanguage(Language::Swedish);
            break;
        case Step::Frames:
            for (int i = 0; i < 40; ++i, ++frame) {
                const int ticks = 1 + (frame * 7) % 31; // 1 to 31 ticks a frame
                for (int t = 0; t < ticks && program.Commands().clockRunning; ++t) {
                    program.Tick();
                }
                const long long area = screen.Follow();
                if (area > 0 && area < static_cast<long long>(kW) * kH) {
                    ++partFrames;
                }
                ASSERT_EQ(screen.Difference(), "") << scene.name << ": frame " << frame;
            }
            break;
        }
        screen.Follow(); // what the command itself drew
        ASSERT_EQ(screen.Difference(), "") << scene.name << ": after a command at frame " << frame;
    }
    EXPECT_GT(partFrames, 0) << "no frame changed only a part of the picture";
}

using S = Step;
INSTANTIATE_TEST_SUITE_P(
    Table, DamageFollowsTheRun,
    ::testing::Values(
        Scene{"Run", {S::Start, S::Frames, S::Frames, S::Frames}},
        Scene{"PauseAndGoOn", {S::Start, S::Frames, S::Pause, S::Frames, S::Continue, S::Frames}},
        Scene{"Trajectory",
              {S::Start, S::Frames, S::Pause, S::Trajectory, S::Frames, S::Start, S::Frames}},
        Scene{"HeliumUpsideDown",
              {S::Helium, S::Start, S::Frames, S::Frames, S::Trajectory, S::Frames}},
        Scene{"LanguageChanges",
              {S::Start, S::Frames, S::English, S::Frames, S::Swedish, S::Frames}},
        Scene{"NewRunOverAnEndedOne",
              {S::Start, S::Frames, S::Frames, S::Frames, S::Frames, S::Frames, S::Frames, S::Start,
               S::Frames}}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing changes while no run goes or a run is paused: the painters' wakes once a frame tick
// nothing, give no changed rectangles and leave the revision as it was, so a view has
// nothing to copy however many frames pass.
TEST(Damage, NoneAtTheWakesWhilePausedOrBeforeARun) {
    Program program(std::make_unique<FixedSeedUniform>(4242), ",", PixelSurface::Layout::Argb);
    PixelSurface& surface = program.Surface();
    double now = 0; // ms
    auto quietFrames = [&](const char* when) {
        surface.TakeDamage();
        const std::uint64_t revision = surface.Revision();
        const long long ticks = program.TicksDone();
        for (int frame = 0; frame < 30; ++frame) {
            now += 16;
            EXPECT_TRUE(program.Wake(now).damage.empty()) << when << ", frame " << frame;
            EXPECT_EQ(surface.Revision(), revision) << when << ", frame " << frame;
        }
        EXPECT_EQ(program.TicksDone(), ticks) << when;
    };
    quietFrames("before a run");
    ProgramProbe::Start(program);
    bool damaged = false;
    for (int frame = 0; frame < 5; ++frame) {
        now += 16;
        damaged = !program.Wake(now).damage.empty() || damaged;
    }
    ASSERT_TRUE(damaged);
    ProgramProbe::Pause(program);
    quietFrames("paused");
}

} // namespace
} // namespace vindeka
