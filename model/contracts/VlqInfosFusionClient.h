#pragma once
// The merge counters of an import, per table class name ("TXiDevoir").
// They travel over the wire to the caller of the import service.
//
// Stored form: the base part of TObjetSerialisable; the number of entries
// (Integer); per entry, in key order, the key (String) then the four
// counters (Integer each) in the record's order. Reading empties the
// dictionary first; a repeated key keeps its last record; a stream that ends
// early raises the formatter's error and leaves the entries read so far.
#include <map>

#include "model/contracts/Type_InfosFusionClient.h"
#include "core/ObjetSerialisable.h"

namespace model::contracts {

using core::String;
using TListeInfosFusion = std::map<String, TypeInfosFusionClient>;

class TVlqInfosFusionClient : public core::TObjetSerialisable {
  QUORVEL_CLASSE(TVlqInfosFusionClient, core::TObjetSerialisable)

 public:
  explicit TVlqInfosFusionClient(bool ADetacher = false) : core::TObjetSerialisable(ADetacher) {}
  // A new object, not detached, holding a copy of the other's entries.
  explicit TVlqInfosFusionClient(const TVlqInfosFusionClient& AInfosFusionClient);

  void AjouterOuAssignerUneInfoFusionClient(const String& AClassNameXi, const TypeInfosFusionClient& AInfoFusionClient);
  // Four zeros for a key never set.
  void GetInfoFusionClient(const String& ANomDonnee, TypeInfosFusionClient& AInfoFusionClient) const;
  void Vider() { FListeInfosFusion.clear(); }
  const TListeInfosFusion& GetListe() const { return FListeInfosFusion; }

  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 private:
  TListeInfosFusion FListeInfosFusion;
};

}  // namespace model::contracts
