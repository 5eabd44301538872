#include "formats/shared/NetTableQdr_Contraintes.h"

namespace formats::shared {

namespace {

using TypeJours = model::shared::TypeJoursSemaine;

// The fields both constraint records share, from A to B; a stored flag
// reads as the row's Boolean and the days' set as its one-byte image.
template <class A, class B>
void CopierCommun(const A& a, B& b) {
  b.Ident = a.Ident;
  if constexpr (std::is_same_v<decltype(b.JoursConcernesDemiPension), core::Byte>) {
    b.TravailEnDemiJournee = a.TravailEnDemiJournee;
    a.JoursConcernesDemiPension.VersOctets(&b.JoursConcernesDemiPension);
  } else {
    b.TravailEnDemiJournee = BooleenStocke(a.TravailEnDemiJournee);
    b.JoursConcernesDemiPension = TypeJours::DepuisOctets(&a.JoursConcernesDemiPension);
  }
  b.MaxHeuresParJour = a.MaxHeuresParJour;
  b.MaxHeuresMatin = a.MaxHeuresMatin;
  b.MaxHeuresApresMidi = a.MaxHeuresApresMidi;
  b.MaxMatinsTravailles = a.MaxMatinsTravailles;
  b.MaxApresMidisTravailles = a.MaxApresMidisTravailles;
  b.JoursEcourtesAuPlusTotGarantis = a.JoursEcourtesAuPlusTotGarantis;
  b.NombreHeuresEcourteesAuPlusTot = a.NombreHeuresEcourteesAuPlusTot;
  b.JoursEcourtesAuPlusTardGarantis = a.JoursEcourtesAuPlusTardGarantis;
  b.NombreHeuresEcourteesAuPlusTard = a.NombreHeuresEcourteesAuPlusTard;
}

template <class A, class B>
void CopierProfesseur(const A& a, B& b) {
  CopierCommun(a, b);
  b.JoursLibresGarantis = a.JoursLibresGarantis;
  b.DemiJoursLibresGarantis = a.DemiJoursLibresGarantis;
}

}  // namespace

TRef<core::IErreur> TNetContraintesClasse::DeserialiserArticle(const TypeNetContraintesClasse& N,
                                                               TypeContraintesClasse& X, TypeNetCommande) {
  CopierCommun(N, X);
  return {};
}

TRef<core::IErreur> TNetContraintesClasse::SerialiserArticle(const TypeContraintesClasse& X,
                                                             TypeNetContraintesClasse& N, TypeNetCommande, Cardinal) {
  CopierCommun(X, N);
  return {};
}

TRef<core::IErreur> TNetContraintesProfesseur::DeserialiserArticle(const TypeNetContraintesProfesseur& N,
                                                                   TypeContraintesProfesseur& X, TypeNetCommande) {
  CopierProfesseur(N, X);
  return {};
}

TRef<core::IErreur> TNetContraintesProfesseur::SerialiserArticle(const TypeContraintesProfesseur& X,
                                                                 TypeNetContraintesProfesseur& N, TypeNetCommande,
                                                                 Cardinal) {
  CopierProfesseur(X, N);
  return {};
}

objectdb::TNetXi* InstancierContraintesClasse(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiContraintesClasse, TNetContraintesClasse>(ANetBase, u"CONTRAINTESCLASSE");
}

objectdb::TNetXi* InstancierContraintesProfesseur(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiContraintesProfesseur, TNetContraintesProfesseur>(ANetBase,
                                                                                    u"CONTRAINTESPROFESSEUR");
}

}  // namespace formats::shared
