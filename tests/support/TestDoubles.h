#pragma once

// Scripted random numbers and a drawing surface that records every call, so tests can drive
// the simulation through exact sequences and check what it drew.

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "vindeka/drawing/DrawingSurface.h"
#include "vindeka/drawing/NullSurface.h"
#include "vindeka/model/UniformSource.h"

namespace vindeka::testing {

// Hands out the given numbers in order; running out is a test failure (and yields 0.5).
class ScriptedUniform final : public UniformSource {
public:
    ScriptedUniform() = default;
    explicit ScriptedUniform(std::vector<float> values) : values_(std::move(values)) {}

    void Add(std::initializer_list<float> more) { values_.insert(values_.end(), more); }
    void Add(const std::vector<float>& more) {
        values_.insert(values_.end(), more.begin(), more.end());
    }

    float NextUniform() override {
        if (next_ >= values_.size()) {
            ADD_FAILURE() << "scripted uniform numbers ran out after " << next_ << " draws";
            return 0.5f;
        }
        return values_[next_++];
    }
    void ReseedFromClock() override { ++reseeds_; }

    std::size_t draws() const { return next_; }
    std::size_t remaining() const { return values_.size() - next_; }
    int reseeds() const { return reseeds_; }

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
    int reseeds_ = 0;
};

// Records each call as a line of text, e.g. "Circle 3150 8770 100".
class RecordingSurface final : public DrawingSurface {
public:
    std::vector<std::string> calls;

    void Clear() override { calls.push_back("Clear"); }
    void SetLineWidth(int pixels) override { Record("LineWidth", pixels); }
    void SetFillSolid() override { calls.push_back("FillSolid"); }
    void SetFillColour(Colour c) override { Record("FillColour", ColourText(c)); }
    void Line(float x1, float y1, float x2, float y2, Colour c) override {
        Record("Line", x1, y1, x2, y2, ColourText(c));
    }
    void LineTo(float x2, float y2, Colour c) override { Record("LineTo", x2, y2, ColourText(c)); }
    void Circle(float x, float y, float r) override { Record("Circle", x, y, r); }
    void MoveLabel(float left, float top) override { Record("MoveLabel", left, top); }
    void SetLabelVisible(bool visible) override { Record("LabelVisible", visible ? 1 : 0); }

    static std::string ColourText(Colour c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }

private:
    template <typename... Args> void Record(const char* name, const Args&... args) {
        std::ostringstream line;
        line << name;
        ((line << ' ' << args), ...);
        calls.push_back(line.str());
    }
};

} // namespace vindeka::testing
