/*
 * Moves each molecule by one random step, redrawing any move that is refused, and paints it on the
 * cleared surface. Both entry points share one loop and differ only in the logarithm, a template
 * argument so that the call can be inlined. The loop ends by adding the tracked molecule's new
 * position to the trail.
 */
#include "ReferenceStep.h"

#include <cmath>

#include "vindeka/drawing/Palette.h"
#include "vindeka/model/NaturalLog.h"

namespace vindeka::bench {

namespace {

template <double (*Log)(double)>
void InlineStep(SimulationState& s, UniformSource& source, DrawingSurface& surface) {
    auto normal = [&source] {
        double u = source.NextUniform();
        if (u == 0) {
            u = 1e-8;
        }
        // Symmetric in u and 1 - u, so the sign comes from the side of 0.5: u = 0.25 gives q =
        // 0.75, t = 0.536 and z = -0.669.
        const double t = std::sqrt(-Log(4 * (1 - u) * u));
        const double z = t * (1.2378 + 0.0323 * t * t);
        return u < 0.5 ? -z : z;
    };
    surface.Clear();
    surface.SetLineWidth(1);
    surface.SetFillSolid();
    for (int i = 1; i <= s.MoleculeCount; ++i) {
        for (;;) {
            const double nx = s.PosX[i] + s.StepSigma * normal();
            const double ny = s.PosY[i] + s.StepSigma * normal();
            if (std::fabs(nx) > 1.25 || ny < 0) {
                continue;
            }
            // The position stays unchanged, so the molecule, now air, tries again from its last
            // accepted place.
            if (ny > 1.7) {
                s.MoleculeColour[i] = kColourAir;
                s.TrailCut = s.TrailLength;
                continue;
            }
            const double ax = std::fabs(nx);
            // The wall slants inwards with height: at ny = 0.5 it fills ax from 0.7 to 0.9. Only
            // the end point is tested, not the path.
            const bool glass = ny < 1 && ax > 1 - 0.6 * ny && ax < 1.2 - 0.6 * ny;
            const bool stopper = ny > 1 && ny < 1.2 && ax > 0.08 && ax < 0.5;
            const bool tubeWall = ny > 1.2 && ny < 1.4 && ax > 0.08 && ax < 0.23;
            if (glass || stopper || tubeWall) {
                continue;
            }
            s.PosX[i] = nx;
            s.PosY[i] = ny;
            break;
        }
        const int colour = s.MoleculeColour[i];
        surface.SetFillColour(
            colour >= 0 && colour < 16 ? kPalette[static_cast<std::size_t>(colour)] : Colour{});
        surface.Circle(static_cast<float>(std::floor(3150 + 2260 * s.PosX[i])),
                       static_cast<float>(std::floor(s.ScreenOriginY + s.ScreenScaleY * s.PosY[i])),
                       100);
    }
    // After kTrailLast the next slot is 2, so wrapping leaves slot 1 alone.
    s.TrailLength =
        s.TrailLength < kTrailLast ? static_cast<std::int16_t>(s.TrailLength + 1) : std::int16_t{2};
    s.TrailX[s.TrailLength] = s.PosX[s.TrackedMolecule];
    s.TrailY[s.TrailLength] = s.PosY[s.TrackedMolecule];
}

double LibraryLog(double x) {
    return std::log(x);
}

} // namespace

void ReferenceStep(SimulationState& s, UniformSource& source, DrawingSurface& surface) {
    InlineStep<NaturalLog>(s, source, surface);
}

void StdLogStep(SimulationState& s, UniformSource& source, DrawingSurface& surface) {
    InlineStep<LibraryLog>(s, source, surface);
}

} // namespace vindeka::bench
