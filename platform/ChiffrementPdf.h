#pragma once
// The libqpdf side of encrypting a PDF document with its permissions, apart
// from the rest of platform/: qpdf's headers build as C++17 only under the
// sanitizer build's compiler, so this unit is compiled as C++17 and shows no
// qpdf type.
#include <memory>
#include <string>

namespace platform::pdf {

// An empty document encrypted once with a permission set (printing allowed
// or not; no changing, no copying), whose parameters documents copy.
struct TModeleChiffrement;

// Makes qpdf's own statics, so that models made after them are freed first.
void PreparerQpdf();
// AProprietaire: the owner password, which only has to be unknown.
std::shared_ptr<TModeleChiffrement> CreerModeleChiffrement(bool AImprimable, const std::string& AProprietaire);
// APdf encrypted with the model's parameters, its streams neither decoded
// nor recompressed; empty with the reason when qpdf cannot read or write it.
std::string Chiffrer(const std::string& APdf, TModeleChiffrement& AModele, std::string& AErreur);

}  // namespace platform::pdf
