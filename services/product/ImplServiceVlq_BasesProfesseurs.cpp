#include "services/product/ImplServiceVlq_BasesProfesseurs.h"

#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace as = model::assessment;

namespace {
as::TXiBasesProfesseurs& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiBasesProfesseurs(); }
}  // namespace

TServiceBasesProfesseurs::TResultat TServiceBasesProfesseurs::CreerBaseBrisquetProfesseurSurModele(
    const mc::TypeBasesProfesseurs& ABaseBrisquetProfesseur, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<as::TypeBasesProfesseurs>(ABaseBrisquetProfesseur));
  return {};
}

TServiceBasesProfesseurs::TResultat TServiceBasesProfesseurs::CreerInfosBaseProf(
    Cardinal ANumeroProfesseur, Cardinal ANoGeneration, mc::TypeVecteurBaseProfesseur* AVecteur,
    mc::TypeGenreImportExport AGenreAction, Cardinal ANbDevoirs, Cardinal ANbNotes, Cardinal ANbAppreciations,
    Cardinal ANbOrientationsEleve, const core::String& ANomExecuteur, core::TDateTime ADate, Cardinal& ANumeroCree) {
  const core::Byte vecteur = AVecteur ? *reinterpret_cast<const core::Byte*>(AVecteur) : 0;
  if (vecteur > static_cast<core::Byte>(as::TypeVecteurBaseProfesseur::VBP_Disquette))
    throw core::EResultat(u"Vecteur de base inconnu");
  const auto genre = static_cast<size_t>(AGenreAction);
  if (genre >= static_cast<size_t>(as::kNombreGenresImportExport)) throw core::EResultat(u"Genre d'action inconnu");
  BaseVlq(FBaseXiVlq).XiProfesseur()->VerifierReference(ANumeroProfesseur, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](as::TypeBasesProfesseurs& b) {
    b.NumeroProfesseur = ANumeroProfesseur;
    b.NoGeneration = ANoGeneration;
    b.Vecteur = static_cast<as::TypeVecteurBaseProfesseur>(vecteur);
    as::TypeNbInfosRecuperees& i = b.InfosRecuperees[static_cast<as::TypeGenreImportExport>(genre)];
    i.NbDevoirs = ANbDevoirs;
    i.NbNotes = ANbNotes;
    i.NbAppreciations = ANbAppreciations;
    i.NbOrientationsEleve = ANbOrientationsEleve;
    i.NomExecuteur = as::TypeChaineCourte30(ANomExecuteur);
    i.Date = ADate;
  });
  return {};
}

TServiceBasesProfesseurs::TResultat TServiceBasesProfesseurs::ModifierInfosBaseProf(
    Cardinal ANumeroBasesProfesseurs, const mc::TypeBasesProfesseurs& ABaseBrisquetProfesseur) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroBasesProfesseurs,
                                 LigneDe<as::TypeBasesProfesseurs>(ABaseBrisquetProfesseur));
  return {};
}

TServiceBasesProfesseurs::TResultat TServiceBasesProfesseurs::SupprimerInfosBaseProf(Cardinal ANumeroBasesProfesseurs) {
  as::TXiBasesProfesseurs& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroBasesProfesseurs, false);
  t.DetruireCS(ANumeroBasesProfesseurs);
  return {};
}

TServiceBasesProfesseurs::TResultat TServiceBasesProfesseurs::SupprimerTableauInfosBaseProf(
    const core::TCardinalDynArray& ATableauBasesProfesseurs, objectdb::TypeOptionOperationTableau AOption) {
  return shared::OperationTableau(shared::TypeResultatTableau::Suppression, &Table(FBaseXiVlq), ATableauBasesProfesseurs,
                                  AOption, [&](Cardinal n) { return SupprimerInfosBaseProf(n); });
}

}  // namespace services::product
