#pragma once
// TListeMessagesParDestinataire: the messages kept for one recipient, in the
// order added; each is a result object and travels as a serialized
// interface (class name and content).
//
// Serialised form, after the object's own header: the count (Integer), then
// each result (a nil one keeps its place). An object read back that is not a
// result is refused (EInterfaceNonSupportee).
#include <vector>

#include "core/ObjetSerialisable.h"
#include "core/Resultat.h"

namespace model::contracts {

class TListeMessagesParDestinataire : public core::TObjetSerialisable {
  QUORVEL_CLASSE(TListeMessagesParDestinataire, core::TObjetSerialisable)

 public:
  explicit TListeMessagesParDestinataire(bool ADetacher = false);

  // The index of the new element.
  core::Integer AjouterElement(const core::TRef<core::IResultat>& AElement);
  const std::vector<core::TRef<core::IResultat>>& GetListe() const { return FListe; }
  core::Integer NombreElements() const { return static_cast<core::Integer>(FListe.size()); }
  // A new list holding the same results (shared, not copied).
  core::TPossede<TListeMessagesParDestinataire> Dupliquer() const;

  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 private:
  std::vector<core::TRef<core::IResultat>> FListe;
};

}  // namespace model::contracts
