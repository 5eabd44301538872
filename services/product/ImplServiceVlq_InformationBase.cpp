#include "services/product/ImplServiceVlq_InformationBase.h"

#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;

TRef<core::IResultat> TServiceInformationBase::CreerSurModele(const mc::TypeInformationBase& A, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiInformationBase(), LigneDe<as::TypeInformationBase>(A));
  return {};
}

TRef<core::IResultat> TServiceInformationBase::Creer(mc::TypeGenreProvenance AProvenanceInfo, const String& ACode,
                                                     core::TDateTime ADate, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(*BaseVlq(FBaseXiVlq).XiInformationBase(), [&](as::TypeInformationBase& i) {
    i.ProvenanceInfo = shared::Enumere<as::TypeGenreProvenance>(AProvenanceInfo);
    i.CodeImport = ACode;
    i.Date = ADate;
  });
  return {};
}

TRef<core::IResultat> TServiceInformationBase::Supprimer(Cardinal ANumero) {
  DetruireVerifie(*BaseVlq(FBaseXiVlq).XiInformationBase(), ANumero);
  return {};
}

TRef<core::IResultat> TServiceRelationFamille::Creer(Cardinal ANumeroSousFamille, mc::TypeGenreFamille AGenreFamille,
                                                     Cardinal ANumeroArticle, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiSousFamille()->VerifierReference(ANumeroSousFamille, false);
  const auto genre = shared::Enumere<as::TypeGenreFamille>(AGenreFamille);
  objectdb::TXiClientServeur_* table =
      b.InfoParGenre().TableDuGenre(&core::DescriptionDe<as::TypeGenreFamille>(), static_cast<core::Byte>(genre));
  if (!table) throw objectdb::EExceptionArticleInexistant(b.XiRelationFamille(), ANumeroArticle);
  table->VerifierReference(ANumeroArticle, false);
  const Cardinal famille = b.XiSousFamille()->Get(ANumeroSousFamille).NumeroFamille;
  ANumeroCree = shared::CreerArticle(*b.XiRelationFamille(), [&](as::TypeRelationFamille& r) {
    r.NumeroFamille = famille;
    r.NumeroSousFamille = ANumeroSousFamille;
    r.NumeroElement = ANumeroArticle;
    r.GenreFamille = genre;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationFamille::Supprimer(Cardinal ANumero) {
  DetruireVerifie(*BaseVlq(FBaseXiVlq).XiRelationFamille(), ANumero);
  return {};
}

TRef<core::IResultat> TServiceRelationFamille::SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                                                objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(*BaseVlq(FBaseXiVlq).XiRelationFamille(), ATableau, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
