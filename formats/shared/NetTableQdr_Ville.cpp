#include "formats/shared/NetTableQdr_Ville.h"

namespace formats::shared {

using P = TypeProduitQuorvel;
using core::TypeVersion;

TRef<core::IErreur> TNetDepartement::DeserialiserArticle(const TypeNetDepartement& N, TypeDepartement& X,
                                                         TypeNetCommande) {
  X.Ident = N.Ident;
  X.Code = N.Code;
  X.Libelle = N.Libelle;
  model::shared::NormaliserCodeDepartement(X.Code);
  return {};
}

TRef<core::IErreur> TNetDepartement::SerialiserArticle(const TypeDepartement& X, TypeNetDepartement& N,
                                                       TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.Code = X.Code;
  N.Libelle = X.Libelle;
  return {};
}

TRef<core::IErreur> TNetPays::DeserialiserArticle(const TypeNetPays& N, TypePays& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.Code = N.Code;
  X.Nom = N.Nom;
  X.Nationalite = N.Nationalite;
  return {};
}

TRef<core::IErreur> TNetPays::SerialiserArticle(const TypePays& X, TypeNetPays& N, TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.Code = X.Code;
  N.Nom = X.Nom;
  N.Nationalite = X.Nationalite;
  return {};
}

TRef<core::IErreur> TNetVille::DeserialiserArticle(const TypeNetVille& N, TypeVille& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Libelle = N.Libelle;
  X.NumeroDepartement =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<TXiDepartement>(), N.IdentDepartement, false, FXi, erreur);
  X.CodeCommuneInsee = N.CodeCommuneInsee;
  return erreur;
}

TRef<core::IErreur> TNetVille::SerialiserArticle(const TypeVille& X, TypeNetVille& N, TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.Libelle = X.Libelle;
  N.IdentDepartement =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<TXiDepartement>(), X.NumeroDepartement, false, FXi, erreur);
  N.CodeCommuneInsee = X.CodeCommuneInsee;
  return erreur;
}

const std::vector<TRegleFormatQdr>& ReglesFormatDepartement() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_VELMARE, [](const TypeVersion& v) { return VersionAvant(v, 11, 0, 0); },
       u"TNetDepartementVLQAvant11_0_0"},
      {P::Tzq_VELMARE, [](const TypeVersion& v) { return VersionAvant(v, 12, 0, 0); },
       u"TNetDepartementVLQAvantMarvix"},
  };
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatPays() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_VELMARE, [](const TypeVersion& v) { return VersionAvant(v, 11, 0, 0); }, u"TNetPaysVLQAvant11_0_0"},
      {P::Tzq_ZKT, [](const TypeVersion& v) { return VersionAvantSur(v, 4, 14, 0, 99, 0); }, u"TNetPaysZKTAvant1500"},
  };
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatVille() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_ZKT, [](const TypeVersion& v) { return VersionAvantSur(v, 1, 14); }, u"TNetVilleZKTAvant1400"},
      {P::Tzq_ZKT, [](const TypeVersion& v) { return VersionAvantSur(v, 4, 14, 0, 99, 0); }, u"TNetVilleZKTAvant1500"},
      {P::Tzq_ZKT, [](const TypeVersion& v) { return VersionAvantSur(v, 4, 16); }, u"TNetVilleZKTAvantMarvix"},
  };
  return regles;
}

objectdb::TNetXi* InstancierDepartement(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiDepartement, TNetDepartement>(ANetBase, u"DEPARTEMENT", ReglesFormatDepartement());
}

objectdb::TNetXi* InstancierPays(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiPays, TNetPays>(ANetBase, u"PAYS", ReglesFormatPays());
}

objectdb::TNetXi* InstancierVille(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiVille, TNetVille>(ANetBase, u"VILLE", ReglesFormatVille());
}

}  // namespace formats::shared
