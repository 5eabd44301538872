#include "business/assessment/ServiceVlq_RelationPeriodeNotationClasse.h"

#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"

namespace business::assessment {

namespace {

using model::contracts::IServiceRelationPeriodeNotationClasse;

template <class F>
bool Appeler(F&& AAppel) {
  return model::contracts::EnveloppeBooleenne<IServiceRelationPeriodeNotationClasse>(BaseVlq().Proxies,
                                                                                     std::forward<F>(AAppel));
}

}  // namespace

bool CreerRelationPeriodeNotationClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse,
                                        Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  auto* relations = BaseVlq().RelationsPeriodeNotationClasse;
  if (!relations) return false;
  return model::contracts::EnveloppeCreation<IServiceRelationPeriodeNotationClasse>(
      BaseVlq().Proxies, *relations, [&](IServiceRelationPeriodeNotationClasse& s, Cardinal& cree) {
        auto r = s.Creer(ANumeroPeriodeNotation, ANumeroClasse, cree);
        ANumeroCree = cree;
        return r;
      });
}

bool ModifierArrondiRelationPeriodeNotationClasse(Cardinal ANumero, model::assessment::TypeArrondi AArrondi) {
  return Appeler([&](IServiceRelationPeriodeNotationClasse& s) {
    return s.ModifierArrondi(ANumero, static_cast<model::contracts::TypeArrondi>(AArrondi));
  });
}
bool ModifierBulletinRelationPeriodeNotationClasse(Cardinal ANumero, Cardinal ANumeroBulletin) {
  return Appeler([&](IServiceRelationPeriodeNotationClasse& s) { return s.ModifierBulletin(ANumero, ANumeroBulletin); });
}
bool ModifierDateClotureVSRelationPeriodeNotationClasse(Cardinal ANumero, TDateTime ADateClotureVS) {
  return Appeler(
      [&](IServiceRelationPeriodeNotationClasse& s) { return s.ModifierDateClotureVS(ANumero, ADateClotureVS); });
}
bool ModifierNoteClotureRelationPeriodeNotationClasse(Cardinal ANumero, bool ACloturer) {
  return Appeler([&](IServiceRelationPeriodeNotationClasse& s) { return s.ModifierNoteCloture(ANumero, ACloturer); });
}
bool ModifierApprClotureRelationPeriodeNotationClasse(Cardinal ANumero, bool ACloturer) {
  return Appeler([&](IServiceRelationPeriodeNotationClasse& s) { return s.ModifierApprCloture(ANumero, ACloturer); });
}

}  // namespace business::assessment
