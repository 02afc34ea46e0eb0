// The bytes of a document record, as a work file holds them.
#pragma once

#include <cstdint>
#include <vector>

#include "model/document.h"

namespace picoran::test {

inline std::vector<std::uint8_t> ImageOf(const StageDocument& doc) {
    return {Bytes(doc), Bytes(doc) + kDocumentSize};
}

}  // namespace picoran::test
