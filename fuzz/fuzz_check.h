// How a fuzz target states a property: a failed check stops the run as a
// crash, so libFuzzer keeps the input that broke it.
#pragma once

#include <cstring>

#include "model/document.h"

namespace picoran::fuzz {

inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// The two documents' images, byte for byte.
inline bool SameDocument(const StageDocument& a, const StageDocument& b) {
    return std::memcmp(Bytes(a), Bytes(b), kDocumentSize) == 0;
}

}  // namespace picoran::fuzz
