#include "business/assessment/ServiceVlq_RelationNiveauPeriodeNotation.h"

#include "business/assessment/ParcoursVlq.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"

namespace business::assessment {

namespace {
constexpr core::Word kApplique = 0, kExclue = 1, kEnPartie = 32767;

bool EstPeriodeUtilisateur(Cardinal APeriode) {
  const auto* p = BaseVlq().PeriodesNotation ? BaseVlq().PeriodesNotation->Lire(APeriode) : nullptr;
  return p && p->Modifiable;
}

bool Liee(Cardinal APeriode, Cardinal ANiveau) {
  auto* t = BaseVlq().RelationsNiveauPeriodeNotation;
  return t && t->NumeroArticleDePeriodeNotationEtNiveau(APeriode, ANiveau) != 0;
}
}  // namespace

bool ExisteRelationNiveauPeriodeNotation(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroNiveau) {
  auto* t = BaseVlq().RelationsNiveauPeriodeNotation;
  return t && t->AccederParNumero(t->NumeroArticleDePeriodeNotationEtNiveau(ANumeroPeriodeNotation, ANumeroNiveau));
}

bool PeriodeExclueDeLaClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) {
  auto* classes = BaseVlq().Classes;
  if (!EstPeriodeUtilisateur(ANumeroPeriodeNotation) || !classes) return false;
  return !Liee(ANumeroPeriodeNotation, classes->NumeroNiveauDeClasse(ANumeroClasse));
}

core::Word PeriodeExclueDuGroupe(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroGroupe) {
  auto* groupes = BaseVlq().Groupes;
  if (!EstPeriodeUtilisateur(ANumeroPeriodeNotation)) return kApplique;
  if (!groupes || !groupes->Lire(ANumeroGroupe)) return kEnPartie;
  return PeriodeExclueDuGroupeDeRang(ANumeroPeriodeNotation, groupes->IndexParNom()->RangDuNumero(ANumeroGroupe));
}

core::Word PeriodeExclueDuGroupeDeRang(Cardinal ANumeroPeriodeNotation, Cardinal ARang) {
  if (!EstPeriodeUtilisateur(ANumeroPeriodeNotation)) return kApplique;
  const TBaseVlq& b = BaseVlq();
  if (!b.Groupes || !b.Classes) return kEnPartie;
  TSauvegardeCurseur sauve(b.Groupes);
  if (!b.Groupes->AccederParRang(b.Groupes->IndexParNom(), ARang)) return kEnPartie;
  TCardinalDynArray classes;
  ParcourirClassesDesElevesDuGroupe(
      [&] {
        classes.push_back(b.Classes->NumArticleCourant);
        return false;
      },
      b.DateDebutPeriodeCalcul, b.DateFinPeriodeCalcul);
  if (const Cardinal niveau = b.Classes->NumeroNiveauDesClasses(classes); niveau != 0)
    return Liee(ANumeroPeriodeNotation, niveau) ? kApplique : kExclue;
  bool toutesLiees = true, aucuneLiee = true;
  for (Cardinal c : classes) {
    if (Liee(ANumeroPeriodeNotation, b.Classes->NumeroNiveauDeClasse(c)))
      aucuneLiee = false;
    else
      toutesLiees = false;
  }
  if (!classes.empty() && toutesLiees && !aucuneLiee) return kApplique;
  if (!classes.empty() && !toutesLiees && aucuneLiee) return kExclue;
  return kEnPartie;
}

}  // namespace business::assessment
