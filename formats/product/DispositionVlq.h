#pragma once
// The document of the product layout, generated from the code that reads
// and writes it: each product table in its order with its stored name,
// class and record, field by field (name, type, declared width, reference
// target), then each product parameter block with its record. A copy is checked in beside the code (DispositionVlq.txt) and a
// test fails when the generated text differs from it, so that a change of a
// stored record cannot go unnoticed; the simulated database server reads the
// same code. The digest of the document is written in each base and
// checked on reading.
#include <vector>

#include "core/Types.h"

namespace formats::product {

struct TTableRegistreVlq;
struct TBlocRegistreVlq;

// The document, lines ending with "\n": of the product tables and blocks,
// or of the tables and blocks given.
core::String DocumentDispositionVlq();
core::String DocumentDispositionVlq(const std::vector<TTableRegistreVlq>& ATables);
core::String DocumentDispositionVlq(const std::vector<TTableRegistreVlq>& ATables,
                                    const std::vector<TBlocRegistreVlq>& ABlocs);
// The SHA-256 of the document's UTF-8 bytes, 64 hexadecimal digits.
const core::String& EmpreinteDispositionVlq();

}  // namespace formats::product
