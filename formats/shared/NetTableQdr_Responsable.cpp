#include "formats/shared/NetTableQdr_Responsable.h"

namespace formats::shared {

namespace ms = model::shared;
using P = TypeProduitQuorvel;

TRef<core::IErreur> TNetResponsable::DeserialiserArticle(const TypeNetResponsable& N, TypeResponsable& X,
                                                         TypeNetCommande ACommande) {
  TRef<core::IErreur> erreur;
  auto* authentifiants = FBaseXi->GetTable<ms::TXiAuthentifiant>();
  X.Ident = N.Ident;
  X.Nom = N.Nom;
  X.Prenoms = N.Prenoms;
  X.NumeroSituation =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiSituation>(), N.IdentSituation, false, FXi, erreur);
  X.NumeroCivilite =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiCivilite>(), N.IdentCivilite, false, FXi, erreur);
  X.NumeroProfession =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiProfession>(), N.IdentProfession, false, FXi, erreur);
  X.IdentSconet = N.IdentSconet;
  X.EstDelegue = BooleenStocke(N.EstDelegue);
  X.DestinataireInfosGenerales = BooleenStocke(N.DestinataireInfosGenerales);
  X.NbEnfantsACharge = N.NbEnfantsACharge;
  X.NbEnfantsSecondDegre = N.NbEnfantsSecondDegre;
  X.NbEnfantsEtablissement = N.NbEnfantsEtablissement;
  X.NumeroAuthentifiant = IdentEnNumeroDeserialisation(authentifiants, N.IdentAuthentifiant, true, FXi, erreur);
  X.NumeroAuthentifiantENT = IdentEnNumeroDeserialisation(authentifiants, N.IdentAuthentifiantENT, true, FXi, erreur);
  X.NumeroAuthentifiantCAS =
      IdentEnNumeroDeserialisation(authentifiants, N.IdentAuthentifiantCAS, false, FXi, erreur);
  X.NumeroCoordonnees =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiCoordonnees>(), N.IdentCoordonnees, false, FXi, erreur);
  if (ACommande == TypeNetCommande::C) X.EstExtrait = true;
  return erreur;
}

TRef<core::IErreur> TNetResponsable::SerialiserArticle(const TypeResponsable& X, TypeNetResponsable& N,
                                                       TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  auto* authentifiants = FBaseXi->GetTable<ms::TXiAuthentifiant>();
  N.Ident = X.Ident;
  N.Nom = X.Nom;
  N.Prenoms = X.Prenoms;
  N.IdentSituation =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiSituation>(), X.NumeroSituation, false, FXi, erreur);
  N.IdentCivilite =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiCivilite>(), X.NumeroCivilite, false, FXi, erreur);
  N.IdentProfession =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiProfession>(), X.NumeroProfession, false, FXi, erreur);
  N.IdentSconet = X.IdentSconet;
  N.EstDelegue = X.EstDelegue;
  N.DestinataireInfosGenerales = X.DestinataireInfosGenerales;
  N.NbEnfantsACharge = X.NbEnfantsACharge;
  N.NbEnfantsSecondDegre = X.NbEnfantsSecondDegre;
  N.NbEnfantsEtablissement = X.NbEnfantsEtablissement;
  N.IdentAuthentifiant = NumeroEnIdentSerialisation(authentifiants, X.NumeroAuthentifiant, true, FXi, erreur);
  N.IdentAuthentifiantENT = NumeroEnIdentSerialisation(authentifiants, X.NumeroAuthentifiantENT, true, FXi, erreur);
  N.IdentAuthentifiantCAS = NumeroEnIdentSerialisation(authentifiants, X.NumeroAuthentifiantCAS, false, FXi, erreur);
  N.IdentCoordonnees =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiCoordonnees>(), X.NumeroCoordonnees, false, FXi, erreur);
  return erreur;
}

const std::vector<TRegleFormatQdr>& ReglesFormatResponsable() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 1, 14); },
       u"TNetResponsableZKTAvant1400"},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvant(v, 14, 0, 2); },
       u"TNetResponsableZKTAvant1402"},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 14, 0, 99, 0); },
       u"TNetResponsableZKTAvant1500"},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 16); },
       u"TNetResponsableZKTAvant1600"},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 17); },
       u"TNetResponsableZKTAvant1700"},
      {P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvantSur(v, 2, 12, 0); },
       u"TNetResponsableVLQAvant12_0_0"},
  };
  return regles;
}

objectdb::TNetXi* InstancierResponsable(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiResponsable, TNetResponsable>(ANetBase, u"RESPONSABLE", ReglesFormatResponsable());
}

}  // namespace formats::shared
