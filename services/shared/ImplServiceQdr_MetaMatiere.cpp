#include "services/shared/ImplServiceQdr_MetaMatiere.h"

#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/FormesOperations.h"

namespace services::shared {

using model::shared::TypeMetaMatiere;

namespace {
model::shared::TXiMetaMatiere& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiMetaMatiere(); }
}  // namespace

TRef<core::IResultat> TServiceMetaMatiere::CreerSurModele(const mc::TypeMetaMatiere& AMetaMatiere,
                                                          Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypeMetaMatiere>(AMetaMatiere));
  return {};
}

TRef<core::IResultat> TServiceMetaMatiere::Creer(const String& ALibelle, const String& ALibelleLong,
                                                 Cardinal ANumeroPilierDeCompetence, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeMetaMatiere& m) {
    m.Libelle = ALibelle;
    m.LibelleLong = ALibelleLong;
    m.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
  });
  return {};
}

TRef<core::IResultat> TServiceMetaMatiere::Modifier(Cardinal ANumeroMetaMatiere,
                                                    const mc::TypeMetaMatiere& AMetaMatiere,
                                                    bool AForcerModification) {
  auto& table = Table(FBaseXiQDR);
  if (!AForcerModification) VerifierModifiable(table, ANumeroMetaMatiere);
  ModifierEnregistrement(table, ANumeroMetaMatiere, LigneDe<TypeMetaMatiere>(AMetaMatiere));
  return {};
}

TRef<core::IResultat> TServiceMetaMatiere::ModifierLibelle(Cardinal ANumeroMetaMatiere, const String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroMetaMatiere, [&](TypeMetaMatiere& m) { m.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceMetaMatiere::ModifierCouleur(Cardinal ANumeroMetaMatiere, core::Integer ACouleur) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroMetaMatiere,
                  [&](TypeMetaMatiere& m) { m.CouleurMeta = static_cast<model::shared::TColor>(ACouleur); });
  return {};
}

TRef<core::IResultat> TServiceMetaMatiere::ModifierCouleurTableau(const core::TCardinalDynArray& ATableauMetaMatieres,
                                                                  core::Integer ACouleur,
                                                                  objectdb::TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauMetaMatieres, AOption,
                         [&](Cardinal n) { return ModifierCouleur(n, ACouleur); });
}

TRef<core::IResultat> TServiceMetaMatiere::ModifierPilierDeCompetence(Cardinal ANumeroMetaMatiere,
                                                                      Cardinal ANumeroPilierDeCompetence) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroMetaMatiere,
                  [&](TypeMetaMatiere& m) { m.NumeroPilierDeCompetence = ANumeroPilierDeCompetence; });
  return {};
}

TRef<core::IResultat> TServiceMetaMatiere::Supprimer(Cardinal ANumeroMetaMatiere) {
  const Cardinal m = ANumeroMetaMatiere;
  auto& table = Table(FBaseXiQDR);
  EnTransaction(*this, [&] {
    VerifierSupprimable(table, m);
    if (auto* b = BaseVlqDe(FBaseXiQDR)) {
      const auto& l = *FListeProxies;
      CascadeParArticle<mc::IServiceHistorique>(l, b->XiHistorique()->NumerosArticlesDeMetaMatiereNumero(m), kSupprimer);
      // Each subject goes through the whole change of its meta-subject.
      Cascade<mc::IServiceMatiere>(l, b->XiMatiere()->NumerosArticlesDeMetaMatiereNumero(m),
                                   [](auto& s, const TCardinalDynArray& t) {
                                     LeverSiErreur(s.ModifierMetaMatiereTableau(t, 0, kAnnulerSiErreur));
                                   });
      CascadeParArticle<mc::IServiceRelationNiveauMetaMatiere>(
          l, b->XiRelationNiveauMetaMatiere()->NumerosArticlesDeMetaMatiereNumero(m), kSupprimer);
      CascadeParArticle<mc::IServiceAppreciationAnnuelle>(
          l, b->XiAppreciationAnnuelle()->NumerosArticlesDeMetaMatiereNumero(m), kSupprimer);
      CascadeParArticle<mc::IServiceRelationExamenScolaireMetaMatiere>(
          l, b->XiRelationExamenScolaireMetaMatiere()->NumerosArticlesDeMetaMatiereNumero(m), kSupprimer);
      ExecuterEtapeEnAttente(TypeEtapeEnAttente::SupprimerRelationsProfesseurDeMetaMatiere, *b, l, m);
      Cascade<mc::IServiceRelationMetaMatiereEleve>(
          l, b->XiRelationMetaMatiereEleve()->NumerosArticlesDeMetaMatiereNumero(m), kSupprimerTableau);
    }
    table.DetruireCS(m);
  });
  return {};
}

TRef<core::IResultat> TServiceMetaMatiere::SupprimerTableau(const core::TCardinalDynArray& ATableauMetaMatieres,
                                                            objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauMetaMatieres, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
