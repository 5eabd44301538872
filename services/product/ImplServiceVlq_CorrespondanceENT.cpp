#include "services/product/ImplServiceVlq_CorrespondanceENT.h"

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_CorrespondanceENT.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/FormesOperations.h"

namespace services::product {

namespace as = model::assessment;

namespace {
as::TXiCorrespondanceENT& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiCorrespondanceENT(); }
}  // namespace

TServiceCorrespondanceENT::TResultat TServiceCorrespondanceENT::CreerSurModele(
    const mc::TypeCorrespondanceENT& ACorrespondanceENT, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<as::TypeCorrespondanceENT>(ACorrespondanceENT));
  return {};
}

TServiceCorrespondanceENT::TResultat TServiceCorrespondanceENT::Creer(
    mc::TypeGenreRessourceCorrespondanceENT AGenreRessource, const core::String& AIdentVELMARE,
    const core::String& AIdentENT, Cardinal& ANumeroCree) {
  const core::TypeLoginCrypte login = core::HexaVersLoginCrypte(AIdentVELMARE);  // raises before any read
  const auto genre = shared::Enumere<as::TypeGenreRessourceCorrespondanceENT>(AGenreRessource);
  if (genre > as::TypeGenreRessourceCorrespondanceENT::GRCE_Responsable) throw core::ERangeError();
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](as::TypeCorrespondanceENT& c) {
    c.GenreRessource = genre;
    c.IdentVELMARE = login;
    c.IdentENT = AIdentENT;
  });
  return {};
}

TServiceCorrespondanceENT::TResultat TServiceCorrespondanceENT::ModifierIdentENT(Cardinal ANumeroCorrespondanceENT,
                                                                                 const core::String& AIdentENT) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroCorrespondanceENT,
                                    [&](as::TypeCorrespondanceENT& c) { c.IdentENT = AIdentENT; });
  return {};
}

TServiceCorrespondanceENT::TResultat TServiceCorrespondanceENT::Supprimer(Cardinal ANumeroCorrespondanceENT) {
  as::TXiCorrespondanceENT& t = Table(FBaseXiVlq);
  shared::TServicesBase::VerifierSupprimable(t, ANumeroCorrespondanceENT);
  t.DetruireCS(ANumeroCorrespondanceENT);
  return {};
}

TServiceCorrespondanceENT::TResultat TServiceCorrespondanceENT::SupprimerTableauCorrespondancesENT(
    const core::TCardinalDynArray& ATableauCorrespondancesENT, TOption AOption) {
  return shared::OperationTableau(shared::TypeResultatTableau::Suppression, &Table(FBaseXiVlq),
                                  ATableauCorrespondancesENT, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
