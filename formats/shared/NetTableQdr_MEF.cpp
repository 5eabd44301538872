#include "formats/shared/NetTableQdr_MEF.h"

namespace formats::shared {

namespace ms = model::shared;
using P = TypeProduitQuorvel;

TRef<core::IErreur> TNetMEF::DeserialiserArticle(const TypeNetMEF& N, TypeMEF& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Matricule = N.Matricule;
  X.Code = N.Code;
  X.Code2 = N.Code2;
  X.Libelle = N.Libelle;
  X.LibelleLong = N.LibelleLong;
  X.NumeroNiveau = IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiNiveau>(), N.IdentNiveau, false, FXi, erreur);
  X.NumeroMEFGEP = IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiMEFGEP>(), N.IdentMEFGEP, false, FXi, erreur);
  X.EffectifParClasse = N.EffectifParClasse;
  X.EffectifMEF = N.EffectifMEF;
  X.CreationManuelle = BooleenStocke(N.CreationManuelle);
  return erreur;
}

TRef<core::IErreur> TNetMEF::SerialiserArticle(const TypeMEF& X, TypeNetMEF& N, TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.Matricule = X.Matricule;
  N.Code = X.Code;
  N.Code2 = X.Code2;
  N.Libelle = X.Libelle;
  N.LibelleLong = X.LibelleLong;
  N.IdentNiveau = NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiNiveau>(), X.NumeroNiveau, false, FXi, erreur);
  N.IdentMEFGEP = NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiMEFGEP>(), X.NumeroMEFGEP, false, FXi, erreur);
  N.EffectifParClasse = X.EffectifParClasse;
  N.EffectifMEF = X.EffectifMEF;
  N.CreationManuelle = X.CreationManuelle;
  return erreur;
}

const std::vector<TRegleFormatQdr>& ReglesFormatMEF() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 14, 0, 99, 0); },
       u"TNetMEFZKTAvant1500"},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 17); }, u"TNetMEFZKTAvant1700"},
      {P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvant(v, 10, 0, 1); },
       u"TNetMEFVLQAvant10_0_1"},
      {P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvant(v, 11, 0, 0); },
       u"TNetMEFVLQAvant11_0_0"},
      {P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 12); },
       u"TNetMEFVLQAvant12_0_0"},
  };
  return regles;
}

objectdb::TNetXi* InstancierMEF(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiMEF, TNetMEF>(ANetBase, u"MEF", ReglesFormatMEF());
}

}  // namespace formats::shared
