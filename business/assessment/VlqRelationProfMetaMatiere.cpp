#include "business/assessment/VlqRelationProfMetaMatiere.h"

#include <algorithm>
#include <map>

#include "business/assessment/ServiceVlq_RelationProfMetaMatiere.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/assessment/VlqService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"

namespace business::assessment {

namespace {

const TBaseVlq& B() { return BaseVlq(); }

Cardinal Numero(model::assessment::TXiRelationProfMetaMatiere* ATable, Cardinal AMeta, Cardinal ANiveau,
                Cardinal AProf) {
  return ATable ? ATable->NumeroArticleDeMetaMatiereNiveauEtProfesseur(AMeta, ANiveau, AProf) : 0;
}

// Every assignment the plain walk visits on the current service (no
// option: de-duplicated, every period, no teacher filter).
template <class F>
bool ParcourirDevoirsSansOption(F&& AVisiter) {
  return ParcourirDevoirsDuService(AVisiter, false, false, false, false, false);
}

// The services of the current row's teacher at its level and meta-subject.
template <class F>
bool ParcourirServicesDeLaRelationCourante(F&& AVisiter) {
  auto* relations = B().RelationsProfMetaMatiere;
  const TypeRelationProfMetaMatiere* r = relations ? relations->Lire(relations->NumArticleCourant) : nullptr;
  if (!r) return false;
  const Cardinal niveau = r->NumeroNiveau, meta = r->NumeroMetaMatiere;
  return ParcourirServicesDuProfesseurNumero(
      [&] {
        return NumeroNiveauDuServiceCourant() == niveau && NumeroMetaMatiereDuServiceCourant() == meta && AVisiter();
      },
      r->NumeroProfesseur);
}

void RemettreAZero(Cardinal ANumero) {
  TypeRelationProfMetaMatiere r = B().RelationsProfMetaMatiere->Get(ANumero);
  r.Moyennes = r.EcartsSup = r.EcartsInf = r.Coefficients = 0;
  ModifierRelationProfMetaMatiere(ANumero, r);
}

// The current assignment into the row.
bool AccumulerDevoirCourant(Cardinal ANumeroRelation) {
  auto* devoirs = B().Devoirs;
  if (const auto* d = devoirs ? devoirs->Lire(devoirs->NumArticleCourant) : nullptr)
    AccumulerDevoirDansRelationProfMetaMatiere(ANumeroRelation, *d);
  return false;
}

}  // namespace

Cardinal TRelationProfMetaMatiere::GetNumeroRelation(Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                                                      Cardinal ANumeroProfesseur) {
  return Numero(B().RelationsProfMetaMatiere, ANumeroMetaMatiere, ANumeroNiveau, ANumeroProfesseur);
}

Cardinal TRelationProfMetaMatiere::GetNumeroRelation(Cardinal A_iBase, Cardinal ANumeroMetaMatiere,
                                                      Cardinal ANumeroNiveau, Cardinal ANumeroProfesseur) {
  auto* b = model::queries::TContexteBaseCourante::BaseDeRang(A_iBase);
  return b ? Numero(b->XiRelationProfMetaMatiere(), ANumeroMetaMatiere, ANumeroNiveau, ANumeroProfesseur) : 0;
}

bool ChercherRelationProfMetaMatiere(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau) {
  const Cardinal n = Numero(B().RelationsProfMetaMatiere, ANumeroMetaMatiere, ANumeroNiveau, ANumeroProfesseur);
  if (n == 0) return false;
  B().RelationsProfMetaMatiere->AccederParNumero(n);
  return true;
}

bool ChercherRelationProfMetaMatiereDuServiceCourant() {
  auto* services = B().Services;
  const TypeService* s = services ? services->Lire(services->NumArticleCourant) : nullptr;
  if (!s) return false;
  return ChercherRelationProfMetaMatiere(s->NumeroProfesseur, NumeroMetaMatiereDuServiceCourant(),
                                         NumeroNiveauDuServiceCourant());
}

bool ChercherRelationProfMetaMatiereDuServiceNumero(Cardinal ANumeroService) {
  auto* services = B().Services;
  if (!services || ANumeroService == 0 || !services->Lire(ANumeroService)) return false;
  TSauvegardeCurseur sauve(services);
  services->AccederParNumero(ANumeroService);
  return ChercherRelationProfMetaMatiereDuServiceCourant();
}

bool ChercherRelationProfMetaMatiereDuDevoirCourant(bool ACreer) {
  auto* services = B().Services;
  if (!services) return false;
  TSauvegardeCurseur sauve(services);
  if (!PositionnerServiceDuDevoirCourant()) return false;
  if (ChercherRelationProfMetaMatiereDuServiceCourant()) return true;
  if (!ACreer) return false;
  const TypeService s = services->Get(services->NumArticleCourant);
  return CreerRelationProfMetaMatiere(s.NumeroProfesseur, NumeroMetaMatiereDuServiceCourant(),
                                      NumeroNiveauDuServiceCourant());
}

Cardinal NumeroRelationProfMetaMatiereDuDevoir(Cardinal ANumeroDevoir) {
  auto* devoirs = B().Devoirs;
  auto* relations = B().RelationsProfMetaMatiere;
  if (!devoirs || !relations || ANumeroDevoir == 0 || !devoirs->Lire(ANumeroDevoir)) return 0;
  TSauvegardeCurseur sauve(devoirs);
  devoirs->AccederParNumero(ANumeroDevoir);
  return ChercherRelationProfMetaMatiereDuDevoirCourant(true) ? relations->NumArticleCourant : 0;
}

void AjouterDevoirAuxSommes(TypeRelationProfMetaMatiere& ARelation, const model::assessment::TypeDevoir& ADevoir) {
  const TypeNote c = ADevoir.Coefficient;
  ARelation.Moyennes = AdditionnerNotesLongues(ARelation.Moyennes, MultiplierNotes(c, ADevoir.Moyenne));
  ARelation.EcartsSup = AdditionnerNotesLongues(ARelation.EcartsSup, MultiplierNotes(c, ADevoir.EcartSup));
  ARelation.EcartsInf = AdditionnerNotesLongues(ARelation.EcartsInf, MultiplierNotes(c, ADevoir.EcartInf));
  ARelation.Coefficients = AdditionnerNotesLongues(ARelation.Coefficients, c);
}

void AccumulerDevoirDansRelationProfMetaMatiere(Cardinal ANumeroRelation, const model::assessment::TypeDevoir& ADevoir) {
  auto* relations = B().RelationsProfMetaMatiere;
  const TypeRelationProfMetaMatiere* lue = relations && ANumeroRelation ? relations->Lire(ANumeroRelation) : nullptr;
  if (!lue || !EstUneNote(ADevoir.Moyenne)) return;
  TypeRelationProfMetaMatiere r = *lue;
  AjouterDevoirAuxSommes(r, ADevoir);
  ModifierRelationProfMetaMatiere(ANumeroRelation, r);
}

bool SupprimerRelationProfMetaMatiereDuService(Cardinal ANumeroService) {
  auto* relations = B().RelationsProfMetaMatiere;
  if (!relations) return false;
  TSauvegardeCurseur sauve(relations);
  return ChercherRelationProfMetaMatiereDuServiceNumero(ANumeroService) &&
         SupprimerRelationProfMetaMatiere(relations->NumArticleCourant);
}

void SupprimerRelationsProfMetaMatiereDuProfesseur(Cardinal ANumeroProfesseur) {
  auto* relations = B().RelationsProfMetaMatiere;
  if (!relations) return;
  TCardinalDynArray lignes = relations->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur);
  std::sort(lignes.begin(), lignes.end());
  lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
  for (const Cardinal n : lignes) SupprimerRelationProfMetaMatiere(n);
}

void ReconstruireRelationsProfMetaMatiereDuProfesseur(Cardinal ANumeroProfesseur) {
  auto* profs = B().Professeurs;
  auto* relations = B().RelationsProfMetaMatiere;
  if (!profs || !relations || ANumeroProfesseur == 0 || !profs->Lire(ANumeroProfesseur)) return;
  TSauvegardeCurseur sauveProfs(profs);
  TSauvegardeCurseur sauveRelations(relations);
  TSauvegardeCurseur sauveDevoirs(B().Devoirs);
  profs->AccederParNumero(ANumeroProfesseur);
  SupprimerRelationsProfMetaMatiereDuProfesseur(ANumeroProfesseur);
  ParcourirServicesDuProfesseurCourant([&] {
    return ParcourirDevoirsSansOption([&] {
      const Cardinal n = NumeroRelationProfMetaMatiereDuDevoir(B().Devoirs->NumArticleCourant);
      return n != 0 && AccumulerDevoirCourant(n);
    });
  });
}

void RecalculerTotauxProfMetaMatiere(Cardinal ANumeroProfesseur) {
  auto* profs = B().Professeurs;
  auto* relations = B().RelationsProfMetaMatiere;
  auto* devoirs = B().Devoirs;
  if (!profs || !relations || !devoirs || ANumeroProfesseur == 0 || !profs->Lire(ANumeroProfesseur)) return;
  TSauvegardeCurseur sauveRelations(relations);
  TSauvegardeCurseur sauveDevoirs(devoirs);
  std::map<Cardinal, TypeRelationProfMetaMatiere> sommes;
  for (const Cardinal n : relations->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur)) {
    TypeRelationProfMetaMatiere r = relations->Get(n);
    r.Moyennes = r.EcartsSup = r.EcartsInf = r.Coefficients = 0;
    sommes.emplace(n, r);
  }
  ParcourirServicesDuProfesseurNumero(
      [&] {
        const Cardinal meta = NumeroMetaMatiereDuServiceCourant(), niveau = NumeroNiveauDuServiceCourant();
        return ParcourirDevoirsSansOption([&] {
          const model::assessment::TypeDevoir* d = devoirs->Lire(devoirs->NumArticleCourant);
          if (!d || !EstUneNote(d->Moyenne)) return false;
          Cardinal n = Numero(relations, meta, niveau, ANumeroProfesseur);
          if (n == 0 && CreerRelationProfMetaMatiere(ANumeroProfesseur, meta, niveau)) {
            n = relations->NumArticleCourant;
            TypeRelationProfMetaMatiere r = relations->Get(n);
            r.Moyennes = r.EcartsSup = r.EcartsInf = r.Coefficients = 0;
            sommes.emplace(n, r);
          }
          const auto it = sommes.find(n);
          if (it != sommes.end()) AjouterDevoirAuxSommes(it->second, *d);
          return false;
        });
      },
      ANumeroProfesseur);
  for (const auto& [n, r] : sommes) {
    const TypeRelationProfMetaMatiere* lue = relations->Lire(n);
    if (lue && (lue->Moyennes != r.Moyennes || lue->EcartsSup != r.EcartsSup || lue->EcartsInf != r.EcartsInf ||
                lue->Coefficients != r.Coefficients))
      ModifierRelationProfMetaMatiere(n, r);
  }
}

void ReinitialiserRelationsProfMetaMatiereDuService(Cardinal ANumeroService, Cardinal ANumeroMetaMatiereA,
                                                    Cardinal ANumeroMetaMatiereB, std::set<Cardinal>& ARelations) {
  auto* services = B().Services;
  auto* relations = B().RelationsProfMetaMatiere;
  const TypeService* s = services && relations && ANumeroService ? services->Lire(ANumeroService) : nullptr;
  if (!s) return;
  const Cardinal niveau = NumeroNiveauDuServiceNumero(ANumeroService);
  if (niveau == 0) return;
  const Cardinal prof = s->NumeroProfesseur;
  TSauvegardeCurseur sauve(relations);
  if (const Cardinal a = Numero(relations, ANumeroMetaMatiereA, niveau, prof)) {
    RemettreAZero(a);
    ARelations.insert(a);
  }
  if (const Cardinal b = Numero(relations, ANumeroMetaMatiereB, niveau, prof)) {
    RemettreAZero(b);
    ARelations.insert(b);
  } else if (CreerRelationProfMetaMatiere(prof, ANumeroMetaMatiereB, niveau)) {
    ARelations.insert(relations->NumArticleCourant);
  }
}

void RecalculerRelationsProfMetaMatiereDeLaMatiere(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiereA,
                                                   Cardinal ANumeroMetaMatiereB) {
  auto* services = B().Services;
  auto* matieres = B().Matieres;
  auto* relations = B().RelationsProfMetaMatiere;
  if (!services || !matieres || !relations || !matieres->Lire(ANumeroMatiere)) return;
  std::set<Cardinal> lignes;
  {
    // Sub-subject services count under their parent subject.
    TSauvegardeCurseur sauveMatieres(matieres);
    matieres->AccederParNumero(ANumeroMatiere);
    ParcourirServicesDeLaMatiereCourante([&] {
      ReinitialiserRelationsProfMetaMatiereDuService(services->NumArticleCourant, ANumeroMetaMatiereA,
                                                     ANumeroMetaMatiereB, lignes);
      return false;
    });
  }
  TSauvegardeCurseur sauveRelations(relations);
  TSauvegardeCurseur sauveDevoirs(B().Devoirs);
  for (const Cardinal n : lignes) {
    if (!relations->Lire(n)) continue;
    relations->AccederParNumero(n);
    bool visite = false;
    ParcourirServicesDeLaRelationCourante([&] {
      visite = true;
      return ParcourirDevoirsSansOption([&] { return AccumulerDevoirCourant(n); });
    });
    if (!visite) SupprimerRelationProfMetaMatiere(n);
  }
}

bool EstLeSeulServiceDuProfesseurPourLaMetaMatiere(const TypeService& AService) {
  auto* services = B().Services;
  if (!services) return true;
  const Cardinal numero = services->IdentEnNumero(AService.Ident);
  const Cardinal niveau = NumeroNiveauDuServiceNumero(numero), meta = NumeroMetaMatiereDuServiceNumero(numero);
  Cardinal memes = 0;
  for (const Cardinal n : services->NumerosArticlesDeProfesseurNumero(AService.NumeroProfesseur))
    if (NumeroNiveauDuServiceNumero(n) == niveau && NumeroMetaMatiereDuServiceNumero(n) == meta && ++memes > 1)
      return false;
  return true;
}

}  // namespace business::assessment
