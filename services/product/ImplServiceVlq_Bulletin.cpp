#include "services/product/ImplServiceVlq_Bulletin.h"

#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace ma = model::assessment;

namespace {
ma::TXiBulletin& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiBulletin(); }
}  // namespace

TServiceBulletin::TResultat TServiceBulletin::CreerSurModele(const mc::TypeBulletin& ABulletin, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<ma::TypeBulletin>(ABulletin));
  return {};
}

TServiceBulletin::TResultat TServiceBulletin::Creer(const core::String& ANom, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](ma::TypeBulletin& b) { b.Nom = ANom; });
  return {};
}

TServiceBulletin::TResultat TServiceBulletin::Modifier(Cardinal ANumeroBulletin, const mc::TypeBulletin& ABulletin) {
  ma::TypeBulletin b = LigneDe<ma::TypeBulletin>(ABulletin);
  auto& absences = b.AffichageAbsenceBulletinClasse;
  if (!absences.AfficherAbsences) absences.PreciserAbsencesInjustifiees = false;
  if (!absences.PreciserAbsencesInjustifiees) absences.AfficherUniquementInjustifiees = false;
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroBulletin, b);
  return {};
}

TServiceBulletin::TResultat TServiceBulletin::ModifierNom(Cardinal ANumeroBulletin, const core::String& ANom) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroBulletin, [&](ma::TypeBulletin& b) { b.Nom = ANom; });
  return {};
}

TServiceBulletin::TResultat TServiceBulletin::Supprimer(Cardinal ANumeroBulletin) {
  ma::TXiBulletin& table = Table(FBaseXiVlq);
  auto& relations = *BaseVlq(FBaseXiVlq).XiRelationPeriodeNotationClasse();
  shared::SupprimerArticle(*this, table, ANumeroBulletin, [&] {
    const Cardinal standard = table.NumeroStandard();
    shared::CascadeParArticle<mc::IServiceRelationPeriodeNotationClasse>(
        *FListeProxies, relations.NumerosArticlesDeBulletinNumero(ANumeroBulletin),
        [&](mc::IServiceRelationPeriodeNotationClasse& s, Cardinal n) {
          core::IgnorerResultat(s.ModifierBulletin(n, standard), u"the row's outcome is not examined");
        });
  });
  return {};
}

TServiceBulletin::TResultat TServiceBulletin::SupprimerTableau(const core::TCardinalDynArray& ATableauBulletins,
                                                               TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauBulletins, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
