#include "business/assessment/VlqRelationNiveauMetaMatiere.h"

#include <algorithm>
#include <set>

#include "business/assessment/ServiceVlq_RelationNiveauMetaMatiere.h"
#include "business/assessment/VlqRelationProfMetaMatiere.h"
#include "business/assessment/VlqService.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"

namespace business::assessment {

namespace {

using model::assessment::TypeRelationNiveauMetaMatiere;

const TBaseVlq& B() { return BaseVlq(); }

// The level of the service's class and the meta-subject of its (parent)
// subject; false when the service, its class or its subject is missing.
bool NiveauEtMetaMatiere(Cardinal ANumeroService, Cardinal& ANiveau, Cardinal& AMeta) {
  const TBaseVlq& b = B();
  if (!b.Services || !b.Classes || !b.Matieres || ANumeroService == 0) return false;
  const TypeService* s = b.Services->Lire(ANumeroService);
  const auto* c = s && s->NumeroClasse ? b.Classes->Lire(s->NumeroClasse) : nullptr;
  const Cardinal matiere = s ? b.Services->GetNumeroMatiereMere(ANumeroService) : 0;
  const auto* m = matiere ? b.Matieres->Lire(matiere) : nullptr;
  if (!c || !m) return false;
  ANiveau = c->NumeroNiveau;
  AMeta = m->NumeroMetaMatiere;
  return true;
}

Cardinal MetaMatiereDeLaMatiere(Cardinal AMatiere) {
  const auto* m = B().Matieres && AMatiere ? B().Matieres->Lire(AMatiere) : nullptr;
  return m ? m->NumeroMetaMatiere : 0;
}

// A class of the level has a subject service of a subject of the meta-subject.
bool UneClasseDuNiveauEnseigneLaMetaMatiere(Cardinal ANiveau, Cardinal AMeta) {
  const TBaseVlq& b = B();
  if (!b.Classes || !b.Services) return false;
  for (const Cardinal c : b.Classes->NumerosArticlesDeNiveauNumero(ANiveau))
    for (const Cardinal s : b.Services->NumerosArticlesDeClasseNumero(c)) {
      const TypeService* r = b.Services->Lire(s);
      if (r && r->GetEstService() && MetaMatiereDeLaMatiere(r->NumeroMatiere) == AMeta) return true;
    }
  return false;
}

void AjouterSansRepetition(TCardinalDynArray& ATableau, Cardinal AValeur) {
  const auto p = std::lower_bound(ATableau.begin(), ATableau.end(), AValeur);
  if (p == ATableau.end() || *p != AValeur) ATableau.insert(p, AValeur);
}

}  // namespace

Cardinal TRelationNiveauMetaMatiere::GetNumeroRelation(Cardinal ANumeroNiveau, Cardinal ANumeroMetaMatiere) {
  auto* t = B().RelationsNiveauMetaMatiere;
  return t ? t->NumeroArticleDeMetaMatiereEtNiveau(ANumeroMetaMatiere, ANumeroNiveau) : 0;
}

bool ChercherRelationNiveauMetaMatiereDuService(Cardinal ANumeroService) {
  Cardinal niveau = 0, meta = 0;
  if (!B().RelationsNiveauMetaMatiere || !NiveauEtMetaMatiere(ANumeroService, niveau, meta)) return false;
  const Cardinal n = TRelationNiveauMetaMatiere::GetNumeroRelation(niveau, meta);
  return n != 0 && B().RelationsNiveauMetaMatiere->AccederParNumero(n);
}

bool SupprimerRelationNiveauMetaMatiereDuService(Cardinal ANumeroService) {
  auto* t = B().RelationsNiveauMetaMatiere;
  if (!t) return false;
  TSauvegardeCurseur sauve(t);
  return ChercherRelationNiveauMetaMatiereDuService(ANumeroService) &&
         SupprimerRelationNiveauMetaMatiere(t->NumArticleCourant);
}

bool ParcourirMetaMatieresAfficheesDuNiveauCourant(const TRappelParcours& ARappel) {
  const TBaseVlq& b = B();
  auto* t = b.RelationsNiveauMetaMatiere;
  auto* metas = b.MetaMatieres;
  if (!t || !metas || !b.Niveaux || !b.Niveaux->Lire(b.Niveaux->NumArticleCourant)) return false;
  const Cardinal niveau = b.Niveaux->NumArticleCourant;
  TSauvegardeCurseur sauve(t);
  TSauvegardeCurseur sauveMetas(metas);
  // By rank; each row read again, as a callback may change the table.
  for (const Cardinal n : t->NumerosArticlesDeNiveauNumero(niveau)) {
    const TypeRelationNiveauMetaMatiere* r = t->Lire(n);
    if (!r || !r->EstAffiche || !metas->Lire(r->NumeroMetaMatiere)) continue;
    t->AccederParNumero(n);
    metas->AccederParNumero(r->NumeroMetaMatiere);
    if (ARappel()) return true;
  }
  return false;
}

void MetaMatieresAfficheesDuNiveau(Cardinal ANumeroNiveau, TCardinalDynArray& AMetaMatieres) {
  auto* t = B().RelationsNiveauMetaMatiere;
  if (!t) return;
  for (const Cardinal n : t->NumerosArticlesDeNiveauNumero(ANumeroNiveau)) {
    const TypeRelationNiveauMetaMatiere& r = t->Get(n);
    if (r.EstAffiche) AjouterSansRepetition(AMetaMatieres, r.NumeroMetaMatiere);
  }
}

void MettreAJourMetaMatieresPourChangementDeNiveau(Cardinal ANumeroClasse, Cardinal ANiveauAncien,
                                                   Cardinal ANiveauNouveau) {
  const TBaseVlq& b = B();
  if (!b.Services || !b.RelationsNiveauMetaMatiere) return;
  TCardinalDynArray profs, metas;
  for (const Cardinal s : b.Services->NumerosArticlesDeClasseNumero(ANumeroClasse)) {
    const TypeService* r = b.Services->Lire(s);
    if (!r) continue;
    if (NombreSousServicesDuServiceNumero(s, false, {}) == 0) AjouterSansRepetition(profs, r->NumeroProfesseur);
    if (r->GetEstService())
      if (const Cardinal m = MetaMatiereDeLaMatiere(r->NumeroMatiere)) AjouterSansRepetition(metas, m);
  }
  for (const Cardinal m : metas) {
    if (!UneClasseDuNiveauEnseigneLaMetaMatiere(ANiveauAncien, m))
      if (const Cardinal n = TRelationNiveauMetaMatiere::GetNumeroRelation(ANiveauAncien, m))
        SupprimerRelationNiveauMetaMatiere(n);
    if (ANiveauNouveau != 0 && !TRelationNiveauMetaMatiere::Existe(ANiveauNouveau, m)) {
      TSauvegardeCurseur sauve(b.RelationsNiveauMetaMatiere);
      AffecterNiveauALaMetaMatiere(ANiveauNouveau, m);
    }
  }
  for (const Cardinal p : profs)
    if (p != 0) ReconstruireRelationsProfMetaMatiereDuProfesseur(p);
}

bool EstLeSeulServiceDeLaMetaMatiereAuNiveau(Cardinal ANumeroService) {
  Cardinal niveau = 0, meta = 0;
  if (!NiveauEtMetaMatiere(ANumeroService, niveau, meta)) return false;
  if (TRelationNiveauMetaMatiere::GetNumeroRelation(niveau, meta) == 0) return false;
  const TBaseVlq& b = B();
  for (const Cardinal n : b.Services->NumerosArticles())
    if (n != ANumeroService && NumeroNiveauDuServiceNumero(n) == niveau && b.Services->GetNumeroMetaMatiere(n) == meta)
      return false;
  return true;
}

}  // namespace business::assessment
