// What makes a stage sound: every long block whole. The tests and the fuzz
// target hold the editing operations to it.
#pragma once

#include <string>

#include "model/document.h"

namespace picoran {

// Empty when every half of a long block has its partner of the matching kind
// inside the grid and the two agree: both empty, or both of one colour and
// shade. Otherwise the first fault found, naming its cell. Kind codes other than
// the four halves are not judged: a file may hold them and the operations carry
// them along.
std::string BlockStructureFault(const StageDocument& doc, int stage);

}  // namespace picoran
