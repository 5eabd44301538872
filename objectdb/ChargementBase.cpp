#include "objectdb/ChargementBase.h"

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

}  // namespace objectdb
