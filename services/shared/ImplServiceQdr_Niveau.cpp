#include "services/shared/ImplServiceQdr_Niveau.h"

#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/shared/TableQdr_Niveau.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/FormesOperations.h"

namespace services::shared {

using model::shared::TypeNiveau;

namespace {
model::shared::TXiNiveau& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiNiveau(); }
}  // namespace

TRef<core::IResultat> TServiceNiveau::CreerSurModele(const mc::TypeNiveau& ANiveau, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypeNiveau>(ANiveau));
  return {};
}

TRef<core::IResultat> TServiceNiveau::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeNiveau& n) { n.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceNiveau::Modifier(Cardinal ANumeroNiveau, const mc::TypeNiveau& ANiveau) {
  auto& table = Table(FBaseXiQDR);
  const TypeNiveau& niveau = LigneDe<TypeNiveau>(ANiveau);
  if (ANumeroNiveau != 0) {
    ModifierEnregistrement(table, ANumeroNiveau, niveau);
  } else {
    TypeNiveau copie = niveau;
    table.ModifierCS(ANumeroNiveau, copie);  // refuses the missing row
  }
  return {};
}

TRef<core::IResultat> TServiceNiveau::ModifierLibelle(Cardinal ANumeroNiveau, const String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroNiveau, [&](TypeNiveau& n) { n.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceNiveau::ModifierTexteInformatif(Cardinal ANumeroNiveau, const String& ATexteInformatif) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroNiveau, [&](TypeNiveau& n) { n.TexteInformatif = ATexteInformatif; });
  return {};
}

TRef<core::IResultat> TServiceNiveau::ModifierPublierTexteInformatif(Cardinal ANumeroNiveau,
                                                                     bool APublierTexteInformatif) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroNiveau,
                  [&](TypeNiveau& n) { n.PublierTexteInformatif = APublierTexteInformatif; });
  return {};
}

TRef<core::IResultat> TServiceNiveau::Supprimer(Cardinal ANumeroNiveau) {
  const Cardinal n = ANumeroNiveau;
  SupprimerArticle(*this, Table(FBaseXiQDR), n, [&] {
    auto* b = BaseVlqDe(FBaseXiQDR);
    if (!b) return;
    const auto& l = *FListeProxies;
    Cascade<mc::IServiceClasse>(l, b->XiClasse()->NumerosArticlesDeNiveauNumero(n),
                                [](auto& s, const TCardinalDynArray& t) {
                                  LeverSiErreur(s.ModifierNiveauTableau(t, 0, 0, 0, kAnnulerSiErreur));
                                });
    CascadeParArticle<mc::IServiceRelationNiveauMetaMatiere>(
        l, b->XiRelationNiveauMetaMatiere()->NumerosArticlesDeNiveauNumero(n), kSupprimer);
    ExecuterEtapeEnAttente(TypeEtapeEnAttente::SupprimerRelationsOrientationDeNiveau, *b, l, n);
    CascadeParArticle<mc::IServiceRelationNiveauPeriodeNotation>(
        l, b->XiRelationNiveauPeriodeNotation()->NumerosArticlesDeNiveauNumero(n), kSupprimer);
    CascadeParArticle<mc::IServiceAppreciationAnnuelle>(l, b->XiAppreciationAnnuelle()->NumerosArticlesDeNiveauNumero(n),
                                                        kSupprimer);
    CascadeParArticle<mc::IServiceHistorique>(l, b->XiHistorique()->NumerosArticlesDeNiveauNumero(n), kSupprimer);
    ExecuterEtapeEnAttente(TypeEtapeEnAttente::SupprimerRelationsProfesseurDeNiveau, *b, l, n);
  });
  return {};
}

TRef<core::IResultat> TServiceNiveau::SupprimerTableau(const core::TCardinalDynArray& ATableauNiveaux,
                                                       objectdb::TypeOptionOperationTableau AOption) {
  return OperationTableau(
      TypeResultatTableau::Suppression, &Table(FBaseXiQDR), ATableauNiveaux, AOption,
      [&](Cardinal n) { return Supprimer(n); }, TypeExceptionsRetenues::Resultats);
}

}  // namespace services::shared
