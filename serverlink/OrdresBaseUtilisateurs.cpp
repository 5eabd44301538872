#include "serverlink/OrdresBaseUtilisateurs.h"

#include "core/FormateurBinaire.h"
#include "core/Resultat.h"
#include "platform/Crypto.h"

namespace serverlink {

namespace {

core::IBinaryFormatter& Binaire(core::IFormatter* AFormatter) {
  auto* b = dynamic_cast<core::IBinaryFormatter*>(AFormatter);
  if (!b) throw objectdb::EExceptionNet(core::String(u"La base des utilisateurs voyage en binaire"));
  return *b;
}

void Effacer(core::TMemoryStream& AFlux) {
  auto& octets = AFlux.Donnees();
  if (!octets.empty()) platform::EffacerSecret(octets.data(), octets.size());
  AFlux.Clear();
}

const bool kOrdresDeclares = (DeclarerOrdresBaseUtilisateurs(), true);

}  // namespace

TCommandeRecupererBaseUtilisateurs::~TCommandeRecupererBaseUtilisateurs() { Effacer(FFlux); }

core::TRef<core::IResultat> TCommandeRecupererBaseUtilisateurs::TraiterOrdre() {
  Effacer(FFlux);
  return core::TRef<core::IResultat>(static_cast<core::IResultat*>(
      core::CreerRef<core::TErreur>(core::String(u"Base des utilisateurs non fournie par ce programme")).Get()));
}

void TCommandeRecupererBaseUtilisateurs::SerialiserReponse(core::IFormatter* f,
                                                           core::TypeClasseFormatSerialisation format) {
  objectdb::TCommandeReseau::SerialiserReponse(f, format);
  FFlux.SetPosition(0);
  objectdb::VerifierLu(Binaire(f).WriteStream(FFlux));
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserReponse(core::IFormatter* f,
                                                             core::TypeClasseFormatSerialisation format) {
  objectdb::TCommandeReseau::DeserialiserReponse(f, format);
  Effacer(FFlux);
  objectdb::VerifierLu(Binaire(f).ReadStream(FFlux));
  FFlux.SetPosition(0);
}

void DeclarerOrdresBaseUtilisateurs() {
  static const bool kDeclare = [] {
    core::TSerializable::Declarer<TCommandeRecupererBaseUtilisateurs>();
    return true;
  }();
  (void)kDeclare;
}

}  // namespace serverlink
