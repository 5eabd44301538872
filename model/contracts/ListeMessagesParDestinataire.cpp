#include "model/contracts/ListeMessagesParDestinataire.h"

#include "objectdb/ObjetsReseau.h"

namespace model::contracts {

namespace {
const bool kDeclare = (core::TObjetSerialisable::Declarer<TListeMessagesParDestinataire>(), true);
}  // namespace

TListeMessagesParDestinataire::TListeMessagesParDestinataire(bool ADetacher) : core::TObjetSerialisable(ADetacher) {
  (void)kDeclare;
}

core::Integer TListeMessagesParDestinataire::AjouterElement(const core::TRef<core::IResultat>& AElement) {
  FListe.push_back(AElement);
  return NombreElements() - 1;
}

core::TPossede<TListeMessagesParDestinataire> TListeMessagesParDestinataire::Dupliquer() const {
  auto copie = core::Creer<TListeMessagesParDestinataire>();
  copie->FListe = FListe;
  return copie;
}

void TListeMessagesParDestinataire::SerialiserTout(core::IFormatter* AFormatter,
                                                   core::TypeClasseFormatSerialisation AFormat) {
  core::TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(NombreElements());
  for (const auto& m : FListe) AFormatter->SerialiserInterface(static_cast<core::IInterface*>(m.Get()), AFormat);
}

void TListeMessagesParDestinataire::DeserialiserTout(core::IFormatter* AFormatter,
                                                     core::TypeClasseFormatSerialisation AFormat) {
  core::TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  FListe.clear();
  core::Integer n = 0;
  if (AFormatter->ReadInteger(n) < 0) throw core::EReadError();
  // Each element takes at least its class name: a count beyond what remains
  // ends with the stream's read error, not with a long loop.
  for (core::Integer i = 0; i < n; ++i) {
    auto lu = AFormatter->DeserialiserInterface(AFormat);
    auto r = core::Interroger<core::IResultat>(lu.Get());
    if (lu && !r) throw objectdb::EInterfaceNonSupportee();
    FListe.push_back(r);
  }
}

}  // namespace model::contracts
