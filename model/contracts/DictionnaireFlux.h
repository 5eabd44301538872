#pragma once
// TDictionnaireFlux: named streams that travel together (the files uploaded
// with one web input). The dictionary owns its streams: one replaced or
// removed is freed, and all are freed with it. Names are walked in the
// association's key order (UTF-16 code units, case-sensitive).
//
// Serialised form (binary formatter only), after the object's own header:
// the count (Integer), then per name in key order the name (string) and the
// stream (4-byte length, then its bytes). Reading empties the dictionary
// first; each stream read back is positioned at its start.
#include <vector>

#include "core/Association.h"
#include "core/FluxSerialisable.h"
#include "core/ObjetSerialisable.h"

namespace model::contracts {

class TDictionnaireFlux : public core::TObjetSerialisable {
  QUORVEL_CLASSE(TDictionnaireFlux, core::TObjetSerialisable)

 public:
  explicit TDictionnaireFlux(bool ADetacher = false);

  // Takes AStream, replacing (and freeing) an entry of that name.
  void Ajouter(const core::String& ANom, core::TPossede<core::TFluxSerialisable> AStream);
  // Stores a copy of all of AStream from its start; the caller keeps AStream.
  void Ajouter(const core::String& ANom, core::TStream& AStream);
  // No effect when absent.
  void Supprimer(const core::String& ANom);
  // The dictionary keeps ownership; nil when absent.
  core::TFluxSerialisable* Get(const core::String& ANom) const;
  // The sum of the sizes of all streams, in bytes.
  int64_t GetTaille() const;
  core::Integer Nombre() const { return FFlux.NombreCles(); }
  std::vector<core::String> Noms() const;

  // std::bad_cast when the formatter is not a binary one.
  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 private:
  core::TAssociationStringObject FFlux{true, false};
};

}  // namespace model::contracts
