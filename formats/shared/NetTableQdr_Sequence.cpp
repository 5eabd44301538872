#include "formats/shared/NetTableQdr_Sequence.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;

QUORVEL_TAILLE_BRUTE(TypeNetSequence);
QUORVEL_CHAMP_BRUT(TypeNetSequence, PlaceDebut, 10);
QUORVEL_CHAMP_BRUT(TypeNetSequence, DureeSequence, 14);
QUORVEL_TAILLE_BRUTE(TypeNetSequenceVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetSequenceVLQAvant11_0_0, PlaceDebut, 8);
QUORVEL_TAILLE_BRUTE(TypeNetSequenceGrille);
QUORVEL_CHAMP_BRUT(TypeNetSequenceGrille, AffichageSequence, 12);
QUORVEL_TAILLE_BRUTE(TypeNetSequenceGrilleVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetSequenceGrilleVLQAvant11_0_0, AffichageSequence, 7);
QUORVEL_TAILLE_BRUTE(TypeNetPonderation);
QUORVEL_CHAMP_BRUT(TypeNetPonderation, DepuisSTSWEB, 20);
QUORVEL_TAILLE_BRUTE(TypeNetPonderationZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetPonderationZKTAvant1500, Numerateur, 8);
QUORVEL_CHAMP_BRUT(TypeNetPonderationZKTAvant1500, DepuisSTSWEB, 24);

namespace {

using ms::TypeDestinationLibelle;

void LireAffichage(const core::Byte (&AStocke)[2], TypeSequenceGrille& AXi) {
  AXi.AffichageSequence[TypeDestinationLibelle::PourEcran] = AStocke[0] != 0;
  AXi.AffichageSequence[TypeDestinationLibelle::PourImpression] = AStocke[1] != 0;
}

template <class N>
void LirePonderation(const N& ANet, TypePonderation& AXi) {
  AXi.Ident = ANet.Ident;
  AXi.Numerateur = ANet.Numerateur;
  AXi.Denominateur = ANet.Denominateur;
  AXi.DepuisSTSWEB = ANet.DepuisSTSWEB != 0;
}

template <class TableXi>
objectdb::TNetXi* InstancierDe(TNetBaseQdr& ANetBase, const char16_t* ANom,
                               TypeClasseNetXi (*AClasse)(P, const core::TypeVersion&)) {
  return ANetBase.AjouterNetXiDuNom(ANom, AClasse, typeid(TableXi));
}

bool AncienneBaseVLQ(P AProduit, const core::TypeVersion& AVersion) {
  return AProduit == P::Tzq_VELMARE && VersionAvant(AVersion, 11, 0, 0);
}

}  // namespace

// ---- SEQUENCE ----

TRef<core::IErreur> TNetSequence::DeserialiserArticle(const TypeNetSequence& N, TypeSequence& X, TypeNetCommande c) {
  if (c == TypeNetCommande::S) return {};
  X.Ident = N.Ident;
  X.CodeSequence = N.CodeSequence;
  X.PlaceDebut = N.PlaceDebut;
  X.DureeSequence = N.DureeSequence;
  return {};
}
TRef<core::IErreur> TNetSequence::SerialiserArticle(const TypeSequence& X, TypeNetSequence& N, TypeNetCommande c,
                                                    Cardinal) {
  if (c == TypeNetCommande::S) return {};
  N.Ident = X.Ident;
  N.CodeSequence = X.CodeSequence;
  N.PlaceDebut = X.PlaceDebut;
  N.DureeSequence = X.DureeSequence;
  return {};
}
TRef<core::IErreur> TNetSequenceVLQAvant11_0_0::DeserialiserArticle(const TypeNetSequenceVLQAvant11_0_0& N,
                                                                    TypeSequence& X, TypeNetCommande c) {
  if (c == TypeNetCommande::S) return {};
  X.Ident = N.Ident;
  X.CodeSequence = N.CodeSequence.VersChaine();  // cut to its first 2 characters
  X.PlaceDebut = N.PlaceDebut;
  X.DureeSequence = N.DureeSequence;
  return {};
}

// ---- SEQUENCEGRILLE ----

TRef<core::IErreur> TNetSequenceGrille::DeserialiserArticle(const TypeNetSequenceGrille& N, TypeSequenceGrille& X,
                                                            TypeNetCommande c) {
  if (c == TypeNetCommande::S) return {};
  X.Ident = N.Ident;
  X.Nom = N.Nom;
  LireAffichage(N.AffichageSequence, X);
  return {};
}
TRef<core::IErreur> TNetSequenceGrille::SerialiserArticle(const TypeSequenceGrille& X, TypeNetSequenceGrille& N,
                                                          TypeNetCommande c, Cardinal) {
  if (c == TypeNetCommande::S) return {};
  N.Ident = X.Ident;
  N.Nom = X.Nom;
  N.AffichageSequence[0] = X.AffichageSequence[TypeDestinationLibelle::PourEcran] ? 1 : 0;
  N.AffichageSequence[1] = X.AffichageSequence[TypeDestinationLibelle::PourImpression] ? 1 : 0;
  return {};
}
TRef<core::IErreur> TNetSequenceGrilleVLQAvant11_0_0::DeserialiserArticle(
    const TypeNetSequenceGrilleVLQAvant11_0_0& N, TypeSequenceGrille& X, TypeNetCommande c) {
  if (c == TypeNetCommande::S) return {};
  X.Ident = N.Place;  // the old row's place is its ident
  X.Nom = N.Nom.VersChaine();
  LireAffichage(N.AffichageSequence, X);
  return {};
}

// ---- PONDERATION ----

TRef<core::IErreur> TNetPonderation::DeserialiserArticle(const TypeNetPonderation& N, TypePonderation& X,
                                                         TypeNetCommande) {
  LirePonderation(N, X);
  return {};
}
TRef<core::IErreur> TNetPonderation::SerialiserArticle(const TypePonderation& X, TypeNetPonderation& N,
                                                       TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.Numerateur = X.Numerateur;
  N.Denominateur = X.Denominateur;
  N.DepuisSTSWEB = X.DepuisSTSWEB ? 1 : 0;
  return {};
}
TRef<core::IErreur> TNetPonderationZKTAvant1500::DeserialiserArticle(const TypeNetPonderationZKTAvant1500& N,
                                                                     TypePonderation& X, TypeNetCommande) {
  LirePonderation(N, X);
  return {};
}

void TGestionnaireArticlesInitiauxPonderation::GererArticlesPreExistants(bool AChercherSeulement) {
  static constexpr double kNumerateurs[] = {1, 1.25, 0.75, 1.5, 1.75, 2, 0.5};
  auto* table = Table<ms::TXiPonderation>();
  if (!table) return;
  const auto service = Service<mc::IServicePonderation>();
  bool neutre = true;
  for (const double numerateur : kNumerateurs) {
    Cardinal n = table->NumeroArticleDeNumerateurEtDenominateur(numerateur, 1);
    if (n == 0 && !AChercherSeulement)
      n = CreerParService(service, [&](auto& s, Cardinal& c) { return s.Creer(numerateur, 1, false, c); });
    if (neutre)
      table->SetNumeroPonderationNeutre(n);
    else
      table->AjouterPreExistants(n);
    neutre = false;
  }
}

// ---- selection and instanciators ----

TypeClasseNetXi ClasseNetSequence(P AProduit, const core::TypeVersion& AVersion) {
  return AncienneBaseVLQ(AProduit, AVersion) ? ClasseNetXi<TNetSequenceVLQAvant11_0_0>() : ClasseNetXi<TNetSequence>();
}
TypeClasseNetXi ClasseNetSequenceGrille(P AProduit, const core::TypeVersion& AVersion) {
  return AncienneBaseVLQ(AProduit, AVersion) ? ClasseNetXi<TNetSequenceGrilleVLQAvant11_0_0>()
                                             : ClasseNetXi<TNetSequenceGrille>();
}
TypeClasseNetXi ClasseNetPonderation(P AProduit, const core::TypeVersion& AVersion) {
  const bool ancienne = AProduit == P::Tzq_ZKT && VersionAvantSur(AVersion, 4, 14, 0, 99, 0);
  return ancienne ? ClasseNetXi<TNetPonderationZKTAvant1500>() : ClasseNetXi<TNetPonderation>();
}

objectdb::TNetXi* InstancierSequence(TNetBaseQdr& B) {
  return InstancierDe<ms::TXiSequence>(B, u"SEQUENCE", &ClasseNetSequence);
}
objectdb::TNetXi* InstancierSequenceGrille(TNetBaseQdr& B) {
  return InstancierDe<ms::TXiSequenceGrille>(B, u"SEQUENCEGRILLE", &ClasseNetSequenceGrille);
}
objectdb::TNetXi* InstancierPonderation(TNetBaseQdr& B) {
  objectdb::TNetXi* r = InstancierDe<ms::TXiPonderation>(B, u"PONDERATION", &ClasseNetPonderation);
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxPonderation>(B.GetBaseXi()));
  return r;
}

}  // namespace formats::shared
