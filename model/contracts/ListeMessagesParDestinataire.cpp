#include "model/contracts/ListeMessagesParDestinataire.h"

#include "model/contracts/MessageAEnvoyer.h"
#include "objectdb/ObjetsReseau.h"

namespace model::contracts {

namespace {
// At start-up: a list read back anywhere in the program rebuilds its messages.
const bool kDeclare = (TListeMessagesParDestinataire::DeclarerMessagesReconnus(), true);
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

void TListeMessagesParDestinataire::DeclarerMessagesReconnus() {
  core::TObjetSerialisable::Declarer<TListeMessagesParDestinataire>();
  core::TObjetSerialisable::Declarer<TMessageEchecArchivage>();
  core::TObjetSerialisable::Declarer<TMessageEchecSauvegarde>();
  core::TObjetSerialisable::Declarer<TMessageAvertissementSMS>();
}

core::String TListeMessagesParDestinataire::SerialiserVersXML() {
  core::TMemoryStream flux;
  {
    auto f = core::Creer<TFormateurTexteMessages>(&flux);
    core::TFSComplet::Format()->SerialiserObjet(this, f.get());
  }
  const auto& o = flux.Donnees();
  return core::DecoderTexte(o.data(), o.size(), core::TEncodage::Utf8);
}

void TListeMessagesParDestinataire::DeserialiserDepuisXML(const core::String& AXMLString) {
  const std::string octets = core::EncoderTexte(AXMLString, core::TEncodage::Utf8);
  core::TMemoryStream flux(std::vector<uint8_t>(octets.begin(), octets.end()));
  auto f = core::Creer<TFormateurTexteMessages>(&flux);
  core::TFSComplet::Format()->DeserialiserObjet(this, f.get());
}

TFormateurTexteMessages::TFormateurTexteMessages(core::TStream* AStream, bool AAvecExceptions)
    : core::TCustomFormateurTexte(core::TEncodage::Utf8, AAvecExceptions, AStream, false, u"\uFEFF") {}

core::Integer TFormateurTexteMessages::WriteText(const core::String& ATexte) {
  return core::TCustomFormateurTexte::WriteText(ATexte + u'|');
}

core::Integer TFormateurTexteMessages::ReadText(core::String& ATexte) {
  core::TStream* flux = GetStream();
  if (flux->Position() == 0) {
    std::string octets(static_cast<size_t>(flux->GetSize()), '\0');
    octets.resize(static_cast<size_t>(flux->Read(octets.data(), static_cast<int64_t>(octets.size()))));
    const bool bom = octets.rfind("\xEF\xBB\xBF", 0) == 0;
    const size_t debut = bom ? 3 : 0;
    FTexte = core::DecoderTexte(reinterpret_cast<const uint8_t*>(octets.data()) + debut, octets.size() - debut,
                                core::TEncodage::Utf8);
    FPositionLecture = 0;
  }
  const size_t fin = FTexte.find(u'|', FPositionLecture);
  if (fin == core::String::npos) {
    ATexte.clear();
    if (FWithExceptions) throw core::EReadError();
    return -1;
  }
  ATexte.assign(FTexte, FPositionLecture, fin - FPositionLecture);
  FPositionLecture = fin + 1;
  return static_cast<core::Integer>(ATexte.size());
}

}  // namespace model::contracts
