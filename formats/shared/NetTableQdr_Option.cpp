#include "formats/shared/NetTableQdr_Option.h"

namespace formats::shared {

namespace {

using P = TypeProduitQuorvel;

template <class A, class B>
void CopierOption(const A& a, B& b) {
  b.Ident = a.Ident;
  b.Option1 = a.Option1;
  b.Option2 = a.Option2;
  b.Option3 = a.Option3;
}

// This product's one older layout of a list, before 11.0.0.
std::vector<TRegleFormatQdr> ReglesAvant11(const char16_t* AClasse, TypeClasseNetXi (*ALecteur)() = nullptr) {
  return {{P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvant(v, 11, 0, 0); }, AClasse, ALecteur}};
}

}  // namespace

TRef<core::IErreur> TNetLV1::DeserialiserArticle(const TypeNetLV1& N, TypeLV1& X, TypeNetCommande c) {
  if (c == TypeNetCommande::S) return {};
  X.Ident = N.Ident;
  X.Libelle = N.Libelle;
  return {};
}

TRef<core::IErreur> TNetLV1::SerialiserArticle(const TypeLV1& X, TypeNetLV1& N, TypeNetCommande c, Cardinal) {
  if (c == TypeNetCommande::S) return {};
  N.Ident = X.Ident;
  N.Libelle = X.Libelle;
  return {};
}

TRef<core::IErreur> TNetOption::DeserialiserArticle(const TypeNetOption& N, TypeOption& X, TypeNetCommande c) {
  if (c != TypeNetCommande::S) CopierOption(N, X);
  return {};
}

TRef<core::IErreur> TNetOption::SerialiserArticle(const TypeOption& X, TypeNetOption& N, TypeNetCommande c,
                                                  Cardinal) {
  if (c != TypeNetCommande::S) CopierOption(X, N);
  return {};
}

TRef<core::IErreur> TNetOrientation::DeserialiserArticle(const TypeNetOrientation& N, TypeOrientation& X,
                                                         TypeNetCommande c) {
  if (c == TypeNetCommande::S) return {};
  X.Ident = N.Ident;
  X.Libelle = N.Libelle;
  X.Cycle = N.Cycle;
  return {};
}

TRef<core::IErreur> TNetOrientation::SerialiserArticle(const TypeOrientation& X, TypeNetOrientation& N,
                                                       TypeNetCommande c, Cardinal) {
  if (c == TypeNetCommande::S) return {};
  N.Ident = X.Ident;
  N.Libelle = X.Libelle;
  N.Cycle = X.Cycle;
  return {};
}

// ---- older layouts ----

QUORVEL_TAILLE_BRUTE(TypeNetLV1VLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetLV1VLQAvant11_0_0, Libelle, 4);
QUORVEL_TAILLE_BRUTE(TypeNetOptionVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetOptionVLQAvant11_0_0, Option1, 4);
QUORVEL_CHAMP_BRUT(TypeNetOptionVLQAvant11_0_0, Option2, 17);
QUORVEL_CHAMP_BRUT(TypeNetOptionVLQAvant11_0_0, Option3, 30);

TRef<core::IErreur> TNetLV1VLQAvant11_0_0::DeserialiserArticle(const TypeNetLV1VLQAvant11_0_0& N, TypeLV1& X,
                                                               TypeNetCommande c) {
  if (c == TypeNetCommande::S) return {};
  X.Ident = N.Ident;
  X.Libelle = N.Libelle.VersChaine();
  return {};
}

TRef<core::IErreur> TNetOptionVLQAvant11_0_0::DeserialiserArticle(const TypeNetOptionVLQAvant11_0_0& N, TypeOption& X,
                                                                  TypeNetCommande c) {
  if (c == TypeNetCommande::S) return {};
  X.Ident = N.Ident;
  X.Option1 = N.Option1.VersChaine();
  X.Option2 = N.Option2.VersChaine();
  X.Option3 = N.Option3.VersChaine();
  return {};
}

const std::vector<TRegleFormatQdr>& ReglesFormatLV1() {
  static const auto regles = ReglesAvant11(u"TNetLV1VLQAvant11_0_0", &ClasseNetXi<TNetLV1VLQAvant11_0_0>);
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatOption() {
  static const auto regles = ReglesAvant11(u"TNetOptionVLQAvant11_0_0", &ClasseNetXi<TNetOptionVLQAvant11_0_0>);
  return regles;
}

objectdb::TNetXi* InstancierLV1(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiLV1, TNetLV1>(ANetBase, u"LV1", ReglesFormatLV1());
}

objectdb::TNetXi* InstancierOption(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiOption, TNetOption>(ANetBase, u"OPTION", ReglesFormatOption());
}

TRef<core::IErreur> TNetOrientationVLQAvant11_0_0::DeserialiserArticle(const TypeNetOrientationVLQAvant11_0_0& N,
                                                                       TypeOrientation& X, TypeNetCommande c) {
  if (c == TypeNetCommande::S) return {};
  X.Ident = N.Ident;
  X.Libelle = N.Libelle.VersChaine();
  X.Cycle = N.Cycle;
  return {};
}

const std::vector<TRegleFormatQdr>& ReglesFormatOrientation() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvant(v, 11, 0, 0); },
       u"TNetOrientationVLQAvant11_0_0", &ClasseNetXi<TNetOrientationVLQAvant11_0_0>}};
  return regles;
}

objectdb::TNetXi* InstancierOrientation(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiOrientation, TNetOrientation>(ANetBase, u"ORIENTATION", ReglesFormatOrientation());
}

}  // namespace formats::shared
