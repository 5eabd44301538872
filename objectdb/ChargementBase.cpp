#include "objectdb/ChargementBase.h"

#include "core/InterfacesApplication.h"

namespace objectdb {

TChargementBase TChargementBase::DepuisFichiers(const String& ANomFichierControle,
                                                std::vector<TypeModeOuvertureFichier> AStrategies,
                                                IGestionResultatVerrouillageFichier* AGestionnaire) {
  TChargementBase c(TypeSourceChargement::scFichiers);
  c.FNomFichierControle = ANomFichierControle;
  c.FStrategies = std::move(AStrategies);
  c.FGestionnaire = AGestionnaire;
  return c;
}

TChargementBase TChargementBase::DepuisStream(core::IFormatter& AFormatter, bool AAuFormatFichier) {
  TChargementBase c(AAuFormatFichier ? TypeSourceChargement::scStreamFormatFichier : TypeSourceChargement::scStream);
  c.FStream = &AFormatter;
  return c;
}

void TChargementBase::InfosLues(const TInfosVersionFichier& AInfos) {
  FFormat = AInfos.Classe;
  FProduitLu = AInfos.Produit;
  FVersionLue = AInfos.Version;
}

void TChargementBase::FormatLu(TNetFormatterClass AFormat) {
  FFormat = AFormat;
  FProduitLu = AFormat ? AFormat->GetProduitQuorvel() : TypeProduitQuorvel::Tzq_NONASSIGNE;
}

void TChargementBase::AjouterMessages(const TRef<core::IErreur>& AMessages) {
  if (!AMessages) return;
  if (!FMessages)
    FMessages = AMessages;
  else
    FMessages->Add(TRef<core::IResultat>(AMessages));
}

void TChargementBase::JournaliserMessages(core::StringView ATitre) const {
  if (!FMessages) return;
  core::IResultats feuilles;
  if (FMessages->NombreFils() == 0) feuilles.push_back(TRef<core::IResultat>(FMessages));
  for (const auto& r : FMessages->Descendants())
    if (r->NombreFils() == 0) feuilles.push_back(r);
  for (const auto& r : feuilles)
    core::AjouterEvenementJournaux(u"Base", core::kPrioriteAvertissement, 1, r->GetMessage(), ATitre);
}

}  // namespace objectdb
