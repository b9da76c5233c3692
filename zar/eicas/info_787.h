#pragma once

#include <string>

#include "zar/draw/scene.h"

namespace zar {

struct DateTime;

/// "09:05:03"
std::string MakeTime(const DateTime& time);

/// "07 MAR 24"
std::string MakeDate(const DateTime& time);

/// The information panel of the 787-style screen. All but its clock are sample texts.
void Info787(Scene& scene, Point origin);

}  // namespace zar
