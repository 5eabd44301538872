#include "formats/shared/NetTableQdr_MEF.h"

#include "core/MetaInfo.h"
#include "core/ProprietesPubliees.h"
#include "objectdb/NetXi.h"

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

// ---- older layouts ----

QUORVEL_TAILLE_BRUTE(TypeNetMEFZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetMEFZKTAvant1500, Code, 16);
QUORVEL_CHAMP_BRUT(TypeNetMEFZKTAvant1500, Code2, 23);
QUORVEL_CHAMP_BRUT(TypeNetMEFZKTAvant1500, Libelle, 29);
QUORVEL_CHAMP_BRUT(TypeNetMEFZKTAvant1500, LibelleLong, 36);
QUORVEL_CHAMP_BRUT(TypeNetMEFZKTAvant1500, IdentNiveau, 80);
QUORVEL_CHAMP_BRUT(TypeNetMEFZKTAvant1500, CreationManuelle, 96);
QUORVEL_TAILLE_BRUTE(TypeNetMEFZKTAvant1700);
QUORVEL_CHAMP_BRUT(TypeNetMEFZKTAvant1700, Code, 28);
QUORVEL_CHAMP_BRUT(TypeNetMEFZKTAvant1700, Code2, 42);
QUORVEL_CHAMP_BRUT(TypeNetMEFZKTAvant1700, Libelle, 54);
QUORVEL_CHAMP_BRUT(TypeNetMEFZKTAvant1700, LibelleLong, 68);
QUORVEL_CHAMP_BRUT(TypeNetMEFZKTAvant1700, IdentNiveau, 150);
QUORVEL_CHAMP_BRUT(TypeNetMEFZKTAvant1700, CreationManuelle, 166);
QUORVEL_TAILLE_BRUTE(TypeNetMEFVLQAvant10_0_1);
QUORVEL_CHAMP_BRUT(TypeNetMEFVLQAvant10_0_1, Code2, 11);
QUORVEL_CHAMP_BRUT(TypeNetMEFVLQAvant10_0_1, Libelle, 18);
QUORVEL_TAILLE_BRUTE(TypeNetMEFVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetMEFVLQAvant11_0_0, Code2, 11);
QUORVEL_CHAMP_BRUT(TypeNetMEFVLQAvant11_0_0, Libelle, 18);
QUORVEL_CHAMP_BRUT(TypeNetMEFVLQAvant11_0_0, Matricule, 59);
QUORVEL_TAILLE_BRUTE(TypeNetMEFVLQAvant12_0_0);
QUORVEL_CHAMP_BRUT(TypeNetMEFVLQAvant12_0_0, Code2, 18);
QUORVEL_CHAMP_BRUT(TypeNetMEFVLQAvant12_0_0, LibelleLong, 32);
QUORVEL_CHAMP_BRUT(TypeNetMEFVLQAvant12_0_0, Matricule, 114);

namespace {

// Both timetabling layouts: every field, references with zero allowed.
template <class Stocke>
TRef<core::IErreur> LireMEFZKT(TBaseXi* ABaseXi, const TXiClientServeur_* AXi, const Stocke& N, TypeMEF& X) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Matricule = N.Matricule.VersChaine();
  X.Code = N.Code.VersChaine();
  X.Code2 = N.Code2.VersChaine();
  X.Libelle = N.Libelle.VersChaine();
  X.LibelleLong = N.LibelleLong.VersChaine();
  X.NumeroNiveau = IdentEnNumeroDeserialisation(ABaseXi->GetTable<ms::TXiNiveau>(), N.IdentNiveau, false, AXi, erreur);
  X.NumeroMEFGEP = IdentEnNumeroDeserialisation(ABaseXi->GetTable<ms::TXiMEFGEP>(), N.IdentMEFGEP, false, AXi, erreur);
  X.EffectifParClasse = N.EffectifParClasse;
  X.EffectifMEF = N.EffectifMEF;
  X.CreationManuelle = BooleenStocke(N.CreationManuelle);
  return erreur;
}

// The key step of this product's old rows, their fields taken: a row whose
// code pair a row read earlier holds is dropped, its ident translated to
// that row's; any other translates to itself.
TRef<core::IErreur> EtapeCleMEF(TNetXiQdr& ANetXi, Cardinal AIdentStocke, const TypeMEF& X) {
  auto* table = static_cast<TXiMEF*>(ANetXi.Xi());
  const Cardinal existant = table->NumeroArticleDeCodeEtCode2(X.Code, X.Code2);
  const Cardinal cible = existant != 0 ? table->Lire(existant)->Ident : AIdentStocke;
  if (core::TDictionnaireConvertisseurs* dictionnaire = ANetXi.Convertisseurs()) {
    try {
      dictionnaire->AjouterTranslation(kTranslateurMEFAvant12, AIdentStocke, cible);
    } catch (const core::EDoublonsNonAutorises&) {
      // An ident stored twice keeps its first translation; the reading
      // loop reports the second row's ident.
    }
  }
  if (existant != 0) return core::CreerRef<objectdb::TErreurAbandonLectureArticle>();
  return {};
}

}  // namespace

TRef<core::IErreur> TNetMEFZKTAvant1500::DeserialiserArticle(const TypeNetMEFZKTAvant1500& N, TypeMEF& X,
                                                             TypeNetCommande) {
  return LireMEFZKT(FBaseXi, FXi, N, X);
}

TRef<core::IErreur> TNetMEFZKTAvant1700::DeserialiserArticle(const TypeNetMEFZKTAvant1700& N, TypeMEF& X,
                                                             TypeNetCommande) {
  return LireMEFZKT(FBaseXi, FXi, N, X);
}

TRef<core::IErreur> TNetMEFVLQAvant10_0_1::DeserialiserArticle(const TypeNetMEFVLQAvant10_0_1& N, TypeMEF& X,
                                                               TypeNetCommande) {
  X.Ident = N.Ident;
  X.Code = N.Code.VersChaine();
  X.Code2 = N.Code2.VersChaine();
  X.LibelleLong = N.Libelle.VersChaine();
  return EtapeCleMEF(*this, N.Ident, X);
}

TRef<core::IErreur> TNetMEFVLQAvant11_0_0::DeserialiserArticle(const TypeNetMEFVLQAvant11_0_0& N, TypeMEF& X,
                                                               TypeNetCommande c) {
  if (c == TypeNetCommande::S) return {};
  X.Ident = N.Ident;
  X.Code = N.Code.VersChaine();
  X.Code2 = N.Code2.VersChaine();
  X.LibelleLong = N.Libelle.VersChaine();
  X.Matricule = N.Matricule.VersChaine();
  return EtapeCleMEF(*this, N.Ident, X);
}

TRef<core::IErreur> TNetMEFVLQAvant12_0_0::DeserialiserArticle(const TypeNetMEFVLQAvant12_0_0& N, TypeMEF& X,
                                                               TypeNetCommande) {
  X.Ident = N.Ident;
  X.Code = N.Code.VersChaine();
  X.Code2 = N.Code2.VersChaine();
  X.LibelleLong = N.LibelleLong.VersChaine();
  X.Matricule = N.Matricule.VersChaine();
  return EtapeCleMEF(*this, N.Ident, X);
}

namespace {
bool VlqAvant12(const core::TypeVersion& v) { return VersionAvantSur(v, 4, 12); }
}  // namespace

const std::vector<TRegleFormatQdr>& ReglesFormatMEF() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 14, 0, 99, 0); },
       u"TNetMEFZKTAvant1500", &ClasseNetXi<TNetMEFZKTAvant1500>},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 17); }, u"TNetMEFZKTAvant1700",
       &ClasseNetXi<TNetMEFZKTAvant1700>},
      {P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvant(v, 10, 0, 1); },
       u"TNetMEFVLQAvant10_0_1", &ClasseNetXi<TNetMEFVLQAvant10_0_1>},
      {P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvant(v, 11, 0, 0); },
       u"TNetMEFVLQAvant11_0_0", &ClasseNetXi<TNetMEFVLQAvant11_0_0>},
      {P::Tzq_VELMARE, &VlqAvant12, u"TNetMEFVLQAvant12_0_0", &ClasseNetXi<TNetMEFVLQAvant12_0_0>},
  };
  return regles;
}

objectdb::TNetXi* InstancierMEF(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r = InstancierSelonRegles<TXiMEF, TNetMEF>(ANetBase, u"MEF", ReglesFormatMEF());
  if (ANetBase.GetProduitLu() == P::Tzq_VELMARE && VlqAvant12(ANetBase.GetVersion())) {
    auto* table = dynamic_cast<TNetXiCommunProduits*>(r);
    core::TDictionnaireConvertisseurs* dictionnaire = table ? table->Convertisseurs() : nullptr;
    if (dictionnaire && !dictionnaire->ContainsKey(kTranslateurMEFAvant12))
      dictionnaire->AjouterTranslateurCardinal(kTranslateurMEFAvant12);
  }
  return r;
}

}  // namespace formats::shared
