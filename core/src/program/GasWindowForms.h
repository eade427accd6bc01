#pragma once

#include <array>
#include <cstddef>

#include "LayoutForms.h"
#include "vindeka/program/ScreenNames.h"
#include "vindeka/text/Texts.h"

// The forms of "Jämför gaser" and "Kör serie" for the page's shapes where their tables' own
// places would have to be scaled below 11 CSS px of text or 32 CSS px to tap. Every box is in
// px from the window's client corner, as laid out left to right.

namespace vindeka::gasforms {

namespace C = names::Compare;
namespace S = names::Series;

// "Jämför gaser" on a phone held upright, 390 x 784 px below the strip: the two pictures side
// by side across the width (each scaled to 160 px of its 417), under each its gas, its mole
// fraction and its half-life, then the rest in one column: the time and the tick box, the own
// gas's mass, the commands, what to look for, the answer for gas X with its commands and the
// verdict (four lines), and at the foot the state in words (four lines of 11 px) beside
// "Stäng".
inline constexpr std::array<MovedControl, 29> kCompareUpright = {{
    {C::BildA, {19, 6, 160, 237}},       {C::BildB, {211, 6, 160, 237}},
    {C::LinjeJamfor, {8, 245, 374, 0}},  {C::LabelA, {8, 248, 183, 18}},
    {C::ComboA, {8, 266, 183, 37}},      {C::LabelB, {199, 248, 183, 18}},
    {C::ComboB, {199, 266, 183, 37}},    {C::LabelNBA, {8, 307, 92, 37}},
    {C::NBA, {102, 307, 89, 37}},        {C::LabelNBB, {199, 307, 92, 37}},
    {C::NBB, {293, 307, 89, 37}},        {C::HalvA, {8, 346, 183, 18}},
    {C::HalvB, {199, 346, 183, 18}},     {C::LabelTid, {8, 376, 92, 20}},
    {C::TidJamfor, {102, 368, 89, 37}},  {C::OlikaSlump, {199, 368, 183, 37}},
    {C::LabelEgen, {8, 409, 284, 37}},   {C::EgenJamfor, {296, 409, 86, 37}},
    {C::Starta, {8, 450, 120, 37}},      {C::Paus, {135, 450, 120, 37}},
    {C::Fortsatt, {262, 450, 120, 37}},  {C::Forklaring, {8, 491, 374, 90}},
    {C::LabelSvar, {8, 585, 284, 37}},   {C::SvarX, {296, 585, 86, 37}},
    {C::Kontrollera, {8, 626, 183, 37}}, {C::VisaGasen, {199, 626, 183, 37}},
    {C::Utlatande, {8, 665, 374, 64}},   {C::Lage, {8, 731, 282, 53}},
    {C::Stang, {294, 747, 88, 37}},
}};

// "Jämför gaser" on a phone on its side, 844 x 346 px below the strip: the pictures at the
// left (each scaled to 160 px of its 417) with each flask's mole fraction (its caption over
// it, the field wide enough for seven decimals) and half-life under it, and at their right two
// columns: the gases, the own gas's mass, the tick box, the commands, the time and the state
// in words; what to look for (wide enough for the formula in it, which stays on one line), the
// answer for gas X with its commands, the verdict and "Stäng".
inline constexpr std::array<MovedControl, 29> kCompareOnSide = {{
    {C::BildA, {8, 6, 160, 237}},          {C::BildB, {174, 6, 160, 237}},
    {C::LabelNBA, {8, 245, 160, 18}},      {C::NBA, {8, 264, 100, 37}},
    {C::LabelNBB, {174, 245, 160, 18}},    {C::NBB, {174, 264, 100, 37}},
    {C::HalvA, {8, 303, 160, 37}},         {C::HalvB, {174, 303, 160, 37}},
    {C::LinjeJamfor, {340, 6, 0, 334}},    {C::LabelA, {346, 14, 50, 20}},
    {C::ComboA, {398, 6, 158, 37}},        {C::LabelB, {346, 55, 50, 20}},
    {C::ComboB, {398, 47, 158, 37}},       {C::LabelEgen, {346, 88, 136, 37}},
    {C::EgenJamfor, {484, 88, 72, 37}},    {C::OlikaSlump, {346, 129, 210, 37}},
    {C::Starta, {346, 170, 66, 37}},       {C::Paus, {418, 170, 66, 37}},
    {C::Fortsatt, {490, 170, 66, 37}},     {C::LabelTid, {346, 219, 100, 20}},
    {C::TidJamfor, {448, 211, 80, 37}},    {C::Lage, {346, 252, 210, 88}},
    {C::Stang, {726, 303, 110, 37}},       {C::Forklaring, {566, 6, 270, 120}},
    {C::LabelSvar, {566, 130, 194, 37}},   {C::SvarX, {764, 130, 72, 37}},
    {C::Kontrollera, {566, 171, 132, 37}}, {C::VisaGasen, {704, 171, 132, 37}},
    {C::Utlatande, {566, 212, 270, 88}},
}};

// "Jämför gaser" on a tablet held upright, 768 x 980 px below the strip: the pictures side by
// side across the width (each scaled to 372 px of its 417), under each its gas, its mole
// fraction and its half-life, then two columns: the own gas's mass, the tick box, the
// commands, the time, what to look for and the state in words; the answer for gas X with its
// commands, the verdict and "Stäng".
inline constexpr std::array<MovedControl, 29> kCompareTablet = {{
    {C::BildA, {8, 6, 372, 550}},        {C::BildB, {388, 6, 372, 550}},
    {C::LinjeJamfor, {8, 560, 752, 0}},  {C::LabelA, {8, 572, 60, 20}},
    {C::ComboA, {70, 564, 310, 32}},     {C::LabelB, {388, 572, 60, 20}},
    {C::ComboB, {450, 564, 310, 32}},    {C::LabelNBA, {8, 608, 110, 20}},
    {C::NBA, {120, 600, 80, 32}},        {C::HalvA, {206, 607, 174, 20}},
    {C::LabelNBB, {388, 608, 110, 20}},  {C::NBB, {500, 600, 80, 32}},
    {C::HalvB, {586, 607, 174, 20}},     {C::LabelEgen, {8, 644, 280, 20}},
    {C::EgenJamfor, {290, 636, 90, 32}}, {C::OlikaSlump, {8, 672, 372, 32}},
    {C::Starta, {8, 708, 120, 32}},      {C::Paus, {134, 708, 120, 32}},
    {C::Fortsatt, {260, 708, 120, 32}},  {C::LabelTid, {8, 752, 110, 20}},
    {C::TidJamfor, {120, 744, 80, 32}},  {C::Forklaring, {8, 780, 372, 130}},
    {C::Lage, {8, 914, 372, 60}},        {C::LabelSvar, {388, 644, 280, 20}},
    {C::SvarX, {670, 636, 90, 32}},      {C::Kontrollera, {388, 672, 182, 32}},
    {C::VisaGasen, {578, 672, 182, 32}}, {C::Utlatande, {388, 708, 372, 130}},
    {C::Stang, {640, 940, 120, 32}},
}};

// "Jämför gaser" on a tablet on its side, a laptop or a projector, 1016 x 632 px, so that it
// shows at its own size from 1024 x 768 and 1280 x 720 up: the pictures side by side (each
// scaled to 305 px of its 417) with each flask's gas, mole fraction and half-life under it and
// the time under both, and at their right the column of the table: the own gas's mass, the
// tick box, the commands, what to look for, the answer for gas X with its commands, the
// verdict, the state in words and "Stäng".
inline constexpr std::array<MovedControl, 29> kCompareWide = {{
    {C::BildA, {8, 6, 305, 451}},          {C::BildB, {321, 6, 305, 451}},
    {C::LabelA, {8, 473, 60, 20}},         {C::ComboA, {70, 465, 243, 32}},
    {C::LabelB, {321, 473, 60, 20}},       {C::ComboB, {383, 465, 243, 32}},
    {C::LabelNBA, {8, 509, 110, 20}},      {C::NBA, {120, 501, 90, 32}},
    {C::LabelNBB, {321, 509, 110, 20}},    {C::NBB, {433, 501, 90, 32}},
    {C::HalvA, {8, 541, 305, 20}},         {C::HalvB, {321, 541, 305, 20}},
    {C::LabelTid, {8, 577, 110, 20}},      {C::TidJamfor, {120, 569, 90, 32}},
    {C::LinjeJamfor, {634, 6, 0, 620}},    {C::LabelEgen, {642, 14, 270, 20}},
    {C::EgenJamfor, {918, 6, 90, 32}},     {C::OlikaSlump, {642, 42, 366, 32}},
    {C::Starta, {642, 78, 118, 32}},       {C::Paus, {766, 78, 118, 32}},
    {C::Fortsatt, {890, 78, 118, 32}},     {C::Forklaring, {642, 118, 366, 140}},
    {C::LabelSvar, {642, 274, 270, 20}},   {C::SvarX, {918, 266, 90, 32}},
    {C::Kontrollera, {642, 302, 180, 32}}, {C::VisaGasen, {828, 302, 180, 32}},
    {C::Utlatande, {642, 340, 366, 120}},  {C::Lage, {642, 466, 366, 100}},
    {C::Stang, {888, 592, 120, 32}},
}};

// The gases' tick boxes of "Kör serie" in the order of the choices, row by row, `columns` to a
// row, each `width` px wide and 37 px high, 38 px a row, the first from `left`, `top` px.
template <std::size_t N>
constexpr std::array<MovedControl, N> GasTicks(int columns, int left, int top, int width) {
    constexpr std::array<std::string_view, kGasChoiceCount> kTicks = {
        S::Gas0, S::Gas1,  S::Gas2,  S::Gas3,  S::Gas4,  S::Gas5,  S::Gas6,  S::Gas7,  S::Gas8,
        S::Gas9, S::Gas10, S::Gas11, S::Gas12, S::Gas13, S::Gas14, S::Gas15, S::Gas16, S::Gas17};
    std::array<MovedControl, N> ticks{};
    for (std::size_t i = 0; i < N; ++i) {
        const int choice = static_cast<int>(i);
        ticks[i] = {kTicks[i],
                    {left + ((choice % columns) * (width + 6)), top + ((choice / columns) * 38),
                     width, 37}};
    }
    return ticks;
}

// "Kör serie"'s controls other than its tick boxes, then its tick boxes, as one form.
template <std::size_t Rest, std::size_t Ticks>
constexpr std::array<MovedControl, Rest + Ticks>
WithTicks(const std::array<MovedControl, Rest>& rest,
          const std::array<MovedControl, Ticks>& ticks) {
    std::array<MovedControl, Rest + Ticks> all{};
    for (std::size_t i = 0; i < Rest; ++i) {
        all[i] = rest[i];
    }
    for (std::size_t i = 0; i < Ticks; ++i) {
        all[Rest + i] = ticks[i];
    }
    return all;
}

inline constexpr auto kGasTicks = static_cast<std::size_t>(kGasChoiceCount);

// "Kör serie" on a phone held upright, 386 x 660 px, so that with its title bar it stands at
// its own size within the main window: the gases in two columns of nine, then the entries
// beside their captions (each caption on up to two lines), the tube, the progress, the status
// and the commands at the foot.
inline constexpr std::array<MovedControl, 12 + kGasTicks> kSeriesUpright =
    WithTicks(std::array<MovedControl, 12>{{
                  {S::Gaser, {6, 6, 374, 369}},
                  {S::LabelMassa, {8, 381, 274, 37}},
                  {S::EgenMassa, {290, 381, 88, 37}},
                  {S::Label1, {8, 422, 274, 37}},
                  {S::Antal, {290, 422, 88, 37}},
                  {S::Label2, {8, 463, 274, 37}},
                  {S::Fro, {290, 463, 88, 37}},
                  {S::Ror, {8, 504, 370, 36}},
                  {S::Forlopp, {8, 544, 370, 20}},
                  {S::SerieStatus, {8, 570, 370, 40}},
                  {S::Kor, {152, 616, 110, 37}},
                  {S::Avbryt, {268, 616, 110, 37}},
              }},
              GasTicks<kGasTicks>(2, 14, 26, 176));

// "Kör serie" on a phone on its side, 840 x 318 px, so that with its title bar it stands at
// its own size within the main window: the gases in three columns of six with the tube and
// the progress under them, and at their right the entries beside their captions, the status
// and the commands.
inline constexpr std::array<MovedControl, 12 + kGasTicks> kSeriesOnSide =
    WithTicks(std::array<MovedControl, 12>{{
                  {S::Gaser, {6, 6, 546, 255}},
                  {S::Ror, {8, 267, 544, 22}},
                  {S::Forlopp, {8, 293, 544, 20}},
                  {S::LabelMassa, {560, 6, 184, 37}},
                  {S::EgenMassa, {748, 6, 88, 37}},
                  {S::Label1, {560, 47, 184, 37}},
                  {S::Antal, {748, 47, 88, 37}},
                  {S::Label2, {560, 88, 184, 37}},
                  {S::Fro, {748, 88, 88, 37}},
                  {S::SerieStatus, {560, 131, 276, 138}},
                  {S::Kor, {610, 275, 110, 37}},
                  {S::Avbryt, {726, 275, 110, 37}},
              }},
              GasTicks<kGasTicks>(3, 14, 26, 174));

} // namespace vindeka::gasforms
