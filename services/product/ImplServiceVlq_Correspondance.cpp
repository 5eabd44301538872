#include "services/product/ImplServiceVlq_Correspondance.h"

#include "model/assessment/TableVlq_Correspondance.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/FormesOperations.h"

namespace services::product {

namespace as = model::assessment;

namespace {

as::TXiCorrespondance& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiCorrespondance(); }

// The kind chooses the table the reference is checked in: a kind outside
// the map would leave the Ident unchecked.
as::TypeCorrespondanceRessourceZkT GenreValide(as::TypeCorrespondanceRessourceZkT AGenre) {
  if (AGenre > as::TypeCorrespondanceRessourceZkT::GroupeZkT) throw core::ERangeError();
  return AGenre;
}

}  // namespace

TServiceCorrespondance::TResultat TServiceCorrespondance::CreerSurModele(const mc::TypeCorrespondance& ACorrespondance,
                                                                         Cardinal& ANumeroCree) {
  const as::TypeCorrespondance& c = LigneDe<as::TypeCorrespondance>(ACorrespondance);
  GenreValide(c.Genre);
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), c);
  return {};
}

TServiceCorrespondance::TResultat TServiceCorrespondance::Creer(Cardinal AIdentVLQ, const core::String& ALibelle1ZkT,
                                                                const core::String& ALibelle2ZkT,
                                                                mc::TypeCorrespondanceRessourceZkT AGenre,
                                                                Cardinal& ANumeroCree) {
  const auto genre = GenreValide(shared::Enumere<as::TypeCorrespondanceRessourceZkT>(AGenre));
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](as::TypeCorrespondance& c) {
    c.IdentVLQ = AIdentVLQ;
    c.Libelle1ZkT = ALibelle1ZkT;
    c.Libelle2ZkT = ALibelle2ZkT;
    c.Genre = genre;
  });
  return {};
}

TServiceCorrespondance::TResultat TServiceCorrespondance::Supprimer(Cardinal ANumeroCorrespondance) {
  as::TXiCorrespondance& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroCorrespondance, false);
  t.DetruireCS(ANumeroCorrespondance);
  return {};
}

TServiceCorrespondance::TResultat TServiceCorrespondance::SupprimerTableau(
    const core::TCardinalDynArray& ATableauCorrespondances, TOption AOption) {
  return shared::OperationTableau(shared::TypeResultatTableau::Suppression, &Table(FBaseXiVlq), ATableauCorrespondances,
                                  AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
